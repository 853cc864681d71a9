#include "framework/popup/CButtonFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/popup/CPopup.h"
#include "framework/scene/CNavigationManager.h"

#include <algorithm>
#include <cmath>

namespace {

// The ring: four bars just outside the button's rectangle, in the coins' gold.
constexpr float RING_GAP = 6, RING_WIDTH = 6;
constexpr eng::Color RING_COLOR{1.0f, 0.788f, 0.235f, 1};
// Buttons whose centres are this close in height (screen pixels) read as one row.
constexpr float ROW_TOLERANCE = 8;

eng::GameObject* MakeRing(eng::Button* a_pButton) {
    eng::GameObject* ring = eng::GameObject::Create(CButtonFocus::KRingName, a_pButton->gameObject(), true);
    eng::RectTransform* rect = ring->rectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({2 * (RING_GAP + RING_WIDTH), 2 * (RING_GAP + RING_WIDTH)});
    // left, right, bottom, top: anchors and size of each bar inside the ring's rectangle
    const struct {
        eng::Vec2 min, max, size;
    } bars[] = {{{0, 0}, {0, 1}, {RING_WIDTH, 0}},
                {{1, 0}, {1, 1}, {RING_WIDTH, 0}},
                {{0, 0}, {1, 0}, {0, RING_WIDTH}},
                {{0, 1}, {1, 1}, {0, RING_WIDTH}}};
    for (const auto& bar : bars) {
        eng::GameObject* o = eng::GameObject::Create("Bar", ring, true);
        eng::RectTransform* r = o->rectTransform();
        r->SetAnchors(bar.min, bar.max);
        r->SetPivot({bar.min.x == bar.max.x ? bar.min.x : 0.5f, bar.min.y == bar.max.y ? bar.min.y : 0.5f});
        r->SetAnchoredPosition({0, 0});
        r->SetSizeDelta(bar.size);
        auto* image = o->AddComponent<eng::Image>();
        image->SetColor(RING_COLOR);
        image->SetRaycastTarget(false);
    }
    return ring;
}

} // namespace

std::vector<eng::Button*> CButtonFocus::Buttons(CComponent* a_pTop) {
    // A popup's own buttons; a screen's are those of its whole scene.
    std::vector<eng::Button*> all;
    eng::GameObject* root = a_pTop->gameObject();
    if (dynamic_cast<CPopup*>(a_pTop)) {
        root->GetComponentsInChildren(all);
    } else {
        while (root->parent())
            root = root->parent();
        if (eng::Scene* scene = root->scene()) {
            for (const auto& object : scene->rootObjects()) {
                std::vector<eng::Button*> some;
                object->GetComponentsInChildren(some);
                all.insert(all.end(), some.begin(), some.end());
            }
        }
    }
    // A button counts when a tap at its centre would reach it (not one tucked under
    // another, as a menu's folded buttons are).
    eng::EventSystem* events = eng::EventSystem::current();
    std::vector<std::pair<eng::Vec2, eng::Button*>> buttons;
    for (eng::Button* b : all) {
        if (!b->enabled() || !b->interactable()) continue;
        const eng::Vec2 centre = eng::ScreenPointOf(b->gameObject());
        eng::GameObject* hit = events ? events->Raycast(centre) : nullptr;
        while (hit && hit != b->gameObject())
            hit = hit->parent();
        if (hit || !events) buttons.emplace_back(centre, b);
    }
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a_rA, const auto& a_rB) {
        const eng::Vec2 a = a_rA.first, b = a_rB.first;
        if (std::abs(a.y - b.y) > ROW_TOLERANCE) return a.y > b.y; // y up: the top row first
        return a.x < b.x;
    });
    std::vector<eng::Button*> ordered;
    for (const auto& [centre, b] : buttons)
        ordered.push_back(b);
    return ordered;
}

eng::Button* CButtonFocus::FocusedButton() const {
    return m_oRing.Get() ? m_oFocus.Get() : nullptr;
}

void CButtonFocus::ShowRing(eng::Button* a_pButton) {
    m_oFocus = a_pButton;
    eng::GameObject* ring = m_oRing.Get();
    if (ring && ring->parent() == a_pButton->gameObject()) return;
    if (ring) eng::Destroy(ring);
    m_oRing = MakeRing(a_pButton);
}

void CButtonFocus::HideRing() {
    if (eng::GameObject* ring = m_oRing.Get()) eng::Destroy(ring);
    m_oRing = nullptr;
}

void CButtonFocus::PreUpdate() {
    using eng::Input;
    using eng::KeyCode;
    CComponent* top =
        CNavigationManager::IsCreated() ? CNavigationManager::Instance()->TopComponent() : nullptr;
    if (top != m_oTop.Get()) {
        HideRing();
        m_oTop = top;
        m_pTopPopup = dynamic_cast<CPopup*>(top);
        m_oFocus = nullptr;
    }
    if (!top || top->IsBeingDestroyed()) return;
    if (CPopup* popup = m_pTopPopup) {
        if (!popup->IsShow || popup->IsClose) return;
    } else if (!top->FocusStartButton()) {
        return; // a screen that plays by keys of its own (the board)
    }
    if (Input::GetMouseButtonDown(0)) {
        HideRing(); // the pointer took over
        return;
    }
    const bool back = Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::LeftArrow) ||
                      (Input::GetKeyDown(KeyCode::Tab) && Input::GetKey(KeyCode::LeftShift));
    const bool next = Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::RightArrow) ||
                      (Input::GetKeyDown(KeyCode::Tab) && !Input::GetKey(KeyCode::LeftShift));
    const bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    if (!back && !next && !press) return;
    const std::vector<eng::Button*> buttons = Buttons(top);
    if (buttons.empty()) return;
    auto at = std::find(buttons.begin(), buttons.end(), m_oFocus.Get());
    const bool shown = m_oRing.Get() && at != buttons.end();
    if (!shown) {
        // The first key shows the focus where it starts.
        at = std::find(buttons.begin(), buttons.end(), top->FocusStartButton());
        if (at == buttons.end()) at = buttons.begin();
    } else if (back || next) {
        const auto n = std::ptrdiff_t(buttons.size());
        const std::ptrdiff_t i = ((at - buttons.begin()) + (next ? 1 : -1) + n) % n;
        at = buttons.begin() + i;
    }
    ShowRing(*at);
    for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                      KeyCode::Tab, KeyCode::Return, KeyCode::Space})
        Input::UseKeyDown(k);
    if (press) (*at)->onClick().Invoke();
}
