#pragma once
// The overlay scene "20.TopStateScene", loaded additively over the title and the game
// scene and drawn above them: the player's coins, the language popup that the menu's
// language button opens, and the records popup that its ranking button opens where the
// platform has no leaderboard.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"

class CTopStateSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return std::string(KDefine::G_SCENE_NAME_TOP_STATE); }
    float UICameraDepth() const override { return KDefine::TSS_DEPTH_UI_CAMERA; }
    STSortingOrderInfo UICanvasSortingOrderInfo() const override {
        return KDefine::TSS_SORTING_INFO_UI_CANVAS;
    }

    void Awake() override;
    void Start() override;
    // The running game asks for "UpdateUIState" when the coins change and for
    // "SetEnableUI" (a bool) to hide the counter while an item is aimed.
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;

    // The coin counter shows the user record's coins.
    void UpdateUIState();
    // Shows or hides the coin counter.
    void SetEnableUI(bool a_bIsEnable);
    // Opens the language popup under the root scene's topmost root, unless one is open.
    void OnTouchLanguageBtn();
    // Opens the records popup under the root scene's topmost root, unless one is open.
    void OnTouchRecordsBtn();

protected:
    eng::Ref<eng::GameObject> m_oNumCoinsUI;
    eng::Ref<eng::Text> m_oNumCoinsText;
};
