#pragma once
// The strings the desktop draws, laid out once per distinct (text, face, size, wrap
// width, line spacing, styled runs) and kept while they are drawn or measured. Measuring
// lays a string out and keeps its size, nothing more. Drawing adds what it is drawn from:
// its glyphs from the glyph cache, placed where SDL_ttf would draw them, when every run of
// it can be composed so (see GlyphCache); else a texture of the whole block. Plain glyphs
// are white; the colour is applied when drawing (colour and alpha modulation), so a plain
// string whose colour changes, or fades, keeps its glyphs or texture (styled runs carry
// their colours). Entries unused for kKeepFrames frames are dropped and their storage is
// reused by the next new strings: lookups allocate nothing, and a text that changes
// every frame (a score counter) allocates nothing once the cache is warm.
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/TextLayout.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // the whole block; null unless rasterised (or on failure)
    std::vector<PlacedGlyph> glyphs; // the block composed of glyphs, when composed
    bool composed = false;
    int width = 0, height = 0;
    int lines = 0;
    std::int64_t lastUsed = 0;

private:
    friend class TextCache;
    bool laidOut = false; // drawn at least once (composed or rasterised)
    TextAlign align = TextAlign::Left;
    std::uint32_t generation = 0; // of the glyph cache the glyphs came from
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontCatalog& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The string ready to draw with the style's alignment: composed of glyphs where it
    // can be, else rasterised. The reference stays valid until the next EndFrame or Clear.
    const TextTexture& Prepare(std::string_view text, const TextStyle& style);
    // The string as one texture, rasterised on first use (its glyphs are kept too).
    const TextTexture& Get(std::string_view text, const TextStyle& style);
    // The string's size in pixels, from its layout alone.
    const TextTexture& Measure(std::string_view text, const TextStyle& style);
    // Marks the end of a frame; drops entries unused for kKeepFrames frames.
    void EndFrame();
    void Clear();
    std::size_t size() const { return m_entries.size(); }
    // Strings rasterised whole since the cache was made, for tests and benchmarks.
    std::int64_t rendered() const { return m_rendered; }
    // Layouts made since the cache was made (a new string measured or drawn, a string
    // drawn first after being measured, or in another alignment over several lines).
    std::int64_t laidOut() const { return m_laidOut; }
    GlyphCache& glyphs() { return m_glyphs; }

    static constexpr std::int64_t kKeepFrames = 300;

private:
    struct KeyView {
        std::string_view text;
        FaceId face;
        int size, wrap;
        int spacing; // line spacing in hundredths
        std::span<const TextRun> runs;
        bool operator==(const KeyView& o) const;
    };
    struct Key {
        std::string text;
        FaceId face;
        int size, wrap;
        int spacing;
        std::vector<TextRun> runs;
        KeyView view() const { return {text, face, size, wrap, spacing, runs}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(k.view()); }
    };
    struct Eq {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
        bool operator()(const Key& a, const KeyView& b) const { return a.view() == b; }
        bool operator()(const KeyView& a, const Key& b) const { return a == b.view(); }
        bool operator()(const Key& a, const Key& b) const { return a.view() == b.view(); }
    };
    using Map = std::unordered_map<Key, TextTexture, Hash, Eq>;

    // Lays the string out into m_block.
    void LayOut(std::string_view text, const TextStyle& style);
    // The entry of the string, laid out (its size known) when new.
    TextTexture& Find(std::string_view text, const TextStyle& style);
    // Lays the string out again and composes it, or failing that marks it for rasterising.
    void Compose(TextTexture& entry, std::string_view text, const TextStyle& style);
    void Rasterise(TextTexture& entry);
    void Release(TextTexture& entry);

    SDL_Renderer* m_renderer;
    FontCatalog& m_fonts;
    TextLayout m_layout;
    TextBlock m_block;
    GlyphCache m_glyphs;
    Map m_entries;
    std::vector<Map::node_type> m_spare; // dropped entries, for reuse
    TextTexture* m_current = nullptr;    // the entry m_block holds the layout of
    std::int64_t m_frame = 0;
    std::int64_t m_rendered = 0;
    std::int64_t m_laidOut = 0;
};

} // namespace eng::sdl
