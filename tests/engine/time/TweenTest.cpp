/*
 * Plays single tweens on positions, scales, colours and plain floats, and checks the animated
 * value after each frame or at the end. The tests rest on frame counting: 0.05 s is 3 frames and
 * 0.15 s is 9, so a linear move over 9 units in 0.15 s advances one unit a frame. A tween reads
 * its start value when it begins to play, not when it is made, and several tests change the target
 * in between to show it. The others end tweens early, through a kill, a lost target or a quit, and
 * check whether the completion callback runs.
 */
#include "engine/time/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/TweenSystem.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Anything with the colour accessors a colour tween asks for.
class Tinted : public eng::Component {
public:
    eng::Color color() const { return m_color; }
    void SetColor(eng::Color color) { m_color = color; }

private:
    eng::Color m_color = eng::Color::White();
};

class TweenTest : public EngineFixture {
protected:
    float X() const { return obj->transform()->localPosition().x; }

    eng::Ref<eng::GameObject> obj = eng::GameObject::Create("Target");
    std::vector<std::string> log;
};

TEST_F(TweenTest, LinearMoveAdvancesEachFrameAndCompletesOnTheLast) {
    // 0.15 s is 9 frames; the tween was made between frames, so the first frame counts.
    auto t =
        eng::Tween::LocalMove(obj->transform(), {9, 0, 0}, 0.15f).SetEase(eng::Ease::Linear).OnComplete([&] {
            log.push_back("done");
        });
    for (int frame = 1; frame <= 9; ++frame) {
        Step();
        EXPECT_NEAR(X(), float(frame), 1e-4f) << "frame " << frame;
        // Checked in every frame, so a callback that comes early fails in the frame where it
        // happens.
        EXPECT_EQ(log.size(), frame == 9 ? 1u : 0u) << "frame " << frame;
    }
    EXPECT_EQ(X(), 9.0f); // exactly the end value
    EXPECT_FALSE(t.IsActive());
    // Three idle frames more, to show that the callback does not run again.
    Step(3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(m_oEngine.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsThenStartsFromTheValueAtThatMoment) {
    eng::Tween::LocalMove(obj->transform(), {10, 0, 0}, 0.1f).SetDelay(0.05f).SetEase(eng::Ease::Linear);
    Step(2);
    EXPECT_EQ(X(), 0.0f);
    // The move then covers 4 to 10 in 6 frames, one unit each. A start value read at creation
    // would give 10 / 6, about 1.67, in the first frame after the delay.
    obj->transform()->SetLocalPosition({4, 0, 0}); // moved during the delay
    Step();                                        // the delay ends: start value read, progress 0
    EXPECT_NEAR(X(), 4.0f, 1e-4f);
    for (int k = 1; k <= 6; ++k) {
        Step();
        EXPECT_NEAR(X(), 4.0f + k, 1e-4f) << "frame after delay " << k;
    }
}

TEST_F(TweenTest, TweenMadeDuringAFrameBeginsNextFrameFromTheValueSetAfterIt) {
    // The common pattern: start a grow-in tween, then put the object at scale 0.
    struct Spawner : eng::Component {
        void Update() override {
            if (done) return;
            done = true;
            eng::Tween::LocalScale(transform(), {1, 1, 1}, 0.05f).SetEase(eng::Ease::Linear);
            // This comes after the tween was made, so the tween grows from 0 only because it reads
            // its start later, when it begins.
            transform()->SetLocalScale({0, 0, 0});
        }
        bool done = false;
    };
    obj->AddComponent<Spawner>();
    // The first entry is the frame that creates the tween, which does not count towards it; the
    // three after it are its 0.05 s.
    const float want[] = {0, 1 / 3.f, 2 / 3.f, 1};
    for (float w : want) {
        Step();
        EXPECT_NEAR(obj->transform()->localScale().x, w, 1e-4f);
    }
}

TEST_F(TweenTest, UnscaledTweenPlaysWhileGameTimeStands) {
    auto* other = eng::GameObject::Create("Other");
    eng::Tween::LocalMove(obj->transform(), {9, 0, 0}, 0.15f).SetEase(eng::Ease::Linear);
    eng::Tween::LocalMove(other->transform(), {9, 0, 0}, 0.15f).SetEase(eng::Ease::Linear).SetUnscaled();
    eng::Time::SetTimeScale(0);
    Step(3);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_NEAR(other->transform()->localPosition().x, 3.0f, 1e-4f);
    // From here both tweens advance by one unit a frame, the scaled one from 0 and the unscaled
    // one from the 3 it had reached.
    eng::Time::SetTimeScale(1);
    Step();
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    EXPECT_NEAR(other->transform()->localPosition().x, 4.0f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
    auto* other = eng::GameObject::Create("Other");
    auto stop =
        eng::Tween::LocalMove(obj->transform(), {9, 0, 0}, 0.15f).SetEase(eng::Ease::Linear).OnComplete([&] {
            log.push_back("stop");
        });
    // Keeps the default ease, since only its end value is checked.
    auto finish = eng::Tween::LocalMove(other->transform(), {9, 0, 0}, 0.15f).OnComplete([&] {
        log.push_back("finish");
    });
    Step(3);
    stop.Kill();
    finish.Kill(true);
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    EXPECT_EQ(other->transform()->localPosition().x, 9.0f);
    // Both tweens had a callback, but only the kill that completes runs it.
    EXPECT_EQ(log, std::vector<std::string>{"finish"});
    EXPECT_FALSE(stop.IsActive());
    EXPECT_FALSE(finish.IsActive());
    finish.Kill(true); // a second kill does nothing
    // Six frames of the stopped tween were left, so ten would show it if it were still playing.
    Step(10);
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    EXPECT_EQ(log, std::vector<std::string>{"finish"});
}

TEST_F(TweenTest, KillCompletingDuringTheDelayReadsTheStartAndSetsTheEnd) {
    obj->transform()->SetLocalScale({2, 2, 2});
    auto t = eng::Tween::LocalScale(obj->transform(), {1, 1, 1}, 0.25f).SetDelay(1);
    Step();
    // The delay is 60 frames long and only one has passed, so the tween has not begun. The kill
    // still has to take the scale from 2 to 1 in one go.
    t.Kill(true);
    EXPECT_EQ(obj->transform()->localScale(), eng::Vec3(1, 1, 1));
}

TEST_F(TweenTest, TargetDestroyedMidTweenEndsQuietly) {
    auto t =
        eng::Tween::LocalMove(obj->transform(), {9, 0, 0}, 0.15f).OnComplete([&] { log.push_back("done"); });
    Step(3);
    eng::Destroy(obj.Get());
    // Far longer than the six frames the tween had left, so a completion callback would have shown
    // up by now.
    Step(20);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m_oEngine.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksRunInCreationOrderAndMayKillOrStartTweens) {
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    auto* c = eng::GameObject::Create("C");
    eng::Tween late;   // starts from the first callback
    eng::Tween second; // made after the first, so it ends after it in the same frame
    // The callback captures both handles by reference, so they have to be declared before it; they
    // are read or assigned only once it runs in frame 3.
    eng::Tween::LocalMove(a->transform(), {1, 0, 0}, 0.05f).OnComplete([&] {
        log.push_back("a");
        second.Kill(); // ends in the same frame, but is killed first: no callback
        late = eng::Tween::LocalMove(c->transform(), {3, 0, 0}, 0.05f)
                   .SetEase(eng::Ease::Linear)
                   .OnComplete([&] { log.push_back("late"); });
    });
    second = eng::Tween::LocalMove(b->transform(), {1, 0, 0}, 0.05f).OnComplete([&] { log.push_back("b"); });
    // Ends in the same frame too, after a kill and a new tween have changed the set of tweens
    // partway through the update. Its entry shows that the rest of that update still ran.
    eng::Tween::LocalMove(c->transform(), {0, 5, 0}, 0.05f).OnComplete([&] { log.push_back("c"); });
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(late.IsActive());
    EXPECT_EQ(c->transform()->localPosition().x, 0.0f); // begins next frame
    // The late tween plays in frames 4 to 6: x is 1 after the first of them, and its callback runs
    // in the last.
    Step();
    EXPECT_NEAR(c->transform()->localPosition().x, 1.0f, 1e-4f);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "late"}));
}

TEST_F(TweenTest, CompletionCallbackMayKillItsOwnTween) {
    eng::Tween t;
    t = eng::Tween::LocalMove(obj->transform(), {1, 0, 0}, 0.05f).OnComplete([&] {
        // The tween already counts as ended when its callback runs, so the completing kill below
        // finds nothing to do and does not call the callback again.
        log.push_back(t.IsActive() ? "active" : "ended");
        t.Kill(true);
    });
    Step(5);
    EXPECT_EQ(log, std::vector<std::string>{"ended"});
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTarget) {
    auto* other = eng::GameObject::Create("Other");
    auto mine = eng::Tween::LocalMove(obj->transform(), {9, 0, 0}, 0.15f);
    auto mineToo = eng::Tween::LocalScale(obj->transform(), {2, 2, 2}, 0.15f);
    auto theirs = eng::Tween::LocalMove(other->transform(), {9, 0, 0}, 0.15f);
    // This tween only has a getter and a setter, so nothing in them names an object. LinkTo ties
    // it to the transform, which is why it is among the three that are killed.
    auto linked = eng::Tween::To([] { return 0.0f; }, [](float) {}, 1, 0.15f).LinkTo(obj->transform());
    Step();
    EXPECT_EQ(m_oEngine.tweens().KillTweensOf(obj->transform()), 3);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(mineToo.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(theirs.IsActive());
}

TEST_F(TweenTest, QuitStopsEveryTweenWithoutCallbacks) {
    auto t =
        eng::Tween::LocalMove(obj->transform(), {9, 0, 0}, 0.15f).OnComplete([&] { log.push_back("done"); });
    // One frame, so that the tween is under way and not merely waiting when the engine quits.
    Step();
    m_oEngine.Quit();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, WorldMoveUnderATransformedParent) {
    auto* parent = eng::GameObject::Create("Parent");
    // The target is in world space, while the child's own position is relative to a parent moved
    // by 10 and scaled by 2. World x 30 therefore needs local x (30 - 10) / 2 = 10.
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = eng::GameObject::Create("Child", parent);
    eng::Tween::Move(child->transform(), {30, 4, 0}, 0.05f);
    Step(3);
    EXPECT_NEAR(child->transform()->position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(child->transform()->localPosition().x, 10.0f, 1e-4f);
}

TEST_F(TweenTest, AnchoredPositionColourAndFloatFollowTheirEase) {
    auto* ui = eng::GameObject::Create("UI", nullptr, true);
    auto* tint = obj->AddComponent<Tinted>();
    float value = 2;
    // 0.1 s is 6 frames: after 3 frames each is at t = 0.5 of its curve.
    eng::Tween::AnchoredPosition(ui->rectTransform(), {100, -100}, 0.1f).SetEase(eng::Ease::OutExpo);
    eng::Tween::Colour(tint, eng::Color::Clear(), 0.1f).SetEase(eng::Ease::Linear);
    // The getter and setter refer to the local above, so it has to live as long as the tween
    // plays; the six steps below finish it.
    eng::Tween::To([&] { return value; }, [&](float v) { value = v; }, 6, 0.1f); // default ease
    Step(3);
    // Out-expo at half time is 1 - 2^(-10 * 0.5) = 1 - 1/32 = 0.96875, times 100 for x and -100
    // for y.
    EXPECT_NEAR(ui->rectTransform()->anchoredPosition().x, 96.875f, 1e-3f);
    EXPECT_NEAR(ui->rectTransform()->anchoredPosition().y, -96.875f, 1e-3f);
    // The colour goes from white to clear, so alpha and red both fall from 1 to 0 and stand at 0.5
    // halfway.
    EXPECT_NEAR(tint->color().a, 0.5f, 1e-4f);
    EXPECT_NEAR(tint->color().r, 0.5f, 1e-4f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so the float has gone three quarters of the
    // way from 2 to 6 and stands at 5.
    EXPECT_NEAR(value, 2 + 4 * 0.75f, 1e-4f); // out-quad
    Step(3);
    // Exact comparisons: the last frame has to set the end value itself, with no rounding left
    // from the curve.
    EXPECT_EQ(tint->color(), eng::Color::Clear());
    EXPECT_EQ(value, 6.0f);
}

} // namespace
