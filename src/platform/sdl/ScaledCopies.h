#pragma once
// Scaled rectangle copies for SDL's software renderer. It smooths a scaled copy only
// through a temporary surface made for every copy, slow enough to miss frames, and copies
// 1:1 quickly. So a copy drawn at the same size in two frames running is scaled once,
// smoothly, into a texture of its own, which later frames copy 1:1; a copy whose size
// changes from frame to frame (a scale tween) is scaled without smoothing, which is fast
// and not seen while it moves.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace eng::sdl {

class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Copies src of texture to dst, tinted (colour and alpha); the texture blends. still:
    // the caller knows the copy holds its size (it was drawn so in the frame before), so
    // it is smoothed at once.
    void Draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint,
              bool still = false);
    // After each drawn frame: forgets the copies that were not drawn for a while, but for
    // the held ones.
    void EndFrame();
    // Between the two, the scaled copies drawn are held (kept however long they go undrawn:
    // a still layer shows them); held ones from before are let go.
    void BeginHold();
    void EndHold() { m_holding = false; }
    // Lets go of every held copy.
    void ReleaseHeld();

    std::size_t scaledCount() const { return m_scaledCount; }

    // A scaled texture is made for copies up to this many pixels (larger ones are
    // scaled without smoothing each time, so the memory stays bounded).
    static constexpr std::int64_t kMaxPixels = 2048 * 2048;
    // How many frames a scaled texture is kept without being drawn.
    static constexpr std::uint64_t kKeepFrames = 60;

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;    // source
        int width, height; // destination size
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* scaled = nullptr;
        std::uint64_t lastDrawn = 0;
        bool held = false;
    };
    SDL_Texture* MakeScaled(const Key& key);

    SDL_Renderer* m_renderer;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::uint64_t m_frame = 1;
    std::size_t m_scaledCount = 0;
    bool m_holding = false;
};

} // namespace eng::sdl
