/*
 * Turns touches on a full-screen layer into answers for the code that opened it. Load takes the
 * child names from the data, Awake finds those children and hooks touch callbacks onto two
 * responders, and Init, which needs the panels Awake found, sets the button, item and callback.
 * Each touch then runs through began, moved and ended, with m_bIsTouch (it started on the item
 * button) and m_bIsEnter (it is over the button now) carrying its state until the end decides the
 * answer.
 */
#include "game/item/CGameItemUsePopup.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "foundation/KDefine.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/touch/CTouchDispatcher.h"
#include "game/item/FuncGameItem.h"

#include <algorithm>

void CGameItemUsePopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    m_oGameItemAUIName = eng::json::Get<std::string>(a_oData, "gameItemAUI", m_oGameItemAUIName);
    m_oGameItemBUIName = eng::json::Get<std::string>(a_oData, "gameItemBUI", m_oGameItemBUIName);
    m_oGameItemTouchResponderName =
        eng::json::Get<std::string>(a_oData, "gameItemTouchResponder", m_oGameItemTouchResponderName);
}

void CGameItemUsePopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    IsEnableBGAnimation = false;
    SetBGColor(BGColor());
    if (eng::GameObject* contents = ContentRoot()) {
        m_oGameItemAUI = contents->Find(m_oGameItemAUIName);
        m_oGameItemBUI = contents->Find(m_oGameItemBUIName);
        m_oGameItemTouchResponder = contents->Find(m_oGameItemTouchResponderName);
    }
    RouteTouches(TouchResponder());
    RouteTouches(m_oGameItemTouchResponder.Get());
}

// Both responders get the same three handlers, so a touch is treated alike whichever of them
// receives it. A dispatcher already on the object is reused and its callbacks are replaced. The
// lambdas hold a Ref and test it on each event, since the dispatcher sits on another object than
// the popup component.
void CGameItemUsePopup::RouteTouches(eng::GameObject* a_oResponder) {
    if (!a_oResponder) return;
    auto* dispatcher = a_oResponder->GetComponent<CTouchDispatcher>();
    if (!dispatcher) dispatcher = a_oResponder->AddComponent<CTouchDispatcher>();
    eng::Ref<CGameItemUsePopup> self(this);
    dispatcher->BeganCallback = [self](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
        if (CGameItemUsePopup* popup = self.Get()) popup->OnTouchBegan(a_oSender, a_rEvent);
    };
    dispatcher->MovedCallback = [self](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
        if (CGameItemUsePopup* popup = self.Get()) popup->OnTouchMoved(a_oSender, a_rEvent);
    };
    dispatcher->EndedCallback = [self](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
        if (CGameItemUsePopup* popup = self.Get()) popup->OnTouchEnded(a_oSender, a_rEvent);
    };
}

void CGameItemUsePopup::OnDestroy() {
    CPopup::OnDestroy();
    if (eng::Application::isQuitting()) return;
    // The button may keep a press the layer passed on; it returns to its normal look.
    if (eng::Button* button = m_oItemBtn.Get(); button && m_bIsTouch) button->OnPointerUp({});
    // Undoes the hiding done by Init; during a quit the return above leaves the overlay alone.
    Func::SetEnableTopStateUI(true);
}

void CGameItemUsePopup::Init(eng::Button* a_oItemBtn, EGameItemType a_eItemType, UseCallback a_oCallback) {
    m_oItemBtn = a_oItemBtn;
    m_eItemType = a_eItemType;
    m_oCallback = std::move(a_oCallback);
    if (eng::GameObject* panel = m_oGameItemAUI.Get()) panel->SetActive(a_eItemType == EGameItemType::ITEM_A);
    if (eng::GameObject* panel = m_oGameItemBUI.Get()) panel->SetActive(a_eItemType == EGameItemType::ITEM_B);
    Func::SetEnableTopStateUI(false);
}

eng::Vec3 CGameItemUsePopup::ScreenToWorldPos(const eng::Vec2& a_stScreenPos) {
    const eng::Vec2 screen = eng::Screen::size();
    if (screen.y <= 0) return {0, 0, 0};
    // World units per screen pixel.
    const float scale = KDefine::B_SCREEN_HEIGHT / screen.y * KDefine::B_UNIT_SCALE;
    // Half the screen in world units, the limit for the clamp. On a 1080 by 1920 screen the scale
    // is 1280 / 1920 * 0.01, so the limits are 3.6 and 6.4, and a touch at (1080, 960) gives (3.6,
    // 0, 0).
    const float halfWidth = screen.x / 2 * scale, halfHeight = screen.y / 2 * scale;
    return {std::clamp((a_stScreenPos.x - screen.x / 2) * scale, -halfWidth, halfWidth),
            std::clamp((a_stScreenPos.y - screen.y / 2) * scale, -halfHeight, halfHeight), 0};
}

bool CGameItemUsePopup::IsInItemBtn(const eng::Vec2& a_stScreenPos) const {
    eng::Button* button = m_oItemBtn.Get();
    return button && eng::RectContainsScreenPoint(button->gameObject()->rectTransform(), a_stScreenPos);
}

void CGameItemUsePopup::OnTouchBegan(CTouchDispatcher*, const eng::PointerEvent& a_rEvent) {
    if (!IsInItemBtn(a_rEvent.position)) return;
    m_bIsTouch = m_bIsEnter = true;
    if (eng::Button* button = m_oItemBtn.Get()) button->OnPointerDown(a_rEvent);
}

void CGameItemUsePopup::OnTouchMoved(CTouchDispatcher*, const eng::PointerEvent& a_rEvent) {
    if (!m_bIsTouch) return;
    const bool isEnter = IsInItemBtn(a_rEvent.position);
    // Only a crossing of the button's edge is passed on, so the button sees enter and exit in turn
    // and not one per move.
    if (isEnter == m_bIsEnter) return;
    m_bIsEnter = isEnter;
    eng::Button* button = m_oItemBtn.Get();
    if (!button) return;
    if (isEnter)
        button->OnPointerEnter(a_rEvent);
    else
        button->OnPointerExit(a_rEvent);
}

void CGameItemUsePopup::OnTouchEnded(CTouchDispatcher*, const eng::PointerEvent& a_rEvent) {
    const bool isTouch = m_bIsTouch, isEnter = m_bIsEnter;
    // Cleared before the checks below, so that a layer disabled or closed in mid-touch still
    // releases the button and the next touch starts fresh.
    m_bIsTouch = m_bIsEnter = false;
    // Only the pressed look: a click here would open a second aiming layer.
    if (eng::Button* button = m_oItemBtn.Get(); button && isTouch) button->OnPointerUp(a_rEvent);
    if (!IsEnable || IsClose) return;
    eng::GameObject* area = m_oGameItemTouchResponder.Get();
    const bool isInArea = area && eng::RectContainsScreenPoint(area->rectTransform(), a_rEvent.position);
    // The copy keeps the function alive while it runs, even if the call replaces m_oCallback.
    UseCallback callback = m_oCallback;
    if (!callback) return;
    // A touch that began on the button never aims, even if it ends inside the area; slid off the
    // button, it gives no answer at all and the layer goes on waiting.
    if (isInArea && !isTouch)
        callback(this, m_eItemType, ScreenToWorldPos(a_rEvent.position));
    else if (isTouch && isEnter)
        callback(this, EGameItemType::NONE, {0, 0, 0});
}

eng::Sequence CGameItemUsePopup::CreateShowAnimation() {
    // The duration of 0 makes the layer appear at once, with no growing popup over the board.
    return eng::Sequence::Create().Append(
        eng::Tween::LocalScale(m_oRootTransform.Get(), KDefine::B_SCALE_NORMAL, 0));
}

eng::Sequence CGameItemUsePopup::CreateCloseAnimation() {
    const float scale = KDefine::U_MIN_SCALE_POPUP;
    return eng::Sequence::Create().Append(
        eng::Tween::LocalScale(m_oRootTransform.Get(), {scale, scale, scale}, 0));
}
