#pragma once
// Makes components by type name, for scene and template files. Each layer registers its
// component types once at start-up (the engine's own are registered by the Engine).
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<Component>()>;
    // The first registration of a name wins.
    static void Register(const std::string& type, Creator creator);
    template <typename T>
    static void Register(const std::string& type) {
        Register(type, [] { return std::make_unique<T>(); });
    }
    // nullptr for an unknown type.
    static std::unique_ptr<Component> Create(std::string_view type);
    static bool Has(std::string_view type);
};

} // namespace eng
