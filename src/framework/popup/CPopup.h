#pragma once
// Base of every dialog. A popup is made from an object template under a popup root; its
// creation hook pushes it on the navigation stack (which stops game time: the time scale
// becomes ShowTimeScale), lays a full-screen translucent touch blocker under its content
// ("Contents") and shrinks the content to almost nothing. ShowPopup scales the content up
// with an overshoot and fades the blocker in; ClosePopup scales it down, takes the popup
// off the stack (closing every popup pushed after it) and destroys it. The back key
// closes the top popup without any answer. Animations run on real time, so they play
// while game time stands still.
//
// Subclasses run the base creation hook first, fill their content in SetupPopupContents
// (called when the show begins) and react to OnShowPopup / OnClosePopup.
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/base/CUIComponent.h"
#include "framework/popup/KPopupDefine.h"

#include <functional>

class CPopup : public CUIComponent {
public:
    using Callback = std::function<void(CPopup*)>;

    // The show animation has ended / closing has begun.
    bool IsShow = false;
    bool IsClose = false;
    // Fade the background in rather than set it.
    bool IsEnableBGAnimation = true;
    // The time scale while the popup is the top of the navigation stack, and the one set
    // when it starts closing.
    float ShowTimeScale = 0;
    float CloseTimeScale = 1;
    // Real-time delay before the show; at or below the smallest positive float the show
    // starts at the end of the frame ShowPopup was called in.
    float ShowAnimationDelay = KDefine::U_DEF_DELAY_POPUP_SHOW_ANIMATION;

    void Awake() override;
    // After a new layout (a resized window) the blocker covers the new screen again.
    void Update() override;
    void OnDestroy() override;
    // BACK_KEY_DOWN takes the popup off the stack (unless IsIgnoreNavigationEvent); TOP
    // applies ShowTimeScale; REMOVE closes it (unless IsIgnoreNavigationEvent).
    void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;

    virtual eng::Color BGColor() const { return KDefine::G_DEF_COLOR_POPUP_BG; }
    virtual void OnTouchCloseBtn() { ClosePopup(); }
    // Keeps the callbacks and starts the show after ShowAnimationDelay. The show callback
    // runs once the show animation has ended; the close callback once the close animation
    // has ended, just before the popup is destroyed. Nothing once the popup is being
    // destroyed; a show that comes after closing has begun does nothing.
    virtual void ShowPopup(Callback a_oShowCallback, Callback a_oCloseCallback);
    // Starts closing; a second call is ignored. Safe from the popup's own callbacks.
    virtual void ClosePopup();

    // The background's colour, at once (stops a running background fade).
    void SetBGColor(const eng::Color& a_stColor);

    eng::GameObject* ContentRoot() const { return m_oContentRoot.Get(); }
    eng::GameObject* TouchResponder() const { return m_oTouchResponder.Get(); }
    eng::Image* BGImg() const { return m_oBGImg.Get(); }

protected:
    virtual void OnShowPopup() {}
    virtual void OnClosePopup() {}
    virtual void SetupPopupContents() {}
    // A new layout has been made since the popup was created or last laid out: what is
    // sized to the screen is sized again (the blocker already is).
    virtual void OnLayoutChanged() {}
    // The full-screen blocker under the content, named "PopupTouchResponder_{name}".
    virtual eng::GameObject* CreateTouchResponder();
    // Built in the frame they are asked for; an inactive sequence means no animation.
    virtual eng::Sequence CreateShowAnimation();
    virtual eng::Sequence CreateCloseAnimation();

    eng::Tween m_oBGAnimation;
    eng::Sequence m_oShowAnimation;
    eng::Sequence m_oCloseAnimation;
    Callback m_oShowCallback;
    Callback m_oCloseCallback;
    eng::Ref<eng::Image> m_oBGImg;
    eng::Ref<eng::RectTransform> m_oRootTransform;
    eng::Ref<eng::GameObject> m_oContentRoot;
    eng::Ref<eng::GameObject> m_oTouchResponder;

private:
    int m_nLayoutRevision = -1;
    // The blocker over the whole screen, centred on it.
    void LayoutTouchResponder();
    void StartShowPopup();
    void StopAllAnimations();
    void CompleteShowPopup();
    void CompleteClosePopup();
};
