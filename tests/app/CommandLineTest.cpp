#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(CommandLineTest, ReadsTheContractOptions) {
    // One long list shows that the options do not disturb each other. The few that are missing
    // here are parsed on their own further down.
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
    // Tells a directory named by the user from one filled in by default.
    EXPECT_FALSE(ParseCommandLine({"--bot", "2"}).options.dataDirGiven);
    EXPECT_FALSE(r.options.frameStats);
    EXPECT_TRUE(ParseCommandLine({"--frame-stats"}).options.frameStats);
    // The strategy is accepted only together with a number of bot games, hence the "--bot" here.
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
        {"--window", "720"},
        {"--window", "0x100"},
        {"--window", "720x1280x"},
        {"--window"},
    };
    for (const auto& args : bad)
        EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

TEST(CommandLineTest, AnOptionInPlaceOfAValueSaysTheValueIsMissing) {
    EXPECT_EQ(ParseCommandLine({"--frames", "--headless"}).error,
              "--frames needs a frame count: --headless is another option");
    EXPECT_EQ(ParseCommandLine({"--frames"}).error, "--frames needs a frame count");
    EXPECT_EQ(ParseCommandLine({"--script", "--verbose"}).error,
              "--script needs a value: --verbose is another option");
}

TEST(CommandLineTest, AnUnknownDeviceLanguageIsWarnedAbout) {
    const auto unknown = ParseCommandLine({"--device-language", "Klingon"});
    EXPECT_EQ(unknown.error, "");
    ASSERT_EQ(unknown.warnings.size(), 1u);
    EXPECT_NE(unknown.warnings[0].find("Klingon"), std::string::npos);
    EXPECT_TRUE(ParseCommandLine({"--device-language", "ChineseTraditional"}).warnings.empty());
}

TEST(CommandLineTest, VersionAndTheHelpOfEveryOptionOfTheUsage) {
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
    // Every option the usage names is explained in the help, each on a line of its own.
    const std::string usage = UsageText(), help = HelpText();
    std::size_t options = 0;
    for (std::size_t at = usage.find("[--"); at != std::string::npos; at = usage.find("[--", at + 1)) {
        const std::size_t end = usage.find_first_of(" ]", at + 1);
        const std::string option = usage.substr(at + 1, end - at - 1);
        EXPECT_NE(help.find("\n  " + option + " "), std::string::npos) << option;
        ++options;
    }
    EXPECT_GE(options, 25u);
}

} // namespace
} // namespace kestrova
