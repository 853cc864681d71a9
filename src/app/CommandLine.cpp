#include "app/CommandLine.h"

#include "app/System.h"
#include "engine/base/Compat.h"

#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace kestrova {
namespace {

template <typename T>
bool ParseNumber(const std::string& a_oText, T& a_rOut) {
    auto [end, ec] = eng::FromChars(a_oText.data(), a_oText.data() + a_oText.size(), a_rOut);
    return ec == std::errc() && end == a_oText.data() + a_oText.size();
}

bool OneOf(const std::string& a_oValue, std::initializer_list<const char*> a_oAllowed) {
    for (const char* a : a_oAllowed) {
        if (a_oValue == a) return true;
    }
    return false;
}

// "L,T,R,B": four pixel counts, none negative.
std::optional<std::array<int, 4>> ParseInsets(const std::string& a_oText) {
    std::array<int, 4> insets{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < insets.size(); ++i) {
        const std::size_t end = i + 1 < insets.size() ? a_oText.find(',', start) : a_oText.size();
        if (end == std::string::npos || !ParseNumber(a_oText.substr(start, end - start), insets[i]) ||
            insets[i] < 0)
            return std::nullopt;
        start = end + 1;
    }
    return insets;
}

} // namespace

std::string UsageText() {
    return "usage: kestrova [--headless] [--frames N] [--data-dir DIR] [--seed N]\n"
           "                [--platform desktop|android-sim] [--country CC] [--device-language NAME]\n"
           "                [--ads fill|empty|noreward] [--store-version N] [--device-silent]\n"
           "                [--safe-area L,T,R,B]\n"
           "                [--script FILE] [--dump-state FILE]\n"
           "                [--screenshot FILE] [--window WxH] [--scene NAME] [--bot GAMES]\n"
           "                [--bot-strategy random|greedy] [--record FILE] [--replay FILE]\n"
           "                [--check-invariants] [--frame-stats] [--verbose]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& a_oArgs) {
    ParseResult r;
    Options& o = r.options;
    o.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < a_oArgs.size(); ++i) {
        const std::string& arg = a_oArgs[i];
        auto value = [&](std::string& a_rOut) {
            if (i + 1 >= a_oArgs.size()) {
                r.error = fmt::format("{} needs a value", arg);
                return false;
            }
            a_rOut = a_oArgs[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--check-invariants") {
            o.checkInvariants = true;
        } else if (arg == "--frame-stats") {
            o.frameStats = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) break;
            if (!ParseNumber(v, n) || n < 0) {
                r.error = fmt::format("--frames: not a frame count: {}", v);
                break;
            }
            o.frames = n;
        } else if (arg == "--seed") {
            std::uint32_t n = 0;
            if (!value(v)) break;
            if (!ParseNumber(v, n)) {
                r.error = fmt::format("--seed: not a number: {}", v);
                break;
            }
            o.seed = n;
        } else if (arg == "--bot") {
            int n = 0;
            if (!value(v)) break;
            if (!ParseNumber(v, n) || n < 1) {
                r.error = fmt::format("--bot: not a game count (1 or more): {}", v);
                break;
            }
            o.botGames = n;
        } else if (arg == "--bot-strategy") {
            if (!value(o.botStrategy)) break;
            if (!OneOf(o.botStrategy, {"random", "greedy"})) {
                r.error =
                    fmt::format("--bot-strategy: unknown strategy {} (random or greedy)", o.botStrategy);
                break;
            }
        } else if (arg == "--platform") {
            if (!value(o.platform)) break;
            if (!OneOf(o.platform, {"desktop", "android-sim"})) {
                r.error = fmt::format("--platform: unknown platform {}", o.platform);
                break;
            }
        } else if (arg == "--ads") {
            if (!value(o.ads)) break;
            if (!OneOf(o.ads, {"fill", "empty", "noreward"})) {
                r.error = fmt::format("--ads: unknown mode {}", o.ads);
                break;
            }
        } else if (arg == "--store-version") {
            int n = 0;
            if (!value(o.storeVersion)) break;
            if (!ParseNumber(o.storeVersion, n) || n < 0) {
                r.error = fmt::format("--store-version: not a build number: {}", o.storeVersion);
                break;
            }
        } else if (arg == "--device-silent") {
            o.deviceSilent = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) break;
            if (o.dataDir.empty()) {
                r.error = "--data-dir: an empty folder name";
                break;
            }
            o.dataDirGiven = true;
        } else if (arg == "--country") {
            if (!value(o.country)) break;
        } else if (arg == "--device-language") {
            if (!value(o.deviceLanguage)) break;
        } else if (arg == "--script") {
            if (!value(o.scriptFile)) break;
        } else if (arg == "--dump-state") {
            if (!value(o.dumpStateFile)) break;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile)) break;
        } else if (arg == "--window") {
            if (!value(o.windowSize)) break;
        } else if (arg == "--safe-area") {
            if (!value(v)) break;
            o.safeArea = ParseInsets(v);
            if (!o.safeArea) {
                r.error = fmt::format("--safe-area: not four pixel insets L,T,R,B: {}", v);
                break;
            }
        } else if (arg == "--scene") {
            if (!value(o.startScene)) break;
        } else if (arg == "--record") {
            if (!value(o.recordFile)) break;
        } else if (arg == "--replay") {
            if (!value(o.replayFile)) break;
        } else {
            r.error = fmt::format("unknown option {}", arg);
            break;
        }
    }
    if (r.error.empty() && !o.botStrategy.empty() && !o.botGames) r.error = "--bot-strategy needs --bot";
    if (r.error.empty() && !o.replayFile.empty() &&
        (!o.scriptFile.empty() || o.botGames || !o.recordFile.empty()))
        r.error = "--replay plays the input of its file: not with --script, --bot or --record";
    return r;
}

} // namespace kestrova
