/*
 * Builds a paging scroll view from a prefab and checks its page number, its content position and
 * the scroll flags it sets on the scroll area. Input goes through simulated presses, moves and
 * releases, and frames are then stepped to let the page animation finish. The page number changes
 * as soon as a page is set or a drag ends, while the content follows over several frames, so tests
 * step before comparing positions. Horizontal pages lie at multiples of -200 in x, and vertical
 * ones at multiples of +100 in y.
 */
#include "framework/UIFixture.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/touch/CPageScrollView.h"

namespace {

// A 200 x 100 view at (360, 640) whose content is laid out from the viewport's top-left.
class CPageScrollViewTest : public UIFixture {
protected:
    // Replaces m_pView, which the other helpers read, so they refer to the view made last.
    CPageScrollView* Make(const std::string& a_oDirection, eng::Vec2 a_stContentSize) {
        // Anchor and pivot are both the top-left corner, so position (0, 0) shows the first page.
        // Later pages move the content left (negative x) or up (positive y).
        const nlohmann::json topLeft = {{"anchor", {0, 1}},
                                        {"pivot", {0, 1}},
                                        {"anchoredPosition", {0, 0}},
                                        {"size", {a_stContentSize.x, a_stContentSize.y}}};
        eng::Prefab prefab("Prefabs/Test/PageView",
                           {{"name", "PageView"},
                            {"rect", Rect({360, 640}, {200, 100})},
                            {"components",
                             {{{"type", "ScrollRect"}},
                              {{"type", "CDragDispatcher"}},
                              {{"type", "CPageScrollView"}, {"direction", a_oDirection}}}},
                            {"children",
                             {{{"name", "Viewport"},
                               {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                               {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 0}}}}},
                               {"children", {{{"name", "Content"}, {"rect", topLeft}}}}}}}});
        m_pView = eng::Instantiate(prefab, m_pPopupRoot)->GetComponent<CPageScrollView>();
        return m_pView;
    }
    eng::Vec2 ContentPos() const {
        return m_pView->gameObject()->Find("Content")->rectTransform()->anchoredPosition();
    }
    eng::ScrollRect* Scroll() const { return m_pView->gameObject()->GetComponent<eng::ScrollRect>(); }
    // A drag across the view's centre, a_fDx to the right.
    void DragBy(float a_fDx, float a_fDy = 0) {
        // Start and end lie at equal distances from the centre: -100 runs from x = 410 to x = 310,
        // which stays inside the view's 260 to 460.
        Drag({360 - a_fDx / 2, 640 - a_fDy / 2}, {360 + a_fDx / 2, 640 + a_fDy / 2});
    }

    CPageScrollView* m_pView = nullptr;
};

TEST_F(CPageScrollViewTest, LastPageCountsAPartPageAsAPage) {
    struct Case {
        const char* m_pDirection;
        eng::Vec2 m_stContent;
        int m_nLastPage;
    };
    // The last page is the content length divided by the view length, rounded up, minus one. 500 /
    // 200 gives 3 pages, so the last is 2; 401 is one unit over two pages and also gives 2; 400
    // gives 1. Content no longer than the view has only page 0, and so does a view without a
    // direction.
    const Case cases[] = {
        {"HORIZONTAL", {500, 100}, 2}, {"HORIZONTAL", {400, 100}, 1}, {"HORIZONTAL", {401, 100}, 2},
        {"HORIZONTAL", {100, 100}, 0}, {"VERTICAL", {200, 350}, 3},   {"VERTICAL", {200, 100}, 0},
        {"NONE", {500, 500}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Make(c.m_pDirection, c.m_stContent)->LastPage(), c.m_nLastPage)
            << c.m_pDirection << " " << c.m_stContent.x << " x " << c.m_stContent.y;
        eng::Destroy(m_pView->gameObject());
    }
}

TEST_F(CPageScrollViewTest, SettingThePageClampsAndAnimatesOnGameTime) {
    Make("HORIZONTAL", {500, 100});
    m_pView->SetPage(-3);
    EXPECT_EQ(m_pView->Page(), 0);
    m_pView->SetPage(7);
    // The target is limited to 0 to 2 and can be read at once, before the content has moved.
    EXPECT_EQ(m_pView->Page(), 2);
    Step(8);
    const float halfway = ContentPos().x;
    // The tolerance is the travel of one frame, given 15 frames for the 400 units. After 8 of them
    // the content is near -213.
    EXPECT_NEAR(halfway, -200, 400.0f / 15);
    eng::Time::SetTimeScale(0);
    Step(20);
    // Time scale 0 holds the animation exactly where it was.
    EXPECT_EQ(ContentPos().x, halfway);
    eng::Time::SetTimeScale(1);
    Step(10);
    // Page 2 sits at 2 * -200 even though the content is only 500 wide: the position is a whole
    // number of pages and is not held back at the content's end.
    EXPECT_EQ(ContentPos(), (eng::Vec2{-400, 0}));
}

TEST_F(CPageScrollViewTest, ADragPagesOnlyPastThePageDistanceAndNeverBeyondTheEnds) {
    Make("HORIZONTAL", {500, 100});
    // Too short to change the page, so the content returns to where it started.
    DragBy(-20);
    Step(20);
    EXPECT_EQ(m_pView->Page(), 0);
    EXPECT_EQ(ContentPos(), (eng::Vec2{0, 0}));

    // Dragging left goes forward. The third drag starts on the last page and leaves it there.
    const int expected[] = {1, 2, 2};
    for (int page : expected) {
        DragBy(-100);
        Step(20);
        EXPECT_EQ(m_pView->Page(), page);
        EXPECT_EQ(ContentPos(), (eng::Vec2{-200.0f * page, 0}));
    }
    DragBy(100);
    Step(20);
    EXPECT_EQ(m_pView->Page(), 1);
    DragBy(100);
    // Follows without a frame in between, while the move to page 0 is still under way. The page is
    // already 0 and does not go below it.
    DragBy(100);
    EXPECT_EQ(m_pView->Page(), 0);
}

TEST_F(CPageScrollViewTest, ADragAlongThePagingAxisFollowsThePointerAtAFraction) {
    Make("HORIZONTAL", {500, 100});
    Press({400, 640});
    Step();
    for (float x = 395; x >= 340; x -= 5) {
        Move({x, 640});
        Step();
    }
    // True while the drag is held, before any page has been chosen.
    EXPECT_TRUE(m_pView->IsPaging());
    // The moves from the one that began the drag (390) on: 55 units at 0.35.
    EXPECT_NEAR(ContentPos().x, -55 * 0.35f, 0.01f);
    Release({340, 640});
    Step();
    EXPECT_FALSE(m_pView->IsPaging());
}

TEST_F(CPageScrollViewTest, ADragAcrossThePagingAxisIsLeftToTheScrollArea) {
    Make("HORIZONTAL", {500, 100});
    EXPECT_TRUE(Scroll()->vertical());
    EXPECT_FALSE(Scroll()->horizontal());
    // Mostly vertical, with 10 units sideways: the larger part decides which axis the drag belongs
    // to, so the page stays as it is.
    DragBy(10, -100);
    EXPECT_EQ(m_pView->Page(), 0);
    EXPECT_TRUE(Scroll()->vertical());
}

TEST_F(CPageScrollViewTest, TheScrollStateFollowsTheDirectionAndTheEnabledState) {
    struct Case {
        EScrollDirection m_eDirection;
        bool m_bHorizontal, m_bVertical;
    };
    // The scroll area gets the axis that paging does not use, so one drag cannot be handled by
    // both. Without a direction, neither axis scrolls.
    Make("HORIZONTAL", {500, 100});
    for (const Case& c :
         {Case{EScrollDirection::HORIZONTAL, false, true}, Case{EScrollDirection::VERTICAL, true, false},
          Case{EScrollDirection::NONE, false, false}}) {
        m_pView->UpdateScrollViewState(c.m_eDirection);
        EXPECT_EQ(Scroll()->horizontal(), c.m_bHorizontal) << int(c.m_eDirection);
        EXPECT_EQ(Scroll()->vertical(), c.m_bVertical) << int(c.m_eDirection);
    }
    m_pView->SetEnabled(true);
    // Disabling switches off scrolling along the free axis too, and paging drags are ignored.
    m_pView->SetEnabled(false);
    EXPECT_FALSE(Scroll()->vertical());
    DragBy(-100);
    EXPECT_EQ(m_pView->Page(), 0);
    m_pView->SetEnabled(true);
    // The loop above ended with NONE, yet vertical scrolling returns. Enabling goes by the view's
    // own direction, which UpdateScrollViewState() does not replace.
    EXPECT_TRUE(Scroll()->vertical());
}

TEST_F(CPageScrollViewTest, AVerticalViewPagesUpward) {
    Make("VERTICAL", {200, 300});
    // Moving the pointer up brings in the page below, so the content's y grows by the page height
    // of 100.
    DragBy(0, 100);
    Step(20);
    EXPECT_EQ(m_pView->Page(), 1);
    EXPECT_EQ(ContentPos(), (eng::Vec2{0, 100}));
    DragBy(0, -100);
    Step(20);
    EXPECT_EQ(m_pView->Page(), 0);
}

} // namespace
