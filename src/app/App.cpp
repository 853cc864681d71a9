#include "app/App.h"

#include "engine/Engine.h"

namespace kestrova {

int RunApp(int /*argc*/, char** /*argv*/) {
    eng::Engine engine;
    for (int i = 0; i < 60; ++i)
        engine.Step(1.0f / 60.0f);
    return 0;
}

} // namespace kestrova
