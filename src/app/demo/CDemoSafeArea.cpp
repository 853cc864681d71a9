#include "app/demo/CDemoSafeArea.h"

#include "engine/ui/RectTransform.h"
#include "framework/scene/CSceneLayout.h"
#include "framework/scene/CSceneManager.h"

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
    rect->SetSizeDelta(max - min);
    rect->SetAnchoredPosition((min + max) / 2);
}
