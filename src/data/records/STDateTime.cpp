/*
 * Converts calendar times between the system clock, std::tm and text. ToString and ParseExact both
 * walk the format from left to right and ask FieldAt what stands at each position, so they agree
 * on what is a field and what is literal text. Clock readings pass through FromTm, while parsed
 * values must pass IsValid before they are returned.
 */
#include "data/records/STDateTime.h"

#include "engine/time/Clock.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace {

// The fields of a format, each with its width and the member it fills.
struct STField {
    std::string_view m_oToken;
    int STDateTime::*m_pMember;
};

// Letter case matters: "MM" is the month and "mm" the minute. No token is a prefix of another, so
// the order of the entries does not affect matching.
constexpr std::array<STField, 6> FIELDS = {{
    {"yyyy", &STDateTime::m_nYear},
    {"MM", &STDateTime::m_nMonth},
    {"dd", &STDateTime::m_nDay},
    {"HH", &STDateTime::m_nHour},
    {"mm", &STDateTime::m_nMinute},
    {"ss", &STDateTime::m_nSecond},
}};

const STField* FieldAt(std::string_view a_oFormat, std::size_t a_nPos) {
    for (const STField& oField : FIELDS) {
        // Near the end of the format substr returns fewer characters, so a cut-off token such as
        // "yy" matches nothing and is treated as literal text.
        if (a_oFormat.substr(a_nPos, oField.m_oToken.size()) == oField.m_oToken) return &oField;
    }
    return nullptr;
}

STDateTime FromTm(const std::tm& a_oTm) {
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
    return {a_oTm.tm_year + 1900, a_oTm.tm_mon + 1, a_oTm.tm_mday, a_oTm.tm_hour, a_oTm.tm_min, a_oTm.tm_sec};
}

bool IsLeapYear(int a_nYear) {
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    return (a_nYear % 4 == 0 && a_nYear % 100 != 0) || a_nYear % 400 == 0;
}

int DaysInMonth(int a_nYear, int a_nMonth) {
    static constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, as it indexes the table; IsValid checks it first.
    return a_nMonth == 2 && IsLeapYear(a_nYear) ? 29 : DAYS[a_nMonth - 1];
}

bool IsValid(const STDateTime& a_stTime) {
    if (a_stTime.m_nYear < 1 || a_stTime.m_nYear > 9999) return false;
    if (a_stTime.m_nMonth < 1 || a_stTime.m_nMonth > 12) return false;
    if (a_stTime.m_nDay < 1 || a_stTime.m_nDay > DaysInMonth(a_stTime.m_nYear, a_stTime.m_nMonth))
        return false;
    // Lower bounds are not tested here: ParseExact builds its values from digits alone, so they
    // cannot be negative.
    return a_stTime.m_nHour <= 23 && a_stTime.m_nMinute <= 59 && a_stTime.m_nSecond <= 59;
}

} // namespace

STDateTime STDateTime::NowLocal() {
    std::time_t nNow = eng::Clock::NowSeconds();
    std::tm oTm{};
    localtime_r(&nNow, &oTm);
    return FromTm(oTm);
}

STDateTime STDateTime::NowUTC() {
    std::time_t nNow = eng::Clock::NowSeconds();
    std::tm oTm{};
    gmtime_r(&nNow, &oTm);
    return FromTm(oTm);
}

STDateTime STDateTime::LocalToUTC() const {
    std::tm oTm{};
    oTm.tm_year = m_nYear - 1900;
    oTm.tm_mon = m_nMonth - 1;
    oTm.tm_mday = m_nDay;
    oTm.tm_hour = m_nHour;
    oTm.tm_min = m_nMinute;
    oTm.tm_sec = m_nSecond;
    // A negative value lets mktime work out whether daylight saving applies; 0 would read summer
    // times as standard time.
    oTm.tm_isdst = -1;
    std::time_t nTime = std::mktime(&oTm);
    std::tm oUTC{};
    // When the conversion fails, the time is returned unconverted.
    if (nTime == static_cast<std::time_t>(-1) || gmtime_r(&nTime, &oUTC) == nullptr) return *this;
    return FromTm(oUTC);
}

std::string STDateTime::ToString(std::string_view a_oFormat) const {
    std::string oText;
    for (std::size_t i = 0; i < a_oFormat.size();) {
        if (const STField* pField = FieldAt(a_oFormat, i)) {
            // The token's length is the minimum width: month 3 under "MM" gives "03".
            fmt::format_to(std::back_inserter(oText), "{:0{}}", this->*pField->m_pMember,
                           pField->m_oToken.size());
            i += pField->m_oToken.size();
        } else {
            oText += a_oFormat[i++];
        }
    }
    return oText;
}

std::optional<STDateTime> STDateTime::ParseExact(std::string_view a_oText, std::string_view a_oFormat) {
    // Fields that the format does not mention keep their defaults, so a date-only format yields
    // midnight.
    STDateTime stTime;
    std::size_t nText = 0;
    for (std::size_t i = 0; i < a_oFormat.size();) {
        if (const STField* pField = FieldAt(a_oFormat, i)) {
            int nValue = 0;
            for (std::size_t j = 0; j < pField->m_oToken.size(); ++j, ++nText) {
                // Signs, spaces and short fields are refused: "2024-1-05" fails "yyyy-MM-dd" at
                // the hyphen after the 1.
                if (nText >= a_oText.size() || a_oText[nText] < '0' || a_oText[nText] > '9')
                    return std::nullopt;
                nValue = nValue * 10 + (a_oText[nText] - '0');
            }
            stTime.*pField->m_pMember = nValue;
            i += pField->m_oToken.size();
        } else {
            if (nText >= a_oText.size() || a_oText[nText] != a_oFormat[i]) return std::nullopt;
            ++nText;
            ++i;
        }
    }
    // Leftover text is refused too, as are impossible dates: "20230229" fits "yyyyMMdd" but
    // February 2023 has 28 days.
    if (nText != a_oText.size() || !IsValid(stTime)) return std::nullopt;
    return stTime;
}
