#include "platform/sdl/TextLayout.h"
#include "platform/LanguageSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
using namespace eng::sdl;
using namespace eng;
using platform_test::kLanguageSamples;

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        fonts = std::make_unique<FontCatalog>();
        ASSERT_TRUE(fonts->LoadManifest(KESTROVA_SOURCE_DIR "/assets/Fonts/manifest.json"));
        layout = std::make_unique<TextLayout>(*fonts);
    }
    TextBlock Lay(const std::string& text, int wrap = 0, TextAlign align = TextAlign::Left,
                  FaceId face = -1) {
        TextStyle st;
        st.face = face < 0 ? fonts->defaultFace() : face;
        st.pixelSize = 28;
        st.wrapWidth = wrap;
        st.align = align;
        TextBlock block;
        layout->Layout(text, st, block);
        return block;
    }
    // Ink per column of the rasterized block (sum of alpha).
    static std::vector<long> Columns(const TextBlock& block) {
        SDL_Surface* s = RasterizeText(block);
        std::vector<long> cols(block.width);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                cols[x] += row[x] >> 24;
        }
        SDL_FreeSurface(s);
        return cols;
    }
    std::unique_ptr<FontCatalog> fonts;
    std::unique_ptr<TextLayout> layout;
};

TEST_F(TextLayoutTest, EveryLanguageFindsGlyphsForEveryCharacter) {
    for (const auto& sample : kLanguageSamples) {
        SCOPED_TRACE(sample.language);
        const TextBlock block = Lay(sample.text);
        ASSERT_FALSE(block.runs.empty());
        EXPECT_EQ(block.lines, 1);
        for (const auto& run : block.runs) {
            std::vector<CodePoint> cps;
            DecodeUtf8(run.utf8, cps);
            for (auto cp : cps)
                EXPECT_TRUE(TTF_GlyphIsProvided32(run.font, cp.c)) << std::hex << "U+" << unsigned(cp.c);
        }
        const auto cols = Columns(block);
        long ink = 0;
        for (long c : cols)
            ink += c;
        EXPECT_GT(ink, 255L * 50) << "blank text";
    }
}

// A bold text falls back to each script's bold face, a regular one to its regular face.
TEST_F(TextLayoutTest, FallbacksKeepTheWeightOfTheRequestedFace) {
    for (const char* name : {"NotoSans-Regular", "NotoSans-Bold"}) {
        const std::string weight = std::string(name).substr(9);
        for (const auto& sample : kLanguageSamples) {
            const TextBlock block = Lay(sample.text, 0, TextAlign::Left, fonts->Find(name));
            for (const auto& run : block.runs)
                EXPECT_EQ(TTF_FontFaceStyleName(run.font), weight) << sample.language << " in " << name;
        }
    }
}

TEST_F(TextLayoutTest, ScriptsAreShapedWithTheirOwnFaces) {
    // Thai, Arabic and Devanagari fall back from the default face to their own; a Thai
    // line mixed with Latin keeps the Latin in the default face.
    const TextBlock thai = Lay("Score ๑๒ คะแนน");
    ASSERT_GE(thai.runs.size(), 2u);
    EXPECT_EQ(thai.runs.front().script, Script::Latin);
    EXPECT_EQ(thai.runs.back().script, Script::Thai);
    EXPECT_NE(thai.runs.front().font, thai.runs.back().font);
    for (const char* text : {"ادمج الكتل", "ब्लॉक मिलाएँ"}) {
        const TextBlock b = Lay(text);
        ASSERT_EQ(b.runs.size(), 1u) << text; // one face, spaces included
        EXPECT_EQ(b.runs[0].rtl, text[0] == '\xD8');
    }
}

TEST_F(TextLayoutTest, ArabicLineRunsRightToLeft) {
    // The first word, laid out alone, must match the right end of the whole line, not
    // its left end.
    const std::string first = "مرحبا";
    const TextBlock whole = Lay(first + " بالعالم");
    const TextBlock prefix = Lay(first);
    ASSERT_GT(whole.width, prefix.width + 20);
    const auto a = Columns(whole), p = Columns(prefix);
    long atRight = 0, atLeft = 0;
    for (int x = 0; x < prefix.width; ++x) {
        atRight += std::abs(a[whole.width - prefix.width + x] - p[x]);
        atLeft += std::abs(a[x] - p[x]);
    }
    EXPECT_LT(atRight * 4, atLeft) << "right " << atRight << " left " << atLeft;

    // With a Latin word and digits inside, runs are placed right to left in logical
    // order: the Arabic start is rightmost, the number keeps reading left to right.
    const TextBlock mixed = Lay("النتيجة Score 2048");
    ASSERT_GE(mixed.runs.size(), 2u);
    const PlacedRun* start = nullptr;
    for (const auto& r : mixed.runs)
        if (r.firstByte == 0) start = &r;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->x + start->width, mixed.width);
    EXPECT_TRUE(start->rtl);
}

TEST_F(TextLayoutTest, WrapsToTheWidth) {
    struct Case {
        const char* text;
        int wrap;
    };
    const Case cases[] = {
        {"The quick brown fox jumps over the lazy dog again and again", 220},
        {"長い日本語の文章は幅に合わせて折り返されるべきです。", 200}, // no spaces
        {"Supercalifragilisticexpialidocious", 120},                   // one word wider than the line
        {"รวมบล็อกเข้าด้วยกัน รวมบล็อกเข้าด้วยกัน", 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextBlock one = Lay(c.text);
        const TextBlock wrapped = Lay(c.text, c.wrap);
        EXPECT_EQ(one.lines, 1);
        EXPECT_GE(wrapped.lines, 2);
        EXPECT_LE(wrapped.width, c.wrap);
        EXPECT_GT(wrapped.height, one.height);
        // Every character is still there, once.
        std::string joined;
        for (int line = 0; line < wrapped.lines; ++line)
            for (const auto& r : wrapped.runs)
                if (r.line == line) joined += r.utf8;
        std::string flat = c.text;
        std::erase(flat, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, flat);
    }
    // A Japanese line never starts with a closing mark.
    const TextBlock jp = Lay("あいうえおかきくけこ。さしすせそ", 0);
    const int width = jp.width * 10 / 16; // about ten characters
    const TextBlock jpw = Lay("あいうえおかきくけこ。さしすせそ", width);
    for (const auto& r : jpw.runs)
        EXPECT_NE(r.utf8.rfind("。", 0), 0u) << "line starts with a full stop";
}

// Thai writes no spaces between words: a line breaks between words, never inside one
// (the aiming banner once broke "น้อย" after its tone mark).
TEST_F(TextLayoutTest, ThaiBreaksBetweenWords) {
    const std::string text = "แตะกระดานเพื่อลบบล็อกที่มีตัวเลขน้อยที่สุดทั้งหมด";
    const char* words[] = {"แตะ", "กระดาน", "เพื่อ", "บล็อก", "ตัว", "เลข", "น้อย", "ทั้ง", "หมด"};
    const int full = Lay(text).width;
    for (int wrap = full / 5; wrap < full; wrap += 7) {
        SCOPED_TRACE(wrap);
        const TextBlock block = Lay(text, wrap);
        ASSERT_GE(block.lines, 2);
        std::vector<std::uint32_t> starts(block.lines, std::uint32_t(text.size()));
        for (const auto& r : block.runs)
            starts[r.line] = std::min(starts[r.line], r.firstByte);
        for (std::uint32_t start : starts) {
            for (const char* word : words) {
                const std::size_t at = text.find(word);
                ASSERT_NE(at, std::string::npos);
                EXPECT_FALSE(start > at && start < at + std::strlen(word))
                    << "a line starts inside " << word << ": " << text.substr(start);
            }
        }
    }
}

TEST_F(TextLayoutTest, AlignsLinesAndKeepsLineFeeds) {
    const TextBlock left = Lay("Merge\nGo", 0, TextAlign::Left);
    const TextBlock center = Lay("Merge\nGo", 0, TextAlign::Center);
    const TextBlock right = Lay("Merge\nGo", 0, TextAlign::Right);
    ASSERT_EQ(left.lines, 2);
    ASSERT_EQ(left.runs.size(), 2u);
    const int w2 = left.runs[1].width;
    EXPECT_EQ(left.runs[1].x, 0);
    EXPECT_NEAR(center.runs[1].x, (center.width - w2) / 2, 1);
    EXPECT_EQ(right.runs[1].x, right.width - w2);
    EXPECT_GT(left.runs[1].y, left.runs[0].y);
    // An empty line still takes its height.
    EXPECT_GT(Lay("a\n\nb").height, Lay("a\nb").height);
}

} // namespace
