#include "platform/sdl/ScaledCopies.h"

#include <functional>

namespace eng::sdl {

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

ScaledCopies::~ScaledCopies() {
    for (auto& [key, entry] : m_entries)
        if (entry.scaled) SDL_DestroyTexture(entry.scaled);
}

void ScaledCopies::Draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint,
                        bool still) {
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    SDL_Texture* drawn = texture;
    const SDL_Rect* from = &src;
    if (src.w != dst.w || src.h != dst.h) {
        const Key key{texture, src.x, src.y, src.w, src.h, dst.w, dst.h};
        auto [it, fresh] = m_entries.try_emplace(key);
        Entry& e = it->second;
        // Drawn in the frame before too: the size holds still.
        const bool held = still || (!fresh && e.lastDrawn + 1 == m_frame);
        if (held && !e.scaled && std::int64_t(dst.w) * dst.h <= kMaxPixels) e.scaled = MakeScaled(key);
        e.lastDrawn = m_frame;
        e.held = e.held || m_holding;
        if (e.scaled) {
            drawn = e.scaled;
            from = nullptr;
        }
    }
    SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(drawn, tint.a);
    SDL_RenderCopy(m_renderer, drawn, from, &dst);
}

SDL_Texture* ScaledCopies::MakeScaled(const Key& key) {
    SDL_Texture* scaled = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            key.width, key.height);
    if (!scaled) return nullptr;
    // The source's pixels as they are (no tint, no blending), smoothed.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureBlendMode(key.texture, &blend);
    SDL_GetTextureScaleMode(key.texture, &scale);
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(key.texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
    const SDL_Rect src{key.x, key.y, key.w, key.h};
    const bool ok = SDL_SetRenderTarget(m_renderer, scaled) == 0 &&
                    SDL_RenderCopy(m_renderer, key.texture, &src, nullptr) == 0;
    // Restored on failure too, or later drawing would miss the caller's target.
    SDL_SetRenderTarget(m_renderer, target);
    SDL_SetTextureBlendMode(key.texture, blend);
    SDL_SetTextureScaleMode(key.texture, scale);
    if (!ok) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    ++m_scaledCount;
    return scaled;
}

void ScaledCopies::EndFrame() {
    // Copies not drawn this frame lose their claim to be still; their textures stay a
    // while (a popup hidden for a moment keeps them).
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        Entry& e = it->second;
        const bool keep =
            e.lastDrawn == m_frame || (e.scaled && (e.held || m_frame - e.lastDrawn < kKeepFrames));
        if (keep) {
            ++it;
            continue;
        }
        if (e.scaled) {
            SDL_DestroyTexture(e.scaled);
            --m_scaledCount;
        }
        it = m_entries.erase(it);
    }
    ++m_frame;
}

void ScaledCopies::BeginHold() {
    ReleaseHeld();
    m_holding = true;
}

void ScaledCopies::ReleaseHeld() {
    for (auto& [key, entry] : m_entries)
        entry.held = false;
}

} // namespace eng::sdl
