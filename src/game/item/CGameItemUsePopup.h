#pragma once
// The aiming layer of a game item: a transparent full-screen popup over the board that
// shows the item's instructions and waits for the touch that picks the target. A touch
// that ends in the aiming area answers with the item and the touch's world position; a
// touch that begins and ends on the item button (which the layer covers) answers NONE,
// the cancel. The item button only shows its pressed look while a touch on it lasts: the
// layer never clicks it. The back key does nothing here; the overlay's coin counter is
// hidden while the layer lives.
//
// Template: "Contents" holds the item A panel, the item B panel (the component's fields
// "gameItemAUI", "gameItemBUI") and the aiming area ("gameItemTouchResponder").
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/popup/CPopup.h"
#include "game/base/EGameItemType.h"

#include <functional>
#include <string>

class CTouchDispatcher;

class CGameItemUsePopup : public CPopup {
public:
    using UseCallback = std::function<void(CGameItemUsePopup*, EGameItemType, const eng::Vec3&)>;

    // A disabled layer takes no more touches (an item is being applied).
    bool IsEnable = true;

    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void OnDestroy() override;
    eng::Color BGColor() const override { return {0, 0, 0, 0}; }

    // a_oItemBtn: the HUD button that opened the layer.
    virtual void Init(eng::Button* a_oItemBtn, EGameItemType a_eItemType, UseCallback a_oCallback);

    EGameItemType ItemType() const { return m_eItemType; }
    // The world position of a screen point: the screen's centre at 0, 0.01 world units per
    // reference pixel (1280 of them on the screen's height), clamped to the screen, z 0.
    static eng::Vec3 ScreenToWorldPos(const eng::Vec2& a_stScreenPos);

protected:
    eng::Sequence CreateShowAnimation() override;
    eng::Sequence CreateCloseAnimation() override;

    void OnTouchBegan(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnTouchMoved(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnTouchEnded(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);

    bool m_bIsTouch = false;
    bool m_bIsEnter = false;
    EGameItemType m_eItemType = EGameItemType::NONE;
    UseCallback m_oCallback;
    eng::Ref<eng::Button> m_oItemBtn;
    eng::Ref<eng::GameObject> m_oGameItemAUI, m_oGameItemBUI;
    eng::Ref<eng::GameObject> m_oGameItemTouchResponder;

private:
    bool IsInItemBtn(const eng::Vec2& a_stScreenPos) const;
    void RouteTouches(eng::GameObject* a_oResponder);

    std::string m_oGameItemAUIName = "GameItemAUI", m_oGameItemBUIName = "GameItemBUI";
    std::string m_oGameItemTouchResponderName = "GameItemTouchResponder";
};
