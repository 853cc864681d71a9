/*
 * Builds objects and template clones and puts them under their parents. CreateTouchResponder goes
 * through CreateCloneObj, whose detail version does the work in a fixed order: build, name,
 * attach, prepare, then run the creation hooks. AttachTo does the arithmetic that keeps an
 * object's place in the world when its parent changes.
 */
#include "framework/popup/FuncCreate.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/Func.h"

namespace Func {
namespace {

// Adds up the local angles to the top of the hierarchy: 30 degrees under a parent turned by 15
// gives 45.
float WorldRotation(const eng::Transform* a_oTrans) {
    float degrees = 0;
    for (const eng::Transform* t = a_oTrans; t; t = t->parent())
        degrees += t->localRotation();
    return degrees;
}

// Puts the object under the parent; with a_bIsStayWorldState its world position,
// rotation and scale stay as they were, otherwise its local values do.
void AttachTo(eng::GameObject* a_oObj, eng::GameObject* a_oParent, bool a_bIsStayWorldState) {
    if (!a_oParent) return;
    eng::Transform* transform = a_oObj->transform();
    // Read before SetParent, after which the same local values would describe another place in the
    // world.
    const eng::Vec3 position = transform->position();
    const eng::Vec3 scale = transform->lossyScale();
    const float rotation = WorldRotation(transform);
    a_oObj->SetParent(a_oParent);
    if (!a_bIsStayWorldState) return;
    // Dividing by the parent's scale cancels it: a world scale of 1 under a parent of scale 2
    // becomes 0.5 locally. An axis on which the parent's scale is 0 keeps the undivided value.
    const eng::Vec3 parentScale = a_oParent->transform()->lossyScale();
    auto divide = [](float a_fValue, float a_fBy) { return a_fBy != 0 ? a_fValue / a_fBy : a_fValue; };
    transform->SetLocalScale(
        {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    // A world angle of 30 under a parent at 45 becomes -15 locally.
    transform->SetLocalRotation(rotation - WorldRotation(a_oParent->transform()));
    transform->SetPosition(position);
}

// Without an active scene an empty one is created to hold the object; the result is null only when
// there is no current engine or that creation gives none.
eng::Scene* TargetScene() {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return nullptr;
    eng::Scene* scene = engine->activeScene();
    return scene ? scene : engine->CreateScene("Untitled", eng::LoadSceneMode::Single);
}

} // namespace

eng::GameObject* CreateObj(const std::string& a_oName, eng::GameObject* a_oParent, bool a_bIsStayWorldState) {
    const bool isRect = a_oParent && a_oParent->rectTransform();
    eng::GameObject* object = eng::GameObject::CreateIn(TargetScene(), a_oName, isRect);
    AttachTo(object, a_oParent, a_bIsStayWorldState);
    return object;
}

eng::GameObject* CreateCloneObj(const std::string& a_oName, const eng::Prefab* a_oOrigin,
                                eng::GameObject* a_oParent, bool a_bIsStayWorldState) {
    return detail::CreateCloneObj(a_oName, a_oOrigin, a_oParent, a_bIsStayWorldState, nullptr);
}

namespace detail {
eng::GameObject* CreateCloneObj(const std::string& a_oName, const eng::Prefab* a_oOrigin,
                                eng::GameObject* a_oParent, bool a_bIsStayWorldState,
                                const std::function<void(eng::GameObject*)>& a_oPrepare) {
    if (!a_oOrigin) {
        ShowLogError("CreateCloneObj: no template for {0}", a_oName);
        return nullptr;
    }
    // Built at its template values: directly under the parent when the local values are
    // to stay, at the top level (where local is world) otherwise.
    const bool isDirect = a_oParent && !a_bIsStayWorldState;
    eng::GameObject* object = isDirect ? eng::detail::BuildObject(a_oOrigin->root(), a_oParent, nullptr)
                                       : eng::detail::BuildObject(a_oOrigin->root(), nullptr, TargetScene());
    if (!object) return nullptr;
    object->SetName(a_oName);
    // Without a parent, AttachTo returns at once and the clone stays at the top level.
    if (!isDirect) AttachTo(object, a_oParent, true);
    if (a_oPrepare) a_oPrepare(object);
    // Last, because the hooks read what was set above: CPopup::Awake builds its blocker's name
    // from the object's name and places the blocker relative to where the popup stands.
    eng::detail::RunCreationHooks(object);
    return object;
}
} // namespace detail

// Size, position and colour are applied after the clone's creation hooks, so they replace whatever
// the template or those hooks set. A template without a rectangle or an image skips that part.
eng::GameObject* CreateTouchResponder(const std::string& a_oName, const eng::Prefab* a_oOrigin,
                                      eng::GameObject* a_oParent, const eng::Vec2& a_stSize,
                                      const eng::Vec3& a_stPos, const eng::Color& a_stColor) {
    eng::GameObject* responder = CreateCloneObj(a_oName, a_oOrigin, a_oParent, false);
    if (!responder) return nullptr;
    if (eng::RectTransform* rect = responder->rectTransform()) {
        rect->SetSize(a_stSize);
        rect->SetAnchoredPosition(a_stPos.xy());
    }
    if (auto* image = responder->GetComponent<eng::Image>()) image->SetColor(a_stColor);
    return responder;
}

} // namespace Func
