#pragma once
// Draws the engine's draw lists with SDL_Renderer: images as their tessellated cells
// (axis-aligned cells as tinted rectangle copies, the rest as tinted triangles), texts
// from the text cache (cached glyphs, or a texture of the whole string) placed in their
// layout rectangle by alignment, clears as filled areas.
// Textures are read as soon as the game loads them (on a worker thread), uploaded the
// first time a command uses them and kept for the run; the order of the list is the
// drawing order (sorting is the engine's). With SDL's software renderer, the back end's
// frames are drawn over a still layer of what stays put (see StillLayer).
#include "engine/render/QuadMesh.h"
#include "engine/render/Renderer.h"
#include "platform/sdl/FontCatalog.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/StillLayer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureLoader.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, sdl::FontCatalog& fonts, sdl::TextCache& texts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Submit(const DrawList& list) override;
    // Measured from the layout alone, in the entry drawing the same string uses.
    Vec2 MeasureText(const TextMeasureRequest& request) const override;
    // Starts reading the texture's image on a worker thread.
    void Prepare(const Texture& texture) override;

    // With skipping on, a Submit whose list equals the last one drawn draws nothing (the
    // window keeps showing that frame); off by default, turned on by the back end's loop.
    void SetSkipUnchanged(bool skip) { m_skipUnchanged = skip; }
    // Whether the last Submit drew (false: skipped as unchanged).
    bool frameDrawn() const { return m_drawn; }
    // The next Submit draws even if its list is unchanged (the window lost its content).
    void Invalidate() {
        m_invalid = true;
        if (m_layer) m_layer->Spoil();
    }
    // Draws the last list drawn again (the back buffer after skipped frames is stale).
    void Redraw();

    std::size_t textureCount() const { return m_textures.size(); }
    // Images kept scaled by the software renderer (none with the others).
    std::size_t scaledCount() const { return m_scaled ? m_scaled->scaledCount() : 0; }

private:
    void Draw(const DrawList& list);
    // Skipping on, with the software renderer: the still part from the layer (drawn anew
    // when it changed), the rest over it.
    void DrawOverLayer(const DrawList& list);
    void DrawCommands(const DrawList& list, std::size_t begin, std::size_t end);
    SDL_Texture* TextureOf(const Texture& texture);
    sdl::FaceId FaceOf(const Font* font) const;
    void Clear(const DrawCommand& cmd);
    void DrawImage(const DrawCommand& cmd);
    bool OutsideTarget(const std::vector<MeshVertex>& mesh) const;
    // One axis-aligned cell, given its top-left and bottom-right vertices.
    void DrawRect(SDL_Texture* tex, const Texture* texture, const MeshVertex& tl, const MeshVertex& br);
    void DrawText(const DrawList& list, const DrawCommand& cmd);
    // The style a text command is laid out in (its runs in m_runs).
    sdl::TextStyle StyleOf(const DrawList& list, const DrawCommand& cmd);
    // A rectangle holding every pixel the command draws.
    sdl::Box BoxOf(const DrawList& list, const DrawCommand& cmd);

    SDL_Renderer* m_renderer;
    sdl::FontCatalog& m_fonts;
    sdl::TextCache& m_texts;
    std::unordered_map<std::uint32_t, SDL_Texture*> m_textures; // by Texture::id(); null: unreadable
    mutable std::unordered_map<const Font*, sdl::FaceId> m_faces;
    std::vector<MeshVertex> m_mesh;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    // SDL's software renderer: copies land on whole pixels, scaled images go through
    // their own cache (see ScaledCopies), glyphs are rectangle copies and triangles are
    // cut to what it fills correctly (see SoftwareTriangles); none with the other
    // renderers, which draw glyphs as triangles (see DrawText).
    std::unique_ptr<sdl::ScaledCopies> m_scaled;
    SDL_Point m_targetSize{0, 0};             // the output's size in pixels, read as each list is drawn
    std::unique_ptr<sdl::StillLayer> m_layer; // the software renderer's still part of the screen
    bool m_drawingStill = false;              // drawing into the layer
    std::vector<sdl::Box> m_boxes;            // of each command of the frame
    std::vector<std::uint32_t> m_still, m_over, m_planned; // commands in a layer, over it
    std::vector<TextRun> m_runs;
    DrawList m_last; // the last list drawn while skipping is on
    bool m_skipUnchanged = false;
    bool m_drawn = false;
    bool m_invalid = true;
    sdl::TextureLoader m_loader; // last: its worker stops before the rest goes
};

} // namespace eng
