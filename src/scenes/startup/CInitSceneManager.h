#pragma once
// The first scene "00.InitScene": creates every long-lived service of the run in small
// steps (a 0.15 s wait after each, so the screen keeps drawing), loads the user record
// and moves on to the splash. Entered again later in a run, it only runs Setup() and
// moves on.
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"

class CInitSceneManager : public CSceneManager {
public:
    // The screen-wide blind canvas, once created.
    static inline eng::Ref<eng::GameObject> m_oBlindUI;
    // Keeps the window as the command line sized it instead of the 9:16 share of the
    // display (set by the app when a size was asked for).
    static inline bool IsKeepWindowSize = false;

    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_INIT); }
    eng::Color ClearColor() const override { return KDefine::U_CLEAR_COLOR_BLACK; }

    void Start() override;

protected:
    // The window, the frame rate, the blind canvas, the user record and the sound settings.
    virtual void Setup();

private:
    eng::Routine DoStart();
};

// The game's first-scene manager: also loads the item-store table, creates the game and
// board storages and switches native advertisements off.
class CSubInitSceneManager : public CInitSceneManager {
protected:
    void Setup() override;
};
