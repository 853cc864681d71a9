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
    SdlRenderer(SDL_Renderer* a_pRenderer, sdl::FontCatalog& a_rFonts, sdl::TextCache& a_rTexts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Submit(const DrawList& a_rList) override;
    Vec2 MeasureText(const TextMeasureRequest& a_rRequest) const override;

    std::size_t textureCount() const { return m_oTextures.size(); }

private:
    SDL_Texture* TextureOf(const Texture& a_rTexture);
    sdl::FaceId FaceOf(const Font* a_pFont) const;
    void Clear(const DrawCommand& a_rCommand);
    void DrawImage(const DrawCommand& a_rCommand);
    // One axis-aligned cell, given its top-left and bottom-right vertices.
    void DrawRect(SDL_Texture* a_pTexture, const Texture* a_pImage, const MeshVertex& a_rTopLeft,
                  const MeshVertex& a_rBottomRight);
    void DrawText(const DrawList& a_rList, const DrawCommand& a_rCommand);

    SDL_Renderer* m_pRenderer;
    sdl::FontCatalog& m_rFonts;
    sdl::TextCache& m_rTexts;
    std::unordered_map<std::uint32_t, SDL_Texture*> m_oTextures; // by Texture::id(); null: unreadable
    mutable std::unordered_map<const Font*, sdl::FaceId> m_oFaces;
    std::vector<MeshVertex> m_oMesh;
    std::vector<SDL_Vertex> m_oVertices;
    std::vector<TextRun> m_oRuns;
};

} // namespace eng
