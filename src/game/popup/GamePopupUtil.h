#pragma once
// Small look-ups and bindings shared by the game's popups.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace GamePopupUtil {

// The first T on the object named a_oName under a_oRoot (the root itself included) or
// among its children; none when either is missing.
template <typename T>
T* Find(eng::GameObject* a_oRoot, std::string_view a_oName) {
    eng::GameObject* object = a_oRoot ? a_oRoot->Find(a_oName) : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// The object named a_oName under a_oRoot, or a_oRoot itself when the name is empty or
// not found (a template may leave a root out).
inline eng::GameObject* FindRoot(eng::GameObject* a_oRoot, const std::string& a_oName) {
    eng::GameObject* found = a_oRoot && !a_oName.empty() ? a_oRoot->Find(a_oName) : nullptr;
    return found ? found : a_oRoot;
}

// Replaces the button's listeners by one that calls a_oHandler on the owner while the
// owner lives.
template <typename TOwner>
void Bind(eng::Button* a_oButton, TOwner* a_oOwner, void (TOwner::*a_pHandler)()) {
    if (!a_oButton) return;
    a_oButton->onClick().RemoveAllListeners();
    a_oButton->onClick().AddListener([self = eng::Ref<TOwner>(a_oOwner), a_pHandler] {
        if (TOwner* owner = self.Get()) (owner->*a_pHandler)();
    });
}

inline void SetText(eng::Text* a_oText, std::string a_oString) {
    if (a_oText) a_oText->SetText(std::move(a_oString));
}

inline void SetInteractable(eng::Button* a_oButton, bool a_bIsInteractable) {
    if (a_oButton) a_oButton->SetInteractable(a_bIsInteractable);
}

// Formats a text of the tables (outside data): a malformed format is logged and shown as
// it is rather than thrown.
std::string DoFormat(std::string_view a_oFormat, fmt::format_args a_oArgs);
template <typename... Args>
std::string Format(std::string_view a_oFormat, const Args&... a_oArgs) {
    return DoFormat(a_oFormat, fmt::make_format_args(a_oArgs...));
}

// Shows the coin particle object where it stands, plays its particle systems and, on real
// time, flies it in a straight line to the target's world position in 0.375 s, where it
// hides. The returned sequence ends with the flight; none when either object is missing.
eng::Sequence StartCoinFlight(eng::GameObject* a_oParticle, eng::GameObject* a_oTarget);

} // namespace GamePopupUtil
