// Every text of every string table, laid out by the desktop's text layout in the rectangle
// of each scene or template object that localizes its key (or that the code fills with it,
// kCodeTexts), at that object's size, font and
// fit: none runs wider than its rectangle, none wraps onto more lines than its rectangle
// holds, and none that best-fits shrinks below 80%. Each that does is reported with its
// language, key and object.
#include "MeasuringBackend.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "tables/CSVParser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using namespace eng;

const fs::path kAssets = KESTROVA_SOURCE_DIR "/assets";
// A root object of a scene or a template stands on the reference canvas.
constexpr Vec2 kCanvas{720, 1280};

std::string Slurp(const fs::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A localized text object: the key, where it is, its rectangle and its text's settings.
struct STLocalizedText {
    std::string m_oKey, m_oWhere;
    Vec2 m_stSize;
    nlohmann::json m_oText;
};

// The node's array of that name (components, children); an empty one when it has none.
const nlohmann::json& ListOf(const nlohmann::json& a_oNode, const char* a_pName) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = a_oNode.find(a_pName);
    return it != a_oNode.end() && it->is_array() ? *it : empty;
}

Vec2 RectSize(const nlohmann::json& a_oNode, Vec2 a_stParent) {
    const auto rect = a_oNode.find("rect");
    if (rect == a_oNode.end()) return a_stParent;
    auto pair = [&](const char* a_pName, Vec2 a_stDefault) {
        const auto it = rect->find(a_pName);
        return it == rect->end() ? a_stDefault : Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    };
    const Vec2 min = pair("anchorMin", {0.5f, 0.5f}), max = pair("anchorMax", {0.5f, 0.5f});
    const Vec2 delta = pair("size", {0, 0});
    return {a_stParent.x * (max.x - min.x) + delta.x, a_stParent.y * (max.y - min.y) + delta.y};
}

const nlohmann::json* TextOf(const nlohmann::json& a_oNode, Vec2 a_stSize, Vec2& a_stTextSize) {
    for (const auto& component : ListOf(a_oNode, "components")) {
        if (component.value("type", "") == "Text") {
            a_stTextSize = a_stSize;
            return &component;
        }
    }
    for (const auto& child : ListOf(a_oNode, "children"))
        if (const nlohmann::json* text = TextOf(child, RectSize(child, a_stSize), a_stTextSize)) return text;
    return nullptr;
}

// Texts the code fills from a table: the object's name in its template, and the keys.
struct STCodeText {
    const char* m_pTemplate;
    const char* m_pObject;
    std::vector<std::string> m_oKeys;
};
const STCodeText kCodeTexts[] = {
    {"Prefabs/GameScene/GS_GameItemStorePopup.json",
     "NameText",
     {"GAME_ISP_PACK_NAME_01", "GAME_ISP_PACK_NAME_03", "GAME_ISP_PACK_NAME_10"}},
};

void Collect(const nlohmann::json& a_oNode, Vec2 a_stParent, const std::string& a_oWhere,
             std::vector<STLocalizedText>& a_oOut) {
    const std::string name = a_oNode.value("name", "");
    const std::string where = a_oWhere + "/" + name;
    const Vec2 size = RectSize(a_oNode, a_stParent);
    Vec2 textSize;
    for (const auto& component : ListOf(a_oNode, "components")) {
        if (component.value("type", "") != "CLocalizer" || !component.contains("m_oKey")) continue;
        if (const nlohmann::json* text = TextOf(a_oNode, size, textSize))
            a_oOut.push_back({component["m_oKey"].get<std::string>(), where, textSize, *text});
    }
    for (const STCodeText& code : kCodeTexts) {
        if (where.rfind(code.m_pTemplate, 0) != 0 || name != code.m_pObject) continue;
        if (const nlohmann::json* text = TextOf(a_oNode, size, textSize))
            for (const std::string& key : code.m_oKeys)
                a_oOut.push_back({key, where, textSize, *text});
    }
    for (const auto& child : ListOf(a_oNode, "children"))
        Collect(child, size, where, a_oOut);
}

std::vector<STLocalizedText> LocalizedTexts() {
    std::vector<STLocalizedText> texts;
    for (const char* folder : {"Scenes", "Prefabs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json") continue;
            const nlohmann::json file = nlohmann::json::parse(Slurp(entry.path()));
            const std::string where = fs::relative(entry.path(), kAssets).string();
            if (file.contains("objects")) {
                for (const auto& object : file["objects"])
                    Collect(object, kCanvas, where, texts);
            } else {
                Collect(file, kCanvas, where, texts);
            }
        }
    }
    return texts;
}

TEST(StringTablesFitTest, EveryTextFitsTheRectangleThatShowsIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
    auto backend = sdltest::MakeMeasuringBackend();
    ASSERT_TRUE(backend);
    Renderer* renderer = backend->renderer();
    Renderer::SetCurrent(renderer);
    Application::SetAssetPath(kAssets.string());

    const std::vector<STLocalizedText> texts = LocalizedTexts();
    ASSERT_GT(texts.size(), 20u);
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "Tables/Global/StringInfo")) {
        const std::string name = entry.path().stem().string();
        const std::string prefix = "G_StringTable_Common_";
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string language = name.substr(prefix.size());
        std::map<std::string, std::string> table;
        for (const CSVParser::Row& row : CSVParser::Parse(Slurp(entry.path())))
            if (row.count("ID") && row.count("String")) table[row.at("ID")] = row.at("String");
        for (const STLocalizedText& text : texts) {
            const auto it = table.find(text.m_oKey);
            if (it == table.end()) continue;
            std::string plain = it->second;
            if (text.m_oText.value("richText", true)) {
                std::vector<TextRun> runs;
                ParseRichText(it->second, Color{}, 0, plain, runs);
            }
            const std::string fontName = text.m_oText.value("font", "");
            const auto font = fontName.empty() ? nullptr : Font::Load(fontName);
            ASSERT_TRUE(fontName.empty() || font) << fontName;
            const float size = text.m_oText.value("fontSize", 14.0f);
            const float spacing = text.m_oText.value("lineSpacing", 1.0f);
            const bool wrap = text.m_oText.value("wrap", true);
            TextFit fit{1, wrap};
            if (text.m_oText.value("bestFit", false) && !wrap)
                fit = FitText({plain, font.get(), size, spacing, 0}, text.m_stSize);
            const Vec2 used = renderer->MeasureText(
                {plain, font.get(), size * fit.scale, spacing, fit.wrap ? text.m_stSize.x : 0});
            const std::string what = language + " " + text.m_oKey + " in " + text.m_oWhere + " (" +
                                     std::to_string(int(text.m_stSize.x)) + "x" +
                                     std::to_string(int(text.m_stSize.y)) + "): \"" + plain + "\"";
            EXPECT_GE(fit.scale, Text::kMinFitScale) << what << " shrinks to " << fit.scale;
            EXPECT_LE(used.x, text.m_stSize.x + 1) << what << " is " << used.x << " wide";
            // A line's box (the font's ascent, descent and gap) may stand out of a
            // rectangle its letters fit; lines added by wrapping must fit it.
            const float oneLine = renderer->MeasureText({plain, font.get(), size * fit.scale, spacing, 0}).y;
            if (used.y > oneLine + 1) {
                EXPECT_LE(used.y, text.m_stSize.y + 1) << what << " is " << used.y << " high";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 18 * 20);
    Renderer::SetCurrent(nullptr);
}

} // namespace
