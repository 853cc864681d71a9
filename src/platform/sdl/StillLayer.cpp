#include "platform/sdl/StillLayer.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

bool SameCommand(const DrawList& a, std::size_t i, const DrawList& b, std::size_t j) {
    const DrawCommand& y = b.commands[j];
    // Where its text and runs lie in its list may differ (an earlier text changed).
    DrawCommand x = a.commands[i];
    if (a.TextOf(x) != b.TextOf(y)) return false;
    if (x.runBegin + x.runCount > a.runs.size() || y.runBegin + y.runCount > b.runs.size()) return false;
    if (!std::equal(a.runs.begin() + x.runBegin, a.runs.begin() + x.runBegin + x.runCount,
                    b.runs.begin() + y.runBegin, b.runs.begin() + y.runBegin + y.runCount))
        return false;
    x.textBegin = y.textBegin;
    x.textLength = y.textLength;
    x.runBegin = y.runBegin;
    return x == y;
}

StillLayer::~StillLayer() {
    if (m_texture) SDL_DestroyTexture(m_texture);
}

bool StillLayer::Serves(const DrawList& list, const std::vector<Box>& boxes, SDL_Point size,
                        std::vector<std::uint32_t>& over) const {
    over.clear();
    const std::size_t n = list.commands.size();
    if (m_still.empty() || size.x != m_size.x || size.y != m_size.y || n != m_held.commands.size())
        return false;
    std::size_t k = 0; // the next of m_still
    for (std::uint32_t i = 0; i < n; ++i) {
        if (k < m_still.size() && m_still[k] == i) {
            if (!SameCommand(list, i, m_held, i)) return false;
            ++k;
            continue;
        }
        // Drawn over the layer: it must reach under no layer command after it.
        for (std::size_t later = k; later < m_still.size(); ++later)
            if (boxes[i].Overlaps(m_boxes[m_still[later]])) return false;
        over.push_back(i);
    }
    return true;
}

bool StillLayer::Plan(const DrawList& list, const DrawList& last, const std::vector<Box>& boxes,
                      SDL_Point size, std::vector<std::uint32_t>& still, std::vector<std::uint32_t>& over) {
    still.clear();
    over.clear();
    const std::size_t n = list.commands.size();
    if (n == 0 || last.commands.empty() || !SameCommand(list, 0, last, 0)) return false;
    const DrawCommand& first = list.commands.front();
    const PixelRect& a = first.area;
    const bool clearsAll =
        first.kind == DrawKind::Clear &&
        (a.w <= 0 || a.h <= 0 || (a.x <= 0 && a.y <= 0 && a.x + a.w >= size.x && a.y + a.h >= size.y));
    if (!clearsAll) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        // Moving: changed since the frame before, or over something that moves (drawn
        // before it): it keeps its place in the order, over the layer.
        bool moving = i >= last.commands.size() || !SameCommand(list, i, last, i);
        for (std::size_t k = 0; k < over.size() && !moving; ++k)
            moving = boxes[i].Overlaps(boxes[over[k]]);
        (moving ? over : still).push_back(i);
    }
    return true;
}

bool StillLayer::BeginDrawing(SDL_Point size) {
    if (!m_texture || size.x != m_size.x || size.y != m_size.y) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        m_still.clear();
        m_size = {0, 0};
        SDL_Window* window = SDL_RenderGetWindow(m_renderer);
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
        m_texture = format == SDL_PIXELFORMAT_UNKNOWN
                        ? nullptr
                        : SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!m_texture) return false;
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_size = size;
    }
    return SDL_SetRenderTarget(m_renderer, m_texture) == 0;
}

void StillLayer::EndDrawing(const DrawList& list, const std::vector<Box>& boxes,
                            const std::vector<std::uint32_t>& still) {
    SDL_SetRenderTarget(m_renderer, nullptr);
    // Copies keep their storage: no allocation once warm.
    m_held = list;
    m_boxes = boxes;
    m_still = still;
    m_spoiled = true;
}

void StillLayer::Show(const std::vector<Box>& boxes, const std::vector<std::uint32_t>& over) {
    std::vector<Box>& dirty = m_covered; // last frame's, then this one's too
    for (std::uint32_t i : over)
        dirty.push_back(boxes[i]);
    double area = 0;
    for (Box& b : dirty) {
        b = {std::max(0.0f, std::floor(b.x0)), std::max(0.0f, std::floor(b.y0)),
             std::min(float(m_size.x), std::ceil(b.x1)), std::min(float(m_size.y), std::ceil(b.y1))};
        if (b.x1 > b.x0 && b.y1 > b.y0) area += double(b.x1 - b.x0) * (b.y1 - b.y0);
    }
    if (m_spoiled || area * 2 > double(m_size.x) * m_size.y) {
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    } else {
        for (const Box& b : dirty) {
            if (b.x1 <= b.x0 || b.y1 <= b.y0) continue;
            const SDL_Rect r{int(b.x0), int(b.y0), int(b.x1 - b.x0), int(b.y1 - b.y0)};
            SDL_RenderCopy(m_renderer, m_texture, &r, &r);
        }
    }
    m_spoiled = false;
    dirty.clear();
    for (std::uint32_t i : over)
        dirty.push_back(boxes[i]);
}

} // namespace eng::sdl
