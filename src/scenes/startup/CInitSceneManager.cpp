#include "scenes/startup/CInitSceneManager.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/KDataDefine.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/base/CLogManager.h"
#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/CToastPopupManager.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/FuncScreen.h"
#include "framework/schedule/CScheduleManager.h"
#include "framework/sound/CSndManager.h"
#include "game/records/FuncRecords.h"
#include "scenes/startup/CPermissionManager.h"
#include "scenes/startup/FuncStartup.h"
#include "services/CAdsManager.h"
#include "services/CDeviceMsgReceiver.h"
#include "services/CDeviceMsgSender.h"
#include "services/CFacebookManager.h"
#include "services/CFirebaseManager.h"
#include "services/CFlurryManager.h"
#include "services/CGameCenterManager.h"
#include "tables/CBuildInfoTable.h"
#include "tables/CBuildOptionTable.h"
#include "tables/CDefineSymbolTable.h"
#include "tables/CDeviceInfoTable.h"
#include "tables/CGameItemStoreInfoTable.h"
#include "tables/CPluginInfoTable.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

void CInitSceneManager::Start() {
    CSceneManager::Start();
    StartRoutine(DoStart());
}

eng::Routine CInitSceneManager::DoStart() {
    if (!IsInit) {
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
        CActivityIndicatorManager::Instance()->StartActivityIndicator(true, false);
        SetupOffsets();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);

        CLogManager::Create();
        CSndManager::Create();
        CScheduleManager::Create();
        CResManager::Instance();
        CNavigationManager::Create();
        CToastPopupManager::Create();
        CActivityIndicatorManager::Create();
        CPermissionManager::Create();
        CAdsManager::Create();
        CFlurryManager::Create();
        CFacebookManager::Create();
        CFirebaseManager::Create();
        CGameCenterManager::Create();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);

        CDeviceMsgSender::Create();
        CDeviceMsgReceiver::Create();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);

        CStringTable::Create();
        CValueTable::Create();
        Func::LoadTable<CBuildInfoTable>(KDefine::U_SCRIPTABLE_PATH_G_BUILD_INFO_TABLE);
        Func::LoadTable<CBuildOptionTable>(KDefine::U_SCRIPTABLE_PATH_G_BUILD_OPTION_TABLE);
        Func::LoadTable<CDefineSymbolTable>(KDefine::U_SCRIPTABLE_PATH_G_DEFINE_SYMBOL_TABLE);
        Func::LoadTable<CProjectInfoTable>(KDefine::U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE);
        Func::LoadTable<CDeviceInfoTable>(KDefine::U_SCRIPTABLE_PATH_G_DEVICE_INFO_TABLE);
        Func::LoadTable<CPluginInfoTable>(KDefine::U_SCRIPTABLE_PATH_G_PLUGIN_INFO_TABLE);
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);

        CAppInfoStorage::Create();
        CUserInfoStorage::Create();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
        Setup();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    } else {
        Setup();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    }
    IsInit = true;
    // The splash and what follows draw the atlases and play the sounds, which a browser's
    // page may still be downloading.
    while (!eng::Application::assetsPresent())
        co_await eng::NextFrame();
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_SPLASH), false, false);
}

void CInitSceneManager::Setup() {
    if (Func::IsDesktopPlatform() && !IsKeepWindowSize) {
        const int displayHeight = eng::Screen::currentResolution().height;
        // With no display height known the window keeps its size instead of being set to 0 by 0.
        if (displayHeight > 0) {
            const float height = displayHeight * KDefine::B_DESKTOP_WINDOW_HEIGHT_RATIO;
            eng::Screen::SetResolution(int(height * KDefine::B_DESKTOP_WINDOW_ASPECT), int(height), false);
        }
    }
    Func::SetupQuality(KDefine::G_DESKTOP_TARGET_FRAME_RATE, KDefine::G_MULTI_TOUCH_ENABLE,
                       EQualityLevel::AUTO, false);

    // The blind UI outlives scene changes, so a repeated Setup must not build another while the
    // first is still referenced. If no clone could be made, the reference stays empty and the next
    // Setup tries again.
    if (!m_oBlindUI) {
        CResManager* res = CResManager::Instance();
        eng::GameObject* blindUI = Func::CreateCloneObj(
            std::string(KDefine::IS_NAME_BLIND_UI),
            res->GetPrefab(std::string(KDefine::IS_PATH_SCREEN_BLIND_UI)).get(), nullptr);
        if (blindUI) {
            m_oBlindUI = blindUI;
            eng::GameObject* root = blindUI->Find(KDefine::U_OBJ_NAME_SCREEN_BLIND_UI_ROOT);
            ScreenBlindUIRoot = root;
            auto blindImg = res->GetPrefab(std::string(KDefine::IS_PATH_SCREEN_BLIND_IMG));
            for (std::string_view name :
                 {KDefine::U_OBJ_NAME_LEFT_BLIND_IMG, KDefine::U_OBJ_NAME_RIGHT_BLIND_IMG,
                  KDefine::U_OBJ_NAME_TOP_BLIND_IMG, KDefine::U_OBJ_NAME_BOTTOM_BLIND_IMG}) {
                auto* image = Func::CreateCloneObj<eng::Image>(std::string(name), blindImg.get(), root);
                if (!image) continue;
                // The image starts invisible and takes no touches, so that it does not block the
                // interface beneath it.
                image->SetColor(KDefine::U_DEF_COLOR_TRANSPARENT);
                image->SetRaycastTarget(false);
            }
            eng::Engine::Current()->DontDestroyOnLoad(blindUI);
            Func::SetupScreenUI(blindUI, KDefine::U_SORTING_ORDER_SCREEN_BLIND_UI);
        }
    }

    // Has to come before the sound settings, which are read from the record; otherwise the user's
    // saved mute and vibration choices would not be applied.
    Func::LoadUserRecord();
    CSndManager* snd = CSndManager::Instance();
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    // Both volumes are put at 1, and the user's choice is carried by the mute flags alone.
    snd->SetBGSndVolume(1);
    snd->SetFXSndsVolume(1);
    snd->SetIsMuteBGSnd(user.IsMuteBGSnd());
    snd->SetIsMuteFXSnds(user.IsMuteFXSnds());
    snd->IsDisableVibrate = user.IsDisableVibrate();
}

void CSubInitSceneManager::Setup() {
    // The base goes first, so that quality, the blind UI and the user record are dealt with before
    // the game's own data is loaded.
    CInitSceneManager::Setup();
    Func::LoadTable<CGameItemStoreInfoTable>(KDefine::m_G_SCRIPTABLE_PATH_GAME_ITEM_STORE_INFO_TABLE);
    CGameInfoStorage::Create();
    CBoardInfoStorage::Create();
    CAdsManager::Instance()->IsEnableNativeAds = false;
}
