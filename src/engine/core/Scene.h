#pragma once
// A loaded scene: a named set of root objects. Scenes are loaded and unloaded through the
// Engine; objects marked to survive scene loads live in the engine's persistent scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return m_roots; }
    // Depth-first over the root objects in order, each object before its children.
    GameObject* Find(std::string_view name) const;

private:
    friend class Engine;
    friend class GameObject;
    std::string m_name;
    bool m_loaded = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace eng
