#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {
namespace {

bool PassesFilter(const BoxCollider& a_rCollider, const QueryFilter& a_oFilter) {
    const GameObject* go = a_rCollider.gameObject();
    if (a_oFilter.layerMask != QueryFilter::kAllLayers) {
        const int layer = go->layer();
        if (layer < 0 || layer > 31 || !((a_oFilter.layerMask >> layer) & 1u)) return false;
    }
    if (a_oFilter.ignore) {
        for (const GameObject* o = go; o; o = o->parent())
            if (o == a_oFilter.ignore) return false;
    }
    return !a_oFilter.accept || a_oFilter.accept(a_rCollider);
}

// The travel t in [0, maxDistance] at which a point moving from c along d first enters the
// closed box [lo, hi] (the collider grown by the moving box's half size); none when it
// never does.
bool EntryDistance(const float c[3], const float d[3], const float lo[3], const float hi[3], float a_fMax,
                   float& a_rT) {
    float tEnter = 0;
    float tExit = a_fMax;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (c[i] < lo[i] || c[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - c[i]) / d[i];
        float t2 = (hi[i] - c[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    a_rT = tEnter;
    return true;
}

} // namespace

std::vector<BoxCastHit> Physics::BoxCastAll(Vec3 a_oCenter, Vec3 a_oHalfExtents, Vec3 a_oDirection,
                                            float a_fMaxDistance, const QueryFilter& a_oFilter) {
    assert(!std::isnan(a_fMaxDistance));
    std::vector<BoxCastHit> hits;
    Engine* engine = Engine::Current();
    if (!engine) return hits;

    const float length = a_oDirection.Length();
    Vec3 dir = length > 0 ? a_oDirection / length : Vec3{};
    float maxDistance = a_fMaxDistance > 0 && length > 0 ? a_fMaxDistance : 0;
    const float c[3] = {a_oCenter.x, a_oCenter.y, a_oCenter.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const Vec3 half{std::fabs(a_oHalfExtents.x), std::fabs(a_oHalfExtents.y), std::fabs(a_oHalfExtents.z)};

    engine->ForEachObject([&](GameObject* a_pObject) {
        if (a_pObject->IsBeingDestroyed() || !a_pObject->activeInHierarchy()) return;
        for (const auto& component : a_pObject->components()) {
            auto* collider = dynamic_cast<BoxCollider*>(component.get());
            if (!collider || !collider->enabled() || collider->IsBeingDestroyed()) continue;
            if (!PassesFilter(*collider, a_oFilter)) continue;
            const Bounds b = collider->bounds();
            const Vec3 lo3 = b.min() - half;
            const Vec3 hi3 = b.max() + half;
            const float lo[3] = {lo3.x, lo3.y, lo3.z};
            const float hi[3] = {hi3.x, hi3.y, hi3.z};
            float t = 0;
            if (EntryDistance(c, d, lo, hi, maxDistance, t))
                hits.push_back({collider, t, a_oCenter + dir * t});
        }
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const BoxCastHit& a, const BoxCastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace eng
