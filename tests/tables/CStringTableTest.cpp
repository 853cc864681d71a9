/*
 * Checks how CStringTable fills itself from CSV text or a resource and what it answers for keys it
 * lacks. Resources come from the in-memory maps of TableResFixture, which also counts releases.
 */
#include "tables/CStringTable.h"

#include "TableResFixture.h"
#include "tables/CTableError.h"

namespace {

using CStringTableTest = TableResFixture;

TEST_F(CStringTableTest, LoadsAddsWithoutReplacingAndUnknownKeysReadAsThemselves) {
    CStringTable oTable;
    // Values pass through the cell rules of CSVParser, so 0012 is stored as 12 and the escaped \n
    // becomes a real line break. HELLO occurs twice and the first text stays.
    oTable.LoadStrings("ID,String\nHELLO,Hello\nCODE,0012\nMULTI,one\\ntwo\nHELLO,Hi\n");
    EXPECT_EQ(oTable.GetString("HELLO"), "Hello");
    EXPECT_EQ(oTable.GetString("CODE"), "12");
    EXPECT_EQ(oTable.GetString("MULTI"), "one\ntwo");
    EXPECT_EQ(oTable.GetString("NO_SUCH_KEY"), "NO_SUCH_KEY");

    // A second table on top only adds the missing keys.
    oTable.LoadStrings("ID,String\nHELLO,Bonjour\nBYE,Au revoir\n");
    EXPECT_EQ(oTable.GetString("HELLO"), "Hello");
    EXPECT_EQ(oTable.GetString("BYE"), "Au revoir");

    oTable.Reset();
    EXPECT_EQ(oTable.GetString("HELLO"), "HELLO");
}

TEST_F(CStringTableTest, MissingColumnStopsTheLoad) {
    CStringTable oTable;
    // Rows are stored as they are read: A is in before B fails, and C is never reached, so it
    // reads as its own key.
    EXPECT_THROW(oTable.LoadStrings("ID,String\nA,a\nB\nC,c\n"), CTableError);
    EXPECT_EQ(oTable.GetString("A"), "a");
    EXPECT_EQ(oTable.GetString("C"), "C");
}

TEST_F(CStringTableTest, LoadFromResReleasesTheResource) {
    m_oTexts["Tables/S"] = "ID,String\nK,v\n";
    CStringTable oTable;
    oTable.LoadStringsFromRes("Tables/S");
    EXPECT_EQ(oTable.GetString("K"), "v");
    EXPECT_EQ(m_oReleaseCount["Tables/S"], 1);
    EXPECT_THROW(oTable.LoadStringsFromRes("Tables/None"), CTableError);
}

} // namespace
