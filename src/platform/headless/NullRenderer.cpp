#include "platform/headless/NullRenderer.h"

namespace eng {

void NullRenderer::Submit(const DrawList& a_rList) {
    ++m_nFrames;
    // Assignment reuses the copy's storage, so a steady frame allocates nothing.
    m_oLast.commands = a_rList.commands;
    m_oLast.text = a_rList.text;
    m_oLast.runs = a_rList.runs;
}

} // namespace eng
