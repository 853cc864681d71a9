#include "scenes/ScenesComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/scene/CSceneManager.h"
#include "game/menu/CMainMenuController.h"
#include "scenes/startup/CAgreePopup.h"
#include "scenes/startup/CAgreeSceneManager.h"
#include "scenes/startup/CInitSceneManager.h"
#include "scenes/startup/CIntroSceneManager.h"
#include "scenes/startup/CSetupSceneManager.h"
#include "scenes/startup/CSplashSceneManager.h"
#include "scenes/startup/CStartSceneManager.h"
#include "scenes/title/CLanguagePopup.h"
#include "scenes/title/CRecordsPopup.h"
#include "scenes/title/CTitleSceneManager.h"
#include "scenes/title/CTopStateSceneManager.h"

void RegisterScenesComponents() {
    eng::ComponentFactory::Register<CSubInitSceneManager>("CSubInitSceneManager");
    eng::ComponentFactory::Register<CSubSplashSceneManager>("CSubSplashSceneManager");
    eng::ComponentFactory::Register<CSubStartSceneManager>("CSubStartSceneManager");
    eng::ComponentFactory::Register<CSubSetupSceneManager>("CSubSetupSceneManager");
    eng::ComponentFactory::Register<CSubAgreeSceneManager>("CSubAgreeSceneManager");
    eng::ComponentFactory::Register<CSubIntroSceneManager>("CSubIntroSceneManager");
    eng::ComponentFactory::Register<CTitleSceneManager>("CTitleSceneManager");
    eng::ComponentFactory::Register<CTopStateSceneManager>("CTopStateSceneManager");
    eng::ComponentFactory::Register<CAgreePopup>("CAgreePopup");
    eng::ComponentFactory::Register<CLanguagePopup>("CLanguagePopup");
    eng::ComponentFactory::Register<CRecordsPopup>("CRecordsPopup");
    eng::ComponentFactory::Register<CMainMenuController>("CMainMenuController");
    CMainMenuController::SetLanguageBtnHandler([] {
        if (auto* overlay = CSceneManager::GetSubSceneManager<CTopStateSceneManager>(
                std::string(KDefine::G_SCENE_NAME_TOP_STATE)))
            overlay->OnTouchLanguageBtn();
    });
    CMainMenuController::SetRecordsBtnHandler([] {
        if (auto* overlay = CSceneManager::GetSubSceneManager<CTopStateSceneManager>(
                std::string(KDefine::G_SCENE_NAME_TOP_STATE)))
            overlay->OnTouchRecordsBtn();
    });
}
