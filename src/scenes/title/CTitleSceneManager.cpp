#include "scenes/title/CTitleSceneManager.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "foundation/Func.h"
#include "framework/popup/CAlertPopup.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/FuncScene.h"
#include "game/menu/CMainMenuController.h"
#include "game/menu/FuncMenu.h"
#include "game/records/FuncRecords.h"
#include "services/CAdsManager.h"
#include "services/KServicesDefine.h"
#include "services/LogFunc.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/FuncLocalize.h"

namespace {

// Builds the text map that both alerts take. The title and the two button labels are fixed, and
// the caller picks the message by its string key.
std::map<std::string, std::string> AlertTexts(std::string_view a_oMsgKey) {
    CStringTable* strings = CStringTable::Instance();
    return {
        {std::string(KDefine::U_KEY_ALERT_P_TITLE), strings->GetString(std::string(KDefine::ALERT_P_TITLE))},
        {std::string(KDefine::U_KEY_ALERT_P_MSG), strings->GetString(std::string(a_oMsgKey))},
        {std::string(KDefine::U_KEY_ALERT_P_OK_BTN_TEXT),
         strings->GetString(std::string(KDefine::ALERT_P_OK_BTN_TEXT))},
        {std::string(KDefine::U_KEY_ALERT_P_CANCEL_BTN_TEXT),
         strings->GetString(std::string(KDefine::ALERT_P_CANCEL_BTN_TEXT))}};
}

// Turns a CTableError from the project table into a null pointer, so a table problem costs the
// title its version text and update offer but does not stop the scene. Callers must test the
// result.
const STProjectInfo* ProjectInfo() {
    try {
        return &CProjectInfoTable::Instance().ProjectInfo();
    } catch (const CTableError&) {
        return nullptr;
    }
}

void LoadGameScene() {
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::G_SCENE_NAME_GAME), false, true, false,
                                        KDefine::U_DELAY_SCENE_FADE);
}

} // namespace

void CTitleSceneManager::Awake() {
    CSceneManager::Awake();
    if (!IsInit) return;
    Func::LoadAdditiveScene(std::string(KDefine::G_SCENE_NAME_TOP_STATE));
    LogFunc::SendISceneLog(RootSceneName());

    CGameInfoStorage* game = CGameInfoStorage::Instance();
    CBoardInfo& board = CBoardInfoStorage::Instance()->BoardInfo();
    if (game->IsFirstStart) {
        CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
        user.RaiseSumSessions();
        Func::SaveUserRecord();
        game->IsFirstStart = false;
        if (board.HasSavedGame()) {
            m_bIsJumping = true;
            LoadGameScene();
        }
        return;
    }
    board.ClearSavedGame();
    Func::SaveBoardRecord();
}

void CTitleSceneManager::Start() {
    CSceneManager::Start();
    if (!IsInit) return;
    eng::GameObject* uis = SubUIRoot.Get();
    m_oBtnRoot = uis ? uis->Find(KDefine::TS_OBJ_NAME_BTN_ROOT) : nullptr;
    eng::GameObject* bottom = SubBottomUIRoot.Get();
    m_oBottomBtnRoot = bottom ? bottom->Find(KDefine::TS_OBJ_NAME_BOTTOM_BTN_ROOT) : nullptr;

    if (auto* controller = gameObject()->GetComponentInChildren<CMainMenuController>(true)) {
        m_oMainMenuController = controller;
        controller->Init(m_oBtnRoot.Get(), m_oBottomBtnRoot.Get());
    }
    eng::GameObject* top = SubTopUIRoot.Get();
    if (eng::GameObject* text = top ? top->Find(KDefine::TS_OBJ_NAME_VERSION_TEXT) : nullptr) {
        m_oVersionText = text->GetComponent<eng::Text>();
        const STProjectInfo* info = ProjectInfo();
        if (m_oVersionText)
            m_oVersionText->SetText(
                Func::FormatString(KDefine::TS_VERSION_FORMAT, info ? info->m_oBuildVersion : ""));
    }
    if (eng::GameObject* bg = top ? top->Find(KDefine::TS_OBJ_NAME_BACKGROUND) : nullptr) {
        m_oTitleBGImg = bg->GetComponent<eng::Image>();
        if (eng::RectTransform* rect = bg->rectTransform()) {
            eng::Vec2 pos = rect->anchoredPosition();
            rect->SetAnchoredPosition({pos.x, pos.y - TopUIOffset});
        }
    }
    eng::GameObject* btnRoot = m_oBtnRoot.Get();
    if (eng::GameObject* start = btnRoot ? btnRoot->Find(KDefine::TS_OBJ_NAME_START_BTN) : nullptr) {
        if (auto* button = start->GetComponent<eng::Button>()) {
            m_oStartBtn = button;
            eng::Ref<CTitleSceneManager> self(this);
            button->onClick().AddListener([self] {
                if (CTitleSceneManager* manager = self.Get()) manager->OnTouchStartBtn();
            });
        }
    }
    CAdsManager::Instance()->LoadRewardAds(EAdsType::APP_LOVIN);
}

void CTitleSceneManager::OnUpdate(float a_fDeltaTime) {
    CSceneManager::OnUpdate(a_fDeltaTime);
    if (IsInit && !m_bIsJumping) CheckUpdate();
}

// Runs every frame until an offer is made, since the store version may become available only after
// the scene is up. Every early return leaves the flag set, so the next frame tries again.
void CTitleSceneManager::CheckUpdate() {
    CGameInfoStorage* game = CGameInfoStorage::Instance();
    CAppInfoStorage* app = CAppInfoStorage::Instance();
    if (!game->IsEnableCheckUpdate || !app->IsLoadStoreVersion || !app->IsValidStoreVersion) return;
    const STProjectInfo* info = ProjectInfo();
    if (!info) return;
    // Both sides are converted to build numbers, and only a strictly greater store build goes on:
    // store 12 against installed 12 returns, 13 against 12 offers the update.
    if (CProjectInfoTable::ToBuildNumber(app->StoreVersion) <=
        CProjectInfoTable::ToBuildNumber(info->m_oBuildNumber))
        return;
    // Cleared before the popup is created; otherwise the next frame would pass the same tests and
    // stack a second alert.
    game->IsEnableCheckUpdate = false;
    // The callback runs later, when the player answers, so it captures its own copy of the address
    // rather than the info pointer.
    std::string storeURL = info->m_oStoreURL;
    auto* alert = Func::CreateAlertPopup<CAlertPopup>(
        std::string(KDefine::U_OBJ_NAME_ALERT_POPUP),
        CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_ALERT_POPUP)).get(),
        SubPopupUIRoot.Get(), AlertTexts(KDefine::TITLE_SM_UPDATE_POPUP_MSG),
        [storeURL](CAlertPopup*, bool a_bIsOK) {
            if (a_bIsOK) Func::OpenURL(storeURL);
        });
    if (alert) alert->ShowPopup(nullptr, nullptr);
}

void CTitleSceneManager::OnTouchStartBtn() {
    Func::SendMainBtnClickLog(gameObject(), std::string(KDefine::G_BTN_NAME_START));
    LoadGameScene();
}

// The back key is handled entirely here and is not passed to the base class; other navigation
// events go to the base unchanged.
void CTitleSceneManager::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
    if (a_eEventType != ENavigationEventType::BACK_KEY_DOWN) {
        CSceneManager::OnReceiveNavigationEvent(a_eEventType);
        return;
    }
    eng::Ref<CTitleSceneManager> self(this);
    auto* alert = Func::CreateAlertPopup<CAlertPopup>(
        std::string(KDefine::U_OBJ_NAME_ALERT_POPUP),
        CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_ALERT_POPUP)).get(),
        ScreenTopmostUIRoot ? ScreenTopmostUIRoot.Get() : SubTopmostUIRoot.Get(),
        AlertTexts(KDefine::ALERT_P_MSG), [self](CAlertPopup*, bool a_bIsOK) {
            if (CTitleSceneManager* manager = self.Get()) manager->OnQuitAlert(a_bIsOK);
        });
    if (alert) alert->ShowPopup(nullptr, nullptr);
}

void CTitleSceneManager::OnQuitAlert(bool a_bIsOK) {
    if (!a_bIsOK) return;
    CBoardInfoStorage::Instance()->BoardInfo().ClearSavedGame();
    Func::SaveAppRecord();
    Func::SaveUserRecord();
    Func::SaveGameRecord();
    Func::SaveBoardRecord();
    eng::Application::Quit();
}

void CTitleSceneManager::OnDestroy() {
    // The menu animation is reset only when the scene is being left, not when the whole
    // application is going down, and before the base class does its own teardown.
    if (!IsAppQuit && !eng::Application::isQuitting()) {
        if (CMainMenuController* controller = m_oMainMenuController.Get()) controller->ResetAnimation();
    }
    CSceneManager::OnDestroy();
}
