#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/TreeVersion.h"

namespace eng {

// The list of loaded scenes is part of the tree the draw order walks.
Scene::Scene(std::string name) : m_name(std::move(name)) {
    TreeVersion::Bump();
}
Scene::~Scene() {
    TreeVersion::Bump();
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& root : m_roots) {
        if (GameObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

} // namespace eng
