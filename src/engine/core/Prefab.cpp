/*
 * Turns JSON object nodes into a live tree in three passes: a check that walks the nodes and the
 * templates they name, a build that creates objects and loads their components, and a hook run
 * over the finished tree. Instantiate runs all three and picks the scene for a parentless object.
 * The build pass recurses without checking again, so an unchecked tree must go through
 * BuildObject, and the caller of that must run the hooks itself.
 */
#include "engine/core/Prefab.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

// What a check of a tree has seen so far: the objects it would create and the templates
// being expanded on the current path.
struct TreeCheck {
    std::size_t objects = 0;
    std::vector<std::string> templates;
    std::string error;
};

bool Check(const nlohmann::json& node, int depth, TreeCheck& check) {
    if (!node.is_object()) return true;
    // The top node has depth 0, so depths 0 to 63 pass and 64 is refused.
    if (depth >= detail::kMaxObjectDepth) {
        check.error = fmt::format("objects nested deeper than {}", detail::kMaxObjectDepth);
        return false;
    }
    auto children = node.find("children");
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        const std::string& path = it->get_ref<const std::string&>();
        // The list holds the templates still being expanded on this path: A naming B naming A is
        // refused, while two siblings that both use A pass, because the first is popped before the
        // second is checked.
        if (std::find(check.templates.begin(), check.templates.end(), path) != check.templates.end()) {
            check.error = fmt::format("template \"{}\" includes itself", path);
            return false;
        }
        // A missing template is skipped when built (and reported there).
        if (auto prefab = Resources::LoadPrefab(path)) {
            check.templates.push_back(path);
            // Same depth, because the template's root takes this node's place; the root is counted
            // in that call, so this node is not counted itself.
            const bool ok = Check(prefab->root(), depth, check);
            check.templates.pop_back();
            if (!ok) return false;
        }
    } else if (++check.objects > detail::kMaxObjectsPerLoad) {
        // The count rises before the comparison, so object 100000 passes and the next is refused.
        check.error = fmt::format("more than {} objects", detail::kMaxObjectsPerLoad);
        return false;
    }
    if (children != node.end() && children->is_array()) {
        for (const auto& child : *children) {
            if (!Check(child, depth + 1, check)) return false;
        }
    }
    return true;
}

} // namespace

const std::string& Prefab::name() const {
    // Static so that a reference to it outlives the call when the root has no string name.
    static const std::string none;
    auto it = m_root.find("name");
    return it != m_root.end() && it->is_string() ? it->get_ref<const std::string&>() : none;
}

namespace detail {

std::string CheckTree(const nlohmann::json& node) {
    TreeCheck check;
    return Check(node, 0, check) ? std::string() : check.error;
}

std::string CheckTreeList(const nlohmann::json& nodes) {
    // One count runs across the whole list: two trees of 60000 objects each pass alone but are
    // refused together.
    TreeCheck check;
    if (!nodes.is_array()) return {};
    for (const auto& node : nodes) {
        if (!Check(node, 0, check)) return check.error;
    }
    return {};
}

GameObject* BuildObject(const nlohmann::json& node, GameObject* parent, Scene* scene) {
    if (std::string error = CheckTree(node); !error.empty()) {
        Log::Error(
            fmt::format("object \"{}\" not built: {}", json::Get<std::string>(node, "name", ""), error));
        return nullptr;
    }
    return BuildCheckedObject(node, parent, scene);
}

GameObject* BuildCheckedObject(const nlohmann::json& node, GameObject* parent, Scene* scene) {
    if (!node.is_object()) return nullptr;
    // A node that instantiates a template: build the template's root, then apply overrides.
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        auto prefab = Resources::LoadPrefab(it->get<std::string>());
        if (!prefab) {
            Log::Error(fmt::format("missing template {}", it->get<std::string>()));
            return nullptr;
        }
        // With nested templates the inner node's overrides are applied inside this call, so those
        // of the outermost node come last and win.
        GameObject* obj = BuildCheckedObject(prefab->root(), parent, scene);
        if (!obj) return nullptr;
        if (node.contains("name")) obj->SetName(json::Get<std::string>(node, "name", obj->name()));
        if (node.contains("active")) obj->SetActive(json::Get(node, "active", true));
        if (auto r = node.find("rect"); r != node.end()) obj->transform()->Load(*r);
        // Transform::Load keeps the values whose keys are absent, so a node giving just a position
        // leaves the template's scale and rotation.
        if (auto t = node.find("transform"); t != node.end()) obj->transform()->Load(*t);
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array()) {
            for (auto& c : *ch)
                BuildCheckedObject(c, obj, nullptr);
        }
        return obj;
    }

    // Passed on at creation, and also picks the key loaded below: with "rect" present, "transform"
    // is not read.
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
            // Attached first, so the component already has its object while it loads.
            Lifecycle::Attach(obj, std::move(component))->Load(c);
        }
    }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array()) {
        for (auto& c : *ch)
            BuildCheckedObject(c, obj, nullptr);
    }
    return obj;
}

void RunCreationHooks(GameObject* root) {
    // The tree is listed before any hook runs: an Awake or OnEnable may move objects of
    // it elsewhere, and each still gets its hooks once, in the order it was built.
    std::vector<Ref<GameObject>> objects;
    auto list = [&](auto&& self, GameObject* o) -> void {
        objects.emplace_back(o);
        for (auto& child : o->children())
            self(self, child.get());
    };
    list(list, root);
    for (const Ref<GameObject>& ref : objects) {
        GameObject* o = ref.Get();
        // A hook of an earlier object may have destroyed this one; the Ref then yields null.
        if (!o) continue;
        // The size is read again on each pass, so components appended by an Awake are reached too,
        // and Awaken returns at once for those already awoken.
        for (std::size_t i = 0; i < o->components().size(); ++i)
            Lifecycle::Awaken(o->components()[i].get());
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
