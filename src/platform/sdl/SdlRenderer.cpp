#include "platform/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "platform/sdl/SoftwareTriangles.h"
#include "platform/sdl/StillLayer.h"
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
float Quantize(float v) {
    return Byte(v) / 255.0f;
}
// The whole pixels a rectangle covers, its edges rounded: cells that meet keep meeting.
SDL_Rect Snap(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
            static_cast<int>(std::lround(r.y + r.h)) - y0};
}
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, sdl::FontCatalog& fonts, sdl::TextCache& texts)
    : m_renderer(renderer), m_fonts(fonts), m_texts(texts) {
    if (IsSoftware(renderer)) {
        m_scaled = std::make_unique<sdl::ScaledCopies>(renderer);
        m_layer = std::make_unique<sdl::StillLayer>(renderer);
    }
}

SdlRenderer::~SdlRenderer() {
    // Entries may be null for images that could not be read. The SDL_Renderer must still exist
    // here, as the textures belong to it.
    for (auto& [id, tex] : m_textures)
        if (tex) SDL_DestroyTexture(tex);
}

// Returns the uploaded texture, or null when the image cannot be read or uploaded. On first use it
// takes the surface from the loader, uploads it and frees it, so the pixels are not held twice.
SDL_Texture* SdlRenderer::TextureOf(const Texture& texture) {
    auto it = m_textures.find(texture.id());
    if (it != m_textures.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* img = m_loader.Take(texture.id(), texture.file())) {
        tex = SDL_CreateTextureFromSurface(m_renderer, img);
        SDL_FreeSurface(img);
    }
    if (tex)
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    else
        Log::Error(fmt::format("Cannot load the texture {}: {}", texture.file().string(), SDL_GetError()));
    // A failure is stored too, as null: the file is then tried and logged once, not on every frame
    // that uses it.
    m_textures.emplace(texture.id(), tex);
    return tex;
}

void SdlRenderer::Prepare(const Texture& texture) {
    // A texture already in the map, even as null, is not requested again.
    if (!m_textures.contains(texture.id())) m_loader.Request(texture.id(), texture.file());
}

// A null font means the catalog's default face. Other fonts are looked up by address, so the
// catalog is asked once per Font object; m_faces is mutable because the const MeasureText comes
// through here as well.
sdl::FaceId SdlRenderer::FaceOf(const Font* font) const {
    if (!font) return m_fonts.defaultFace();
    auto it = m_faces.find(font);
    if (it != m_faces.end()) return it->second;
    const sdl::FaceId face = m_fonts.FaceFor(font->name(), font->file(), font->faceIndex());
    m_faces.emplace(font, face);
    return face;
}

void SdlRenderer::Submit(const DrawList& list) {
    m_drawn = !m_skipUnchanged || m_invalid || !(list == m_last);
    if (!m_drawn) return;
    m_invalid = false;
    if (m_skipUnchanged && m_layer)
        DrawOverLayer(list);
    else
        Draw(list);
    if (m_skipUnchanged) m_last = list; // keeps its storage: no allocation once warm
}

void SdlRenderer::Redraw() {
    Draw(m_last);
}

void SdlRenderer::Draw(const DrawList& list) {
    if (m_layer) m_layer->Spoil();
    SDL_GetRendererOutputSize(m_renderer, &m_targetSize.x, &m_targetSize.y);
    DrawCommands(list, 0, list.commands.size());
    if (m_scaled) m_scaled->EndFrame();
}

void SdlRenderer::DrawOverLayer(const DrawList& list) {
    SDL_GetRendererOutputSize(m_renderer, &m_targetSize.x, &m_targetSize.y);
    m_boxes.clear();
    for (const DrawCommand& cmd : list.commands)
        m_boxes.push_back(BoxOf(list, cmd));
    // The layer is drawn anew when it no longer serves, or when a new one would leave at
    // most half as many commands over it (what moved when it was drawn has come to rest).
    const bool planned = sdl::StillLayer::Plan(list, m_last, m_boxes, m_targetSize, m_still, m_planned);
    const bool served = m_layer->Serves(list, m_boxes, m_targetSize, m_over);
    const bool better =
        planned && m_planned.size() * 2 <= m_over.size() && m_planned.size() + 4 <= m_over.size();
    if (!served || better) {
        if (!planned || !m_layer->BeginDrawing(m_targetSize)) {
            m_layer->Forget();
            m_scaled->ReleaseHeld();
            Draw(list);
            return;
        }
        // Alike in the frame before, these commands hold still: their scaled copies are
        // smoothed at once, and kept while the layer shows them.
        m_scaled->BeginHold();
        m_drawingStill = true;
        for (std::uint32_t i : m_still)
            DrawCommands(list, i, i + 1);
        m_drawingStill = false;
        m_scaled->EndHold();
        m_layer->EndDrawing(list, m_boxes, m_still);
        m_over.swap(m_planned);
    }
    m_layer->Show(m_boxes, m_over);
    for (std::uint32_t i : m_over)
        DrawCommands(list, i, i + 1);
    m_scaled->EndFrame();
}

void SdlRenderer::DrawCommands(const DrawList& list, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const DrawCommand& cmd = list.commands[i];
        switch (cmd.kind) {
        case DrawKind::Clear:
            Clear(cmd);
            break;
        case DrawKind::Image:
            DrawImage(cmd);
            break;
        case DrawKind::Text:
            DrawText(list, cmd);
            break;
        }
    }
}

void SdlRenderer::Clear(const DrawCommand& cmd) {
    SDL_SetRenderDrawColor(m_renderer, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b),
                           Byte(cmd.color.a));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    const PixelRect& a = cmd.area;
    // An empty area means the whole output, and so does one that covers it: on a 720 x 1280
    // output, {0, 0, 720, 1280} takes the full clear while {0, 100, 720, 200} is filled as a
    // rectangle.
    if (a.w <= 0 || a.h <= 0 || (a.x <= 0 && a.y <= 0 && a.x + a.w >= w && a.y + a.h >= h)) {
        SDL_RenderClear(m_renderer);
        return;
    }
    const SDL_FRect r{a.x, a.y, a.w, a.h};
    // Without blending the fill replaces what is there, alpha included, as a clear must. Blending
    // is put back afterwards because DrawRect's untextured fills do not set a mode themselves.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(m_renderer, &r);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

namespace {
// Allows a hundredth of a pixel for rounding in computed corners.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}
// Whether six vertices (bottom-left, top-left, top-right, bottom-left, top-right,
// bottom-right, as the tessellation emits a cell) make an axis-aligned rectangle.
bool IsAxisRect(const MeshVertex* v) {
    const Vec2 bl = v[0].position, tl = v[1].position, tr = v[2].position, br = v[5].position;
    return v[3].position == bl && v[4].position == tr && Near(bl.x, tl.x) && Near(tl.y, tr.y) &&
           Near(tr.x, br.x) && Near(br.y, bl.y);
}
} // namespace

// Whether the mesh lies wholly outside the target (the screen's blinds beyond its edges):
// it would draw no pixel, and a scaled copy of it would still be made.
bool SdlRenderer::OutsideTarget(const std::vector<MeshVertex>& mesh) const {
    float x0 = mesh[0].position.x, x1 = x0, y0 = mesh[0].position.y, y1 = y0;
    for (const MeshVertex& v : mesh) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return x1 <= 0 || y1 <= 0 || x0 >= float(m_targetSize.x) || y0 >= float(m_targetSize.y);
}

void SdlRenderer::DrawImage(const DrawCommand& cmd) {
    SDL_Texture* tex = nullptr;
    if (cmd.texture) {
        tex = TextureOf(*cmd.texture);
        if (!tex) return;
    }
    m_mesh.clear();
    TessellateImage(cmd, m_mesh);
    if (m_mesh.empty() || OutsideTarget(m_mesh)) return;
    // Axis-aligned cells go as rectangle copies and fills, which every SDL renderer
    // blends alike (the software one drops a texture's alpha on rectangular geometry);
    // the rest (turned quads, radial fills) as triangles.
    m_vertices.clear();
    SDL_Point textureSize{0, 0};
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &textureSize.x, &textureSize.y);
    auto flush = [&] {
        if (m_vertices.empty()) return;
        SDL_RenderGeometry(m_renderer, tex, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr,
                           0);
        m_vertices.clear();
    };
    const std::size_t n = m_mesh.size();
    for (std::size_t i = 0; i < n;) {
        if (i + 6 <= n && IsAxisRect(&m_mesh[i])) {
            flush();
            DrawRect(tex, cmd.texture, m_mesh[i + 1], m_mesh[i + 5]);
            i += 6;
            continue;
        }
        if (i + 3 > n) break;
        SDL_Vertex triangle[3];
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& v = m_mesh[i + k];
            triangle[k] = {{v.position.x, v.position.y},
                           {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                           {v.uv.x, v.uv.y}};
        }
        if (m_scaled)
            sdl::AppendSoftwareTriangle(triangle, textureSize, m_targetSize, m_vertices);
        else
            m_vertices.insert(m_vertices.end(), triangle, triangle + 3);
        i += 3;
    }
    flush();
}

void SdlRenderer::DrawRect(SDL_Texture* tex, const Texture* texture, const MeshVertex& tl,
                           const MeshVertex& br) {
    const Color& c = tl.color;
    const SDL_FRect dst{std::min(tl.position.x, br.position.x), std::min(tl.position.y, br.position.y),
                        std::abs(br.position.x - tl.position.x), std::abs(br.position.y - tl.position.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!tex) {
        SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderFillRectF(m_renderer, &dst);
        return;
    }
    const float tw = float(texture->width()), th = float(texture->height());
    const SDL_Rect src{static_cast<int>(std::lround(std::min(tl.uv.x, br.uv.x) * tw)),
                       static_cast<int>(std::lround(std::min(tl.uv.y, br.uv.y) * th)),
                       static_cast<int>(std::lround(std::abs(br.uv.x - tl.uv.x) * tw)),
                       static_cast<int>(std::lround(std::abs(br.uv.y - tl.uv.y) * th))};
    if (src.w <= 0 || src.h <= 0) return;
    // Mirrored when the texture runs against the screen's axis.
    int flip = SDL_FLIP_NONE;
    if ((br.uv.x < tl.uv.x) != (br.position.x < tl.position.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((br.uv.y < tl.uv.y) != (br.position.y < tl.position.y)) flip |= SDL_FLIP_VERTICAL;
    if (m_scaled && flip == SDL_FLIP_NONE) {
        m_scaled->Draw(tex, src, Snap(dst), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, m_drawingStill);
        return;
    }
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
    SDL_RenderCopyExF(m_renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

namespace {
// Where a text command's layout rectangle lies, how its block aligns in it and the scale
// it is drawn at.
struct TextPlace {
    Vec2 tl, tr, bl; // corners: top-left, top-right, bottom-left of the layout rectangle
    float w, h;
    int column, row;
    float layoutSize, scale;
    explicit TextPlace(const DrawCommand& cmd)
        : tl(cmd.corners[1]), tr(cmd.corners[2]), bl(cmd.corners[0]), w((tr - tl).Length()),
          h((bl - tl).Length()), column(static_cast<int>(cmd.alignment) % 3),
          row(static_cast<int>(cmd.alignment) / 3),
          // A text laid out at another size than it shows (its scale is animating) is drawn
          // scaled: the layout is kept while the size changes.
          layoutSize(cmd.layoutSize > 0 ? cmd.layoutSize : cmd.fontSize),
          scale(cmd.layoutSize > 0 ? cmd.fontSize / cmd.layoutSize : 1.0f) {}
};
} // namespace

sdl::TextStyle SdlRenderer::StyleOf(const DrawList& list, const DrawCommand& cmd) {
    const TextPlace p(cmd);
    sdl::TextStyle st;
    st.face = FaceOf(cmd.font);
    st.pixelSize = std::max(1, static_cast<int>(std::lround(p.layoutSize)));
    // (Scaled, the width in layout pixels is rounded: it stays the same while the rectangle
    // scales with the text.)
    st.wrapWidth = !cmd.wrap            ? 0
                   : cmd.layoutSize > 0 ? static_cast<int>(std::lround(p.w / p.scale))
                                        : static_cast<int>(std::floor(p.w));
    st.align = p.column == 0   ? sdl::TextAlign::Left
               : p.column == 1 ? sdl::TextAlign::Center
                               : sdl::TextAlign::Right;
    st.lineSpacing = cmd.lineSpacing;
    // Styled runs carry their colours into the texture, relative to the text's alpha so
    // that fading a styled text does not render it again; the alpha goes on when drawn.
    const float alpha = cmd.color.a;
    m_runs.clear();
    for (std::uint32_t i = 0; i < cmd.runCount && cmd.runBegin + i < list.runs.size(); ++i) {
        TextRun run = list.runs[cmd.runBegin + i];
        run.color = {Quantize(run.color.r), Quantize(run.color.g), Quantize(run.color.b),
                     Quantize(alpha > 0 ? run.color.a / alpha : 1)};
        run.size = std::round(run.size / p.scale);
        m_runs.push_back(run);
    }
    st.runs = m_runs;
    return st;
}

sdl::Box SdlRenderer::BoxOf(const DrawList& list, const DrawCommand& cmd) {
    constexpr float kMargin = 2; // edges rounded to whole pixels, smoothing
    const auto around = [](std::initializer_list<Vec2> points, float margin) {
        sdl::Box b{points.begin()->x, points.begin()->y, points.begin()->x, points.begin()->y};
        for (const Vec2& q : points)
            b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
        return sdl::Box{b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
    };
    switch (cmd.kind) {
    case DrawKind::Clear: {
        const PixelRect& a = cmd.area;
        if (a.w <= 0 || a.h <= 0) return {-1e9f, -1e9f, 1e9f, 1e9f};
        return {a.x, a.y, a.x + a.w, a.y + a.h};
    }
    case DrawKind::Image:
        return around({cmd.corners[0], cmd.corners[1], cmd.corners[2], cmd.corners[3]}, kMargin);
    case DrawKind::Text:
        break;
    }
    // The block the text lays out to (as measured, without rasterising), placed as drawn;
    // glyphs may reach a little past it.
    const std::string_view text = list.TextOf(cmd);
    if (text.empty() || cmd.fontSize <= 0) return {0, 0, 0, 0};
    const TextPlace p(cmd);
    const sdl::TextTexture& t = m_texts.Measure(text, StyleOf(list, cmd));
    const float bw = t.width * p.scale, bh = t.height * p.scale;
    const float x = (p.w - bw) * p.column * 0.5f, y = (p.h - bh) * p.row * 0.5f;
    const Vec2 across = p.w > 0 ? (p.tr - p.tl) * (1 / p.w) : Vec2{1, 0};
    const Vec2 down = p.h > 0 ? (p.bl - p.tl) * (1 / p.h) : Vec2{0, 1};
    const Vec2 origin = p.tl + across * x + down * y;
    return around({origin, origin + across * bw, origin + down * bh, origin + across * bw + down * bh},
                  kMargin + cmd.fontSize * 0.5f);
}

void SdlRenderer::DrawText(const DrawList& list, const DrawCommand& cmd) {
    const std::string_view text = list.TextOf(cmd);
    if (text.empty() || cmd.fontSize <= 0) return;
    const TextPlace p(cmd);
    const Vec2 tl = p.tl, tr = p.tr;
    const float w = p.w, h = p.h, scale = p.scale;
    const int column = p.column, row = p.row;
    const float alpha = cmd.color.a;
    const sdl::TextTexture& t = m_texts.Prepare(text, StyleOf(list, cmd));
    if (!t.composed && !t.texture) return;
    const SDL_Color tint = m_runs.empty()
                               ? SDL_Color{Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b), 255}
                               : SDL_Color{255, 255, 255, 255};

    // Place the block in the rectangle as if unrotated, then turn it about the corner.
    const float bw = t.width * scale, bh = t.height * scale;
    const float x = (w - bw) * column * 0.5f, y = (h - bh) * row * 0.5f;
    const float angle = std::atan2(tr.y - tl.y, tr.x - tl.x);
    const bool straight = std::abs(angle) < 0.01f / 57.2957795f;
    if (!t.composed) {
        SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t.texture, Byte(alpha));
        if (straight && scale == 1.0f) {
            const SDL_FRect dst{std::round(tl.x + x), std::round(tl.y + y), bw, bh};
            SDL_RenderCopyF(m_renderer, t.texture, nullptr, &dst);
        } else if (straight && m_scaled) {
            const SDL_Rect dst = Snap({tl.x + x, tl.y + y, bw, bh});
            SDL_RenderCopy(m_renderer, t.texture, nullptr, &dst);
        } else {
            const SDL_FRect dst{tl.x + x, tl.y + y, bw, bh};
            const SDL_FPoint pivot{-x, -y};
            SDL_RenderCopyExF(m_renderer, t.texture, nullptr, &dst, angle * 57.2957795f, &pivot,
                              SDL_FLIP_NONE);
        }
        return;
    }
    // Composed of glyphs, each in its run's colour times the text's: as triangles, one
    // batch per atlas page, where the renderer blends textured triangles as it blends
    // copies; else (SDL's software renderer, the one with scaled copies) as one rectangle
    // copy per glyph.
    const Uint8 a = Byte(alpha);
    const bool exact = straight && scale == 1.0f;
    const float ox = exact ? std::round(tl.x + x) : tl.x + x, oy = exact ? std::round(tl.y + y) : tl.y + y;
    const float cs = std::cos(angle), sn = std::sin(angle);
    auto colorOf = [&](const sdl::PlacedGlyph& g) {
        return SDL_Color{Uint8(g.color.r * tint.r / 255), Uint8(g.color.g * tint.g / 255),
                         Uint8(g.color.b * tint.b / 255), Uint8(g.color.a * a / 255)};
    };
    if (!m_scaled) {
        auto place = [&](float gx, float gy) { // block pixels to window pixels
            if (straight) return SDL_FPoint{ox + gx * scale, oy + gy * scale};
            const float px = x + gx * scale, py = y + gy * scale;
            return SDL_FPoint{tl.x + px * cs - py * sn, tl.y + px * sn + py * cs};
        };
        for (std::size_t first = 0; first < t.glyphs.size();) {
            SDL_Texture* page = t.glyphs[first].page;
            m_vertices.clear();
            m_indices.clear();
            std::size_t i = first;
            for (; i < t.glyphs.size() && t.glyphs[i].page == page; ++i) {
                const sdl::PlacedGlyph& g = t.glyphs[i];
                const SDL_Color c = colorOf(g);
                constexpr float kPage = sdl::GlyphCache::kPageSize;
                const float u0 = g.source.x / kPage, v0 = g.source.y / kPage;
                const float u1 = (g.source.x + g.source.w) / kPage, v1 = (g.source.y + g.source.h) / kPage;
                const float x0 = float(g.x), y0 = float(g.y), x1 = x0 + g.source.w, y1 = y0 + g.source.h;
                const int base = static_cast<int>(m_vertices.size());
                m_vertices.push_back({place(x0, y0), c, {u0, v0}});
                m_vertices.push_back({place(x1, y0), c, {u1, v0}});
                m_vertices.push_back({place(x1, y1), c, {u1, v1}});
                m_vertices.push_back({place(x0, y1), c, {u0, v1}});
                for (int k : {0, 1, 2, 0, 2, 3})
                    m_indices.push_back(base + k);
            }
            SDL_RenderGeometry(m_renderer, page, m_vertices.data(), static_cast<int>(m_vertices.size()),
                               m_indices.data(), static_cast<int>(m_indices.size()));
            first = i;
        }
        return;
    }
    for (const sdl::PlacedGlyph& g : t.glyphs) {
        const SDL_Color c = colorOf(g);
        SDL_SetTextureColorMod(g.page, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(g.page, c.a);
        const SDL_FRect dst{ox + g.x * scale, oy + g.y * scale, g.source.w * scale, g.source.h * scale};
        if (straight) {
            const SDL_Rect snapped = Snap(dst);
            SDL_RenderCopy(m_renderer, g.page, &g.source, &snapped);
        } else {
            const SDL_FPoint pivot{-(x + g.x * scale), -(y + g.y * scale)};
            SDL_RenderCopyExF(m_renderer, g.page, &g.source, &dst, angle * 57.2957795f, &pivot,
                              SDL_FLIP_NONE);
        }
    }
}

// Rounds the size and floors the wrap width as DrawText does for unscaled text; if the two
// differed, a string would be measured in one cache entry and drawn from another. No runs are set,
// so the text is measured as plain.
Vec2 SdlRenderer::MeasureText(const TextMeasureRequest& req) const {
    if (req.text.empty() || req.fontSize <= 0) return {0, 0};
    sdl::TextStyle st;
    st.face = FaceOf(req.font);
    st.pixelSize = std::max(1, static_cast<int>(std::lround(req.fontSize)));
    st.wrapWidth = req.wrapWidth > 0 ? static_cast<int>(std::floor(req.wrapWidth)) : 0;
    st.lineSpacing = req.lineSpacing;
    const sdl::TextTexture& t = m_texts.Measure(req.text, st);
    return {float(t.width), float(t.height)};
}

} // namespace eng
