/*
 * Checks how ScrollRect turns drags in pixels into content positions in canvas units and keeps
 * them in range. DragBy hands OnDrag an event directly, so no event system or frame step is
 * involved.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/UiTestUtil.h"

#include <gtest/gtest.h>

namespace {

// A 200 x 100 scroll area on a 1080 x 1920 screen (1.5 pixels per canvas unit) with
// 600 x 300 content laid out from its top-left corner.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        eng::Canvas* canvas = uitest::MakeCanvas("Canvas", nullptr);
        eng::GameObject* area = uitest::MakeRect("Area", canvas->gameObject(), {0, 0}, {200, 100});
        // Anchor and pivot both at the top left make {0, 0} the position where those corners meet.
        // Scrolling then runs x from 0 down to -(600 - 200) = -400 and y from 0 up to 300 - 100 =
        // 200.
        eng::GameObject* content = uitest::MakeRect("Content", area, {0, 0}, {600, 300}, {0, 1});
        content->rectTransform()->SetPivot({0, 1});
        m_scroll = area->AddComponent<eng::ScrollRect>();
        m_content = content->rectTransform();
    }
    void DragBy(eng::Vec2 pixels) {
        eng::PointerEvent e;
        e.delta = pixels;
        m_scroll->OnDrag(e);
    }

    uitest::ScreenGuard m_screen{1080, 1920};
    eng::Engine m_engine;
    eng::ScrollRect* m_scroll = nullptr;
    eng::RectTransform* m_content = nullptr;
};

TEST_F(ScrollRectTest, FindsItsContentAndTakesItsOwnRectangleAsViewport) {
    EXPECT_EQ(m_scroll->content(), m_content);
    EXPECT_EQ(m_scroll->viewport(), m_scroll->rectTransform());
}

TEST_F(ScrollRectTest, DragsMoveTheContentInCanvasUnitsAlongTheAxesItScrolls) {
    m_scroll->SetVertical(false);
    DragBy({-30, 30});
    // 30 pixels / 1.5 = 20 units; the y part is dropped while vertical scrolling is off.
    EXPECT_EQ(m_content->anchoredPosition(), (eng::Vec2{-20, 0}));
    m_scroll->SetHorizontal(false);
    m_scroll->SetVertical(true);
    DragBy({-30, 30});
    EXPECT_EQ(m_content->anchoredPosition(), (eng::Vec2{-20, 20}));
    m_scroll->SetVertical(false);
    DragBy({-30, 30});
    EXPECT_EQ(m_content->anchoredPosition(), (eng::Vec2{-20, 20}));
}

TEST_F(ScrollRectTest, TheContentNeverLeavesAGapInTheViewport) {
    // This asks for {-2000, 2000} units, far past both limits, and the drag back overshoots in the
    // same way.
    DragBy({-3000, 3000});
    EXPECT_EQ(m_content->anchoredPosition(), (eng::Vec2{-400, 200}));
    DragBy({3000, -3000});
    EXPECT_EQ(m_content->anchoredPosition(), (eng::Vec2{0, 0}));
}

} // namespace
