#include "engine/BuiltinComponents.h"

#include "engine/ComponentFactory.h"

namespace eng {

void RegisterBuiltinComponents() {
    // Transforms are made with their object; every other built-in registers here.
}

} // namespace eng
