#pragma once
// The intro scene "01.IntroScene" (additive): signs in to the leaderboard (a sign-in
// that does not answer within 10 s of real time counts as failed), reports the start-up
// as seen and loads the title, which ends the start scene and its additive scenes.
#include "engine/time/Routine.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"

class CIntroSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_INTRO); }
    eng::Color ClearColor() const override { return KDefine::U_CLEAR_COLOR_BLACK; }

    void Start() override;

private:
    void GoOn();
    eng::Routine DoWaitLogin();
    eng::Routine DoLoadTitle();
    bool m_bIsGoingOn = false;
};

class CSubIntroSceneManager : public CIntroSceneManager {};
