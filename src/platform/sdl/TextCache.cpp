/*
 * Keeps one entry per distinct string and style, moving it from measured to drawable as callers
 * ask for more. Find returns the entry, laying a new string out into the shared m_block; Prepare
 * then composes glyphs or falls back to a texture, Get insists on a texture, and Measure stops at
 * the size. m_current tells whether m_block still holds an entry's layout, which saves a second
 * layout when a new string is drawn at once. EndFrame must run once per frame, since it is the
 * clock by which entries age.
 */
#include "platform/sdl/TextCache.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace eng::sdl {

// Alignment is not compared: strings differing only in that share an entry, and Prepare and Get
// redo it when it matters.
bool TextCache::KeyView::operator==(const KeyView& o) const {
    auto same = [](const TextRun& a, const TextRun& b) {
        return a.begin == b.begin && a.length == b.length && a.color == b.color && a.size == b.size;
    };
    return text == o.text && face == o.face && size == o.size && wrap == o.wrap && spacing == o.spacing &&
           std::equal(runs.begin(), runs.end(), o.runs.begin(), o.runs.end(), same);
}

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.text);
    for (int v : {k.face, k.size, k.wrap, k.spacing, static_cast<int>(k.runs.size())})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    // Run colours and sizes are left out of the hash. Strings differing only there collide, and
    // equality tells them apart.
    for (const TextRun& r : k.runs)
        h = h * 1000003u ^ (r.begin * 31u + r.length);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontCatalog& fonts)
    : m_renderer(renderer), m_fonts(fonts), m_layout(fonts), m_glyphs(renderer, fonts) {}

TextCache::~TextCache() {
    Clear();
}

void TextCache::Release(TextTexture& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.glyphs.clear(); // keeps its storage for the next string
    entry.composed = entry.laidOut = false;
}

void TextCache::Clear() {
    for (auto& [key, entry] : m_entries)
        Release(entry);
    m_entries.clear();
    m_spare.clear();
}

// The lookup uses a view of the caller's text and runs, so a hit copies nothing. On a miss the key
// takes its own copies, because the view ends with the call.
TextTexture& TextCache::Find(std::string_view text, const TextStyle& style) {
    // Negative wrap widths count as 0, and line spacing is kept in hundredths: 1.25 and 1.251 both
    // give 125 and share an entry.
    const KeyView view{text,
                       style.face,
                       style.pixelSize,
                       std::max(0, style.wrapWidth),
                       static_cast<int>(std::lround(style.lineSpacing * 100)),
                       style.runs};
    auto it = m_entries.find(view);
    if (it == m_entries.end()) {
        // A spare node brings its old key and glyph storage along, and assigning into it reuses
        // that capacity.
        Map::node_type node;
        if (!m_spare.empty()) {
            node = std::move(m_spare.back());
            m_spare.pop_back();
        } else {
            Map scratch; // makes a fresh node
            node = scratch.extract(scratch.emplace(Key{}, TextTexture{}).first);
        }
        Key& key = node.key();
        key.text.assign(text);
        key.face = view.face;
        key.size = view.size;
        key.wrap = view.wrap;
        key.spacing = view.spacing;
        key.runs.assign(style.runs.begin(), style.runs.end());
        TextTexture& entry = node.mapped();
        LayOut(text, style);
        entry.width = m_block.width;
        entry.height = m_block.height;
        entry.lines = m_block.lines;
        entry.align = style.align;
        it = m_entries.insert(std::move(node)).position;
        // The address stays good when the map rehashes, since its nodes do not move.
        m_current = &it->second;
    }
    it->second.lastUsed = m_frame;
    return it->second;
}

void TextCache::LayOut(std::string_view text, const TextStyle& style) {
    m_layout.Layout(text, style, m_block);
    ++m_laidOut;
}

// Lays the string out for drawing unless that was just done, then composes it of glyphs
// or, when a run cannot be composed, rasterises it whole.
void TextCache::Compose(TextTexture& entry, std::string_view text, const TextStyle& style) {
    // Skips the layout only if m_block was just filled for this very entry in this alignment.
    if (m_current != &entry || entry.align != style.align) LayOut(text, style);
    m_current = nullptr;
    entry.align = style.align;
    entry.glyphs.clear();
    entry.composed = true;
    // Taken before composing, to notice the glyph cache changing generation midway. Glyphs placed
    // earlier in the loop would then be out of date, so the whole block goes to a texture instead.
    entry.generation = m_glyphs.generation();
    for (const PlacedRun& r : m_block.runs) {
        if (!m_glyphs.ComposeRun(r.face, r.pixelSize, r.utf8, r.script, r.rtl, r.x, r.y, r.color,
                                 entry.glyphs) ||
            entry.generation != m_glyphs.generation()) {
            entry.composed = false;
            break;
        }
    }
    if (!entry.composed) {
        entry.glyphs.clear();
        Rasterise(entry);
    }
    entry.laidOut = true;
}

// Rasterises the block last laid out into the entry's texture.
void TextCache::Rasterise(TextTexture& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.width = m_block.width;
    entry.height = m_block.height;
    ++m_rendered;
    SDL_Surface* surface = RasterizeText(m_block);
    if (!surface) return;
    // A block past the renderer's largest texture keeps its top-left part.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer, &info);
    // A limit of 0 means none was reported. With a limit of 16384, a block 20000 wide is cut to
    // 16384.
    const int w = info.max_texture_width > 0 ? std::min(surface->w, info.max_texture_width) : surface->w;
    const int h = info.max_texture_height > 0 ? std::min(surface->h, info.max_texture_height) : surface->h;
    if (w < surface->w || h < surface->h)
        eng::Log::Warning(fmt::format("Text of {} x {} pixels cut to {} x {}", surface->w, surface->h, w, h));
    entry.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (entry.texture) {
        // Copies only the texture's w x h pixels, stepping by the surface's pitch, so a cut block
        // keeps its rows aligned.
        SDL_UpdateTexture(entry.texture, nullptr, surface->pixels, surface->pitch);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = w;
        entry.height = h;
    }
    SDL_FreeSurface(surface);
}

const TextTexture& TextCache::Prepare(std::string_view text, const TextStyle& style) {
    TextTexture& entry = Find(text, style);
    // Alignment within the block matters only over several lines; a single line is placed by the
    // renderer. Glyphs from an older generation are composed again, while an entry held as a
    // texture does not depend on it.
    const bool moved = entry.lines > 1 && entry.align != style.align;
    const bool stale = entry.composed && entry.generation != m_glyphs.generation();
    if (!entry.laidOut || moved || stale) Compose(entry, text, style);
    m_current = nullptr;
    return entry;
}

const TextTexture& TextCache::Get(std::string_view text, const TextStyle& style) {
    TextTexture& entry = Find(text, style);
    if (!entry.texture || (entry.lines > 1 && entry.align != style.align)) {
        if (m_current != &entry || entry.align != style.align) LayOut(text, style);
        entry.align = style.align;
        Rasterise(entry);
        // Without glyphs the entry now counts as drawable, and Prepare will use this texture
        // rather than compose.
        if (!entry.composed) entry.laidOut = true;
    }
    m_current = nullptr;
    return entry;
}

// Leaves laidOut unset, so the first Prepare still composes. Measuring also counts as use and
// keeps the entry alive.
const TextTexture& TextCache::Measure(std::string_view text, const TextStyle& style) {
    TextTexture& entry = Find(text, style);
    m_current = nullptr;
    return entry;
}

void TextCache::EndFrame() {
    ++m_frame;
    // Sweeping every 60 frames keeps most frames cheap, so an entry goes 301 to 360 frames after
    // its last use: one last used in frame 60 survives the sweep at 360 and is dropped at 420.
    if (m_frame % 60 != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            Release(it->second);
            // The next position is taken first, because extracting the node takes it out of the
            // map.
            auto next = std::next(it);
            m_spare.push_back(m_entries.extract(it));
            it = next;
        } else {
            ++it;
        }
    }
}

} // namespace eng::sdl
