#pragma once
// Functions on collections, numbers, times, texts and scene objects. CExtension is a
// namespace so that other layers may add their own members in their own headers.
#include "engine/Math.h"

#include <string>
#include <string_view>

namespace CExtension {

// --- texts
std::string ExGetSizeFormatString(std::string_view a_oText, int a_nSize);
// "<color=#RRGGBBAA>text</color>", each channel clamped to 0..1 and rounded to 0..255.
std::string ExGetColorFormatString(std::string_view a_oText, const eng::Color& a_oColor);
std::string ExToHexString(const eng::Color& a_oColor);

} // namespace CExtension
