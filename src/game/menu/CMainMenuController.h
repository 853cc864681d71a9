#pragma once
// The menu buttons shared by the title, the pause screens and the game-over popup: the
// settings group (sound, vibration, language) that opens above the settings button,
// exit to the title, the support mail and the ranking (the platform's leaderboard, or the
// player's own records where there is none). It sits on the screen's root object, whose
// name tells the click events which screen it is (Func::SendMainBtnClickLog).
// A screen without one of the buttons simply has none; the others still work.
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "framework/base/CComponent.h"

#include <functional>

class CMainMenuController : public CComponent {
public:
    // What the language button does (the overlay opens its language popup); installed by
    // the scenes layer.
    static void SetLanguageBtnHandler(std::function<void()> a_oHandler);
    // What the ranking button does where the platform has no leaderboard (the overlay opens
    // its records popup); installed by the scenes layer.
    static void SetRecordsBtnHandler(std::function<void()> a_oHandler);
    // What leaving a running game costs and reports before the saved game is dropped
    // (paid bonus coins, the result event); installed by the game scene.
    static void SetExitGameHandler(std::function<void()> a_oHandler);

    bool m_bIsOpenSettingUI = false;

    // Binds the buttons found under the two roots (see the class comment), then
    // UpdateUIState.
    virtual void Init(eng::GameObject* a_oUIRoot, eng::GameObject* a_oBottomUIRoot);
    // The sound and vibration images from the user record, and the three settings handed
    // to the sound manager.
    void UpdateUIState();
    // Stops the settings buttons where they are.
    void ResetAnimation();

    void OnTouchExitBtn();
    void OnTouchSupportBtn();
    void OnTouchRankingBtn();
    void OnTouchSettingBtn();
    void OnTouchSndBtn();
    void OnTouchVibrateBtn();
    void OnTouchLanguageBtn();

    void OnDestroy() override;

protected:
    eng::Tween m_oSndAnimation, m_oVibrateAnimation, m_oLanguageAnimation;
    eng::Ref<eng::Button> m_oSndBtn, m_oVibrateBtn, m_oLanguageBtn;
    eng::Ref<eng::GameObject> m_oSettingUI;

private:
    void Bind(eng::GameObject* a_oRoot, std::string_view a_oName, void (CMainMenuController::*a_pHandler)(),
              eng::Ref<eng::Button>* a_pButton = nullptr);
};
