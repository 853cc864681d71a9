#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec2 Renderer::MeasureText(const TextMeasureRequest& request) const {
    return EstimateTextSize(request);
}

Vec2 MeasureTextNow(const TextMeasureRequest& request) {
    return Renderer::Current() ? Renderer::Current()->MeasureText(request) : EstimateTextSize(request);
}

Vec2 EstimateTextSize(const TextMeasureRequest& request) {
    const float em = request.fontSize;
    const float advance = em * 0.5f;
    float widest = 0;
    int lines = 0;
    auto endParagraph = [&](int chars) {
        const float w = float(chars) * advance;
        if (request.wrapWidth > 0 && w > request.wrapWidth) {
            // At font size 20 an advance is 10, so 25 characters make 250; a wrap width of 100
            // gives ceil(2.5) = 3 lines, without regard to word boundaries.
            lines += int(std::ceil(w / request.wrapWidth));
            widest = std::max(widest, request.wrapWidth);
        } else {
            lines += 1;
            widest = std::max(widest, w);
        }
    };
    int chars = 0;
    for (unsigned char c : request.text) {
        if (c == '\n') {
            endParagraph(chars);
            chars = 0;
        } else if ((c & 0xC0) != 0x80) { // count code points, not bytes
            ++chars;
        }
    }
    // No newline ends the last paragraph, so it is closed here; empty text therefore still
    // measures one line high.
    endParagraph(chars);
    return {widest, float(lines) * em * request.lineSpacing};
}

} // namespace eng
