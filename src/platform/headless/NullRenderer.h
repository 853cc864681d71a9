#pragma once
// The renderer of the back end without a window: it draws nothing and counts what it
// was given, so tests and tools can see that frames were drawn.
#include "engine/render/Renderer.h"

#include <cstdint>

namespace eng {

class NullRenderer : public Renderer {
public:
    void Submit(const DrawList& list) override;

    std::int64_t framesSubmitted() const { return m_frames; }
    std::size_t lastCommandCount() const { return m_lastCommandCount; }

private:
    std::int64_t m_frames = 0;
    std::size_t m_lastCommandCount = 0;
};

} // namespace eng
