#pragma once
// A calendar date and clock time to the second, without a time zone: the install time of
// the app record and the stamps of backup files. Whether it is local or universal time is
// up to the holder.
#include <optional>
#include <string>
#include <string_view>

struct STDateTime {
    int m_nYear = 1;
    int m_nMonth = 1;
    int m_nDay = 1;
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;

    static STDateTime NowLocal();
    static STDateTime NowUTC();

    // This time read as local time of the system's zone, converted to universal time.
    STDateTime LocalToUTC() const;

    // Formats with the invariant culture: "yyyy", "MM", "dd", "HH", "mm" and "ss" are
    // replaced by zero-padded fields; every other character is copied.
    std::string ToString(std::string_view a_oFormat) const;
    // The exact inverse of ToString for a format of those fields: every field has its full
    // width, the other characters must match, and the date and time must exist.
    static std::optional<STDateTime> ParseExact(std::string_view a_oText, std::string_view a_oFormat);

    bool operator==(const STDateTime&) const = default;
};
