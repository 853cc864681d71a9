#include "app/AppSetup.h"

#include "app/demo/DemoComponents.h"

#include "data/codec/CMessagePackRegister.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/AdSdk.h"
#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/DevicePlugin.h"
#include "engine/core/Engine.h"
#include "foundation/Func.h"
#include "framework/base/FrameworkComponents.h"
#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/CAlertPopup.h"
#include "framework/popup/CToastPopupManager.h"
#include "framework/scene/CLoadingSceneManager.h"
#include "game/GameComponents.h"
#include "platform/sim/SimAdSdk.h"
#include "platform/sim/SimDevicePlugin.h"
#include "scenes/ScenesComponents.h"
#include "scenes/startup/CInitSceneManager.h"
#include "services/CDeviceMsgSender.h"
#include "services/CGameCenterManager.h"
#include "services/CServiceContext.h"
#include "services/CServicesLog.h"
#include "tables/CLanguage.h"
#include "tables/CLocalizer.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/KTableDefine.h"
#include "tables/TablesComponents.h"

#include <memory>

namespace kestrova {
namespace {
std::unique_ptr<eng::DevicePluginSystem> g_oDevicePluginSystem;
std::unique_ptr<eng::AdSdkSystem> g_oAdSdkSystem;
constexpr float kStoreVersionTimeout = 30.0f;
// Long enough to read the sentence, as it comes unasked.
constexpr float kSaveFailedToastSeconds = 4.0f;

// Asks the device for the store's latest build number of this app; the reply goes to
// the app record's storage.
void QueryStoreVersion(CAppInfoStorage&) {
    // The strings are copied inside the try block, so they are still there for the message below.
    // If the project table can't be had, a warning is logged and nothing is sent.
    std::string appId, buildNumber;
    try {
        const STProjectInfo& info = CProjectInfoTable::Instance().ProjectInfo();
        appId = info.m_oAppID;
        buildNumber = info.m_oBuildNumber;
    } catch (const CTableError& e) {
        Func::ShowLogWarning("store version: no project table: {0}", e.what());
        return;
    }
    CDeviceMsgSender::Instance()->SendGetStoreVersionMsg(
        appId, buildNumber, kStoreVersionTimeout, [](const std::string& a_oCmd, const std::string& a_oMsg) {
            // The reply arrives later, when the storage may not exist; it is then dropped.
            if (CAppInfoStorage::IsCreated()) CAppInfoStorage::Instance()->OnReceiveDeviceMsg(a_oCmd, a_oMsg);
        });
}
// Any mode other than the two tested gives Fill, and that includes an empty string.
sim::AdFill ToAdFill(const std::string& a_oMode) {
    if (a_oMode == "empty") return sim::AdFill::Empty;
    if (a_oMode == "noreward") return sim::AdFill::NoReward;
    return sim::AdFill::Fill;
}

// What the services report about the player, read from the records at the time of each
// report.
void SetupServiceContext() {
    // Each entry is a function rather than a value, so a change to the records shows in the next
    // report. Where a record doesn't exist yet, the entry gives an empty string, no time or false
    // instead of failing.
    STServiceContext context;
    context.m_oDeviceID = [] {
        return CAppInfoStorage::IsCreated() ? CAppInfoStorage::Instance()->AppInfo().DeviceID()
                                            : std::string();
    };
    context.m_oPlatformName = [] {
        return CAppInfoStorage::IsCreated() ? CAppInfoStorage::Instance()->PlatformName : std::string();
    };
    context.m_oUserType = [] {
        if (!CUserInfoStorage::IsCreated()) return std::string();
        switch (CUserInfoStorage::Instance()->UserInfo().UserType()) {
        case EUserType::USER_A:
            return std::string("USER_A");
        case EUserType::USER_B:
            return std::string("USER_B");
        // A user type other than the two named is reported as "NONE", which differs from the empty
        // string given when there is no user record.
        default:
            return std::string("NONE");
        }
    };
    context.m_oUTCInstallTime = []() -> std::optional<std::chrono::sys_seconds> {
        if (!CAppInfoStorage::IsCreated()) return std::nullopt;
        const STDateTime& t = CAppInfoStorage::Instance()->AppInfo().UTCInstallTime();
        const std::chrono::year_month_day day{std::chrono::year(t.m_nYear),
                                              std::chrono::month(unsigned(t.m_nMonth)),
                                              std::chrono::day(unsigned(t.m_nDay))};
        // A date that isn't on the calendar, such as month 0 or 30 February, gives no install
        // time. The time of day isn't checked here.
        if (!day.ok()) return std::nullopt;
        // The fields are taken as UTC and added up: 02:30:05 puts 9005 seconds on top of the day's
        // midnight.
        return std::chrono::sys_days(day) + std::chrono::hours(t.m_nHour) +
               std::chrono::minutes(t.m_nMinute) + std::chrono::seconds(t.m_nSecond);
    };
    context.m_oIsAgree = [] {
        return CUserInfoStorage::IsCreated() && CUserInfoStorage::Instance()->UserInfo().IsAgree();
    };
    context.m_oBuildVersion = [] {
        try {
            return CProjectInfoTable::Instance().ProjectInfo().m_oBuildVersion;
        } catch (const CTableError&) {
            // A project table that can't be read leaves the version empty, so a report can still
            // be made without it.
            return std::string();
        }
    };
    CServiceContext::Set(std::move(context));
}

// Addresses go to the desktop's handler and are remembered; a shared text goes to the
// clipboard (desktop, with a toast saying so) or to the simulated phone's share sheet.
void SetupOutsideHandlers(eng::Backend* a_pBackend) {
    // Both handlers keep the raw back end pointer, so the back end must outlive them, up to the
    // call to ClearUpwardHooks.
    eng::Application::SetUrlOpener([a_pBackend](const std::string& a_oURL) {
        CServicesLog::Instance().AddOpenedURL(a_oURL);
        // With no back end, or one that returns false, the address is only written to the log.
        if (!a_pBackend || !a_pBackend->OpenURL(a_oURL))
            Func::ShowLog(KDefine::B_LOG_COLOR_INFO, "open URL: {0}", a_oURL);
    });
    CDeviceMsgSender::SetShareHandler([a_pBackend](const std::string& a_oMsg, const std::string&,
                                                   CDeviceMsgSender::ShareCallback a_oCallback) {
        CServicesLog::Instance().AddShared(a_oMsg);
        if (!eng::Application::isMobilePlatform()) {
            if (a_pBackend) a_pBackend->SetClipboardText(a_oMsg);
            CToastPopupManager::Instance()->ShowToastPopup(
                CStringTable::Instance()->GetString("G_SHARE_COPIED_TOAST_MSG"));
        }
        // The callback may be empty. It is told of success in either case, with "sim" or
        // "clipboard" naming the way the text went.
        if (a_oCallback) a_oCallback(true, eng::Application::isMobilePlatform() ? "sim" : "clipboard");
    });
}

} // namespace

void RegisterComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a second call returns at once and no type is registered
    // twice.
    registered = true;
    CMessagePackRegister::RegisterMessagePack();
    RegisterFrameworkComponents();
    RegisterTablesComponents();
    RegisterGameComponents();
    RegisterScenesComponents();
    RegisterDemoComponents();
}

namespace {

// The hooks the app installs into the layers below it: installed and cleared together, so
// a run that ends leaves none behind for the next engine.
void InstallUpwardHooks(eng::Backend* a_pBackend) {
    SetupServiceContext();
    SetupOutsideHandlers(a_pBackend);
    CAppInfoStorage::SetStoreVersionQuery(QueryStoreVersion);
    CActivityIndicatorManager::SetSpinnerSender(
        [](bool a_bIsStart) { CDeviceMsgSender::Instance()->SendActivityIndicatorMsg(a_bIsStart); });
    // Alerts take the Thai font while the game is in Thai, like every localized text.
    CAlertPopup::SetFontPathGetter([] {
        return CLocalizer::CurrentLanguage() == CLanguage::THAI ? std::string(KDefine::G_FONT_PATH_THAI)
                                                                : std::string();
    });
    CLocalizer::SetLanguageProvider([] {
        return CAppInfoStorage::IsCreated() ? CAppInfoStorage::Instance()->AppInfo().Language()
                                            : std::string();
    });
    // Saves that fail leave the game playing on; the player hears of it once (not while the
    // game closes: its objects are going).
    CSaveQueue::Instance().SetAlert([] {
        if (eng::Application::isQuitting()) return;
        CToastPopupManager::Instance()->ShowToastPopup(
            CStringTable::Instance()->GetString("G_SAVE_FAILED_TOAST_MSG"), kSaveFailedToastSeconds);
    });
}

void ClearUpwardHooks() {
    CSaveQueue::Instance().SetAlert(nullptr);
    CAppInfoStorage::SetStoreVersionQuery(nullptr);
    CActivityIndicatorManager::SetSpinnerSender(nullptr);
    CAlertPopup::SetFontPathGetter(nullptr);
    CLocalizer::SetLanguageProvider(nullptr);
    CLoadingSceneManager::Callback = nullptr;
    eng::Application::SetUrlOpener(nullptr);
    CDeviceMsgSender::SetShareHandler(nullptr);
}
} // namespace

// The platform must already be chosen when this runs, as the Android branch depends on it. The log
// is reset first, so that it holds only what this run opens and shares.
void SetupPlatform(eng::Engine& a_rEngine, const Options& a_oOptions, eng::Backend* a_pBackend) {
    CServicesLog::Instance().Reset();
    CServicesLog::SetVerbose(a_oOptions.verbose);
    InstallUpwardHooks(a_pBackend);
    // The window keeps its size when there is no visible window to fit or when the command line
    // named a size.
    CInitSceneManager::IsKeepWindowSize = a_oOptions.headless || !a_oOptions.windowSize.empty();
    CGameCenterManager::IsLoginAnswered = !a_oOptions.deviceSilent;
    if (eng::Application::platform() == eng::RuntimePlatform::Android) {
        sim::SimDeviceConfig config;
        // With no country given, the config keeps its own default.
        if (!a_oOptions.country.empty()) config.countryCode = a_oOptions.country;
        config.storeVersion = a_oOptions.storeVersion;
        config.isAnswering = !a_oOptions.deviceSilent;
        // The plugin goes in before the system that serves it is added to the engine; the ad SDK
        // below follows the same order.
        eng::DevicePlugin::Install(std::make_unique<sim::SimDevicePlugin>(config));
        g_oDevicePluginSystem = std::make_unique<eng::DevicePluginSystem>();
        a_rEngine.AddSystem(g_oDevicePluginSystem.get());
        eng::AdSdk::Install(std::make_unique<sim::SimAdSdk>(ToAdFill(a_oOptions.ads)));
        g_oAdSdkSystem = std::make_unique<eng::AdSdkSystem>();
        a_rEngine.AddSystem(g_oAdSdkSystem.get());
    }
}

void TearDownPlatform(eng::Engine& a_rEngine) {
    // Removal comes before the resets further down, so the engine never holds a pointer to a
    // destroyed system. On the desktop both pointers are null and these two lines do nothing.
    if (g_oDevicePluginSystem) a_rEngine.RemoveSystem(g_oDevicePluginSystem.get());
    if (g_oAdSdkSystem) a_rEngine.RemoveSystem(g_oAdSdkSystem.get());
    eng::DevicePlugin::Install(nullptr);
    eng::DevicePlugin::SetReplyHandler(nullptr);
    eng::AdSdk::Install(nullptr);
    eng::AdSdk::SetEventHandler(nullptr);
    g_oDevicePluginSystem.reset();
    g_oAdSdkSystem.reset();
    ClearUpwardHooks();
}

} // namespace kestrova
