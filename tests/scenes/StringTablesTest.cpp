// The shipped string tables: every language the language popup offers has a table with
// the same keys as English and the same placeholders in each text, and every key that a
// scene or template localizes exists. The English table is the reference, so keys added
// there show up here for every other table until they are translated.
#include "scenes/title/CLanguagePopup.h"
#include "tables/CSVParser.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
// Reads the shipped files straight from the source tree, with no engine running. One test loads
// each offered language into a map from key to text and compares it with English in both
// directions. The other walks the JSON assets, gathers the keys of their localizers and looks them
// up in the English map. Together they mean that a key used in a scene has a text in each offered
// language.
const fs::path ASSETS = KESTROVA_SOURCE_DIR "/assets";
const fs::path STRINGS = ASSETS / "Tables/Global/StringInfo";

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string.
std::string Slurp(const fs::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Uses non-fatal checks, because the fatal ones cannot be used in a function that returns a value.
// Reading therefore goes on, and one run reports all the bad rows.
std::map<std::string, std::string> ReadTable(const std::string& a_oLanguage) {
    const fs::path path = STRINGS / ("G_StringTable_Common_" + a_oLanguage + ".csv");
    EXPECT_TRUE(fs::exists(path)) << path;
    std::map<std::string, std::string> table;
    for (const CSVParser::Row& row : CSVParser::Parse(Slurp(path))) {
        EXPECT_TRUE(row.count("ID") && row.count("String")) << a_oLanguage;
        if (row.count("ID") && row.count("String")) {
            // emplace does not overwrite: a repeated ID keeps its first text and is reported as a
            // failure.
            EXPECT_TRUE(table.emplace(row.at("ID"), row.at("String")).second)
                << a_oLanguage << " " << row.at("ID");
        }
    }
    return table;
}

// The placeholders of a text ("{0}", "{1:00}"), sorted.
std::multiset<std::string> Placeholders(const std::string& a_oText) {
    // Compiled once and reused. Braces inside a match are excluded, so "{0:{1}}" yields only
    // "{1}".
    static const std::regex placeholder(R"(\{[^{}]*\})");
    // A multiset lets a translation change the order of its placeholders but not their number:
    // "{0} {0}" differs from "{0}".
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(a_oText.begin(), a_oText.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// Visits the whole tree and goes on below a localizer too, so nested ones are found at any depth.
// The set keeps a key used in many places once.
void CollectLocalizerKeys(const nlohmann::json& a_oNode, std::set<std::string>& a_oKeys) {
    if (a_oNode.is_object()) {
        if (a_oNode.value("type", "") == "CLocalizer" && a_oNode.contains("m_oKey"))
            a_oKeys.insert(a_oNode["m_oKey"].get<std::string>());
        for (const auto& [key, value] : a_oNode.items())
            CollectLocalizerKeys(value, a_oKeys);
    } else if (a_oNode.is_array()) {
        for (const auto& value : a_oNode)
            CollectLocalizerKeys(value, a_oKeys);
    }
}

TEST(StringTablesTest, EveryOfferedLanguageHasTheKeysAndPlaceholdersOfEnglish) {
    const auto english = ReadTable("English");
    ASSERT_FALSE(english.empty());
    // Several buttons may name one language; the set reads each table once.
    std::set<std::string> languages;
    for (const auto& [btnName, language] : CLanguagePopup::LanguageList())
        languages.insert(language);
    EXPECT_EQ(languages.size(), 18u);
    for (const std::string& language : languages) {
        if (language == "English") continue;
        const auto table = ReadTable(language);
        for (const auto& [key, text] : english) {
            auto it = table.find(key);
            if (it == table.end()) {
                // Records the missing key and carries on, so that one run lists everything still
                // to be translated.
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << language << " " << key;
            EXPECT_FALSE(it->second.empty()) << language << " " << key;
        }
        // The reverse direction: finds keys that were removed from or renamed in English but
        // remain in a translation.
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << language << " has " << key << ", which English lacks";
    }
}

TEST(StringTablesTest, EveryLocalizedKeyInTheAssetsExists) {
    const auto english = ReadTable("English");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS)) {
        if (entry.path().extension() != ".json") continue;
        // With exceptions turned off, broken JSON gives a discarded value, so the failure can name
        // the file.
        auto data = nlohmann::json::parse(Slurp(entry.path()), nullptr, false);
        ASSERT_FALSE(data.is_discarded()) << entry.path();
        CollectLocalizerKeys(data, keys);
    }
    // Guards against a search that finds nothing, for which the loop below would pass without
    // checking anything.
    EXPECT_GE(keys.size(), 10u);
    for (const std::string& key : keys)
        EXPECT_TRUE(english.count(key)) << key;
}

} // namespace
