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
    auto it = m_root.find("name");
    return it != m_root.end() && it->is_string() ? it->get_ref<const std::string&>() : none;
}

namespace detail {

GameObject* BuildObject(const nlohmann::json& node, GameObject* parent, Scene* scene, int depth) {
    if (!node.is_object()) return nullptr;
    // A node that instantiates a template: build the template's root, then apply overrides.
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        auto prefab = depth < kMaxTemplateDepth ? Resources::LoadPrefab(it->get<std::string>()) : nullptr;
        if (!prefab) {
            Log::Error(fmt::format("missing template {}", it->get<std::string>()));
            return nullptr;
        }
        GameObject* obj = BuildObject(prefab->root(), parent, scene, depth + 1);
        if (!obj) return nullptr;
        if (node.contains("name")) obj->SetName(json::Get<std::string>(node, "name", obj->name()));
        if (node.contains("active")) obj->SetActive(json::Get(node, "active", true));
        if (auto r = node.find("rect"); r != node.end()) obj->transform()->Load(*r);
        if (auto t = node.find("transform"); t != node.end()) obj->transform()->Load(*t);
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array()) {
            for (auto& c : *ch)
                BuildObject(c, obj, nullptr, depth + 1);
        }
        return obj;
    }

    const bool isRect = node.contains("rect");
    std::string name = json::Get<std::string>(node, "name", "GameObject");
    GameObject* obj = parent ? GameObject::Create(std::move(name), parent, isRect)
                             : GameObject::CreateIn(scene, std::move(name), isRect);
    // Built inactive-free first: activity is set before hooks run, so no hook sees a
    // half-built tree.
    obj->m_activeSelf = json::Get(node, "active", true);
    obj->SetLayer(json::Get(node, "layer", 0));
    if (auto r = node.find(isRect ? "rect" : "transform"); r != node.end()) obj->transform()->Load(*r);

    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (auto& c : *comps) {
            std::string type = json::Get<std::string>(c, "type", "");
            std::unique_ptr<Component> component = ComponentFactory::Create(type);
            if (!component) {
                Log::Error(fmt::format("unknown component type \"{}\" on {}", type, obj->name()));
                continue;
            }
            Component* raw = component.get();
            raw->m_gameObject = obj;
            obj->m_components.push_back(std::move(component));
            raw->Load(c);
        }
    }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array()) {
        for (auto& c : *ch)
            BuildObject(c, obj, nullptr, depth);
    }
    return obj;
}

void RunCreationHooks(GameObject* root) {
    // The tree is listed before any hook runs: an Awake or OnEnable may move objects of
    // it elsewhere, and each still gets its hooks once, in the order it was built.
    std::vector<Ref<GameObject>> objects;
    auto list = [&](auto&& self, GameObject* o) -> void {
        objects.emplace_back(o);
        for (auto& child : o->m_children)
            self(self, child.get());
    };
    list(list, root);
    for (const Ref<GameObject>& ref : objects) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            if (c->m_awoken) continue;
            c->m_awoken = true;
            c->Awake();
            if (c->m_enabled && o->activeInHierarchy() && !c->m_enabledCalled && !c->IsBeingDestroyed()) {
                c->m_enabledCalled = true;
                c->OnEnable();
            }
        }
    }
}

} // namespace detail

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    GameObject* obj = nullptr;
    if (parent) {
        obj = detail::BuildObject(prefab.root(), parent, nullptr);
    } else {
        Engine* engine = Engine::Current();
        Scene* scene = engine->activeScene();
        if (!scene) scene = engine->CreateScene("Untitled", LoadSceneMode::Single);
        obj = detail::BuildObject(prefab.root(), nullptr, scene);
    }
    if (obj) detail::RunCreationHooks(obj);
    return obj;
}

} // namespace eng
