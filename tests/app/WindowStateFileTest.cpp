#include "app/WindowStateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kestrova {
namespace {

namespace fs = std::filesystem;

TEST(WindowStateFileTest, ReadsWhatItWrites) {
    for (const eng::WindowPlacement& p :
         {eng::WindowPlacement{10, -20, 405, 720, false}, eng::WindowPlacement{-1920, 0, 1080, 1920, true}}) {
        const WindowStateRead r = ParseWindowState(WindowStateText(p));
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.placement, p);
    }
}

TEST(WindowStateFileTest, RefusesWhatIsNotAPlacement) {
    const std::string good = R"("x": 1, "y": 2, "width": 400, "height": 700, "fullScreen": false)";
    const char* bad[] = {
        "",
        "[1, 2, 400, 700]",
        R"({"x": 1, "y": 2, "width": 400, "height": 700})",                        // no fullScreen
        R"({"x": 1, "y": 2, "width": 400, "height": 700, "fullScreen": 1})",       // not a boolean
        R"({"x": 1.5, "y": 2, "width": 400, "height": 700, "fullScreen": false})", // not whole
        R"({"x": 1, "y": 2, "width": 10, "height": 700, "fullScreen": false})",    // too small
        R"({"x": 1, "y": 2, "width": 400, "height": 99999, "fullScreen": false})", // too large
        R"({"x": 1e12, "y": 2, "width": 400, "height": 700, "fullScreen": false})",
        R"({"x": 1, "y": 2, "width": 400, "height": 700, "fullScreen": false)", // cut short
    };
    for (const char* text : bad) {
        const WindowStateRead r = ParseWindowState(text);
        EXPECT_FALSE(r.placement) << text;
        EXPECT_NE(r.error, "") << text;
    }
    EXPECT_TRUE(ParseWindowState("{" + good + "}").placement);
    // Bounded: a padded file over the bound is refused unread.
    EXPECT_FALSE(ParseWindowState("{" + good + std::string(kMaxWindowStateBytes, ' ') + "}").placement);
}

TEST(WindowStateFileTest, ABadFileIsResetAndAGoodOneReplacedWhole) {
    const fs::path dir = fs::temp_directory_path() / ("kestrova-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "Window.json";
    EXPECT_FALSE(LoadWindowState(file).placement); // no file: no placement, no complaint
    EXPECT_EQ(LoadWindowState(file).error, "");
    std::ofstream(file) << "{\"x\": oops";
    const WindowStateRead bad = LoadWindowState(file);
    EXPECT_FALSE(bad.placement);
    EXPECT_NE(bad.error.find("Window.json"), std::string::npos) << bad.error;
    EXPECT_FALSE(fs::exists(file)); // reset
    const eng::WindowPlacement place{50, 60, 405, 720, true};
    ASSERT_TRUE(SaveWindowState(file, place));
    EXPECT_EQ(LoadWindowState(file).placement, place);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1); // no temporary left
    fs::remove_all(dir);
}

// A Window.json linked to a file elsewhere is not read, and the outside file stays.
TEST(WindowStateFileTest, ALinkedFileIsNotReadThrough) {
    const fs::path dir = fs::temp_directory_path() / ("kestrova-window-link-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path outside = dir / "outside.json";
    ASSERT_TRUE(SaveWindowState(outside, {50, 60, 405, 720, false}));
    const fs::path file = dir / "Window.json";
    fs::create_symlink(outside, file);
    const WindowStateRead read = LoadWindowState(file);
    EXPECT_FALSE(read.placement);
    EXPECT_NE(read.error.find("symbolic link"), std::string::npos) << read.error;
    EXPECT_TRUE(fs::exists(outside));
    fs::remove_all(dir);
}

} // namespace
} // namespace kestrova
