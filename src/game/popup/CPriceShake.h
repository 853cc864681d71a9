#pragma once
// A coin button's answer to a press without enough coins: its price shakes, so the press
// is not met by nothing. Put on the button's object. A button kept off for want of coins
// stays off (it still looks disabled and buys nothing): its presses are taken by a clear
// cover over it, there only while the button is off (an off button takes no pointer
// events). A button that stays on and finds the coins short itself calls Shake. A press
// while a shake runs is ignored.
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "framework/base/CComponent.h"

#include <functional>

class CPriceShake : public CComponent {
public:
    // a_oIsShort tells, at the press, whether the coins are what is missing.
    void Init(eng::Text* a_oPrice, std::function<bool()> a_oIsShort);
    // The cover follows the button.
    void Update() override;
    void OnDestroy() override;
    // Shakes the price (on real time); nothing while a shake runs.
    void Shake();

private:
    class CCover;

    eng::Ref<eng::Button> m_oButton;
    eng::Ref<eng::GameObject> m_oCover;
    eng::Ref<eng::Text> m_oPrice;
    std::function<bool()> m_oIsShort;
    eng::Sequence m_oShake;
};
