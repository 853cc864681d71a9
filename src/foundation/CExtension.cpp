#include "foundation/CExtension.h"
#include "foundation/FuncLocalTime.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>

namespace CExtension {

// --- comparisons

bool ExIsEquals(float a_fLhs, float a_fRhs) {
    // The tolerance grows with the larger value: at 1000 it is about 0.001, at 1 about 0.000001.
    // The tiny floor is needed because the test below is strict, and 0 against 0 would fail with a
    // tolerance of 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a_fLhs), std::fabs(a_fRhs)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a_fLhs - a_fRhs) < tolerance;
}
bool ExIsEquals(double a_dLhs, double a_dRhs) {
    // Far stricter than the float version: the tolerance is the smallest positive double, so 0.1 +
    // 0.2 does not equal 0.3 here.
    return std::fabs(a_dLhs - a_dRhs) <= std::numeric_limits<double>::denorm_min();
}
bool ExIsEquals(const eng::Vec2& a_oLhs, const eng::Vec2& a_oRhs) {
    return ExIsEquals(a_oLhs.x, a_oRhs.x) && ExIsEquals(a_oLhs.y, a_oRhs.y);
}
bool ExIsEquals(const eng::Vec3& a_oLhs, const eng::Vec3& a_oRhs) {
    return ExIsEquals(a_oLhs.x, a_oRhs.x) && ExIsEquals(a_oLhs.y, a_oRhs.y) && ExIsEquals(a_oLhs.z, a_oRhs.z);
}
bool ExIsEquals(const eng::Color& a_oLhs, const eng::Color& a_oRhs) {
    return ExIsEquals(a_oLhs.r, a_oRhs.r) && ExIsEquals(a_oLhs.g, a_oRhs.g) &&
           ExIsEquals(a_oLhs.b, a_oRhs.b) && ExIsEquals(a_oLhs.a, a_oRhs.a);
}
bool ExIsEquals(std::string_view a_oLhs, std::string_view a_oRhs) {
    return a_oLhs == a_oRhs;
}
bool ExIsLess(float a_fLhs, float a_fRhs) {
    // For values of ordinary size the subtraction rounds away and this is a plain less-than. It
    // has no relative tolerance, so two floats that are nearly the same can be both less and
    // equal.
    return a_fLhs < a_fRhs - std::numeric_limits<float>::denorm_min();
}
bool ExIsLess(double a_dLhs, double a_dRhs) {
    return a_dLhs < a_dRhs - std::numeric_limits<double>::denorm_min();
}
bool ExIsGreate(float a_fLhs, float a_fRhs) {
    return a_fLhs > a_fRhs + std::numeric_limits<float>::denorm_min();
}
bool ExIsGreate(double a_dLhs, double a_dRhs) {
    return a_dLhs > a_dRhs + std::numeric_limits<double>::denorm_min();
}
bool ExIsLessEquals(float a_fLhs, float a_fRhs) {
    // The equality part lets a float slightly above the right side pass: 1.0000005 counts as less
    // than or equal to 1.
    return ExIsLess(a_fLhs, a_fRhs) || ExIsEquals(a_fLhs, a_fRhs);
}
bool ExIsLessEquals(double a_dLhs, double a_dRhs) {
    return ExIsLess(a_dLhs, a_dRhs) || ExIsEquals(a_dLhs, a_dRhs);
}
bool ExIsGreateEquals(float a_fLhs, float a_fRhs) {
    return ExIsGreate(a_fLhs, a_fRhs) || ExIsEquals(a_fLhs, a_fRhs);
}
bool ExIsGreateEquals(double a_dLhs, double a_dRhs) {
    return ExIsGreate(a_dLhs, a_dRhs) || ExIsEquals(a_dLhs, a_dRhs);
}

// --- times

double ExGetDeltaTime(DateTime a_oLhs, DateTime a_oRhs) {
    // Positive when the left time is the later one. The functions below divide this value and keep
    // the fraction, so 90 minutes are 1.5 hours.
    return std::chrono::duration<double>(a_oLhs - a_oRhs).count();
}
double ExGetDeltaTimePerMinutes(DateTime a_oLhs, DateTime a_oRhs) {
    return ExGetDeltaTime(a_oLhs, a_oRhs) / 60.0;
}
double ExGetDeltaTimePerHours(DateTime a_oLhs, DateTime a_oRhs) {
    return ExGetDeltaTime(a_oLhs, a_oRhs) / 3600.0;
}
double ExGetDeltaTimePerDays(DateTime a_oLhs, DateTime a_oRhs) {
    return ExGetDeltaTime(a_oLhs, a_oRhs) / 86400.0;
}

int ExCompare(DateTime a_oLhs, DateTime a_oRhs) {
    // Seconds since the epoch as a double resolve only to a fraction of a microsecond for
    // present-day times, so closer instants can compare equal.
    const double lhs = std::chrono::duration<double>(a_oLhs.time_since_epoch()).count();
    const double rhs = std::chrono::duration<double>(a_oRhs.time_since_epoch()).count();
    if (ExIsEquals(lhs, rhs)) return KDefine::B_COMPARE_RESULT_EQUALS;
    return lhs < rhs ? KDefine::B_COMPARE_RESULT_LESS : KDefine::B_COMPARE_RESULT_GREATE;
}

// Replaces the tokens yyyy, MM, dd, HH, mm and ss with zero-padded numbers and copies other
// characters as they are. Case matters: MM is the month, mm the minute. For 9:05, "HH:mm" gives
// "09:05".
std::string ExToString(DateTime a_oTime, std::string_view a_oFormat) {
    using namespace std::chrono;
    // Rounding down instead of towards zero keeps the time of day from going negative for times
    // before 1970.
    const auto days = floor<std::chrono::days>(a_oTime);
    const year_month_day date{days};
    const hh_mm_ss<seconds> clock{floor<seconds>(a_oTime - days)};
    struct Field {
        std::string_view token;
        int value;
        int width;
    };
    const Field fields[] = {{"yyyy", int(date.year()), 4},           {"MM", int(unsigned(date.month())), 2},
                            {"dd", int(unsigned(date.day())), 2},    {"HH", int(clock.hours().count()), 2},
                            {"mm", int(clock.minutes().count()), 2}, {"ss", int(clock.seconds().count()), 2}};
    std::string out;
    for (std::size_t i = 0; i < a_oFormat.size();) {
        bool matched = false;
        for (const Field& field : fields) {
            // Near the end of the format substr() returns a shorter piece, which simply does not
            // match.
            if (a_oFormat.substr(i, field.token.size()) == field.token) {
                out += fmt::format("{:0{}}", field.value, field.width);
                i += field.token.size();
                matched = true;
                break;
            }
        }
        if (!matched) out.push_back(a_oFormat[i++]);
    }
    return out;
}

std::string ExToShortString(DateTime a_oTime) {
    return ExToString(a_oTime, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD);
}

std::chrono::seconds LocalUTCOffset(DateTime a_oLocalTime) {
    // Read the reading's fields as local time and ask the C library for the zone's offset.
    const std::time_t asUTC = std::chrono::system_clock::to_time_t(a_oLocalTime);
    std::tm fields{};
    gmtime_r(&asUTC, &fields);
    fields.tm_isdst = -1;
    return Func::UtcOffsetAt(std::mktime(&fields));
}

DateTime ExToPSTTime(DateTime a_oLocalTime) {
    // Local reading to UTC first, then on by a fixed number of hours. That number does not follow
    // daylight saving.
    return a_oLocalTime - LocalUTCOffset(a_oLocalTime) + std::chrono::hours(KDefine::B_DELTA_TIME_UTC_TO_PST);
}

DateTime ExPSTToLocalTime(DateTime a_oPSTTime) {
    const DateTime utc = a_oPSTTime - std::chrono::hours(KDefine::B_DELTA_TIME_UTC_TO_PST);
    return utc + Func::UtcOffsetAt(std::chrono::system_clock::to_time_t(utc));
}

// --- texts and paths

std::string ExGetSizeFormatString(std::string_view a_oText, int a_nSize) {
    // The format string is checked only at run time, and fmt throws if it does not suit the
    // arguments. The size is argument 0 and the text argument 1.
    return fmt::format(fmt::runtime(KDefine::B_SIZE_FORMAT_STRING), a_nSize, a_oText);
}

std::string ExToHexString(const eng::Color& a_oColor) {
    // Clamping keeps each channel to two digits. 0.5 becomes 127.5, rounds to 128 and prints as
    // 80, so (1, 0.5, 0, 1) gives FF8000FF.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(a_oColor.r), channel(a_oColor.g),
                       channel(a_oColor.b), channel(a_oColor.a));
}

std::string ExGetColorFormatString(std::string_view a_oText, const eng::Color& a_oColor) {
    return fmt::format(fmt::runtime(KDefine::B_COLOR_FORMAT_STRING), ExToHexString(a_oColor), a_oText);
}

namespace {
// The search text must not be empty: find() would match without moving forward and the loop would
// not end. Both callers check this first.
std::string ReplaceAll(std::string_view a_oText, std::string_view a_oSearch, std::string_view a_oReplace) {
    std::string out;
    std::size_t from = 0;
    // The search goes on behind each match in the source text, so inserted text is not searched
    // again within one pass.
    for (std::size_t at; (at = a_oText.find(a_oSearch, from)) != std::string_view::npos;
         from = at + a_oSearch.size()) {
        out += a_oText.substr(from, at - from);
        out += a_oReplace;
    }
    out += a_oText.substr(from);
    return out;
}

// The file name of a path without its extension.
std::string_view FilenameStem(std::string_view a_oPath) {
    const std::size_t slash = a_oPath.find_last_of("/\\");
    std::string_view filename = slash == std::string_view::npos ? a_oPath : a_oPath.substr(slash + 1);
    // Only the last extension goes: "a/b.tar.gz" gives "b.tar". A name such as ".png" gives an
    // empty stem.
    if (const std::size_t dot = filename.rfind('.'); dot != std::string_view::npos)
        filename = filename.substr(0, dot);
    return filename;
}
} // namespace

std::string ExGetReplaceString(std::string_view a_oText, std::string_view a_oSearch,
                               std::string_view a_oReplace, int a_nTimes) {
    std::string text(a_oText);
    if (a_nTimes <= 0 || a_oSearch.empty() || a_oSearch == a_oReplace) return text;
    // a_nTimes counts passes over the whole text, not single matches. Replacing "aa" by "a" in
    // "aaaa" gives "aa" after one pass and "a" after two.
    for (int i = 0; i < a_nTimes && text.find(a_oSearch) != std::string::npos; ++i)
        text = ReplaceAll(text, a_oSearch, a_oReplace);
    return text;
}

std::string ExGetReplaceFilenamePath(std::string_view a_oPath, std::string_view a_oName) {
    const std::string_view filename = FilenameStem(a_oPath);
    // A path without a stem, such as one ending in a slash, comes back unchanged.
    if (filename.empty()) return std::string(a_oPath);
    return ReplaceAll(a_oPath, filename, a_oName);
}

std::string ExPathToLocalizePath(std::string_view a_oPath, std::string_view a_oLanguage) {
    const std::string_view filename = FilenameStem(a_oPath);
    // The stem and the language are formatted into a new name, which then takes the stem's place
    // in the path.
    return ExGetReplaceFilenamePath(
        a_oPath, fmt::format(fmt::runtime(KDefine::B_DEF_PATH_FORMAT_LOCALIZE), filename, a_oLanguage));
}

double ExToMegaByte(std::uint64_t a_nBytes) {
    // Binary megabytes: 1572864 bytes give 1.5.
    return static_cast<double>(a_nBytes) / 1024.0 / 1024.0;
}

// --- other tests

bool ExIsEuropeanUnion(std::string_view a_oCountryCode) {
    std::string code(a_oCountryCode);
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(KDefine::B_EUROPEAN_UNION_COUNTRY_CODES.begin(),
                     KDefine::B_EUROPEAN_UNION_COUNTRY_CODES.end(),
                     code) != KDefine::B_EUROPEAN_UNION_COUNTRY_CODES.end();
}

bool ExIsValidLanguage(int a_nLanguage) {
    // Both ends are included: 0 and 41 pass, -1 and 42 do not.
    return a_nLanguage >= 0 && a_nLanguage <= 41;
}

} // namespace CExtension
