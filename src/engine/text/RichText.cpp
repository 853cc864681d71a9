#include "engine/text/RichText.h"

#include <cstdlib>
#include <optional>

namespace eng {
namespace {

std::optional<Color> ParseHexColor(std::string_view a_oHex) {
    if (a_oHex.empty() || a_oHex[0] != '#') return std::nullopt;
    a_oHex.remove_prefix(1);
    if (a_oHex.size() != 6 && a_oHex.size() != 8) return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < a_oHex.size(); i += 2) {
        int v = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char ch = a_oHex[i + k];
            const int d = ch >= '0' && ch <= '9'   ? ch - '0'
                          : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                          : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                   : -1;
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
        }
        c[i / 2] = float(v) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::optional<float> ParseSize(std::string_view a_oText) {
    if (a_oText.empty() || a_oText.size() > 16) return std::nullopt;
    const std::string s(a_oText);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !(v > 0)) return std::nullopt;
    return v;
}

} // namespace

void ParseRichText(std::string_view a_oSource, Color a_oBase, float a_fBaseSize, std::string& a_rPlain,
                   std::vector<TextRun>& a_rRuns) {
    a_rPlain.clear();
    a_rRuns.clear();
    std::vector<Color> colors{a_oBase};
    std::vector<float> sizes{a_fBaseSize};
    bool styled = false;
    auto append = [&](std::string_view a_oText) {
        if (a_oText.empty()) return;
        const Color c = colors.back();
        const float s = sizes.back();
        if (a_rRuns.empty() || !(a_rRuns.back().color == c) || a_rRuns.back().size != s)
            a_rRuns.push_back({std::uint32_t(a_rPlain.size()), 0, c, s});
        a_rRuns.back().length += std::uint32_t(a_oText.size());
        a_rPlain.append(a_oText);
    };
    std::size_t i = 0;
    while (i < a_oSource.size()) {
        const std::size_t open = a_oSource.find('<', i);
        if (open == std::string_view::npos) {
            append(a_oSource.substr(i));
            break;
        }
        append(a_oSource.substr(i, open - i));
        const std::size_t close = a_oSource.find('>', open + 1);
        if (close == std::string_view::npos) {
            append(a_oSource.substr(open));
            break;
        }
        const std::string_view tag = a_oSource.substr(open + 1, close - open - 1);
        bool taken = true;
        if (tag.substr(0, 6) == "color=") {
            if (auto c = ParseHexColor(tag.substr(6))) {
                colors.push_back(*c);
                styled = true;
            } else {
                taken = false;
            }
        } else if (tag.substr(0, 5) == "size=") {
            if (auto s = ParseSize(tag.substr(5))) {
                sizes.push_back(*s);
                styled = true;
            } else {
                taken = false;
            }
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
            taken = false;
        }
        if (taken) {
            i = close + 1;
        } else {
            append(a_oSource.substr(open, 1));
            i = open + 1;
        }
    }
    if (!styled) a_rRuns.clear();
}

} // namespace eng
