#pragma once
// The per-frame scheduler. Its update hook calls OnUpdate on every registered component,
// in registration order, with capped frame times; its late hook runs, once each, the
// callbacks posted since the last pass. Registration changes take effect at the start of
// the next frame; posted callbacks in the next after-updates pass. The callback queue is
// the only structure shared with other threads and is guarded by one re-entrant lock.
#include "engine/core/Ref.h"
#include "engine/time/TimerSystem.h"
#include "framework/base/CComponent.h"
#include "framework/base/CSingleton.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CScheduleManager : public CSingleton<CScheduleManager> {
public:
    using Callback = std::function<void()>;

    struct STCallbackInfo {
        std::string m_oKey;
        Callback m_oCallback;
    };
    struct STComponentInfo {
        eng::InstanceId m_nID = 0;
        eng::Ref<CComponent> m_oComponent;
    };

    ~CScheduleManager() override;

    // This frame's game-time and real-time steps, each capped at two target frames.
    float DeltaTime = 0;
    float UnscaleDeltaTime = 0;

    // Registers the component for OnUpdate from the next frame on; ignored when it is
    // already in the update list. Main thread.
    void AddComponent(CComponent* a_oComponent);
    // Unregisters it at the start of the next frame; ignored when it is not in the update
    // list (so removing a component added in the same frame does nothing). Main thread.
    void RemoveComponent(CComponent* a_oComponent);

    // Queues a one-shot callback for the next after-updates pass. Any thread. During a
    // pass, a key that is running in that pass is refused.
    void AddCallback(const std::string& a_oKey, Callback a_oCallback);
    // Drops the first callback with the key at the next pass; only a key of the running
    // pass is accepted (outside a pass this does nothing). Any thread.
    void RemoveCallback(const std::string& a_oKey);
    // AddCallback on the live scheduler, if there is one; safe from any thread even while
    // the scheduler is being torn down (the post is then dropped).
    static void PostCallback(const std::string& a_oKey, Callback a_oCallback);

    // Timers owned by the component, called every a_fDeltaTime seconds a_nRepeatTimes
    // times (KDefine::B_TIMES_UINT_INFINITE: until removed), in game time or real time.
    // They end with their owner and pause while it is inactive. Each returns the timer's
    // id for RemoveTimer (0 when nothing was scheduled). Main thread.
    eng::TimerId AddTimer(CComponent* a_oComponent, float a_fDeltaTime, std::uint32_t a_nRepeatTimes,
                          std::function<void()> a_oCallback);
    eng::TimerId AddRealtimeTimer(CComponent* a_oComponent, float a_fDeltaTime, std::uint32_t a_nRepeatTimes,
                                  std::function<void()> a_oCallback);
    // A game-time timer without end.
    eng::TimerId AddRepeatTimer(CComponent* a_oComponent, float a_fDeltaTime,
                                std::function<void()> a_oCallback);
    // Removes the timer at once; an unknown or finished id does nothing. Safe from the
    // timer's own callback.
    void RemoveTimer(eng::TimerId a_nTimerID);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Read-only views for tests and tools.
    const std::vector<STComponentInfo>& ComponentInfoList() const { return m_oComponentInfoList; }

private:
    // Lock order: this lock comes first. The late pass holds it while its callbacks run, so
    // they may take other locks (the save queue's), but no code holding another lock may
    // post or remove a callback.
    static std::recursive_mutex& U_LOCK_OBJECT_UPDATE_M_UPDATE();
    static CScheduleManager*& LiveInstance();

    void ApplyPendingComponents();

    std::vector<STCallbackInfo> m_oCallbackInfoList;
    std::vector<STCallbackInfo> m_oAddCallbackInfoList;
    std::vector<STCallbackInfo> m_oRemoveCallbackInfoList;
    std::vector<STComponentInfo> m_oComponentInfoList;
    std::vector<STComponentInfo> m_oAddComponentInfoList;
    std::vector<STComponentInfo> m_oRemoveComponentInfoList;
};
