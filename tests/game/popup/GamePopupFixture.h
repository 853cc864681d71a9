#pragma once
// The UI fixture with the game popups' templates from assets/, the tables' and the popups'
// component types, a value table with the game's prices and a wallet of coins. Popups
// open as the game opens them: created at the screen's centre under the popup root,
// initialised, then shown.
#include "framework/UIFixture.h"

#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneManager.h"
#include "game/popup/GamePopupComponents.h"
#include "game/popup/GameServices.h"
#include "tables/CStringTable.h"
#include "tables/CValueTable.h"
#include "tables/TablesComponents.h"

#include <filesystem>
#include <string>

class GamePopupFixture : public UIFixture {
protected:
    GamePopupFixture() {
        RegisterTablesComponents();
        RegisterGamePopupComponents();
        m_oDataDir = std::filesystem::temp_directory_path() /
                     ("kestrova-popup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_oDataDir / "Kestrova");
        eng::Application::SetPersistentDataPath(m_oDataDir.string());
        CSceneManager::IsInit = true;
        CValueTable* values = CValueTable::Instance();
        values->Reset();
        values->AddInt("RETRY_PRICE", 300);
        values->AddInt("BONUS_COIN_BASIS", 200);
        values->AddInt("BOOST_ITEM_A_PRICE", 400);
        values->AddInt("BOOST_ITEM_B_PRICE", 200);
        values->AddInt("ADS_REWARD_COIN_MULTIPLY_VALUE", 5);
        CUserInfoStorage::Instance()->UserInfo().SetNumCoins(1000);
        CGameInfoStorage::Instance()->IsBuyBoostItemA = false;
        CGameInfoStorage::Instance()->IsBuyBoostItemB = false;
        GameServices::SetGamePlayInfoProvider([this] { return m_stGame; });
    }
    ~GamePopupFixture() override {
        GameServices::SetGamePlayInfoProvider(nullptr);
        CSaveQueue::Instance().Flush(); // the writes still on their way, before the folder goes
        std::error_code error;
        std::filesystem::remove_all(m_oDataDir, error);
    }

    template <typename T>
    T* Create(const std::string& a_oName, const std::string& a_oTemplate) {
        auto prefab = CResManager::Instance()->GetPrefab("Prefabs/GameScene/" + a_oTemplate);
        T* popup = Func::CreatePopup<T>(a_oName, prefab.get(), m_pPopupRoot, KDefine::B_POS_MIDDLE_CENTER);
        EXPECT_TRUE(popup) << a_oTemplate;
        return popup;
    }
    template <typename T>
    static T* Child(CPopup* a_oPopup, std::string_view a_oName) {
        eng::GameObject* object = a_oPopup->ContentRoot()->Find(a_oName);
        EXPECT_TRUE(object) << a_oName;
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    // Shows the popup and steps until its show animation has ended.
    void ShowAndSettle(CPopup* a_oPopup) {
        a_oPopup->ShowPopup(nullptr, nullptr);
        StepUntil([a_oPopup] { return a_oPopup->IsShow; }, 120);
        ASSERT_TRUE(a_oPopup->IsShow);
    }
    static int Coins() { return CUserInfoStorage::Instance()->UserInfo().NumCoins(); }
    static void SetCoins(int a_nCoins) { CUserInfoStorage::Instance()->UserInfo().SetNumCoins(a_nCoins); }
    static void Click(eng::Button* a_oButton) {
        ASSERT_TRUE(a_oButton);
        if (a_oButton->interactable()) a_oButton->onClick().Invoke();
    }
    static int Frames(float a_fSeconds) { return int(a_fSeconds * 60 + 0.5f); }

    std::filesystem::path m_oDataDir;
    GameServices::STGamePlayInfo m_stGame;
};
