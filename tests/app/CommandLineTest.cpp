#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(CommandLineTest, ReadsTheContractOptions) {
    auto r = ParseCommandLine(
        {"--headless", "--frames",    "120",         "--data-dir",      "/tmp/d",   "--seed",
         "7",          "--platform",  "android-sim", "--country",       "KR",       "--ads",
         "noreward",   "--script",    "s.txt",       "--dump-state",    "out.json", "--bot",
         "3",          "--safe-area", "0,88,0,68",   "--store-version", "12",       "--device-silent"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.platform, "android-sim");
    EXPECT_EQ(r.options.country, "KR");
    EXPECT_EQ(r.options.ads, "noreward");
    EXPECT_EQ(r.options.scriptFile, "s.txt");
    EXPECT_EQ(r.options.dumpStateFile, "out.json");
    EXPECT_EQ(r.options.botGames, 3);
    EXPECT_EQ(r.options.safeArea, (std::array<int, 4>{0, 88, 0, 68}));
    EXPECT_EQ(r.options.storeVersion, "12");
    EXPECT_TRUE(r.options.deviceSilent);
    EXPECT_TRUE(r.options.dataDirGiven);
    EXPECT_FALSE(ParseCommandLine({"--bot", "2"}).options.dataDirGiven);
    EXPECT_FALSE(r.options.frameStats);
    EXPECT_TRUE(ParseCommandLine({"--frame-stats"}).options.frameStats);
    EXPECT_EQ(ParseCommandLine({"--bot", "2", "--bot-strategy", "random"}).options.botStrategy, "random");
}

TEST(CommandLineTest, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--platform", "ios"},
        {"--ads", "maybe"},
        {"--seed", "abc"},
        {"--nonsense"},
        {"--safe-area", "0,88,0"},
        {"--safe-area", "0,88,0,68,1"},
        {"--safe-area", "0,-1,0,0"},
        {"--safe-area", "a,b,c,d"},
        {"--safe-area", "0,,0,0"},
        {"--store-version", "v2"},
        {"--store-version", "-3"},
        {"--store-version"},
        {"--bot", "0"},
        {"--bot", "-2"},
        {"--bot", "3", "--bot-strategy", "foo"},
        {"--bot", "3", "--bot-strategy"},
        {"--bot-strategy", "greedy"}, // a strategy without games to play
        {"--replay", "r.json", "--script", "s.txt"},
        {"--replay", "r.json", "--bot", "2"},
        {"--record", "a.json", "--replay", "r.json"},
        {"--data-dir", ""}, // not the working folder
    };
    for (const auto& args : bad)
        EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

} // namespace
} // namespace kestrova
