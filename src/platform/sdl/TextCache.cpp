#include "platform/sdl/TextCache.h"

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
    : m_pRenderer(renderer), m_oFonts(fonts), m_oLayout(fonts) {}

TextCache::~TextCache() {
    Clear();
}

void TextCache::Clear() {
    for (auto& [key, entry] : m_oEntries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    m_oEntries.clear();
}

const TextTexture& TextCache::Get(std::string_view text, const TextStyle& st) {
    KeyView view{text, st.face, st.pixelSize, std::max(0, st.wrapWidth), st.align, 0, st.runs};
    view.spacing = static_cast<int>(std::lround(st.lineSpacing * 100));
    auto it = m_oEntries.find(view);
    if (it == m_oEntries.end()) {
        TextTexture entry;
        m_oLayout.Layout(text, st, m_oBlock);
        if (SDL_Surface* surface = RasterizeText(m_oBlock)) {
            entry.texture = SDL_CreateTextureFromSurface(m_pRenderer, surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
        entry.width = m_oBlock.width;
        entry.height = m_oBlock.height;
        entry.lines = m_oBlock.lines;
        ++m_nRendered;
        it = m_oEntries
                 .emplace(Key{std::string(text), view.face, view.size, view.wrap, view.align, view.spacing,
                              std::vector<TextRun>(st.runs.begin(), st.runs.end())},
                          entry)
                 .first;
    }
    it->second.lastUsed = m_nFrame;
    return it->second;
}

void TextCache::EndFrame() {
    ++m_nFrame;
    if (m_nFrame % 60 != 0) return;
    for (auto it = m_oEntries.begin(); it != m_oEntries.end();) {
        if (m_nFrame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_oEntries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng::sdl
