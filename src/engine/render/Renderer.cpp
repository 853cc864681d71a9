#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec2 Renderer::MeasureText(const TextMeasureRequest& a_rRequest) const {
    return EstimateTextSize(a_rRequest);
}

Vec2 EstimateTextSize(const TextMeasureRequest& a_rRequest) {
    const float em = a_rRequest.fontSize;
    const float advance = em * 0.5f;
    float widest = 0;
    int lines = 0;
    auto endParagraph = [&](int a_nChars) {
        const float w = float(a_nChars) * advance;
        if (a_rRequest.wrapWidth > 0 && w > a_rRequest.wrapWidth) {
            lines += int(std::ceil(w / a_rRequest.wrapWidth));
            widest = std::max(widest, a_rRequest.wrapWidth);
        } else {
            lines += 1;
            widest = std::max(widest, w);
        }
    };
    int chars = 0;
    for (unsigned char c : a_rRequest.text) {
        if (c == '\n') {
            endParagraph(chars);
            chars = 0;
        } else if ((c & 0xC0) != 0x80) { // count code points, not bytes
            ++chars;
        }
    }
    endParagraph(chars);
    return {widest, float(lines) * em * a_rRequest.lineSpacing};
}

} // namespace eng
