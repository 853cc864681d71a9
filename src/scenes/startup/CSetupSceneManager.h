#pragma once
// The set-up scene "00.SetupScene" (additive, over the start scene): the app record, the
// value and string tables, the services, the device identifier and the country code,
// the language, then the agreement scene. Its steps wait 0.15 s each; the device's
// replies continue the sequence. A reply that does not come within 10 s of real time
// counts as an empty one, so the start-up never hangs on the device. Entered again later
// in a run, it stops at its first step.
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"

class CSetupSceneManager : public CSceneManager {
public:
    static inline eng::Ref<eng::GameObject> m_oPopupUI, m_oTopmostUI, m_oAbsoluteUI, m_oTimerManager;

    bool IsAutoLoadTable = false;
    bool IsAutoInitManager = false;

    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_SETUP); }
    eng::Color ClearColor() const override { return KDefine::U_CLEAR_COLOR_BLACK; }

    void Start() override;
    // The reply handler of "GetDeviceID" and "GetCountryCode".
    void OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg);

protected:
    // The three screen-wide canvases and the timer manager, once per run.
    virtual void Setup();

private:
    eng::Routine DoStart();
    eng::Routine DoWaitDeviceMsg(std::string a_oCmd);
    eng::Routine DoLoadAgreeScene();
    void SendDeviceMsg(std::string_view a_oCmd);
    void OnReceiveDeviceID(const std::string& a_oMsg);
    void OnReceiveCountryCode(const std::string& a_oMsg);
    // The language of the run, its string table, and the broadcast that applies it.
    void SetupLanguage(const std::string& a_oCountryCode);

    // The command whose reply is awaited (one at a time), or empty.
    std::string m_oWaitingCmd;
};

// The game's set-up scene manager: sets both automatic flags; its Setup also sends the
// "user" event and loads the game and board records.
class CSubSetupSceneManager : public CSetupSceneManager {
public:
    void Awake() override;

protected:
    void Setup() override;
};
