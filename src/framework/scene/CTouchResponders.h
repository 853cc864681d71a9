#pragma once
// Full-screen touch blockers keyed by name that popups, fades and the activity indicator
// put up: each a clone of the responder template covering the canvas, shown and closed
// with an optional colour fade on real time. A responder destroyed by other means is
// forgotten. CSceneManager's ShowTouchResponder, CloseTouchResponder and
// GetTouchResponder are the names callers use.
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>

class CTouchResponders {
public:
    using Callback = std::function<void(eng::GameObject*)>;

    struct STTouchResponderInfo {
        eng::Ref<eng::GameObject> m_oTouchResponder;
        // Stops the running show animation, if any.
        std::function<void()> m_oStopAnimation;
    };

    // Puts up a clone of the responder template under a_oParent, named
    // "SceneMTouchResponder_{key}", covering the canvas and transparent, then fades it to
    // a_stColor (unscaled time, linear, a_fDuration or 0.25 s when that is 0 or less) and
    // calls a_oCallback with it; without animation the colour is set and the callback
    // called at once. With a_bIsEnableNavigation it goes on the navigation stack, where it
    // keeps the back key from everything below. A key in use makes this do nothing, the
    // callback included.
    static void Show(const std::string& a_oKey, eng::GameObject* a_oParent, const eng::Color& a_stColor,
                     Callback a_oCallback, bool a_bIsAnimation, bool a_bIsEnableNavigation,
                     float a_fDuration);
    // Forgets the key, takes the responder off the navigation stack and destroys it: at
    // once, or after fading to a_stColor (as above). An unknown key does nothing.
    static void Close(const std::string& a_oKey, const eng::Color& a_stColor, bool a_bIsAnimation,
                      float a_fDuration);
    static eng::GameObject* Get(const std::string& a_oKey);
    static void Clear() { m_oInfoList.clear(); }

    static inline std::map<std::string, STTouchResponderInfo> m_oInfoList;
};
