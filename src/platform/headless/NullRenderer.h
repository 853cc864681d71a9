#pragma once
// The renderer of the back end without a window: it draws nothing. The headless back
// end's takes no lists, so a headless frame builds none; one made to take them counts
// what it was given, so tests can see what frames drew.
#include "engine/render/Renderer.h"

#include <cstdint>

namespace eng {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(bool takesLists = true) : m_takesLists(takesLists) {}
    void Submit(const DrawList& list) override;
    bool TakesDrawLists() const override { return m_takesLists; }

    std::int64_t framesSubmitted() const { return m_frames; }
    std::size_t lastCommandCount() const { return m_lastCommandCount; }

private:
    bool m_takesLists;
    std::int64_t m_frames = 0;
    std::size_t m_lastCommandCount = 0;
};

} // namespace eng
