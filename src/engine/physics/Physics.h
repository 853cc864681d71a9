#pragma once
// Scene queries against the box colliders of every loaded scene. Only a swept box is
// offered: the engine simulates no bodies.
#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class BoxCollider;
class GameObject;

struct BoxCastHit {
    BoxCollider* collider = nullptr; // valid for this frame
    float distance = 0;              // travel of the moving box at first contact
    Vec3 center;                     // the moving box's centre at first contact
};

// Which colliders a query considers. A collider counts when its object's layer is in
// layerMask (bit 1 << layer; layers outside 0..31 only with the full mask), it is not on
// `ignore` or below it, and `accept` (when set) returns true for it.
struct QueryFilter {
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    std::uint32_t layerMask = kAllLayers;
    const GameObject* ignore = nullptr;
    std::function<bool(const BoxCollider&)> accept;
};

class Physics {
public:
    // Moves an axis-aligned box (world centre, half size) from center along direction
    // (normalised here) for maxDistance and returns every collider it meets on the way,
    // nearest first; equal distances keep scene order (depth-first, loaded scenes in load
    // order, then the persistent scene).
    //
    // Boxes are closed: a box that only touches the moving box (a shared face, edge or
    // corner) is met, both at the start and at the end of the path. A collider already
    // met at the start is reported at distance 0. A zero direction or a distance of 0 or
    // less reports only the colliders met at the start.
    //
    // Colliders count while enabled on an active object that is not being destroyed; a
    // collider's box is BoxCollider::bounds() at the moment of the call.
    static std::vector<BoxCastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                              float maxDistance, const QueryFilter& filter = {});
};

} // namespace eng
