#pragma once
// Functions on collections, numbers, times and texts (the scene-object functions are in
// CExtensionScene.h). CExtension is a namespace so that other layers may add members in
// their own headers.
//
// Collections: the add operations never replace an existing value unless asked to; the
// lookups and removals never fail on an absent key or an index past the end. A negative
// index given to ExGetValue is a programmer error.
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "foundation/Func.h"
#include "foundation/KDefine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace CExtension {

namespace detail {
template <typename T, typename = void>
struct IsMap : std::false_type {};
template <typename T>
struct IsMap<T, std::void_t<typename T::key_type, typename T::mapped_type>> : std::true_type {};
template <typename T>
inline constexpr bool IsMapV = IsMap<std::remove_cv_t<T>>::value;
} // namespace detail

// --- lists (std::vector)

// Appends the value when absent; when present and a_bIsReplace, stores it again at its
// first index.
template <typename T>
void ExAddValue(std::vector<T>& a_oList, const T& a_tValue, bool a_bIsReplace = false) {
    auto it = std::find(a_oList.begin(), a_oList.end(), a_tValue);
    if (it == a_oList.end())
        a_oList.push_back(a_tValue);
    else if (a_bIsReplace)
        *it = a_tValue;
}
template <typename T>
void ExAddValues(std::vector<T>& a_oList, const std::vector<T>& a_oValues, bool a_bIsReplace = false) {
    for (const T& value : a_oValues)
        ExAddValue(a_oList, value, a_bIsReplace);
}
template <typename T>
void ExReplaceValue(std::vector<T>& a_oList, const T& a_tValue) {
    ExAddValue(a_oList, a_tValue, true);
}
template <typename T>
void ExReplaceValues(std::vector<T>& a_oList, const std::vector<T>& a_oValues) {
    ExAddValues(a_oList, a_oValues, true);
}
// The element at the index, or the default past the end.
template <typename T>
T ExGetValue(const std::vector<T>& a_oList, int a_nIndex, const T& a_tDefault) {
    assert(a_nIndex >= 0 && "negative index");
    return a_nIndex >= 0 && static_cast<std::size_t>(a_nIndex) < a_oList.size() ? a_oList[a_nIndex]
                                                                                : a_tDefault;
}
template <typename List, typename T, typename = std::enable_if_t<!detail::IsMapV<List>>>
void ExSetValue(List& a_oArray, int a_nIndex, const T& a_tValue) {
    if (a_nIndex >= 0 && static_cast<std::size_t>(a_nIndex) < a_oArray.size()) a_oArray[a_nIndex] = a_tValue;
}
template <typename T>
void ExRemoveValue(std::vector<T>& a_oList, const T& a_tValue) {
    auto it = std::find(a_oList.begin(), a_oList.end(), a_tValue);
    if (it != a_oList.end()) a_oList.erase(it);
}
template <typename T>
void ExRemoveValueAt(std::vector<T>& a_oList, int a_nIndex) {
    if (a_nIndex >= 0 && static_cast<std::size_t>(a_nIndex) < a_oList.size())
        a_oList.erase(a_oList.begin() + a_nIndex);
}
template <typename T>
void ExRemoveValues(std::vector<T>& a_oList, const std::vector<T>& a_oValues) {
    for (const T& value : a_oValues)
        ExRemoveValue(a_oList, value);
}
// Sets every element (of a one- or two-dimensional array) to its zero value.
template <typename List, typename = std::enable_if_t<!detail::IsMapV<List>>>
void ExResetValues(List& a_oArray) {
    for (auto& value : a_oArray) {
        if constexpr (std::is_class_v<std::decay_t<decltype(value)>> &&
                      !std::is_same_v<std::decay_t<decltype(value)>, std::string> &&
                      requires { value.begin(); }) {
            for (auto& inner : value)
                inner = {};
        } else {
            value = {};
        }
    }
}
// Index of the first element the predicate accepts, or -1.
template <typename List, typename Predicate>
int ExFindValue(const List& a_oList, Predicate a_oPredicate) {
    auto it = std::find_if(a_oList.begin(), a_oList.end(), a_oPredicate);
    return it == a_oList.end() ? KDefine::B_INDEX_INVALID : static_cast<int>(it - a_oList.begin());
}
template <typename List>
bool ExIsValid(const List& a_oList) {
    return !a_oList.empty();
}
template <typename List>
bool ExIsValid(const List* a_pList) {
    return a_pList && !a_pList->empty();
}
inline bool ExIsValid(const char* a_pText) {
    return a_pText && *a_pText;
}
template <typename List>
bool ExIsValidIndex(const List& a_oList, int a_nIndex) {
    return a_nIndex >= 0 && static_cast<std::size_t>(a_nIndex) < a_oList.size();
}
// For i from the first to the last index, swaps element i with a uniformly chosen one
// (eng::Random).
template <typename List>
void ExShuffle(List& a_oList) {
    const int count = static_cast<int>(a_oList.size());
    for (int i = 0; i < count; ++i)
        Func::Swap(a_oList[i], a_oList[eng::Random::Range(0, count)]);
}
template <typename List, typename Compare>
void ExStableSort(List& a_oList, Compare a_oCompare) {
    Func::StableSort(a_oList, a_oCompare);
}
template <typename List, typename Compare>
void ExSort(List& a_oList, Compare a_oCompare) {
    Func::Sort(a_oList, a_oCompare);
}
template <typename List>
void ExSwap(List& a_oList, int a_nIndexA, int a_nIndexB) {
    Func::Swap(a_oList[a_nIndexA], a_oList[a_nIndexB]);
}
// The elements' texts joined by the separator; a dictionary's pairs as "[key]value".
template <typename List>
std::string ExToString(const List& a_oList, std::string_view a_oSeparator) {
    std::string out;
    bool first = true;
    for (const auto& element : a_oList) {
        if (!first) out += a_oSeparator;
        first = false;
        if constexpr (detail::IsMapV<List>) {
            out +=
                fmt::format(fmt::runtime(KDefine::B_DICTIONARY_FORMAT_STRING), element.first, element.second);
        } else {
            out += fmt::format("{}", element);
        }
    }
    return out;
}
// The elements that are of type T (pointers to a base, tested by dynamic_cast), in order.
template <typename T, typename U>
std::vector<T*> ExToTypes(const std::vector<U*>& a_oList) {
    std::vector<T*> out;
    for (U* element : a_oList) {
        if (T* typed = dynamic_cast<T*>(element)) out.push_back(typed);
    }
    return out;
}
// Calls the function for each value of an enumeration from NONE + 1 to MAX_VALUE - 1.
template <typename Enum, typename Function>
void ExEnumerate(Function a_oFunction) {
    for (int i = static_cast<int>(Enum::NONE) + 1; i < static_cast<int>(Enum::MAX_VALUE); ++i)
        a_oFunction(static_cast<Enum>(i));
}

// --- dictionaries (any map with key_type and mapped_type)

// Adds the pair when the key is absent; replaces the value only when a_bIsReplace.
template <typename Map, typename = std::enable_if_t<detail::IsMapV<Map>>>
void ExAddValue(Map& a_oMap, const typename Map::key_type& a_tKey, const typename Map::mapped_type& a_tValue,
                bool a_bIsReplace = false) {
    auto it = a_oMap.find(a_tKey);
    if (it == a_oMap.end())
        a_oMap.emplace(a_tKey, a_tValue);
    else if (a_bIsReplace)
        it->second = a_tValue;
}
template <typename Map, typename = std::enable_if_t<detail::IsMapV<Map>>>
void ExAddValues(Map& a_oMap, const Map& a_oValues, bool a_bIsReplace = false) {
    for (const auto& [key, value] : a_oValues)
        ExAddValue(a_oMap, key, value, a_bIsReplace);
}
template <typename Map, typename = std::enable_if_t<detail::IsMapV<Map>>>
void ExReplaceValue(Map& a_oMap, const typename Map::key_type& a_tKey,
                    const typename Map::mapped_type& a_tValue) {
    ExAddValue(a_oMap, a_tKey, a_tValue, true);
}
template <typename Map, typename = std::enable_if_t<detail::IsMapV<Map>>>
void ExReplaceValues(Map& a_oMap, const Map& a_oValues) {
    ExAddValues(a_oMap, a_oValues, true);
}
template <typename Map, typename = std::enable_if_t<detail::IsMapV<Map>>>
typename Map::mapped_type ExGetValue(const Map& a_oMap, const typename Map::key_type& a_tKey,
                                     const typename Map::mapped_type& a_tDefault) {
    auto it = a_oMap.find(a_tKey);
    return it == a_oMap.end() ? a_tDefault : it->second;
}
template <typename Map, typename = std::enable_if_t<detail::IsMapV<Map>>>
void ExRemoveValue(Map& a_oMap, const typename Map::key_type& a_tKey) {
    a_oMap.erase(a_tKey);
}

// --- comparisons. Floats are equal within a relative tolerance of 1e-6 (and never
// closer than 8 x the smallest positive float); doubles only when they differ by at most
// the smallest positive double.
bool ExIsEquals(float a_fLhs, float a_fRhs);
bool ExIsEquals(double a_dLhs, double a_dRhs);
bool ExIsEquals(const eng::Vec2& a_oLhs, const eng::Vec2& a_oRhs);
bool ExIsEquals(const eng::Vec3& a_oLhs, const eng::Vec3& a_oRhs);
bool ExIsEquals(const eng::Color& a_oLhs, const eng::Color& a_oRhs);
bool ExIsEquals(std::string_view a_oLhs, std::string_view a_oRhs);
bool ExIsLess(float a_fLhs, float a_fRhs);
bool ExIsLess(double a_dLhs, double a_dRhs);
bool ExIsGreate(float a_fLhs, float a_fRhs);
bool ExIsGreate(double a_dLhs, double a_dRhs);
bool ExIsLessEquals(float a_fLhs, float a_fRhs);
bool ExIsLessEquals(double a_dLhs, double a_dRhs);
bool ExIsGreateEquals(float a_fLhs, float a_fRhs);
bool ExIsGreateEquals(double a_dLhs, double a_dRhs);

// --- times. A time is a wall-clock reading without a zone (whether it is local or
// universal is up to the holder), kept to the system clock's precision.
using DateTime = std::chrono::system_clock::time_point;

// -1, 0 or 1 by the totals in seconds.
int ExCompare(DateTime a_oLhs, DateTime a_oRhs);
// a - b in seconds, minutes, hours or days.
double ExGetDeltaTime(DateTime a_oLhs, DateTime a_oRhs);
double ExGetDeltaTimePerMinutes(DateTime a_oLhs, DateTime a_oRhs);
double ExGetDeltaTimePerHours(DateTime a_oLhs, DateTime a_oRhs);
double ExGetDeltaTimePerDays(DateTime a_oLhs, DateTime a_oRhs);
// Formats with the invariant culture: "yyyy", "MM", "dd", "HH", "mm", "ss" become
// zero-padded fields, every other character is copied.
std::string ExToString(DateTime a_oTime, std::string_view a_oFormat);
std::string ExToShortString(DateTime a_oTime);
// A local reading to Pacific standard time (universal time - 8 hours), and back.
DateTime ExToPSTTime(DateTime a_oLocalTime);
DateTime ExPSTToLocalTime(DateTime a_oPSTTime);
// Offset of the system's zone from universal time at a local reading.
std::chrono::seconds LocalUTCOffset(DateTime a_oLocalTime);

// --- texts and paths
std::string ExGetSizeFormatString(std::string_view a_oText, int a_nSize);
// "<color=#RRGGBBAA>text</color>", each channel clamped to 0..1 and rounded to 0..255.
std::string ExGetColorFormatString(std::string_view a_oText, const eng::Color& a_oColor);
std::string ExToHexString(const eng::Color& a_oColor);
// Replaces every occurrence of search, again while the text still contains it, at most
// a_nTimes passes in all; nothing when a_nTimes <= 0, search is empty or equals replace.
std::string ExGetReplaceString(std::string_view a_oText, std::string_view a_oSearch,
                               std::string_view a_oReplace, int a_nTimes = 1);
// Replaces, in one pass, every occurrence of the path's file name (without extension)
// anywhere in the path by a_oName.
std::string ExGetReplaceFilenamePath(std::string_view a_oPath, std::string_view a_oName);
// Tables/StringTable.csv with EN becomes Tables/StringTable_EN.csv.
std::string ExPathToLocalizePath(std::string_view a_oPath, std::string_view a_oLanguage);
double ExToMegaByte(std::uint64_t a_nBytes);

// --- other tests
// The code, upper-cased, is a member state of the European Union (Greece is "EL").
bool ExIsEuropeanUnion(std::string_view a_oCountryCode);
// A system-language number other than "Unknown" (0 to 41).
bool ExIsValidLanguage(int a_nLanguage);
// The task has finished without an exception.
template <typename T>
bool ExIsComplete(const std::shared_future<T>& a_oTask) {
    if (!a_oTask.valid() || a_oTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    try {
        a_oTask.get();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace CExtension
