#include "framework/scene/CUIPin.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/scene/CSceneLayout.h"

void CUIPin::Load(const nlohmann::json& a_oData) {
    CComponent::Load(a_oData);
    m_oTarget = eng::json::Get(a_oData, "target", m_oTarget);
}

void CUIPin::Awake() {
    CComponent::Awake();
    m_stWorldScale = transform()->lossyScale();
}

void CUIPin::LateUpdate() {
    CComponent::LateUpdate();
    if (m_nRevision != CSceneLayout::Revision()) Apply();
}

void CUIPin::Apply() {
    m_nRevision = CSceneLayout::Revision();
    eng::Scene* scene = gameObject()->scene();
    const eng::GameObject* target = scene ? scene->Find(m_oTarget) : nullptr;
    const eng::GameObject* parent = gameObject()->parent();
    if (!target || !parent) return;
    transform()->SetPosition(eng::ScreenToWorld(gameObject(), eng::ScreenPointOf(target)));
    const eng::Vec3 parentScale = parent->transform()->lossyScale();
    auto ratio = [](float a_fWant, float a_fHave) { return a_fHave != 0 ? a_fWant / a_fHave : 1.0f; };
    transform()->SetLocalScale({ratio(m_stWorldScale.x, parentScale.x),
                                ratio(m_stWorldScale.y, parentScale.y),
                                ratio(m_stWorldScale.z, parentScale.z)});
}
