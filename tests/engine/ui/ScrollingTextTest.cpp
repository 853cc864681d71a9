#include "engine/ui/ScrollingText.h"

#include "engine/UiTestUtil.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 100 x 50 text at size 10 on a 1080 x 1920 screen (1.5 pixels per canvas unit). The
// estimate measures half an em a character and an em a line: 20 characters a line, five
// lines in the box.
class ScrollingTextTest : public ::testing::Test {
protected:
    ScrollingTextTest() {
        eng::Canvas* canvas = uitest::MakeCanvas("Canvas", nullptr);
        eng::GameObject* box = uitest::MakeRect("Box", canvas->gameObject(), {0, 0}, {100, 50});
        m_text = box->AddComponent<eng::Text>();
        m_text->SetFontSize(10);
        m_scroll = box->AddComponent<eng::ScrollingText>();
    }
    void DragUp(float units) {
        eng::PointerEvent e;
        e.delta = {0, units * 1.5f};
        m_scroll->OnDrag(e);
    }

    uitest::ScreenGuard m_screen{1080, 1920};
    eng::Engine m_engine;
    eng::Text* m_text = nullptr;
    eng::ScrollingText* m_scroll = nullptr;
};

// Four words of four letters fill a line; a paragraph starts a line; a word longer than a
// line is cut where the line is full.
TEST_F(ScrollingTextTest, ShowsTheLinesItsBoxHoldsAndScrollsThemByDragging) {
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += std::string(4, char('a' + i)) + ' ';
    text += "\nqqqq\n" + std::string(30, 'x');
    m_scroll->SetText(text);
    ASSERT_EQ(m_scroll->lineCount(), 7);
    EXPECT_EQ(m_scroll->visibleLines(), 5);
    EXPECT_TRUE(m_text->raycastTarget());
    EXPECT_EQ(m_text->text(), "aaaa bbbb cccc dddd\neeee ffff gggg hhhh\niiii jjjj kkkk llll\n"
                              "mmmm nnnn oooo pppp\nqqqq");
    DragUp(15); // a line and a half: one line now, the rest kept for the next drag
    EXPECT_EQ(m_scroll->firstLine(), 1);
    DragUp(5);
    EXPECT_EQ(m_scroll->firstLine(), 2);
    EXPECT_EQ(m_text->text(), "iiii jjjj kkkk llll\nmmmm nnnn oooo pppp\nqqqq\n" + std::string(20, 'x') +
                                  "\n" + std::string(10, 'x'));
    m_scroll->ScrollBy(10);
    EXPECT_EQ(m_scroll->firstLine(), 2);
    DragUp(-100);
    EXPECT_EQ(m_scroll->firstLine(), 0);
    // A text that fits is shown whole and takes no touches.
    m_scroll->SetText("short");
    EXPECT_EQ(m_text->text(), "short");
    EXPECT_FALSE(m_text->raycastTarget());
}

} // namespace
