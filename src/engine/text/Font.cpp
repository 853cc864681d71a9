/*
 * Looks names up in the JSON manifest and caches each outcome by bare name, so both spellings of a
 * name share one Font. Default only picks a name and hands it to Load. The parsed manifest sits in
 * the Resources cache, so picking up a changed one takes Resources::ClearCache as well as
 * Font::ClearCache.
 */
#include "engine/text/Font.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <map>

namespace eng {
namespace {
constexpr std::string_view kFolder = "Fonts/";
std::map<std::string, std::shared_ptr<const Font>, std::less<>> g_fonts; // by bare name; none = not listed
} // namespace

std::shared_ptr<const Font> Font::Load(std::string_view name) {
    std::string_view bare = name.substr(0, kFolder.size()) == kFolder ? name.substr(kFolder.size()) : name;
    if (bare.empty()) return nullptr;
    if (auto it = g_fonts.find(bare); it != g_fonts.end()) return it->second;
    std::shared_ptr<const Font> font;
    if (auto manifest = Resources::LoadJson("Fonts/manifest")) {
        std::string boldName;
        bool isBold = false;
        if (auto bold = manifest->find("bold"); bold != manifest->end() && bold->is_object()) {
            // The walk doesn't stop at a match, because the name may appear as a key or as a
            // value. With {"A": "B"}, loading A sets boldName to "Fonts/B" and loading B sets
            // isBold.
            for (auto& [regular, boldFace] : bold->items()) {
                if (!boldFace.is_string()) continue;
                if (regular == bare) boldName = std::string(kFolder) + boldFace.get<std::string>();
                isBold = isBold || boldFace.get<std::string>() == bare;
            }
        }
        auto fonts = manifest->find("fonts");
        if (fonts != manifest->end() && fonts->is_object()) {
            if (auto entry = fonts->find(std::string(bare)); entry != fonts->end()) {
                const std::string path = std::string(kFolder) + std::string(bare);
                if (entry->is_string()) {
                    font = std::make_shared<const Font>(path, entry->get<std::string>(), 0, boldName, isBold);
                } else if (entry->is_object()) {
                    font = std::make_shared<const Font>(path, json::Get<std::string>(*entry, "file", ""),
                                                        json::Get(*entry, "index", 0), boldName, isBold);
                }
            }
        }
    }
    if (!font) Log::Warning(fmt::format("font {} is not in the font manifest", name));
    // A null result is stored too, so a missing font is warned about once and not looked up again
    // until the cache is cleared.
    g_fonts.emplace(std::string(bare), font);
    return font;
}

std::shared_ptr<const Font> Font::Default() {
    auto manifest = Resources::LoadJson("Fonts/manifest");
    if (!manifest) return nullptr;
    const std::string name = json::Get<std::string>(*manifest, "default", "");
    return name.empty() ? nullptr : Load(name);
}

// A font outlives this only while someone holds a shared pointer to it.
void Font::ClearCache() {
    g_fonts.clear();
}

} // namespace eng
