/*
 * Runs a scene's set-up when its manager awakes and keeps the layout state that the scene managers
 * share. Each set-up first fills the static references and the manager's own Sub references from
 * the root scene, and a sub-scene then points its Sub references at its own objects. The canvases
 * are laid out before the root objects, because the edge offsets are read back from positions the
 * canvas step has written. The same two steps run again when the layout values change. The rest
 * serves a live scene: the back key, the object pools, the black cover around a load and the
 * unregistering at the end.
 */
#include "framework/scene/CSceneManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ObjectPool.h"
#include "engine/time/Time.h"
#include "engine/time/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/CPopup.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneLayout.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/FuncScene.h"
#include "framework/scene/FuncScreen.h"
#include "framework/schedule/CScheduleManager.h"
#include "framework/sound/CSndManager.h"

#include "foundation/Func.h"

#include <cassert>

namespace {

// Climbs to the top of the hierarchy and reads the scene from that object. A null component, or
// one without an object, gives null, which FindIn passes on, so a missing manager leads to empty
// references instead of a crash.
eng::Scene* SceneOf(const eng::Component* a_oComponent) {
    if (!a_oComponent || !a_oComponent->gameObject()) return nullptr;
    eng::GameObject* root = a_oComponent->gameObject();
    while (root->parent())
        root = root->parent();
    return root->scene();
}

eng::GameObject* FindIn(eng::Scene* a_oScene, std::string_view a_oName) {
    return a_oScene ? a_oScene->Find(a_oName) : nullptr;
}

eng::Camera* CameraOf(eng::GameObject* a_oObject) {
    return a_oObject ? a_oObject->GetComponent<eng::Camera>() : nullptr;
}

eng::Canvas* CanvasIn(eng::GameObject* a_oObject) {
    return a_oObject ? a_oObject->GetComponentInChildren<eng::Canvas>(true) : nullptr;
}

// A null object is ignored, so a scene may leave out layout objects it does not use.
void ResetTransform(eng::GameObject* a_oObject, eng::Vec3 a_stScale, eng::Vec3 a_stPos) {
    if (!a_oObject) return;
    a_oObject->transform()->SetLocalScale(a_stScale);
    a_oObject->transform()->SetLocalPosition(a_stPos);
    a_oObject->transform()->SetLocalRotation(0);
}

} // namespace

// --- run state

float CSceneManager::TopPopupTimeScale() {
    // Before the navigation manager exists there can be no popup on its stack, so time runs at
    // normal speed.
    if (!CNavigationManager::IsCreated()) return 1;
    const auto& stack = CNavigationManager::Instance()->ComponentInfoList();
    // Walks from the top of the stack down. Entries that are not popups, such as the root scene
    // manager itself, fail the cast and are passed over, as are popups on their way out. With the
    // root scene, a popup with scale 0 and a closing popup on top, the result is 0, and once the
    // lower popup closes too it is 1.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* popup = dynamic_cast<CPopup*>(it->m_oComponent.Get());
        if (popup && !popup->IsClose && !popup->IsBeingDestroyed()) return popup->ShowTimeScale;
    }
    return 1;
}

bool CSceneManager::IsBackKeyDown() {
    return eng::Input::GetKeyDown(eng::KeyCode::Escape);
}

eng::Vec3 CSceneManager::MainCameraPosition() {
    // The root scene's camera comes first. The engine's own main camera stands in when no set-up
    // has filled MainCamera or its object is gone.
    eng::Camera* camera = MainCamera.Get();
    if (!camera) camera = eng::Camera::main();
    return camera ? camera->transform()->position() : eng::Vec3{0, 0, 0};
}

std::string CSceneManager::RootSceneName() {
    eng::Engine* engine = eng::Engine::Current();
    eng::Scene* scene = engine ? engine->activeScene() : nullptr;
    return scene ? scene->name() : std::string();
}

// The registry and the responders hold their own maps, which the lists in this class merely refer
// to, so they are emptied through their owners. A new static reference or layout value must be
// added here as well, or it carries over into the next run.
void CSceneManager::ResetRunState() {
    CSceneRegistry::Clear();
    CTouchResponders::Clear();
    IsInit = IsSetup = IsAwake = IsAppQuit = false;
    AwakeSceneName.clear();
    RootSceneManager = nullptr;
    UICamera = MainCamera = nullptr;
    UICanvas = ObjectCanvas = nullptr;
    // The four screen roots at the end of this list are reset here although SetupDefaultObjects
    // does not touch them. A change of scene has to leave them alone, while a new run has to
    // forget them.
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
    CSceneLayout::Reset();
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
    // Entered once per run, by whichever manager awakes first. Setting IsAwake here keeps later
    // managers, the one of the init scene included, from asking for the init scene again.
    if (!IsAwake) {
        IsInit = false;
        IsSetup = false;
        IsAwake = true;
        AwakeSceneName = RootSceneName();
        // A run that begins in the init scene must not load it a second time. The three false
        // arguments turn off the activity indicator, the fade and the loading scene.
        if (AwakeSceneName != KDefine::B_SCENE_NAME_INIT)
            CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_INIT), false, false, false,
                                                KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION,
                                                eng::LoadSceneMode::Single);
    }
    // Runs even when the init scene has just been requested: the load takes effect at the end of
    // the frame, so this scene still lives until then and needs its references.
    SetupScene();
}

void CSceneManager::Start() {
    CComponent::Start();
    CActivityIndicatorManager::Instance()->StopActivityIndicator(false);
}

void CSceneManager::OnUpdate(float a_fDeltaTime) {
    CComponent::OnUpdate(a_fDeltaTime);
    // Managers of sub-scenes stop here, so one key press gives one sound and one navigation event
    // however many scenes are loaded over the root.
    if (!IsRootScene() || !IsBackKeyDown()) return;
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::U_SND_PATH_G_TOUCH_ENDED));
    CNavigationManager::Instance()->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
}

void CSceneManager::OnDestroy() {
    CComponent::OnDestroy();
    // Either sign of quitting is enough to leave the other managers untouched: the flag set by
    // OnApplicationQuit or the engine's own state.
    if (IsAppQuit || eng::Application::isQuitting()) return;
    // Only SetupRootScene adds a manager to the scheduler and the navigation stack, so a sub-scene
    // has just its registry entry to give up.
    if (IsRootScene()) {
        if (CScheduleManager::IsCreated()) CScheduleManager::Instance()->RemoveComponent(this);
        if (CNavigationManager::IsCreated()) CNavigationManager::Instance()->RemoveComponent(this);
    }
    CSceneRegistry::Unregister(this);
}

void CSceneManager::OnApplicationQuit() {
    CComponent::OnApplicationQuit();
    if (eng::TweenSystem* tweens = eng::TweenSystem::Current()) tweens->KillAll(true);
    IsAppQuit = true;
}

// --- object pools

eng::ObjectPool* CSceneManager::GetObjPool(const std::string& a_oKey) const {
    // The map shares ownership of the pool, so the plain pointer returned stays good while the key
    // is registered or another owner holds the pool. Callers should not keep it past
    // RemoveObjPool.
    auto it = m_oObjPoolList.find(a_oKey);
    return it == m_oObjPoolList.end() ? nullptr : it->second.get();
}

void CSceneManager::AddObjPool(const std::string& a_oKey, std::shared_ptr<eng::ObjectPool> a_oObjPool) {
    // Null pools are turned away, which is what lets RemoveObjPool use an entry without testing
    // it. For a key already present try_emplace changes nothing, so a pool is replaced by removing
    // the old one first.
    if (a_oObjPool) m_oObjPoolList.try_emplace(a_oKey, std::move(a_oObjPool));
}

void CSceneManager::RemoveObjPool(const std::string& a_oKey, bool a_bIsDestroy) {
    auto it = m_oObjPoolList.find(a_oKey);
    if (it == m_oObjPoolList.end()) return;
    // Cleared before the erase, because the erase drops this map's share and may end the pool's
    // life.
    it->second->Clear(a_bIsDestroy);
    m_oObjPoolList.erase(it);
}

eng::GameObject* CSceneManager::SpawnObj(const std::string& a_oKey, const eng::Vec3& a_stPos,
                                         const eng::Vec3& a_stScale, const eng::Vec3& a_stRotation,
                                         const std::string& a_oName, bool a_bIsWorld) {
    eng::ObjectPool* pool = GetObjPool(a_oKey);
    // Stops a debug build on an unknown key. Where asserts are compiled out, the test below
    // returns null instead, so callers still have to check the result.
    assert(pool && "SpawnObj needs a registered pool key");
    if (!pool) return nullptr;
    // Handed-out objects live beside the pool, under the parent it was made with.
    eng::GameObject* root = pool->root();
    eng::GameObject* object = pool->Get(root ? root->parent() : nullptr);
    if (!object) return nullptr;
    eng::Transform* transform = object->transform();
    transform->SetLocalScale(a_stScale);
    if (!a_oName.empty()) object->SetName(a_oName);
    if (a_bIsWorld) {
        transform->SetPosition(a_stPos);
        // A transform takes a local rotation, so the turns of all its ancestors are summed and
        // taken off the wanted world angle. For a world angle of 90 under parents turned by 30 and
        // 15 the local angle is 90 - 45 = 45. Only the z part of a_stRotation is used in either
        // mode.
        float parentRotation = 0;
        for (eng::Transform* parent = transform->parent(); parent; parent = parent->parent())
            parentRotation += parent->localRotation();
        transform->SetLocalRotation(a_stRotation.z - parentRotation);
    } else {
        transform->SetLocalPosition(a_stPos);
        transform->SetLocalRotation(a_stRotation.z);
    }
    return object;
}

void CSceneManager::DespawnObj(const std::string& a_oKey, eng::GameObject* a_oObj, bool a_bIsDestroy) {
    eng::ObjectPool* pool = GetObjPool(a_oKey);
    // With an unknown key or a null object nothing happens at all: the object is not destroyed
    // either, even when a_bIsDestroy is set.
    if (!pool || !a_oObj) return;
    if (a_bIsDestroy) eng::Destroy(a_oObj);
    pool->Release(a_oObj);
}

// --- set-up

void CSceneManager::SetupScene() {
    SetupLights();
    // Has to come before the branch below. It fills the statics that both branches read, such as
    // MainCamera, and it writes the root scene's objects into the Sub references, which
    // SetupSubScene then replaces with those of its own scene.
    SetupDefaultObjects();
    const bool isRoot = IsRootScene();
    if (isRoot)
        SetupRootScene();
    else
        SetupSubScene();

    // One camera draws the screen: the root scene's main camera, cleared to the root
    // scene's colour. UI cameras are kept only as set-up references.
    if (eng::Camera* camera = SubUICamera.Get()) {
        eng::GameObject* object = camera->gameObject();
        if (auto* listener = object->GetComponent<eng::AudioListener>()) object->RemoveComponent(listener);
        camera->SetBackgroundColor(ClearColor());
        camera->SetCullingMask(KDefine::U_DEF_LAYER_MASK_UI_CAMERA);
        camera->SetClearFlags(eng::CameraClearFlags::Nothing);
        camera->SetMain(false);
        // Switched off in root scenes and sub-scenes alike. The reference stays usable for reading
        // its settings, but the camera does not draw.
        object->SetActive(false);
    }
    // Without a main camera in the root scene, the camera of this scene is left as it is.
    if (eng::Camera* camera = SubMainCamera.Get(); camera && MainCamera) {
        eng::GameObject* object = camera->gameObject();
        auto* listener = object->GetComponent<eng::AudioListener>();
        if (!listener) listener = object->AddComponent<eng::AudioListener>();
        // A sub-scene's listener is disabled, so loading a scene over the root does not bring in a
        // second active one.
        listener->SetEnabled(isRoot);
        camera->SetBackgroundColor(ClearColor());
        camera->SetClearFlags(isRoot ? eng::CameraClearFlags::SolidColor : eng::CameraClearFlags::Nothing);
        camera->SetCullingMask(KDefine::U_DEF_LAYER_MASK_MAIN_CAMERA);
        camera->SetMain(isRoot);
        object->SetActive(isRoot);
    }
    // The sorting is set here and not in SetupCanvas, which leaves the layer of these two canvases
    // alone. A later ApplyLayout therefore keeps what is set here.
    if (eng::Canvas* canvas = SubUICanvas.Get()) {
        const STSortingOrderInfo info = UICanvasSortingOrderInfo();
        canvas->SetSortingLayerName(info.m_oSortingLayer);
        canvas->SetSortingOrder(info.m_nOrder);
    }
    if (eng::Canvas* canvas = SubObjectCanvas.Get()) {
        const STSortingOrderInfo info = ObjCanvasSortingOrderInfo();
        canvas->SetSortingLayerName(info.m_oSortingLayer);
        canvas->SetSortingOrder(info.m_nOrder);
    }
}

// Runs for every manager that awakes, so loading a sub-scene also looks up the root scene's
// statics afresh. The root scene is taken to be the one holding the manager found by the shared
// object name. If none is found, every lookup below gives null and the references are cleared.
void CSceneManager::SetupDefaultObjects() {
    CSceneRegistry::Register(this);

    eng::GameObject* managerObject = Func::FindObj(KDefine::U_OBJ_NAME_SCENE_SCENE_MANAGER);
    RootSceneManager = managerObject ? managerObject->GetComponent<CSceneManager>() : nullptr;
    eng::Scene* rootScene = SceneOf(RootSceneManager.Get());

    struct STNamedRef {
        std::string_view m_oName;
        eng::Ref<eng::GameObject>* m_pStatic;
        eng::Ref<eng::GameObject>* m_pSub;
    };
    // Each row ties an object name to a static and to the matching member. SetupSubScene has the
    // same names in a table of its own, so a new layout object needs a row in both, besides its
    // entry in ResetRunState.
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
    for (const STNamedRef& entry : named) {
        eng::GameObject* object = FindIn(rootScene, entry.m_oName);
        *entry.m_pStatic = object;
        *entry.m_pSub = object;
    }
    UICamera = SubUICamera = CameraOf(FindIn(rootScene, KDefine::U_OBJ_NAME_SCENE_UI_CAMERA));
    MainCamera = SubMainCamera = CameraOf(FindIn(rootScene, KDefine::U_OBJ_NAME_SCENE_MAIN_CAMERA));
    // The canvases are searched for under the base objects found by the loop above, so these two
    // lines must stay after it.
    UICanvas = SubUICanvas = CanvasIn(UIBase.Get());
    ObjectCanvas = SubObjectCanvas = CanvasIn(ObjectCanvasBase.Get());
}

// SetupCamera goes first because it places the UI roots, whose positions SetupRootObjects reads to
// work out the edge offsets. The fade-out then takes away the cover that a faded load has left
// under the absolute screen root.
void CSceneManager::SetupRootScene() {
    SetupCamera();
    SetupRootObjects();
    StartScreenFadeOutAnimation(FadeOutAnimationDuration());
    CScheduleManager::Instance()->AddComponent(this);
    CNavigationManager::Instance()->AddComponent(this);
    // A load may have destroyed the popup that stopped game time without closing it: the
    // time scale is the one of the popup still up, if any.
    eng::Time::SetTimeScale(TopPopupTimeScale());
    // The screen-wide canvases outlive the scene whose camera they were using, so each new root
    // scene has to hand them its own main camera and plane distance.
    SetupScreenCanvases();
}

// Replaces the root scene's objects, which SetupDefaultObjects has left in the Sub references,
// with those of this manager's own scene. A name missing here becomes null and does not fall back
// to the root scene's object. The statics are not written, so they go on describing the root
// scene.
void CSceneManager::SetupSubScene() {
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
    for (const STNamedRef& entry : named)
        *entry.m_pSub = FindIn(scene, entry.m_oName);
    SubUICamera = CameraOf(FindIn(scene, KDefine::U_OBJ_NAME_SCENE_UI_CAMERA));
    SubMainCamera = CameraOf(FindIn(scene, KDefine::U_OBJ_NAME_SCENE_MAIN_CAMERA));
    SubUICanvas = CanvasIn(SubUIBase.Get());
    SubObjectCanvas = CanvasIn(SubObjectCanvasBase.Get());
    SetupCamera();
    SetupRootObjects();

    // Only the root main camera listens.
    if (scene) {
        std::vector<eng::AudioListener*> listeners;
        for (auto& root : scene->rootObjects())
            root->GetComponentsInChildren(listeners, true);
        for (eng::AudioListener* listener : listeners)
            eng::Destroy(listener);
    }
}

// The engine draws unlit and has no lights to switch off.
void CSceneManager::SetupLights() {}

void CSceneManager::SetupOffsets() {
    CSceneLayout::Compute(UICanvas.Get());
}

// Expects CanvasSize, CanvasScale and the safe-area offsets to be up to date already. Each manager
// works out the shared edge offsets again from the root scene's objects, so they are right once
// the root manager has had its turn, whatever the order of the calls.
void CSceneManager::ApplyLayout() {
    for (eng::Canvas* canvas : {SubUICanvas.Get(), SubObjectCanvas.Get()})
        SetupCanvas(canvas);
    SetupRootObjects();
    if (IsRootScene()) SetupScreenCanvases();
}

void CSceneManager::SetupScreenCanvases() {
    for (const auto& root :
         {ScreenBlindUIRoot, ScreenPopupUIRoot, ScreenTopmostUIRoot, ScreenAbsoluteUIRoot}) {
        // A root that has not been made yet, or is gone, is skipped.
        if (eng::GameObject* object = root.Get()) SetupCanvas(object->GetComponentInParent<eng::Canvas>());
    }
}

// The canvases are told to draw through a camera and laid out, then this scene's own two cameras
// are placed. SetupCanvas gives the canvases the root scene's main camera, so a sub-scene's UI is
// drawn by that one and not by its own.
void CSceneManager::SetupCamera() {
    if (eng::Canvas* canvas = SubUICanvas.Get()) {
        canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
        SetupCanvas(canvas);
    }
    if (eng::Canvas* canvas = SubObjectCanvas.Get()) {
        canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
        SetupCanvas(canvas);
    }
    SetupUICamera(SubUICamera.Get(), true);
    SetupMainCamera(SubMainCamera.Get(), true);
}

namespace {
void SetupOrthographicCamera(eng::Camera* a_oCamera, bool a_bIsResetPos, float a_fPlaneDistance,
                             eng::Rect a_stRect, float a_fDepth) {
    if (!a_oCamera) return;
    eng::Transform* transform = a_oCamera->transform();
    // Moves the camera back along z by the plane distance, so that the plane at z = 0 lies that
    // far in front of it. Passing false keeps the position of a camera that has been moved, while
    // its scale and rotation are still reset.
    if (a_bIsResetPos) transform->SetLocalPosition({0, 0, -a_fPlaneDistance});
    transform->SetLocalScale(KDefine::B_SCALE_NORMAL);
    transform->SetLocalRotation(0);
    a_oCamera->SetFarClipPlane(KDefine::U_DISTANCE_CAMERA_FAR_PLANE);
    a_oCamera->SetNearClipPlane(KDefine::U_DISTANCE_CAMERA_NEAR_PLANE);
    a_oCamera->SetRect(a_stRect);
    a_oCamera->SetDepth(a_fDepth);
    // The orthographic size is half the visible height, hence the division by 2.
    a_oCamera->SetOrthographicSize(KDefine::B_WORLD_SCREEN_HEIGHT / 2);
}
} // namespace

void CSceneManager::SetupUICamera(eng::Camera* a_oCamera, bool a_bIsResetPos) {
    SetupOrthographicCamera(a_oCamera, a_bIsResetPos, PlaneDistance(), KDefine::U_RECT_UI_CAMERA,
                            UICameraDepth());
}

void CSceneManager::SetupMainCamera(eng::Camera* a_oCamera, bool a_bIsResetPos) {
    SetupOrthographicCamera(a_oCamera, a_bIsResetPos, PlaneDistance(), KDefine::U_RECT_MAIN_CAMERA,
                            MainCameraDepth());
}

// Serves the scene's own canvases and the screen-wide ones with one table: names not found under
// the given canvas are skipped. It reads CanvasSize and the UI offsets, so these must be computed
// before it runs.
void CSceneManager::SetupCanvas(eng::Canvas* a_oCanvas) {
    if (!a_oCanvas) return;
    eng::GameObject* object = a_oCanvas->gameObject();
    const float halfWidth = KDefine::B_SCREEN_WIDTH / 2, halfHeight = KDefine::B_SCREEN_HEIGHT / 2;
    struct STRootLayout {
        std::string_view m_oName;
        eng::Vec2 m_stPos;
        eng::Vec2 m_stSize;
    };
    // Positions are measured from the centre of the canvas. With the 720 x 1280 reference, the
    // plain roots sit at (-360, -640), so a child at (0, 0) is in the lower left corner of the
    // reference rectangle. Edge roots follow the real canvas: at a canvas width of 800 and a left
    // inset of 30, the left root is at 30 - 400 = -370. Roots with an empty size act as points,
    // the others span the canvas.
    const STRootLayout layouts[] = {
        {KDefine::U_OBJ_NAME_SCENE_UI_ROOT, {-halfWidth, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCENE_FIX_UI_ROOT, {0, 0}, CanvasSize},
        {KDefine::U_OBJ_NAME_SCENE_LEFT_UI_ROOT, {LeftUIOffset - CanvasSize.x / 2, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCENE_RIGHT_UI_ROOT, {RightUIOffset + CanvasSize.x / 2, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCENE_TOP_UI_ROOT, {-halfWidth, TopUIOffset + CanvasSize.y / 2}, {}},
        {KDefine::U_OBJ_NAME_SCENE_BOTTOM_UI_ROOT, {-halfWidth, BottomUIOffset - CanvasSize.y / 2}, {}},
        {KDefine::U_OBJ_NAME_SCENE_POPUP_UI_ROOT, {-halfWidth, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCENE_TOPMOST_UI_ROOT, {-halfWidth, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_ROOT, {-halfWidth, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCREEN_BLIND_UI_ROOT, {0, 0}, CanvasSize},
        {KDefine::U_OBJ_NAME_SCREEN_POPUP_UI_ROOT, {-halfWidth, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCREEN_TOPMOST_UI_ROOT, {-halfWidth, -halfHeight}, {}},
        {KDefine::U_OBJ_NAME_SCREEN_ABSOLUTE_UI_ROOT, {-halfWidth, -halfHeight}, {}},
    };
    for (const STRootLayout& layout : layouts) {
        eng::GameObject* root = object->Find(layout.m_oName);
        eng::RectTransform* rect = root ? root->rectTransform() : nullptr;
        if (!rect) continue;
        rect->SetAnchors(KDefine::B_ANCHOR_MIDDLE_CENTER, KDefine::B_ANCHOR_MIDDLE_CENTER);
        rect->SetPivot(KDefine::B_ANCHOR_MIDDLE_CENTER);
        rect->SetLocalRotation(0);
        rect->SetAnchoredPosition(layout.m_stPos);
        rect->SetSizeDelta(layout.m_stSize);
    }

    // The blind images cover the strips between the screen edges and the safe area.
    if (eng::GameObject* blindRoot = object->Find(KDefine::U_OBJ_NAME_SCREEN_BLIND_UI_ROOT)) {
        struct STBlindLayout {
            std::string_view m_oName;
            eng::Vec2 m_stPivot;
            eng::Vec2 m_stAnchor;
            eng::Vec2 m_stPos;
        };
        // Each image is as large as the canvas and hangs outward from one edge, so its size need
        // not follow the inset. The left one has its pivot on its right side and its anchor on the
        // canvas's left edge: with an inset of 30 it is pushed in by 30 units and covers just that
        // strip, and with 0 it lies wholly outside.
        const STBlindLayout blinds[] = {
            {KDefine::U_OBJ_NAME_LEFT_BLIND_IMG, {1, 0.5f}, {0, 0.5f}, {LeftUIOffset, 0}},
            {KDefine::U_OBJ_NAME_RIGHT_BLIND_IMG, {0, 0.5f}, {1, 0.5f}, {RightUIOffset, 0}},
            {KDefine::U_OBJ_NAME_TOP_BLIND_IMG, {0.5f, 0}, {0.5f, 1}, {0, 0}},
            {KDefine::U_OBJ_NAME_BOTTOM_BLIND_IMG, {0.5f, 1}, {0.5f, 0}, {0, BottomUIOffset}},
        };
        for (const STBlindLayout& blind : blinds) {
            eng::GameObject* image = blindRoot->Find(blind.m_oName, false);
            eng::RectTransform* rect = image ? image->rectTransform() : nullptr;
            if (!rect) continue;
            if (auto* graphic = image->GetComponent<eng::Image>())
                graphic->SetColor(KDefine::U_DEF_COLOR_BLIND_UI);
            rect->SetPivot(blind.m_stPivot);
            rect->SetAnchors(blind.m_stAnchor, blind.m_stAnchor);
            rect->SetSizeDelta(CanvasSize);
            rect->SetAnchoredPosition(blind.m_stPos);
        }
    }

    a_oCanvas->SetWorldCamera(MainCamera.Get());
    // Applies to canvases other than this scene's two, such as the screen-wide ones. The two are
    // left out because SetupScene gives them their own sorting layer, which a new layout must not
    // overwrite.
    if (a_oCanvas != SubUICanvas.Get() && a_oCanvas != SubObjectCanvas.Get() && a_oCanvas->drawingCamera()) {
        a_oCanvas->SetPlaneDistance(PlaneDistance());
        a_oCanvas->SetSortingLayerName(KDefine::U_SORTING_LAYER_DEFAULT);
    }
    a_oCanvas->SetPixelPerfect(false);
    for (eng::CanvasScaler* scaler : object->GetComponents<eng::CanvasScaler>()) {
        // The two base canvases are forced to scale with the screen. A scaler on another canvas
        // keeps its mode, and gets the reference values below only if it already scales that way.
        if (object->name() == KDefine::U_OBJ_NAME_SCENE_UI_BASE ||
            object->name() == KDefine::U_OBJ_NAME_SCENE_OBJECT_CANVAS_BASE)
            scaler->SetScaleMode(eng::CanvasScaleMode::ScaleWithScreenSize);
        if (scaler->scaleMode() != eng::CanvasScaleMode::ScaleWithScreenSize) continue;
        scaler->SetScreenMatchMode(eng::ScreenMatchMode::Expand);
        scaler->SetReferenceResolution({KDefine::B_SCREEN_WIDTH, KDefine::B_SCREEN_HEIGHT});
        scaler->SetReferencePixelsPerUnit(KDefine::B_REF_PIXELS_UNIT);
    }
}

// Places this scene's object roots and then refreshes the shared edge offsets. It must follow
// SetupCanvas, since the UI half of those offsets comes from the anchored positions written there.
void CSceneManager::SetupRootObjects() {
    for (eng::GameObject* object : {gameObject(), SubBase.Get(), SubUITop.Get()})
        ResetTransform(object, KDefine::B_SCALE_NORMAL, {0, 0, 0});
    // The object base takes the scale of the UI canvas, so what lies under it can be placed in the
    // same reference units as the UI.
    ResetTransform(SubObjBase.Get(), CanvasScale, {0, 0, 0});

    const float halfWidth = KDefine::B_SCREEN_WIDTH / 2, halfHeight = KDefine::B_SCREEN_HEIGHT / 2;
    ResetTransform(SubObjRoot.Get(), KDefine::B_SCALE_NORMAL, {-halfWidth, -halfHeight, 0});
    ResetTransform(SubFixObjRoot.Get(), KDefine::B_SCALE_NORMAL, {0, 0, 0});
    ResetTransform(SubLeftObjRoot.Get(), KDefine::B_SCALE_NORMAL,
                   {LeftObjectOffset - CanvasSize.x / 2, -halfHeight, 0});
    ResetTransform(SubRightObjRoot.Get(), KDefine::B_SCALE_NORMAL,
                   {CanvasSize.x / 2 + RightObjectOffset, -halfHeight, 0});
    ResetTransform(SubTopObjRoot.Get(), KDefine::B_SCALE_NORMAL,
                   {-halfWidth, CanvasSize.y / 2 + TopObjectOffset, 0});
    ResetTransform(SubBottomObjRoot.Get(), KDefine::B_SCALE_NORMAL,
                   {-halfWidth, BottomObjectOffset - CanvasSize.y / 2, 0});
    ResetTransform(SubObjectCanvasTop.Get(), KDefine::B_SCALE_NORMAL, {0, 0, 0});

    // How far each edge root of the root scene lies from the matching reference edge.
    auto anchored = [](const eng::Ref<eng::GameObject>& a_oRoot) {
        eng::GameObject* object = a_oRoot.Get();
        eng::RectTransform* rect = object ? object->rectTransform() : nullptr;
        return rect ? rect->anchoredPosition() : eng::Vec2{};
    };
    auto position = [](const eng::Ref<eng::GameObject>& a_oRoot) {
        eng::GameObject* object = a_oRoot.Get();
        return object ? object->transform()->localPosition() : eng::Vec3{};
    };
    // These read the statics, not the Sub references, so a sub-scene's set-up does not replace the
    // values with its own. For a 720 wide reference, a canvas width of 800 and insets of 30 and
    // -30, the left root is at -370 and the right one at 370, which gives -360 + 370 = 10 and -360
    // + 720 - 370 = -10.
    const eng::Vec2 ui = anchored(UIRoot);
    LeftUIRootOffset = ui.x - anchored(LeftUIRoot).x;
    RightUIRootOffset = ui.x + KDefine::B_SCREEN_WIDTH - anchored(RightUIRoot).x;
    TopUIRootOffset = ui.y + KDefine::B_SCREEN_HEIGHT - anchored(TopUIRoot).y;
    BottomUIRootOffset = ui.y - anchored(BottomUIRoot).y;
    // The same sums for the object roots, taken from local positions because these are placed by
    // their transforms and not by anchors.
    const eng::Vec3 obj = position(ObjectRoot);
    LeftObjectRootOffset = obj.x - position(LeftObjectRoot).x;
    RightObjectRootOffset = obj.x + KDefine::B_SCREEN_WIDTH - position(RightObjectRoot).x;
    TopObjectRootOffset = obj.y + KDefine::B_SCREEN_HEIGHT - position(TopObjectRoot).y;
    BottomObjectRootOffset = obj.y - position(BottomObjectRoot).y;
}

void CSceneManager::StartScreenFadeInAnimation(TouchResponderCallback a_oCallback, float a_fDuration) {
    // The two flags ask for an animated cover that leaves navigation disabled. The key must stay
    // the same as in StartScreenFadeOutAnimation, which the next root scene's manager calls: the
    // key is all that links the cover to the code that removes it.
    ShowTouchResponder(std::string(KDefine::U_OBJ_NAME_SCREEN_F_TOUCH_RESPONDER), ScreenAbsoluteUIRoot.Get(),
                       KDefine::U_DEF_COLOR_SCREEN_FADE, std::move(a_oCallback), true, false, a_fDuration);
}

void CSceneManager::StartScreenFadeOutAnimation(float a_fDuration) {
    CloseTouchResponder(std::string(KDefine::U_OBJ_NAME_SCREEN_F_TOUCH_RESPONDER),
                        KDefine::U_DEF_COLOR_TRANSPARENT, true, a_fDuration);
}
