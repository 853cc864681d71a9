/*
 * Turns CSV text into rows keyed by column name. Parse cuts the text into lines, takes the first
 * as the header, then splits each later line into fields and passes every cell it keeps through
 * ToCellText. The two splitters return views into their input, so that text must outlive the
 * result; header names and finished cells are copies. Lines are cut before quotes are considered,
 * so a line break inside quotes still ends the row.
 */
#include "tables/CSVParser.h"

#include "engine/base/Compat.h"
#include "tables/CTableError.h"
#include "tables/CTableRes.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <limits>

namespace {

bool IsNumberWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimNumberWhiteSpace(std::string_view a_oText) {
    while (!a_oText.empty() && IsNumberWhiteSpace(a_oText.front()))
        a_oText.remove_prefix(1);
    while (!a_oText.empty() && IsNumberWhiteSpace(a_oText.back()))
        a_oText.remove_suffix(1);
    return a_oText;
}

// Strips every matching character from both ends, not just one pair. Text made up only of such
// characters gives an empty view.
std::string_view TrimChars(std::string_view a_oText, std::string_view a_oChars) {
    auto nBegin = a_oText.find_first_not_of(a_oChars);
    if (nBegin == std::string_view::npos) return {};
    auto nEnd = a_oText.find_last_not_of(a_oChars);
    return a_oText.substr(nBegin, nEnd - nBegin + 1);
}

} // namespace

std::vector<std::string_view> CSVParser::SplitLines(std::string_view a_oText) {
    std::vector<std::string_view> oLines;
    std::size_t nStart = 0;
    std::size_t i = 0;
    while (i < a_oText.size()) {
        char c = a_oText[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        // "\r\n" and "\n\r" are one separator each; a lone "\r" or "\n" is one too.
        std::size_t nLength = 1;
        if (i + 1 < a_oText.size()) {
            char cNext = a_oText[i + 1];
            // Two equal characters count as two separators, so "a\n\nb" gives "a", "" and "b".
            if ((c == '\r' && cNext == '\n') || (c == '\n' && cNext == '\r')) nLength = 2;
        }
        oLines.push_back(a_oText.substr(nStart, i - nStart));
        i += nLength;
        nStart = i;
    }
    // Whatever follows the last separator is a line even when empty: "a\n" gives "a" and "", and
    // an empty text gives one empty line.
    oLines.push_back(a_oText.substr(nStart));
    return oLines;
}

std::vector<std::string_view> CSVParser::SplitFields(std::string_view a_oLine) {
    // A comma separates when the quotes after it, up to the end of the line, are even in
    // number. Walking backwards keeps that parity in one pass.
    std::vector<std::size_t> oCommas;
    bool bIsOddQuotes = false;
    // The test before the decrement lets the unsigned index reach 0 and stop. In a,"b,c",d the
    // last comma has no quotes after it and the first has two, so both separate; the middle one
    // has a single quote after it and is skipped. The fields are a, "b,c" and d.
    for (std::size_t i = a_oLine.size(); i-- > 0;) {
        if (a_oLine[i] == '"') {
            bIsOddQuotes = !bIsOddQuotes;
        } else if (a_oLine[i] == ',' && !bIsOddQuotes) {
            oCommas.push_back(i);
        }
    }
    std::vector<std::string_view> oFields;
    oFields.reserve(oCommas.size() + 1);
    std::size_t nStart = 0;
    // The commas were collected from right to left, so walking them in reverse gives the fields in
    // reading order.
    for (auto it = oCommas.rbegin(); it != oCommas.rend(); ++it) {
        oFields.push_back(a_oLine.substr(nStart, *it - nStart));
        nStart = *it + 1;
    }
    oFields.push_back(a_oLine.substr(nStart));
    return oFields;
}

std::optional<int> CSVParser::ParseInt(std::string_view a_oText) {
    a_oText = TrimNumberWhiteSpace(a_oText);
    bool bIsNegative = false;
    if (!a_oText.empty() && (a_oText.front() == '+' || a_oText.front() == '-')) {
        bIsNegative = a_oText.front() == '-';
        a_oText.remove_prefix(1);
    }
    if (a_oText.empty()) return std::nullopt;
    // from_chars accepts a minus sign of its own and stops quietly at the first other character,
    // so this check is what rejects "--5" and "12a".
    for (char c : a_oText) {
        if (!IsDigit(c)) return std::nullopt;
    }
    // Read the magnitude wide so that -2147483648 fits before the sign is applied.
    long long nMagnitude = 0;
    auto oResult = std::from_chars(a_oText.data(), a_oText.data() + a_oText.size(), nMagnitude);
    if (oResult.ec != std::errc()) return std::nullopt;
    long long nValue = bIsNegative ? -nMagnitude : nMagnitude;
    if (nValue < std::numeric_limits<int>::min() || nValue > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(nValue);
}

std::optional<float> CSVParser::ParseFloat(std::string_view a_oText) {
    a_oText = TrimNumberWhiteSpace(a_oText);
    // Check the grammar and build the plain form (no sign '+', no thousands separators).
    std::string oPlain;
    oPlain.reserve(a_oText.size());
    std::size_t i = 0;
    if (i < a_oText.size() && (a_oText[i] == '+' || a_oText[i] == '-')) {
        if (a_oText[i] == '-') oPlain.push_back('-');
        ++i;
    }
    std::size_t nMantissaDigits = 0;
    // Commas count only after a first digit and are then dropped wherever they stand: "1,000" and
    // "1,0,00" both give 1000, while ",5" does not read.
    while (i < a_oText.size() && (IsDigit(a_oText[i]) || (a_oText[i] == ',' && nMantissaDigits > 0))) {
        if (a_oText[i] != ',') {
            oPlain.push_back(a_oText[i]);
            ++nMantissaDigits;
        }
        ++i;
    }
    if (i < a_oText.size() && a_oText[i] == '.') {
        oPlain.push_back('.');
        ++i;
        while (i < a_oText.size() && IsDigit(a_oText[i])) {
            oPlain.push_back(a_oText[i++]);
            ++nMantissaDigits;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" read, "." does not.
    if (nMantissaDigits == 0) return std::nullopt;
    if (i < a_oText.size() && (a_oText[i] == 'e' || a_oText[i] == 'E')) {
        oPlain.push_back('e');
        ++i;
        if (i < a_oText.size() && (a_oText[i] == '+' || a_oText[i] == '-')) oPlain.push_back(a_oText[i++]);
        std::size_t nExponentDigits = 0;
        while (i < a_oText.size() && IsDigit(a_oText[i])) {
            oPlain.push_back(a_oText[i++]);
            ++nExponentDigits;
        }
        if (nExponentDigits == 0) return std::nullopt;
    }
    if (i != a_oText.size()) return std::nullopt;

    float fValue = 0.0f;
    auto oResult = eng::FromChars(oPlain.data(), oPlain.data() + oPlain.size(), fValue);
    if (oResult.ec == std::errc()) return fValue;
    // Out of range: an underflow reads as the nearest float (zero or subnormal), an
    // overflow does not read at all.
    errno = 0;
    double dValue = std::strtod(oPlain.c_str(), nullptr);
    // 1e39 is a finite double above the largest float and 1e400 is already infinite, so both fail,
    // while 1e-50 passes and is cast to 0.
    if (std::isinf(dValue) || std::fabs(dValue) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(dValue);
}

std::string CSVParser::ToCellText(std::string_view a_oField) {
    std::string_view oTrimmed = TrimChars(a_oField, TRIM_CHARS);
    std::string oCell;
    oCell.reserve(oTrimmed.size());
    for (std::size_t i = 0; i < oTrimmed.size(); ++i) {
        if (oTrimmed[i] == '\\' && i + 1 < oTrimmed.size() && oTrimmed[i + 1] == 'n') {
            oCell.push_back('\n');
            ++i;
        } else {
            oCell.push_back(oTrimmed[i]);
        }
    }
    // The integer is tried first; digits beyond the int range fall through to the float and keep
    // only float precision. Quotes are already gone, so a quoted number is rewritten as well.
    if (auto nValue = ParseInt(oCell)) return std::to_string(*nValue);
    if (auto fValue = ParseFloat(oCell)) return fmt::format("{}", *fValue);
    return oCell;
}

std::vector<CSVParser::Row> CSVParser::Parse(std::string_view a_oCSVString) {
    std::vector<Row> oRows;
    auto oLines = SplitLines(a_oCSVString);
    if (oLines.size() < 2) return oRows;

    std::vector<std::string> oHeader;
    // Header names are kept as they stand, with any quotes or spaces, so a lookup must match them
    // exactly.
    for (auto oName : SplitFields(oLines[0]))
        oHeader.emplace_back(oName);

    for (std::size_t i = 1; i < oLines.size(); ++i) {
        auto oFields = SplitFields(oLines[i]);
        // The test sees the raw field, so a first cell written as two quotes keeps its row and
        // becomes an empty text.
        if (oFields.empty() || oFields[0].empty()) continue;
        Row oRow;
        // Surplus fields are dropped, and a short line gives a row that lacks the last columns.
        std::size_t nColumns = std::min(oHeader.size(), oFields.size());
        for (std::size_t j = 0; j < nColumns; ++j) {
            // The first column is normalised too, so an ID written 007 is stored as 7. When a
            // column name repeats, the last cell wins.
            oRow.insert_or_assign(oHeader[j], ToCellText(oFields[j]));
        }
        oRows.push_back(std::move(oRow));
    }
    return oRows;
}

std::vector<CSVParser::Row> CSVParser::ParseFromRes(const std::string& a_oFile) {
    auto oText = CTableRes::LoadText(a_oFile);
    if (!oText) throw CTableError(fmt::format("no text resource at \"{}\"", a_oFile));
    return Parse(*oText);
}
