#include "engine/ui/EventSystem.h"

#include "engine/UiTestUtil.h"
#include "engine/ui/Button.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Vec2;

// Shared by all recorders, so calls on different objects keep their relative order. It outlives a
// single test, which is why SetUp empties it.
std::vector<std::string> g_log;

struct Recorder : eng::Component,
                  eng::PointerDownHandler,
                  eng::PointerUpHandler,
                  eng::PointerClickHandler,
                  eng::PointerEnterHandler,
                  eng::PointerExitHandler,
                  eng::BeginDragHandler,
                  eng::DragHandler,
                  eng::EndDragHandler {
    // Entries read as object name, dot, event, such as "A.Down"; the expected lists depend on this
    // form.
    void Log(const char* what) { g_log.push_back(gameObject()->name() + "." + what); }
    void OnPointerDown(const eng::PointerEvent&) override { Log("Down"); }
    void OnPointerUp(const eng::PointerEvent&) override { Log("Up"); }
    void OnPointerClick(const eng::PointerEvent&) override { Log("Click"); }
    void OnPointerEnter(const eng::PointerEvent&) override { Log("Enter"); }
    void OnPointerExit(const eng::PointerEvent&) override { Log("Exit"); }
    void OnBeginDrag(const eng::PointerEvent& e) override {
        Log("BeginDrag");
        lastDelta = e.delta;
    }
    void OnDrag(const eng::PointerEvent& e) override {
        Log("Drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(const eng::PointerEvent&) override { Log("EndDrag"); }
    // Movement carried by the latest BeginDrag or Drag; other events leave it alone.
    Vec2 lastDelta;
};

// Screen points are pushed as the back end does: window pixels, origin top-left.
Vec2 Window(Vec2 screen) {
    return {screen.x, float(eng::Screen::height()) - screen.y};
}

class EventSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        g_log.clear();
        m_oEngine.AddSystem(&events);
        canvas = uitest::MakeCanvas("Overlay", nullptr, 0);
    }
    void Down(Vec2 p) { eng::Input::PushPointerDown(Window(p)); }
    void Move(Vec2 p) { eng::Input::PushPointerMove(Window(p)); }
    void Up(Vec2 p) { eng::Input::PushPointerUp(Window(p)); }
    // A recorded image centred at a screen point of the overlay (1 canvas unit = 1 pixel).
    Recorder* Target(const std::string& name, Vec2 centre, Vec2 size = {100, 100},
                     eng::GameObject* parent = nullptr) {
        // Image positions count from the middle of the 720 x 1280 canvas, so half the screen is
        // taken off: a centre of {200, 200} becomes {-160, -440}.
        auto* img =
            uitest::MakeImage(name, parent ? parent : canvas->gameObject(), centre - Vec2{360, 640}, size);
        return img->gameObject()->AddComponent<Recorder>();
    }

    uitest::ScreenGuard screen;
    eng::EventSystem events;
    eng::Ref<eng::Canvas> canvas = nullptr;
};

TEST_F(EventSystemTest, RaycastOrderAcrossCanvases) {
    eng::Camera* cam = uitest::MakeCamera();
    // Its order of 50 is far above the overlays' 0 and 2, so the later checks show that order does
    // not lift a camera canvas over an overlay.
    eng::Canvas* camCanvas = uitest::MakeCanvas("CamCanvas", cam, 50, "ForegroundUI");
    eng::Canvas* top = uitest::MakeCanvas("Top", nullptr, 2);
    auto* world = uitest::MakeImage("World", camCanvas->gameObject(), {0, 0}, {720, 1280});
    auto* low = uitest::MakeImage("Low", canvas->gameObject(), {0, 0}, {720, 1280});
    auto* high = uitest::MakeImage("High", top->gameObject(), {0, 0}, {200, 200});
    auto* highLater = uitest::MakeImage("HighLater", top->gameObject(), {50, 0}, {200, 200});
    const Vec2 centre{360, 640};

    EXPECT_EQ(events.Raycast(centre), highLater->gameObject()); // later sibling on top
    highLater->SetRaycastTarget(false);
    EXPECT_EQ(events.Raycast(centre), high->gameObject());
    top->SetSortingOrder(-1); // now under the order-0 overlay
    EXPECT_EQ(events.Raycast(centre), low->gameObject());
    top->SetSortingOrder(2);
    high->SetColor(eng::Color::Clear()); // transparent still blocks
    EXPECT_EQ(events.Raycast(centre), high->gameObject());
    // High spans x 260 to 460 and HighLater 310 to 510, so x = 600 misses both and falls through
    // to the full-screen image below.
    EXPECT_EQ(events.Raycast({600, 640}), low->gameObject()); // outside the top canvas's images
    low->gameObject()->SetActive(false);
    EXPECT_EQ(events.Raycast({600, 640}), world->gameObject()); // overlays lie above camera canvases
    canvas->SetEnabled(false);
    // Low is made active again so that only its disabled canvas can keep it from being hit.
    low->gameObject()->SetActive(true);
    EXPECT_EQ(events.Raycast({600, 640}), world->gameObject()); // a disabled canvas takes nothing
    // No Step follows, so the raycast has to pass over the object as soon as Destroy is called.
    eng::Destroy(world->gameObject());
    EXPECT_EQ(events.Raycast({600, 640}), nullptr); // nor an object about to be destroyed
}

TEST_F(EventSystemTest, PressAndReleaseOverTheObjectClicks) {
    Target("A", {200, 200});
    Down({200, 200});
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Enter", "A.Down"}));
    // The release is about 14 px from the press but still inside A, which spans 150 to 250. No
    // move was pushed, and the expected list has no drag calls: a release alone does not begin
    // one.
    Up({210, 190});
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
}

TEST_F(EventSystemTest, ReleaseOutsideGivesUpButNoClick) {
    // The move below covers 300 px. The high threshold keeps it from becoming a drag, which would
    // add drag entries to the log.
    events.SetDragThreshold(1000);
    Target("A", {200, 200});
    Target("B", {500, 200});
    Down({200, 200});
    Move({500, 200});
    Up({500, 200});
    Step(); // all three in one frame are taken in order
    // The move itself gives A.Exit and B.Enter. The release then goes to A, which took the press,
    // and B gets only the exit that follows the end of the touch.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThreshold) {
    auto* a = Target("A", {200, 200}, {400, 100});
    Down({200, 200});
    Step();
    Move({205, 200}); // within 10 px: no drag yet
    Step();
    EXPECT_EQ(g_log.back(), "A.Down");
    Move({230, 200});
    Step();
    // The move that passes the threshold gives both BeginDrag and the first Drag.
    EXPECT_EQ(g_log.back(), "A.Drag");
    // The delta is measured from the previous move, 230 - 205 = 25, not from the press at 200.
    EXPECT_EQ(a->lastDelta, Vec2(25, 0));
    Move({260, 210});
    Up({260, 210});
    Step();
    // A drag does not cost A its click, because the same object was pressed and dragged and the
    // release at {260, 210} is still inside it. EndDrag comes after the click, and Exit last.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Enter", "A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up",
                                               "A.Click", "A.EndDrag", "A.Exit"}));
}

TEST_F(EventSystemTest, DraggingAParentCancelsTheChildsPress) {
    // A button inside a draggable panel: dragging moves the panel and the button sees no click.
    auto* panel = Target("Panel", {360, 640}, {600, 600});
    auto* button = uitest::MakeImage("Btn", panel->gameObject(), {0, 0}, {100, 100})->gameObject();
    int clicks = 0;
    button->AddComponent<eng::Button>()->onClick().AddListener([&] { ++clicks; });
    // This disables the Recorder component, not the panel object, which stays active to carry the
    // Dragger added below.
    panel->SetEnabled(false); // only the panel's drag handlers are wanted here
    struct Dragger : eng::Component, eng::BeginDragHandler, eng::DragHandler, eng::EndDragHandler {
        void OnBeginDrag(const eng::PointerEvent&) override { g_log.push_back("Panel.BeginDrag"); }
        void OnDrag(const eng::PointerEvent&) override {}
        void OnEndDrag(const eng::PointerEvent&) override { g_log.push_back("Panel.EndDrag"); }
    };
    panel->gameObject()->AddComponent<Dragger>();
    Down({360, 640});
    Step();
    EXPECT_TRUE(button->GetComponent<eng::Button>()->isPressed());
    // A move of 60 px passes the threshold. The button has no drag handler, so the drag goes to
    // the panel, and the button's press ends at once rather than at the release.
    Move({360, 700});
    Step();
    EXPECT_FALSE(button->GetComponent<eng::Button>()->isPressed());
    // Back over the button before the release, so a missing click can only come from the cancelled
    // press and not from where the pointer went up.
    Move({360, 640});
    Up({360, 640});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.BeginDrag", "Panel.EndDrag"}));
}

TEST_F(EventSystemTest, EventsGoUpToTheNearestHandler) {
    auto* parent = Target("Parent", {200, 200}, {300, 300});
    // The label covers the pressed point and is what the raycast hits, so the calls have to climb
    // from it to the parent.
    uitest::MakeImage("Label", parent->gameObject(), {0, 0}, {50, 50}); // no handler of its own
    Down({200, 200});
    Up({200, 200});
    Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"Parent.Enter", "Parent.Down", "Parent.Up", "Parent.Click",
                                               "Parent.Exit"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    auto* img = uitest::MakeImage("Btn", canvas->gameObject(), {0, 0}, {100, 100});
    auto* button = img->gameObject()->AddComponent<eng::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Down({360, 640});
    Step();
    EXPECT_EQ(img->tint(), button->pressedColor());
    Up({360, 640});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->tint(), button->normalColor());

    // Its label dims with it while it is off; a button inside it keeps its own look.
    auto* label = uitest::MakeImage("Label", img->gameObject(), {0, 0}, {10, 10});
    auto* inner = uitest::MakeImage("Inner", img->gameObject(), {30, 0}, {10, 10});
    inner->gameObject()->AddComponent<eng::Button>();
    button->SetInteractable(false);
    EXPECT_EQ(img->tint(), button->disabledColor());
    EXPECT_EQ(label->tint(), button->disabledColor());
    EXPECT_EQ(inner->tint(), button->normalColor());
    Down({360, 640});
    Up({360, 640});
    Step();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    EXPECT_EQ(label->tint(), eng::Color::White());
}

TEST_F(EventSystemTest, ClickThatDestroysItsButtonEndsCleanly) {
    auto* img = uitest::MakeImage("Btn", canvas->gameObject(), {0, 0}, {100, 100});
    auto* button = img->gameObject()->AddComponent<eng::Button>();
    button->onClick().AddListener([img] { eng::Destroy(img->gameObject()); });
    // The log below has no Btn.Click, which relies on the button, added first, taking the click
    // and destroying the object before the recorder's turn.
    img->gameObject()->AddComponent<Recorder>();
    Down({360, 640});
    Up({360, 640});
    Down({360, 640}); // the next press, same frame
    Up({360, 640});
    Step();
    // From the destroy on, the object takes nothing: not the recorder's click, nor the
    // exit, nor the second press.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Btn.Enter", "Btn.Down", "Btn.Up"}));
    EXPECT_EQ(m_oEngine.Find("Btn"), nullptr);
}

TEST_F(EventSystemTest, InactiveObjectsAndDisabledHandlersGetNothing) {
    auto* a = Target("A", {200, 200});
    a->SetEnabled(false);
    Down({200, 200});
    Up({200, 200});
    Step();
    EXPECT_TRUE(g_log.empty());
    // Enabled again so that the second half tests the inactive object alone.
    a->SetEnabled(true);
    a->gameObject()->SetActive(false);
    Down({200, 200});
    Up({200, 200});
    Step();
    EXPECT_TRUE(g_log.empty());
}

} // namespace
