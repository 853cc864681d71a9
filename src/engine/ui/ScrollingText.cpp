#include "engine/ui/ScrollingText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Breaks one paragraph into lines no wider than width: after the last word that fits, or,
// for a word wider than a line (or a script without spaces), after the last character that
// fits (one at least). Measured a word at a time.
void BreakParagraph(std::string_view paragraph, const TextMeasureRequest& style, float width,
                    std::vector<std::string>& out) {
    std::vector<CodePoint> cps;
    DecodeUtf8(paragraph, cps);
    const std::size_t n = cps.size();
    auto byteAt = [&](std::size_t i) { return i < n ? cps[i].byte : std::uint32_t(paragraph.size()); };
    auto fits = [&](std::size_t from, std::size_t to) {
        TextMeasureRequest line = style;
        line.text = paragraph.substr(byteAt(from), byteAt(to) - byteAt(from));
        return MeasureTextNow(line).x <= width;
    };
    auto wordEnd = [&](std::size_t i) {
        while (i < n && cps[i].c == ' ')
            ++i;
        while (i < n && cps[i].c != ' ')
            ++i;
        return i;
    };
    if (n == 0) out.emplace_back();
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start;
        for (std::size_t next = wordEnd(end); next > end && fits(start, next); next = wordEnd(end))
            end = next;
        if (end == start) {
            end = start + 1;
            while (end < n && fits(start, end + 1))
                ++end;
        }
        std::size_t last = end;
        while (last > start && cps[last - 1].c == ' ')
            --last;
        out.emplace_back(paragraph.substr(byteAt(start), byteAt(last) - byteAt(start)));
        start = end;
        while (start < n && cps[start].c == ' ')
            ++start;
    }
}
} // namespace

Text* ScrollingText::text() const {
    return gameObject()->GetComponent<Text>();
}

void ScrollingText::SetText(const std::string& full) {
    Text* label = text();
    RectTransform* rect = label ? label->rectTransform() : nullptr;
    m_lines.clear();
    m_first = 0;
    m_dragged = 0;
    if (!rect) return;
    const TextMeasureRequest style{{}, label->font().get(), label->fontSize(), label->lineSpacing(), 0};
    const Rect box = rect->rect();
    for (std::size_t from = 0;;) {
        const std::size_t to = std::min(full.find('\n', from), full.size());
        BreakParagraph(std::string_view(full).substr(from, to - from), style, box.w, m_lines);
        if (to >= full.size()) break;
        from = to + 1;
    }
    TextMeasureRequest one = style;
    one.text = "Ag";
    m_lineHeight = std::max(1.0f, MeasureTextNow(one).y);
    m_visible = std::max(1, int(box.h / m_lineHeight));
    // The lines are broken here: the Text keeps them as they are.
    label->SetWrap(false);
    label->SetRaycastTarget(lineCount() > m_visible);
    Show();
}

void ScrollingText::ScrollBy(int lines) {
    const int last = std::max(0, lineCount() - m_visible);
    const int first = std::clamp(m_first + lines, 0, last);
    if (first == m_first) return;
    m_first = first;
    Show();
}

void ScrollingText::Show() {
    Text* label = text();
    if (!label) return;
    std::string shown;
    const int end = std::min(lineCount(), m_first + m_visible);
    for (int i = m_first; i < end; ++i) {
        if (i > m_first) shown += '\n';
        shown += m_lines[std::size_t(i)];
    }
    label->SetText(std::move(shown));
}

void ScrollingText::OnBeginDrag(const PointerEvent&) {
    m_dragged = 0;
}

void ScrollingText::OnDrag(const PointerEvent& event) {
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float factor =
        canvas && canvas->rootCanvas()->scaleFactor() > 0 ? canvas->rootCanvas()->scaleFactor() : 1;
    m_dragged += event.delta.y / factor;
    const int lines = int(m_dragged / m_lineHeight);
    if (lines == 0) return;
    m_dragged -= float(lines) * m_lineHeight;
    ScrollBy(lines);
}

} // namespace eng
