#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string a_oName) : m_oName(std::move(a_oName)) {}
Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view a_oName) const {
    for (auto& root : m_oRoots) {
        if (GameObject* found = root->Find(a_oName)) return found;
    }
    return nullptr;
}

} // namespace eng
