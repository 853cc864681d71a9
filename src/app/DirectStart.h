#pragma once
// A run that opens a scene directly (--scene) while the build has no start-up scenes: the
// records are loaded from the data folder and the tables from the assets, as the start-up
// would, so the scene runs as if the player had come from the title. Once the start-up
// scene "00.InitScene" exists, a direct start goes through it instead and this does
// nothing.
#include <string>

namespace kestrova {

// Call with the engine running, before the first scene is loaded. Returns whether it
// prepared the run.
// What it prepares is what the start-up would have done for the scene: the records from
// the data folder, the value table and the English strings from the assets, and the run
// marked initialised. Problems are logged.
bool PrepareDirectStart(const std::string& a_oFirstScene);

} // namespace kestrova
