// The language popup on its own template: the current language is highlighted, a choice
// is saved and every localized text on screen changes at once.
#include "scenes/title/CLanguagePopup.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/KDataDefine.h"
#include "engine/core/ComponentFactory.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UIFixture.h"
#include "framework/popup/FuncCreate.h"
#include "tables/CLocalizer.h"
#include "tables/FuncLocalize.h"
#include "tables/TablesComponents.h"

#include <filesystem>

namespace {

// Builds the popup from its real prefab beside one localized text, then calls the touch handler
// directly and looks at three results: the stored language, the button sprites and the text on
// screen. The fixture replaces process-wide state, namely the data path, the language provider,
// the current language and the loaded string table, so each test starts in English. TearDown gives
// back the provider and deletes the folder. No test steps the engine after a choice, which is how
// they prove that the change is immediate.
class CLanguagePopupTest : public UIFixture {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs that run at the same time out of each
        // other's folder.
        m_oDir = std::filesystem::temp_directory_path() / ("kestrova-language-" + std::to_string(::getpid()));
        eng::Application::SetPersistentDataPath(m_oDir.string());
        RegisterTablesComponents();
        eng::ComponentFactory::Register<CLanguagePopup>("CLanguagePopup");
        // Localized texts ask this function for the language, so it reads the storage on each call
        // and follows a choice without being set again.
        CLocalizer::SetLanguageProvider([] { return CAppInfoStorage::Instance()->AppInfo().Language(); });
        CAppInfoStorage::Instance()->AppInfo().SetLanguage("English");
        Func::LoadLocalizedStringTable("English");
        // A localized text elsewhere on screen.
        m_pText = eng::GameObject::Create("StartText", m_pTopmostRoot, true);
        m_pText->AddComponent<eng::Text>();
        auto* localizer = m_pText->AddComponent<CLocalizer>();
        localizer->m_oKey = "TITLE_SM_START_BTN_TEXT";
        auto prefab = CResManager::Instance()->GetPrefab("Prefabs/TopStateScene/TSS_LanguagePopup");
        m_pPopup = Func::CreatePopup<CLanguagePopup>("LanguagePopup", prefab.get(), m_pTopmostRoot,
                                                     KDefine::B_POS_MIDDLE_CENTER);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use the popup without checking it.
        ASSERT_NE(m_pPopup, nullptr);
        m_pPopup->Init();
        m_pPopup->ShowPopup(nullptr, nullptr);
        Step(30);
    }
    // The order matters: the queue has to be empty before the folder goes, or a late write could
    // fail or bring files back.
    void TearDown() override {
        CLocalizer::SetLanguageProvider(nullptr);
        CSaveQueue::Instance().Flush(); // the choice's save may still be writing into the folder
        std::filesystem::remove_all(m_oDir);
    }
    // The button must exist and carry an image. An image without a sprite gives an empty name,
    // which matches neither highlight and shows up as a plain failure.
    std::string SpriteOf(const char* a_pBtn) {
        auto* image = m_pPopup->gameObject()->Find(a_pBtn)->GetComponent<eng::Image>();
        return image->sprite() ? image->sprite()->name() : "";
    }
    std::string ShownText() { return m_pText->GetComponent<eng::Text>()->text(); }

    std::filesystem::path m_oDir;
    eng::GameObject* m_pText = nullptr;
    CLanguagePopup* m_pPopup = nullptr;
};

TEST_F(CLanguagePopupTest, EveryButtonIsThereAndTheCurrentLanguageIsHighlighted) {
    // The loop follows the popup's own list, so a language added there is tested without a change
    // here. Exactly the buttons for English must carry the highlight sprite.
    for (const auto& [btnName, language] : CLanguagePopup::LanguageList()) {
        eng::GameObject* btn = m_pPopup->gameObject()->Find(btnName);
        ASSERT_NE(btn, nullptr) << btnName;
        EXPECT_FALSE(btn->GetComponentInChildren<eng::Text>()->text().empty()) << btnName;
        EXPECT_EQ(SpriteOf(btnName.c_str()), language == "English" ? "G_greem_Btn" : "G_purple_Btn")
            << btnName;
    }
}

// Goes from English to Korean to Hindi and back to English, so each text has to replace a
// different one.
TEST_F(CLanguagePopupTest, AChoiceIsSavedAndChangesEveryTextAtOnce) {
    EXPECT_EQ(ShownText(), "Play");
    m_pPopup->OnTouchLanguageBtn(m_pPopup->gameObject()->Find("KRBtn"));
    EXPECT_EQ(CAppInfoStorage::Instance()->AppInfo().Language(), "Korean");
    EXPECT_EQ(ShownText(), "시작");
    EXPECT_EQ(SpriteOf("KRBtn"), "G_greem_Btn");
    EXPECT_EQ(SpriteOf("ENGBtn"), "G_purple_Btn");
    // The save goes through the queue, so the file is certain to be there only after the flush.
    CSaveQueue::Instance().Flush();
    EXPECT_TRUE(std::filesystem::exists(KDefine::B_DATA_PATH_APP_INFO()));

    m_pPopup->OnTouchLanguageBtn(m_pPopup->gameObject()->Find("HindiBtn"));
    // The Hindi button stores "IN", not its own name; the stored value is what selects the string
    // table.
    EXPECT_EQ(CAppInfoStorage::Instance()->AppInfo().Language(), "IN");
    EXPECT_EQ(ShownText(), "खेलें");
    // A sender that is no language button chooses English.
    m_pPopup->OnTouchLanguageBtn(m_pText);
    EXPECT_EQ(CAppInfoStorage::Instance()->AppInfo().Language(), "English");
    EXPECT_EQ(ShownText(), "Play");
}

} // namespace
