/*
 * Switches a widget's interactive state and its three touch feedback components to the same value
 * in one call.
 */
#include "framework/touch/CExtensionButton.h"

#include "engine/core/GameObject.h"
#include "foundation/CExtensionScene.h"
#include "framework/touch/CTouchFader.h"
#include "framework/touch/CTouchScaler.h"
#include "framework/touch/CTouchSndPlayer.h"

namespace CExtension {

void ExSetInteractable(eng::Selectable* a_oSelectable, bool a_bIsInteractable) {
    // A null widget is ignored.
    if (!a_oSelectable) return;
    a_oSelectable->SetInteractable(a_bIsInteractable);
    eng::GameObject* object = a_oSelectable->gameObject();
    // Each feedback component is switched by its own type, so a new kind needs its own line here
    // to follow the widget.
    ExSetEnableComponent<CTouchFader>(object, a_bIsInteractable);
    ExSetEnableComponent<CTouchScaler>(object, a_bIsInteractable);
    ExSetEnableComponent<CTouchSndPlayer>(object, a_bIsInteractable);
}

} // namespace CExtension
