#pragma once
// The pause popup, shown when the application comes back from the background during a
// game and when a saved game is resumed: continue (also its close button) or retry, plus
// the menu buttons of its bottom-button root. The back key does nothing here.
//
// Template: "Contents" holds the button root ("ContinueBtn", "RetryBtn") and the
// bottom-button root, named by the component's fields "btnRoot" and "bottomBtnRoot".
#include "framework/popup/CPopup.h"
#include "game/base/EPopupCallbackType.h"

#include <functional>
#include <string>

class CPausePopup : public CPopup {
public:
    using PauseCallback = std::function<void(CPausePopup*, EPausePopupCallbackType)>;

    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    // Continues.
    void OnTouchCloseBtn() override;

    // The callback gets at most one answer.
    virtual void Init(PauseCallback a_oCallback);

protected:
    void OnTouchContinueBtn();
    // Pays the bonus coins for the game's score before answering.
    void OnTouchRetryBtn();
    void Answer(EPausePopupCallbackType a_eCallbackType);

    PauseCallback m_oCallback;
    eng::Ref<eng::GameObject> m_oBtnRoot, m_oBottomBtnRoot;

private:
    std::string m_oBtnRootName = "BtnRoot", m_oBottomBtnRootName = "BottomBtnRoot";
    bool m_bIsAnswer = false;
};
