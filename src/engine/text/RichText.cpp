/*
 * Scans for '<' and '>' pairs, copies the text between tags to plain, and styles it from the tops
 * of two stacks, one for colours and one for sizes. The stacks are independent, so a colour and a
 * size may close in either order. Runs are built as text is added and thrown away at the end if no
 * style tag was accepted.
 */
#include "engine/text/RichText.h"

#include <cstdlib>
#include <optional>

namespace eng {
namespace {

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1 for the six-digit form: "#FF8000" gives 1, 128/255, 0 and 1.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char ch = hex[i + k];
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

std::optional<float> ParseSize(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    // strtof needs a terminated string, which a view doesn't promise. The whole text must be
    // consumed, so "12px" is refused; !(v > 0) also refuses NaN.
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !(v > 0)) return std::nullopt;
    return v;
}

} // namespace

void ParseRichText(std::string_view source, Color base, float baseSize, std::string& plain,
                   std::vector<TextRun>& runs) {
    plain.clear();
    runs.clear();
    // The bottom entries are the base style. Closing tags pop only while more than one entry is
    // left, so back() is always valid.
    std::vector<Color> colors{base};
    std::vector<float> sizes{baseSize};
    bool styled = false;
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        const Color c = colors.back();
        const float s = sizes.back();
        // A new run starts only when the style changes, so text around a dropped <b> stays in one
        // run. Its start is plain's size before the text is appended.
        if (runs.empty() || !(runs.back().color == c) || runs.back().size != s)
            runs.push_back({std::uint32_t(plain.size()), 0, c, s});
        runs.back().length += std::uint32_t(text.size());
        plain.append(text);
    };
    std::size_t i = 0;
    while (i < source.size()) {
        const std::size_t open = source.find('<', i);
        if (open == std::string_view::npos) {
            append(source.substr(i));
            break;
        }
        append(source.substr(i, open - i));
        const std::size_t close = source.find('>', open + 1);
        if (close == std::string_view::npos) {
            append(source.substr(open));
            break;
        }
        const std::string_view tag = source.substr(open + 1, close - open - 1);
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
            // Only the '<' is kept as text and the scan resumes right after it, so a real tag
            // further on is still found. In "a < b<size=20>c" the first candidate is " b<size=20";
            // it is refused, and the next round reads the size tag.
            append(source.substr(open, 1));
            i = open + 1;
        }
    }
    if (!styled) runs.clear();
}

} // namespace eng
