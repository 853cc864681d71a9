// Outside paths given on the command line that are not what they should be: a state dump
// that cannot be written, a script that is a directory or an endless stream.
#include "AppRunner.h"

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

// A dump that cannot be written fails the run with a message, also when only the last bytes
// cannot reach the disk.
TEST(OutsideInputTest, UnwritableStateDumpFailsTheRun) {
    AppRunner app;
    for (const std::string& oPath : {std::string("/dev/full"), app.dataDir().string()}) {
        SCOPED_TRACE(oPath);
        AppRun oRun = app.Run({"--frames", "2", "--dump-state", oPath});
        EXPECT_EQ(oRun.exitCode, 1);
        EXPECT_NE(oRun.stderrText.find("cannot write " + oPath), std::string::npos) << oRun.stderrText;
    }
}

// Scripts that are not files of commands are refused before the run starts.
TEST(OutsideInputTest, ScriptThatIsADirectoryOrAnEndlessStreamIsRefused) {
    AppRunner app;
    for (const std::string& oPath : {app.dataDir().string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(oPath);
        AppRun oRun = app.Run({"--frames", "2", "--script", oPath});
        EXPECT_EQ(oRun.exitCode, 2);
        EXPECT_NE(oRun.stderrText.find("cannot read script " + oPath), std::string::npos) << oRun.stderrText;
    }
    AppRun oBom = app.Run({"--frames", "600"}, "\xEF\xBB\xBFwait 0.5\nquit\n");
    EXPECT_EQ(oBom.exitCode, 0) << oBom.stderrText;
    EXPECT_EQ(oBom.state["frame"], 30);
}

} // namespace
} // namespace kestrova::testing
