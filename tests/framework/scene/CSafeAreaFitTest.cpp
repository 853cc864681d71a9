#include "framework/LayoutFixture.h"

namespace {

class CSafeAreaFitTest : public LayoutFixture {
protected:
    // A group of 400 x 600 around its origin, designed at (360, a_fY) of the reference
    // screen, kept between a top band of 160 and a bottom band of 170.
    eng::GameObject* MakeGroup(eng::GameObject* a_oParent, float a_fY) {
        return Make({{"name", "Group"},
                     {"rect", {{"anchoredPosition", {360, a_fY}}, {"size", {0, 0}}}},
                     {"components",
                      {{{"type", "CSafeAreaFit"},
                        {"content", {-200, -300, 400, 600}},
                        {"top", 160},
                        {"bottom", 170}}}}},
                    a_oParent);
    }
};

TEST_F(CSafeAreaFitTest, AGroupKeepsItsPlaceWhereItFitsAndScalesIntoTheRoomWhereItDoesNot) {
    TestSceneManager* a = StartScene();
    ASSERT_TRUE(a);
    eng::GameObject* middle = MakeGroup(a->SubUIRoot.Get(), 640);
    eng::GameObject* high = MakeGroup(a->SubUIRoot.Get(), 1000);

    struct Step {
        const char* what;
        int width, height, top, bottom; // screen pixels
        float middleY, middleScale, highY;
    };
    // The room runs from the bottom band's top to the top band's bottom, in the reference
    // frame of the UI root (on a taller screen it reaches past the reference rectangle).
    const Step steps[] = {
        {"plain: the middle group stays, the high one moves down into the room", 720, 1280, 0, 0, 640, 1,
         820},
        {"a notch leaves 450 of room: both scaled to it and centred", 720, 1280, 300, 200, 595, 0.75f, 595},
        {"resized to a tall window: the room holds both again", 420, 1000, 0, 0, 640, 1, 1000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        eng::Screen::SetSize(s.width, s.height);
        eng::Screen::SetSafeAreaInsets(0, static_cast<float>(s.top), 0, static_cast<float>(s.bottom));
        SceneFixture::Step();
        for (auto [group, y, scale] :
             {std::tuple{middle, s.middleY, s.middleScale}, {high, s.highY, s.middleScale}}) {
            EXPECT_NEAR(group->transform()->localPosition().x, 360, 0.05f);
            EXPECT_NEAR(group->transform()->localPosition().y, y, 0.05f);
            EXPECT_NEAR(group->transform()->localScale().x, scale, 1e-4f);
            EXPECT_NEAR(group->transform()->localScale().y, scale, 1e-4f);
        }
    }
}

} // namespace
