#pragma once
// The JSON written by --dump-state: what a test needs to see of the running game. Keys
// are a contract with the tests; add keys, never rename them.
#include <nlohmann/json.hpp>

namespace kestrova {

nlohmann::ordered_json DumpState();

} // namespace kestrova
