#include "framework/LayoutFixture.h"

#include "engine/ui/ScreenSpace.h"

namespace {

class CUIPinTest : public LayoutFixture {};

// A world object pinned to a slot of the top bar stays over it, at its designed size,
// when its parent is scaled and moved (a fitted board) and the screen changes.
TEST_F(CUIPinTest, APinnedObjectFollowsItsSlotAtItsOwnSize) {
    TestSceneManager* a = StartScene();
    ASSERT_TRUE(a);
    eng::GameObject* slot =
        Make({{"name", "Slot"}, {"rect", {{"anchoredPosition", {600, -140}}, {"size", {48, 48}}}}},
             a->SubTopUIRoot.Get());
    eng::GameObject* field = Make({{"name", "Field"},
                                   {"transform", {{"position", {0, 290, 0}}}},
                                   {"children",
                                    {{{"name", "Place"},
                                      {"transform", {{"position", {632, 850, 0}}}},
                                      {"components", {{{"type", "CUIPin"}, {"target", "Slot"}}}}}}}},
                                  a->SubObjRoot.Get());
    eng::GameObject* place = field->Find("Place");
    const float designed = place->transform()->lossyScale().x;

    struct Step {
        const char* what;
        int width, height, top;
        float fieldScale;
    };
    const Step steps[] = {
        {"plain", 720, 1280, 0, 1},
        {"a notch, the field scaled down", 720, 1280, 120, 0.8f},
        {"a tall window, the field moved", 420, 1000, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        field->transform()->SetLocalScale({s.fieldScale, s.fieldScale, 1});
        field->transform()->SetLocalPosition({20 * (1 - s.fieldScale), 290, 0});
        eng::Screen::SetSize(s.width, s.height);
        eng::Screen::SetSafeAreaInsets(0, static_cast<float>(s.top), 0, 0);
        SceneFixture::Step();
        const eng::Vec2 want = eng::ScreenPointOf(slot), have = eng::ScreenPointOf(place);
        EXPECT_NEAR(have.x, want.x, 0.5f);
        EXPECT_NEAR(have.y, want.y, 0.5f);
        EXPECT_NEAR(place->transform()->lossyScale().x, designed, 1e-4f);
        EXPECT_NEAR(place->transform()->lossyScale().y, designed, 1e-4f);
    }
}

} // namespace
