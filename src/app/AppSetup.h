#pragma once
// The app's start-up wiring: registers every layer's component types with the
// component factory (so scene and template files can name them), and installs the
// platform services the command line asks for (the simulated phone).
#include "app/CommandLine.h"

namespace eng {
class Backend;
class Engine;
} // namespace eng

namespace kestrova {

// Once per process, before the first scene loads.
void RegisterComponents();
// Once per engine, after it is made: platform identity, device plugin and ad SDK of the
// simulated phone, the services' view of the records, the hooks that tie the lower
// layers together. The back end, when given, opens addresses and takes shared texts on
// its clipboard.
void SetupPlatform(eng::Engine& a_rEngine, const Options& a_oOptions, eng::Backend* a_pBackend = nullptr);
void TearDownPlatform(eng::Engine& a_rEngine);

} // namespace kestrova
