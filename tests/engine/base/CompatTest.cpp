// The browser build reads floating-point text with a stand-in for std::from_chars: it must
// accept, refuse and stop exactly where the standard one does.
#include "engine/base/Compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(CompatTest, StrtodStandInReadsAsFromChars) {
    for (const std::string text :
         {"1.5",   "-2e3",   "0",      "-0",  ".5",        "5.",  "1e-5", "3.4028235e38", "1.5x",
          "12 ",   " 1",     "+1",     "",    "-",         "x",   "e5",   "0x1A",         "-0x1",
          "1e999", "-1e999", "1e-999", "inf", "-infinity", "nan", "1e",   "1e+",          "2e+2"}) {
        double standard = 42, standIn = 42;
        const auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto t = eng::compat::FromCharsWithStrtod(text.data(), text.data() + text.size(), standIn);
        SCOPED_TRACE(text);
        EXPECT_EQ(t.ec, s.ec);
        if (s.ec == std::errc::invalid_argument) continue; // where it stops is not specified then
        EXPECT_EQ(t.ptr - text.data(), s.ptr - text.data());
        if (s.ec == std::errc() && !std::isnan(standard)) {
            EXPECT_EQ(standIn, standard);
            EXPECT_EQ(std::signbit(standIn), std::signbit(standard));
        }
    }
}

TEST(CompatTest, BitCastKeepsTheBits) {
    EXPECT_EQ(eng::BitCast<std::uint32_t>(1.0f), 0x3f800000u);
    EXPECT_EQ(eng::BitCast<float>(0xc0000000u), -2.0f);
}

} // namespace
