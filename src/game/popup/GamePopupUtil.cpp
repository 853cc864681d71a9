/*
 * Holds the non-template helpers of the popups: tolerant text formatting and the coin flight.
 */
#include "game/popup/GamePopupUtil.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/time/Tween.h"
#include "foundation/Func.h"
#include "game/popup/KGamePopupDefine.h"

#include <vector>

namespace GamePopupUtil {

std::string DoFormat(std::string_view a_oFormat, fmt::format_args a_oArgs) {
    try {
        return fmt::vformat(a_oFormat, a_oArgs);
    } catch (const fmt::format_error& e) {
        Func::ShowLogError("bad text format \"{0}\": {1}", a_oFormat, e.what());
        // A text such as "{0} coins {" therefore appears with its braces instead of stopping the
        // popup.
        return std::string(a_oFormat);
    }
}

eng::Sequence StartCoinFlight(eng::GameObject* a_oParticle, eng::GameObject* a_oTarget) {
    if (!a_oParticle || !a_oTarget) return {};
    a_oParticle->SetActive(true);
    std::vector<eng::ParticleSystem*> systems;
    a_oParticle->GetComponentsInChildren(systems, true);
    for (eng::ParticleSystem* system : systems)
        system->Play(true);
    // The target position is read once here, so a target that moves later is not followed.
    return eng::Sequence::Create()
        .Append(eng::Tween::Move(a_oParticle->transform(), a_oTarget->transform()->position(),
                                 KDefine::GS_DURATION_COIN_ANIMATION)
                    .SetEase(eng::Ease::Linear))
        .SetUnscaled()
        .OnComplete([particle = eng::Ref<eng::GameObject>(a_oParticle)] {
            // The object may be destroyed during the flight, so it is looked up again through the
            // reference.
            if (eng::GameObject* object = particle.Get()) object->SetActive(false);
        });
}

} // namespace GamePopupUtil
