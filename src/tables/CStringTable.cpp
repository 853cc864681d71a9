/*
 * Fills the key-to-text map from CSV and looks texts up in it. Both loaders fetch a text and hand
 * it to LoadStrings, which parses the whole of it before adding rows one by one. The first text
 * stored for a key stays, so load order decides between duplicates.
 */
#include "tables/CStringTable.h"

#include "tables/CSVParser.h"
#include "tables/CTableError.h"
#include "tables/CTableRes.h"
#include "tables/KTableDefine.h"

#include <fmt/format.h>

std::string CStringTable::GetString(const std::string& a_oKey) const {
    auto it = m_oStringList.find(a_oKey);
    return it != m_oStringList.end() ? it->second : a_oKey;
}

void CStringTable::LoadStrings(const std::string& a_oCSVString) {
    auto oRows = CSVParser::Parse(a_oCSVString);
    for (std::size_t i = 0; i < oRows.size(); ++i) {
        auto itID = oRows[i].find(std::string(KDefine::U_KEY_STRING_T_ID));
        auto itString = oRows[i].find(std::string(KDefine::U_KEY_STRING_T_STRING));
        if (itID == oRows[i].end() || itString == oRows[i].end()) {
            throw CTableError(fmt::format("string table row {}: no \"{}\" column", i,
                                          itID == oRows[i].end() ? "ID" : "String"));
        }
        AddString(itID->second, itString->second);
    }
}

void CStringTable::LoadStringsFromFile(const std::string& a_oFilepath) {
    auto oText = CTableRes::ReadFileText(a_oFilepath);
    // A raw file may start with a byte-order mark, which would otherwise become part of the first
    // column name and keep that column from being found.
    if (oText) LoadStrings(CTableRes::StripByteOrderMark(std::move(*oText)));
}

void CStringTable::LoadStringsFromRes(const std::string& a_oFilepath) {
    auto oText = CTableRes::LoadText(a_oFilepath);
    if (!oText) throw CTableError(fmt::format("no text resource at \"{}\"", a_oFilepath));
    LoadStrings(*oText);
    // Reached only when all rows have loaded; an exception above skips the release.
    CTableRes::ReleaseText(a_oFilepath);
}
