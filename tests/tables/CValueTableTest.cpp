/*
 * Checks CValueTable, which sorts CSV rows by their ValueType into separate bool, int, float and
 * string maps and returns the caller's default for a key that the asked map lacks. Tables are
 * loaded from text, from a resource served by TableResFixture, or from a real file. Bad rows raise
 * CTableError, while a missing file is passed over.
 */
#include "tables/CValueTable.h"

#include "TableResFixture.h"
#include "tables/CTableError.h"

namespace {

using CValueTableTest = TableResFixture;

TEST_F(CValueTableTest, LoadsEachTypeAndAbsentKeysGiveTheDefault) {
    CValueTable oTable;
    // ValueType selects the map: 0 is bool, 1 int, 2 float and 3 string. The bool is accepted with
    // blanks around it and in lower case, and "1,000" loses its comma before it is read as an
    // integer.
    oTable.LoadValues("ID,Value,ValueType\r\n"
                      "B, true ,0\r\n"
                      "I,\"1,000\",1\r\n"
                      "F,0.25,2\r\n"
                      "S,007,3\r\n"
                      "X,whatever,7\r\n" // unknown type: skipped
                      "I,5,2\r\n");      // same key, other type: its own map
    EXPECT_TRUE(oTable.GetBool("B", false));
    EXPECT_EQ(oTable.GetInt("I", -1), 1000);
    EXPECT_FLOAT_EQ(oTable.GetFloat("F", 0), 0.25f);
    EXPECT_FLOAT_EQ(oTable.GetFloat("I", 0), 5.0f);
    EXPECT_EQ(oTable.GetString("S", ""), "7"); // cells that read as numbers are normalised
    EXPECT_EQ(oTable.GetString("X", "none"), "none");
    // B exists only as a bool, so asking for an int gives the default and no conversion takes
    // place.
    EXPECT_EQ(oTable.GetInt("B", 42), 42);
}

TEST_F(CValueTableTest, FirstRowOfAKeyWins) {
    CValueTable oTable;
    oTable.LoadValues("ID,Value,ValueType\nPRICE,10,1\nPRICE,20,1\n");
    EXPECT_EQ(oTable.GetInt("PRICE", 0), 10);
    // Adding follows the same rule as loading and leaves an existing key alone. To change a value,
    // remove the key first, as below.
    oTable.AddInt("PRICE", 30);
    EXPECT_EQ(oTable.GetInt("PRICE", 0), 10);
    oTable.RemoveInt("PRICE");
    oTable.AddInt("PRICE", 30);
    EXPECT_EQ(oTable.GetInt("PRICE", 0), 30);
}

TEST_F(CValueTableTest, BadRowStopsTheLoadAndKeepsEarlierRows) {
    // In the first five cases a good row A comes before a bad row B and a good row C, so a test
    // can tell what was kept and what was not reached.
    const char* oCases[] = {
        "ID,Value,ValueType\nA,1,1\nB,1,0\nC,1,1",   // a bool must read True or False
        "ID,Value,ValueType\nA,1,1\nB,1.5,1\nC,1,1", // not an integer
        "ID,Value,ValueType\nA,1,1\nB,x,2\nC,1,1",   // not a float
        "ID,Value,ValueType\nA,1,1\nB,1,int\nC,1,1", // type is not an integer
        "ID,Value,ValueType\nA,1,1\nB,1\nC,1,1",     // missing column
        "ID,Value,Type\nA,1,1",                      // no ValueType column at all
    };
    for (const char* pText : oCases) {
        CValueTable oTable;
        EXPECT_THROW(oTable.LoadValues(pText), CTableError) << pText;
        // A result of -1 means that the load stopped at the bad row and did not skip over it.
        EXPECT_EQ(oTable.GetInt("C", -1), -1) << pText;
    }
    CValueTable oTable;
    EXPECT_THROW(oTable.LoadValues(oCases[0]), CTableError);
    EXPECT_EQ(oTable.GetInt("A", -1), 1);
}

TEST_F(CValueTableTest, ResetEmptiesEveryMap) {
    CValueTable oTable;
    // The same key is put in all four maps, so a map that Reset forgot would still answer for K.
    oTable.LoadValues("ID,Value,ValueType\nK,True,0\nK,1,1\nK,1,2\nK,s,3\n");
    oTable.Reset();
    EXPECT_FALSE(oTable.GetBool("K", false));
    EXPECT_EQ(oTable.GetInt("K", 0), 0);
    EXPECT_EQ(oTable.GetFloat("K", 0), 0);
    EXPECT_EQ(oTable.GetString("K", ""), "");
}

TEST_F(CValueTableTest, LoadFromResReleasesTheResourceAndFailsWithoutOne) {
    m_oTexts["Tables/V"] = "ID,Value,ValueType\nK,3,1\n";
    CValueTable oTable;
    oTable.LoadValuesFromRes("Tables/V");
    EXPECT_EQ(oTable.GetInt("K", 0), 3);
    EXPECT_EQ(m_oReleaseCount["Tables/V"], 1);
    EXPECT_THROW(oTable.LoadValuesFromRes("Tables/Missing"), CTableError);
}

TEST_F(CValueTableTest, LoadFromFileIgnoresAMissingFileAndAByteOrderMark) {
    CValueTable oTable;
    // This must not throw, unlike the resource load above, where a missing table is an error.
    oTable.LoadValuesFromFile("/nonexistent/ValueTable.csv");
    auto oPath = ::testing::TempDir() + "ValueTable.csv";
    {
        std::FILE* pFile = std::fopen(oPath.c_str(), "wb");
        // The three leading bytes are the UTF-8 byte order mark. Header names are taken as they
        // stand, so if the mark stayed, the first column would not be called "ID". The file is
        // opened in binary mode so that "\r\n" is written unchanged on every platform.
        std::fputs("\xEF\xBB\xBFID,Value,ValueType\r\nK,4,1\r\n", pFile);
        std::fclose(pFile);
    }
    oTable.LoadValuesFromFile(oPath);
    EXPECT_EQ(oTable.GetInt("K", 0), 4);
}

} // namespace
