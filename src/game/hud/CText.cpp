/*
 * Fills a floating text, sets a coin icon beside it if asked, and moves it up before handing it to
 * a callback. Awake finds the label and icon by child name, and Reset skips whichever is absent.
 * The rise starts from the current local position, so the text has to be placed before
 * StartMoveAnimation is called.
 */
#include "game/hud/CText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scene/CSceneManager.h"
#include "framework/schedule/FuncTimed.h"
#include "game/base/KGameDefine.h"

namespace {
constexpr float kIconGap = 5;
constexpr float kIconRise = 2.5f;
} // namespace

void CText::Awake() {
    CUIComponent::Awake();
    if (eng::GameObject* object = gameObject()->Find("Text", false))
        m_oText = object->GetComponent<eng::Text>();
    if (eng::GameObject* object = gameObject()->Find("IconSprite", false))
        m_oIconSprite = object->GetComponent<eng::Image>();
}

void CText::OnDestroy() {
    CUIComponent::OnDestroy();
    if (!CSceneManager::IsAppQuit) m_oAnimation.Kill();
}

void CText::Reset(const std::string& a_oString, ETextType a_eTextType) {
    if (eng::Text* label = m_oText.Get()) label->SetText(a_oString);
    // The object is reused, so an icon shown for an earlier coin text has to be hidden before the
    // type is looked at.
    if (eng::Image* icon = m_oIconSprite.Get()) icon->gameObject()->SetActive(false);
    if (a_eTextType != ETextType::COIN) return;
    Func::LateCallFunc(this, [](CComponent* a_oComponent, const Func::TimedParams&) {
        auto* self = static_cast<CText*>(a_oComponent);
        eng::Text* label = self->m_oText.Get();
        eng::Image* icon = self->m_oIconSprite.Get();
        if (!label || !icon) return;
        eng::RectTransform* textRect = label->rectTransform();
        eng::RectTransform* iconRect = icon->rectTransform();
        const eng::Vec2 textPos = textRect->anchoredPosition();
        // A text wider than its box is measured as the box. With a width of 60, an icon of 20 and
        // the gap of 5, the icon stands 30 + 10 + 5 = 45 left of the text's position.
        const float width = std::min(label->preferredWidth(), textRect->size().x);
        iconRect->SetAnchoredPosition(
            {textPos.x - (width / 2 + iconRect->size().x / 2 + kIconGap), textPos.y + kIconRise});
        icon->gameObject()->SetActive(true);
    });
}

void CText::StartMoveAnimation(Callback a_oCallback) {
    // Ends a rise still under way, so that two sequences never move the same transform.
    m_oAnimation.Kill();
    eng::Transform* transform = gameObject()->transform();
    const eng::Vec3 target =
        transform->localPosition() + eng::Vec3{0, KDefine::GS_OFFSET_TEXT_MOVE_ANIMATION, 0};
    eng::Ref<CText> self(this);
    m_oAnimation =
        eng::Sequence::Create()
            .Append(eng::Tween::LocalMove(transform, target, KDefine::GS_DURATION_TEXT_MOVE_ANIMATION)
                        .SetEase(eng::Ease::Linear))
            .AppendCallback([self, callback = std::move(a_oCallback)] {
                CText* text = self.Get();
                if (!text) return;
                // Ended before the callback runs, so a new rise started by the callback is not
                // stopped here.
                text->m_oAnimation.Kill();
                if (callback) callback(text);
            })
            .SetUnscaled();
}
