#pragma once
// Rasterised glyphs of the fonts the desktop draws with, one set per font at one pixel
// size, packed into shared atlas textures, and the composition of a run of text from
// them. A run is shaped with HarfBuzz exactly as SDL_ttf shapes it (the same face, size,
// hinting, script, direction and kerning) and each glyph is placed where SDL_ttf would
// draw it, so a composed run shows the same pixels as the run rasterised whole. A glyph is
// rasterised the first time it is asked for (white, its coverage as alpha, cut to its
// ink) and kept: a string whose glyphs were all seen before is drawn without rasterising
// anything. Runs whose shaping is more than one glyph per character at the pen (ligatures,
// right-to-left runs) or that hold a mark (a vowel sign, even a spacing one) cannot be
// composed; the caller rasterises those whole.
//
// When the atlas is full it starts afresh: generation() changes and placed glyphs made
// before then point to freed pages.
#include "engine/text/UnicodeProps.h"
#include "engine/text/Utf8.h"
#include "platform/sdl/FontCatalog.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct hb_buffer_t;
struct hb_face_t;

namespace eng::sdl {

struct Glyph {
    SDL_Texture* page = nullptr; // none: no ink (a space)
    SDL_Rect source{};           // the ink in the page
    int left = 0, top = 0;       // the ink's top-left from the pen and from the line's top
    int minX = 0;                // the font's left bearing (SDL_ttf's minx)
};

// One glyph of a composed block, at its place in the block.
struct PlacedGlyph {
    SDL_Texture* page = nullptr;
    SDL_Rect source{};
    int x = 0, y = 0;
    SDL_Color color{255, 255, 255, 255};
};

class GlyphCache {
public:
    GlyphCache(SDL_Renderer* renderer, FontCatalog& fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Appends the glyphs of a run of text in one face, size, script and direction whose
    // image's top-left is at (x, y); false (nothing appended) when the run cannot be
    // composed or the atlas had to start afresh meanwhile.
    bool ComposeRun(FaceId face, int pixelSize, std::string_view utf8, Script script, bool rtl, int x, int y,
                    SDL_Color color, std::vector<PlacedGlyph>& out);

    // Drops every glyph and page.
    void Clear();
    std::uint32_t generation() const { return m_generation; }
    // Glyphs rasterised since the cache was made (for tests and benchmarks).
    std::int64_t rasterised() const { return m_rasterised; }
    std::size_t pageCount() const { return m_pages.size(); }

    static constexpr int kPageSize = 512;
    static constexpr std::size_t kMaxPages = 16;

private:
    struct Shaper; // one face at one size: SDL_ttf's font, HarfBuzz's font, the glyphs
    struct Page {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, rowHeight = 0;
    };
    Shaper* ShaperOf(FaceId face, int pixelSize);
    // HarfBuzz's face of a font face (its file mapped once); none when unreadable.
    hb_face_t* TablesOf(FaceId face);
    // The glyph of c, rasterised on first use; none when the atlas is full.
    const Glyph* GlyphOf(Shaper& shaper, char32_t c);
    // Room for a w x h image with a clear border of one texel; false when full.
    bool Place(int w, int h, Page*& page, SDL_Rect& at);

    SDL_Renderer* m_renderer;
    FontCatalog& m_fonts;
    std::vector<Page> m_pages;
    std::unordered_map<std::uint64_t, std::unique_ptr<Shaper>> m_shapers;
    std::unordered_map<FaceId, hb_face_t*> m_tables;
    hb_buffer_t* m_buffer = nullptr; // reused for every run
    std::vector<CodePoint> m_codePoints;
    std::vector<int> m_pens;
    std::vector<const Glyph*> m_glyphs;
    std::vector<Uint32> m_scratch;
    std::uint32_t m_generation = 1;
    std::int64_t m_rasterised = 0;
};

} // namespace eng::sdl
