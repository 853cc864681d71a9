#include "app/CommandLine.h"

#include "app/System.h"
#include "engine/base/Compat.h"
#include "foundation/CLanguageList.h"
#include "platform/sdl/SdlOptions.h"

#include <algorithm>

#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace kestrova {
namespace {

// The whole text has to be the number: "12x" stops early at the x and is refused, as are an empty
// text and a value that doesn't fit T.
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
        // The last field runs to the end of the text. "0,24,0,16" gives 0, 24, 0 and 16, while
        // "1,2,3,4,5" leaves "4,5" for the last field, which isn't a number.
        const std::size_t end = i + 1 < insets.size() ? a_oText.find(',', start) : a_oText.size();
        // No comma found before the last field means too few values, as in "1,2".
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
           "                [--check-invariants] [--frame-stats] [--verbose] [--help] [--version]\n";
}

std::string HelpText() {
    // "Usage:" first, then what the program is, as man pages made from --help expect.
    return R"(Usage: kestrova [OPTION]...

A merge-drop puzzle game of numbered blocks: drop them down five columns, merge equal
neighbours into higher values, chain the merges into combos.

Options:
  --headless            no window and no sound; frames step at exactly 1/60 s as fast
                        as the processor allows
  --frames N            end the run after N frames
  --data-dir DIR        the data folder: saves go to DIR/Kestrova/ (default
                        $XDG_DATA_HOME, else ~/.local/share); one copy runs per folder
  --seed N              seed the run's random numbers (headless runs default to 1)
  --platform P          desktop (the default) or android-sim, a simulated phone
  --country CC          the simulated phone's country code
  --device-language NAME
                        the device's language (English, Korean, ChineseTraditional, ...)
  --ads MODE            the simulated phone's advertisements: fill (the default), empty
                        (none loads) or noreward (closes without paying)
  --store-version N     the store's latest build number (above the game's, the title
                        offers the update)
  --device-silent       the simulated phone answers nothing
  --safe-area L,T,R,B   safe-area insets in screen pixels, as a notched phone has
  --script FILE         scripted input, one command a line (wait, wait-scene, tap, drag,
                        key, back, pause, resume, quit, ...)
  --dump-state FILE     write the game's state as JSON at the end of the run
  --screenshot FILE     write what the window shows after the last frame as PNG
  --window WxH          the window's size in points (default: as the game last left it,
                        else phone-shaped, 90% of the display's height); headless, the
                        size the screens are laid out for
  --scene NAME          the first scene (default 00.InitScene; Demo is the engine demo)
  --bot GAMES           a built-in player plays that many games and reports on them
  --bot-strategy S      the built-in player: greedy (the default) or random
  --record FILE         write the run (options, records, input) to FILE as it ends
  --replay FILE         play a recorded run back exactly
  --check-invariants    check the game after every frame; a broken rule ends the run
                        with status 3
  --frame-stats         print the frames' rate, intervals and processor share at the end
  --verbose             also log every event the services receive
  --help                print this help
  --version             print the game's version

Keys: Left and Right (or 1-5) aim the falling block, Space or Down drops it, Escape is
back, Pause opens the pause menu, F11 or Alt+Enter toggles full screen. A gamepad aims with its d-pad or stick,
drops with A, goes back with B and pauses with Start; in a popup the d-pad, the arrows
or Tab move the focus and A, Return or Space press the focused button.

Files: saves and Log.txt in $XDG_DATA_HOME/Kestrova (else ~/.local/share/Kestrova); the
window's size, position and full-screen state in Window.json beside them.
KESTROVA_ASSETS names another assets folder.

Exit status: 0 done, 1 an error during the run, 2 a bad command line, script or replay,
3 a broken invariant.
)";
}

ParseResult ParseCommandLine(const std::vector<std::string>& a_oArgs) {
    ParseResult r;
    Options& o = r.options;
    o.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < a_oArgs.size(); ++i) {
        const std::string& arg = a_oArgs[i];
        // The option's value; another option in its place means the value is missing.
        auto value = [&](std::string& a_rOut, std::string_view a_oWhat = "a value") {
            if (i + 1 >= a_oArgs.size() || a_oArgs[i + 1].starts_with("--")) {
                r.error = i + 1 >= a_oArgs.size() ? fmt::format("{} needs {}", arg, a_oWhat)
                                                  : fmt::format("{} needs {}: {} is another option", arg,
                                                                a_oWhat, a_oArgs[i + 1]);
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
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!value(v, "a frame count")) break;
            if (!ParseNumber(v, n) || n < 0) {
                r.error = fmt::format("--frames: not a frame count: {}", v);
                break;
            }
            o.frames = n;
        } else if (arg == "--seed") {
            std::uint32_t n = 0;
            if (!value(v, "a number")) break;
            if (!ParseNumber(v, n)) {
                r.error = fmt::format("--seed: not a number: {}", v);
                break;
            }
            o.seed = n;
        } else if (arg == "--bot") {
            int n = 0;
            if (!value(v, "a game count")) break;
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
            const auto& known = CLanguageList::LANGUAGE_NAMES;
            if (std::find(known.begin(), known.end(), o.deviceLanguage) == known.end())
                r.warnings.push_back(
                    fmt::format("--device-language: {} is not a language the game knows", o.deviceLanguage));
        } else if (arg == "--script") {
            if (!value(o.scriptFile)) break;
        } else if (arg == "--dump-state") {
            if (!value(o.dumpStateFile)) break;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile)) break;
        } else if (arg == "--window") {
            if (!value(o.windowSize, "a size WxH")) break;
            if (!eng::ParseWindowSize(o.windowSize)) {
                r.error = fmt::format("--window: not a size WxH: {}", o.windowSize);
                break;
            }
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
