#pragma once
// The app's start-up wiring: registers every layer's component types with the
// component factory (so scene and template files can name them), and installs the
// platform services the command line asks for (the simulated phone).
#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace kestrova {

// Once per process, before the first scene loads.
void RegisterComponents();
// Once per engine, after it is made: platform identity, device plugin, the hooks that
// tie the lower layers together.
void SetupPlatform(eng::Engine& a_rEngine, const Options& a_oOptions);
void TearDownPlatform(eng::Engine& a_rEngine);

} // namespace kestrova
