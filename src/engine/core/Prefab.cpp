#include "engine/core/Prefab.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace eng {
namespace {
constexpr int kMaxTemplateDepth = 16; // guards against a template that includes itself
}

const std::string& Prefab::name() const {
    static const std::string none;
    auto it = m_oRoot.find("name");
    return it != m_oRoot.end() && it->is_string() ? it->get_ref<const std::string&>() : none;
}

namespace detail {

GameObject* BuildObject(const nlohmann::json& a_oNode, GameObject* a_pParent, Scene* a_pScene, int a_nDepth) {
    if (!a_oNode.is_object()) return nullptr;
    // A node that instantiates a template: build the template's root, then apply overrides.
    if (auto it = a_oNode.find("template"); it != a_oNode.end() && it->is_string()) {
        auto prefab = a_nDepth < kMaxTemplateDepth ? Resources::LoadPrefab(it->get<std::string>()) : nullptr;
        if (!prefab) {
            Log::Error(fmt::format("missing template {}", it->get<std::string>()));
            return nullptr;
        }
        GameObject* obj = BuildObject(prefab->root(), a_pParent, a_pScene, a_nDepth + 1);
        if (!obj) return nullptr;
        if (a_oNode.contains("name")) obj->SetName(json::Get<std::string>(a_oNode, "name", obj->name()));
        if (a_oNode.contains("active")) obj->SetActive(json::Get(a_oNode, "active", true));
        if (auto r = a_oNode.find("rect"); r != a_oNode.end()) obj->transform()->Load(*r);
        if (auto t = a_oNode.find("transform"); t != a_oNode.end()) obj->transform()->Load(*t);
        if (auto ch = a_oNode.find("children"); ch != a_oNode.end() && ch->is_array()) {
            for (auto& c : *ch)
                BuildObject(c, obj, nullptr, a_nDepth + 1);
        }
        return obj;
    }

    const bool isRect = a_oNode.contains("rect");
    std::string name = json::Get<std::string>(a_oNode, "name", "GameObject");
    GameObject* obj = a_pParent ? GameObject::Create(std::move(name), a_pParent, isRect)
                                : GameObject::CreateIn(a_pScene, std::move(name), isRect);
    // Built inactive-free first: activity is set before hooks run, so no hook sees a
    // half-built tree.
    obj->m_bActiveSelf = json::Get(a_oNode, "active", true);
    obj->SetLayer(json::Get(a_oNode, "layer", 0));
    if (auto r = a_oNode.find(isRect ? "rect" : "transform"); r != a_oNode.end()) obj->transform()->Load(*r);

    if (auto comps = a_oNode.find("components"); comps != a_oNode.end() && comps->is_array()) {
        for (auto& c : *comps) {
            std::string type = json::Get<std::string>(c, "type", "");
            std::unique_ptr<Component> component = ComponentFactory::Create(type);
            if (!component) {
                Log::Error(fmt::format("unknown component type \"{}\" on {}", type, obj->name()));
                continue;
            }
            Component* raw = component.get();
            raw->m_pGameObject = obj;
            obj->m_oComponents.push_back(std::move(component));
            raw->Load(c);
        }
    }
    if (auto ch = a_oNode.find("children"); ch != a_oNode.end() && ch->is_array()) {
        for (auto& c : *ch)
            BuildObject(c, obj, nullptr, a_nDepth);
    }
    return obj;
}

void RunCreationHooks(GameObject* a_pRoot) {
    // The tree is listed before any hook runs: an Awake or OnEnable may move objects of
    // it elsewhere, and each still gets its hooks once, in the order it was built.
    std::vector<Ref<GameObject>> objects;
    auto list = [&](auto&& self, GameObject* o) -> void {
        objects.emplace_back(o);
        for (auto& child : o->m_oChildren)
            self(self, child.get());
    };
    list(list, a_pRoot);
    for (const Ref<GameObject>& ref : objects) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->m_oComponents.size(); ++i) {
            Component* c = o->m_oComponents[i].get();
            if (c->m_bAwoken) continue;
            c->m_bAwoken = true;
            c->Awake();
            if (c->m_bEnabled && o->activeInHierarchy() && !c->m_bEnabledCalled && !c->IsBeingDestroyed()) {
                c->m_bEnabledCalled = true;
                c->OnEnable();
            }
        }
    }
}

} // namespace detail

GameObject* Instantiate(const Prefab& a_oPrefab, GameObject* a_pParent) {
    GameObject* obj = nullptr;
    if (a_pParent) {
        obj = detail::BuildObject(a_oPrefab.root(), a_pParent, nullptr);
    } else {
        Engine* engine = Engine::Current();
        Scene* scene = engine->activeScene();
        if (!scene) scene = engine->CreateScene("Untitled", LoadSceneMode::Single);
        obj = detail::BuildObject(a_oPrefab.root(), nullptr, scene);
    }
    if (obj) detail::RunCreationHooks(obj);
    return obj;
}

} // namespace eng
