#pragma once
// A long text at its own size in a box too small for it: the Text on the same object shows
// as many whole lines as its rectangle holds, and a vertical drag on it scrolls them a line
// at a time (up shows the later lines). Lines break at spaces where a word fits, else
// between characters, at the rectangle's width when the text is set. A text that fits is
// shown whole. The Text takes pointer hits while it scrolls.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

#include <string>
#include <vector>

namespace eng {

class Text;

class ScrollingText : public Component, public BeginDragHandler, public DragHandler {
public:
    // Breaks the text into lines for the Text's rectangle, size and font, and shows the
    // first of them. Call again after the rectangle or the size changes.
    void SetText(const std::string& text);
    // Moves the window by that many lines (positive: later lines), within the text.
    void ScrollBy(int lines);

    int lineCount() const { return int(m_lines.size()); }
    int visibleLines() const { return m_visible; }
    int firstLine() const { return m_first; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Text* text() const;
    void Show();
    std::vector<std::string> m_lines;
    int m_visible = 0;
    int m_first = 0;
    float m_lineHeight = 0; // canvas units
    float m_dragged = 0;    // canvas units not yet turned into lines
};

} // namespace eng
