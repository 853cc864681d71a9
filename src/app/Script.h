#pragma once
// Scripted input for headless runs and tests: one command a line, each waiting for the
// one before it (see the README for the commands). The runner advances once per frame,
// before the engine's frame, and talks to the game only through ScriptHost.
#include "engine/base/Math.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitScene,
        WaitState,
        WaitPopup,
        TapName,
        TapPoint,
        Drag,
        Key,
        TapCell,
        Back,
        Pause,
        Resume,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;     // the line as written, for messages
    std::string name;     // scene, state, popup, object or key name ("PARENT/NAME" for a tap)
    int index = 1;        // "NAME#2" taps the second object of that name
    int col = 0, row = 0; // tap-cell: the board cell (floor rows -1 and -2)
    float seconds = 0;
    eng::Vec2 from, to; // reference coordinates (720 x 1280, origin bottom left)
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors; // "line N: ..." for lines that are not commands
};

// Bounds of a script: a file longer than kMaxScriptBytes (an endless stream such as
// /dev/zero included) is refused, and so is a line longer than kMaxScriptLineLength.
inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
inline constexpr std::size_t kMaxScriptLineLength = 4096;

struct ScriptReadResult {
    std::string text;
    std::string error; // "cannot read script FILE: why"; empty when read
};
// Reads a script file (any readable file or stream, not a directory) up to kMaxScriptBytes.
ScriptReadResult ReadScriptFile(const std::filesystem::path& a_oPath);

// A leading UTF-8 byte-order mark is not part of the first command.
ScriptParseResult ParseScript(std::string_view a_oText);
// The keys "key NAME" presses: Left, Right, 1-5, Space, Down, Escape.
bool IsScriptKeyName(const std::string& a_oName);

// What the runner needs of the running game.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual bool IsSceneLoaded(const std::string& a_oName) const = 0;
    virtual std::string GameState() const = 0;
    virtual bool IsPopupShown(const std::string& a_oName) const = 0;
    // The centre of the index-th (from 1) active object of that name, in reference
    // coordinates; none when there is no such object.
    virtual std::optional<eng::Vec2> FindObjectPoint(const std::string& a_oName, int a_nIndex) const = 0;
    virtual void PointerDown(eng::Vec2 a_oRef) = 0;
    virtual void PointerMove(eng::Vec2 a_oRef) = 0;
    virtual void PointerUp(eng::Vec2 a_oRef) = 0;
    // The reference point of a board cell's centre; none outside a game or the board.
    virtual std::optional<eng::Vec2> FindCellPoint(int /*a_nCol*/, int /*a_nRow*/) const {
        return std::nullopt;
    }
    // Presses and releases the key (one of ScriptKeyNames).
    virtual void PressKey(const std::string& /*a_oName*/) {}
    virtual void BackKey() = 0;
    virtual void Pause(bool a_bPause) = 0;
    virtual void Quit() = 0;
};

class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptCommand> a_oCommands) : m_oCommands(std::move(a_oCommands)) {}
    // Runs the current command for one frame of a_fDelta real seconds; several commands
    // that need no time (a wait already met, back, pause) run in the same frame.
    void Step(ScriptHost& a_rHost, float a_fDelta);
    bool finished() const { return m_nCurrent >= m_oCommands.size(); }
    // Commands that could not be done, and an unfinished wait, as messages.
    std::vector<std::string> Problems() const;

private:
    bool RunCurrent(ScriptHost& a_rHost, float a_fDelta); // true when the command is done
    std::vector<ScriptCommand> m_oCommands;
    std::size_t m_nCurrent = 0;
    double m_dElapsed = 0; // summed in double so that long waits end on the exact frame
    int m_nPhase = 0;
    std::vector<std::string> m_oErrors;
};

} // namespace kestrova
