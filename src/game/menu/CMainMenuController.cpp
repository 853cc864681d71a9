#include "game/menu/CMainMenuController.h"

#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/sound/CSndManager.h"
#include "game/menu/FuncMenu.h"
#include "game/records/FuncRecords.h"
#include "services/CGameCenterManager.h"
#include "services/EVibrateType.h"
#include "services/KServicesDefine.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CTableError.h"

namespace {
constexpr float TS_OFFSET_SETTING_UI = 125;
constexpr std::string_view TS_IMG_PATH_SND_ON = "G_Setting_BGM_ON";
constexpr std::string_view TS_IMG_PATH_SND_OFF = "G_Setting_BGM_OFF";
constexpr std::string_view TS_IMG_PATH_VIBRATE_ON = "G_Setting_Vibrate_ON";
constexpr std::string_view TS_IMG_PATH_VIBRATE_OFF = "G_Setting_Vibrate_OFF";
constexpr std::string_view TITLE_SCENE_NAME = "01.TitleScene";
constexpr float DELAY_SCENE_FADE = 0.15f;
constexpr float DURATION_SETTING_UI_ANIMATION = 0.25f;
constexpr float DURATION_VIBRATE = 0.05f;

std::function<void()>& LanguageBtnHandler() {
    static std::function<void()> s_oHandler;
    return s_oHandler;
}
std::function<void()>& RecordsBtnHandler() {
    static std::function<void()> s_oHandler;
    return s_oHandler;
}
std::function<void()>& ExitGameHandler() {
    static std::function<void()> s_oHandler;
    return s_oHandler;
}

void SetSprite(const eng::Ref<eng::Button>& a_oButton, std::string_view a_oSprite) {
    eng::Button* button = a_oButton.Get();
    auto* image = button ? button->gameObject()->GetComponent<eng::Image>() : nullptr;
    if (image) image->SetSprite(eng::Sprite::Find(a_oSprite));
}

eng::Tween MoveTo(const eng::Ref<eng::Button>& a_oButton, eng::Vec3 a_stPos) {
    eng::Button* button = a_oButton.Get();
    if (!button) return {};
    // Unscaled time lets the buttons slide even while the game's time scale is 0.
    return eng::Tween::LocalMove(button->transform(), a_stPos, DURATION_SETTING_UI_ANIMATION).SetUnscaled();
}
} // namespace

void CMainMenuController::SetLanguageBtnHandler(std::function<void()> a_oHandler) {
    LanguageBtnHandler() = std::move(a_oHandler);
}

void CMainMenuController::SetRecordsBtnHandler(std::function<void()> a_oHandler) {
    RecordsBtnHandler() = std::move(a_oHandler);
}

void CMainMenuController::SetExitGameHandler(std::function<void()> a_oHandler) {
    ExitGameHandler() = std::move(a_oHandler);
}

// A missing object or button is skipped without an error, so a template may leave buttons out;
// a_pButton then keeps its old value. The listener is added, not replaced, so binding the same
// button twice would run its handler twice per touch.
void CMainMenuController::Bind(eng::GameObject* a_oRoot, std::string_view a_oName,
                               void (CMainMenuController::*a_pHandler)(), eng::Ref<eng::Button>* a_pButton) {
    eng::GameObject* object = a_oRoot ? a_oRoot->Find(a_oName) : nullptr;
    auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
    if (!button) return;
    if (a_pButton) *a_pButton = button;
    eng::Ref<CMainMenuController> self(this);
    button->onClick().AddListener([self, a_pHandler] {
        if (CMainMenuController* controller = self.Get()) (controller->*a_pHandler)();
    });
}

void CMainMenuController::Init(eng::GameObject* /*a_oUIRoot*/, eng::GameObject* a_oBottomUIRoot) {
    m_oSettingUI = a_oBottomUIRoot ? a_oBottomUIRoot->Find("SettingUI") : nullptr;
    Bind(a_oBottomUIRoot, "ExitBtn", &CMainMenuController::OnTouchExitBtn);
    Bind(a_oBottomUIRoot, "SupportBtn", &CMainMenuController::OnTouchSupportBtn);
    Bind(a_oBottomUIRoot, "RankingBtn", &CMainMenuController::OnTouchRankingBtn);
    Bind(a_oBottomUIRoot, "SettingBtn", &CMainMenuController::OnTouchSettingBtn);
    Bind(m_oSettingUI.Get(), "SndBtn", &CMainMenuController::OnTouchSndBtn, &m_oSndBtn);
    Bind(m_oSettingUI.Get(), "VibrateBtn", &CMainMenuController::OnTouchVibrateBtn, &m_oVibrateBtn);
    Bind(m_oSettingUI.Get(), "LanguageBtn", &CMainMenuController::OnTouchLanguageBtn, &m_oLanguageBtn);
    // A desktop does not vibrate: its toggle is not offered, and the others close up.
    if (eng::Button* vibrate = m_oVibrateBtn.Get(); vibrate && !Func::IsMobilePlatform())
        vibrate->gameObject()->SetActive(false);
    UpdateUIState();
}

void CMainMenuController::UpdateUIState() {
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    // The off icon needs both the music and the effects muted; with only one of them muted the
    // icon stays on.
    SetSprite(m_oSndBtn,
              user.IsMuteBGSnd() && user.IsMuteFXSnds() ? TS_IMG_PATH_SND_OFF : TS_IMG_PATH_SND_ON);
    SetSprite(m_oVibrateBtn, user.IsDisableVibrate() ? TS_IMG_PATH_VIBRATE_OFF : TS_IMG_PATH_VIBRATE_ON);
    CSndManager* snd = CSndManager::Instance();
    snd->SetIsMuteBGSnd(user.IsMuteBGSnd());
    snd->SetIsMuteFXSnds(user.IsMuteFXSnds());
    snd->IsDisableVibrate = user.IsDisableVibrate();
}

void CMainMenuController::ResetAnimation() {
    m_oSndAnimation.Kill();
    m_oVibrateAnimation.Kill();
    m_oLanguageAnimation.Kill();
}

void CMainMenuController::OnTouchExitBtn() {
    Func::SendMainBtnClickLog(gameObject(), std::string(KDefine::G_BTN_NAME_EXIT));
    if (gameObject()->name() != "GameOverPopup" && ExitGameHandler()) ExitGameHandler()();
    CBoardInfoStorage::Instance()->BoardInfo().ClearSavedGame();
    Func::SaveBoardRecord();
    CSceneLoader::Instance()->LoadScene(std::string(TITLE_SCENE_NAME), false, true, false, DELAY_SCENE_FADE);
}

void CMainMenuController::OnTouchSupportBtn() {
    Func::SendMainBtnClickLog(gameObject(), std::string(KDefine::G_BTN_NAME_SUPPORT));
    std::string recipient;
    // If the project table cannot be read, the recipient stays empty and the mail request is still
    // made. Only CTableError is caught here.
    try {
        recipient = CProjectInfoTable::Instance().ProjectInfo().m_oSupportMail;
    } catch (const CTableError&) {
    }
    Func::SendSupportMail(recipient);
}

void CMainMenuController::OnTouchRankingBtn() {
    Func::SendMainBtnClickLog(gameObject(), std::string(KDefine::G_BTN_NAME_RANKING));
    CGameCenterManager* leaderboard = CGameCenterManager::Instance();
    if (leaderboard->IsInit)
        leaderboard->ShowLeaderboardUI();
    else if (RecordsBtnHandler())
        RecordsBtnHandler()();
}

void CMainMenuController::OnTouchSettingBtn() {
    Func::SendMainBtnClickLog(gameObject(), std::string(KDefine::G_BTN_NAME_SETTING));
    ResetAnimation();
    m_bIsOpenSettingUI = !m_bIsOpenSettingUI;
    const float step = m_bIsOpenSettingUI ? TS_OFFSET_SETTING_UI : 0;
    const eng::Button* vibrate = m_oVibrateBtn.Get();
    const float above =
        vibrate && vibrate->gameObject()->activeSelf() ? 1 : 0; // the vibration toggle's place
    m_oSndAnimation = MoveTo(m_oSndBtn, {0, step * (1 + above), 0});
    m_oVibrateAnimation = MoveTo(m_oVibrateBtn, {0, step, 0});
    m_oLanguageAnimation = MoveTo(m_oLanguageBtn, {0, step * (2 + above), 0});
}

void CMainMenuController::OnTouchSndBtn() {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetIsMuteBGSnd(!user.IsMuteBGSnd());
    user.SetIsMuteFXSnds(!user.IsMuteFXSnds());
    Func::SaveUserRecord();
    UpdateUIState();
}

void CMainMenuController::OnTouchVibrateBtn() {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetIsDisableVibrate(!user.IsDisableVibrate());
    Func::SaveUserRecord();
    UpdateUIState();
    // Comes after UpdateUIState, which hands the changed flag to the sound manager, so the call
    // meets the new setting and not the old one.
    CSndManager::Instance()->Vibrate(DURATION_VIBRATE, EVibrateType::IMPACT, EVibrateStyle::LIGHT, 1.0f);
}

void CMainMenuController::OnTouchLanguageBtn() {
    if (LanguageBtnHandler()) LanguageBtnHandler()();
}

void CMainMenuController::OnDestroy() {
    // Ends the slides before the base class tears down, so they do not outlive the controller that
    // holds them; during a quit this is skipped.
    if (!eng::Application::isQuitting()) ResetAnimation();
    CComponent::OnDestroy();
}
