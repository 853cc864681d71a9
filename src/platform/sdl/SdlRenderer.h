#pragma once
// Draws the engine's draw lists with SDL_Renderer: images as their tessellated cells
// (axis-aligned cells as tinted rectangle copies, the rest as tinted triangles), texts
// as cached text textures placed in their layout rectangle by alignment, clears as
// filled areas.
// Textures are uploaded the first time a command uses them and kept for the run; the
// order of the list is the drawing order (sorting is the engine's).
#include "engine/render/QuadMesh.h"
#include "engine/render/Renderer.h"
#include "platform/sdl/FontCatalog.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

namespace sdl {
class TextCache;
struct TextStyle;
} // namespace sdl

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, sdl::FontCatalog& fonts, sdl::TextCache& texts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Submit(const DrawList& list) override;
    Vec2 MeasureText(const TextMeasureRequest& request) const override;

    std::size_t textureCount() const { return m_textures.size(); }

private:
    SDL_Texture* TextureOf(const Texture& texture);
    sdl::FaceId FaceOf(const Font* font) const;
    void Clear(const DrawCommand& cmd);
    void DrawImage(const DrawCommand& cmd);
    // One axis-aligned cell, given its top-left and bottom-right vertices.
    void DrawRect(SDL_Texture* tex, const Texture* texture, const MeshVertex& tl, const MeshVertex& br);
    void DrawText(const DrawList& list, const DrawCommand& cmd);

    SDL_Renderer* m_renderer;
    sdl::FontCatalog& m_fonts;
    sdl::TextCache& m_texts;
    std::unordered_map<std::uint32_t, SDL_Texture*> m_textures; // by Texture::id(); null: unreadable
    mutable std::unordered_map<const Font*, sdl::FaceId> m_faces;
    std::vector<MeshVertex> m_mesh;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<TextRun> m_runs;
};

} // namespace eng
