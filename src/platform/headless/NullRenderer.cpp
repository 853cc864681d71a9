#include "platform/headless/NullRenderer.h"

namespace eng {

void NullRenderer::Submit(const DrawList& list) {
    ++m_frames;
    // Assignment reuses the copy's storage, so a steady frame allocates nothing.
    m_last.commands = list.commands;
    m_last.text = list.text;
    m_last.runs = list.runs;
}

} // namespace eng
