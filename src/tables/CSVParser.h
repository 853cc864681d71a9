#pragma once
// Turns the text of a comma-separated table into rows. The first line names the columns;
// every later line whose first cell is not empty becomes one row, a map from column name
// to cell text. Cells lose their surrounding double quotes, "\n" (backslash, n) becomes a
// line feed, and a cell that reads as a number is rewritten in its plain form (007 -> 7,
// 1.50 -> 1.5, "1,000" -> 1000). Quoted cells may hold commas; doubled quotes are kept.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CSVParser {
public:
    using Row = std::unordered_map<std::string, std::string>;

    // The three settings of the format. The splitting below does exactly what these
    // expressions do, in linear time and without recursion (a backtracking engine runs
    // out of stack on long lines).
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view TRIM_CHARS = "\"";

    // Rows of the text; empty when it has fewer than two lines.
    static std::vector<Row> Parse(std::string_view a_oCSVString);
    // Parse applied to the text resource at the path (no extension). Throws CTableError
    // when there is no such resource.
    static std::vector<Row> ParseFromRes(const std::string& a_oFile);

    // The pieces of Parse, exposed for tests and tools.
    // Lines separated by CR LF, LF CR, LF or CR (tried in that order at each position).
    static std::vector<std::string_view> SplitLines(std::string_view a_oText);
    // Fields separated by every comma followed by an even number of quotes up to the end.
    static std::vector<std::string_view> SplitFields(std::string_view a_oLine);
    // One cell after trimming, line-feed unescaping and number normalisation.
    static std::string ToCellText(std::string_view a_oField);

    // Number reading shared with the tables: optional white space and a sign around
    // decimal digits, in 32-bit range.
    static std::optional<int> ParseInt(std::string_view a_oText);
    // A 32-bit float: sign, digits with thousands separators, decimal point, exponent,
    // optional white space around. Values beyond the float range do not read.
    static std::optional<float> ParseFloat(std::string_view a_oText);
};
