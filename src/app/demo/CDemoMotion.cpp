/*
 * Moves one object in the way its data names: Load reads the mode and distance, and Start picks
 * the motion from them, so Load has to run first. An unknown mode falls through to the pulse. The
 * slide and the pulse share m_oTween, which OnDestroy kills.
 */
#include "app/demo/CDemoMotion.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CDemoMotion::Load(const nlohmann::json& a_oData) {
    m_oMode = eng::json::Get<std::string>(a_oData, "mode", m_oMode);
    m_fDistance = eng::json::Get(a_oData, "distance", m_fDistance);
}

void CDemoMotion::Start() {
    CComponent::Start();
    if (m_oMode == "slide") {
        StartRoutine(Slide());
    } else if (m_oMode == "fill") {
        StartRoutine(Fill());
    } else if (m_oMode == "spin") {
        StartRoutine(Spin());
    } else {
        Pulse();
    }
}

void CDemoMotion::OnDestroy() {
    // The pulse's completion callback holds a bare this, so the tween must end before the
    // component does.
    m_oTween.Kill();
    CComponent::OnDestroy();
}

eng::Routine CDemoMotion::Slide() {
    eng::RectTransform* rect = rectTransform();
    if (!rect) co_return;
    const eng::Vec2 home = rect->anchoredPosition();
    // Each target is measured from the first position, so no drift builds up: with distance 160
    // the object goes to +160, then -160. The tween takes 0.6 s of each 1 s turn and leaves 0.4 s
    // of rest.
    for (float side = 1;; side = -side) {
        m_oTween = eng::Tween::AnchoredPosition(rect, home + eng::Vec2{side * m_fDistance, 0}, 0.6f)
                       .SetEase(eng::Ease::OutBack);
        co_await eng::WaitForSeconds(1.0f);
    }
}

void CDemoMotion::Pulse() {
    eng::Transform* t = transform();
    auto sequence = eng::Sequence::Create();
    sequence.Append(eng::Tween::LocalScale(t, {1.18f, 1.18f, 1}, 0.35f).SetEase(eng::Ease::OutQuad))
        .Append(eng::Tween::LocalScale(t, {1, 1, 1}, 0.35f).SetEase(eng::Ease::InBack))
        .AppendInterval(0.3f)
        .OnComplete([this] { Pulse(); });
    m_oTween = sequence;
}

eng::Routine CDemoMotion::Fill() {
    auto* image = gameObject()->GetComponent<eng::Image>();
    if (!image) co_return;
    // Starts part-way, so a still frame shows a partial sweep.
    for (float amount = 0.7f;; amount += eng::Time::deltaTime()) {
        // Subtracting 1 rather than setting 0 keeps the overshoot: 1.01 goes on at 0.01.
        if (amount > 1) amount -= 1;
        image->SetFillAmount(amount);
        co_await eng::NextFrame();
    }
}

eng::Routine CDemoMotion::Spin() {
    for (;;) {
        transform()->SetLocalRotation(transform()->localRotation() - 90 * eng::Time::deltaTime());
        co_await eng::NextFrame();
    }
}
