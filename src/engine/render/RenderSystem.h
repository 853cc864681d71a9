#pragma once
// Draws the frame (the Render phase): gathers the loaded scenes in draw order (see
// DrawOrder), turns every camera clear, drawable and canvas graphic into draw commands
// and hands the list to the current renderer, if any. The list is built either way.
#include "engine/core/Engine.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <string>

namespace eng {

class RenderSystem : public EngineSystem {
public:
    void Render() override;
    // Builds the list without submitting it.
    void BuildDrawList();

    // The last frame's list and order (for tests and tools).
    const DrawList& drawList() const { return m_list; }
    const DrawOrder& drawOrder() const { return m_order; }

private:
    const Sprite* ParticleSprite(const std::string& name);
    DrawOrder m_order;
    DrawList m_list;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_particleSprites;
};

} // namespace eng
