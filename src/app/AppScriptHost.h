#pragma once
// The script runner's view of the running game: finds objects the way the game's own
// lookups do, and turns reference coordinates into window input.
#include "app/Script.h"

#include <string>
#include <vector>

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace kestrova {

// The active objects a script's "tap NAME" or "tap PARENT/NAME" looks at, in its order.
std::vector<eng::GameObject*> FindActiveObjects(const std::string& a_oName);

class AppScriptHost : public ScriptHost {
public:
    explicit AppScriptHost(eng::Engine& a_rEngine) : m_rEngine(a_rEngine) {}
    bool IsSceneLoaded(const std::string& a_oName) const override;
    std::string GameState() const override;
    bool IsPopupShown(const std::string& a_oName) const override;
    std::optional<eng::Vec2> FindObjectPoint(const std::string& a_oName, int a_nIndex) const override;
    void PointerDown(eng::Vec2 a_oRef) override;
    void PointerMove(eng::Vec2 a_oRef) override;
    void PointerUp(eng::Vec2 a_oRef) override;
    std::optional<eng::Vec2> FindCellPoint(int a_nCol, int a_nRow) const override;
    void PressKey(const std::string& a_oName) override;
    void BackKey() override;
    void Pause(bool a_bPause) override;
    void Quit() override { m_bQuit = true; }
    bool quitAsked() const { return m_bQuit; }

private:
    eng::Engine& m_rEngine;
    bool m_bQuit = false;
    bool m_bBackDown = false;
};

} // namespace kestrova
