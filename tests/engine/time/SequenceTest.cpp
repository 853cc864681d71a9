/*
 * Checks how a sequence plays tweens, pauses and callbacks along one timeline. Each test builds a
 * chain, steps the engine and compares positions and logged callbacks with the frames in which
 * they are due, 0.05 s being 3 frames. Log entries carry the fixture's own frame counter, which
 * the tests set by hand before a Step, not the engine's. The later tests cut the timeline short,
 * by a kill with or without completion or by destroying a target, and check which parts still take
 * effect.
 */
#include "engine/time/Sequence.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenSystem.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SequenceTest : public EngineFixture {
protected:
    eng::Vec3 Pos() const { return obj->transform()->localPosition(); }
    // Linear easing gives each frame an equal share of the way, so positions can be worked out by
    // counting frames. The y value is read when the tween is built, not when it begins to play.
    eng::Tween MoveX(float x, float seconds) {
        return eng::Tween::LocalMove(obj->transform(), {x, Pos().y, 0}, seconds).SetEase(eng::Ease::Linear);
    }
    std::function<void()> Note(std::string s) {
        // The frame number is read when the callback runs, not when it is made, so a test has to
        // set it before the Step in which the call is due. The callback holds a pointer to the
        // fixture.
        return [this, s] { log.push_back(s + "@" + std::to_string(frame)); };
    }

    eng::Ref<eng::GameObject> obj = eng::GameObject::Create("Target");
    eng::Ref<eng::GameObject> other = eng::GameObject::Create("Other");
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackFollowTheTimeline) {
    // x: 0 -> 3 in 3 frames, alongside y: 0 -> 6 in 6 frames; a 3-frame pause; a call;
    // then x: 3 -> 0 in 3 frames, read from where the first part left it.
    auto seq =
        eng::Sequence::Create()
            .Append(eng::Tween::LocalMove(obj->transform(), {3, 0, 0}, 0.05f).SetEase(eng::Ease::Linear))
            .Join(eng::Tween::LocalMove(other->transform(), {0, 6, 0}, 0.1f).SetEase(eng::Ease::Linear))
            .AppendInterval(0.05f)
            .AppendCallback(Note("call"))
            .Append(eng::Tween::LocalMove(obj->transform(), {0, 0, 0}, 0.05f).SetEase(eng::Ease::Linear))
            .OnComplete(Note("done"));
    // The pause begins where the longer of the two joined moves ends, at frame 6 and not 3. It
    // lasts to frame 9, where the call falls, and the way back takes frames 10 to 12.
    const float wantX[] = {1, 2, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0};
    const float wantY[] = {1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6};
    // The loop counts with the fixture's member, so a callback fired inside Step logs the number
    // of the frame being played.
    for (frame = 1; frame <= 12; ++frame) {
        Step();
        EXPECT_NEAR(Pos().x, wantX[frame - 1], 1e-4f) << "frame " << frame;
        EXPECT_NEAR(other->transform()->localPosition().y, wantY[frame - 1], 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"call@9", "done@12"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PartsCompleteInOrderBeforeTheSequence) {
    // The returned handle is dropped at once; the sequence plays on without it.
    eng::Sequence::Create()
        .Append(MoveX(1, 0.05f).OnComplete(Note("first")))
        .AppendCallback(Note("call"))
        .Append(MoveX(2, 0.05f).OnComplete(Note("second")))
        .OnComplete(Note("sequence"));
    for (frame = 1; frame <= 8; ++frame)
        Step();
    // A part's end and a callback at the same point of the timeline share a frame, so only their
    // order in the log tells that the part completes first. The same holds for the last part and
    // the sequence.
    EXPECT_EQ(log, (std::vector<std::string>{"first@3", "call@3", "second@6", "sequence@6"}));
}

TEST_F(SequenceTest, DelayAndUnscaledClockApplyToTheWhole) {
    eng::Time::SetTimeScale(0);
    // With game time at a standstill, movement can only come from the unscaled clock. It has to
    // drive the delay as well as the part: 3 frames of delay, then 3 of movement.
    auto seq = eng::Sequence::Create().Append(MoveX(3, 0.05f)).SetDelay(0.05f).SetUnscaled();
    Step(3); // the part begins at the end of the delay, at progress 0
    EXPECT_NEAR(Pos().x, 0.0f, 1e-4f);
    Step(3);
    EXPECT_EQ(Pos().x, 3.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CallbackKillingItsOwnSequenceStopsTheRestAtOnce) {
    // Declared before the chain is built so that the callback can capture it by reference; it is
    // assigned well before the callback runs in frame 3.
    eng::Sequence seq;
    seq = eng::Sequence::Create()
              .Append(MoveX(3, 0.05f))
              .AppendCallback([&] {
                  log.push_back("kill");
                  seq.Kill();
              })
              .AppendCallback(Note("after"))
              .Append(MoveX(0, 0.05f))
              .OnComplete(Note("done"));
    Step(10);
    // The second callback is due at the same moment as the first, so it stays out of the log only
    // if the kill takes effect inside the running update. The move back to 0 never begins, which
    // leaves x at 3.
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_EQ(Pos().x, 3.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(m_oEngine.tweens().ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillCompletingPlaysEveryRemainingPartInOrder) {
    auto seq = eng::Sequence::Create()
                   .Append(MoveX(3, 0.05f).OnComplete(Note("a")))
                   .AppendCallback(Note("call"))
                   .Append(eng::Tween::LocalScale(obj->transform(), {2, 2, 2}, 0.5f).OnComplete(Note("b")))
                   .Join(MoveX(5, 0.5f))
                   .OnComplete(Note("done"));
    frame = 1;
    Step();
    // One frame in, even the first part is unfinished and the 0.5 s parts have not begun. The kill
    // runs through the rest at once, so the log entries all carry frame 1, and x ends at 5, the
    // target of the last move, not at 3.
    seq.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "call@1", "b@1", "done@1"}));
    EXPECT_EQ(Pos().x, 5.0f);
    EXPECT_EQ(obj->transform()->localScale(), eng::Vec3(2, 2, 2));
}

TEST_F(SequenceTest, EndsQuietlyWhenAnAnimatedObjectIsGone) {
    auto seq = eng::Sequence::Create()
                   .Append(MoveX(3, 0.05f))
                   .Append(eng::Tween::LocalMove(other->transform(), {1, 1, 0}, 0.05f))
                   .AppendCallback(Note("call"))
                   .OnComplete(Note("done"));
    Step();
    // The destroyed object belongs to the second part, which has not begun. Its loss still ends
    // the whole sequence, although the part now playing moves an object that survives.
    eng::Destroy(other.Get());
    Step(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq.IsActive());
    // The destroy took effect at the end of frame 2; the surviving target was left where
    // the sequence stopped.
    EXPECT_NEAR(Pos().x, 2.0f, 1e-4f);
}

TEST_F(SequenceTest, PartsCannotBeAddedOnceItHasBegunNorRunOnTheirOwn) {
    auto part = MoveX(3, 0.05f);
    auto seq = eng::Sequence::Create().Append(part).SetDelay(1);
    part.Kill(); // a part is controlled by its sequence
    EXPECT_TRUE(part.IsActive());
    Step(3);
    EXPECT_EQ(Pos().x, 0.0f); // not run on its own while the sequence waits
    // The sequence counts as one active tween; the part inside it is not counted separately.
    EXPECT_EQ(m_oEngine.tweens().ActiveCount(), 1u);
    seq.AppendCallback(Note("late")).Append(MoveX(9, 0.05f)); // ignored: the sequence has begun
    // Completing from within the delay still plays the part that was there in time. x ends at 3
    // and not 9, which shows both that the late move was left out and that the earlier kill of the
    // part had no effect.
    seq.Kill(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Pos().x, 3.0f);
}

} // namespace
