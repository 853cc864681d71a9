/*
 * Pins down the results of the CExtension helpers for containers, tolerant comparison, times,
 * texts, paths and a few lookups. Each test calls the helpers directly on local values, with no
 * engine or fixture. The cases lean on edges: indices just out of range, absent keys, null
 * pointers, empty texts and values right beside a tolerance. One test changes the process time
 * zone and has to put it back.
 */
#include "foundation/CExtension.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using CExtension::DateTime;

// Builds the time as midnight of the date plus plain durations, with no time zone involved.
DateTime MakeTime(int a_nYear, unsigned a_nMonth, unsigned a_nDay, int a_nHour, int a_nMinute,
                  int a_nSecond) {
    return sys_days{year{a_nYear} / month{a_nMonth} / day{a_nDay}} + hours{a_nHour} + minutes{a_nMinute} +
           seconds{a_nSecond};
}

// --- collections

TEST(CExtensionListTest, AddValueAppendsOnlyAbsentValues) {
    std::vector<int> list = {1, 2};
    CExtension::ExAddValue(list, 2);
    CExtension::ExAddValue(list, 3);
    // 3 and 1 are already present, so only 4 is appended.
    CExtension::ExAddValues(list, std::vector<int>{3, 4, 1});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(CExtensionListTest, GetSetAndRemoveIgnoreIndicesOutOfRange) {
    std::vector<int> list = {5, 6, 7, 6};
    EXPECT_EQ(CExtension::ExGetValue(list, 2, -1), 7);
    // Index 4 equals the size, the first one out of range, so the given default comes back.
    EXPECT_EQ(CExtension::ExGetValue(list, 4, -1), -1);
    CExtension::ExSetValue(list, 4, 9);
    CExtension::ExSetValue(list, -1, 9);
    CExtension::ExSetValue(list, 0, 9);
    EXPECT_EQ(list, (std::vector<int>{9, 6, 7, 6}));
    // Only the first 6 goes; the one at the end stays, as the next check shows.
    CExtension::ExRemoveValue(list, 6);
    CExtension::ExRemoveValue(list, 42);
    EXPECT_EQ(list, (std::vector<int>{9, 7, 6}));
    CExtension::ExRemoveValueAt(list, 3);
    CExtension::ExRemoveValueAt(list, -1);
    CExtension::ExRemoveValueAt(list, 0);
    EXPECT_EQ(list, (std::vector<int>{7, 6}));
    CExtension::ExRemoveValues(list, std::vector<int>{6, 8});
    EXPECT_EQ(list, (std::vector<int>{7}));
    EXPECT_TRUE(CExtension::ExIsValidIndex(list, 0));
    EXPECT_FALSE(CExtension::ExIsValidIndex(list, 1));
    EXPECT_FALSE(CExtension::ExIsValidIndex(list, -1));
}

TEST(CExtensionListTest, FindResetShuffleAndToString) {
    std::vector<int> list = {4, 8, 15, 16};
    EXPECT_EQ(CExtension::ExFindValue(list, [](int v) { return v > 10; }), 2);
    // The search returns an index, not the value, and this constant when nothing matches.
    EXPECT_EQ(CExtension::ExFindValue(list, [](int v) { return v > 99; }), KDefine::B_INDEX_INVALID);
    EXPECT_EQ(CExtension::ExToString(list, ", "), "4, 8, 15, 16");

    std::vector<int> shuffled = list;
    CExtension::ExShuffle(shuffled);
    // The shuffled order is random, so the test checks only that no value was lost or doubled.
    // Sorting is enough because list is already ascending.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);

    std::vector<std::vector<int>> grid = {{1, 2}, {3}};
    // Nested lists are reset in place: the inner lengths 2 and 1 survive and only the numbers
    // become 0.
    CExtension::ExResetValues(grid);
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{0, 0}, {0}}));
    CExtension::ExResetValues(list);
    EXPECT_EQ(list, (std::vector<int>{0, 0, 0, 0}));
}

TEST(CExtensionListTest, ValidityOfCollectionsAndTexts) {
    EXPECT_FALSE(CExtension::ExIsValid(std::vector<int>{}));
    EXPECT_TRUE(CExtension::ExIsValid(std::string("a")));
    // The casts give the null pointers a type, so that the overload for collections or the one for
    // C strings is chosen.
    EXPECT_FALSE(CExtension::ExIsValid(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(CExtension::ExIsValid(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(CExtension::ExIsValid(""));
}

TEST(CExtensionMapTest, AddValueKeepsTheFirstValueUnlessReplacing) {
    std::map<std::string, int> map = {{"a", 1}};
    CExtension::ExAddValue(map, std::string("a"), 2);
    CExtension::ExAddValue(map, std::string("b"), 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
    CExtension::ExReplaceValue(map, std::string("a"), 4);
    CExtension::ExReplaceValues(map, std::map<std::string, int>{{"b", 5}, {"c", 6}});
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 4}, {"b", 5}, {"c", 6}}));
    // Reading an absent key yields the default and does not insert it; the text at the end has no
    // entry for z.
    EXPECT_EQ(CExtension::ExGetValue(map, std::string("z"), -1), -1);
    CExtension::ExRemoveValue(map, std::string("b"));
    CExtension::ExRemoveValue(map, std::string("z"));
    EXPECT_EQ(CExtension::ExToString(map, "|"), "[a]4|[c]6");
}

// The values have to be consecutive, with NONE just before the first and MAX_VALUE just after the
// last, as those two bound the enumeration and are left out of it.
enum class ETestKind { NONE = -1, A, B, C, MAX_VALUE };

TEST(CExtensionListTest, EnumerateVisitsEveryValueBetweenNoneAndMax) {
    std::vector<ETestKind> seen;
    CExtension::ExEnumerate<ETestKind>([&](ETestKind k) { seen.push_back(k); });
    EXPECT_EQ(seen, (std::vector<ETestKind>{ETestKind::A, ETestKind::B, ETestKind::C}));
}

// --- comparisons

TEST(CExtensionCompareTest, FloatsAreEqualWithinTheRelativeTolerance) {
    EXPECT_TRUE(CExtension::ExIsEquals(0.1f, 0.1f + 1e-8f));
    // The gap is about 5e-7 of the value and passes; the next one, about 1e-5 of it, does not.
    EXPECT_TRUE(CExtension::ExIsEquals(1000.0f, 1000.0005f));
    EXPECT_FALSE(CExtension::ExIsEquals(1000.0f, 1000.01f));
    EXPECT_TRUE(CExtension::ExIsEquals(0.0f, 0.0f));
    // Against zero the gap is as large as the larger value itself, so a purely relative tolerance
    // rejects even 1e-30.
    EXPECT_FALSE(CExtension::ExIsEquals(0.0f, 1e-30f));
    EXPECT_TRUE(CExtension::ExIsLessEquals(1.0f, 1.0f));
    EXPECT_FALSE(CExtension::ExIsLess(1.0f, 1.0f));
    EXPECT_TRUE(CExtension::ExIsLess(1.0f, 1.0001f));
    EXPECT_TRUE(CExtension::ExIsGreateEquals(2.0f, 2.0f));
    EXPECT_FALSE(CExtension::ExIsGreate(2.0f, 2.0f));
    // Vectors and colours are compared part by part: z differs by less than its tolerance here,
    // while below the alpha alone makes the colours unequal.
    EXPECT_TRUE(CExtension::ExIsEquals(eng::Vec3{1, 2, 3}, eng::Vec3{1, 2, 3.000001f}));
    EXPECT_FALSE(CExtension::ExIsEquals(eng::Color(1, 0, 0, 1), eng::Color(1, 0, 0, 0.5f)));
}

TEST(CExtensionCompareTest, DoublesAreEqualOnlyWithinTheSmallestDouble) {
    // The signed difference is -6, which is below any positive tolerance, so this fails if the
    // magnitude is not taken.
    EXPECT_FALSE(CExtension::ExIsEquals(-3.0, 3.0));
    EXPECT_TRUE(CExtension::ExIsEquals(3.0, 3.0));
    // Even neighbouring doubles, about 4.4e-16 apart here, count as different, unlike the floats
    // above.
    EXPECT_FALSE(CExtension::ExIsEquals(3.0, std::nextafter(3.0, 4.0)));
    EXPECT_TRUE(CExtension::ExIsLessEquals(1.0, 1.0));
    EXPECT_FALSE(CExtension::ExIsLess(1.0, 1.0));
}

// --- times

TEST(CExtensionTimeTest, DeltasComparisonsAndFormats) {
    const DateTime a = MakeTime(2024, 3, 1, 12, 30, 5);
    const DateTime b = MakeTime(2024, 2, 28, 12, 30, 5);
    // 2024 is a leap year, so 28 February to 1 March is two days. The result is the first time
    // less the second, hence the negative value when they are swapped.
    EXPECT_DOUBLE_EQ(CExtension::ExGetDeltaTime(a, b), 2 * 86400.0);
    EXPECT_DOUBLE_EQ(CExtension::ExGetDeltaTimePerMinutes(a, b), 2 * 1440.0);
    EXPECT_DOUBLE_EQ(CExtension::ExGetDeltaTimePerHours(a, b), 48.0);
    EXPECT_DOUBLE_EQ(CExtension::ExGetDeltaTimePerDays(b, a), -2.0);
    EXPECT_EQ(CExtension::ExCompare(a, b), KDefine::B_COMPARE_RESULT_GREATE);
    EXPECT_EQ(CExtension::ExCompare(b, a), KDefine::B_COMPARE_RESULT_LESS);
    EXPECT_EQ(CExtension::ExCompare(a, a), KDefine::B_COMPARE_RESULT_EQUALS);
    EXPECT_EQ(CExtension::ExToShortString(a), "20240301");
    EXPECT_EQ(CExtension::ExToString(a, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS),
              "20240301 12:30:05");
}

TEST(CExtensionTimeTest, PacificTimeIsUniversalTimeLessEightHours) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards previous only
    // tells whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    // POSIX zone strings count westward, so -9 means nine hours ahead. 09:00 local is then 00:00
    // universal time, and eight hours less gives 16:00 on the day before.
    setenv("TZ", "KST-9", 1); // a zone nine hours ahead of universal time, without summer time
    tzset();
    const DateTime local = MakeTime(2024, 1, 1, 9, 0, 0);
    const DateTime pst = CExtension::ExToPSTTime(local);
    const DateTime back = CExtension::ExPSTToLocalTime(pst);
    // An unset variable has to be removed again, since an empty TZ is not the same as none. Both
    // conversions are done by now, so the checks can follow the restore.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(pst, MakeTime(2023, 12, 31, 16, 0, 0));
    EXPECT_EQ(back, local);
}

// --- texts and paths

TEST(CExtensionTextTest, SizeAndColourFormats) {
    EXPECT_EQ(CExtension::ExGetSizeFormatString("Hi", 32), "<size=32>Hi</size>");
    EXPECT_EQ(CExtension::ExGetColorFormatString("Hi", KDefine::B_LOG_COLOR_WARNING),
              "<color=#FFA500FF>Hi</color>");
    // Channels are clamped to 0..1 before scaling: 2 gives FF, -1 gives 00, and 0.5 * 255 = 127.5
    // is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(CExtension::ExGetColorFormatString("Hi", eng::Color(2, -1, 0.5f, 0)),
              "<color=#FF008000>Hi</color>");
}

TEST(CExtensionTextTest, ReplaceStringRepeatsUpToItsCount) {
    struct Case {
        const char* m_pText;
        const char* m_pSearch;
        const char* m_pReplace;
        int m_nTimes;
        const char* m_pExpected;
    };
    // The count is of passes over the whole text, each working on the last result, not of single
    // replacements. One pass turns both dots of "a.b.c" into slashes, and three passes double each
    // x to 2, 4, then 8. An empty search text changes nothing.
    const Case cases[] = {
        {"aaaa", "aa", "a", 1, "aa"},    {"aaaa", "aa", "a", 2, "a"},
        {"aaaa", "aa", "a", 9, "a"},     {"aaaa", "aa", "a", 0, "aaaa"},
        {"abc", "b", "b", 5, "abc"},     {"abc", "", "x", 5, "abc"},
        {"a.b.c", ".", "/", 1, "a/b/c"}, {"xyx", "x", "xx", 3, "xxxxxxxxyxxxxxxxx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExtension::ExGetReplaceString(c.m_pText, c.m_pSearch, c.m_pReplace, c.m_nTimes),
                  c.m_pExpected)
            << c.m_pText << " " << c.m_pSearch << " " << c.m_nTimes;
}

TEST(CExtensionTextTest, LocalizedPathsReplaceEveryOccurrenceOfTheFileName) {
    EXPECT_EQ(CExtension::ExPathToLocalizePath("Tables/StringTable.csv", "EN"), "Tables/StringTable_EN.csv");
    EXPECT_EQ(CExtension::ExPathToLocalizePath("Dir/Table.csv", "EN"), "Dir/Table_EN.csv");
    // The file name without its extension is replaced wherever it occurs in the path, so a folder
    // of the same name changes too. "Tables" above stays because it does not contain
    // "StringTable".
    EXPECT_EQ(CExtension::ExPathToLocalizePath("Table/Table.csv", "EN"), "Table_EN/Table_EN.csv");
    EXPECT_EQ(CExtension::ExPathToLocalizePath("Tables/StringTable", "KO"), "Tables/StringTable_KO");
    EXPECT_EQ(CExtension::ExGetReplaceFilenamePath("A/Name.txt", "Other"), "A/Other.txt");
}

TEST(CExtensionTextTest, MegaBytes) {
    EXPECT_DOUBLE_EQ(CExtension::ExToMegaByte(3 * 1024 * 1024 + 512 * 1024), 3.5);
}

// --- other tests

TEST(CExtensionOtherTest, EuropeanUnionUsesTheStatisticsOfficeCodeForGreece) {
    // Eurostat uses EL where the ISO country code is GR, so only EL is accepted. Letter case does
    // not matter, as "De" shows.
    EXPECT_TRUE(CExtension::ExIsEuropeanUnion("el"));
    EXPECT_FALSE(CExtension::ExIsEuropeanUnion("gr"));
    EXPECT_TRUE(CExtension::ExIsEuropeanUnion("De"));
    EXPECT_TRUE(CExtension::ExIsEuropeanUnion("SE"));
    EXPECT_FALSE(CExtension::ExIsEuropeanUnion("KR"));
    EXPECT_FALSE(CExtension::ExIsEuropeanUnion("GB"));
    EXPECT_FALSE(CExtension::ExIsEuropeanUnion(""));
}

TEST(CExtensionOtherTest, ValidLanguagesAreZeroToFortyOne) {
    EXPECT_TRUE(CExtension::ExIsValidLanguage(0));
    EXPECT_TRUE(CExtension::ExIsValidLanguage(41));
    // Both ends of the range are included, so 42 and -1 are the nearest values outside it.
    EXPECT_FALSE(CExtension::ExIsValidLanguage(42));
    EXPECT_FALSE(CExtension::ExIsValidLanguage(-1));
}

TEST(CExtensionOtherTest, ATaskIsCompleteOnlyWhenItEndedWithoutFault) {
    std::promise<int> pending;
    // The promise is still alive and holds no result, so the check has to answer without waiting
    // for one.
    EXPECT_FALSE(CExtension::ExIsComplete(pending.get_future().share()));
    std::promise<int> done;
    done.set_value(1);
    EXPECT_TRUE(CExtension::ExIsComplete(done.get_future().share()));
    std::promise<void> failed;
    // A future with an exception is ready, so readiness alone is not enough; the stored error has
    // to give false rather than be thrown at the caller.
    failed.set_exception(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_FALSE(CExtension::ExIsComplete(failed.get_future().share()));
}

} // namespace
