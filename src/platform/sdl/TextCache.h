#pragma once
// Textures of rendered strings, made once per distinct (text, face, size, wrap width,
// alignment, line spacing, styled runs) and kept while they are drawn. Plain glyphs are
// white; the colour is applied when the texture is drawn (colour and alpha modulation),
// so a plain string whose colour changes, or fades, keeps its texture (styled runs carry
// their colours in the texture). Entries not drawn for a few seconds are dropped. Lookups
// of a cached string allocate nothing.
#include "platform/sdl/TextLayout.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr; // null for an empty string or a failure
    int width = 0, height = 0;
    int lines = 0;
    std::int64_t lastUsed = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontCatalog& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The string's texture, rendered on first use. The reference stays valid until the
    // next EndFrame or Clear.
    const TextTexture& Get(std::string_view text, const TextStyle& style);
    // Marks the end of a frame; drops entries unused for kKeepFrames frames.
    void EndFrame();
    void Clear();
    std::size_t size() const { return m_entries.size(); }
    // Strings rendered since the cache was made (misses), for tests and benchmarks.
    std::int64_t rendered() const { return m_rendered; }

    static constexpr std::int64_t kKeepFrames = 300;

private:
    struct KeyView {
        std::string_view text;
        FaceId face;
        int size, wrap;
        TextAlign align;
        int spacing; // line spacing in hundredths
        std::span<const TextRun> runs;
        bool operator==(const KeyView& o) const;
    };
    struct Key {
        std::string text;
        FaceId face;
        int size, wrap;
        TextAlign align;
        int spacing;
        std::vector<TextRun> runs;
        KeyView view() const { return {text, face, size, wrap, align, spacing, runs}; }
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

    SDL_Renderer* m_renderer;
    FontCatalog& m_fonts;
    TextLayout m_layout;
    TextBlock m_block;
    std::unordered_map<Key, TextTexture, Hash, Eq> m_entries;
    std::int64_t m_frame = 0;
    std::int64_t m_rendered = 0;
};

} // namespace eng::sdl
