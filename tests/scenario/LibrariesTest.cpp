// A headless run does without the desktop back end's libraries: the program opens them
// only when a window is wanted. The dynamic loader's own report (LD_DEBUG) lists every
// library the run loaded.
#include "AppRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kestrova::testing {
namespace {

TEST(LibrariesTest, HeadlessRunLoadsNoDesktopLibrary) {
    AppRunner app;
    ::setenv("LD_DEBUG", "libs", 1);
    AppRun run = app.Run({"--frames", "2"});
    ::unsetenv("LD_DEBUG");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_NE(run.stderrText.find("calling init:"), std::string::npos) << "no loader report";
    for (const char* lib : {"libSDL2", "libkestrova_desktop", "libGL", "libX11", "libfreetype"})
        EXPECT_EQ(run.stderrText.find(lib), std::string::npos) << lib << " was loaded";
}

} // namespace
} // namespace kestrova::testing
