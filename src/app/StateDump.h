#pragma once
// The JSON written by --dump-state: what a test needs to see of the running game. Keys
// are a contract with the tests; add keys, never rename them.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kestrova {

nlohmann::ordered_json DumpState();
// DumpState as the text --dump-state writes: indented JSON with a line break at the end.
// Texts that are not valid UTF-8 (a scene name, a record text read from a save file) show
// their bad bytes as U+FFFD instead of failing the dump.
std::string DumpStateText();
// The rectangles of the active objects directly under each loaded scene's edge roots and
// object canvas ("TopUIs", "BottomUIs", "LeftUIs", "RightUIs", "CanvasObjs") and the
// demo's "SafeArea", in reference coordinates (origin bottom left, as script taps):
// {"scene", "root", "name", "x", "y", "w", "h"}.
nlohmann::ordered_json HudRects();
// The names of the popups on screen (live, active objects carrying a popup), in engine order.
std::vector<std::string> LivePopupNames();

} // namespace kestrova
