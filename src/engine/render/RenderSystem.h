#pragma once
// Draws the frame (the Render phase): takes the loaded scenes' draw order (see
// DrawOrder), turns every camera clear, drawable and canvas graphic into draw commands
// and hands the list to the current renderer. Without a renderer that takes lists no
// list is built (the draw order is then kept up to date only by the hit tests).
#include "engine/core/Engine.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <string>

namespace eng {

class RenderSystem : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Rendering; }
    void Render() override;
    // Builds the list without submitting it.
    void BuildDrawList();

    // The last frame's list (for tests and tools).
    const DrawList& drawList() const { return m_list; }

private:
    const Sprite* ParticleSprite(const std::string& name);
    DrawList m_list;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_particleSprites;
};

} // namespace eng
