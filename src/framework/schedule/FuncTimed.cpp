/*
 * Runs each timed call as a coroutine that waits first and then calls back. The public functions
 * build the coroutine and hand it to the owning component, while the two routine-returning waits
 * leave running it to the caller. Background waits take another path: a worker blocks until the
 * task ends, then posts the callback to the scheduler, which brings it back to the main thread.
 */
#include "framework/schedule/FuncTimed.h"

#include "engine/time/Clock.h"
#include "foundation/KDefine.h"
#include "framework/schedule/CScheduleManager.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <thread>

namespace Func {
namespace {

eng::RoutineId StartOwned(CComponent* a_oComponent, eng::Routine a_oRoutine) {
    return a_oComponent ? a_oComponent->StartRoutine(std::move(a_oRoutine)) : 0;
}

// The parameters are taken by value because the coroutine outlives the call that made it; a
// reference would dangle once the wait suspends.
eng::Routine DoLateCallFunc(CComponent* a_oComponent, LateCallback a_oCallback, TimedParams a_oParams) {
    co_await eng::EndOfFrame();
    if (a_oCallback) a_oCallback(a_oComponent, a_oParams);
}

eng::Routine DoDelayCallFunc(CComponent* a_oComponent, float a_fDelay, LateCallback a_oCallback,
                             bool a_bIsRealtime, TimedParams a_oParams) {
    co_await CreateWaitForSeconds(a_fDelay, a_bIsRealtime);
    if (a_oCallback) a_oCallback(a_oComponent, a_oParams);
}

eng::Routine DoRepeatCallFunc(CComponent* a_oComponent, float a_fDeltaTime, float a_fMaxDeltaTime,
                              RepeatCallback a_oCallback, bool a_bIsRealtime, TimedParams a_oParams) {
    const double start = eng::Clock::Now();
    while (true) {
        co_await CreateWaitForSeconds(a_fDeltaTime, a_bIsRealtime);
        // The time is read before the poll, so the callback's own duration does not count in this
        // round. With a step of 0.5 and a limit of 1.2, polls come at about 0.5, 1.0 and 1.5, and
        // the third ends the loop. A limit of 0 still gives one poll.
        const double passed = eng::Clock::Now() - start;
        if (!a_oCallback(a_oComponent, a_oParams, false)) break;
        if (passed >= a_fMaxDeltaTime) break;
    }
    a_oCallback(a_oComponent, a_oParams, true);
}

} // namespace

eng::RoutineId LateCallFunc(CComponent* a_oComponent, LateCallback a_oCallback, TimedParams a_oParams) {
    return StartOwned(a_oComponent,
                      DoLateCallFunc(a_oComponent, std::move(a_oCallback), std::move(a_oParams)));
}

eng::RoutineId LateCallFunc(CComponent* a_oComponent, float a_fDelay, LateCallback a_oCallback,
                            bool a_bIsRealtime, TimedParams a_oParams) {
    return StartOwned(a_oComponent, DoDelayCallFunc(a_oComponent, a_fDelay, std::move(a_oCallback),
                                                    a_bIsRealtime, std::move(a_oParams)));
}

eng::RoutineId RepeatCallFunc(CComponent* a_oComponent, float a_fDeltaTime, float a_fMaxDeltaTime,
                              RepeatCallback a_oCallback, bool a_bIsRealtime, TimedParams a_oParams) {
    // The routine calls the callback unchecked, and calling an empty std::function throws, so an
    // empty one is refused here.
    if (!a_oCallback) return 0;
    return StartOwned(a_oComponent,
                      DoRepeatCallFunc(a_oComponent, a_fDeltaTime, a_fMaxDeltaTime, std::move(a_oCallback),
                                       a_bIsRealtime, std::move(a_oParams)));
}

namespace {
template <class Wait>
eng::Routine WaitRoutine(float a_fDeltaTime) {
    co_await Wait(a_fDeltaTime);
}
} // namespace

// One wait per routine: clang 14 (the browser build's) fails to compile a routine that
// picks between two waits.
eng::Routine CreateWaitForSeconds(float a_fDeltaTime, bool a_bIsRealtime) {
    return a_bIsRealtime ? WaitRoutine<eng::WaitForSecondsRealtime>(a_fDeltaTime)
                         : WaitRoutine<eng::WaitForSeconds>(a_fDeltaTime);
}

eng::Routine WaitAsyncOperation(std::shared_ptr<eng::AsyncOperation> a_oAsyncOperation,
                                AsyncOperationCallback a_oCallback, bool a_bIsRealtime) {
    co_await CreateWaitForSeconds(KDefine::B_DELTA_TIME_ASYNC_OPERATION, a_bIsRealtime);
    while (true) {
        if (a_oCallback) a_oCallback(a_oAsyncOperation.get(), false);
        // Read before the wait, so an end during the wait is noticed only after another progress
        // report. A null operation counts as done: the callback gets null once with false and once
        // with true.
        const bool done = !a_oAsyncOperation || a_oAsyncOperation->isDone();
        co_await CreateWaitForSeconds(KDefine::B_DELTA_TIME_ASYNC_OPERATION, a_bIsRealtime);
        if (done) break;
    }
    if (a_oCallback) a_oCallback(a_oAsyncOperation.get(), true);
}

namespace detail {
void WaitOnWorker(std::function<void()> a_oWait, std::function<void()> a_oOnMain) {
    // The lambda is mutable so that the main-thread callback can be moved out of it into the post.
    eng::TaskRunner::Current().Run([wait = std::move(a_oWait), onMain = std::move(a_oOnMain)]() mutable {
        wait();
        const std::string key =
            fmt::format(fmt::runtime(KDefine::B_KEY_FORMAT_ASYNC_TASK_CALLBACK), std::this_thread::get_id());
        CScheduleManager::PostCallback(key, std::move(onMain));
    });
}
} // namespace detail

} // namespace Func
