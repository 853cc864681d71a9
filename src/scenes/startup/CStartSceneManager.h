#pragma once
// The start scene "01.StartScene": stays up under the set-up, agreement and intro
// scenes, which it starts by loading the set-up scene additively, and shows a radial
// loading indicator that fills in 0.7 s and starts over. Its UI hides while the
// agreement popup is up; its loading text shows once the language is known.
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/KSceneDefine.h"
#include "scenes/startup/EAgreeSceneManagerEventType.h"

class CStartSceneManager : public CSceneManager {
public:
    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_START); }
    eng::Color ClearColor() const override { return KDefine::U_CLEAR_COLOR_BLACK; }

    void Start() override;
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
    // Every event but SHOW_AGREE_POPUP shows "UIRoot" and "ObjRoot"; that one hides them.
    virtual void OnReceiveAgreeSceneManagerEvent(EAgreeSceneManagerEventType a_eEventType);

protected:
    virtual void Setup() {}

private:
    eng::Routine DoStart();
};

class CSubStartSceneManager : public CStartSceneManager {
public:
    void Awake() override;
    void OnUpdate(float a_fDeltaTime) override;
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
    // The loading indicator's clock and fill back to 0.
    void Reset();

    float m_fSkipTime = 0;
    eng::Ref<eng::GameObject> m_oLoadingText;
    eng::Ref<eng::Image> m_oLoadingImg;
};
