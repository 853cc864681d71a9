// A data folder that stops taking writes: read-only, full, or a record's path turned into a
// folder. The game plays its games to the end, tells the player once, logs once per kind of
// failure and leaves the records on the disk as they were. The file systems are tmpfs mounts
// where the machine allows mounting; the record turned into a folder needs none.
#include "AppProcess.h"
#include "AppRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

namespace kestrova::testing {
namespace {

namespace fs = std::filesystem;

enum class EBreak { READ_ONLY, FULL, RECORD_IS_FOLDER };

struct STCase {
    const char* m_pName;
    EBreak m_eBreak;
    const char* m_pKind; // the one kind of failure logged
};

void PrintTo(const STCase& a_stCase, std::ostream* a_pOut) {
    *a_pOut << a_stCase.m_pName;
}

std::map<std::string, std::string> Records(const fs::path& a_oDir) {
    std::map<std::string, std::string> oFiles;
    for (const auto& oEntry : fs::directory_iterator(a_oDir)) {
        if (oEntry.path().filename() == "Log.txt") continue;
        oFiles[oEntry.path().filename().string()] =
            oEntry.is_regular_file() ? ReadText(oEntry.path()) : "<dir>";
    }
    return oFiles;
}

std::size_t Count(const std::string& a_oText, const std::string& a_oPart) {
    std::size_t nCount = 0;
    for (std::size_t i = a_oText.find(a_oPart); i != std::string::npos; i = a_oText.find(a_oPart, i + 1))
        ++nCount;
    return nCount;
}

int Shell(const std::string& a_oCommand) {
    return std::system((a_oCommand + " >/dev/null 2>&1").c_str());
}

class FailingDiskTest : public ::testing::TestWithParam<STCase> {
protected:
    void SetUp() override {
        m_oBase = fs::temp_directory_path() / ("kestrova-disk-" + std::to_string(std::random_device{}()));
        m_oDisk = m_oBase / "disk";
        fs::create_directories(m_oDisk);
        if (GetParam().m_eBreak != EBreak::RECORD_IS_FOLDER) {
            m_bIsMounted = Shell("mount -t tmpfs -o size=1m tmpfs '" + m_oDisk.string() + "'") == 0;
            if (!m_bIsMounted) GTEST_SKIP() << "this machine does not allow mounting a tmpfs";
        }
    }
    void TearDown() override {
        if (m_bIsMounted) Shell("umount -l '" + m_oDisk.string() + "'");
        std::error_code oError;
        fs::remove_all(m_oBase, oError);
    }
    // Runs the game on the data folder; its exit status, none when it did not end in time.
    std::optional<int> Play(const std::vector<std::string>& a_oArgs) {
        std::vector<std::string> oArgs = {"--headless", "--data-dir", (m_oDisk / "data").string(),
                                          "--dump-state", (m_oBase / "state.json").string()};
        oArgs.insert(oArgs.end(), a_oArgs.begin(), a_oArgs.end());
        AppProcess oGame(oArgs, m_oBase);
        std::optional<int> oStatus = oGame.Wait(60);
        m_oStderr = oGame.Stderr();
        return oStatus;
    }

    fs::path m_oBase;
    fs::path m_oDisk;
    bool m_bIsMounted = false;
    std::string m_oStderr;
};

TEST_P(FailingDiskTest, TheGamesEndTheRecordsStayAndThePlayerIsToldOnce) {
    const STCase& stCase = GetParam();
    ASSERT_EQ(Play({"--bot", "1", "--seed", "5"}), 0) << m_oStderr; // a player's folder
    const fs::path oFolder = m_oDisk / "data" / "Kestrova";
    switch (stCase.m_eBreak) {
    case EBreak::READ_ONLY:
        ASSERT_EQ(Shell("mount -o remount,ro '" + m_oDisk.string() + "'"), 0);
        break;
    case EBreak::FULL: {
        std::ofstream oFiller(m_oDisk / "filler", std::ios::binary);
        const std::string oBlock(4096, 'x');
        while (oFiller.write(oBlock.data(), oBlock.size()) && oFiller.flush()) {
        }
        break;
    }
    case EBreak::RECORD_IS_FOLDER:
        fs::remove(oFolder / "BoardInfo.bytes");
        fs::create_directories(oFolder / "BoardInfo.bytes");
        break;
    }
    const std::map<std::string, std::string> oBefore = Records(oFolder);

    ASSERT_EQ(Play({"--bot", "3", "--seed", "4"}), 0) << m_oStderr;
    const nlohmann::json oState = nlohmann::json::parse(std::ifstream(m_oBase / "state.json"));
    EXPECT_EQ(oState["saves"]["alerts"], 1);
    EXPECT_EQ(oState["saves"]["failures"], nlohmann::json::array({stCase.m_pKind}));
    EXPECT_EQ(Count(m_oStderr, "a save failed"), 1u) << m_oStderr;
    const std::map<std::string, std::string> oAfter = Records(oFolder);
    if (stCase.m_eBreak == EBreak::RECORD_IS_FOLDER) {
        EXPECT_EQ(oAfter.at("BoardInfo.bytes"), "<dir>");
        EXPECT_EQ(oAfter.size(), oBefore.size()); // no temporary file left behind
    } else {
        EXPECT_TRUE(oState["saves"]["failing"]);
        EXPECT_EQ(oAfter, oBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingDiskTest,
                         ::testing::Values(STCase{"ReadOnly", EBreak::READ_ONLY, "Read-only file system"},
                                           STCase{"Full", EBreak::FULL, "No space left on device"},
                                           STCase{"RecordIsFolder", EBreak::RECORD_IS_FOLDER,
                                                  "Is a directory"}),
                         [](const auto& a_oInfo) { return std::string(a_oInfo.param.m_pName); });

} // namespace
} // namespace kestrova::testing
