/*
 * Delivers advertisement events with unscaled frame time, before components start or update.
 */
#include "engine/core/AdSdk.h"

#include "engine/time/Time.h"

namespace eng {

void AdSdkSystem::PreUpdate() {
    AdSdk::DeliverEvents(Time::unscaledDeltaTime());
}

} // namespace eng
