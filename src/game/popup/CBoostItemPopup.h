#pragma once
// The boost choice before a new game: boost A (the first block is a 512) and boost B
// (the next block is shown), each bought with coins or a rewarded advertisement; "StartBtn"
// closes it, and the keys start on it. The buttons follow the coins and the advertisement
// every 0.35 s of real time. The callback runs when the popup is gone, however it closed,
// unless the application is quitting or was never initialised.
//
// Template: "Contents" holds "StartBtn" and the two panels (the component's fields
// "boostItemAUI" and "boostItemBUI"), each with "CheckImg", "AdsBtn" and "CoinBtn".
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "framework/popup/CPopup.h"

#include <functional>
#include <string>

class CBoostItemPopup : public CPopup {
public:
    using BoostCallback = std::function<void(CBoostItemPopup*)>;

    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void OnUpdate(float a_fDeltaTime) override;
    void OnDestroy() override;

    virtual void Init(BoostCallback a_oCallback);
    eng::Button* FocusStartButton() const override { return m_oStartBtn.Get(); }

protected:
    // bought: the boost's flag; price: its coin price.
    void SetupBoostItemUI(bool a_bIsBoostA, bool a_bIsAnimation);
    void BuyBoostItem(bool a_bIsBoostA, int a_nPrice);

    float m_fSkipTime = 0;
    BoostCallback m_oCallback;
    eng::Ref<eng::GameObject> m_oBoostItemAUI, m_oBoostItemBUI;

private:
    static int Price(bool a_bIsBoostA);
    static bool IsBought(bool a_bIsBoostA);

    std::string m_oBoostItemAUIName = "BoostItemAUI", m_oBoostItemBUIName = "BoostItemBUI";
    eng::Tween m_oCheckAnimationA, m_oCheckAnimationB;
    eng::Ref<eng::Button> m_oStartBtn;
};
