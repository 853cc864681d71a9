#include "app/AppSetup.h"

#include "app/demo/DemoComponents.h"

#include "data/codec/CMessagePackRegister.h"
#include "data/storage/CAppInfoStorage.h"
#include "engine/core/Application.h"
#include "engine/core/DevicePlugin.h"
#include "engine/core/Engine.h"
#include "foundation/Func.h"
#include "framework/base/FrameworkComponents.h"
#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/CAlertPopup.h"
#include "game/GameComponents.h"
#include "platform/sim/SimDevicePlugin.h"
#include "services/CDeviceMsgSender.h"
#include "tables/CLanguage.h"
#include "tables/CLocalizer.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CTableError.h"
#include "tables/KTableDefine.h"
#include "tables/TablesComponents.h"

#include <memory>

namespace kestrova {
namespace {
std::unique_ptr<eng::DevicePluginSystem> g_oDevicePluginSystem;
constexpr float kStoreVersionTimeout = 30.0f;

// Asks the device for the store's latest build number of this app; the reply goes to
// the app record's storage.
void QueryStoreVersion(CAppInfoStorage&) {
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
            if (CAppInfoStorage::IsCreated()) CAppInfoStorage::Instance()->OnReceiveDeviceMsg(a_oCmd, a_oMsg);
        });
}
} // namespace

void RegisterComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CMessagePackRegister::RegisterMessagePack();
    RegisterFrameworkComponents();
    RegisterTablesComponents();
    RegisterGameComponents();
    RegisterDemoComponents();
}

void SetupPlatform(eng::Engine& a_rEngine, const Options& a_oOptions) {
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
    if (eng::Application::platform() == eng::RuntimePlatform::Android) {
        sim::SimDeviceConfig config;
        if (!a_oOptions.country.empty()) config.countryCode = a_oOptions.country;
        eng::DevicePlugin::Install(std::make_unique<sim::SimDevicePlugin>(config));
        g_oDevicePluginSystem = std::make_unique<eng::DevicePluginSystem>();
        a_rEngine.AddSystem(g_oDevicePluginSystem.get());
    }
}

void TearDownPlatform(eng::Engine& a_rEngine) {
    if (g_oDevicePluginSystem) a_rEngine.RemoveSystem(g_oDevicePluginSystem.get());
    eng::DevicePlugin::Install(nullptr);
    eng::DevicePlugin::SetReplyHandler(nullptr);
    g_oDevicePluginSystem.reset();
}

} // namespace kestrova
