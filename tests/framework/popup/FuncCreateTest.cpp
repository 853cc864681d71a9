/*
 * Checks the Func helpers that build objects from a prefab or from nothing: name, parent,
 * transform values and the component they return. The parent is moved and scaled on purpose, so
 * that keeping local values and keeping world values give different results.
 */
#include "framework/UIFixture.h"

#include "engine/core/ComponentFactory.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/popup/FuncCreate.h"

namespace {

// Records its object's name when its creation hook runs.
class NameProbe : public eng::Component {
public:
    std::string m_oNameAtAwake;
    // Records the name at this moment, so a name given only after creation would leave the
    // prefab's "Probe" here.
    void Awake() override { m_oNameAtAwake = gameObject()->name(); }
};

class FuncCreateTest : public UIFixture {
protected:
    FuncCreateTest() {
        eng::ComponentFactory::Register<NameProbe>("NameProbe");
        m_oPrefab =
            AddPrefab("Prefabs/Test/Probe", {{"name", "Probe"},
                                             {"transform", {{"position", {10, 20, 0}}, {"scale", {2, 2, 1}}}},
                                             {"components", {{{"type", "NameProbe"}}}}});
        m_pParent = eng::GameObject::Create("Parent");
        // With this offset and the scale of 0.5, a local (10, 20) lies at (105, 10) in the world.
        m_pParent->transform()->SetLocalPosition({100, 0, 0});
        m_pParent->transform()->SetLocalScale({0.5f, 0.5f, 1});
    }
    std::shared_ptr<const eng::Prefab> m_oPrefab;
    eng::GameObject* m_pParent = nullptr;
};

TEST_F(FuncCreateTest, ACloneHasItsNameBeforeItsCreationHookAndKeepsItsLocalValues) {
    auto* probe = Func::CreateCloneObj<NameProbe>("Clone", m_oPrefab.get(), m_pParent);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->m_oNameAtAwake, "Clone");
    EXPECT_EQ(probe->gameObject()->parent(), m_pParent);
    // The prefab's values are taken as local ones, so the clone's world scale becomes 2 * 0.5 = 1.
    EXPECT_EQ(probe->transform()->localPosition(), (eng::Vec3{10, 20, 0}));
    EXPECT_EQ(probe->transform()->localScale(), (eng::Vec3{2, 2, 1}));
}

TEST_F(FuncCreateTest, ACloneThatStaysInTheWorldKeepsTheTemplatesWorldValues) {
    eng::GameObject* clone = Func::CreateCloneObj("Clone", m_oPrefab.get(), m_pParent, true);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->parent(), m_pParent);
    // The parent's transform has to be undone: the local position becomes (10 - 100) / 0.5 = -180
    // and 20 / 0.5 = 40, and the local scale 2 / 0.5 = 4.
    EXPECT_EQ(clone->transform()->position(), (eng::Vec3{10, 20, 0}));
    EXPECT_EQ(clone->transform()->lossyScale(), (eng::Vec3{2, 2, 1}));
}

TEST_F(FuncCreateTest, AnEmptyObjectTakesARectangleUnderARectangle) {
    eng::GameObject* plain = Func::CreateObj("Plain", m_pParent);
    EXPECT_EQ(plain->parent(), m_pParent);
    // The parent decides the kind of transform: Parent has a plain one, so the child gets no
    // rectangle, while a child of the popup root does.
    EXPECT_FALSE(plain->rectTransform());
    EXPECT_EQ(plain->transform()->localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(Func::CreateObj("UI", m_pPopupRoot)->rectTransform());
    auto* image = Func::CreateObj<eng::Image>("Img", m_pPopupRoot);
    EXPECT_EQ(image->gameObject()->name(), "Img");
}

TEST_F(FuncCreateTest, AResponderGetsItsSizePositionAndColour) {
    // The local variable holds the prefab while its plain pointer is in use.
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_TOUCH_RESPONDER));
    eng::GameObject* responder = Func::CreateTouchResponder("Blocker", prefab.get(), m_pPopupRoot, {300, 200},
                                                            {50, 60, 0}, {1, 0, 0, 0.5f});
    ASSERT_TRUE(responder);
    EXPECT_EQ(responder->name(), "Blocker");
    EXPECT_EQ(responder->rectTransform()->size(), (eng::Vec2{300, 200}));
    EXPECT_EQ(responder->rectTransform()->anchoredPosition(), (eng::Vec2{50, 60}));
    EXPECT_EQ(responder->GetComponent<eng::Image>()->color(), (eng::Color{1, 0, 0, 0.5f}));
}

TEST_F(FuncCreateTest, NoTemplateCreatesNothing) {
    // A null prefab gives null back and not an empty object, so callers can test the result.
    EXPECT_EQ(Func::CreateCloneObj("Clone", nullptr, m_pParent), nullptr);
}

} // namespace
