#include "game/popup/CPriceShake.h"

#include "engine/core/GameObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
// Three swings either side, on real time (popups stop game time).
constexpr float SHAKE_OFFSET = 10, SHAKE_STEP = 0.05f;
constexpr int SHAKE_SWINGS = 3;
} // namespace

// The clear cover: a press and release on it is the press of the off button.
class CPriceShake::CCover : public eng::Component,
                            public eng::PointerDownHandler,
                            public eng::PointerClickHandler {
public:
    eng::Ref<CPriceShake> m_oOwner;
    void OnPointerDown(const eng::PointerEvent&) override {}
    void OnPointerClick(const eng::PointerEvent&) override {
        CPriceShake* owner = m_oOwner.Get();
        if (owner && owner->m_oIsShort && owner->m_oIsShort()) owner->Shake();
    }
};

void CPriceShake::Init(eng::Text* a_oPrice, std::function<bool()> a_oIsShort) {
    m_oButton = gameObject()->GetComponent<eng::Button>();
    m_oPrice = a_oPrice;
    m_oIsShort = std::move(a_oIsShort);
    eng::GameObject* cover = eng::GameObject::Create("PriceShakeCover", gameObject(), true);
    cover->rectTransform()->SetAnchors({0, 0}, {1, 1});
    cover->rectTransform()->SetSizeDelta({0, 0});
    cover->AddComponent<eng::Image>()->SetColor({0, 0, 0, 0});
    cover->AddComponent<CCover>()->m_oOwner = this;
    m_oCover = cover;
    Update();
}

void CPriceShake::Update() {
    const eng::Button* button = m_oButton.Get();
    eng::GameObject* cover = m_oCover.Get();
    const bool off = button && !button->interactable();
    if (cover && cover->activeSelf() != off) cover->SetActive(off);
}

void CPriceShake::OnDestroy() {
    m_oShake.Kill(true);
    CComponent::OnDestroy();
}

void CPriceShake::Shake() {
    eng::Text* price = m_oPrice.Get();
    eng::RectTransform* rect = price ? price->rectTransform() : nullptr;
    if (!rect || m_oShake.IsActive()) return;
    const eng::Vec2 home = rect->anchoredPosition();
    m_oShake = eng::Sequence::Create();
    for (int i = 0; i < SHAKE_SWINGS; ++i) {
        m_oShake.Append(eng::Tween::AnchoredPosition(rect, home + eng::Vec2{SHAKE_OFFSET, 0}, SHAKE_STEP));
        m_oShake.Append(eng::Tween::AnchoredPosition(rect, home - eng::Vec2{SHAKE_OFFSET, 0}, SHAKE_STEP));
    }
    m_oShake.Append(eng::Tween::AnchoredPosition(rect, home, SHAKE_STEP));
    m_oShake.SetUnscaled();
}
