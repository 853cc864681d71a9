/*
 * Provides a constant table that pairs a language name with a short phrase in that language,
 * covering several scripts, accented Latin letters and right-to-left text.
 */
#pragma once
// One line in each language the game offers, for the text tests.
#include <array>

namespace platform_test {

struct LanguageSample {
    const char* language;
    const char* text;
};

// The size is fixed by hand: an entry beyond 18 does not compile, while a missing one leaves a
// last element with null pointers, so change the number together with the list.
inline constexpr std::array<LanguageSample, 18> kLanguageSamples = {{
    {"English", "Merge the blocks!"},
    {"Korean", "블록을 합치세요!"},
    {"Japanese", "ブロックを合わせよう！"},
    {"ChineseSimplified", "合并方块，获得高分！"},
    {"ChineseTraditional", "合併方塊，獲得高分！"},
    {"Thai", "รวมบล็อกเข้าด้วยกัน"},
    {"Arabic", "ادمج الكتل واربح!"},
    {"Hindi", "ब्लॉक मिलाएँ और जीतें!"},
    {"Russian", "Объединяйте блоки!"},
    {"Spanish", "¡Combina los bloques!"},
    {"French", "Fusionnez les blocs !"},
    {"German", "Blöcke verbinden, Punkte sammeln!"},
    {"Italian", "Unisci i blocchi!"},
    {"Portuguese", "Junte os blocos, ganhe moedas!"},
    {"Vietnamese", "Ghép các khối để ghi điểm!"},
    {"Indonesian", "Gabungkan balok!"},
    {"Turkish", "Blokları birleştir, puanı kap!"},
    {"Malay", "Gabungkan blok dan menang!"},
}};

} // namespace platform_test
