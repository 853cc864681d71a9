#pragma once
// Base of every scene's manager: the component on the object "SceneManager" at the top
// of each scene. When the scene's objects are created it finds the scene's named layout
// objects, cameras and canvases, lays them out for the 720 x 1280 reference screen and
// the safe area, and tells the root scene (the one loaded in single mode) from the
// sub-scenes loaded additively over it. The root scene manager is updated by the
// scheduler, is the bottom of the navigation stack, fades the screen in and routes the
// back key. The class also keeps, for the whole run, the root scene's layout objects and
// the safe-area offsets (computed by CSceneLayout), and is where callers reach the
// registry of live scene managers (CSceneRegistry) and the touch responders
// (CTouchResponders).
#include "engine/base/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/base/CComponent.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/scene/CSceneRegistry.h"
#include "framework/scene/CTouchResponders.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {
class Camera;
class Canvas;
class ObjectPool;
} // namespace eng

class CSceneManager : public CComponent {
public:
    using TouchResponderCallback = CTouchResponders::Callback;
    using STTouchResponderInfo = CTouchResponders::STTouchResponderInfo;

    // --- run state (shared by all scene managers)
    static inline CSceneRegistry::ManagerMap& m_oSubSceneManagerList = CSceneRegistry::m_oManagerList;
    static inline std::map<std::string, STTouchResponderInfo>& m_oTouchResponderInfoList =
        CTouchResponders::m_oInfoList;

    // The start-up has made every singleton / has finished its set-up scene.
    static inline bool IsInit = false;
    static inline bool IsSetup = false;
    // Some scene manager has been created in this run; the application is quitting.
    static inline bool IsAwake = false;
    static inline bool IsAppQuit = false;
    // The active scene when the first scene manager of the run was created.
    static inline std::string AwakeSceneName;
    static inline eng::Ref<CSceneManager> RootSceneManager;

    // The root scene's layout objects, cameras and canvases.
    static inline eng::Ref<eng::Camera> UICamera;
    static inline eng::Ref<eng::Camera> MainCamera;
    static inline eng::Ref<eng::Canvas> UICanvas;
    static inline eng::Ref<eng::Canvas> ObjectCanvas;
    static inline eng::Ref<eng::GameObject> UITop, UIBase, UIRoot, FixUIRoot, LeftUIRoot, RightUIRoot,
        TopUIRoot, BottomUIRoot, PopupUIRoot, TopmostUIRoot, Base, ObjectBase, ObjectRoot, FixObjectRoot,
        LeftObjectRoot, RightObjectRoot, TopObjectRoot, BottomObjectRoot, ObjectCanvasTop, ObjectCanvasBase,
        ObjectCanvasRoot;

    // The roots of the four screen-wide canvases that live for the whole run (made by the
    // start-up).
    static inline eng::Ref<eng::GameObject> ScreenBlindUIRoot, ScreenPopupUIRoot, ScreenTopmostUIRoot,
        ScreenAbsoluteUIRoot;

    // Layout values: the root UI canvas's size (reference units) and scale, the safe-area
    // insets (left and bottom positive, right and top negative) and how far the edge
    // roots lie from the matching edges of the reference rectangle.
    static inline eng::Vec2 CanvasSize;
    static inline eng::Vec3 CanvasScale;
    static inline float LeftUIOffset = 0, RightUIOffset = 0, TopUIOffset = 0, BottomUIOffset = 0;
    static inline float LeftObjectOffset = 0, RightObjectOffset = 0, TopObjectOffset = 0,
                        BottomObjectOffset = 0;
    static inline float LeftUIRootOffset = 0, RightUIRootOffset = 0, TopUIRootOffset = 0,
                        BottomUIRootOffset = 0;
    static inline float LeftObjectRootOffset = 0, RightObjectRootOffset = 0, TopObjectRootOffset = 0,
                        BottomObjectRootOffset = 0;

    // The name of the engine's active scene (the one last loaded in single mode).
    static std::string RootSceneName();
    // Clears the run state above (a new run; tests start each one with a fresh engine).
    static void ResetRunState();

    // The registered manager of the scene named a_oKey when it is a T, else none.
    template <typename T>
    static T* GetSubSceneManager(const std::string& a_oKey) {
        return dynamic_cast<T*>(CSceneRegistry::Find(a_oKey));
    }

    // --- touch responders (see CTouchResponders)
    static void ShowTouchResponder(const std::string& a_oKey, eng::GameObject* a_oParent,
                                   const eng::Color& a_stColor, TouchResponderCallback a_oCallback,
                                   bool a_bIsAnimation = true, bool a_bIsEnableNavigation = false,
                                   float a_fDuration = 0) {
        CTouchResponders::Show(a_oKey, a_oParent, a_stColor, std::move(a_oCallback), a_bIsAnimation,
                               a_bIsEnableNavigation, a_fDuration);
    }
    static void CloseTouchResponder(const std::string& a_oKey, const eng::Color& a_stColor,
                                    bool a_bIsAnimation = false, float a_fDuration = 0) {
        CTouchResponders::Close(a_oKey, a_stColor, a_bIsAnimation, a_fDuration);
    }
    static eng::GameObject* GetTouchResponder(const std::string& a_oKey) {
        return CTouchResponders::Get(a_oKey);
    }

    // --- object pools of this scene
    // The pool registered under the key, or none.
    eng::ObjectPool* GetObjPool(const std::string& a_oKey) const;
    // Registers the pool; a key already registered keeps its first pool.
    void AddObjPool(const std::string& a_oKey, std::shared_ptr<eng::ObjectPool> a_oObjPool);
    // Frees the pool's idle objects, takes back its handed-out ones (destroying them with
    // a_bIsDestroy) and forgets the key. An unknown key does nothing.
    void RemoveObjPool(const std::string& a_oKey, bool a_bIsDestroy = true);
    // An object from the key's pool (the key must be registered) with the local scale,
    // renamed unless a_oName is empty, placed at the position and rotation (degrees about
    // z) in world space when a_bIsWorld, else in its parent's space.
    eng::GameObject* SpawnObj(const std::string& a_oKey, const eng::Vec3& a_stPos, const eng::Vec3& a_stScale,
                              const eng::Vec3& a_stRotation, const std::string& a_oName = "",
                              bool a_bIsWorld = false);
    template <typename T>
    T* SpawnObj(const std::string& a_oKey, const eng::Vec3& a_stPos, const eng::Vec3& a_stScale,
                const eng::Vec3& a_stRotation, const std::string& a_oName = "", bool a_bIsWorld = false) {
        eng::GameObject* object = SpawnObj(a_oKey, a_stPos, a_stScale, a_stRotation, a_oName, a_bIsWorld);
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    // Gives the object back to the key's pool (destroying it with a_bIsDestroy). An
    // unknown key does nothing.
    void DespawnObj(const std::string& a_oKey, eng::GameObject* a_oObj, bool a_bIsDestroy = false);

    // --- this scene
    // This manager's scene.
    virtual std::string SceneName() const = 0;
    bool IsRootScene() const { return RootSceneName() == SceneName(); }

    virtual float PlaneDistance() const { return KDefine::U_DEF_DISTANCE_CAMERA_PLANE; }
    virtual float FadeOutAnimationDuration() const {
        return KDefine::U_DEF_DURATION_SCREEN_FADE_OUT_ANIMATION;
    }
    virtual float UICameraDepth() const { return KDefine::U_DEPTH_UI_CAMERA; }
    virtual float MainCameraDepth() const { return KDefine::U_DEPTH_MAIN_CAMERA; }
    virtual eng::Color ClearColor() const { return KDefine::G_DEF_COLOR_CAMERA_BG; }
    virtual STSortingOrderInfo UICanvasSortingOrderInfo() const {
        return KDefine::G_SORTING_ORDER_INFO_UI_CANVAS;
    }
    virtual STSortingOrderInfo ObjCanvasSortingOrderInfo() const {
        return KDefine::G_SORTING_ORDER_INFO_OBJ_CANVAS;
    }

    // Covers the screen in black (the responder "ScreenFadeTouchResponder" under the
    // screen absolute root, which survives scene loads) and then calls back; while a fade
    // is up a second one does nothing, its callback included.
    virtual void
    StartScreenFadeInAnimation(TouchResponderCallback a_oCallback,
                               float a_fDuration = KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION);
    // Fades that cover away and removes it.
    virtual void
    StartScreenFadeOutAnimation(float a_fDuration = KDefine::U_DEF_DURATION_SCREEN_FADE_OUT_ANIMATION);

    // --- hooks
    // Creation: the first manager of a run records AwakeSceneName and, when the run began
    // elsewhere, asks for "00.InitScene"; then the scene sets itself up (SetupScene). A
    // root scene sets the time scale to TopPopupTimeScale().
    void Awake() override;
    // First frame: stops the activity indicator once.
    void Start() override;
    // In the root scene: the back key plays the touch sound and goes to the top of the
    // navigation stack. Derived managers call this first.
    void OnUpdate(float a_fDeltaTime) override;
    // Unregisters from the scheduler, the navigation stack and the registry (not while
    // quitting).
    void OnDestroy() override;
    // Stops every tween and marks the run as quitting.
    void OnApplicationQuit() override;

    // The laid-out objects of this manager's own scene (the root scene's are the statics).
    eng::Ref<eng::Camera> SubUICamera, SubMainCamera;
    eng::Ref<eng::Canvas> SubUICanvas, SubObjectCanvas;
    eng::Ref<eng::GameObject> SubUITop, SubUIBase, SubUIRoot, SubFixUIRoot, SubLeftUIRoot, SubRightUIRoot,
        SubTopUIRoot, SubBottomUIRoot, SubPopupUIRoot, SubTopmostUIRoot, SubBase, SubObjBase, SubObjRoot,
        SubFixObjRoot, SubLeftObjRoot, SubRightObjRoot, SubTopObjRoot, SubBottomObjRoot, SubObjectCanvasTop,
        SubObjectCanvasBase, SubObjectCanvasRoot;

    // Lays this scene's canvases and roots out again for the present layout values (and,
    // in the root scene, the screen-wide canvases); CSceneLayout calls it on every scene
    // manager when the screen changes.
    void ApplyLayout();

    // Whether the back key went down this frame.
    static bool IsBackKeyDown();
    // The main camera's world position (the origin without one).
    static eng::Vec3 MainCameraPosition();
    // The show time scale of the top-most popup on the navigation stack that is not
    // closing, or 1 without one.
    static float TopPopupTimeScale();

protected:
    std::map<std::string, std::shared_ptr<eng::ObjectPool>> m_oObjPoolList;

    virtual void SetupScene();
    virtual void SetupRootScene();
    virtual void SetupSubScene();
    virtual void SetupLights();
    // The safe-area offsets, from the root UI canvas and the screen's insets (see
    // CSceneLayout, which makes them again when the screen changes).
    virtual void SetupOffsets();
    virtual void SetupRootObjects();
    virtual void SetupDefaultObjects();
    virtual void SetupCanvas(eng::Canvas* a_oCanvas);
    virtual void SetupCamera();
    virtual void SetupUICamera(eng::Camera* a_oCamera, bool a_bIsResetPos = true);
    virtual void SetupMainCamera(eng::Camera* a_oCamera, bool a_bIsResetPos = true);

private:
    // The four screen-wide canvases that live for the whole run.
    void SetupScreenCanvases();
};
