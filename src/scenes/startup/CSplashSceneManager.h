#pragma once
// The splash scene "01.SplashScene": loads the sprite atlases, shows the splash picture
// for 1.5 s (after a first 0.15 s wait) and loads the start scene 0.15 s later.
#include "engine/time/Routine.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"

class CSplashSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_SPLASH); }

    void Awake() override;
    void Start() override;

protected:
    virtual void ShowSplash();

private:
    eng::Routine DoStart();
    eng::Routine DoShowSplash();
};

class CSubSplashSceneManager : public CSplashSceneManager {
public:
    eng::Color ClearColor() const override { return KDefine::SS_CLEAR_COLOR; }
};
