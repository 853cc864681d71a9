#include "tables/CLanguage.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(CLanguageTest, NamesAndIndices) {
    EXPECT_EQ(CLanguage::GetLanguageIndex("Afrikaans"), 0);
    EXPECT_EQ(CLanguage::GetLanguageIndex("English"), 10);
    EXPECT_EQ(CLanguage::GetLanguageIndex("Korean"), 23);
    EXPECT_EQ(CLanguage::GetLanguageIndex("Thai"), 36);
    EXPECT_EQ(CLanguage::GetLanguageIndex("ChineseTraditional"), 41);
    // "Unknown" has an index of its own, after the real languages, yet does not count as valid
    // below. Only a name that is not in the list gives -1, and the comparison is case-sensitive.
    EXPECT_EQ(CLanguage::GetLanguageIndex("Unknown"), 42);
    EXPECT_EQ(CLanguage::GetLanguageIndex("english"), -1);
    EXPECT_TRUE(CLanguage::IsValidLanguage("ChineseTraditional"));
    EXPECT_FALSE(CLanguage::IsValidLanguage("Unknown"));
    EXPECT_FALSE(CLanguage::IsValidLanguage("MY"));
}

TEST(CLanguageTest, StoredLanguageOutsideTheKnownNamesCountsAsUnknown) {
    // "MY" and "IN" are kept although they are not in the language list, while "KR" is not: only
    // certain country texts may be stored.
    const std::pair<const char*, const char*> oCases[] = {
        {"Korean", "Korean"}, {"MY", "MY"},           {"IN", "IN"},           {"Unknown", "Unknown"},
        {"", "Unknown"},      {"../../x", "Unknown"}, {"Klingon", "Unknown"}, {"KR", "Unknown"},
    };
    for (auto [pStored, pExpected] : oCases)
        EXPECT_EQ(CLanguage::ToStoredLanguage(pStored), pExpected) << pStored;
}

TEST(CLanguageTest, LocalizedPath) {
    EXPECT_EQ(CLanguage::GetLocalizedStringTablePath("English"),
              "Tables/Global/StringInfo/G_StringTable_Common_English");
}

TEST(CLanguageTest, StartLanguageChoice) {
    std::set<std::string> oTables = {"English", "Korean", "MY", "Thai"};
    std::vector<std::string> oAsked;
    auto IsExists = [&](const std::string& a_oName) {
        oAsked.push_back(a_oName);
        return oTables.count(a_oName) > 0;
    };
    struct Case {
        const char* stored;
        const char* device;
        const char* country;
        const char* expected;
    };
    const Case oCases[] = {
        {"Unknown", "Korean", "US", "Korean"}, // device language with a table
        {"", "Korean", "US", "Korean"},
        {"Unknown", "Unknown", "MY", "MY"}, // device language outside the list: the country text
        {"Unknown", "Klingon", "MY", "MY"},
        {"Unknown", "MY", "KR", "MY"},           // a device that names a country-code language (a browser)
        {"Unknown", "Unknown", "US", "English"}, // no table for either
        {"Unknown", "German", "MY",
         "English"},                      // a valid device language without a table wins over the country
        {"Thai", "Korean", "MY", "Thai"}, // a stored language stays
        {"French", "Korean", "MY", "English"},   // stored, but no table
        {"../Tables", "Korean", "MY", "Korean"}, // an unknown stored name is ignored
        {"Unknown", "Unknown", "../MY", "English"},
        {"Unknown", "Unknown", "", "English"},
        {"Unknown", "Unknown", "Unknown", "English"},
    };
    for (const auto& c : oCases) {
        EXPECT_EQ(CLanguage::ChooseStartLanguage(c.stored, c.device, c.country, IsExists), c.expected)
            << c.stored << " " << c.device << " " << c.country;
    }
    // Names that are not plain never reach the table lookup.
    for (const auto& oName : oAsked)
        EXPECT_EQ(oName.find_first_of("./"), std::string::npos) << oName;
}

} // namespace
