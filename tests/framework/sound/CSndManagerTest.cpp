/*
 * Plays effects and background sound through the sound manager and checks how it hands out
 * players. Effects come from a pool per clip path that grows to five players; after that a
 * finished player is reused, or the request is dropped and a null pointer returned. The pool is
 * inspected through the manager's enumeration, since a dropped play leaves no other trace.
 * Background sound uses one player that is kept between calls, and vibration is observed through a
 * replaceable sender function.
 */
#include "framework/SceneFixture.h"

#include "framework/sound/CSndManager.h"

namespace {

const std::string kShoot = "Sounds/GameScene/GS_Shoot";

class CSndManagerTest : public SceneFixture {
protected:
    // Sets the shared volume to 1 on existing players as well, so each test starts from the same
    // level.
    void SetUp() override {
        m_pSnd = CSndManager::Instance();
        m_pSnd->SetFXSndsVolume(1, true);
    }
    // Collects the pooled players of one path, whether or not they are playing, so its size is the
    // size of the pool.
    std::vector<CSnd*> Players(const std::string& a_oPath) const {
        std::vector<CSnd*> out;
        m_pSnd->EnumerateFXSnds([&](const std::string& p, CSnd* s) {
            if (p == a_oPath) out.push_back(s);
        });
        return out;
    }
    CSndManager* m_pSnd = nullptr;
};

TEST_F(CSndManagerTest, SixRapidPlaysMakeFivePlayersAndDropTheSixth) {
    std::vector<CSnd*> played;
    for (int i = 0; i < 6; ++i)
        played.push_back(m_pSnd->PlayFXSnd(kShoot));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(played[i]);
        EXPECT_TRUE(played[i]->IsPlaying());
        EXPECT_EQ(played[i]->gameObject()->name(), "FXSnd");
        EXPECT_EQ(played[i]->gameObject()->parent(), m_pSnd->gameObject());
    }
    // All five players are busy, so the sixth request gets no player and does not cut off an
    // earlier sound.
    EXPECT_EQ(played[5], nullptr);
    EXPECT_EQ(Players(kShoot).size(), 5u);

    // Once one has finished it is reused, and no sixth player is made.
    StepUntil([&] { return !played[0]->IsPlaying(); });
    EXPECT_EQ(m_pSnd->PlayFXSnd(kShoot), played[0]);
    EXPECT_EQ(Players(kShoot).size(), 5u);
}

TEST_F(CSndManagerTest, PlaysThatFinishInTurnStillMakeNewPlayersUpToFive) {
    std::vector<CSnd*> played;
    for (int i = 0; i < 3; ++i) {
        played.push_back(m_pSnd->PlayFXSnd(kShoot));
        ASSERT_TRUE(played.back());
        // Each sound ends before the next begins, yet a new player is made each time: reuse starts
        // only when the pool for the path is full.
        StepUntil([&] { return !played.back()->IsPlaying(); });
    }
    EXPECT_EQ(Players(kShoot).size(), 3u);
    EXPECT_NE(played[0], played[1]);
    EXPECT_NE(played[1], played[2]);
}

TEST_F(CSndManagerTest, PausedPlayersAreNotReused) {
    for (int i = 0; i < 5; ++i)
        m_pSnd->PlayFXSnd(kShoot);
    m_pSnd->PauseFXSnds();
    Step(120); // well past the clip's end
    // A paused player makes no progress, so time alone does not free it. With all five paused, the
    // request is dropped until StopFXSnds() releases them.
    EXPECT_EQ(m_pSnd->PlayFXSnd(kShoot), nullptr);
    m_pSnd->StopFXSnds();
    EXPECT_TRUE(m_pSnd->PlayFXSnd(kShoot));
}

TEST_F(CSndManagerTest, MutingEffectsMutesEveryPlayerAndLaterOnes) {
    for (int i = 0; i < 3; ++i)
        m_pSnd->PlayFXSnd(kShoot);
    m_pSnd->SetIsMuteFXSnds(true);
    for (CSnd* snd : Players(kShoot))
        EXPECT_TRUE(snd->IsMute());
    // A different path gets a new player, created after muting, which shows that the mute state is
    // stored in the manager and applied to players made later.
    CSnd* later = m_pSnd->PlayFXSnd("Sounds/Global/G_TouchBegan");
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->IsMute());
    m_pSnd->SetIsMuteFXSnds(false);
    EXPECT_FALSE(later->IsMute());
}

TEST_F(CSndManagerTest, VolumeZeroMeansTheSharedEffectVolume) {
    m_pSnd->SetFXSndsVolume(0.5f, true);
    EXPECT_FLOAT_EQ(m_pSnd->PlayFXSnd(kShoot)->Volume(), 0.5f);
    // A volume given with the call takes the place of the shared one for this player only.
    EXPECT_FLOAT_EQ(m_pSnd->PlayFXSnd(kShoot, 0.75f)->Volume(), 0.75f);
    m_pSnd->SetFXSndsVolume(0.25f, false); // existing players keep theirs
    for (CSnd* snd : Players(kShoot))
        EXPECT_NE(snd->Volume(), 0.25f);
    // With true the new volume is also pushed to existing players, including the one started with
    // its own 0.75.
    m_pSnd->SetFXSndsVolume(0.25f, true);
    for (CSnd* snd : Players(kShoot))
        EXPECT_FLOAT_EQ(snd->Volume(), 0.25f);
}

TEST_F(CSndManagerTest, BackgroundSoundOfTheSamePathIsNotRestarted) {
    CSnd* bg = m_pSnd->PlayBGSnd(kShoot, true);
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->gameObject()->name(), "BGSnd");
    Step(6);
    const float before = bg->AudioSource()->time();
    EXPECT_GT(before, 0);
    EXPECT_EQ(m_pSnd->PlayBGSnd(kShoot, true), bg);
    // An exact comparison works because no frame runs in between: a restart would have set the
    // time to 0.
    EXPECT_EQ(bg->AudioSource()->time(), before);
    m_pSnd->PlayBGSnd("Sounds/Global/G_TouchBegan", true); // another path restarts
    // The same player is kept for the new clip, and its position goes back to the start.
    EXPECT_EQ(bg->AudioSource()->time(), 0);
    EXPECT_TRUE(m_pSnd->IsPlayingBGSnd());
    m_pSnd->SetIsMuteBGSnd(true);
    EXPECT_TRUE(m_pSnd->IsMuteBGSnd());
    EXPECT_TRUE(m_pSnd->IsPlayingBGSnd()); // muted still runs
}

TEST_F(CSndManagerTest, VibrationIsClampedAndHonoursTheSwitch) {
    std::vector<std::tuple<float, int, int, float>> sent;
    CSndManager::SetVibrateSender([&](float d, int t, int s, float i) { sent.emplace_back(d, t, s, i); });
    // A local enum is enough because the values are passed on as integers: A becomes 0 and IMPACT
    // becomes 2.
    enum class Kind { A, B, IMPACT };
    m_pSnd->Vibrate(3.0f, Kind::IMPACT, Kind::A, -1.0f);
    ASSERT_EQ(sent.size(), 1u);
    // The duration of 3 is cut to 1 and the intensity of -1 is raised to 0, while the two kinds
    // arrive as 2 and 0.
    EXPECT_EQ(sent[0], std::make_tuple(1.0f, 2, 0, 0.0f));
    m_pSnd->IsDisableVibrate = true;
    m_pSnd->Vibrate(0.05f, Kind::IMPACT, Kind::A, 1.0f);
    EXPECT_EQ(sent.size(), 1u);
    // The sender is set through a static function and captures the local vector by reference, so
    // it is removed before that vector goes out of scope.
    CSndManager::SetVibrateSender(nullptr);
    m_pSnd->IsDisableVibrate = false;
    m_pSnd->Vibrate(0.05f, Kind::IMPACT, Kind::A, 1.0f); // no device bridge: nothing
    EXPECT_EQ(sent.size(), 1u);
}

} // namespace
