/*
 * Sets up a scene when its manager wakes and keeps the references to the scene's named objects
 * that other code reads. Awake leads to SetupScene, which fills the shared references from the
 * root scene and then takes either the root or the sub-scene path. The static fields describe the
 * root scene and are shared by all managers, while the Sub fields belong to one manager. A
 * registry maps scene names to managers, and OnDestroy takes the entry out again. ResetRunState
 * returns the shared state to its starting values.
 */
#include "framework/CSceneManager.h"

#include "engine/Application.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenSystem.h"
#include "framework/CNavigationManager.h"
#include "framework/CResManager.h"
#include "framework/CSceneLoader.h"
#include "framework/CScheduleManager.h"
#include "framework/CSndManager.h"
#include "framework/FuncScene.h"

#include <fmt/format.h>

namespace {

// Climbs to the topmost object and asks that one for its scene, so a component deep in a hierarchy
// gives the same answer as one at the root. A null component, or one without a game object, gives
// null.
eng::Scene* SceneOf(const eng::Component* a_oComponent) {
    if (!a_oComponent || !a_oComponent->gameObject()) return nullptr;
    eng::GameObject* root = a_oComponent->gameObject();
    while (root->parent())
        root = root->parent();
    return root->scene();
}

// A null scene gives null, which lets the set-up loops run without a scene and simply clear their
// references.
eng::GameObject* FindIn(eng::Scene* a_oScene, std::string_view a_oName) {
    return a_oScene ? a_oScene->Find(a_oName) : nullptr;
}

float AnimationDuration(float a_fDuration) {
    return a_fDuration > 0 ? a_fDuration : KDefine::U_DEF_DURATION_ANIMATION;
}

} // namespace

// --- run state

bool CSceneManager::IsBackKeyDown() {
    return false;
}

eng::Vec3 CSceneManager::MainCameraPosition() {
    return {0, 0, 0};
}

std::string CSceneManager::RootSceneName() {
    // Without a current engine or an active scene the name is empty, which Awake treats like any
    // other name that is not the init scene's.
    eng::Engine* engine = eng::Engine::Current();
    eng::Scene* scene = engine ? engine->activeScene() : nullptr;
    return scene ? scene->name() : std::string();
}

// Clears the state that outlives a single manager because it is static. With IsAwake false again,
// the next manager to wake counts as the first of a run and repeats the start-up branch in Awake.
// The Sub fields are not touched here.
void CSceneManager::ResetRunState() {
    m_oSubSceneManagerList.clear();
    m_oTouchResponderInfoList.clear();
    IsInit = IsSetup = IsAwake = IsAppQuit = false;
    AwakeSceneName.clear();
    RootSceneManager = nullptr;
    UICamera = MainCamera = nullptr;
    UICanvas = ObjectCanvas = nullptr;
    // The braced list deduces a single pointer type, so each entry must be a reference to a game
    // object; a field of another type needs its own assignment, as the cameras and canvases have.
    // A new shared object reference has to be added here, or it keeps its value from the previous
    // run.
    for (auto* ref : {&UITop,
                      &UIBase,
                      &UIRoot,
                      &FixUIRoot,
                      &LeftUIRoot,
                      &RightUIRoot,
                      &TopUIRoot,
                      &BottomUIRoot,
                      &PopupUIRoot,
                      &TopmostUIRoot,
                      &Base,
                      &ObjectBase,
                      &ObjectRoot,
                      &FixObjectRoot,
                      &LeftObjectRoot,
                      &RightObjectRoot,
                      &TopObjectRoot,
                      &BottomObjectRoot,
                      &ObjectCanvasTop,
                      &ObjectCanvasBase,
                      &ObjectCanvasRoot,
                      &ScreenBlindUIRoot,
                      &ScreenPopupUIRoot,
                      &ScreenTopmostUIRoot,
                      &ScreenAbsoluteUIRoot})
        *ref = nullptr;
    CanvasSize = {};
    CanvasScale = {};
    LeftUIOffset = RightUIOffset = TopUIOffset = BottomUIOffset = 0;
    LeftObjectOffset = RightObjectOffset = TopObjectOffset = BottomObjectOffset = 0;
    LeftUIRootOffset = RightUIRootOffset = TopUIRootOffset = BottomUIRootOffset = 0;
    LeftObjectRootOffset = RightObjectRootOffset = TopObjectRootOffset = BottomObjectRootOffset = 0;
}

// --- hooks

void CSceneManager::Awake() {
    CComponent::Awake();
    IsIgnoreNavigationEvent = true;
    // Runs for the first manager to wake in a run, since IsAwake is static and stays true until
    // ResetRunState. Managers of scenes loaded later skip it and go straight to SetupScene.
    if (!IsAwake) {
        IsInit = false;
        IsSetup = false;
        IsAwake = true;
        // Remembers where the run began before the init scene is requested. A run started in
        // another scene is thus sent through the init scene first, while one that starts there
        // needs no load.
        AwakeSceneName = RootSceneName();
        if (AwakeSceneName != KDefine::B_SCENE_NAME_INIT)
            CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_INIT), false, false, false,
                                                KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION,
                                                eng::LoadSceneMode::Single);
    }
    // Also runs after a load of the init scene was requested, so the current scene is still set
    // up.
    SetupScene();
}

void CSceneManager::Start() {
    CComponent::Start();
}

void CSceneManager::OnUpdate(float a_fDeltaTime) {
    CComponent::OnUpdate(a_fDeltaTime);
    // Only the root scene's manager goes further, so that one key press is not reported once per
    // loaded scene.
    if (!IsRootScene() || !IsBackKeyDown()) return;
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::U_SND_PATH_G_TOUCH_ENDED));
    CNavigationManager::Instance()->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
}

void CSceneManager::OnDestroy() {
    CComponent::OnDestroy();
    // While the application quits, nothing is unregistered: the flag is set by OnApplicationQuit,
    // and the engine is asked as well in case destruction comes before that hook.
    if (IsAppQuit || eng::Application::isQuitting()) return;
    if (IsRootScene()) {
        // Undoes the two AddComponent calls of SetupRootScene, for those managers that exist at
        // this point. Sub-scene managers were never added, so they have nothing to remove here.
        if (CScheduleManager::IsCreated()) CScheduleManager::Instance()->RemoveComponent(this);
        if (CNavigationManager::IsCreated()) CNavigationManager::Instance()->RemoveComponent(this);
    }
    // Only this manager's own registration: a later manager of the same name was never
    // registered and must not unregister the first.
    auto it = m_oSubSceneManagerList.find(SceneName());
    if (it != m_oSubSceneManagerList.end() && it->second.Id() == GetInstanceID())
        m_oSubSceneManagerList.erase(it);
}

void CSceneManager::OnApplicationQuit() {
    CComponent::OnApplicationQuit();
    if (eng::TweenSystem* tweens = eng::TweenSystem::Current()) tweens->KillAll(true);
    // From here on OnDestroy returns right after its base-class part, leaving the registry and the
    // other managers alone.
    IsAppQuit = true;
}

// --- set-up

void CSceneManager::SetupScene() {
    SetupLights();
    // Must come before the branch below: it points the Sub fields at the root scene's objects, and
    // SetupSubScene then overwrites them with those of its own scene. In the opposite order a
    // sub-scene's manager would end up holding the root scene's objects.
    SetupDefaultObjects();
    if (IsRootScene())
        SetupRootScene();
    else
        SetupSubScene();
}

void CSceneManager::SetupDefaultObjects() {
    // The first live registration of a name stays.
    auto [it, inserted] = m_oSubSceneManagerList.try_emplace(SceneName(), this);
    // try_emplace leaves an existing entry as it is, so an entry whose manager is gone has to be
    // taken over by hand. If a live manager already holds the name, this one stays unregistered
    // but is still set up.
    if (!inserted && !it->second) it->second = this;

    // The root scene is found through its manager object's fixed name, not through this component.
    // If the object or its CSceneManager is absent, RootSceneManager and rootScene are both null.
    eng::GameObject* managerObject = Func::FindObj(KDefine::U_OBJ_NAME_SCENE_SCENE_MANAGER);
    RootSceneManager = managerObject ? managerObject->GetComponent<CSceneManager>() : nullptr;
    eng::Scene* rootScene = SceneOf(RootSceneManager.Get());

    // Pairs an object name with the shared field and this manager's own field, which both receive
    // the same object. A new named object needs a row here and one in SetupSubScene's table, or a
    // sub-scene's manager keeps the root scene's object for it.
    struct STNamedRef {
        std::string_view m_oName;
        eng::Ref<eng::GameObject>* m_pStatic;
        eng::Ref<eng::GameObject>* m_pSub;
    };
    const STNamedRef named[] = {
        {KDefine::U_OBJ_NAME_SCENE_UI_TOP, &UITop, &SubUITop},
        {KDefine::U_OBJ_NAME_SCENE_UI_BASE, &UIBase, &SubUIBase},
        {KDefine::U_OBJ_NAME_SCENE_UI_ROOT, &UIRoot, &SubUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_FIX_UI_ROOT, &FixUIRoot, &SubFixUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_LEFT_UI_ROOT, &LeftUIRoot, &SubLeftUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_RIGHT_UI_ROOT, &RightUIRoot, &SubRightUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_TOP_UI_ROOT, &TopUIRoot, &SubTopUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_BOTTOM_UI_ROOT, &BottomUIRoot, &SubBottomUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_POPUP_UI_ROOT, &PopupUIRoot, &SubPopupUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_TOPMOST_UI_ROOT, &TopmostUIRoot, &SubTopmostUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_BASE, &Base, &SubBase},
        {KDefine::U_OBJ_NAME_SCENE_OBJ_BASE, &ObjectBase, &SubObjBase},
        {KDefine::U_OBJ_NAME_SCENE_OBJ_ROOT, &ObjectRoot, &SubObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_FIX_OBJ_ROOT, &FixObjectRoot, &SubFixObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_LEFT_OBJ_ROOT, &LeftObjectRoot, &SubLeftObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_RIGHT_OBJ_ROOT, &RightObjectRoot, &SubRightObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_TOP_OBJ_ROOT, &TopObjectRoot, &SubTopObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_BOTTOM_OBJ_ROOT, &BottomObjectRoot, &SubBottomObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_TOP, &ObjectCanvasTop, &SubObjectCanvasTop},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_BASE, &ObjectCanvasBase, &SubObjectCanvasBase},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_ROOT, &ObjectCanvasRoot, &SubObjectCanvasRoot},
    };
    // Each manager that wakes repeats this search, so the shared fields follow the root scene
    // found at that moment. A name that is not found sets both fields to null rather than keeping
    // an older object.
    for (const STNamedRef& entry : named) {
        eng::GameObject* object = FindIn(rootScene, entry.m_oName);
        *entry.m_pStatic = object;
        *entry.m_pSub = object;
    }
}

void CSceneManager::SetupRootScene() {
    SetupCamera();
    SetupRootObjects();
    // Uses the key that StartScreenFadeInAnimation passes; when no responder is listed under it,
    // the call returns without effect.
    StartScreenFadeOutAnimation(FadeOutAnimationDuration());
    // Only root managers join the schedule and navigation managers; OnDestroy takes them out
    // again.
    CScheduleManager::Instance()->AddComponent(this);
    CNavigationManager::Instance()->AddComponent(this);
}

void CSceneManager::SetupSubScene() {
    // The scene that holds this component, which differs from the root scene searched by
    // SetupDefaultObjects.
    eng::Scene* scene = SceneOf(this);
    struct STNamedRef {
        std::string_view m_oName;
        eng::Ref<eng::GameObject>* m_pSub;
    };
    const STNamedRef named[] = {
        {KDefine::U_OBJ_NAME_SCENE_UI_TOP, &SubUITop},
        {KDefine::U_OBJ_NAME_SCENE_UI_BASE, &SubUIBase},
        {KDefine::U_OBJ_NAME_SCENE_UI_ROOT, &SubUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_FIX_UI_ROOT, &SubFixUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_LEFT_UI_ROOT, &SubLeftUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_RIGHT_UI_ROOT, &SubRightUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_TOP_UI_ROOT, &SubTopUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_BOTTOM_UI_ROOT, &SubBottomUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_POPUP_UI_ROOT, &SubPopupUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_TOPMOST_UI_ROOT, &SubTopmostUIRoot},
        {KDefine::U_OBJ_NAME_SCENE_BASE, &SubBase},
        {KDefine::U_OBJ_NAME_SCENE_OBJ_BASE, &SubObjBase},
        {KDefine::U_OBJ_NAME_SCENE_OBJ_ROOT, &SubObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_FIX_OBJ_ROOT, &SubFixObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_LEFT_OBJ_ROOT, &SubLeftObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_RIGHT_OBJ_ROOT, &SubRightObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_TOP_OBJ_ROOT, &SubTopObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_BOTTOM_OBJ_ROOT, &SubBottomObjRoot},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_TOP, &SubObjectCanvasTop},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_BASE, &SubObjectCanvasBase},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_ROOT, &SubObjectCanvasRoot},
    };
    // Replaces the root scene's objects in the Sub fields. A name this scene lacks becomes null,
    // so code that uses a Sub field must allow for null; the shared static fields keep pointing at
    // the root scene.
    for (const STNamedRef& entry : named)
        *entry.m_pSub = FindIn(scene, entry.m_oName);
    SetupCamera();
    // Has to follow the loop above, because it resets whatever SubBase and SubUITop refer to;
    // earlier it would move the root scene's objects.
    SetupRootObjects();
}

void CSceneManager::SetupLights() {}
void CSceneManager::SetupOffsets() {}
void CSceneManager::SetupCanvas(eng::Canvas*) {}
void CSceneManager::SetupCamera() {}
void CSceneManager::SetupUICamera(eng::Camera*, bool) {}
void CSceneManager::SetupMainCamera(eng::Camera*, bool) {}

void CSceneManager::SetupRootObjects() {
    // Brings this manager's object and the two top-level containers to normal scale, the origin
    // and no rotation, whatever transform they were saved with. In the root scene the Sub fields
    // are the shared objects, so those are reset.
    for (eng::GameObject* object : {gameObject(), SubBase.Get(), SubUITop.Get()}) {
        // A scene need not contain both containers; the absent ones are null.
        if (!object) continue;
        object->transform()->SetLocalScale(KDefine::B_SCALE_NORMAL);
        object->transform()->SetLocalPosition({0, 0, 0});
        object->transform()->SetLocalRotation(0);
    }
}

// --- touch responders

void CSceneManager::ShowTouchResponder(const std::string& a_oKey, eng::GameObject* a_oParent,
                                       const eng::Color& a_stColor, TouchResponderCallback a_oCallback,
                                       bool a_bIsAnimation, bool a_bIsEnableNavigation, float a_fDuration) {
    if (m_oTouchResponderInfoList.count(a_oKey)) return;
    (void)a_oParent;
    (void)a_stColor;
    (void)a_oCallback;
    (void)a_bIsAnimation;
    (void)a_bIsEnableNavigation;
    (void)a_fDuration;
}

void CSceneManager::CloseTouchResponder(const std::string& a_oKey, const eng::Color& a_stColor,
                                        bool a_bIsAnimation, float a_fDuration) {
    auto it = m_oTouchResponderInfoList.find(a_oKey);
    if (it == m_oTouchResponderInfoList.end()) return;
    (void)a_stColor;
    (void)a_bIsAnimation;
    (void)a_fDuration;
}

eng::GameObject* CSceneManager::GetTouchResponder(const std::string& a_oKey) {
    auto it = m_oTouchResponderInfoList.find(a_oKey);
    // An unknown key gives null, and so does an entry whose object reference is empty.
    return it == m_oTouchResponderInfoList.end() ? nullptr : it->second.m_oTouchResponder.Get();
}

void CSceneManager::StartScreenFadeInAnimation(TouchResponderCallback a_oCallback, float a_fDuration) {
    // The key is fixed and the same as in StartScreenFadeOutAnimation, so both calls address one
    // entry of the responder list. If that key is already listed, the request is ignored and its
    // callback is not stored.
    ShowTouchResponder(std::string(KDefine::U_OBJ_NAME_SCREEN_F_TOUCH_RESPONDER), ScreenAbsoluteUIRoot.Get(),
                       KDefine::U_DEF_COLOR_SCREEN_FADE, std::move(a_oCallback), true, false, a_fDuration);
}

void CSceneManager::StartScreenFadeOutAnimation(float a_fDuration) {
    CloseTouchResponder(std::string(KDefine::U_OBJ_NAME_SCREEN_F_TOUCH_RESPONDER),
                        KDefine::U_DEF_COLOR_TRANSPARENT, true, a_fDuration);
}
