#include "platform/headless/NullRenderer.h"

namespace eng {

void NullRenderer::Submit(const DrawList& list) {
    ++m_frames;
    m_lastCommandCount = list.commands.size();
}

} // namespace eng
