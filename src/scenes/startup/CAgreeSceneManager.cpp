/*
 * Decides whether consent must be asked, shows the popup if so, and ends in DoLeave whichever way
 * was taken. Start launches DoStart, which either leaves at once or loads the two texts and opens
 * the popup, whose answer comes back through OnAgree. The storages must exist before this scene
 * starts, as they are read here without being created. DoLeave records the consent before it picks
 * the next scene.
 */
#include "scenes/startup/CAgreeSceneManager.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/FuncScene.h"
#include "game/records/FuncRecords.h"
#include "scenes/startup/CAgreePopup.h"
#include "scenes/startup/EAgreeSceneManagerEventType.h"
#include "scenes/startup/FuncStartup.h"

#include <array>

namespace {
// The scenes of the start-up itself: a run that began in one of them goes on to the title.
constexpr std::array<std::string_view, 6> START_UP_SCENE_NAMES = {
    KDefine::B_SCENE_NAME_INIT,   KDefine::B_SCENE_NAME_SETUP, KDefine::B_SCENE_NAME_START,
    KDefine::B_SCENE_NAME_SPLASH, KDefine::B_SCENE_NAME_AGREE, KDefine::B_SCENE_NAME_INTRO};
} // namespace

void CAgreeSceneManager::Start() {
    CSceneManager::Start();
    StartRoutine(DoStart());
}

eng::Routine CAgreeSceneManager::DoStart() {
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    SetupRootScene();
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);

    CAppInfoStorage* app = CAppInfoStorage::Instance();
    // The stored agreement is looked at first: someone who has agreed is not asked again, whatever
    // the country code says now.
    if (CUserInfoStorage::Instance()->UserInfo().IsAgree() || !Func::IsNeedAgreement(app->CountryCode)) {
        StartRoutine(DoLeave(0));
        co_return;
    }
    auto [servicePath, personalPath] =
        Func::AgreementTextPaths(Func::IsMobilePlatform(), app->CountryCode, app->AppInfo().Language());
    Func::BroadcastMsg(KDefine::AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT,
                       EAgreeSceneManagerEventType::SHOW_AGREE_POPUP);
    CResManager* res = CResManager::Instance();
    auto serviceText = res->GetTextAsset(servicePath);
    auto personalText = res->GetTextAsset(personalPath);
    if (!serviceText || !personalText)
        Func::ShowLogError("agreement: a text is missing ({0}, {1})", servicePath, personalPath);
    ShowAgreePopup(serviceText ? *serviceText : std::string(), personalText ? *personalText : std::string());
    StartRoutine(DoRemoveTexts(servicePath, personalPath));
}

// Takes the paths by value: the routine is still waiting when DoStart and its local paths are
// gone, so references would dangle. The texts are released after the default animation time.
eng::Routine CAgreeSceneManager::DoRemoveTexts(std::string a_oServicePath, std::string a_oPersonalPath) {
    co_await eng::WaitForSeconds(KDefine::U_DEF_DURATION_ANIMATION);
    CResManager::Instance()->RemoveTextAsset(a_oServicePath);
    CResManager::Instance()->RemoveTextAsset(a_oPersonalPath);
}

void CAgreeSceneManager::ShowAgreePopup(const std::string& a_oServiceString,
                                        const std::string& a_oPersonalString) {
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::AS_OBJ_PATH_AGREE_POPUP));
    auto* popup = Func::CreatePopup<CAgreePopup>(std::string(KDefine::AS_OBJ_NAME_AGREE_POPUP), prefab.get(),
                                                 SubPopupUIRoot.Get(), KDefine::B_POS_MIDDLE_CENTER);
    if (!popup) {
        Func::ShowLogError("agreement: no popup template at {0}", KDefine::AS_OBJ_PATH_AGREE_POPUP);
        StartRoutine(DoLeave(0));
        return;
    }
    eng::Ref<CAgreeSceneManager> self(this);
    popup->Init(a_oServiceString, a_oPersonalString, [self](CAgreePopup* a_oPopup) {
        if (CAgreeSceneManager* manager = self.Get()) manager->OnAgree(a_oPopup);
    });
    popup->ShowPopup(nullptr, nullptr);
}

// Leaving is delayed by the default animation time, which leaves the popup time to close first.
void CAgreeSceneManager::OnAgree(CAgreePopup* a_oPopup) {
    a_oPopup->ClosePopup();
    StartRoutine(DoLeave(KDefine::U_DEF_DURATION_ANIMATION));
}

eng::Routine CAgreeSceneManager::DoLeave(float a_fDelay) {
    // Leaving happens once: a second call ends here, before it could save or load again.
    if (m_bIsLeaving) co_return;
    m_bIsLeaving = true;
    if (a_fDelay > 0) co_await eng::WaitForSeconds(a_fDelay);
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetIsAgreeTracking(true);
    user.SetIsEnableShowTrackingDescPopup(false);
    Func::SaveUserRecord();
    Func::BroadcastMsg(KDefine::AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT,
                       EAgreeSceneManagerEventType::LOAD_NEXT_SCENE);
    // Set and saved after the message, while the tracking flags above were saved before it; a run
    // cut off in between has no agreement on record yet.
    user.SetIsAgree(true);
    Func::SaveUserRecord();

    co_await eng::WaitForSeconds(KDefine::U_DELAY_INTRO_SCENE_LOAD);
    bool isStartUpScene = false;
    for (std::string_view name : START_UP_SCENE_NAMES)
        isStartUpScene = isStartUpScene || AwakeSceneName == name;
    // A run that began in the start-up adds the intro scene to what is loaded; one that began in,
    // say, 02.GameScene gets that scene loaded again instead.
    if (isStartUpScene)
        Func::LoadAdditiveScene(std::string(KDefine::B_SCENE_NAME_INTRO));
    else
        CSceneLoader::Instance()->LoadScene(AwakeSceneName, false, false);
}
