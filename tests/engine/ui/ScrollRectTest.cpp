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
        eng::GameObject* content = uitest::MakeRect("Content", area, {0, 0}, {600, 300}, {0, 1});
        content->rectTransform()->SetPivot({0, 1});
        m_pScroll = area->AddComponent<eng::ScrollRect>();
        m_pContent = content->rectTransform();
    }
    void DragBy(eng::Vec2 a_stPixels) {
        eng::PointerEvent e;
        e.delta = a_stPixels;
        m_pScroll->OnDrag(e);
    }

    uitest::ScreenGuard m_oScreen{1080, 1920};
    eng::Engine m_oEngine;
    eng::ScrollRect* m_pScroll = nullptr;
    eng::RectTransform* m_pContent = nullptr;
};

TEST_F(ScrollRectTest, FindsItsContentAndTakesItsOwnRectangleAsViewport) {
    EXPECT_EQ(m_pScroll->content(), m_pContent);
    EXPECT_EQ(m_pScroll->viewport(), m_pScroll->rectTransform());
}

TEST_F(ScrollRectTest, DragsMoveTheContentInCanvasUnitsAlongTheAxesItScrolls) {
    m_pScroll->SetVertical(false);
    DragBy({-30, 30});
    EXPECT_EQ(m_pContent->anchoredPosition(), (eng::Vec2{-20, 0}));
    m_pScroll->SetHorizontal(false);
    m_pScroll->SetVertical(true);
    DragBy({-30, 30});
    EXPECT_EQ(m_pContent->anchoredPosition(), (eng::Vec2{-20, 20}));
    m_pScroll->SetVertical(false);
    DragBy({-30, 30});
    EXPECT_EQ(m_pContent->anchoredPosition(), (eng::Vec2{-20, 20}));
}

TEST_F(ScrollRectTest, TheContentNeverLeavesAGapInTheViewport) {
    DragBy({-3000, 3000});
    EXPECT_EQ(m_pContent->anchoredPosition(), (eng::Vec2{-400, 200}));
    DragBy({3000, -3000});
    EXPECT_EQ(m_pContent->anchoredPosition(), (eng::Vec2{0, 0}));
}

} // namespace
