// The analytics, attribution, social and leaderboard managers: what reaches each service
// on the desktop and on a phone, the events kept until the attribution service starts,
// and the fields of the game events.
#include "engine/core/Application.h"
#include "framework/schedule/CScheduleManager.h"
#include "services/CAppsFlyerManager.h"
#include "services/CFacebookManager.h"
#include "services/CFirebaseManager.h"
#include "services/CFlurryManager.h"
#include "services/CGameCenterManager.h"
#include "services/CServiceContext.h"
#include "services/CServicesLog.h"
#include "services/FuncServices.h"
#include "services/KServicesDefine.h"
#include "services/LogFunc.h"
#include "support/EngineFixture.h"

namespace {

// Runs the managers against the shared CServicesLog, which records what each service would
// receive. SetUp empties that log and supplies fixed device, platform and user values, so events
// can be compared with literal texts; the helpers read the log by service, by position or by
// parameter.
class ServiceManagersTest : public EngineFixture {
protected:
    void SetUp() override {
        CServicesLog::Instance().Reset();
        CScheduleManager::Instance();
        STServiceContext context;
        context.m_oDeviceID = [] { return std::string("device-1"); };
        context.m_oPlatformName = [] { return std::string("Google"); };
        context.m_oUserType = [] { return std::string("USER_B"); };
        CServiceContext::Set(context);
    }
    void TearDown() override {
        // The context and the platform are global, so both are put back for the tests that follow.
        CServiceContext::Set({});
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    }
    static std::vector<std::string> Names(std::string_view a_oService) {
        std::vector<std::string> out;
        for (const STServiceEvent& e : CServicesLog::Instance().Events())
            if (e.m_oService == a_oService) out.push_back(e.m_oName);
        return out;
    }
    // Needs at least one logged event. The result refers into the log itself, so read it before
    // sending or resetting anything.
    static const STServiceEvent& Last() { return CServicesLog::Instance().Events().back(); }
    // Returns the first value stored under the key. The marker text tells a missing field from one
    // that is present but empty.
    static std::string Param(const STServiceEvent& a_stEvent, const std::string& a_oKey) {
        for (const auto& [key, value] : a_stEvent.m_oParams)
            if (key == a_oKey) return value;
        return "<absent>";
    }
    // The service does not start inside Init but during later frames, hence the stepping, which
    // gives up after 10 frames. Callers that depend on the start check IsInit or the events
    // themselves.
    void StartAttribution() {
        CAppsFlyerManager::Instance()->Init({"", "dev-key"}, {});
        StepUntil([] { return CAppsFlyerManager::Instance()->IsInit; }, 10);
    }
};

TEST_F(ServiceManagersTest, OnTheDesktopOnlyTheAttributionServiceStarts) {
    bool answered = false;
    // The flag is inverted: answered turns true only if the callback runs and reports that the
    // service did not start.
    CFirebaseManager::Instance()->Init({}, [&](CFirebaseManager*, bool a_bIsInit) { answered = !a_bIsInit; });
    CFlurryManager::Instance()->Init("key", nullptr);
    CFacebookManager::Instance()->Init(nullptr);
    CGameCenterManager::Instance()->Init(nullptr);
    StartAttribution();
    LogFunc::SendAppLaunchLog();
    Func::UpdateScore(96);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(CAppsFlyerManager::Instance()->IsInit);
    // The log also holds what Init and the launch event produced, so a single entry from another
    // service fails the test.
    for (const STServiceEvent& e : CServicesLog::Instance().Events())
        EXPECT_EQ(e.m_oService, "attribution") << e.m_oName;
    // The score of 96 sent above must not arrive, as the leaderboard service is not running on the
    // desktop.
    EXPECT_EQ(CServicesLog::Instance().LeaderboardScore(), 0);
}

TEST_F(ServiceManagersTest, EventsSentBeforeTheAttributionServiceStartsAreDeliveredInOrder) {
    CAppsFlyerManager* manager = CAppsFlyerManager::Instance();
    manager->SendLog("early", {{"option2", "a"}});
    manager->Init({"", "dev-key"}, {});
    // Sent after Init but before the service has started, so it is held back like the event sent
    // before Init. Only "Init" is in the log at this point.
    manager->SendLog("same-step");
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"Init"}));
    StepUntil([&] { return manager->IsInit; }, 10);
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"Init", "Start", "early", "same-step"}));
    // The event was sent without parameters; the device identifier from the context is added on
    // its way to the service.
    EXPECT_EQ(Param(Last(), "DeviceID"), "device-1");
    // The bound: the oldest are kept, the rest dropped.
    CServicesLog::Instance().Reset();
    // A separate manager that is never initialised, so its events have nowhere to go. Sending five
    // more than the limit exercises the full queue, and none of them may show up in the log.
    CAppsFlyerManager fresh;
    for (std::size_t i = 0; i < CAppsFlyerManager::MAX_NUM_PENDING_LOGS + 5; ++i)
        fresh.SendLog("e");
    EXPECT_TRUE(CServicesLog::Instance().Events().empty());
}

TEST_F(ServiceManagersTest, AttributionEventsKeepTheirOwnDeviceID) {
    StartAttribution();
    CAppsFlyerManager::Instance()->SendLog("x", {{"DeviceID", "mine"}});
    // A field given by the caller wins over the common one of the same name, while the missing
    // Platform is still filled in.
    EXPECT_EQ(Param(Last(), "DeviceID"), "mine");
    EXPECT_EQ(Param(Last(), "Platform"), "Google");
}

TEST_F(ServiceManagersTest, GameEventsCarryTheCommonFieldsAndTheirOwnInOrder) {
    StartAttribution();
    // A price of 0 leaves the option4 field out altogether, whereas 150 below is written as "150".
    LogFunc::SendCItemGetLog("ItemA", 0);
    EXPECT_EQ(Last().m_oName, "c_item_get");
    EXPECT_EQ(Param(Last(), "option4"), "<absent>"); // an advertisement pack costs nothing
    LogFunc::SendCItemGetLog("ItemB", 150);
    EXPECT_EQ(Param(Last(), "option4"), "150");
    LogFunc::SendISceneResultLog(512, 1000, {12.5f, 0, 0}, 30);
    std::vector<std::string> keys;
    for (const auto& [key, value] : Last().m_oParams)
        keys.push_back(key);
    // The whole sequence is compared, not just the presence of keys: the dates come first, then
    // the numbered options, and the attribution manager's two fields close the list.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"log_date", "install_date", "option1", "option2", "option3",
                                        "option4", "option5", "option6", "option7", "DeviceID", "Platform"}));
    EXPECT_EQ(Param(Last(), "option1"), "USER_B");
    // Numbers are written in their short form: 12.5 keeps one decimal and 0 has none.
    EXPECT_EQ(Param(Last(), "option4"), "12.5");
    EXPECT_EQ(Param(Last(), "option5"), "0");
    LogFunc::SendISceneContinueLog(64, 300, 1, 3, 9);
    EXPECT_EQ(Param(Last(), "option4"), "2"); // this offer counts as one more continue
}

TEST_F(ServiceManagersTest, TheReportingDayIsEightHoursBehindUniversalTime) {
    using namespace std::chrono;
    EXPECT_EQ(LogFunc::ToLogDate(sys_days(year(2026) / 12 / 25) + hours(7)), "20261224");
    EXPECT_EQ(LogFunc::ToLogDate(sys_days(year(2026) / 12 / 25) + hours(8)), "20261225");
    // Far past the range of the system clock's nanoseconds (2262), as a replay may say.
    EXPECT_EQ(LogFunc::ToLogDate(sys_days(year(2300) / 3 / 1) + hours(7)), "23000228");
    EXPECT_EQ(LogFunc::ToLogDate(sys_days(year(9999) / 12 / 31) + hours(23)), "99991231");
    EXPECT_EQ(LogFunc::ToLogReal(1e20), "100000000000000000000.000000");
}

TEST_F(ServiceManagersTest, OnAPhoneTheLaunchReachesFourServicesAndTheLeaderboardKeepsTheBest) {
    // The platform has to change before the Init calls, because on the desktop these services do
    // not start.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    CFirebaseManager::Instance()->Init({}, nullptr);
    CFlurryManager::Instance()->Init("key", nullptr);
    CFacebookManager::Instance()->Init(nullptr);
    bool loggedIn = false;
    CGameCenterManager::Instance()->Init(nullptr);
    CGameCenterManager::Instance()->Login(
        [&](CGameCenterManager*, bool a_bIsLogin) { loggedIn = a_bIsLogin; });
    StartAttribution();
    Step(2);
    EXPECT_TRUE(loggedIn);
    // Drops the events of the start-up, so that the comparison below sees only what the launch
    // itself sends.
    CServicesLog::Instance().Reset();
    LogFunc::SendAppLaunchLog();
    std::vector<std::string> services;
    for (const STServiceEvent& e : CServicesLog::Instance().Events())
        services.push_back(e.m_oService);
    EXPECT_EQ(services, (std::vector<std::string>{"analytics2", "social", "analytics", "attribution"}));
    Func::UpdateScore(96);
    Func::UpdateScore(40);
    // The later score of 40 does not replace the 96.
    EXPECT_EQ(CServicesLog::Instance().LeaderboardScore(), 96);
}

TEST_F(ServiceManagersTest, TheLogIsBounded) {
    for (std::size_t i = 0; i < KDefine::U_MAX_NUM_SERVICE_EVENTS + 3; ++i)
        CServicesLog::Instance().AddEvent("s", std::to_string(i));
    // Three events too many push out the three oldest, named "0", "1" and "2", so "3" is now at
    // the front. The attribution manager's waiting queue works the other way round and keeps its
    // oldest.
    EXPECT_EQ(CServicesLog::Instance().Events().size(), KDefine::U_MAX_NUM_SERVICE_EVENTS);
    EXPECT_EQ(CServicesLog::Instance().NumDroppedEvents(), 3u);
    EXPECT_EQ(CServicesLog::Instance().Events().front().m_oName, "3");
}

} // namespace
