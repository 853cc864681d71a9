// kestrova-save, run as support would run it.
#include "data/DataTestUtil.h"
#include "data/storage/FuncFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// The tool is built beside the game's binary.
const std::string TOOL = (std::filesystem::path(KESTROVA_BINARY).parent_path() / "kestrova-save").string();

// The status is the tool's exit code, or -1 if it could not be started or did not exit normally,
// for example when a signal ended it.
struct STRun {
    int m_nStatus;
    std::string m_oOutput; // stdout and stderr
};

// The command goes through the shell and the arguments are pasted in as they are, so callers put
// quotes around paths themselves.
STRun RunTool(const std::string& a_oArgs) {
    std::FILE* pPipe = popen(fmt::format("'{0}' {1} 2>&1", TOOL, a_oArgs).c_str(), "r");
    if (pPipe == nullptr) return {-1, ""};
    std::string oOutput;
    char oBuffer[4096];
    // Reads until the tool closes its output, before pclose waits for it: a tool blocked on a full
    // pipe would never exit.
    while (std::size_t nRead = std::fread(oBuffer, 1, sizeof(oBuffer), pPipe))
        oOutput.append(oBuffer, nRead);
    const int nStatus = pclose(pPipe);
    return {WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, oOutput};
}

// Each test gets a fixture of its own and so an empty directory. Path only builds a name in it and
// creates nothing.
class SaveInspectorTest : public ::testing::Test {
protected:
    std::string Path(std::string_view a_oName) const { return (m_oDir / a_oName).string(); }
    TempDir m_oDir;
};

TEST_F(SaveInspectorTest, NewUserRecordDumpsAsTheResetRecord) {
    // The later dump gives no --kind, so the tool has to know the kind from the name
    // UserInfo.bytes.
    ASSERT_EQ(RunTool(fmt::format("new user '{0}'", Path("UserInfo.bytes"))).m_nStatus, 0);
    EXPECT_EQ(Func::ReadSecurityBytes(Path("UserInfo.bytes"))->size(), 82u);

    const STRun stRun = RunTool(fmt::format("dump '{0}'", Path("UserInfo.bytes")));
    ASSERT_EQ(stRun.m_nStatus, 0) << stRun.m_oOutput;
    // An ordered_json object compares its keys in order, so this fixes the order of the output as
    // well as its values.
    const nlohmann::ordered_json oExpected = nlohmann::ordered_json::parse(R"({
        "kind": "user", "version": "1.0.0", "extraInfo": {},
        "bool": {"IsDisableVibrate": true, "IsDisableNotification": true, "IsEnableTutorial": true},
        "int": {"UserType": 0}, "float": {}, "string": {}})");
    EXPECT_EQ(nlohmann::ordered_json::parse(stRun.m_oOutput), oExpected);
}

TEST_F(SaveInspectorTest, EveryKindIsWrittenAndDumpedWithItsLists) {
    for (const char* pKind : {"app", "game", "board"}) {
        const std::string oPath = Path(fmt::format("{0}.rec", pKind));
        ASSERT_EQ(RunTool(fmt::format("new {0} '{1}'", pKind, oPath)).m_nStatus, 0);
        // A name such as app.rec does not tell the kind, so --kind is needed here.
        const STRun stRun = RunTool(fmt::format("dump --kind {0} '{1}'", pKind, oPath));
        ASSERT_EQ(stRun.m_nStatus, 0) << stRun.m_oOutput;
        const nlohmann::ordered_json oDump = nlohmann::ordered_json::parse(stRun.m_oOutput);
        EXPECT_EQ(oDump["kind"], pKind);
        if (std::string(pKind) == "app") {
            // Only the presence of the install time is checked, not its value.
            EXPECT_TRUE(oDump["string"].contains("InstallTime"));
        }
        if (std::string(pKind) == "game") {
            EXPECT_EQ(oDump["playTimes"], nlohmann::ordered_json::parse("[0.0, 0.0, 0.0]"));
        }
        if (std::string(pKind) == "board") {
            // The board's position is stored as three entries of its float map, so it shows up
            // there even in an empty board.
            EXPECT_EQ(oDump["float"],
                      nlohmann::ordered_json::parse(R"({"PosX": 0.0, "PosY": 0.0, "PosZ": 0.0})"));
            EXPECT_EQ(oDump["blockInfoList"], nlohmann::ordered_json::array());
        }
    }
}

TEST_F(SaveInspectorTest, TextThatIsNotUtf8IsDumpedWithReplacementCharacters) {
    // The game reads texts as the bytes they are; the dump must show such a record too.
    const Bytes oRecord = Msg({0x95}) + Stamp() + Msg({0x80, 0x80, 0x80, 0x81, 0xa1, "s", 0xa2, 0x41, 0xff});
    // The record is the stamp, three empty maps and a string map with "s" set to the bytes 0x41
    // 0xff. The first is a plain "A"; the second cannot occur in UTF-8 and comes out as U+FFFD,
    // the three bytes EF BF BD.
    Func::WriteSecurityBytes(Path("UserInfo.bytes"), oRecord, true, false, "");
    const STRun stRun = RunTool(fmt::format("dump '{0}'", Path("UserInfo.bytes")));
    ASSERT_EQ(stRun.m_nStatus, 0) << stRun.m_oOutput;
    EXPECT_EQ(nlohmann::ordered_json::parse(stRun.m_oOutput)["string"]["s"], "A\xEF\xBF\xBD");
}

TEST_F(SaveInspectorTest, UnreadableFilesFailWithAClearMessage) {
    Func::WriteString(Path("UserInfo.bytes"), "wA==", true, false, ""); // nil
    Func::WriteString(Path("GameInfo.bytes"), "not base64", true, false, "");
    // Makes Board.bytes a directory with something in it, which a file cannot take the place of,
    // so "new board" has to fail.
    std::filesystem::create_directories(Path("Board.bytes/inside"));
    const std::vector<std::pair<std::string, std::string>> oCases = {
        {fmt::format("dump '{0}'", Path("UserInfo.bytes")), "the file holds nil, not a record"},
        {fmt::format("dump '{0}'", Path("GameInfo.bytes")), "not a valid Base-64 string"},
        {fmt::format("dump '{0}'", Path("AppInfo.bytes")), "no such file"},
        {fmt::format("dump '{0}'", Path("other.bin")), "give --kind"},
        {fmt::format("new fish '{0}'", Path("x")), "unknown record kind"},
        {fmt::format("new board '{0}'", Path("Board.bytes")), "cannot replace"},
    };
    // AppInfo.bytes is never created, which gives the "no such file" case. Each failed command
    // exits with 1 and says why.
    for (const auto& [oArgs, oMessage] : oCases) {
        const STRun stRun = RunTool(oArgs);
        EXPECT_EQ(stRun.m_nStatus, 1) << oArgs;
        EXPECT_NE(stRun.m_oOutput.find(oMessage), std::string::npos) << oArgs << ": " << stRun.m_oOutput;
    }
    // A call without arguments has its own status, 2, apart from the 1 of a command that failed.
    EXPECT_EQ(RunTool("").m_nStatus, 2);
}

} // namespace
