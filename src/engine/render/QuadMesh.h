#pragma once
// Turns an image draw command into triangles, for back ends that draw vertex lists: a
// simple quad, the nine cells of a sliced image (the borders keep their pixel size and
// shrink together when the quad is smaller than both borders), or the visible part of a
// filled image. A radial fill sweeps about the quad's centre from the middle of its
// origin edge; the swept angle is fillAmount x 360 degrees, measured in the quad's own
// unit square.
#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

struct MeshVertex {
    Vec2 position; // window pixels
    Vec2 uv;       // 0..1 across the texture, origin top-left; 0 without a texture
    Color color;
};

// Appends three vertices per triangle; appends nothing for a command that shows nothing.
void TessellateImage(const DrawCommand& command, std::vector<MeshVertex>& out);

} // namespace eng
