/*
 * Drives registered components and one-shot callbacks once per frame, and passes timers on to the
 * engine's timer system. AddComponent and RemoveComponent just queue; Update applies the queues,
 * caps the frame's delta times and calls OnUpdate on the active components. Callbacks have queues
 * of their own, which LateUpdate drains, running each callback once. The callback lists and the
 * live-instance pointer are guarded by one recursive lock, so other threads can post through
 * PostCallback. The component lists take no lock and must be used on the thread that runs Update.
 */
#include "framework/schedule/CScheduleManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/Func.h"
#include "foundation/KDefine.h"

#include <algorithm>
#include <exception>

namespace {
using STComponentInfo = CScheduleManager::STComponentInfo;
using STCallbackInfo = CScheduleManager::STCallbackInfo;

bool ContainsID(const std::vector<STComponentInfo>& a_oList, eng::InstanceId a_nID) {
    return std::any_of(a_oList.begin(), a_oList.end(),
                       [&](const STComponentInfo& i) { return i.m_nID == a_nID; });
}
bool ContainsKey(const std::vector<STCallbackInfo>& a_oList, const std::string& a_oKey) {
    return std::any_of(a_oList.begin(), a_oList.end(),
                       [&](const STCallbackInfo& i) { return i.m_oKey == a_oKey; });
}
// Two target frames, or no cap when the rate is unlimited (0 or below).
float CapDeltaTime(float a_fDeltaTime) {
    const int rate = eng::Time::targetFrameRate();
    // At a target of 60 the cap is 2 / 60, about 0.033 s, so after a half-second stall the
    // components advance by 0.033 s and not by 0.5.
    return rate > 0 ? std::min(a_fDeltaTime, 2.0f / static_cast<float>(rate)) : a_fDeltaTime;
}
} // namespace

std::recursive_mutex& CScheduleManager::U_LOCK_OBJECT_UPDATE_M_UPDATE() {
    // The lock has to be recursive: PostCallback holds it while AddCallback takes it again, and
    // callbacks run by LateUpdate under it may post more.
    static std::recursive_mutex lock;
    return lock;
}

CScheduleManager*& CScheduleManager::LiveInstance() {
    static CScheduleManager* live = nullptr;
    return live;
}

CScheduleManager::~CScheduleManager() {
    // The engine may free objects without their destruction hook.
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
    // Another manager may already have taken the place, and it must not be cleared.
    if (LiveInstance() == this) LiveInstance() = nullptr;
}

void CScheduleManager::Awake() {
    CSingleton::Awake();
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
    LiveInstance() = this;
}

void CScheduleManager::OnDestroy() {
    {
        std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
        if (LiveInstance() == this) LiveInstance() = nullptr;
    }
    CSingleton::OnDestroy();
}

void CScheduleManager::AddComponent(CComponent* a_oComponent) {
    if (!a_oComponent) return;
    const eng::InstanceId id = a_oComponent->GetInstanceID();
    // Just the registered list is checked here; a component added twice before the next Update is
    // queued twice and sorted out in ApplyPendingComponents.
    if (ContainsID(m_oComponentInfoList, id)) return;
    m_oAddComponentInfoList.push_back({id, a_oComponent});
}

void CScheduleManager::RemoveComponent(CComponent* a_oComponent) {
    if (!a_oComponent) return;
    const eng::InstanceId id = a_oComponent->GetInstanceID();
    if (!ContainsID(m_oComponentInfoList, id)) return;
    m_oRemoveComponentInfoList.push_back({id, a_oComponent});
}

void CScheduleManager::ApplyPendingComponents() {
    for (const STComponentInfo& info : m_oAddComponentInfoList) {
        CComponent* component = info.m_oComponent.Get();
        if (!component) continue; // destroyed before it was registered
        // This gives the component a way to unregister itself without knowing the scheduler; the
        // handle makes the call do nothing once the scheduler is gone.
        component->ScheduleCallback = [self = eng::Ref<CScheduleManager>(this)](CComponent* a_oComponent) {
            if (CScheduleManager* scheduler = self.Get()) scheduler->RemoveComponent(a_oComponent);
        };
        // The same component can be in the queue twice, and a second entry would call its OnUpdate
        // twice a frame.
        const bool present =
            std::any_of(m_oComponentInfoList.begin(), m_oComponentInfoList.end(), [&](auto& i) {
                return i.m_nID == info.m_nID && i.m_oComponent.Id() == info.m_oComponent.Id();
            });
        if (!present) m_oComponentInfoList.push_back(info);
    }
    for (const STComponentInfo& info : m_oRemoveComponentInfoList) {
        auto it = std::find_if(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                               [&](const STComponentInfo& i) { return i.m_nID == info.m_nID; });
        if (it == m_oComponentInfoList.end()) continue;
        // A destroyed component resolves to null, but its entry is still erased, since the search
        // goes by the stored id.
        if (CComponent* component = info.m_oComponent.Get()) component->ScheduleCallback = nullptr;
        m_oComponentInfoList.erase(it);
    }
    m_oAddComponentInfoList.clear();
    m_oRemoveComponentInfoList.clear();
}

void CScheduleManager::Update() {
    // On this early return DeltaTime and UnscaleDeltaTime keep the values of the last working
    // frame.
    if (m_oComponentInfoList.empty() && m_oAddComponentInfoList.empty() && m_oRemoveComponentInfoList.empty())
        return;
    if (!m_oAddComponentInfoList.empty() || !m_oRemoveComponentInfoList.empty()) ApplyPendingComponents();

    DeltaTime = CapDeltaTime(eng::Time::deltaTime());
    UnscaleDeltaTime = CapDeltaTime(eng::Time::unscaledDeltaTime());

    // Changes made by the updates go to the pending lists, so the list is stable here.
    for (std::size_t i = 0; i < m_oComponentInfoList.size(); ++i) {
        CComponent* component = m_oComponentInfoList[i].m_oComponent.Get();
        if (!component || component->IsDestroy) continue;
        eng::GameObject* object = component->gameObject();
        if (object && object->activeSelf()) component->OnUpdate(DeltaTime);
    }
}

namespace {
eng::TimerId AddEngineTimer(CComponent* a_oComponent, float a_fDeltaTime, std::uint32_t a_nRepeatTimes,
                            std::function<void()> a_oCallback, eng::TimerMode a_eMode) {
    eng::TimerSystem* timers = eng::TimerSystem::Current();
    // The result 0 stands for no timer: without a timer system the callback is dropped.
    return timers ? timers->Add(a_oComponent, a_fDeltaTime, a_nRepeatTimes, std::move(a_oCallback), a_eMode)
                  : 0;
}
} // namespace

// AddRepeatTimer passes this constant straight to the engine, which must read it as endless.
static_assert(KDefine::B_TIMES_UINT_INFINITE == eng::TimerSystem::kEndless);

eng::TimerId CScheduleManager::AddTimer(CComponent* a_oComponent, float a_fDeltaTime,
                                        std::uint32_t a_nRepeatTimes, std::function<void()> a_oCallback) {
    return AddEngineTimer(a_oComponent, a_fDeltaTime, a_nRepeatTimes, std::move(a_oCallback),
                          eng::TimerMode::GameTime);
}

eng::TimerId CScheduleManager::AddRealtimeTimer(CComponent* a_oComponent, float a_fDeltaTime,
                                                std::uint32_t a_nRepeatTimes,
                                                std::function<void()> a_oCallback) {
    return AddEngineTimer(a_oComponent, a_fDeltaTime, a_nRepeatTimes, std::move(a_oCallback),
                          eng::TimerMode::RealTime);
}

eng::TimerId CScheduleManager::AddRepeatTimer(CComponent* a_oComponent, float a_fDeltaTime,
                                              std::function<void()> a_oCallback) {
    return AddTimer(a_oComponent, a_fDeltaTime, KDefine::B_TIMES_UINT_INFINITE, std::move(a_oCallback));
}

void CScheduleManager::RemoveTimer(eng::TimerId a_nTimerID) {
    if (eng::TimerSystem* timers = eng::TimerSystem::Current()) timers->Remove(a_nTimerID);
}

void CScheduleManager::AddCallback(const std::string& a_oKey, Callback a_oCallback) {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
    // The list holds entries just while LateUpdate is at work, so this refuses a key that belongs
    // to the running pass; between passes it is empty, and two posts under one key both run.
    if (ContainsKey(m_oCallbackInfoList, a_oKey)) return;
    m_oAddCallbackInfoList.push_back({a_oKey, std::move(a_oCallback)});
}

void CScheduleManager::RemoveCallback(const std::string& a_oKey) {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
    if (!ContainsKey(m_oCallbackInfoList, a_oKey)) return;
    m_oRemoveCallbackInfoList.push_back({a_oKey, nullptr});
}

void CScheduleManager::PostCallback(const std::string& a_oKey, Callback a_oCallback) {
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
    // The lock is held from the test until the callback is queued, so another thread cannot take
    // the manager down in between; with no live manager the callback is dropped.
    if (CScheduleManager* scheduler = LiveInstance()) scheduler->AddCallback(a_oKey, std::move(a_oCallback));
}

void CScheduleManager::LateUpdate() {
    // The lock is held through the whole pass, so posts from other threads wait for it to end; a
    // callback must not wait for a thread that is posting.
    std::lock_guard lock(U_LOCK_OBJECT_UPDATE_M_UPDATE());
    if (m_oCallbackInfoList.empty() && m_oAddCallbackInfoList.empty() && m_oRemoveCallbackInfoList.empty())
        return;

    for (STCallbackInfo& info : m_oAddCallbackInfoList)
        m_oCallbackInfoList.push_back(std::move(info));
    for (const STCallbackInfo& removal : m_oRemoveCallbackInfoList) {
        auto it = std::find_if(m_oCallbackInfoList.begin(), m_oCallbackInfoList.end(),
                               [&](const STCallbackInfo& i) { return i.m_oKey == removal.m_oKey; });
        if (it != m_oCallbackInfoList.end()) m_oCallbackInfoList.erase(it);
    }
    // The queues are emptied before the callbacks run, so what a callback posts stays for the next
    // frame.
    m_oAddCallbackInfoList.clear();
    m_oRemoveCallbackInfoList.clear();

    // Callbacks may post more (they queue for the next pass); a throwing callback is
    // reported and the others still run.
    for (std::size_t i = 0; i < m_oCallbackInfoList.size(); ++i) {
        if (!m_oCallbackInfoList[i].m_oCallback) continue;
        try {
            m_oCallbackInfoList[i].m_oCallback();
        } catch (const std::exception& e) {
            Func::ShowLogError("callback {0} failed: {1}", m_oCallbackInfoList[i].m_oKey, e.what());
        } catch (...) {
            Func::ShowLogError("callback {0} failed", m_oCallbackInfoList[i].m_oKey);
        }
    }
    m_oCallbackInfoList.clear();
}
