/*
 * Runs the platform setup against a real engine and observes it through the app info storage, the
 * message sender and the services log. A test chooses the platform first, then calls
 * SetupPlatform, then acts and steps frames where a reply is awaited. The platform is state shared
 * by the whole process, so the fixture puts it back after each test.
 */
#include "app/AppSetup.h"

#include "data/storage/CAppInfoStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "services/CDeviceMsgSender.h"
#include "services/CServicesLog.h"
#include "tables/CProjectInfoTable.h"
#include "tables/KTableDefine.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

class AppSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets");
        RegisterComponents();
    }
    // Without the reset to LinuxPlayer, a test that chose Android would hand that platform to the
    // next one.
    void TearDown() override {
        TearDownPlatform(engine);
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1 / 60.f);
    }
    eng::Engine engine;
};

TEST_F(AppSetupTest, SimulatedPhoneAnswersTheStoreVersionQuery) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    Options options;
    options.country = "DE";
    SetupPlatform(engine, options);
    // Must exist before the version query is checked, since the expected build number is read from
    // it.
    CProjectInfoTable::Create(std::string(KDefine::U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE));
    CAppInfoStorage* storage = CAppInfoStorage::Instance();
    storage->SetupStoreVersion();
    EXPECT_FALSE(storage->IsLoadStoreVersion); // replies come between frames, never at once
    Frames(2);
    EXPECT_TRUE(storage->IsLoadStoreVersion);
    EXPECT_TRUE(storage->IsValidStoreVersion);
    // The simulated store knows no newer build than the one asked about.
    EXPECT_EQ(storage->StoreVersion, CProjectInfoTable::Instance().ProjectInfo().m_oBuildNumber);
}

TEST_F(AppSetupTest, DesktopHasNoStoreToAsk) {
    SetupPlatform(engine, Options{});
    CAppInfoStorage* storage = CAppInfoStorage::Instance();
    storage->SetupStoreVersion();
    // The same two frames that bring the phone its reply, so the flag is not false merely because
    // too little time has passed.
    Frames(2);
    EXPECT_FALSE(storage->IsLoadStoreVersion);
}

TEST_F(AppSetupTest, SharingIsRecordedOnBothPlatforms) {
    for (auto platform : {eng::RuntimePlatform::LinuxPlayer, eng::RuntimePlatform::Android}) {
        eng::Application::SetPlatform(platform);
        SetupPlatform(engine, Options{});
        std::string target;
        // No frame is stepped before the checks, so the callback has to run within this call; a
        // failure leaves the target empty.
        CDeviceMsgSender::Instance()->SendShareMsg("I scored 96",
                                                   [&](bool a_bIsSuccess, const std::string& a_oTarget) {
                                                       if (a_bIsSuccess) target = a_oTarget;
                                                   });
        // Exactly one entry is expected in both passes, so the first pass's message must be gone
        // by the second.
        EXPECT_EQ(CServicesLog::Instance().Shared(), std::deque<std::string>{"I scored 96"});
        // The desktop copies the text and says so in a toast.
        EXPECT_EQ(target, platform == eng::RuntimePlatform::Android ? "sim" : "clipboard");
        // The fixture tears down once more after the last pass, so a repeated teardown has to be
        // harmless.
        TearDownPlatform(engine);
    }
}

TEST_F(AppSetupTest, OpenedAddressesAreRecorded) {
    SetupPlatform(engine, Options{});
    eng::Application::OpenURL("mailto:a@b");
    EXPECT_EQ(CServicesLog::Instance().OpenedURLs(), std::deque<std::string>{"mailto:a@b"});
}

} // namespace
} // namespace kestrova
