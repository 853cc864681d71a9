#include "foundation/CExtension.h"

#include "foundation/KDefine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace CExtension {

std::string ExGetSizeFormatString(std::string_view a_oText, int a_nSize) {
    return fmt::format(fmt::runtime(KDefine::B_SIZE_FORMAT_STRING), a_nSize, a_oText);
}

std::string ExToHexString(const eng::Color& a_oColor) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(a_oColor.r), channel(a_oColor.g),
                       channel(a_oColor.b), channel(a_oColor.a));
}

std::string ExGetColorFormatString(std::string_view a_oText, const eng::Color& a_oColor) {
    return fmt::format(fmt::runtime(KDefine::B_COLOR_FORMAT_STRING), ExToHexString(a_oColor), a_oText);
}

} // namespace CExtension
