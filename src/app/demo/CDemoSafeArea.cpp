/*
 * Insets a rect by the scene layout's offsets and then fits the language list into it. Update
 * polls the layout revision and does the work only when it has changed. The rect is sized before
 * FitLanguageList runs, as that reads the area's new height.
 */
#include "app/demo/CDemoSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/scene/CSceneLayout.h"
#include "framework/scene/CSceneManager.h"

#include <algorithm>

void CDemoSafeArea::Update() {
    CComponent::Update();
    eng::RectTransform* rect = rectTransform();
    if (!rect || m_nRevision == CSceneLayout::Revision()) return;
    m_nRevision = CSceneLayout::Revision();
    // Left and bottom offsets are positive, right and top negative.
    const eng::Vec2 min{CSceneManager::LeftUIOffset, CSceneManager::BottomUIOffset};
    const eng::Vec2 max{CSceneManager::RightUIOffset, CSceneManager::TopUIOffset};
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    // With stretched anchors the size delta is added to the parent's size. Left 40, bottom 20,
    // right 0 and top -60 give a delta of (-40, -80) and a centre moved by (20, -20).
    rect->SetSizeDelta(max - min);
    rect->SetAnchoredPosition((min + max) / 2);
    FitLanguageList(rect);
}

void CDemoSafeArea::FitLanguageList(const eng::RectTransform* a_oArea) {
    eng::GameObject* list = gameObject()->Find("LanguageRoot", false);
    eng::GameObject* pages = gameObject()->Find("PageView", false);
    eng::RectTransform* listRect = list ? list->rectTransform() : nullptr;
    const eng::RectTransform* pageRect = pages ? pages->rectTransform() : nullptr;
    if (!listRect || !pageRect) return;
    constexpr float kGap = 12;
    constexpr float kMinScale = 0.5f;
    // The list hangs from the area's top edge, the page view stands on its bottom edge.
    const float top = -listRect->anchoredPosition().y;
    const float bottom = pageRect->anchoredPosition().y + pageRect->sizeDelta().y / 2;
    const float room = a_oArea->rect().h - top - bottom - kGap;
    const float height = listRect->sizeDelta().y;
    // An 800 high area with top 100 and bottom 400 leaves 288, so a 400 high list is scaled to
    // 0.72. A list that fits stays at 1.
    const float scale = height > 0 ? std::clamp(room / height, kMinScale, 1.0f) : 1.0f;
    list->transform()->SetLocalScale({scale, scale, 1});
}
