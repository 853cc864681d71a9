/*
 * Lets the player pick the language from a fixed list of buttons. LanguageList links button names
 * to language names and serves both directions: SetupLanguageBtns finds each button by name and
 * marks the current language, and OnTouchLanguageBtn turns the touched button's name back into a
 * language, saves it, loads its strings and broadcasts the change.
 */
#include "scenes/title/CLanguagePopup.h"

#include "data/storage/CAppInfoStorage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/scene/FuncScene.h"
#include "game/records/FuncRecords.h"
#include "scenes/KSceneDefine.h"
#include "tables/FuncLocalize.h"
#include "tables/KTableDefine.h"

// The first text must equal the button object's name under the language root; the second is stored
// in the app record and passed to the string table loader, so changing it affects saved records.
const std::vector<std::pair<std::string, std::string>>& CLanguagePopup::LanguageList() {
    static const std::vector<std::pair<std::string, std::string>> s_oList = {
        {"KRBtn", "Korean"},
        {"JPBtn", "Japanese"},
        {"GermanBtn", "German"},
        {"EuropeBtn", "Portuguese"},
        {"SpanishBtn", "Spanish"},
        {"FrenchBtn", "French"},
        {"ENGBtn", "English"},
        {"ItalianBtn", "Italian"},
        {"RussianBtn", "Russian"},
        {"ThaiBtn", "Thai"},
        {"IndonesianBtn", "Indonesian"},
        {"VietnameseBtn", "Vietnamese"},
        {"Chinese_TCBtn", "ChineseTraditional"},
        {"Chinese_SCBtn", "ChineseSimplified"},
        {"MalayBtn", "MY"},
        {"ArabicBtn", "Arabic"},
        {"TurkishBtn", "Turkish"},
        {"HindiBtn", "IN"},
    };
    return s_oList;
}

void CLanguagePopup::Awake() {
    CPopup::Awake();
    if (eng::GameObject* contents = ContentRoot()) {
        m_oBtnRoot = contents;
        m_oLanguageRoot = contents->Find(KDefine::TSS_OBJ_NAME_LANGUAGE_ROOT);
    }
}

void CLanguagePopup::Init() {
    SetupLanguageBtns();
}

void CLanguagePopup::SetupLanguageBtns() {
    eng::GameObject* root = m_oLanguageRoot.Get();
    if (!root) return;
    const std::string current = CAppInfoStorage::Instance()->AppInfo().Language();
    eng::Ref<CLanguagePopup> self(this);
    for (const auto& [btnName, language] : LanguageList()) {
        eng::GameObject* btn = root->Find(btnName);
        auto* button = btn ? btn->GetComponent<eng::Button>() : nullptr;
        if (!button) continue;
        // This method runs again after each choice; without the removal, listeners would pile up
        // and one touch would be handled several times.
        button->onClick().RemoveAllListeners();
        if (auto* image = btn->GetComponent<eng::Image>())
            image->SetSprite(eng::Sprite::Find(std::string(language == current
                                                               ? KDefine::TSS_IMG_PATH_SELECT_LANGUAGE_BTN
                                                               : KDefine::TSS_IMG_PATH_NORMAL_LANGUAGE_BTN)));
        eng::Ref<eng::GameObject> sender(btn);
        button->onClick().AddListener([self, sender] {
            if (CLanguagePopup* popup = self.Get()) popup->OnTouchLanguageBtn(sender.Get());
        });
    }
}

void CLanguagePopup::OnTouchLanguageBtn(eng::GameObject* a_oSender) {
    // Stays "English" when the sender is gone or its name is not in the list.
    std::string language = "English";
    for (const auto& [btnName, name] : LanguageList()) {
        if (a_oSender && a_oSender->name() == btnName) language = name;
    }
    CAppInfoStorage::Instance()->AppInfo().SetLanguage(language);
    Func::SaveAppRecord();
    const std::string loaded = Func::LoadLocalizedStringTable(language);
    // The loader returns the language it really loaded. If "Thai" was asked for and "English" came
    // back, the record is corrected to "English", so it agrees with the strings in use.
    if (loaded != language) {
        CAppInfoStorage::Instance()->AppInfo().SetLanguage(loaded);
        Func::SaveAppRecord();
    }
    // Comes after the correction, because the highlight is read from the record.
    SetupLanguageBtns();
    Func::BroadcastMsg(KDefine::U_FUNC_NAME_RESET_LOCALIZE);
}
