#pragma once
// The title scene "01.TitleScene": where the player lands after the start-up and after
// leaving a game. It loads the coin overlay, counts the runs, resumes a saved game at
// once on the first visit of a run, offers an update when the store has a newer build,
// and shows the start button and the shared menu. The back key asks whether to quit.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scene/CSceneManager.h"
#include "game/base/KGameDefine.h"
#include "scenes/KSceneDefine.h"

class CMainMenuController;

class CTitleSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return std::string(KDefine::G_SCENE_NAME_TITLE); }
    // The game's letterbox colour, so a wide window shows the same bars on both screens.
    eng::Color ClearColor() const override { return KDefine::GS_COLOR_CAMERA_BG; }

    void Awake() override;
    void Start() override;
    void OnUpdate(float a_fDeltaTime) override;
    void OnDestroy() override;
    // BACK_KEY_DOWN asks whether to quit; OK saves the four records and quits.
    void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;

    void OnTouchStartBtn();
    // The keys start on the start button: Return starts a game.
    eng::Button* FocusStartButton() const override { return m_oStartBtn.Get(); }

protected:
    eng::Ref<eng::Text> m_oVersionText;
    eng::Ref<eng::Image> m_oTitleBGImg;
    eng::Ref<CMainMenuController> m_oMainMenuController;
    eng::Ref<eng::GameObject> m_oBtnRoot, m_oBottomBtnRoot;
    eng::Ref<eng::Button> m_oStartBtn;

private:
    // The store's build is newer and the offer has not been made in this run: the alert.
    void CheckUpdate();
    void OnQuitAlert(bool a_bIsOK);
    bool m_bIsJumping = false;
};
