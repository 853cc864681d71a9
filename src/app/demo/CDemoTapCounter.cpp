/*
 * Counts button taps, writes the count into a text found by name and squashes the button for a
 * moment. Load may replace the text's name; Start hooks OnTap to the button.
 */
#include "app/demo/CDemoTapCounter.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scene/FuncScene.h"

#include <fmt/format.h>

void CDemoTapCounter::Load(const nlohmann::json& a_oData) {
    m_oCountTextName = eng::json::Get<std::string>(a_oData, "countText", m_oCountTextName);
}

void CDemoTapCounter::Start() {
    CComponent::Start();
    if (auto* button = gameObject()->GetComponent<eng::Button>())
        button->onClick().AddListener([this] { OnTap(); });
}

void CDemoTapCounter::OnTap() {
    ++m_nCount;
    // The text is looked up anew at each tap; when it is not found, the count still rises and the
    // squash still plays.
    if (auto* text = Func::FindComponent<eng::Text>(m_oCountTextName)) {
        text->SetText(fmt::format("Taps: {}", m_nCount));
    }
    // A short squash so the tap is felt.
    eng::Transform* t = transform();
    eng::Sequence::Create()
        .Append(eng::Tween::LocalScale(t, {0.9f, 0.9f, 1}, 0.08f))
        .Append(eng::Tween::LocalScale(t, {1, 1, 1}, 0.2f).SetEase(eng::Ease::OutBack));
}
