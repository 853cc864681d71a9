/*
 * Sweeps one axis-aligned box past small sets of box colliders and checks which are reported, at
 * what distance and in what order. The fixture places colliders in an engine's scene and casts the
 * same box one pitch to the left, and the tests vary the blocks, the filter or the path. Expected
 * distances are worked out from the faces of the boxes, with touching faces counted as a hit. The
 * last test leaves sweeping aside and checks how a collider's world bounds come from its
 * transform.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Blocks of the board's size (112 x 112) on the game's 117 pitch; the moving box is the
// shot's (half size 56), swept sideways from x = 360 to the next column left, x = 243.
constexpr eng::Vec3 kHalf{56, 56, 0.5f};
constexpr eng::Vec3 kShot{360, 400, 0};
constexpr eng::Vec3 kLeft{-1, 0, 0};
// Neighbouring blocks are 112 wide, so this leaves a gap of 117 - 112 = 5 between them.
constexpr float kPitch = 117;

class PhysicsTest : public ::testing::Test {
protected:
    // The position is local, so with a parent it is relative to that parent. The collider belongs
    // to the new object and goes when that object is destroyed.
    eng::BoxCollider* Block(const std::string& name, eng::Vec3 pos, eng::GameObject* parent = nullptr) {
        auto* go = eng::GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(pos);
        auto* box = go->AddComponent<eng::BoxCollider>();
        // The size is the full extent while kHalf is half of one: 112 / 2 = 56. A depth of 1 makes
        // a block at z = 0 span -0.5 to 0.5.
        box->SetSize({112, 112, 1});
        return box;
    }
    std::vector<eng::BoxCastHit> Sweep(const eng::QueryFilter& filter = {}) {
        // The direction has length 5 on purpose: were it not normalised, the path would be 585
        // long and the neighbour would be met at 1 instead of 5.
        return eng::Physics::BoxCastAll(kShot, kHalf, kLeft * 5, kPitch,
                                        filter); // direction is normalised
    }
    eng::Engine engine;
};

TEST_F(PhysicsTest, SidewaysSweepAtTouchingEdgesAndGaps) {
    // The neighbour column spans x 187..299, so the moving box (left edge 304) reaches it
    // after 5 units. Boxes are closed: touching counts, a gap of any size does not.
    struct Case {
        // The distance is compared only in rows that expect a hit; elsewhere it is just a filler.
        const char* what;
        eng::Vec3 block;
        bool hit;
        float distance;
    };
    // The shot spans y 344 to 456, and its left edge travels from x = 304 to 187. A block at x =
    // 131 has its right edge at 187 and is met at exactly 117, while one at 130.9 ends at 186.9
    // and is missed. At y = 287.5 a block's top is 343.5, half a unit short of the shot.
    const Case cases[] = {
        {"top face touches the shot's bottom", {243, 400 - 112, 0}, true, 5},
        {"half a unit below that", {243, 400 - 112.5f, 0}, false, 0},
        {"overlapping in height", {243, 400 - 100, 0}, true, 5},
        {"bottom face touches the shot's top", {243, 400 + 112, 0}, true, 5},
        {"one row down on the pitch", {243, 400 - kPitch, 0}, false, 0},
        {"met exactly at the end of the path", {243 - 117 + 5, 400, 0}, true, 117},
        {"just past the end of the path", {243 - 117 + 4.9f, 400, 0}, false, 0},
        {"corner touches at the end", {243 - 112, 400 - 112, 0}, true, 117},
        {"behind the shot", {477, 400, 0}, false, 0},
        {"overlapping at the start", {330, 380, 0}, true, 0},
        {"behind but touching at the start", {360 + 112, 400, 0}, true, 0},
        {"in another depth", {243, 400, 2}, false, 0},
    };
    for (const Case& c : cases) {
        auto* box = Block("B", c.block);
        auto hits = Sweep();
        // Stops the test on a wrong count, so that hits[0] below is known to exist.
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.what;
        if (c.hit) {
            EXPECT_EQ(hits[0].collider, box) << c.what;
            EXPECT_FLOAT_EQ(hits[0].distance, c.distance) << c.what;
            // The reported centre is that of the moving box at contact, not the collider's: 360 -
            // 5 = 355 for the neighbour column.
            EXPECT_FLOAT_EQ(hits[0].center.x, kShot.x - c.distance) << c.what;
        }
        eng::Destroy(box->gameObject());
        // Destroy alone defers the removal, so the flush takes the block out of the scene before
        // the next row adds its own.
        engine.FlushDestroyed();
    }
}

TEST_F(PhysicsTest, HitsComeNearestFirstAndTiesKeepSceneOrder) {
    // The farthest block is created first, so plain creation order would fail. NearA and NearB are
    // both met at 5 and must keep the order they were created in.
    auto* far = Block("Far", {126, 400, 0});
    auto* nearA = Block("NearA", {243, 380, 0});
    auto* start = Block("Start", {360, 400, 0});
    auto* nearB = Block("NearB", {243, 420, 0});
    auto hits = eng::Physics::BoxCastAll(kShot, kHalf, kLeft, 2 * kPitch);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, start);
    EXPECT_EQ(hits[1].collider, nearA);
    EXPECT_EQ(hits[2].collider, nearB);
    EXPECT_EQ(hits[3].collider, far);
    // Far's right edge is at 126 + 56 = 182, and 304 - 182 = 122.
    EXPECT_FLOAT_EQ(hits[3].distance, 122);
}

// All five blocks lie on the path, and each part of the filter removes different ones: ignore
// takes the shot and its child, the layer mask takes OnLayer5, and the predicate takes Coin.
TEST_F(PhysicsTest, FiltersByLayerObjectAndPredicate) {
    auto* shot = Block("Shot", kShot);
    auto* shotPart = Block("ShotPart", {0, 0, 0}, shot->gameObject()); // a collider below the shot
    auto* ui = Block("OnLayer5", {243, 400, 0});
    ui->gameObject()->SetLayer(5);
    auto* coin = Block("Coin", {243, 350, 0});
    auto* normal = Block("Normal", {243, 450, 0});
    (void)shotPart;

    eng::QueryFilter filter;
    // Ignoring an object covers the colliders below it as well; otherwise ShotPart, which sits at
    // the shot's own position, would be met at distance 0.
    filter.ignore = shot->gameObject();
    // Bit n of the mask stands for layer n.
    filter.layerMask = 1u << 0;
    filter.accept = [](const eng::BoxCollider& c) { return c.gameObject()->name() != "Coin"; };
    auto hits = Sweep(filter);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, normal);

    // Only the mask changes, so OnLayer5 was left out above because of its layer and not its
    // place.
    filter.layerMask = 1u << 5;
    hits = Sweep(filter);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, ui);

    // The default filter finds all five, which proves that the misses above came from the filter.
    EXPECT_EQ(Sweep().size(), 5u);
    (void)coin;
}

// Each collider stands where a live one would be met at distance 5, so an empty result means that
// every one was skipped for its state.
TEST_F(PhysicsTest, OnlyLiveEnabledCollidersCount) {
    auto* disabled = Block("Disabled", {243, 400, 0});
    disabled->SetEnabled(false);
    auto* parent = eng::GameObject::Create("Hidden");
    Block("UnderHidden", {243, 400, 0}, parent);
    // The child itself stays active; an inactive parent is enough to hide its collider.
    parent->SetActive(false);
    auto* removed = Block("Removed", {243, 400, 0});
    eng::Destroy(removed); // taken away for good at the end of the frame; gone at once for queries
    auto* dying = Block("Dying", {243, 400, 0});
    // No flush follows, so the sweep runs while the destroyed object and component still await
    // removal.
    eng::Destroy(dying->gameObject());
    EXPECT_TRUE(Sweep().empty());
}

// The shot's left edge is at 304. Touching ends at 248 + 56 = 304 and counts, while Apart ends at
// 303 and does not.
TEST_F(PhysicsTest, ZeroSweepReportsOnlyBoxesMetAtTheStart) {
    Block("Touching", {360 - 112, 400, 0});
    Block("Apart", {360 - 113, 400, 0});
    // Three paths that lead nowhere: no distance, no direction (which has no length to normalise
    // by), and a negative distance, which must not sweep backwards.
    for (auto [dir, dist] :
         {std::pair{kLeft, 0.0f}, std::pair{eng::Vec3{}, 50.0f}, std::pair{kLeft, -3.0f}}) {
        auto hits = eng::Physics::BoxCastAll(kShot, kHalf, dir, dist);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].collider->gameObject()->name(), "Touching");
        EXPECT_EQ(hits[0].distance, 0);
    }
}

TEST_F(PhysicsTest, BoundsFollowTheWorldTransformIgnoringRotation) {
    auto* board = eng::GameObject::Create("Board");
    board->transform()->SetLocalPosition({1, 2, 0});
    board->transform()->SetLocalScale({0.01f, -0.01f, 1});
    auto* box = Block("B", {100, 50, 0}, board);
    // The offset is in the box's own space, so it is turned by 30 degrees to about (-5, 8.66) and
    // then scaled by the board. That puts the centre at x = 1 + 95 * 0.01 = 1.95 and y = 2 - 58.66
    // * 0.01, about 1.413.
    box->SetCenter({0, 10, 0});
    box->transform()->SetLocalRotation(30);
    const eng::Bounds b = box->bounds();
    // The offset turns with the object; the box itself stays axis-aligned and unturned.
    const float offX = -10 * std::sin(30 * 3.14159265f / 180), offY = 10 * std::cos(30 * 3.14159265f / 180);
    EXPECT_NEAR(b.center.x, 1 + (100 + offX) * 0.01f, 1e-5);
    EXPECT_NEAR(b.center.y, 2 - (50 + offY) * 0.01f, 1e-5);
    // Half of 112 times 0.01. A box grown to enclose the turned one would give about 0.765
    // instead.
    EXPECT_NEAR(b.extents.x, 0.56f, 1e-6);
    EXPECT_NEAR(b.extents.y, 0.56f, 1e-6); // the mirrored axis keeps a positive size
    EXPECT_NEAR(b.extents.z, 0.5f, 1e-6);
}

} // namespace
