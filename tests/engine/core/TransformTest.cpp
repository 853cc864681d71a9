// World matrices and rectangles are kept between reads: a tree whose world values were
// read, then changed, must give what the same tree gives when it is built in its final
// state and read for the first time.
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using eng::Vec2;
using eng::Vec3;

// Root (plain transform) -> Panel (rect) -> Row (rect, stretched) -> Cell (rect), and a
// second root, Other, to move things under.
struct Tree {
    // Bare pointers: the tree never destroys its objects, so the test can keep several trees side
    // by side in one engine.
    eng::GameObject *root, *panel, *row, *cell, *other;
    Tree() {
        root = eng::GameObject::Create("Root");
        root->transform()->SetLocalPosition({10, 20, 0});
        panel = eng::GameObject::Create("Panel", root, true);
        panel->rectTransform()->SetSizeDelta({400, 300});
        row = eng::GameObject::Create("Row", panel, true);
        // The anchors span the panel's full width at half its height, and the size delta is added
        // to that span: 400 - 20 = 380 wide and 0 + 50 = 50 high. The row therefore depends on the
        // panel's size.
        row->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
        row->rectTransform()->SetSizeDelta({-20, 50});
        cell = eng::GameObject::Create("Cell", row, true);
        // Pinned to the row's top right corner, the cell moves whenever the row's size changes, so
        // a change to the panel must reach it through two levels.
        cell->rectTransform()->SetAnchors({1, 1}, {1, 1});
        cell->rectTransform()->SetPivot({1, 1});
        cell->rectTransform()->SetSizeDelta({30, 30});
        other = eng::GameObject::Create("Other");
        // The turn and the scale make a move under Other show in the world values.
        other->transform()->SetLocalRotation(90);
        other->transform()->SetLocalScale({2, 2, 1});
    }
    // Gives six entries for each of the three rectangles: four corners, the position, and the size
    // packed into a Vec3 so that one loop can compare everything. Root and Other are not read
    // themselves; changes to them show through what lies below them.
    std::vector<Vec3> Read() const {
        std::vector<Vec3> out;
        for (auto* o : {panel, row, cell}) {
            Vec3 corners[4];
            o->rectTransform()->GetWorldCorners(corners);
            out.insert(out.end(), corners, corners + 4);
            out.push_back(o->transform()->position());
            const eng::Rect r = o->rectTransform()->rect();
            out.push_back({r.w, r.h, 0});
        }
        return out;
    }
};

// One row of the test. The function reaches objects only through the tree it is given, so the same
// change can be applied to several trees.
struct Change {
    const char* name;
    std::function<void(Tree&)> apply;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of Change; without it
// a failing parameter is printed as raw bytes.
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class TransformCacheTest : public ::testing::TestWithParam<Change> {
protected:
    // Create takes no engine argument, so the engine has to exist before the first Tree is built.
    eng::Engine engine;
};

TEST_P(TransformCacheTest, ChangeAfterReadMatchesFreshTree) {
    Tree read;
    (void)read.Read(); // fills whatever is kept
    // The order matters: this tree is read before the change, so a value wrongly kept would
    // survive it, while the fresh tree is changed before its first read.
    GetParam().apply(read);
    Tree fresh;
    GetParam().apply(fresh);
    const auto a = read.Read(), b = fresh.Read();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The index tells what differs: i / 6 picks panel, row or cell, and i % 6 picks a corner
        // (0 to 3), the position (4) or the size (5). Index 16 is the cell's position.
        SCOPED_TRACE(i);
        EXPECT_NEAR(a[i].x, b[i].x, 1e-3);
        EXPECT_NEAR(a[i].y, b[i].y, 1e-3);
        EXPECT_NEAR(a[i].z, b[i].z, 1e-3);
    }
    // And the change did show: the values differ from an unchanged tree.
    Tree unchanged;
    // Without this, a change that does nothing would pass the loop above. One differing component
    // is enough.
    EXPECT_NE(unchanged.Read(), a);
}

// Each entry alters one input of the world values: an ancestor's transform, a rectangle's size,
// pivot or anchors, or the parent chain.
const Change kChanges[] = {
    {"RootMoved",
     [](Tree& t) {
         t.root->transform()->SetLocalPosition({-5, 7, 1});
     }},
    {"RootScaled",
     [](Tree& t) {
         t.root->transform()->SetLocalScale({0.5f, 2, 1});
     }},
    {"RootTurned", [](Tree& t) { t.root->transform()->SetLocalRotation(30); }},
    {"RootPlacedInWorld",
     [](Tree& t) {
         // Sets the position in world space, where the other root entries go through the local
         // setters.
         t.root->transform()->SetPosition({3, 4, 5});
     }},
    {"PanelResized",
     [](Tree& t) {
         t.panel->rectTransform()->SetSizeDelta({200, 500});
     }},
    {"PanelSizeSet",
     [](Tree& t) {
         t.panel->rectTransform()->SetSize({250, 100});
     }},
    {"PanelPivot",
     [](Tree& t) {
         t.panel->rectTransform()->SetPivot({0, 0});
     }},
    {"PanelAnchoredMove",
     [](Tree& t) {
         t.panel->rectTransform()->SetAnchoredPosition({30, -40});
     }},
    {"RowAnchors",
     [](Tree& t) {
         t.row->rectTransform()->SetAnchors({0, 0}, {1, 1});
     }},
    {"RowAnchorMin",
     [](Tree& t) {
         t.row->rectTransform()->SetAnchorMin({0.25f, 0.5f});
     }},
    {"RowAnchorMax",
     [](Tree& t) {
         t.row->rectTransform()->SetAnchorMax({0.75f, 0.5f});
     }},
    {"RowLocalMove",
     [](Tree& t) {
         // Moves a rectangle through the plain transform's setter, not through its anchored
         // position.
         t.row->transform()->SetLocalPosition({12, 13, 2});
     }},
    {"CellToOther", [](Tree& t) { t.cell->SetParent(t.other); }},
    {"RowToOther", [](Tree& t) { t.row->SetParent(t.other); }},
    {"PanelToRoot", [](Tree& t) { t.panel->SetParent(nullptr); }},
    {"OtherUnderRootThenRow",
     [](Tree& t) {
         // Two moves in a row: the row ends up below Root and Other, so both new ancestors must
         // count in its world values and in the cell's.
         t.other->SetParent(t.root);
         t.row->SetParent(t.other);
     }},
};
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, TransformCacheTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
