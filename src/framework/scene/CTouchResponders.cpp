/*
 * Puts up and takes down touch-blocking screens, with one entry per key in a static map. Show
 * clones the responder, records it, hooks its dispatcher and then colours it, keeping a way to
 * stop the fade in the entry. Close takes the entry out of the map first and works from its own
 * copy, so the key can be used again while the old screen is still fading. A callback can reach
 * back into the map, so Show looks its entry up again once one may have run.
 */
#include "framework/scene/CTouchResponders.h"

#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneManager.h"
#include "framework/touch/CTouchDispatcher.h"

#include <fmt/format.h>

namespace {

float AnimationDuration(float a_fDuration) {
    return a_fDuration > 0 ? a_fDuration : KDefine::U_DEF_DURATION_ANIMATION;
}

CTouchDispatcher* DispatcherOf(eng::GameObject* a_oResponder) {
    return a_oResponder ? a_oResponder->GetComponent<CTouchDispatcher>() : nullptr;
}

eng::Image* ImageOf(eng::GameObject* a_oResponder) {
    return a_oResponder ? a_oResponder->GetComponent<eng::Image>() : nullptr;
}

// A clone of the responder template, covering the canvas, transparent.
eng::GameObject* CreateResponder(const std::string& a_oName, eng::GameObject* a_oParent) {
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_TOUCH_RESPONDER), true);
    return Func::CreateTouchResponder(a_oName, prefab.get(), a_oParent, CSceneManager::CanvasSize,
                                      KDefine::B_POS_MIDDLE_CENTER, KDefine::U_DEF_COLOR_TRANSPARENT);
}

// Fades the responder's image to the colour on real time, linearly, then calls back.
eng::Tween FadeResponder(eng::GameObject* a_oResponder, const eng::Color& a_stColor, float a_fDuration,
                         std::function<void()> a_oCallback) {
    eng::Image* image = ImageOf(a_oResponder);
    if (!image) {
        // With nothing to fade the callback still runs, at once and before this returns; Close
        // relies on that to destroy a responder without an image.
        if (a_oCallback) a_oCallback();
        return {};
    }
    eng::Tween tween = eng::Tween::Colour(image, a_stColor, AnimationDuration(a_fDuration));
    tween.SetEase(eng::Ease::Linear).SetUnscaled().OnComplete(std::move(a_oCallback));
    return tween;
}

} // namespace

void CTouchResponders::Show(const std::string& a_oKey, eng::GameObject* a_oParent,
                            const eng::Color& a_stColor, Callback a_oCallback, bool a_bIsAnimation,
                            bool a_bIsEnableNavigation, float a_fDuration) {
    if (m_oInfoList.count(a_oKey)) return;
    eng::GameObject* responder = CreateResponder(
        fmt::format(fmt::runtime(KDefine::U_KEY_FORMAT_SCENE_M_TOUCH_RESPONDER), a_oKey), a_oParent);
    // A failed clone leaves no entry, so the key stays free and the callback is not called.
    if (!responder) return;
    const eng::Ref<eng::GameObject> ref(responder);
    STTouchResponderInfo& info = m_oInfoList[a_oKey];
    info.m_oTouchResponder = ref;

    if (CTouchDispatcher* dispatcher = DispatcherOf(responder)) {
        dispatcher->IsIgnoreNavigationEvent = true;
        // The id is compared because the key may by then belong to a newer responder, whose entry
        // must stay.
        dispatcher->DestroyCallback = [a_oKey, id = ref.Id()](CComponent*) {
            auto it = m_oInfoList.find(a_oKey);
            if (it != m_oInfoList.end() && it->second.m_oTouchResponder.Id() == id) m_oInfoList.erase(it);
        };
        if (a_bIsEnableNavigation) CNavigationManager::Instance()->AddComponent(dispatcher);
    }

    auto done = [ref, callback = std::move(a_oCallback)] {
        if (callback && ref) callback(ref.Get());
    };
    if (!a_bIsAnimation) {
        if (eng::Image* image = ImageOf(responder)) image->SetColor(a_stColor);
        done();
        return;
    }
    eng::Tween tween = FadeResponder(responder, a_stColor, a_fDuration, std::move(done));
    // The callback may already have run inside FadeResponder and closed the key, or reused it, so
    // info may dangle here; the entry is looked up again and must still hold this responder.
    auto it = m_oInfoList.find(a_oKey);
    if (it != m_oInfoList.end() && it->second.m_oTouchResponder == ref)
        it->second.m_oStopAnimation = [tween]() mutable { tween.Kill(); };
}

void CTouchResponders::Close(const std::string& a_oKey, const eng::Color& a_stColor, bool a_bIsAnimation,
                             float a_fDuration) {
    auto it = m_oInfoList.find(a_oKey);
    if (it == m_oInfoList.end()) return;
    STTouchResponderInfo info = std::move(it->second);
    m_oInfoList.erase(it);

    eng::GameObject* responder = info.m_oTouchResponder.Get();
    if (CTouchDispatcher* dispatcher = DispatcherOf(responder)) {
        dispatcher->DestroyCallback = nullptr;
        if (dispatcher->NavigationCallback && CNavigationManager::IsCreated())
            CNavigationManager::Instance()->RemoveComponent(dispatcher);
    }
    // The show fade is stopped before a closing fade starts, or two tweens would set the same
    // image's colour.
    if (info.m_oStopAnimation) info.m_oStopAnimation();
    if (!responder) return;
    if (!a_bIsAnimation) {
        eng::Destroy(responder);
        return;
    }
    // The handle lets the completion do nothing when something else destroyed the responder during
    // the fade.
    FadeResponder(responder, a_stColor, a_fDuration, [ref = eng::Ref<eng::GameObject>(responder)] {
        if (eng::GameObject* object = ref.Get()) eng::Destroy(object);
    });
}

eng::GameObject* CTouchResponders::Get(const std::string& a_oKey) {
    auto it = m_oInfoList.find(a_oKey);
    return it == m_oInfoList.end() ? nullptr : it->second.m_oTouchResponder.Get();
}
