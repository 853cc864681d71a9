// Loading a language's texts at run time and filling the tables' formats.
#include "tables/FuncLocalize.h"
#include "data/DataTestUtil.h"
#include "engine/core/Application.h"
#include "support/EngineFixture.h"
#include "tables/CStringTable.h"
#include "tables/KTableDefine.h"

#include <filesystem>
#include <fstream>

namespace {

// Points the engine at the source tree's assets, so the language test reads the shipped tables.
// The format test needs no engine and calls the function directly.
class FuncLocalizeTest : public EngineFixture {
protected:
    void SetUp() override { eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets"); }
};

TEST_F(FuncLocalizeTest, ALanguageWithoutATableFallsBackToEnglish) {
    CStringTable* table = CStringTable::Instance();
    // Korean goes first, so that "Play" afterwards proves the table was replaced and not merely
    // left alone.
    EXPECT_EQ(Func::LoadLocalizedStringTable("Korean"), "Korean");
    EXPECT_EQ(table->GetString("TITLE_SM_START_BTN_TEXT"), "시작");
    // "../English" must not be followed as a path: like an unknown name, it falls back.
    for (const char* language : {"Afrikaans", "../English", "Nonsense"}) {
        EXPECT_EQ(Func::LoadLocalizedStringTable(language), "English") << language;
        EXPECT_EQ(table->GetString("TITLE_SM_START_BTN_TEXT"), "Play") << language;
    }
}

// Tables of a few keys: the common one, and English and Korean with a key of their own.
class FuncLocalizeLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        const std::filesystem::path dir = m_oAssets.Path() / "Tables/Global/StringInfo";
        std::filesystem::create_directories(dir);
        auto write = [&](const char* a_pName, const char* a_pText) {
            std::ofstream(dir / (std::string("G_StringTable_Common") + a_pName + ".csv")) << a_pText;
        };
        write("", "ID,String\nAPP_NAME,Common\nONLY_COMMON,c\n");
        write("_English", "ID,String\nAPP_NAME,English\nHELLO,Hello\n");
        write("_Korean", "ID,String\nAPP_NAME,Korean\nHELLO,Annyeong\n");
        eng::Application::SetAssetPath(m_oAssets.Path().string());
    }
    TempDir m_oAssets;
};

// At start-up the localized table goes under the common one; a change of language leaves
// only the new language's table.
TEST_F(FuncLocalizeLayerTest, StartUpKeepsTheCommonEntriesAndAChangeKeepsOnlyTheLocalizedOnes) {
    CStringTable* table = CStringTable::Instance();
    table->LoadStringsFromRes(std::string(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE));
    EXPECT_EQ(Func::AddLocalizedStringTable("Korean"), "Korean");
    EXPECT_EQ(table->GetString("APP_NAME"), "Common");
    EXPECT_EQ(table->GetString("ONLY_COMMON"), "c");
    EXPECT_EQ(table->GetString("HELLO"), "Annyeong");

    EXPECT_EQ(Func::LoadLocalizedStringTable("English"), "English");
    EXPECT_EQ(table->GetString("APP_NAME"), "English");
    EXPECT_EQ(table->GetString("ONLY_COMMON"), "ONLY_COMMON");
    EXPECT_EQ(table->GetString("HELLO"), "Hello");
}

TEST(FuncFormatTest, TableFormatsAreFilledAndBadOnesShownAsTheyAre) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Each format gets the values 5 and 42. "{0:00}" pads 5 to "05", while a broken field or an
    // index without a value, such as "{3}", comes back unchanged. In the last case doubled braces
    // become single ones and ">8" right-aligns 5 with seven spaces.
    for (const Case& c :
         {Case{"{0:00}:{1:00}", "05:42"}, Case{"{0:000} pts", "005 pts"}, Case{"Ver.{0}", "Ver.5"},
          Case{"{0} of {1}", "5 of 42"}, Case{"{0", "{0"}, Case{"{3}", "{3}"}, Case{"}{", "}{"},
          // Fields that would fill memory are refused, not padded.
          Case{"{0:100000000}", "{0:100000000}"}, Case{"{0:.300}", "{0:.300}"}, Case{"{0:{1}}", "{0:{1}}"},
          Case{"{{0:999}} {0:>8}", "{0:999}        5"}})
        EXPECT_EQ(Func::FormatString(c.format, 5, 42), c.expected) << c.format;
}

} // namespace
