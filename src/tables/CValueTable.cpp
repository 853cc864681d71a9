/*
 * Loads typed settings from CSV into separate bool, int, float and string maps and reads them back
 * with a default chosen by the caller. Each row gives an ID, a value and a type number, and that
 * number selects both the parser and the map. Rows are stored as they are read, so when a bad row
 * throws, the earlier ones remain. A getter looks only in the map of its own type.
 */
#include "tables/CValueTable.h"

#include "tables/CSVParser.h"
#include "tables/CTableError.h"
#include "tables/CTableRes.h"
#include "tables/KTableDefine.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <optional>

namespace {

// Returns by value, so the result stays valid after Reset or a further load.
template <typename T, typename Map>
T GetValue(const Map& a_oList, const std::string& a_oKey, const T& a_tDefValue) {
    auto it = a_oList.find(a_oKey);
    return it != a_oList.end() ? it->second : a_tDefValue;
}

// The result refers into the row, which must outlive it. a_nRow serves only the error text; it
// counts parsed rows from 0, without the header or skipped lines, so it can differ from the line
// in the file.
const std::string& GetCell(const CSVParser::Row& a_oRow, std::string_view a_oColumn, std::size_t a_nRow) {
    auto it = a_oRow.find(std::string(a_oColumn));
    if (it == a_oRow.end())
        throw CTableError(fmt::format("value table row {}: no \"{}\" column", a_nRow, a_oColumn));
    return it->second;
}

// "True" or "False" in any letter case, with optional white space around.
std::optional<bool> ParseBool(std::string_view a_oText) {
    // Takes unsigned char because std::isspace is undefined for the negative values a plain char
    // can hold, such as bytes of UTF-8 text.
    auto bIsSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!a_oText.empty() && bIsSpace(a_oText.front()))
        a_oText.remove_prefix(1);
    while (!a_oText.empty() && bIsSpace(a_oText.back()))
        a_oText.remove_suffix(1);
    // Only the cell is lowered, so a_oWord must be given in lower case. The size test has to come
    // first, since std::equal reads as many characters from a_oWord as a_oText has.
    auto bIsEqual = [&](std::string_view a_oWord) {
        return a_oText.size() == a_oWord.size() &&
               std::equal(a_oText.begin(), a_oText.end(), a_oWord.begin(),
                          [](char a, char b) { return std::tolower((unsigned char)a) == b; });
    };
    if (bIsEqual("true")) return true;
    if (bIsEqual("false")) return false;
    return std::nullopt;
}

// Never returns, which is why LoadValues can dereference its optional right after the check.
[[noreturn]] void ThrowBadValue(std::size_t a_nRow, const std::string& a_oID, const std::string& a_oValue,
                                const char* a_pType) {
    throw CTableError(
        fmt::format("value table row {}: \"{}\" value \"{}\" is not {}", a_nRow, a_oID, a_oValue, a_pType));
}

} // namespace

bool CValueTable::GetBool(const std::string& a_oKey, bool a_bDefValue) const {
    return GetValue(m_oBoolList, a_oKey, a_bDefValue);
}
int CValueTable::GetInt(const std::string& a_oKey, int a_nDefValue) const {
    return GetValue(m_oIntList, a_oKey, a_nDefValue);
}
// A value stored as INT is not found here: the default comes back and nothing is converted.
float CValueTable::GetFloat(const std::string& a_oKey, float a_fDefValue) const {
    return GetValue(m_oFloatList, a_oKey, a_fDefValue);
}
std::string CValueTable::GetString(const std::string& a_oKey, const std::string& a_oDefValue) const {
    return GetValue(m_oStringList, a_oKey, a_oDefValue);
}

void CValueTable::Reset() {
    m_oBoolList.clear();
    m_oIntList.clear();
    m_oFloatList.clear();
    m_oStringList.clear();
}

void CValueTable::LoadValues(const std::string& a_oCSVString) {
    auto oRows = CSVParser::Parse(a_oCSVString);
    for (std::size_t i = 0; i < oRows.size(); ++i) {
        const auto& oRow = oRows[i];
        const auto& oID = GetCell(oRow, KDefine::U_KEY_VALUE_T_ID, i);
        const auto& oValue = GetCell(oRow, KDefine::U_KEY_VALUE_T_VALUE, i);
        const auto& oType = GetCell(oRow, KDefine::U_KEY_VALUE_T_VALUE_TYPE, i);
        auto nType = CSVParser::ParseInt(oType);
        if (!nType) ThrowBadValue(i, oID, oType, "a value type");

        switch (static_cast<EValueType>(*nType)) {
        case EValueType::BOOL: {
            auto bValue = ParseBool(oValue);
            if (!bValue) ThrowBadValue(i, oID, oValue, "True or False");
            AddBool(oID, *bValue);
            break;
        }
        case EValueType::INT: {
            auto nValue = CSVParser::ParseInt(oValue);
            if (!nValue) ThrowBadValue(i, oID, oValue, "an integer");
            AddInt(oID, *nValue);
            break;
        }
        case EValueType::FLOAT: {
            auto fValue = CSVParser::ParseFloat(oValue);
            if (!fValue) ThrowBadValue(i, oID, oValue, "a number");
            AddFloat(oID, *fValue);
            break;
        }
        case EValueType::STRING:
            // String values have been through ToCellText as well, so "007" is stored as 7 and a
            // backslash followed by n as a line feed.
            AddString(oID, oValue);
            break;
        // A type number that matches no case above adds nothing and raises no error, unlike a type
        // cell that is not an integer.
        default:
            break;
        }
    }
}

void CValueTable::LoadValuesFromFile(const std::string& a_oFilepath) {
    auto oText = CTableRes::ReadFileText(a_oFilepath);
    // The mark is removed first so that it does not stick to the first column name, which GetCell
    // looks up exactly.
    if (oText) LoadValues(CTableRes::StripByteOrderMark(std::move(*oText)));
}

void CValueTable::LoadValuesFromRes(const std::string& a_oFilepath) {
    auto oText = CTableRes::LoadText(a_oFilepath);
    if (!oText) throw CTableError(fmt::format("no text resource at \"{}\"", a_oFilepath));
    LoadValues(*oText);
    // The text can go now because the rows hold their own copies; if LoadValues throws, this
    // release is skipped.
    CTableRes::ReleaseText(a_oFilepath);
}
