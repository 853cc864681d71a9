#pragma once
// The agreement scene "01.AgreeScene" (additive): lays itself out as a root scene, asks
// for the terms of service and the privacy notice where the country needs them (the
// European Union and Korea) and the user has not agreed yet, records the consent and
// moves on: to the intro scene, or, for a run that began in another scene, back to it.
#include "engine/time/Routine.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"

class CAgreePopup;

class CAgreeSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_AGREE); }
    eng::Color ClearColor() const override { return KDefine::U_CLEAR_COLOR_BLACK; }

    void Start() override;

    virtual void ShowAgreePopup(const std::string& a_oServiceString, const std::string& a_oPersonalString);

protected:
    void OnAgree(CAgreePopup* a_oPopup);

private:
    eng::Routine DoStart();
    eng::Routine DoRemoveTexts(std::string a_oServicePath, std::string a_oPersonalPath);
    eng::Routine DoLeave(float a_fDelay);
    bool m_bIsLeaving = false;
};

class CSubAgreeSceneManager : public CAgreeSceneManager {};
