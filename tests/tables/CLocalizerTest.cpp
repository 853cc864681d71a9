/*
 * Runs CLocalizer inside a small live engine and reads back the text and font it sets on a text
 * widget. The fixture builds a label whose widget sits on a child object, and each engine step or
 * ResetLocalize broadcast drives the localizer. The language comes from a provider that reads a
 * fixture member, so a test changes language by assigning that member and then broadcasting.
 * Strings and fonts come from the CStringTable and CResManager singletons, which must be filled
 * before the step that reads them.
 */
#include "tables/CLocalizer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/resources/CResManager.h"
#include "tables/CStringTable.h"

#include <gtest/gtest.h>

namespace {

class CLocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds the fixture pointer and reads m_oLanguage at each call, so a later
        // assignment is seen without registering the provider again.
        CLocalizer::SetLanguageProvider([this] { return m_oLanguage; });
        CStringTable::Instance()->LoadStrings("ID,String\nHELLO,Hello\n");
        auto* pScene = m_oEngine.CreateScene("LocalizerScene");
        auto* pRoot = eng::GameObject::CreateIn(pScene, "Label", true);
        // The widget goes on a child, not on the localizer's own object, so the tests also prove
        // that the lookup reaches down the hierarchy.
        auto* pChild = eng::GameObject::Create("Caption", pRoot, true);
        m_pText = pChild->AddComponent<eng::Text>();
        m_pText->SetFont(m_oLatinFont);
        m_pLocalizer = pRoot->AddComponent<CLocalizer>();
        m_pLocalizer->m_oKey = "HELLO";
        CResManager::Instance()->AddFont("Fonts/NotoSansThai-Regular", m_oThaiFont);
    }
    // Clears the provider while m_oLanguage still exists. Members are destroyed after TearDown and
    // m_oEngine goes last, so a provider left in place could read a dead string.
    void TearDown() override { CLocalizer::SetLanguageProvider(nullptr); }

    eng::Engine m_oEngine;
    std::string m_oLanguage = "English";
    std::shared_ptr<const eng::Font> m_oLatinFont =
        std::make_shared<eng::Font>("Fonts/Latin", "latin.ttf", 0);
    std::shared_ptr<const eng::Font> m_oThaiFont =
        std::make_shared<eng::Font>("Fonts/NotoSansThai-Regular", "thai.ttf", 0);
    eng::Text* m_pText = nullptr;
    CLocalizer* m_pLocalizer = nullptr;
};

TEST_F(CLocalizerTest, SetsTheTextAtStartAndOnEveryBroadcast) {
    m_oEngine.Step(1.0f / 60);
    EXPECT_EQ(m_pText->text(), "Hello");

    // Loading keeps the first text of a key, so without this reset HELLO would stay "Hello" and
    // the broadcast would show no change.
    CStringTable::Instance()->Reset();
    CStringTable::Instance()->LoadStrings("ID,String\nHELLO,Sawasdee\n");
    m_oLanguage = "Thai";
    m_oEngine.BroadcastAll("ResetLocalize");
    EXPECT_EQ(m_pText->text(), "Sawasdee");
    EXPECT_EQ(m_pText->font(), m_oThaiFont);

    m_oLanguage = "English";
    m_oEngine.BroadcastAll("ResetLocalize");
    // The Latin font was set on the widget before the localizer ran, so getting it back shows that
    // the Thai font did not replace it for good.
    EXPECT_EQ(m_pText->font(), m_oLatinFont);
}

// A bold label takes the bold face of the Thai font, and its own font back afterwards.
TEST_F(CLocalizerTest, BoldLabelKeepsItsWeightInThai) {
    auto bold = std::make_shared<const eng::Font>("Fonts/LatinBold", "latin-bold.ttf", 0, "", true);
    auto thaiBold =
        std::make_shared<const eng::Font>("Fonts/NotoSansThai-Bold", "thai-bold.ttf", 0, "", true);
    auto thai = std::make_shared<const eng::Font>("Fonts/NotoSansThai-Regular", "thai.ttf", 0,
                                                  "Fonts/NotoSansThai-Bold");
    // SetUp already registered a Thai font under this path. It is taken out first so that the
    // lookup finds the one that names its bold face.
    CResManager::Instance()->RemoveFont("Fonts/NotoSansThai-Regular");
    CResManager::Instance()->AddFont("Fonts/NotoSansThai-Regular", thai);
    CResManager::Instance()->AddFont("Fonts/NotoSansThai-Bold", thaiBold);
    auto* pScene = m_oEngine.GetSceneByName("LocalizerScene");
    auto* pLabel = eng::GameObject::CreateIn(pScene, "BoldLabel", true);
    auto* pText = pLabel->AddComponent<eng::Text>();
    pText->SetFont(bold);
    pLabel->AddComponent<CLocalizer>()->m_oKey = "HELLO";
    m_oLanguage = "Thai";
    m_oEngine.Step(1.0f / 60);
    EXPECT_EQ(pText->font(), thaiBold);
    EXPECT_EQ(m_pText->font(), thai); // the regular label stays regular
    m_oLanguage = "English";
    m_oEngine.BroadcastAll("ResetLocalize");
    EXPECT_EQ(pText->font(), bold);
    CResManager::Instance()->RemoveFont("Fonts/NotoSansThai-Regular");
    CResManager::Instance()->RemoveFont("Fonts/NotoSansThai-Bold");
}

TEST_F(CLocalizerTest, MissingKeyShowsTheKeyAndNoTextWidgetDoesNothing) {
    // The key is changed before the first step, so the widget never shows HELLO.
    m_pLocalizer->m_oKey = "NO_SUCH_KEY";
    m_oEngine.Step(1.0f / 60);
    EXPECT_EQ(m_pText->text(), "NO_SUCH_KEY");

    auto* pBare = eng::GameObject::CreateIn(m_oEngine.GetSceneByName("LocalizerScene"), "Bare", true);
    auto* pLocalizer = pBare->AddComponent<CLocalizer>();
    pLocalizer->SetString("HELLO"); // no text widget: nothing to do, no crash
    m_oEngine.Step(1.0f / 60);
    // The bare localizer had a valid key to show, so unchanged text here means it did not reach a
    // widget outside its own object.
    EXPECT_EQ(m_pText->text(), "NO_SUCH_KEY");
}

TEST_F(CLocalizerTest, KeyComesFromTheSceneFile) {
    // Loading needs neither an engine nor an owning object, so the component is built directly.
    CLocalizer oLocalizer;
    oLocalizer.Load(nlohmann::json::parse(R"({"m_oKey": "TITLE"})"));
    EXPECT_EQ(oLocalizer.m_oKey, "TITLE");
}

} // namespace
