// The agreement popup's terms and privacy notice boxes end above the panels' check boxes
// and hold at least eight lines at the size their template gives them (a longer text
// scrolls in its box), for the English and Korean texts.
#include "MeasuringBackend.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {
using namespace eng;

const std::string kAssets = KESTROVA_SOURCE_DIR "/assets/";

nlohmann::json ReadJson(const std::string& a_oPath) {
    std::ifstream in(a_oPath);
    return nlohmann::json::parse(in);
}

std::string ReadText(const std::string& a_oPath) {
    std::ifstream in(a_oPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const nlohmann::json* Child(const nlohmann::json& a_oNode, const std::string& a_oName) {
    const auto children = a_oNode.find("children");
    if (children == a_oNode.end()) return nullptr;
    for (const auto& child : *children)
        if (child.value("name", "") == a_oName) return &child;
    return nullptr;
}

TEST(AgreementLayoutTest, TermsAndPrivacyBoxesEndAboveTheirCheckBoxes) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
    auto backend = sdltest::MakeMeasuringBackend();
    ASSERT_TRUE(backend);

    const nlohmann::json popup = ReadJson(kAssets + "Prefabs/AgreeScene/AS_AgreePopup.json");
    const nlohmann::json* contents = Child(popup, "Contents");
    ASSERT_TRUE(contents);
    const struct {
        const char* panel;
        const char* texts[2];
    } panels[] = {{"ServiceUI", {"AS_Service_EN", "AS_Service_KO"}},
                  {"PersonalUI", {"AS_Personal_EN", "AS_Personal_KO"}}};
    for (const auto& p : panels) {
        const nlohmann::json* panel = Child(*contents, p.panel);
        ASSERT_TRUE(panel) << p.panel;
        const nlohmann::json* content = Child(*panel, "ContentText");
        const nlohmann::json* check = Child(*panel, "AgreeBtn");
        ASSERT_TRUE(content && check) << p.panel;
        const float height = (*content)["rect"]["size"][1];
        const float bottom = (*content)["rect"]["anchoredPosition"][1].get<float>() - height / 2;
        const float checkTop = (*check)["rect"]["anchoredPosition"][1].get<float>() +
                               (*check)["rect"]["size"][1].get<float>() / 2;
        EXPECT_GT(bottom, checkTop) << p.panel << ": the text's rectangle reaches its check box";
        // The popup shows a text too long for its box at its size, as many lines as the
        // box holds: each line is the box's width, so no line reaches the check box.
        const float size = (*content)["components"][0]["fontSize"];
        for (const char* name : p.texts) {
            const std::string text = ReadText(kAssets + "Datas/AgreeScene/" + name + ".txt");
            ASSERT_FALSE(text.empty()) << name;
            EXPECT_GE(height, backend->renderer()->MeasureText({"Ag", nullptr, size, 1, 0}).y * 8)
                << name << ": its box holds fewer than eight lines";
        }
    }
}

} // namespace
