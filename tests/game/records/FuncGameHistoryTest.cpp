// The game history file of the writable folder: a game joins it, and a file the game
// cannot read (not its text, too large, a symbolic link) is warned about and started
// afresh without touching what a link points to.
#include "game/records/FuncGameHistory.h"
#include "data/DataTestUtil.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/KDataDefine.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& a_oPath, const std::string& a_oText) {
    fs::create_directories(a_oPath.parent_path());
    std::ofstream(a_oPath, std::ios::binary) << a_oText;
}

class FuncGameHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Application::SetPersistentDataPath(m_oDir.Path().string());
        eng::Log::Subscribe("FuncGameHistoryTest",
                            [this](std::string_view a_oText, std::string_view, eng::LogType a_eType) {
                                if (a_eType == eng::LogType::Warning) m_oWarnings.emplace_back(a_oText);
                            });
    }
    void TearDown() override {
        CSaveQueue::Instance().Flush(); // before the folder goes
        eng::Log::Unsubscribe("FuncGameHistoryTest");
        eng::Application::SetPersistentDataPath("");
    }
    fs::path Path() const { return KAppDefine::G_DATA_PATH_GAME_HISTORY(); }

    eng::Engine m_oEngine;
    TempDir m_oDir;
    std::vector<std::string> m_oWarnings;
};

TEST_F(FuncGameHistoryTest, GamesJoinTheFileNewestFirst) {
    EXPECT_TRUE(Func::LoadGameHistory().Games().empty());
    Func::AddGameToHistory(96, 32);
    Func::AddGameToHistory(40, 16);
    CSaveQueue::Instance().Flush();
    std::string error;
    const auto read = CGameHistory::FromText(FileText(Path()), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Games(), (std::vector<STGameHistoryEntry>{{40, 16}, {96, 32}}));
    EXPECT_EQ(read->BestBlock(), 32);
    EXPECT_TRUE(m_oWarnings.empty());
}

TEST_F(FuncGameHistoryTest, AFileItCannotReadIsWarnedAboutAndStartedAfresh) {
    const fs::path outside = m_oDir / "outside.json";
    const std::string good = R"({"BestBlock": 64, "Games": [{"Score": 500, "BestBlock": 64}]})";
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make; // false where the system cannot make the case
        const char* reason;
    } cases[] = {
        {"not its text",
         [](const fs::path& p) {
             WriteFile(p, "{\"BestBlock\": 8");
             return true;
         },
         "not a JSON object"},
        {"too large",
         [](const fs::path& p) {
             WriteFile(p, std::string(CGameHistory::MAX_SIZE_TEXT + 1, ' '));
             return true;
         },
         "bytes"},
        {"a link", // (Wine makes no symbolic links)
         [&](const fs::path& p) {
             WriteFile(outside, good);
             std::error_code ec;
             fs::create_symlink(outside, p, ec);
             return !ec;
         },
         "link"},
    };
    const std::string fresh = CGameHistory().ToText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove(Path(), ec);
        m_oWarnings.clear();
        if (!c.make(Path())) continue;
        EXPECT_TRUE(Func::LoadGameHistory().Games().empty());
        ASSERT_EQ(m_oWarnings.size(), 1u);
        EXPECT_NE(m_oWarnings[0].find("the game history cannot be read"), std::string::npos)
            << m_oWarnings[0];
        EXPECT_NE(m_oWarnings[0].find(c.reason), std::string::npos) << m_oWarnings[0];
        CSaveQueue::Instance().Flush();
        EXPECT_FALSE(fs::is_symlink(Path()));
        EXPECT_EQ(FileText(Path()), fresh);
    }
    EXPECT_EQ(FileText(outside), good); // the link's target is never written
}

} // namespace
