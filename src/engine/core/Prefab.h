#pragma once
// Object templates and the object-tree format shared by scene and template files.
//
// An object node:
//   {"name": "Popup", "active": true, "layer": 5,
//    "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//             "anchoredPosition": [0,0], "size": [0,0]}      -- or "transform": {...}
//    "components": [{"type": "Image", ...fields}, ...],
//    "children": [ ...nodes ],
//    "template": "Prefabs/Path/Name"}   -- instantiates a template here; the node's name,
//                                          active flag and rect/transform override its root
// A scene file: {"objects": [ ...nodes ], ...}. A template file is one object node.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace eng {

class GameObject;
class Scene;

class Prefab {
public:
    Prefab(std::string path, nlohmann::json root) : m_path(std::move(path)), m_root(std::move(root)) {}
    const std::string& path() const { return m_path; }
    const nlohmann::json& root() const { return m_root; }
    const std::string& name() const;

private:
    std::string m_path;
    nlohmann::json m_root;
};

// Clones a template under parent (or at the root of the active scene). Awake and
// OnEnable run after the whole tree exists, object by object in depth-first order.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

namespace detail {
// Bounds of one load (a scene file, or one template instance with what it includes):
// nesting depth (a template's root stands at the depth of the node naming it) and
// objects created.
inline constexpr int kMaxObjectDepth = 64;
inline constexpr std::size_t kMaxObjectsPerLoad = 100000;
// Checks a tree before it is built: the bounds above, and no template that includes
// itself, directly or through others. The reason of a refusal, empty when it may be built.
std::string CheckTree(const nlohmann::json& node);
// The same for an array of trees built in one load (a scene file's objects).
std::string CheckTreeList(const nlohmann::json& nodes);
// Builds a node and its subtree without running any hook, after checking it; a refused
// tree is reported and nothing of it is built. Exactly one of parent or scene is given.
GameObject* BuildObject(const nlohmann::json& node, GameObject* parent, Scene* scene);
// The same for a tree that CheckTrees has accepted.
GameObject* BuildCheckedObject(const nlohmann::json& node, GameObject* parent, Scene* scene);
// Runs Awake, then OnEnable where active, for every component of the subtree.
void RunCreationHooks(GameObject* root);
} // namespace detail

} // namespace eng
