#include "scenes/title/CTopStateSceneManager.h"

#include "data/storage/CUserInfoStorage.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "game/item/KGameItemDefine.h"
#include "scenes/title/CLanguagePopup.h"
#include "scenes/title/CRecordsPopup.h"
#include "services/KServicesDefine.h"
#include "services/LogFunc.h"

#include <functional>

namespace {
// Opens the popup of the template under the parent, unless one of that name is open there;
// a_oOnOpen runs first when it opens.
template <typename T>
void OpenPopupOnce(eng::GameObject* a_oParent, std::string_view a_oName, std::string_view a_oPath,
                   const std::function<void()>& a_oOnOpen = nullptr) {
    if (!a_oParent || a_oParent->Find(a_oName)) return;
    if (a_oOnOpen) a_oOnOpen();
    auto prefab = CResManager::Instance()->GetPrefab(std::string(a_oPath));
    auto* popup =
        Func::CreatePopup<T>(std::string(a_oName), prefab.get(), a_oParent, KDefine::B_POS_MIDDLE_CENTER);
    if (!popup) return;
    popup->Init();
    popup->ShowPopup(nullptr, nullptr);
}
} // namespace

void CTopStateSceneManager::Awake() {
    CSceneManager::Awake();
    eng::GameObject* top = SubTopUIRoot.Get();
    eng::GameObject* coins = top ? top->Find(KDefine::TSS_OBJ_NAME_NUM_COINS_UI) : nullptr;
    if (!coins) return;
    m_oNumCoinsUI = coins;
    const bool isGame = RootSceneName() == KDefine::G_SCENE_NAME_GAME;
    // In a game the counter belongs to the top bar, which hangs from the safe area's top
    // edge, so it stays there on every screen shape.
    const eng::Vec3 pos = isGame ? KDefine::TSS_POS_GAME_NUM_COINS_UI : KDefine::TSS_POS_NUM_COINS_UI;
    if (eng::RectTransform* rect = coins->rectTransform())
        rect->SetAnchoredPosition(pos.xy());
    else
        coins->transform()->SetLocalPosition(pos);
    if (eng::GameObject* text = coins->Find(KDefine::TSS_OBJ_NAME_NUM_COINS_TEXT))
        m_oNumCoinsText = text->GetComponent<eng::Text>();
}

void CTopStateSceneManager::Start() {
    CSceneManager::Start();
    UpdateUIState();
}

void CTopStateSceneManager::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    CSceneManager::OnMessage(a_oName, a_oArg);
    if (a_oName == KDefine::GS_FUNC_NAME_UPDATE_UI_STATE) {
        UpdateUIState();
    } else if (a_oName == KDefine::GS_FUNC_NAME_SET_ENABLE_UI) {
        // The pointer form of any_cast gives null for a wrong type instead of throwing, so an int
        // 1 is ignored and only a real bool switches the counter.
        if (const bool* isEnable = std::any_cast<bool>(&a_oArg)) SetEnableUI(*isEnable);
    }
}

void CTopStateSceneManager::UpdateUIState() {
    // With no user storage yet, the text stays as it is.
    if (!CUserInfoStorage::IsCreated()) return;
    if (eng::Text* text = m_oNumCoinsText.Get())
        text->SetText(std::to_string(CUserInfoStorage::Instance()->UserInfo().NumCoins()));
}

void CTopStateSceneManager::SetEnableUI(bool a_bIsEnable) {
    if (eng::GameObject* coins = m_oNumCoinsUI.Get()) coins->SetActive(a_bIsEnable);
}

void CTopStateSceneManager::OnTouchLanguageBtn() {
    OpenPopupOnce<CLanguagePopup>(
        TopmostUIRoot.Get(), KDefine::TSS_OBJ_NAME_LANGUAGE_POPUP, KDefine::TSS_OBJ_PATH_LANGUAGE_POPUP,
        [this] {
            const std::string root = RootSceneName();
            if (root == KDefine::G_SCENE_NAME_TITLE)
                LogFunc::SendCSceneHomeLog(std::string(KDefine::G_BTN_NAME_LANGUAGE));
            else if (root == KDefine::G_SCENE_NAME_GAME)
                LogFunc::SendCSceneResultLog(std::string(KDefine::G_BTN_NAME_LANGUAGE));
        });
}

void CTopStateSceneManager::OnTouchRecordsBtn() {
    OpenPopupOnce<CRecordsPopup>(TopmostUIRoot.Get(), KDefine::TSS_OBJ_NAME_RECORDS_POPUP,
                                 KDefine::TSS_OBJ_PATH_RECORDS_POPUP);
}
