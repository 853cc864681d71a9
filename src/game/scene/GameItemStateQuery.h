#pragma once
// What tools outside the game (the state dump) read of the game items and of boost B
// during play: the "items" object of the dump.
#include <nlohmann/json.hpp>

namespace Func {

// {"freeBuyTimes": [A, B], "boostB", "hud": {"nextBlockImg", "readyBlock", "adsBtn" and
// "coinBtn": {"active", "interactable"}, "itemABtn" and "itemBBtn": {"image", "text"}},
// "marked" (blocks showing the removal mark), "use": {"item", "enable"} or null,
// "store": {"item", "selected", "tabs": [A, B], "rows": [{"name", "price" (null unless
// shown), "buyTimes" (null unless shown), "interactable"}]} or null}; null without a game.
nlohmann::ordered_json GameItemStateJson();

} // namespace Func
