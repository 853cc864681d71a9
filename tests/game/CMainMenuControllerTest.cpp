// The shared menu on the title's own layout: the settings group, the sound and
// vibration toggles with their images and the support mail.
#include "game/menu/CMainMenuController.h"
#include "data/DataTestUtil.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentFactory.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/UIFixture.h"
#include "framework/sound/CSndManager.h"
#include "game/menu/FuncMenu.h"
#include "services/CDeviceMsgSender.h"
#include "services/CServicesLog.h"
#include "tables/CProjectInfoTable.h"
#include "tables/KTableDefine.h"

#include <fstream>

namespace {

class CMainMenuControllerTest : public UIFixture {
protected:
    // The menu of a phone, which offers the vibration toggle.
    void SetUp() override { Open(eng::RuntimePlatform::Android); }
    void Open(eng::RuntimePlatform a_ePlatform) {
        eng::Application::SetPlatform(a_ePlatform);
        // The toggles save the user record: into a folder of the test's own.
        eng::Application::SetPersistentDataPath(m_oDataDir.Path().string());
        eng::ComponentFactory::Register<CMainMenuController>("CMainMenuController");
        std::ifstream in(KESTROVA_SOURCE_DIR "/assets/Scenes/01.TitleScene.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        nlohmann::json bottom;
        for (const auto& object : scene["objects"])
            FindNode(object, "BottomBtnRoot", bottom);
        ASSERT_TRUE(bottom.is_object());
        nlohmann::json root = {{"name", "SceneManager"},
                               {"components", {{{"type", "CMainMenuController"}}}},
                               {"children", {bottom}}};
        eng::GameObject* object = eng::Instantiate(*AddPrefab("Test/Menu", root), m_pPopupRoot);
        m_pMenu = object->GetComponent<CMainMenuController>();
        m_pRoot = object->Find("BottomBtnRoot");
        CServicesLog::Instance().Reset();
        CDeviceMsgSender::Instance();
        CUserInfoStorage::Instance()->Reset();
        m_pMenu->Init(nullptr, m_pRoot);
    }
    void TearDown() override {
        eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
        eng::Application::SetUrlOpener(nullptr);
        CSaveQueue::Instance().Flush(); // before the folder goes
        eng::Application::SetPersistentDataPath("");
    }

    // Searches depth first and does not stop at a match: with several nodes of one name the last
    // one visited wins. a_oOut is left untouched when there is none, and a node without a name
    // counts as "".
    static void FindNode(const nlohmann::json& a_oNode, const std::string& a_oName, nlohmann::json& a_oOut) {
        if (a_oNode.value("name", "") == a_oName) a_oOut = a_oNode;
        if (a_oNode.contains("children"))
            for (const auto& child : a_oNode["children"])
                FindNode(child, a_oName, a_oOut);
    }
    // Gives "" for a missing Image and for an Image without a sprite. The child itself has to
    // exist, as the result of Find is used directly.
    std::string SpriteOf(const char* a_pName) {
        auto* image = m_pRoot->Find(a_pName)->GetComponent<eng::Image>();
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    eng::Vec3 PosOf(const char* a_pName) { return m_pRoot->Find(a_pName)->transform()->localPosition(); }
    // Returns a reference into the storage, so setters change the stored user at once, while the
    // images follow only when the menu updates its UI.
    CUserInfo& User() { return CUserInfoStorage::Instance()->UserInfo(); }

    TempDir m_oDataDir;
    CMainMenuController* m_pMenu = nullptr;
    eng::GameObject* m_pRoot = nullptr;
};

TEST_F(CMainMenuControllerTest, SoundToggleFlipsMusicAndEffectsEachAndShowsOffOnlyWhenBothAreMuted) {
    EXPECT_EQ(SpriteOf("SndBtn"), "G_Setting_BGM_ON");
    m_pMenu->OnTouchSndBtn();
    EXPECT_TRUE(User().IsMuteBGSnd());
    EXPECT_TRUE(User().IsMuteFXSnds());
    EXPECT_EQ(SpriteOf("SndBtn"), "G_Setting_BGM_OFF");
    EXPECT_TRUE(CSndManager::Instance()->IsMuteFXSnds());

    // A mixed state: one sound still plays, so the button shows ON. The press inverts each flag by
    // itself, turning muted music and audible effects into audible music and muted effects, rather
    // than setting both alike.
    User().SetIsMuteBGSnd(true);
    User().SetIsMuteFXSnds(false);
    m_pMenu->UpdateUIState();
    EXPECT_EQ(SpriteOf("SndBtn"), "G_Setting_BGM_ON");
    m_pMenu->OnTouchSndBtn();
    EXPECT_FALSE(User().IsMuteBGSnd());
    EXPECT_TRUE(User().IsMuteFXSnds());
}

TEST_F(CMainMenuControllerTest, VibrationSwitchedOnConfirmsWithAShortVibration) {
    // A fresh user starts with vibration off.
    EXPECT_EQ(SpriteOf("VibrateBtn"), "G_Setting_Vibrate_OFF");
    m_pMenu->OnTouchVibrateBtn();
    EXPECT_EQ(SpriteOf("VibrateBtn"), "G_Setting_Vibrate_ON");
    EXPECT_EQ(CServicesLog::Instance().NumVibrations(), 1);
    m_pMenu->OnTouchVibrateBtn();
    EXPECT_EQ(SpriteOf("VibrateBtn"), "G_Setting_Vibrate_OFF");
    // Still 1: switching off must not vibrate.
    EXPECT_EQ(CServicesLog::Instance().NumVibrations(), 1);
}

TEST_F(CMainMenuControllerTest, SettingsOpenAboveTheButtonAndASecondPressTurnsThemBack) {
    m_pMenu->OnTouchSettingBtn();
    Step(16); // 0.25 s of real time, and the frame the moves were made in
    EXPECT_NEAR(PosOf("VibrateBtn").y, 125, 1e-3);
    EXPECT_NEAR(PosOf("SndBtn").y, 250, 1e-3);
    EXPECT_NEAR(PosOf("LanguageBtn").y, 375, 1e-3);
    m_pMenu->OnTouchSettingBtn();
    // Six frames are fewer than the move needs, so the next press catches the buttons partway
    // down.
    Step(6);
    m_pMenu->OnTouchSettingBtn(); // open again from where they are
    // Read before any further frame runs. A value strictly between 0 and 250 shows that reopening
    // starts from the current position and does not jump to either end first.
    const float from = PosOf("SndBtn").y;
    EXPECT_GT(from, 0);
    EXPECT_LT(from, 250);
    Step(16);
    EXPECT_NEAR(PosOf("SndBtn").y, 250, 1e-3);
    EXPECT_TRUE(m_pMenu->m_bIsOpenSettingUI);
}

// The same menu on the desktop.
class CMainMenuControllerDesktopTest : public CMainMenuControllerTest {
protected:
    void SetUp() override { Open(eng::RuntimePlatform::LinuxPlayer); }
};

TEST_F(CMainMenuControllerDesktopTest, NoVibrationToggleIsOfferedAndTheOthersCloseUp) {
    EXPECT_FALSE(m_pRoot->Find("VibrateBtn")->activeSelf());
    m_pMenu->OnTouchSettingBtn();
    Step(16);
    EXPECT_NEAR(PosOf("SndBtn").y, 125, 1e-3);
    EXPECT_NEAR(PosOf("LanguageBtn").y, 250, 1e-3);
}

TEST_F(CMainMenuControllerTest, SupportMailNamesTheProductAndBuild) {
    // The subject takes its product name and version from this table, so the table has to exist
    // before the button is pressed.
    CProjectInfoTable::Create(std::string(KDefine::U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE));
    std::vector<std::string> opened;
    eng::Application::SetUrlOpener([&](const std::string& a_oURL) { opened.push_back(a_oURL); });
    m_pMenu->OnTouchSupportBtn();
    // The subject ends in a space, which the address must keep. Percent-encoding turns "[" into
    // %5B, "]" into %5D and each space into %20, hence the %20 just before "&body=".
    EXPECT_EQ(Func::SupportMailSubject(), "[Kestrova - v1.0.0] ");
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "mailto:support@kestrova.example?subject=%5BKestrova%20-%20v1.0.0%5D%20&body="}));
}

} // namespace
