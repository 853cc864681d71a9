/*
 * Turns the drags reported by a CDragDispatcher into page turns of a scroll area's content. Awake
 * looks up the parts and hooks the three drag callbacks. OnBeginDrag decides whether the drag
 * pages, and m_bIsPaging carries that decision through OnDrag to OnEndDrag. The release goes
 * through SetPage, which clamps the page, to PageScrollView, which starts the animation.
 * OnBeginDrag may narrow the axes the scroll area can move on, so OnEndDrag sets them again from
 * m_eDirection.
 */
#include "framework/touch/CPageScrollView.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

void CPageScrollView::Load(const nlohmann::json& a_oData) {
    CUIComponent::Load(a_oData);
    const std::string direction = eng::json::Get<std::string>(a_oData, "direction", "");
    // A missing or unknown direction keeps the current one, which starts as NONE: a single page,
    // and no drag starts paging.
    if (direction == "HORIZONTAL") m_eDirection = EScrollDirection::HORIZONTAL;
    if (direction == "VERTICAL") m_eDirection = EScrollDirection::VERTICAL;
    m_fPageDistance = eng::json::Get(a_oData, "pageDistance", m_fPageDistance);
}

void CPageScrollView::Awake() {
    CUIComponent::Awake();
    eng::GameObject* object = gameObject();
    m_oScrollView = object->GetComponentInChildren<eng::ScrollRect>(true);
    eng::GameObject* content = object->Find(KDefine::U_OBJ_NAME_SCROLL_V_CONTENT, false);
    eng::GameObject* viewport = object->Find(KDefine::U_OBJ_NAME_SCROLL_V_VIEWPORT, false);
    m_oContentTransform = content ? content->rectTransform() : nullptr;
    m_oViewportTransform = viewport ? viewport->rectTransform() : nullptr;
    // Callbacks set earlier on this dispatcher are replaced.
    if (auto* dispatcher = object->GetComponentInChildren<CDragDispatcher>(true)) {
        // The callbacks hold a Ref instead of a bare this and test it on each call, so a null view
        // is skipped.
        const eng::Ref<CPageScrollView> self(this);
        dispatcher->BeganCallback = [self](CDragDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            if (CPageScrollView* view = self.Get()) view->OnBeginDrag(a_oSender, a_rEvent);
        };
        dispatcher->DragCallback = [self](CDragDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            if (CPageScrollView* view = self.Get()) view->OnDrag(a_oSender, a_rEvent);
        };
        dispatcher->EndedCallback = [self](CDragDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            if (CPageScrollView* view = self.Get()) view->OnEndDrag(a_oSender, a_rEvent);
        };
    }
}

void CPageScrollView::OnEnable() {
    CUIComponent::OnEnable();
    UpdateScrollViewState(m_eDirection);
}

void CPageScrollView::OnDisable() {
    CUIComponent::OnDisable();
    // A drag cut off by disabling does not go on paging after the view is enabled again.
    m_bIsPaging = false;
    UpdateScrollViewState(EScrollDirection::NONE);
}

void CPageScrollView::SetDirection(EScrollDirection a_eDirection) {
    m_eDirection = a_eDirection;
    // While disabled only the field changes, so the scroll area stays locked; OnEnable applies the
    // new direction.
    if (isActiveAndEnabled()) UpdateScrollViewState(m_eDirection);
}

void CPageScrollView::UpdateScrollViewState(EScrollDirection a_eDirection) {
    eng::ScrollRect* scroll = m_oScrollView.Get();
    if (!scroll) return;
    scroll->SetVertical(a_eDirection == EScrollDirection::HORIZONTAL);
    scroll->SetHorizontal(a_eDirection == EScrollDirection::VERTICAL);
}

int CPageScrollView::LastPage() const {
    const eng::RectTransform* content = m_oContentTransform.Get();
    const eng::RectTransform* viewport = m_oViewportTransform.Get();
    if (!content || !viewport) return 0;
    float contentSize = 0, viewportSize = 0;
    if (m_eDirection == EScrollDirection::HORIZONTAL) {
        contentSize = content->rect().w;
        viewportSize = viewport->rect().w;
    } else if (m_eDirection == EScrollDirection::VERTICAL) {
        contentSize = content->rect().h;
        viewportSize = viewport->rect().h;
    } else {
        return 0;
    }
    // Guards the division below, for instance against a viewport that has no size yet.
    if (viewportSize <= 0) return 0;
    // Counts whole pages, then adds one for a partly filled last page. Content 1000 in a viewport
    // of 400 gives 2, then 3 since 1000 > 800, so the last index is 2; content 800 gives exactly 2
    // pages and index 1. Empty content gives 0 pages, which the max keeps from becoming -1.
    int pages = int(contentSize / viewportSize);
    if (contentSize > float(pages) * viewportSize) ++pages;
    return std::max(0, pages - 1);
}

void CPageScrollView::SetPage(int a_nPage) {
    // The limit is computed from the current sizes and direction on each call: with a last page of
    // 2, SetPage(5) goes to 2.
    m_nPage = std::clamp(a_nPage, 0, LastPage());
    PageScrollView(m_nPage);
}

void CPageScrollView::PageScrollView(int a_nPage) {
    ResetAnimation();
    eng::RectTransform* content = m_oContentTransform.Get();
    eng::RectTransform* viewport = m_oViewportTransform.Get();
    if (!content || !viewport) return;
    // Later pages lie at negative x but positive y. With a 400 wide viewport, page 2 puts the
    // content at x = -800; with a 400 high one, at y = 800.
    const eng::Vec2 target = m_eDirection == EScrollDirection::HORIZONTAL
                                 ? eng::Vec2{-viewport->rect().w * float(a_nPage), 0}
                                 : eng::Vec2{0, viewport->rect().h * float(a_nPage)};
    m_oAnimation =
        eng::Tween::AnchoredPosition(content, target, KDefine::U_DEF_DURATION_PAGE_SCROLL_ANIMATION)
            .SetEase(eng::Ease::Linear);
}

// A disabled view leaves drags alone (its dispatcher still reports them).
void CPageScrollView::OnBeginDrag(CDragDispatcher*, const eng::PointerEvent& a_rEvent) {
    if (!isActiveAndEnabled()) return;
    // The drag's movement so far tells which way it goes.
    const eng::Vec2 move = a_rEvent.position - a_rEvent.pressPosition;
    const float dx = std::abs(move.x), dy = std::abs(move.y);
    eng::ScrollRect* scroll = m_oScrollView.Get();
    if (m_eDirection == EScrollDirection::HORIZONTAL) {
        // Paging horizontally, a movement of (30, 10) pages and one of (10, 30) is left to the
        // scroll area. The comparisons are strict, so an exact diagonal does neither.
        m_bIsPaging = dy < dx;
        // The && with the current value means this can only take the axis away, never allow one
        // that was locked.
        if (scroll) scroll->SetVertical(scroll->vertical() && dx < dy);
    } else if (m_eDirection == EScrollDirection::VERTICAL) {
        m_bIsPaging = dx < dy;
        if (scroll) scroll->SetHorizontal(scroll->horizontal() && dy < dx);
    }
    // Distance is measured from where the drag began, not from the press, so the travel before
    // that does not count towards the page distance.
    m_stDragStartPos = a_rEvent.position;
}

void CPageScrollView::OnDrag(CDragDispatcher*, const eng::PointerEvent& a_rEvent) {
    eng::RectTransform* content = m_oContentTransform.Get();
    if (!m_bIsPaging || !content || !isActiveAndEnabled()) return;
    eng::Vec2 pos = content->anchoredPosition();
    // The content follows at 0.35 of the pointer's movement: 20 units of drag shift it by 7.
    if (m_eDirection == EScrollDirection::HORIZONTAL)
        pos.x += a_rEvent.delta.x * KDefine::U_DEF_SCALE_PAGE_SCROLL;
    else
        pos.y += a_rEvent.delta.y * KDefine::U_DEF_SCALE_PAGE_SCROLL;
    content->SetAnchoredPosition(pos);
}

void CPageScrollView::OnEndDrag(CDragDispatcher*, const eng::PointerEvent& a_rEvent) {
    if (!isActiveAndEnabled()) return;
    if (m_bIsPaging) {
        const eng::Vec2 d = a_rEvent.position - m_stDragStartPos;
        int page = m_nPage;
        if (d.Length() > m_fPageDistance) {
            // The signs match the targets in PageScrollView. With the page distance at 25, a
            // horizontal drag from x = 300 to 260 has d.x = -40 and goes to the next page;
            // vertically a growing y does.
            if (m_eDirection == EScrollDirection::HORIZONTAL)
                page += d.x <= 0 ? 1 : -1;
            else
                page += d.y <= 0 ? -1 : 1;
        }
        // Called even when the page is unchanged, since this animates the shifted content back
        // into place.
        SetPage(page);
    }
    m_bIsPaging = false;
    UpdateScrollViewState(m_eDirection);
}
