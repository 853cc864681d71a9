#pragma once
// Creation functions: empty objects, clones of object templates, touch responders and
// popups. A new object is put under its parent keeping its local position, rotation and
// scale, unless a_bIsStayWorldState asks it to keep where it stands in the world. A clone
// gets its new name before its creation hooks run, so the hooks see it. Main thread.
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "framework/base/KFrameworkDefine.h"

#include <functional>
#include <map>
#include <string>

namespace Func {

// A new empty object under the parent (at the top level of the active scene when none);
// it has a rectangle when the parent has one.
eng::GameObject* CreateObj(const std::string& a_oName, eng::GameObject* a_oParent,
                           bool a_bIsStayWorldState = false);
template <typename T>
T* CreateObj(const std::string& a_oName, eng::GameObject* a_oParent, bool a_bIsStayWorldState = false) {
    eng::GameObject* object = CreateObj(a_oName, a_oParent, a_bIsStayWorldState);
    return object->AddComponent<T>();
}

namespace detail {
// CreateCloneObj that lets a_oPrepare adjust the copy before its creation hooks run.
eng::GameObject* CreateCloneObj(const std::string& a_oName, const eng::Prefab* a_oOrigin,
                                eng::GameObject* a_oParent, bool a_bIsStayWorldState,
                                const std::function<void(eng::GameObject*)>& a_oPrepare);
} // namespace detail

// A copy of the template named a_oName under the parent; none (logged) without a template.
eng::GameObject* CreateCloneObj(const std::string& a_oName, const eng::Prefab* a_oOrigin,
                                eng::GameObject* a_oParent, bool a_bIsStayWorldState = false);
// The first T of the copy or its children (inactive ones included).
template <typename T>
T* CreateCloneObj(const std::string& a_oName, const eng::Prefab* a_oOrigin, eng::GameObject* a_oParent,
                  bool a_bIsStayWorldState = false) {
    eng::GameObject* object = CreateCloneObj(a_oName, a_oOrigin, a_oParent, a_bIsStayWorldState);
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// A copy of the responder template whose rectangle gets the size and the anchored
// position and whose image gets the colour.
eng::GameObject* CreateTouchResponder(const std::string& a_oName, const eng::Prefab* a_oOrigin,
                                      eng::GameObject* a_oParent, const eng::Vec2& a_stSize,
                                      const eng::Vec3& a_stPos, const eng::Color& a_stColor);
template <typename T>
T* CreateTouchResponder(const std::string& a_oName, const eng::Prefab* a_oOrigin, eng::GameObject* a_oParent,
                        const eng::Vec2& a_stSize, const eng::Vec3& a_stPos, const eng::Color& a_stColor) {
    eng::GameObject* object =
        CreateTouchResponder(a_oName, a_oOrigin, a_oParent, a_stSize, a_stPos, a_stColor);
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// A popup from its template at the anchored position (given before its creation hook
// runs, so the popup lays itself out where it stands). Creating a popup pushes it on the
// navigation stack (its creation hook); show it with its Init and then ShowPopup.
template <typename T>
T* CreatePopup(const std::string& a_oName, const eng::Prefab* a_oOrigin, eng::GameObject* a_oParent,
               const eng::Vec3& a_stPos) {
    eng::GameObject* object =
        detail::CreateCloneObj(a_oName, a_oOrigin, a_oParent, false, [&a_stPos](eng::GameObject* a_oObj) {
            T* popup = a_oObj->GetComponentInChildren<T>(true);
            if (popup && popup->rectTransform()) popup->rectTransform()->SetAnchoredPosition(a_stPos.xy());
        });
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// An alert at the centre of the reference screen, given its texts and answer callback.
template <typename T, typename TCallback>
T* CreateAlertPopup(const std::string& a_oName, const eng::Prefab* a_oOrigin, eng::GameObject* a_oParent,
                    const std::map<std::string, std::string>& a_oDataList, TCallback a_oCallback) {
    T* popup = CreatePopup<T>(a_oName, a_oOrigin, a_oParent, KDefine::B_POS_MIDDLE_CENTER);
    if (popup) popup->Init(a_oDataList, std::move(a_oCallback));
    return popup;
}

// A toast at the centre of the reference screen, given its message and duration.
template <typename T>
T* CreateToastPopup(const std::string& a_oName, const eng::Prefab* a_oOrigin, eng::GameObject* a_oParent,
                    const std::string& a_oMsg, float a_fDuration) {
    T* popup = CreatePopup<T>(a_oName, a_oOrigin, a_oParent, KDefine::B_POS_MIDDLE_CENTER);
    if (popup) popup->Init(a_oMsg, a_fDuration);
    return popup;
}

} // namespace Func
