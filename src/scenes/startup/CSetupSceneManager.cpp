#include "scenes/startup/CSetupSceneManager.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Application.h"
#include "foundation/Func.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/FuncScene.h"
#include "framework/scene/FuncScreen.h"
#include "game/records/FuncRecords.h"
#include "services/CAdsManager.h"
#include "services/CAppsFlyerManager.h"
#include "services/CDeviceMsgReceiver.h"
#include "services/CDeviceMsgSender.h"
#include "services/CFacebookManager.h"
#include "services/CFirebaseManager.h"
#include "services/CFlurryManager.h"
#include "services/CGameCenterManager.h"
#include "services/KDeviceDefine.h"
#include "services/KServicesDefine.h"
#include "services/LogFunc.h"
#include "tables/CLanguage.h"
#include "tables/CPluginInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/CValueTable.h"
#include "tables/FuncLocalize.h"
#include "tables/KTableDefine.h"

#include <algorithm>

namespace {

// Changes ASCII letters only, whatever the locale: "us" becomes "US", and other bytes stay as they
// are.
std::string ToUpper(std::string a_oText) {
    std::transform(a_oText.begin(), a_oText.end(), a_oText.begin(),
                   [](unsigned char c) { return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return a_oText;
}

// Turns the CTableError thrown by Instance() into null, so callers can go on without the table.
// Other exceptions still pass through.
template <typename T>
const T* TableOrNull() {
    try {
        return &T::Instance();
    } catch (const CTableError&) {
        return nullptr;
    }
}

// Clones a canvas prefab without a parent and keeps it across scene loads. Returns null when the
// clone could not be made, so callers must test the result.
eng::GameObject* CreateScreenUI(std::string_view a_oName, std::string_view a_oPath, int a_nSortingOrder) {
    eng::GameObject* ui = Func::CreateCloneObj(
        std::string(a_oName), CResManager::Instance()->GetPrefab(std::string(a_oPath)).get(), nullptr);
    if (!ui) return nullptr;
    eng::Engine::Current()->DontDestroyOnLoad(ui);
    Func::SetupScreenUI(ui, a_nSortingOrder);
    return ui;
}

} // namespace

void CSetupSceneManager::Start() {
    CSceneManager::Start();
    StartRoutine(DoStart());
}

eng::Routine CSetupSceneManager::DoStart() {
    // IsSetup turns true at the end of OnReceiveCountryCode, so a later entry neither loads nor
    // asks for anything again.
    if (IsSetup) co_return;
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    CDeviceMsgSender::Instance()->SendSetBuildModeMsg(false);
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    Func::LoadAppRecord();
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);

    if (IsAutoLoadTable) {
        // Both loads share one try: if the value table throws, the string table is not attempted.
        // The error is logged and the sequence goes on.
        try {
            CValueTable::Instance()->LoadValuesFromRes(
                std::string(KDefine::U_TABLE_PATH_G_COMMON_VALUE_TABLE));
            CStringTable::Instance()->LoadStringsFromRes(
                std::string(KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE));
        } catch (const CTableError& e) {
            Func::ShowLogError("set-up: common tables: {0}", e.what());
        }
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    }

    if (IsAutoInitManager) {
        CAdsManager::STParameters ads;
        // Without the plugin table the parameters keep their defaults, and Init is still called
        // with them.
        if (const CPluginInfoTable* plugins = TableOrNull<CPluginInfoTable>()) {
            ads.m_stAppLovinParameters.m_oSDKKey = plugins->AppLovinPluginInfo().m_oSDKKey;
            ads.m_stAppLovinParameters.m_oAdsIDList[std::string(KDefine::U_KEY_ADS_M_REWARD_ADS_ID)] =
                plugins->AppLovinPluginInfo().m_oRewardAdsID;
        }
        CAdsManager::Instance()->Init(ads);
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
        CFacebookManager::Instance()->Init(nullptr);
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
        CFirebaseManager::Instance()->Init({}, nullptr);
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
        CGameCenterManager::Instance()->Init(nullptr);
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
        CAppsFlyerManager::Instance()->Init({"", std::string(KDefine::G_APPS_FLYER_DEV_KEY)}, {});
        // Setup runs on both branches. Here it comes after the Init calls above, and
        // CSubSetupSceneManager's version sends a log event and loads records.
        Setup();
        co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    } else {
        Setup();
    }

    // Asked here so that the title can offer an update; the reply goes to the app
    // storage whenever it comes.
    if (Func::IsMobilePlatform()) CAppInfoStorage::Instance()->SetupStoreVersion();
    // The routine ends here; the rest of the start-up runs from the reply handlers.
    SendDeviceMsg(KDefine::B_CMD_GET_DEVICE_ID);
}

// Sends one of the two device requests; any command other than the device ID one asks for the
// country code. The awaited command is stored before sending, because OnReceiveDeviceMsg drops a
// reply that does not match it.
void CSetupSceneManager::SendDeviceMsg(std::string_view a_oCmd) {
    m_oWaitingCmd = std::string(a_oCmd);
    eng::Ref<CSetupSceneManager> self(this);
    auto handler = [self](const std::string& a_oCmd, const std::string& a_oMsg) {
        if (CSetupSceneManager* manager = self.Get()) manager->OnReceiveDeviceMsg(a_oCmd, a_oMsg);
    };
    // The time-out is armed only on a phone; elsewhere the sequence relies on the handler being
    // called.
    if (Func::IsMobilePlatform()) StartRoutine(DoWaitDeviceMsg(m_oWaitingCmd));
    if (a_oCmd == KDefine::B_CMD_GET_DEVICE_ID)
        CDeviceMsgSender::Instance()->SendGetDeviceIDMsg(handler);
    else
        CDeviceMsgSender::Instance()->SendGetCountryCodeMsg(handler);
}

// Takes the command by value: the argument comes from m_oWaitingCmd, which changes while this
// routine is suspended.
eng::Routine CSetupSceneManager::DoWaitDeviceMsg(std::string a_oCmd) {
    co_await eng::WaitForSecondsRealtime(KDefine::U_MAX_DELTA_TIME_SERVICE_REPLY);
    // The reply came in time, and m_oWaitingCmd is now empty or holds the next command. For
    // example, the device ID timer finds the country code command here and ends without effect.
    if (m_oWaitingCmd != a_oCmd) co_return;
    Func::ShowLogWarning("set-up: the device did not answer {0}; going on without it", a_oCmd);
    // Removes the pending handler first, then feeds an empty reply through the normal path, so a
    // silent device and an empty answer are treated alike.
    CDeviceMsgReceiver::Instance()->RemoveCallbackInfo(a_oCmd);
    OnReceiveDeviceMsg(a_oCmd, "");
}

void CSetupSceneManager::OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg) {
    if (a_oCmd != m_oWaitingCmd) return; // late, after its time-out
    // Must be cleared before the dispatch: OnReceiveDeviceID sends the next command and stores it
    // here. Clearing afterwards would erase that command, and the country code reply would be
    // dropped as late.
    m_oWaitingCmd.clear();
    if (a_oCmd == KDefine::B_CMD_GET_DEVICE_ID)
        OnReceiveDeviceID(a_oMsg);
    else if (a_oCmd == KDefine::B_CMD_GET_COUNTRY_CODE)
        OnReceiveCountryCode(a_oMsg);
}

void CSetupSceneManager::OnReceiveDeviceID(const std::string& a_oMsg) {
    CAppInfo& app = CAppInfoStorage::Instance()->AppInfo();
    // A real ID already in the record is kept, whatever the device says now. A missing or unknown
    // one is replaced, so a run that got no answer is made good by a later run that does.
    if (app.DeviceID().empty() || app.DeviceID() == KDefine::B_UNKNOWN_DEVICE_ID)
        app.SetDeviceID(a_oMsg.empty() ? std::string(KDefine::B_UNKNOWN_DEVICE_ID) : a_oMsg);
    Func::SaveAppRecord();
    SendDeviceMsg(KDefine::B_CMD_GET_COUNTRY_CODE);
}

void CSetupSceneManager::OnReceiveCountryCode(const std::string& a_oMsg) {
    // The device's answer, or without one "Unknown" (on a phone) or Korea (elsewhere),
    // stored in upper case; the language choice takes it as it was.
    std::string code = a_oMsg;
    if (!Func::IsMobilePlatform() || code.empty())
        code = std::string(Func::IsMobilePlatform() ? KDefine::B_UNKNOWN_COUNTRY_CODE
                                                    : KDefine::B_KOREA_COUNTRY_CODE);
    CAppInfoStorage* storage = CAppInfoStorage::Instance();
    storage->CountryCode = ToUpper(code);
    Func::SaveAppRecord();

    const std::string deviceID = storage->AppInfo().DeviceID();
    const STServiceParams countryData = {
        {std::string(KDefine::U_LOG_KEY_COUNTRY_CODE), storage->CountryCode}};
    CFlurryManager::Instance()->SetUserID(deviceID);
    CFirebaseManager* firebase = CFirebaseManager::Instance();
    firebase->SetAnalyticsUserID(deviceID);
    firebase->SetAnalyticsDatas(countryData);
    firebase->SetCrashUserID(deviceID);
    firebase->SetCrashDatas(countryData);

    if (IsAutoLoadTable) SetupLanguage(code);
    if (IsAutoInitManager) {
        const CPluginInfoTable* plugins = TableOrNull<CPluginInfoTable>();
        CFlurryManager::Instance()->Init(plugins ? plugins->FlurryPluginInfo().m_oAPIKey : std::string(),
                                         nullptr);
    }
    IsSetup = true;
    LogFunc::SendAppLaunchLog();
    StartRoutine(DoLoadAgreeScene());
}

void CSetupSceneManager::SetupLanguage(const std::string& a_oCountryCode) {
    CAppInfo& app = CAppInfoStorage::Instance()->AppInfo();
    const std::string language =
        CLanguage::ChooseStartLanguage(app.Language(), eng::Application::systemLanguage(), a_oCountryCode);
    app.SetLanguage(language);
    Func::SaveAppRecord();
    // The table first, then the broadcast, so every text refreshes in the new language.
    Func::AddLocalizedStringTable(language);
    Func::BroadcastMsg(KDefine::U_FUNC_NAME_RESET_LOCALIZE);
}

eng::Routine CSetupSceneManager::DoLoadAgreeScene() {
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    Func::LoadAdditiveScene(std::string(KDefine::B_SCENE_NAME_AGREE));
}

// Creates what does not exist yet. The Refs are static and the objects survive scene loads, so a
// second call finds them alive and makes no duplicates.
void CSetupSceneManager::Setup() {
    if (!m_oPopupUI)
        m_oPopupUI = CreateScreenUI(KDefine::SS_NAME_POPUP_UI, KDefine::IS_PATH_SCREEN_POPUP_UI,
                                    KDefine::U_SORTING_ORDER_SCREEN_POPUP_UI);
    if (!m_oTopmostUI)
        m_oTopmostUI = CreateScreenUI(KDefine::SS_NAME_TOPMOST_UI, KDefine::IS_PATH_SCREEN_TOPMOST_UI,
                                      KDefine::U_SORTING_ORDER_SCREEN_TOPMOST_UI);
    if (!m_oAbsoluteUI)
        m_oAbsoluteUI = CreateScreenUI(KDefine::SS_NAME_ABSOLUTE_UI, KDefine::IS_PATH_SCREEN_ABSOLUTE_UI,
                                       KDefine::U_SORTING_ORDER_SCREEN_ABSOLUTE_UI);
    // The roots are looked up on each call, also for a canvas made earlier. If a canvas could not
    // be created, its root is left as it was.
    if (eng::GameObject* ui = m_oPopupUI.Get())
        ScreenPopupUIRoot = ui->Find(KDefine::U_OBJ_NAME_SCREEN_POPUP_UI_ROOT);
    if (eng::GameObject* ui = m_oTopmostUI.Get())
        ScreenTopmostUIRoot = ui->Find(KDefine::U_OBJ_NAME_SCREEN_TOPMOST_UI_ROOT);
    if (eng::GameObject* ui = m_oAbsoluteUI.Get())
        ScreenAbsoluteUIRoot = ui->Find(KDefine::U_OBJ_NAME_SCREEN_ABSOLUTE_UI_ROOT);
    if (!m_oTimerManager) {
        m_oTimerManager = Func::CreateCloneObj(
            std::string(KDefine::SS_NAME_TIMER_MANAGER),
            CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_SS_TIMER_MANAGER)).get(),
            nullptr);
        if (eng::GameObject* timers = m_oTimerManager.Get())
            eng::Engine::Current()->DontDestroyOnLoad(timers);
    }
}

// The flags are set here because DoStart, launched from Start, reads them after its first waits.
void CSubSetupSceneManager::Awake() {
    CSetupSceneManager::Awake();
    IsAutoLoadTable = true;
    IsAutoInitManager = true;
}

// The user event is sent from the user record, which must therefore be loaded before this scene;
// the game and board records are loaded after it.
void CSubSetupSceneManager::Setup() {
    CSetupSceneManager::Setup();
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    LogFunc::SendUserLog(user.TotalPlayTime(), user.SumSessions(), user.SumPlayTimes(), user.NumCoins());
    Func::LoadGameRecord();
    Func::LoadBoardRecord();
}
