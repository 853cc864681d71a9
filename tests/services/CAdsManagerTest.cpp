// Rewarded advertisements over the simulated SDK: the load, show, reward and close cycle,
// requests with nothing to show, a request while one is pending, a reward after its
// close, and the bounded retries of a unit that never fills.
#include "services/CAdsManager.h"
#include "engine/core/AdSdk.h"
#include "engine/core/Application.h"
#include "framework/schedule/CScheduleManager.h"
#include "platform/sim/SimAdSdk.h"
#include "services/CServicesLog.h"
#include "services/FuncServices.h"
#include "services/KServicesDefine.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// The tests drive the advertisement manager through a simulated SDK whose fill mode decides what a
// load or show leads to. The reward and close callbacks write into one list, so a single
// comparison checks which answers came, how often and in what order. Stepping the engine lets the
// SDK report back, and whatever is heard without a step was answered at once. UsePhone prepares
// the phone; a test that skips it runs as the desktop.
constexpr const char* UNIT = "unit-rewarded";

class CAdsManagerTest : public EngineFixture {
protected:
    // The engine must let go of the system before the fixture that holds it is destroyed. SDK and
    // platform are global, so they are reset for the next test.
    void TearDown() override {
        m_oEngine.RemoveSystem(&m_oSystem);
        eng::AdSdk::Install(nullptr);
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    }

    // A phone with the simulated SDK in the mode, the manager initialised with one unit.
    sim::SimAdSdk& UsePhone(sim::AdFill a_eFill) {
        // Platform and SDK have to be in place before Init, because on the desktop the manager
        // stays uninitialised.
        eng::Application::SetPlatform(eng::RuntimePlatform::Android);
        auto sdk = std::make_unique<sim::SimAdSdk>(a_eFill);
        // Moving the pointer does not move the object, so the reference holds until TearDown
        // installs nothing in its place.
        sim::SimAdSdk& ref = *sdk;
        eng::AdSdk::Install(std::move(sdk));
        m_oEngine.AddSystem(&m_oSystem);
        CScheduleManager::Instance();
        CAdsManager::STParameters params;
        params.m_stAppLovinParameters.m_oSDKKey = "key";
        params.m_stAppLovinParameters.m_oAdsIDList[std::string(KDefine::U_KEY_ADS_M_REWARD_ADS_ID)] = UNIT;
        Manager().Init(params);
        return ref;
    }

    CAdsManager& Manager() { return *CAdsManager::Instance(); }

    // Records what the caller hears, in order.
    CAdsManager::RewardCallback Reward() {
        // The text keeps the success flag and the unit's name, so a refusal and a reward cannot be
        // confused.
        return [this](CAdsManager*, const STAdsRewardInfo& a_stInfo, bool a_bIsSuccess) {
            m_oHeard.push_back(a_bIsSuccess ? "reward:" + a_stInfo.m_oName : "no-reward");
        };
    }
    CAdsManager::CloseCallback Close() {
        return [this](CAdsManager*) { m_oHeard.push_back("close"); };
    }

    // Waits for at most 120 steps, then checks again, so a load that never came is reported here
    // and not by a later comparison.
    void LoadAndWait() {
        Manager().LoadRewardAds(EAdsType::APP_LOVIN);
        StepUntil([&] { return Manager().IsLoadRewardAds(EAdsType::APP_LOVIN); }, 120);
        ASSERT_TRUE(Manager().IsLoadRewardAds(EAdsType::APP_LOVIN));
    }

    eng::AdSdkSystem m_oSystem;
    std::vector<std::string> m_oHeard;
};

// The two entry points differ: the manager answers a refusal and then the close, while the Func
// version gives only the close.
TEST_F(CAdsManagerTest, TheDesktopHasNoAdvertisementsAndAnswersAtOnce) {
    CAdsManager::STParameters params;
    Manager().Init(params);
    EXPECT_FALSE(Manager().IsInit);
    Manager().ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"no-reward", "close"}));
    m_oHeard.clear();
    Func::ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"close"})); // only the close, at once
}

TEST_F(CAdsManagerTest, AFilledAdvertisementPaysThenClosesThenLoadsTheNext) {
    sim::SimAdSdk& sdk = UsePhone(sim::AdFill::Fill);
    LoadAndWait();
    // The log is shared by the whole process, so the test compares with the count before the show
    // and not with a fixed number.
    const int shown = CServicesLog::Instance().NumAdsShown();
    Func::ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    EXPECT_TRUE(m_oHeard.empty()); // the show takes about a second of real time
    EXPECT_EQ(CServicesLog::Instance().NumAdsShown(), shown + 1);
    StepUntil([&] { return m_oHeard.size() >= 2; }, 180);
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{std::string("reward:") + UNIT, "close"}));
    // One load came from LoadAndWait and the second from the close, without a request by the
    // caller.
    EXPECT_EQ(sdk.numLoads(), 2); // the next one is on its way
}

TEST_F(CAdsManagerTest, NoRewardOnlyCloses) {
    UsePhone(sim::AdFill::NoReward);
    LoadAndWait();
    Func::ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    StepUntil([&] { return !m_oHeard.empty(); }, 180);
    // A few more steps would bring out a late reward or a second close.
    Step(5);
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"close"}));
}

// The second caller gets its refusal and close before any step is made, and the first caller's
// pair still arrives afterwards. Four entries in this order show that the callbacks of the two are
// not mixed up.
TEST_F(CAdsManagerTest, ASecondRequestWhileOneIsPendingIsAnsweredAtOnce) {
    UsePhone(sim::AdFill::Fill);
    LoadAndWait();
    Manager().ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    Manager().ShowRewardAds(
        EAdsType::APP_LOVIN,
        [this](CAdsManager*, const STAdsRewardInfo&, bool a_bIsSuccess) {
            m_oHeard.push_back(a_bIsSuccess ? "second-reward" : "second-no-reward");
        },
        [this](CAdsManager*) { m_oHeard.push_back("second-close"); });
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"second-no-reward", "second-close"}));
    StepUntil([&] { return m_oHeard.size() >= 4; }, 180);
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"second-no-reward", "second-close",
                                                  std::string("reward:") + UNIT, "close"}));
}

// Calls the result handlers by hand and makes no step, so the simulated SDK cannot add answers of
// its own. The first reward after the close is paid; the repeated one finds nothing left to pay.
TEST_F(CAdsManagerTest, ARewardThatComesJustAfterItsCloseIsStillPaidOnce) {
    UsePhone(sim::AdFill::Fill);
    LoadAndWait();
    Manager().ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    Manager().HandleCloseRewardAdsResult(EAdsType::APP_LOVIN);
    Manager().HandleRewardAdsResult(EAdsType::APP_LOVIN, {UNIT, ""}, true);
    Manager().HandleRewardAdsResult(EAdsType::APP_LOVIN, {UNIT, ""}, true);
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"close", std::string("reward:") + UNIT}));
}

TEST_F(CAdsManagerTest, AUnitThatNeverFillsIsTriedFiftyTimesThenWaits) {
    sim::SimAdSdk& sdk = UsePhone(sim::AdFill::Empty);
    Manager().LoadRewardAds(EAdsType::APP_LOVIN);
    // Each try takes half a second of real time to fail.
    Step(60 * 30);
    EXPECT_EQ(sdk.numLoads(), KDefine::U_MAX_TIMES_ADS_LOAD_TRY);
    EXPECT_EQ(Manager().RewardAdsLoadTryTimes(), KDefine::U_MAX_TIMES_ADS_LOAD_TRY);
    // An explicit load still tries once.
    Manager().LoadRewardAds(EAdsType::APP_LOVIN);
    // One second is time for the extra try to fail and another to begin; a count of just one more
    // shows that the retries did not start again.
    Step(60);
    EXPECT_EQ(sdk.numLoads(), KDefine::U_MAX_TIMES_ADS_LOAD_TRY + 1);
    Func::ShowRewardAds(EAdsType::APP_LOVIN, Reward(), Close());
    EXPECT_EQ(m_oHeard, (std::vector<std::string>{"close"}));
}

} // namespace
