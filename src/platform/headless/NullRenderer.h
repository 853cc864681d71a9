#pragma once
// The renderer of the back end without a window: it draws nothing and keeps what it was
// given, so tests and tools can look at the frames.
#include "engine/render/Renderer.h"

#include <cstdint>

namespace eng {

class NullRenderer : public Renderer {
public:
    void Submit(const DrawList& list) override;

    std::int64_t framesSubmitted() const { return m_frames; }
    std::size_t lastCommandCount() const { return m_last.commands.size(); }
    // A copy of the last list (its texture and font pointers are only for comparison).
    const DrawList& lastList() const { return m_last; }

private:
    std::int64_t m_frames = 0;
    DrawList m_last;
};

} // namespace eng
