#pragma once
// The pause menu, opened by the pause button and the back key: the pause popup with the
// game's score, which the back key closes without an answer. A test panel of the
// template (the component's "testPanel" field) is hidden.
#include "framework/popup/CPopup.h"
#include "game/popup/CPausePopup.h"

#include <string>

class CPauseMenuPopup : public CPausePopup {
public:
    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;

    // Shows the score in the text root's "ScoreText" and reports it to the leaderboard.
    virtual void Init(int a_nScore, PauseCallback a_oCallback);

protected:
    int m_nScore = 0;
    eng::Ref<eng::GameObject> m_oTextRoot, m_oTestUIs;

private:
    using CPausePopup::Init;
    std::string m_oTextRootName = "TextRoot", m_oTestUIsName = "TestUIs";
};
