/*
 * Runs the start scene under the additive start-up scenes. DoStart launches the set-up scene, and
 * from then on the scene reacts to broadcasts: agreement events hide or show its roots, and the
 * localize reset reveals the loading text. The subclass drives the radial indicator from OnUpdate,
 * with m_fSkipTime as its clock.
 */
#include "scenes/startup/CStartSceneManager.h"

#include "engine/core/Scene.h"
#include "framework/scene/FuncScene.h"
#include "tables/KTableDefine.h"

#include <algorithm>

namespace {
// Climbs to the topmost parent and searches the scene that object belongs to. Returns null if
// there is no object, no scene or no match.
eng::GameObject* FindInScene(const eng::Component* a_oComponent, std::string_view a_oName) {
    eng::GameObject* root = a_oComponent->gameObject();
    while (root && root->parent())
        root = root->parent();
    return root && root->scene() ? root->scene()->Find(a_oName) : nullptr;
}
} // namespace

void CStartSceneManager::Start() {
    CSceneManager::Start();
    StartRoutine(DoStart());
}

eng::Routine CStartSceneManager::DoStart() {
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    Setup();
    Func::LoadAdditiveScene(std::string(KDefine::B_SCENE_NAME_SETUP));
}

void CStartSceneManager::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    CSceneManager::OnMessage(a_oName, a_oArg);
    if (a_oName != KDefine::AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT) return;
    // The pointer form of any_cast gives null for an argument of another type, so such a message
    // is ignored instead of throwing.
    if (const auto* type = std::any_cast<EAgreeSceneManagerEventType>(&a_oArg))
        OnReceiveAgreeSceneManagerEvent(*type);
}

void CStartSceneManager::OnReceiveAgreeSceneManagerEvent(EAgreeSceneManagerEventType a_eEventType) {
    const bool isShow = a_eEventType != EAgreeSceneManagerEventType::SHOW_AGREE_POPUP;
    for (std::string_view name : {KDefine::U_OBJ_NAME_SCENE_UI_TOP, KDefine::U_OBJ_NAME_SCENE_OBJ_BASE}) {
        if (eng::GameObject* object = FindInScene(this, name)) object->SetActive(isShow);
    }
}

void CSubStartSceneManager::Awake() {
    CStartSceneManager::Awake();
    eng::GameObject* uis = SubUIRoot.Get();
    if (eng::GameObject* text = uis ? uis->Find(KDefine::SS_OBJ_NAME_LOADING_TEXT) : nullptr) {
        m_oLoadingText = text;
        // Hidden until OnMessage receives the localize reset, so no text shows before its language
        // is chosen.
        text->SetActive(false);
    }
    if (eng::GameObject* img = uis ? uis->Find(KDefine::SS_OBJ_NAME_LOADING_IMG) : nullptr) {
        if (auto* image = img->GetComponent<eng::Image>()) {
            m_oLoadingImg = image;
            image->SetType(eng::ImageType::Filled);
            image->SetFillMethod(eng::FillMethod::Radial360);
            image->SetFillClockwise(true);
        }
    }
    Reset();
}

void CSubStartSceneManager::Reset() {
    m_fSkipTime = 0;
    if (eng::Image* image = m_oLoadingImg.Get()) image->SetFillAmount(0);
}

void CSubStartSceneManager::OnUpdate(float a_fDeltaTime) {
    CStartSceneManager::OnUpdate(a_fDeltaTime);
    // The clock is capped at the duration, so the fill stays within 0 to 1. With 0.7 s, a clock of
    // 0.65 plus a 0.1 s frame gives 0.7 and a fill of 1; Reset then puts both back to 0, and the
    // extra 0.05 s is dropped.
    m_fSkipTime = std::min(KDefine::SS_DURATION_LOADING_ANIMATION, m_fSkipTime + a_fDeltaTime);
    if (eng::Image* image = m_oLoadingImg.Get())
        image->SetFillAmount(m_fSkipTime / KDefine::SS_DURATION_LOADING_ANIMATION);
    if (m_fSkipTime >= KDefine::SS_DURATION_LOADING_ANIMATION) Reset();
}

void CSubStartSceneManager::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    CStartSceneManager::OnMessage(a_oName, a_oArg);
    if (a_oName != KDefine::U_FUNC_NAME_RESET_LOCALIZE) return;
    if (eng::GameObject* text = m_oLoadingText.Get()) text->SetActive(true);
}
