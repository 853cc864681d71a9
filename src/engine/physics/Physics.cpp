/*
 * Sweeps a box past the enabled colliders of active objects and returns the hits sorted by
 * distance. A collider that passes the filter is grown by the moving box's half size, which
 * reduces the sweep to a point travelling along a line; that line is then clipped against the
 * grown box axis by axis.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {
namespace {

bool PassesFilter(const BoxCollider& collider, const QueryFilter& filter) {
    const GameObject* go = collider.gameObject();
    if (filter.layerMask != QueryFilter::kAllLayers) {
        const int layer = go->layer();
        // The mask has a bit for layers 0 to 31, so others fail unless the mask is kAllLayers;
        // mask 4 accepts just layer 2.
        if (layer < 0 || layer > 31 || !((filter.layerMask >> layer) & 1u)) return false;
    }
    if (filter.ignore) {
        // Walks up the parents, so colliders below the ignored object are skipped too.
        for (const GameObject* o = go; o; o = o->parent())
            if (o == filter.ignore) return false;
    }
    return !filter.accept || filter.accept(collider);
}

// The travel t in [0, maxDistance] at which a point moving from c along d first enters the
// closed box [lo, hi] (the collider grown by the moving box's half size); none when it
// never does.
bool EntryDistance(const float c[3], const float d[3], const float lo[3], const float hi[3], float max,
                   float& t) {
    float tEnter = 0;
    float tExit = max;
    for (int i = 0; i < 3; ++i) {
        // No movement on this axis, so there is no t to divide out: the point is between the faces
        // throughout or never.
        if (d[i] == 0) {
            if (c[i] < lo[i] || c[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - c[i]) / d[i];
        float t2 = (hi[i] - c[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // From 0 along +1 towards faces at 3 and 5, t runs from 3 to 5. A start between the faces
        // has a negative t1, so tEnter stays 0.
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    t = tEnter;
    return true;
}

} // namespace

std::vector<BoxCastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, float maxDistance,
                                            const QueryFilter& filter) {
    assert(!std::isnan(maxDistance));
    std::vector<BoxCastHit> hits;
    Engine* engine = Engine::Current();
    if (!engine) return hits;

    const float length = direction.Length();
    Vec3 dir = length > 0 ? direction / length : Vec3{};
    // Without a direction or a positive distance the query becomes an overlap test at the start,
    // with hits at distance 0.
    if (!(maxDistance > 0 && length > 0)) maxDistance = 0;
    const float c[3] = {center.x, center.y, center.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const Vec3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};

    engine->ForEachObject([&](GameObject* object) {
        if (object->IsBeingDestroyed() || !object->activeInHierarchy()) return;
        for (const auto& component : object->components()) {
            auto* collider = GameObject::As<BoxCollider>(component.get());
            if (!collider || !collider->enabled() || collider->IsBeingDestroyed()) continue;
            if (!PassesFilter(*collider, filter)) continue;
            const Bounds b = collider->bounds();
            const Vec3 lo3 = b.min() - half;
            const Vec3 hi3 = b.max() + half;
            const float lo[3] = {lo3.x, lo3.y, lo3.z};
            const float hi[3] = {hi3.x, hi3.y, hi3.z};
            float t = 0;
            if (EntryDistance(c, d, lo, hi, maxDistance, t)) hits.push_back({collider, t, center + dir * t});
        }
    });
    // Stable, so hits at equal distance keep the order in which the objects were visited.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const BoxCastHit& a, const BoxCastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace eng
