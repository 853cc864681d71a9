#include "platform/sdl/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

namespace eng::sdl {

// SDL_ttf's shaping of a font: the same file and face at the same size (72 dpi), light
// hinting, kerning on.
struct GlyphCache::Shaper {
    TTF_Font* font = nullptr;
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    ~Shaper() {
        if (hb) hb_font_destroy(hb); // and the FreeType face it made
    }
};

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontCatalog& fonts) : m_renderer(renderer), m_fonts(fonts) {
    m_buffer = hb_buffer_create();
}

GlyphCache::~GlyphCache() {
    Clear();
    m_shapers.clear();
    for (auto& [face, tables] : m_tables)
        if (tables) hb_face_destroy(tables);
    hb_buffer_destroy(m_buffer);
}

void GlyphCache::Clear() {
    for (Page& p : m_pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
    m_pages.clear();
    for (auto& [key, shaper] : m_shapers)
        if (shaper) shaper->glyphs.clear();
    ++m_generation;
}

// The font's tables come from one mapping of its file per face, shared by every size;
// each size has its own FreeType face made over that mapping (no copy).
GlyphCache::Shaper* GlyphCache::ShaperOf(FaceId face, int pixelSize) {
    const std::uint64_t key = (std::uint64_t(std::uint32_t(face)) << 32) | std::uint32_t(pixelSize);
    auto it = m_shapers.find(key);
    if (it != m_shapers.end()) return it->second.get();
    std::unique_ptr<Shaper> shaper;
    TTF_Font* font = m_fonts.Open(face, pixelSize);
    hb_face_t* tables = font ? TablesOf(face) : nullptr;
    if (tables) {
        hb_font_t* hb = hb_font_create(tables);
        hb_font_set_scale(hb, pixelSize * 64, pixelSize * 64);
        hb_ft_font_set_funcs(hb);
        FT_Face ft = hb_ft_font_get_face(hb);
        if (ft && FT_IS_SCALABLE(ft)) {
            shaper = std::make_unique<Shaper>();
            shaper->font = font;
            shaper->face = ft;
            shaper->hb = hb;
            hb_ft_font_set_load_flags(hb, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
        } else {
            hb_font_destroy(hb);
        }
    }
    return m_shapers.emplace(key, std::move(shaper)).first->second.get();
}

hb_face_t* GlyphCache::TablesOf(FaceId face) {
    auto it = m_tables.find(face);
    if (it != m_tables.end()) return it->second;
    hb_face_t* tables = nullptr;
    if (const std::string* file = m_fonts.FileOf(face)) {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file->c_str());
        if (blob) {
            tables = hb_face_create(blob, unsigned(m_fonts.FaceIndexOf(face)));
            hb_blob_destroy(blob);
        }
    }
    return m_tables.emplace(face, tables).first->second;
}

bool GlyphCache::Place(int w, int h, Page*& page, SDL_Rect& at) {
    const int pw = w + 2, ph = h + 2;
    if (pw > kPageSize || ph > kPageSize) return false;
    for (std::size_t i = 0;; ++i) {
        if (i == m_pages.size()) {
            if (m_pages.size() >= kMaxPages) return false;
            Page fresh;
            fresh.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              kPageSize, kPageSize);
            if (!fresh.texture) return false;
            SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
            m_pages.push_back(fresh);
        }
        Page& p = m_pages[i];
        if (p.x + pw > kPageSize) { // the next shelf
            p.x = 0;
            p.y += p.rowHeight;
            p.rowHeight = 0;
        }
        if (p.y + ph > kPageSize) continue;
        at = {p.x + 1, p.y + 1, w, h};
        p.x += pw;
        p.rowHeight = std::max(p.rowHeight, ph);
        page = &p;
        return true;
    }
}

const Glyph* GlyphCache::GlyphOf(Shaper& shaper, char32_t c) {
    auto it = shaper.glyphs.find(c);
    if (it != shaper.glyphs.end()) return &it->second;
    Glyph g;
    int maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(shaper.font, c, &g.minX, &maxX, &minY, &maxY, &advance) != 0) return nullptr;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(shaper.font, c, SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    ++m_rasterised;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    bool placed = argb != nullptr;
    if (argb) {
        auto row = [&](int y) {
            return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        };
        int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if (row(y)[x] >> 24) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 >= 0) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            Page* page = nullptr;
            SDL_Rect at{};
            placed = Place(w, h, page, at);
            if (placed) {
                // The ink with a clear border, so that filtering at its edges draws nothing else.
                const int pw = w + 2, ph = h + 2;
                m_scratch.assign(std::size_t(pw) * std::size_t(ph), 0x00FFFFFFu);
                for (int y = 0; y < h; ++y)
                    std::copy(row(y0 + y) + x0, row(y0 + y) + x0 + w,
                              m_scratch.begin() + std::ptrdiff_t((y + 1) * pw + 1));
                const SDL_Rect padded{at.x - 1, at.y - 1, pw, ph};
                SDL_UpdateTexture(page->texture, &padded, m_scratch.data(), pw * int(sizeof(Uint32)));
                g.page = page->texture;
                g.source = at;
                // A one-glyph image has its pen where SDL_ttf puts it: right of any overhang.
                g.left = x0 + std::min(0, g.minX);
                g.top = y0;
            }
        }
        if (argb != surface) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surface);
    if (!placed) return nullptr;
    return &shaper.glyphs.emplace(c, g).first->second;
}

// SDL_ttf lays a run out from HarfBuzz's positions: glyph i's pen is the sum of the
// advances before it plus its offset, in 26.6 fixed point, floored to a pixel; the image
// starts at the leftmost ink (or the pen's origin when nothing reaches left of it).
bool GlyphCache::ComposeRun(FaceId face, int pixelSize, std::string_view utf8, Script script, bool rtl, int x,
                            int y, SDL_Color color, std::vector<PlacedGlyph>& out) {
    if (rtl || utf8.empty()) return false;
    Shaper* shaper = ShaperOf(face, pixelSize);
    if (!shaper) return false;
    DecodeUtf8(utf8, m_codePoints);
    hb_buffer_clear_contents(m_buffer);
    hb_buffer_add_utf8(m_buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    hb_buffer_set_direction(m_buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(m_buffer, hb_script_from_string(ScriptTag(script), -1));
    hb_buffer_guess_segment_properties(m_buffer);
    const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper->hb, m_buffer, &kerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(m_buffer, &count);
    if (count != m_codePoints.size()) return false;
    const std::uint32_t generation = m_generation;
    m_pens.resize(count);
    m_glyphs.resize(count);
    int pen = 0, minX = 0;
    for (unsigned i = 0; i < count; ++i) {
        const char32_t c = m_codePoints[i].c;
        // One glyph per character, the one its character maps to, not raised or lowered,
        // and no mark: a vowel sign rasterised alone stands on a dotted circle.
        if (info[i].codepoint != FT_Get_Char_Index(shaper->face, c) || pos[i].y_offset != 0 ||
            IsClusterExtender(c))
            return false;
        const Glyph* g = GlyphOf(*shaper, c);
        if (!g || generation != m_generation) return false;
        m_glyphs[i] = g;
        m_pens[i] = (pen + pos[i].x_offset) >> 6;
        pen += pos[i].x_advance;
        minX = std::min(minX, m_pens[i] + g->minX);
    }
    for (unsigned i = 0; i < count; ++i) {
        const Glyph& g = *m_glyphs[i];
        if (g.page) out.push_back({g.page, g.source, x - minX + m_pens[i] + g.left, y + g.top, color});
    }
    return true;
}

} // namespace eng::sdl
