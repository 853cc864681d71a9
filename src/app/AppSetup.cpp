#include "app/AppSetup.h"

#include "app/demo/DemoComponents.h"

#include "data/CAppInfoStorage.h"
#include "data/CMessagePackRegister.h"
#include "engine/Application.h"
#include "engine/DevicePlugin.h"
#include "engine/Engine.h"
#include "platform/sim/SimDevicePlugin.h"
#include "tables/CLocalizer.h"
#include "tables/TablesComponents.h"

#include <memory>

namespace kestrova {
namespace {
std::unique_ptr<eng::DevicePluginSystem> g_oDevicePluginSystem;
}

void RegisterComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CMessagePackRegister::RegisterMessagePack();
    RegisterTablesComponents();
    RegisterDemoComponents();
}

void SetupPlatform(eng::Engine& a_rEngine, const Options& a_oOptions) {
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
