// The records popup's play time: hours, minutes and seconds, whatever the record holds.
#include "scenes/title/CRecordsPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CRecordsPopupTest, PlayTimeReadsAsHoursMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {0, "0:00:00"},
        {59.9f, "0:00:59"},
        {3661, "1:01:01"},
        {360000, "100:00:00"},
        {-5, "0:00:00"},
        {std::nanf(""), "0:00:00"},
        {std::numeric_limits<float>::infinity(), "0:00:00"},
        {std::numeric_limits<float>::max(), "1000000000:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRecordsPopup::PlayTimeText(c.seconds), c.shown) << c.seconds;
}

} // namespace
