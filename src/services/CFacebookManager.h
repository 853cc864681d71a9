#pragma once
// The social network's app-event service: the app's activation and the launch event.
// Initialises only on a phone. While the service covers the game with its own view, the
// activity indicator blocks input.
#include "framework/base/CSingleton.h"

#include <functional>
#include <optional>
#include <string>

class CFacebookManager : public CSingleton<CFacebookManager> {
public:
    using Callback = std::function<void(CFacebookManager*, bool)>;

    // The service has reported itself initialised (on a phone).
    bool IsInit = false;

    // On a phone: initialises the service, whose completion (posted) turns automatic
    // event logging and advertiser-identifier collection on, reports the activation and
    // calls back with IsInit. Elsewhere, or when initialised: calls back at once.
    void Init(Callback a_oCallback);
    // Logs the app event with the optional value to sum and "DeviceID"; nothing until
    // initialised.
    void SendLog(const std::string& a_oName, std::optional<double> a_oValue = std::nullopt);
    // The service's notification that the game's view was hidden (false) or shown again
    // (true); any thread.
    void OnViewStateChanged(bool a_bIsShow);

private:
    bool m_bIsIniting = false;
    Callback m_oCallback;
};
