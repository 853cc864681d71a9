#pragma once
// The drawing interface between the engine and a back end. Once per frame the render
// system hands the back end one draw list: commands to be drawn in order, back to front,
// over a window the back end has cleared to black.
// Every position is in window pixels with the origin at the top-left, y down. The list
// and everything its commands point to (textures, fonts) is valid only during Submit.
//
// Image commands are quads given by their four corners (so rotation and flips are
// already applied), a texel rectangle of the texture and a tint; sliced and filled
// images carry their parameters (engine/QuadMesh.h turns any image command into
// triangles). Text commands carry the string with its style runs, the rectangle to lay it
// out in, and the alignment.
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Font;
class Texture;

enum class DrawKind : std::uint8_t { Clear, Image, Text };
enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where a fill starts. Radial: the middle of the bottom, right, top or left edge.
// Horizontal: Right starts at the right edge, any other at the left. Vertical: Top starts
// at the top edge, any other at the bottom.
enum class FillOrigin : std::uint8_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A stretch of a text's bytes drawn in one colour and size. A text command without runs
// is drawn all in the command's colour and size.
struct TextRun {
    std::uint32_t begin = 0; // byte offset into the command's text
    std::uint32_t length = 0;
    Color color;
    float size = 0; // pixels
    bool operator==(const TextRun&) const = default;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Image;
    InstanceId source = 0; // the component that made the command
    Color color;           // tint (multiplies the texture); the clear colour for Clear
    // Clear: the area to clear.
    PixelRect area;
    // Image: where the texel rectangle's bottom-left, top-left, top-right and bottom-right
    // corners land (a flipped sprite has them mirrored). Text: the layout rectangle's
    // corners in the same order.
    std::array<Vec2, 4> corners{};

    // --- Image
    const Texture* texture = nullptr; // none: plain colour
    PixelRect texels;                 // the sprite's rectangle in the texture
    ImageType imageType = ImageType::Simple;
    // Sliced: the border in texels (left, bottom, right, top) and how many pixels each
    // takes on screen along the quad's sides.
    std::array<float, 4> border{};
    std::array<float, 4> borderPixels{};
    bool fillCenter = true;
    // Filled: the visible part of the quad.
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1;

    // --- Text (bytes of DrawList::text, runs of DrawList::runs)
    std::uint32_t textBegin = 0, textLength = 0;
    std::uint32_t runBegin = 0, runCount = 0;
    const Font* font = nullptr; // none: the back end's default face
    float fontSize = 0;         // pixels (the size of text outside any run)
    // The size to lay the text out at, in pixels, when it differs from fontSize: the
    // back end lays it out (and keeps the layout) at this size and draws it scaled to
    // fontSize, so a text whose scale animates is not laid out again every frame. 0:
    // fontSize.
    float layoutSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1; // a multiple of the font's line height
    bool wrap = true;      // break lines to the rectangle's width

    bool operator==(const DrawCommand&) const = default;
};

// One frame's commands. Cleared (not freed) every frame, so a steady frame allocates
// nothing.
struct DrawList {
    std::vector<DrawCommand> commands;
    std::string text;
    std::vector<TextRun> runs;

    void Clear() {
        commands.clear();
        text.clear();
        runs.clear();
    }
    std::string_view TextOf(const DrawCommand& command) const {
        return std::string_view(text).substr(command.textBegin, command.textLength);
    }
    bool operator==(const DrawList&) const = default;
};

// What a text measure needs. Sizes are in any one unit (texts measure in canvas units);
// the result comes in the same unit.
struct TextMeasureRequest {
    std::string_view text;
    const Font* font = nullptr;
    float fontSize = 0;
    float lineSpacing = 1;
    float wrapWidth = 0; // 0: no wrapping
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame's list (called once per frame, from the Render phase).
    virtual void Submit(const DrawList& list) = 0;
    // The size the text takes when drawn. The default is an estimate for back ends that
    // cannot measure: half an em per character, one line height per line.
    virtual Vec2 MeasureText(const TextMeasureRequest& request) const;
    // A texture the game has loaded and will draw: a back end may start reading its image
    // now, away from the frame, so that its first draw does not wait for the file.
    virtual void Prepare(const Texture& texture) { (void)texture; }
    // False for a renderer that does nothing with a list (the headless one): the render
    // system then builds none and submits nothing.
    virtual bool TakesDrawLists() const { return true; }

    // The renderer frames go to; with none (or one that takes no lists) nothing is drawn
    // and no list is built. Set by the app at start-up and cleared before the renderer
    // goes away.
    static Renderer* Current() { return s_current; }
    static void SetCurrent(Renderer* renderer) { s_current = renderer; }

private:
    static inline Renderer* s_current = nullptr;
};

// The estimate Renderer::MeasureText gives.
Vec2 EstimateTextSize(const TextMeasureRequest& request);

} // namespace eng
