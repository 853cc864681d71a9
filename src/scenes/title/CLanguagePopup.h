#pragma once
// The language popup: one button per language the game ships, each labelled in its own
// language and script; the current one is highlighted. A choice is saved, loads that
// language's texts and refreshes every text on screen at once; the popup stays open
// until closed (close button or back key).
//
// Template: "Contents" holds "LanguageRoot" with the buttons named in the map below,
// and a "CloseBtn".
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/popup/CPopup.h"

#include <string>
#include <utility>
#include <vector>

class CLanguagePopup : public CPopup {
public:
    // Button object name -> stored language name, in the order the buttons are set up.
    static const std::vector<std::pair<std::string, std::string>>& LanguageList();

    void Awake() override;
    void Init();
    void SetupLanguageBtns();
    void OnTouchLanguageBtn(eng::GameObject* a_oSender);

protected:
    eng::Ref<eng::GameObject> m_oBtnRoot;
    eng::Ref<eng::GameObject> m_oLanguageRoot;
};
