#pragma once
// The still part of the screen, kept in a texture of the window's format for SDL's software
// renderer. Most of a frame's commands draw what the frame before drew (the background,
// the board and its resting blocks, the bar); a few draw what moves. The commands alike in
// both frames are drawn once into the layer, but for those that lie over a moving one
// drawn before them (those stay in the frame's order, over it). While later frames keep
// the layer's commands, and nothing they draw otherwise reaches under a layer command that
// comes after it, each frame is one opaque copy of the layer and the other commands over
// it. Blending into the layer is blending into the window (the same format, begun by the
// same clear of the whole window), so a frame is the same pixels as when drawn whole.
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::sdl {

// A rectangle on the target that holds every pixel a command draws.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Whether command i of a and command j of b are alike, their texts and styled runs included.
bool SameCommand(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j);

class StillLayer {
public:
    explicit StillLayer(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // Whether the layer serves the list (its commands, of the given boxes, on a target of
    // that size); if so, over gets the indices of the commands to draw over it, in order.
    bool Serves(const DrawList& list, const std::vector<Box>& boxes, SDL_Point size,
                std::vector<std::uint32_t>& over) const;
    // Which commands of list a new layer would hold, given the frame before (still), and
    // which would be drawn over it (over); false when none would be held (the list does
    // not begin by clearing the whole target, or that clear changed).
    static bool Plan(const DrawList& list, const DrawList& last, const std::vector<Box>& boxes,
                     SDL_Point size, std::vector<std::uint32_t>& still, std::vector<std::uint32_t>& over);

    // Makes the layer the target, for the still commands to be drawn into it; false (and
    // nothing changed) when no layer can be made.
    bool BeginDrawing(SDL_Point size);
    // The target back to the window; the layer now holds the still commands of list.
    void EndDrawing(const DrawList& list, const std::vector<Box>& boxes,
                    const std::vector<std::uint32_t>& still);
    // The layer onto the window, under the commands over of the list whose boxes are
    // given: where the window showed the layer in the frame before, only what that frame's
    // commands over it covered and what these will cover is copied again.
    void Show(const std::vector<Box>& boxes, const std::vector<std::uint32_t>& over);
    // The window's pixels are no longer what the layer showed (drawn whole, or lost): the
    // next Show copies all of the layer.
    void Spoil() { m_spoiled = true; }
    // Holds nothing (the next frame plans a new layer, if any).
    void Forget() {
        m_still.clear();
        m_spoiled = true;
    }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SDL_Point m_size{0, 0};
    DrawList m_held;                    // the list the layer was drawn from
    std::vector<std::uint32_t> m_still; // the indices of its commands in the layer
    std::vector<Box> m_boxes;           // the boxes of that list's commands
    std::vector<Box> m_covered;         // what the commands over it covered in the frame shown last
    bool m_spoiled = true;
};

} // namespace eng::sdl
