/*
 * Tests CSVParser from the bottom up: splitting text into lines and fields, building rows from
 * them, and normalising single cells. The splitters are held against the regular expressions that
 * CSVParser exposes as constants, which act as the definition of correct splitting. Fixed cases
 * then pin down separators, header names, skipped rows and number formats.
 */
#include "tables/CSVParser.h"

#include <gtest/gtest.h>
#include <random>
#include <regex>

namespace {

// The reference splitter. Each match ends one piece and the text after the last match is added
// even when empty, so n matches give n + 1 pieces: "a,b," cut at its commas gives "a", "b" and "".
std::vector<std::string> RegexSplit(const std::string& a_oText, std::string_view a_oPattern) {
    std::regex oRegex{std::string(a_oPattern)};
    std::vector<std::string> oPieces;
    auto itStart = a_oText.begin();
    for (std::sregex_iterator m(a_oText.begin(), a_oText.end(), oRegex), e; m != e; ++m) {
        oPieces.emplace_back(itStart, (*m)[0].first);
        itStart = (*m)[0].second;
    }
    oPieces.emplace_back(itStart, a_oText.end());
    return oPieces;
}

// Copies the views into strings so that they compare with the pieces from RegexSplit. The text the
// views point into must still be alive at this point.
std::vector<std::string> ToStrings(const std::vector<std::string_view>& a_oViews) {
    return {a_oViews.begin(), a_oViews.end()};
}

TEST(CSVParserTest, SplittingMatchesTheTwoExpressionsOnRandomText) {
    // Short texts over the characters that matter; the splitter must agree with the
    // regular expressions piece for piece.
    std::mt19937 oRandom(1234);
    // Few characters and short texts make quotes, commas and line ends meet often. The seed is
    // fixed, so a failing case comes back on every run.
    const std::string oAlphabet = "a,\"\r\n";
    for (int nCase = 0; nCase < 4000; ++nCase) {
        std::string oText;
        int nLength = oRandom() % 12;
        for (int i = 0; i < nLength; ++i)
            oText.push_back(oAlphabet[oRandom() % oAlphabet.size()]);
        EXPECT_EQ(ToStrings(CSVParser::SplitLines(oText)), RegexSplit(oText, CSVParser::LINE_SPLIT_RE))
            << "lines of [" << oText << "]";
        // Fields are split from a single line, so line ends are removed before the two field
        // splitters are compared.
        std::string oLine;
        for (char c : oText) {
            if (c != '\r' && c != '\n') oLine.push_back(c);
        }
        EXPECT_EQ(ToStrings(CSVParser::SplitFields(oLine)), RegexSplit(oLine, CSVParser::SPLIT_RE))
            << "fields of [" << oLine << "]";
    }
}

TEST(CSVParserTest, LineSeparators) {
    using V = std::vector<std::string>;
    // Both "\r\n" and "\n\r" count as one separator, as do a lone "\n" and a lone "\r".
    EXPECT_EQ(ToStrings(CSVParser::SplitLines("a\r\nb\n\rc\nd\re")), (V{"a", "b", "c", "d", "e"}));
    // "\r\n" is taken as a pair first, which leaves the second "\r" as a separator of its own and
    // an empty line between them.
    EXPECT_EQ(ToStrings(CSVParser::SplitLines("a\r\n\rb")), (V{"a", "", "b"}));
    EXPECT_EQ(ToStrings(CSVParser::SplitLines("a\n")), (V{"a", ""}));
}

TEST(CSVParserTest, FewerThanTwoLinesGiveNoRows) {
    EXPECT_TRUE(CSVParser::Parse("").empty());
    EXPECT_TRUE(CSVParser::Parse("ID,Value,ValueType").empty());
    // The final newline makes a second, empty line, which is then skipped as a blank row.
    EXPECT_TRUE(CSVParser::Parse("ID,Value,ValueType\n").empty());
}

TEST(CSVParserTest, QuotedCellKeepsItsCommaAndLosesItsQuotes) {
    auto oRows = CSVParser::Parse("ID,String,Extra\nA,\"x, y\",3");
    ASSERT_EQ(oRows.size(), 1u);
    EXPECT_EQ(oRows[0].at("ID"), "A");
    EXPECT_EQ(oRows[0].at("String"), "x, y");
    EXPECT_EQ(oRows[0].at("Extra"), "3");
}

TEST(CSVParserTest, RowsAndColumnsRules) {
    auto oRows = CSVParser::Parse("ID,Name,ID\r\n"
                                  "\r\n"          // blank line: skipped
                                  ",skipped\r\n"  // empty first cell: skipped
                                  "a,b,c,d,e\r\n" // extra fields dropped; later "ID" wins
                                  "f\r\n"         // missing trailing fields
                                  "\"\"\"q\"\"\",say \\\"hi\\\",x");
    // Six lines go in; the header, the blank line and the one with an empty first cell give no
    // row, which leaves three.
    ASSERT_EQ(oRows.size(), 3u);
    EXPECT_EQ(oRows[0], (CSVParser::Row{{"ID", "c"}, {"Name", "b"}}));
    EXPECT_EQ(oRows[1], (CSVParser::Row{{"ID", "f"}}));
    // Only the ends lose their quotes; the split follows the quote parity.
    EXPECT_EQ(oRows[2].at("Name"), "say \\\"hi\\");
}

TEST(CSVParserTest, HeaderNamesAreTakenAsTheyStand) {
    auto oRows = CSVParser::Parse("\"ID\", String\nk,v");
    ASSERT_EQ(oRows.size(), 1u);
    // Headers do not get the trimming that cells get, so a lookup of plain "ID" would find nothing
    // in this row.
    EXPECT_EQ(oRows[0].count("\"ID\""), 1u);
    EXPECT_EQ(oRows[0].count(" String"), 1u);
}

TEST(CSVParserTest, CellTexts) {
    // Pairs of raw field and expected cell. Text that reads completely as a number is rewritten in
    // its shortest form; text that reads only in part, such as "1e" or "- 5", stays as it is.
    // 2147483648 becomes 2147483600 because those are the fewest digits that read back as the same
    // float.
    const std::pair<const char*, const char*> oCases[] = {
        {"two\\nlines", "two\nlines"},
        {"0012", "12"},
        {"007", "7"},
        {" -42 ", "-42"},
        {"+5", "5"},
        {"-0", "0"},
        {"1.50", "1.5"},
        {"2.0", "2"},
        {"1,000", "1000"},
        {".5", "0.5"},
        {"1e3", "1000"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483600"}, // beyond int: read as a float
        {"1e39", "1e39"},             // beyond float: left as it is
        {"1e-50", "0"},               // underflow reads as zero
        {"1.", "1"},
        {".", "."},
        {",5", ",5"},
        {"1e", "1e"},
        {"- 5", "- 5"},
        {"NaN", "NaN"},
        {"Infinity", "Infinity"},
        {"0x10", "0x10"},
        {"True", "True"},
        {"\"\"", ""},
    };
    for (auto [pField, pCell] : oCases)
        EXPECT_EQ(CSVParser::ToCellText(pField), pCell) << pField;
}

TEST(CSVParserTest, LongLinesDoNotExhaustTheStack) {
    // The quoted cell is over a million characters long. A matcher that recurses once per
    // character could run out of stack on it.
    std::string oLine = "ID,String\nkey,\"" + std::string(1 << 20, 'x') + ",y\"";
    auto oRows = CSVParser::Parse(oLine);
    ASSERT_EQ(oRows.size(), 1u);
    // The 1048576 x's plus ",y" remain; the two enclosing quotes are gone.
    EXPECT_EQ(oRows[0].at("String").size(), (1u << 20) + 2);
}

} // namespace
