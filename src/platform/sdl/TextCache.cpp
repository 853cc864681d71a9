#include "platform/sdl/TextCache.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace eng::sdl {

bool TextCache::KeyView::operator==(const KeyView& o) const {
    auto same = [](const TextRun& a, const TextRun& b) {
        return a.begin == b.begin && a.length == b.length && a.color == b.color && a.size == b.size;
    };
    return text == o.text && face == o.face && size == o.size && wrap == o.wrap && align == o.align &&
           spacing == o.spacing && std::equal(runs.begin(), runs.end(), o.runs.begin(), o.runs.end(), same);
}

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.text);
    for (int v :
         {k.face, k.size, k.wrap, static_cast<int>(k.align), k.spacing, static_cast<int>(k.runs.size())})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    for (const TextRun& r : k.runs)
        h = h * 1000003u ^ (r.begin * 31u + r.length);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontCatalog& fonts)
    : m_renderer(renderer), m_fonts(fonts), m_layout(fonts) {}

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [key, entry] : m_entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    m_entries.clear();
}

const TextTexture& TextCache::Get(std::string_view text, const TextStyle& st) {
    KeyView view{text, st.face, st.pixelSize, std::max(0, st.wrapWidth), st.align, 0, st.runs};
    view.spacing = static_cast<int>(std::lround(st.lineSpacing * 100));
    auto it = m_entries.find(view);
    if (it == m_entries.end()) {
        TextTexture entry;
        m_layout.Layout(text, st, m_block);
        entry.width = m_block.width;
        entry.height = m_block.height;
        if (SDL_Surface* surface = RasterizeText(m_block)) {
            // A block past the renderer's largest texture keeps its top-left part.
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(m_renderer, &info);
            const int w =
                info.max_texture_width > 0 ? std::min(surface->w, info.max_texture_width) : surface->w;
            const int h =
                info.max_texture_height > 0 ? std::min(surface->h, info.max_texture_height) : surface->h;
            if (w < surface->w || h < surface->h)
                eng::Log::Warning(
                    fmt::format("Text of {} x {} pixels cut to {} x {}", surface->w, surface->h, w, h));
            entry.texture =
                SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
            if (entry.texture) {
                SDL_UpdateTexture(entry.texture, nullptr, surface->pixels, surface->pitch);
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                entry.width = w;
                entry.height = h;
            }
            SDL_FreeSurface(surface);
        }
        entry.lines = m_block.lines;
        ++m_rendered;
        it = m_entries
                 .emplace(Key{std::string(text), view.face, view.size, view.wrap, view.align, view.spacing,
                              std::vector<TextRun>(st.runs.begin(), st.runs.end())},
                          entry)
                 .first;
    }
    it->second.lastUsed = m_frame;
    return it->second;
}

void TextCache::EndFrame() {
    ++m_frame;
    if (m_frame % 60 != 0) return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng::sdl
