/*
 * Sends one back-key event to the navigation manager in the frame Escape goes down.
 */
#include "app/demo/CDemoBackKey.h"

#include "engine/ui/Input.h"
#include "framework/scene/CNavigationManager.h"

void CDemoBackKey::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape))
        CNavigationManager::Instance()->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
}
