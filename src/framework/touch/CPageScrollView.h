#pragma once
// A scroll view that moves page by page along one axis. A drag that starts along the
// paging axis moves the content a little with the pointer and, on release, turns one
// page forward or back when it went further than the page distance (else it snaps back);
// a drag that starts across the axis is left to the scroll area, which scrolls only
// across the paging axis. Pages are viewport-sized; page 0 has the content at the
// viewport's start.
//
// Object: a scroll area (eng::ScrollRect) and a drag dispatcher on the view's object or
// its children, with the children "Viewport" and "Content". Scene-file fields:
// "direction" ("HORIZONTAL" or "VERTICAL"), "pageDistance".
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/base/CUIComponent.h"
#include "framework/touch/CDragDispatcher.h"
#include "framework/touch/EScrollDirection.h"
#include "framework/touch/KTouchDefine.h"

class CPageScrollView : public CUIComponent {
public:
    int Page() const { return m_nPage; }
    // Clamps to 0..LastPage and animates the content there over 0.25 s of game time.
    void SetPage(int a_nPage);
    // The index of the last page along the paging axis (0 without a direction).
    int LastPage() const;
    EScrollDirection Direction() const { return m_eDirection; }
    void SetDirection(EScrollDirection a_eDirection);
    bool IsPaging() const { return m_bIsPaging; }

    void SetPageDistance(float a_fDistance) { m_fPageDistance = a_fDistance; }
    // Lets the scroll area scroll only across the paging axis (not at all for NONE).
    void UpdateScrollViewState(EScrollDirection a_eDirection);
    // Stops the running animation and animates the content to the page (no clamping).
    void PageScrollView(int a_nPage);
    void ResetAnimation() { m_oAnimation.Kill(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& a_oData) override;

private:
    void OnBeginDrag(CDragDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnDrag(CDragDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnEndDrag(CDragDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);

    int m_nPage = 0;
    bool m_bIsPaging = false;
    eng::Vec2 m_stDragStartPos;
    eng::Tween m_oAnimation;
    float m_fPageDistance = KDefine::U_DEF_DISTANCE_PAGE;
    EScrollDirection m_eDirection = EScrollDirection::NONE;
    eng::Ref<eng::ScrollRect> m_oScrollView;
    eng::Ref<eng::RectTransform> m_oContentTransform;
    eng::Ref<eng::RectTransform> m_oViewportTransform;
};
