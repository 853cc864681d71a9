#include "app/Script.h"
#include "engine/base/Compat.h"

#include "app/BoundedRead.h"

#include "engine/time/Time.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

namespace kestrova {
namespace {

std::vector<std::string> Words(const std::string& a_oLine) {
    std::istringstream in(a_oLine);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Finite numbers only: "nan" and "inf" are no time and no point.
bool ToFloat(const std::string& a_oText, float& a_rOut) {
    // The number must use up the whole word, so "1.5s" is refused and not read as 1.5.
    auto [end, ec] = eng::FromChars(a_oText.data(), a_oText.data() + a_oText.size(), a_rOut);
    return ec == std::errc() && end == a_oText.data() + a_oText.size() && std::isfinite(a_rOut);
}

bool ToInt(const std::string& a_oText, int& a_rOut) {
    // As above, trailing characters such as in "2x" are an error, and so is a value too large for
    // an int.
    auto [end, ec] = std::from_chars(a_oText.data(), a_oText.data() + a_oText.size(), a_rOut);
    return ec == std::errc() && end == a_oText.data() + a_oText.size();
}

} // namespace

bool IsScriptKeyName(const std::string& a_oName) {
    static const char* const names[] = {"Left",      "Right", "Up",    "Down",  "1",      "2",
                                        "3",         "4",     "5",     "Space", "Return", "Tab",
                                        "Shift+Tab", "F11",   "Pause", "Escape"};
    for (const char* name : names) {
        if (a_oName == name) return true;
    }
    return false;
}

ScriptReadResult ReadScriptFile(const std::filesystem::path& a_oPath) {
    BoundedReadResult read = ReadFileUpTo(a_oPath, kMaxScriptBytes, "script");
    return {std::move(read.text), std::move(read.error)};
}

ScriptParseResult ParseScript(std::string_view a_oText) {
    using K = ScriptCommand::Kind;
    ScriptParseResult r;
    if (a_oText.starts_with("\xEF\xBB\xBF")) a_oText.remove_prefix(3); // a byte-order mark
    std::istringstream in{std::string(a_oText)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.size() > kMaxScriptLineLength) {
            r.errors.push_back(
                fmt::format("line {}: longer than {} characters", lineNo, kMaxScriptLineLength));
            continue;
        }
        if (auto hash = line.find_first_not_of(" \t"); hash == std::string::npos || line[hash] == ';')
            continue;
        auto w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c;
        c.line = lineNo;
        c.text = line;
        auto bad = [&](const char* why) {
            r.errors.push_back(fmt::format("line {}: {}: {}", lineNo, why, line));
        };
        const std::string& op = w[0];
        if (op == "wait" && w.size() == 2) {
            c.kind = K::Wait;
            if (!ToFloat(w[1], c.seconds) || c.seconds < 0) {
                bad("not a number of seconds");
                continue;
            }
        } else if ((op == "wait-scene" || op == "wait-state" || op == "wait-popup") && w.size() == 2) {
            c.kind = op == "wait-scene" ? K::WaitScene : op == "wait-state" ? K::WaitState : K::WaitPopup;
            c.name = w[1];
        } else if (op == "tap" && w.size() == 2) {
            c.kind = K::TapName;
            c.name = w[1];
            if (auto hash = c.name.rfind('#'); hash != std::string::npos && hash > 0) {
                if (!ToInt(c.name.substr(hash + 1), c.index) || c.index < 1) {
                    bad("not an object index");
                    continue;
                }
                c.name.resize(hash);
            }
        } else if (op == "tap" && w.size() == 3) {
            c.kind = K::TapPoint;
            if (!ToFloat(w[1], c.from.x) || !ToFloat(w[2], c.from.y)) {
                bad("not a point");
                continue;
            }
            c.to = c.from;
        } else if (op == "drag" && w.size() == 6) {
            c.kind = K::Drag;
            if (!ToFloat(w[1], c.from.x) || !ToFloat(w[2], c.from.y) || !ToFloat(w[3], c.to.x) ||
                !ToFloat(w[4], c.to.y) || !ToFloat(w[5], c.seconds) || c.seconds < 0) {
                bad("drag needs X1 Y1 X2 Y2 SECONDS");
                continue;
            }
        } else if (op == "key" && w.size() == 2) {
            c.kind = K::Key;
            c.name = w[1];
            if (!IsScriptKeyName(c.name)) {
                bad("not a key (Left, Right, Up, Down, 1-5, Space, Return, Tab, Shift+Tab, F11, Pause, "
                    "Escape)");
                continue;
            }
        } else if (op == "tap-cell" && w.size() == 3) {
            c.kind = K::TapCell;
            if (!ToInt(w[1], c.col) || !ToInt(w[2], c.row)) {
                bad("tap-cell needs COL ROW");
                continue;
            }
        } else if (op == "back" && w.size() == 1) {
            c.kind = K::Back;
        } else if (op == "pause" && w.size() == 1) {
            c.kind = K::Pause;
        } else if (op == "resume" && w.size() == 1) {
            c.kind = K::Resume;
        } else if (op == "quit" && w.size() == 1) {
            c.kind = K::Quit;
        } else {
            bad("unknown command");
            continue;
        }
        r.commands.push_back(std::move(c));
    }
    return r;
}

void ScriptRunner::Step(ScriptHost& a_rHost, float a_fDelta) {
    using K = ScriptCommand::Kind;
    // A wait that is already met lets the next command run in the same frame; a command
    // that gives input ends the frame, so the game sees each input in a frame of its own.
    while (!finished()) {
        const K kind = m_oCommands[m_nCurrent].kind;
        // An unfinished command keeps its phase and elapsed time and is called again next frame.
        if (!RunCurrent(a_rHost, a_fDelta)) return;
        ++m_nCurrent;
        // Both are shared by all kinds of command, so each must start from zero; a drag left in
        // phase 2 would otherwise make the next tap release without a press.
        m_dElapsed = 0;
        m_nPhase = 0;
        // The frame's time is spent once. With frames of 0.1 s, two waits of 0.1 s in a row take
        // two frames, because the second gets 0 in the frame that ends the first.
        a_fDelta = 0;
        if (kind != K::Wait && kind != K::WaitScene && kind != K::WaitState && kind != K::WaitPopup) return;
    }
}

bool ScriptRunner::RunCurrent(ScriptHost& a_rHost, float a_fDelta) {
    using K = ScriptCommand::Kind;
    const ScriptCommand& c = m_oCommands[m_nCurrent];
    switch (c.kind) {
    case K::Wait:
        m_dElapsed += a_fDelta;
        // The tolerance lets a wait end on the expected frame when the summed frame times fall
        // short by a rounding error.
        return m_dElapsed + eng::kTimeTolerance >= c.seconds;
    case K::WaitScene:
        return a_rHost.IsSceneLoaded(c.name);
    case K::WaitState:
        return a_rHost.GameState() == c.name;
    case K::WaitPopup:
        return a_rHost.IsPopupShown(c.name);
    case K::TapName:
    case K::TapPoint:
    case K::TapCell: {
        // Press in one frame, release in the next, so the game sees both.
        if (m_nPhase == 0) {
            eng::Vec2 p = c.from;
            if (c.kind == K::TapName || c.kind == K::TapCell) {
                auto found = c.kind == K::TapName ? a_rHost.FindObjectPoint(c.name, c.index)
                                                  : a_rHost.FindCellPoint(c.col, c.row);
                // A missing target is not waited for: the error is noted and the command counts as
                // done, so a script has to wait for the scene or popup before it taps.
                if (!found) {
                    m_oErrors.push_back(fmt::format("line {}: no such {}: {}", c.line,
                                                    c.kind == K::TapName ? "object" : "cell", c.text));
                    return true;
                }
                p = *found;
            }
            // Keeps the point for the release in the next frame, so press and release match even
            // if the object has moved meanwhile. c refers to this same command, so c.to below sees
            // the change.
            m_oCommands[m_nCurrent].to = p;
            a_rHost.PointerDown(p);
            m_nPhase = 1;
            return false;
        }
        a_rHost.PointerUp(c.to);
        return true;
    }
    case K::Drag: {
        if (m_nPhase == 0) {
            a_rHost.PointerDown(c.from);
            m_nPhase = 1;
            return false;
        }
        m_dElapsed += a_fDelta;
        // A drag of no duration goes straight to its end, which also avoids a division by zero.
        // The press frame adds no time: a drag of 0.2 s with frames of 0.1 s presses, moves
        // halfway, moves to the end and releases in the fourth frame.
        const float t = c.seconds <= 0 ? 1.0f : std::min(1.0f, float(m_dElapsed / c.seconds));
        a_rHost.PointerMove(eng::Lerp(c.from, c.to, t));
        if (t < 1.0f) return false;
        if (m_nPhase == 1) { // the release comes a frame after the last move
            m_nPhase = 2;
            return false;
        }
        a_rHost.PointerUp(c.to);
        return true;
    }
    case K::Key:
        a_rHost.PressKey(c.name);
        return true;
    case K::Back:
        a_rHost.BackKey();
        return true;
    case K::Pause:
        a_rHost.Pause(true);
        return true;
    case K::Resume:
        a_rHost.Pause(false);
        return true;
    case K::Quit:
        a_rHost.Quit();
        return true;
    }
    return true;
}

std::vector<std::string> ScriptRunner::Problems() const {
    std::vector<std::string> out = m_oErrors;
    // Just the command that was running is named; those after it never started and are not listed.
    if (!finished()) {
        const ScriptCommand& c = m_oCommands[m_nCurrent];
        out.push_back(fmt::format("line {}: not finished when the run ended: {}", c.line, c.text));
    }
    return out;
}

} // namespace kestrova
