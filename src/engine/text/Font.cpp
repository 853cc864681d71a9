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
        auto fonts = manifest->find("fonts");
        if (fonts != manifest->end() && fonts->is_object()) {
            if (auto entry = fonts->find(std::string(bare)); entry != fonts->end()) {
                if (entry->is_string()) {
                    font = std::make_shared<const Font>(std::string(kFolder) + std::string(bare),
                                                        entry->get<std::string>(), 0);
                } else if (entry->is_object()) {
                    font = std::make_shared<const Font>(std::string(kFolder) + std::string(bare),
                                                        json::Get<std::string>(*entry, "file", ""),
                                                        json::Get(*entry, "index", 0));
                }
            }
        }
    }
    if (!font) Log::Warning(fmt::format("font {} is not in the font manifest", name));
    g_fonts.emplace(std::string(bare), font);
    return font;
}

std::shared_ptr<const Font> Font::Default() {
    auto manifest = Resources::LoadJson("Fonts/manifest");
    if (!manifest) return nullptr;
    const std::string name = json::Get<std::string>(*manifest, "default", "");
    return name.empty() ? nullptr : Load(name);
}

void Font::ClearCache() {
    g_fonts.clear();
}

} // namespace eng
