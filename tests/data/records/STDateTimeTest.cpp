// Formatting and exact parsing of the install time and backup stamps.
#include "data/records/STDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Pins down the text form of STDateTime and its conversion to UTC. Formatting and parsing are
// checked against literal values, and the conversion runs under zones set for the purpose, so
// results do not depend on the machine.
constexpr std::string_view INSTALL_FORMAT = "yyyyMMdd HH:mm:ss";

TEST(STDateTimeTest, FormatsEveryFieldWithLeadingZeros) {
    const STDateTime stTime{2024, 3, 9, 7, 5, 3};
    EXPECT_EQ(stTime.ToString(INSTALL_FORMAT), "20240309 07:05:03");
    EXPECT_EQ(stTime.ToString("yyyy_MM_dd HH_mm_ss"), "2024_03_09 07_05_03");
    EXPECT_EQ((STDateTime{987, 12, 31, 23, 59, 59}).ToString(INSTALL_FORMAT), "09871231 23:59:59");
}

TEST(STDateTimeTest, ParsesOnlyTheExactForm) {
    EXPECT_EQ(STDateTime::ParseExact("20240309 07:05:03", INSTALL_FORMAT), (STDateTime{2024, 3, 9, 7, 5, 3}));
    // 2024 is a leap year, so February 29 is accepted; the same day in 2023 is among the refused
    // texts below.
    EXPECT_EQ(STDateTime::ParseExact("20240229 00:00:00", INSTALL_FORMAT),
              (STDateTime{2024, 2, 29, 0, 0, 0}));
    for (std::string_view oText :
         {"", "2024039 07:05:03", "20240309 7:05:03", "20240309T07:05:03", "20240309 07:05:03 ",
          " 20240309 07:05:03", "2024-03-09 07:05:03", "20241309 07:05:03", "20240230 07:05:03",
          "20230229 07:05:03", "20240309 24:00:00", "20240309 07:60:03", "20240309 07:05:60",
          "00000101 00:00:00", "20240309 07:05:0x"}) {
        EXPECT_FALSE(STDateTime::ParseExact(oText, INSTALL_FORMAT).has_value()) << oText;
    }
}

// Runs the body with the process's time zone set to a POSIX zone rule.
template <typename F>
void WithTimeZone(const char* a_pZone, F&& a_oBody) {
    const char* pOld = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv.
    std::string oOld = pOld != nullptr ? pOld : "";
    setenv("TZ", a_pZone, 1);
    // Makes the C library reread TZ.
    tzset();
    a_oBody();
    if (pOld != nullptr)
        setenv("TZ", oOld.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(STDateTimeTest, LocalToUTCUsesTheSystemZone) {
    // POSIX zone signs are reversed: KST-9 is nine hours ahead of UTC, so 07:05:03 becomes
    // 22:05:03 the day before.
    WithTimeZone("KST-9", [] {
        EXPECT_EQ((STDateTime{2024, 3, 9, 7, 5, 3}).LocalToUTC(), (STDateTime{2024, 3, 8, 22, 5, 3}));
    });
    // Five hours behind UTC: 22:00 on December 31 rolls over into the next year.
    WithTimeZone("EST5", [] {
        EXPECT_EQ((STDateTime{2024, 12, 31, 22, 0, 0}).LocalToUTC(), (STDateTime{2025, 1, 1, 3, 0, 0}));
    });
}

} // namespace
