#pragma once
// The phone platform's leaderboard: sign-in, score reports and the leaderboard screen.
// Initialises only on a phone. The simulated platform signs in at once (unless it was
// told not to answer), keeps the best score reported and shows its leaderboard screen
// as a toast.
#include "framework/base/CSingleton.h"

#include <cstdint>
#include <functional>
#include <string>

class CGameCenterManager : public CSingleton<CGameCenterManager> {
public:
    using Callback = std::function<void(CGameCenterManager*, bool)>;

    // Whether the simulated platform answers a sign-in (the app clears it to play a
    // platform that hangs).
    static inline bool IsLoginAnswered = true;

    bool IsInit = false;
    bool IsLogin = false;

    // Initialises the platform's game services on a phone; calls back with IsInit.
    void Init(Callback a_oCallback);
    // Initialised and not signed in: starts the sign-in, whose result (posted) goes to
    // the callback. Otherwise calls back with IsLogin at once.
    void Login(Callback a_oCallback);
    // Opens the leaderboard screen; nothing until initialised.
    void ShowLeaderboardUI();
    // Reports the score to the leaderboard; the result (posted) goes to the callback.
    // Not initialised: calls back with false at once.
    void UpdateScore(const std::string& a_oLeaderboardID, std::int64_t a_nScore, Callback a_oCallback);

private:
    Callback m_oLoginCallback;
    bool m_bIsLoggingIn = false;
};
