#pragma once
// Timed calls owned by a component: at the end of the frame, after a delay in game or
// real time, repeated polls, and waits for asynchronous operations and background tasks.
// Each runs as a routine of its owner: with no owner nothing is scheduled, and a call is
// dropped when its owner is destroyed or deactivated before it runs. Main thread.
#include "engine/base/Tasks.h"
#include "engine/core/Engine.h"
#include "engine/time/Routine.h"
#include "foundation/Func.h"
#include "framework/base/CComponent.h"

#include <any>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Func {

using TimedParams = std::vector<std::any>;
using LateCallback = std::function<void(CComponent*, const TimedParams&)>;
// Answers whether to keep polling; the last argument is the completion flag.
using RepeatCallback = std::function<bool(CComponent*, const TimedParams&, bool)>;
using AsyncOperationCallback = std::function<void(eng::AsyncOperation*, bool)>;

// Calls back at the end of the current frame, after it has been drawn. Returns the
// routine's id (0 when nothing was scheduled).
eng::RoutineId LateCallFunc(CComponent* a_oComponent, LateCallback a_oCallback, TimedParams a_oParams = {});
// Calls back after a_fDelay seconds of game time, or of real time when a_bIsRealtime.
eng::RoutineId LateCallFunc(CComponent* a_oComponent, float a_fDelay, LateCallback a_oCallback,
                            bool a_bIsRealtime = false, TimedParams a_oParams = {});
// Polls every a_fDeltaTime seconds (game or real time) until the callback answers false or
// a_fMaxDeltaTime seconds of wall-clock time have passed, then calls it once more with the
// completion flag set; the callback must itself tell which of the two ended it.
eng::RoutineId RepeatCallFunc(CComponent* a_oComponent, float a_fDeltaTime, float a_fMaxDeltaTime,
                              RepeatCallback a_oCallback, bool a_bIsRealtime = false,
                              TimedParams a_oParams = {});
// A routine that waits that long in game or real time.
eng::Routine CreateWaitForSeconds(float a_fDeltaTime, bool a_bIsRealtime = false);
// A routine for the caller to run: reports progress (false) every 0.15 s, at least once,
// and completion (true) 0.15 s after the report that saw the operation done.
eng::Routine WaitAsyncOperation(std::shared_ptr<eng::AsyncOperation> a_oAsyncOperation,
                                AsyncOperationCallback a_oCallback, bool a_bIsRealtime = false);

namespace detail {
// Waits on a worker for a_oWait to return, then posts a_oOnMain to the scheduler under
// "AsyncTaskCallback_{thread id}".
void WaitOnWorker(std::function<void()> a_oWait, std::function<void()> a_oOnMain);
} // namespace detail

// Calls back with the task on the main thread, in an after-updates pass following the
// task's end (whether it succeeded, failed or was abandoned).
template <typename T>
void WaitAsyncTask(std::shared_future<T> a_oTask, std::function<void(std::shared_future<T>)> a_oCallback) {
    if (!a_oTask.valid()) return;
    detail::WaitOnWorker([a_oTask] { a_oTask.wait(); },
                         [a_oTask, callback = std::move(a_oCallback)] {
                             if (callback) callback(a_oTask);
                         });
}
template <typename T>
void WaitAsyncTask(std::future<T> a_oTask, std::function<void(std::shared_future<T>)> a_oCallback) {
    WaitAsyncTask(a_oTask.share(), std::move(a_oCallback));
}

} // namespace Func
