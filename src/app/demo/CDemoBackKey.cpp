#include "app/demo/CDemoBackKey.h"

#include "engine/Input.h"
#include "framework/CNavigationManager.h"

void CDemoBackKey::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::Escape))
        CNavigationManager::Instance()->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
}
