#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : m_name(std::move(name)) {}
Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view name) const {
    for (auto& root : m_roots) {
        if (GameObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

} // namespace eng
