#pragma once
// The activity indicator: the device's spinner and a full-screen touch blocker, kept up
// while any start has not been matched by a stop (reference counted). The blocker is on
// the navigation stack, so the back key does nothing while it is up. Main thread.
#include "framework/base/CSingleton.h"

#include <functional>

class CActivityIndicatorManager : public CSingleton<CActivityIndicatorManager> {
public:
    // Shows (true) or hides (false) the device's spinner. The device bridge installs it;
    // without one the spinner requests go nowhere.
    using SpinnerSender = std::function<void(bool a_bIsShow)>;
    static void SetSpinnerSender(SpinnerSender a_oSender);

    // Counts one more start (or restarts the count at 1), then asks for the spinner and,
    // with a_bIsShowBlindUI, the blocker; a blocker already up stays as it is.
    void StartActivityIndicator(bool a_bIsShowActivityIndicator, bool a_bIsShowBlindUI = true,
                                bool a_bIsResetRefCount = false);
    // Counts one stop (or drops the count to 0); at 0 hides the spinner and the blocker.
    void StopActivityIndicator(bool a_bIsResetRefCount = false);

    int RefCount() const { return m_nRefCount; }

private:
    static SpinnerSender& Sender();
    int m_nRefCount = 0;
};
