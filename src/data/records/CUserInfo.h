#pragma once
// The user record: settings, consent flags, coins, items, best results and statistics.
#include "data/records/CBaseInfo.h"
#include "data/records/EBlockType.h"
#include "data/records/EUserType.h"

#include <climits>
#include <string_view>

class CUserInfo : public CBaseInfo {
public:
    // The key texts are the names used in saved records; changing one makes existing saves read as
    // the default for that value.
    static constexpr std::string_view KEY_IS_AGREE = "IsAgree";
    static constexpr std::string_view KEY_IS_AGREE_TRACKING = "IsAgreeTracking";
    static constexpr std::string_view KEY_IS_ENABLE_SHOW_TRACKING_DP = "IsEnableShowTrackingDescPopup";
    static constexpr std::string_view KEY_IS_MUTE_BG_SND = "IsMuteBGSnd";
    static constexpr std::string_view KEY_IS_MUTE_FX_SNDS = "IsMuteFXSnds";
    static constexpr std::string_view KEY_IS_DISABLE_VIBRATE = "IsDisableVibrate";
    static constexpr std::string_view KEY_IS_DISABLE_NOTIFICATION = "IsDisableNotification";
    static constexpr std::string_view KEY_IS_ENABLE_TUTORIAL = "IsEnableTutorial";
    // The game record uses the same text for its own coin counter; the two are separate records,
    // so setting one leaves the other alone.
    static constexpr std::string_view KEY_NUM_COINS = "NumCoins";
    static constexpr std::string_view KEY_NUM_GAME_ITEMS_A = "NumGameItemsA";
    static constexpr std::string_view KEY_NUM_GAME_ITEMS_B = "NumGameItemsB";
    static constexpr std::string_view KEY_BEST_SCORE = "BestScore";
    static constexpr std::string_view KEY_SUM_SESSIONS = "SumSessions";
    static constexpr std::string_view KEY_SUM_PLAY_TIMES = "SumPlayTimes";
    static constexpr std::string_view KEY_TOTAL_PLAY_TIME = "TotalPlayTime";
    static constexpr std::string_view KEY_USER_TYPE = "UserType";
    // The stored text differs from the names of the constant and the accessors, so search for both
    // when tracing this value.
    static constexpr std::string_view KEY_BEST_BLOCK_TYPE = "BestBlockNumber";

    CUserInfo();

    bool IsAgree() const { return GetBool(KEY_IS_AGREE, false); }
    void SetIsAgree(bool a_bValue) { SetBool(KEY_IS_AGREE, a_bValue); }
    // The two tracking flags are kept in the integer map as 1 or 0; any non-zero value reads true.
    bool IsAgreeTracking() const { return GetInt(KEY_IS_AGREE_TRACKING, 0) != 0; }
    void SetIsAgreeTracking(bool a_bValue) { SetInt(KEY_IS_AGREE_TRACKING, a_bValue ? 1 : 0); }
    // Defaults to 1, unlike the other flags here: a record that has never stored it reads true.
    bool IsEnableShowTrackingDescPopup() const { return GetInt(KEY_IS_ENABLE_SHOW_TRACKING_DP, 1) != 0; }
    void SetIsEnableShowTrackingDescPopup(bool a_bValue) {
        // False must be stored as an explicit 0, because an absent key would read as true.
        SetInt(KEY_IS_ENABLE_SHOW_TRACKING_DP, a_bValue ? 1 : 0);
    }
    // The mute and disable flags are worded negatively, so with nothing stored they read false and
    // sound, vibration and notifications count as on.
    bool IsMuteBGSnd() const { return GetBool(KEY_IS_MUTE_BG_SND, false); }
    void SetIsMuteBGSnd(bool a_bValue) { SetBool(KEY_IS_MUTE_BG_SND, a_bValue); }
    bool IsMuteFXSnds() const { return GetBool(KEY_IS_MUTE_FX_SNDS, false); }
    void SetIsMuteFXSnds(bool a_bValue) { SetBool(KEY_IS_MUTE_FX_SNDS, a_bValue); }
    bool IsDisableVibrate() const { return GetBool(KEY_IS_DISABLE_VIBRATE, false); }
    void SetIsDisableVibrate(bool a_bValue) { SetBool(KEY_IS_DISABLE_VIBRATE, a_bValue); }
    bool IsDisableNotification() const { return GetBool(KEY_IS_DISABLE_NOTIFICATION, false); }
    void SetIsDisableNotification(bool a_bValue) { SetBool(KEY_IS_DISABLE_NOTIFICATION, a_bValue); }
    // Reads false until set, so a holder that wants the tutorial on for a new user has to set it.
    bool IsEnableTutorial() const { return GetBool(KEY_IS_ENABLE_TUTORIAL, false); }
    void SetIsEnableTutorial(bool a_bValue) { SetBool(KEY_IS_ENABLE_TUTORIAL, a_bValue); }

    int NumCoins() const { return GetInt(KEY_NUM_COINS, 0); }
    void SetNumCoins(int a_nValue) { SetInt(KEY_NUM_COINS, a_nValue); }
    int NumGameItemsA() const { return GetInt(KEY_NUM_GAME_ITEMS_A, 0); }
    void SetNumGameItemsA(int a_nValue) { SetInt(KEY_NUM_GAME_ITEMS_A, a_nValue); }
    int NumGameItemsB() const { return GetInt(KEY_NUM_GAME_ITEMS_B, 0); }
    void SetNumGameItemsB(int a_nValue) { SetInt(KEY_NUM_GAME_ITEMS_B, a_nValue); }
    int BestScore() const { return GetInt(KEY_BEST_SCORE, 0); }
    void SetBestScore(int a_nValue) { SetInt(KEY_BEST_SCORE, a_nValue); }
    int SumSessions() const { return GetInt(KEY_SUM_SESSIONS, 0); }
    void SetSumSessions(int a_nValue) { SetInt(KEY_SUM_SESSIONS, a_nValue); }
    int SumPlayTimes() const { return GetInt(KEY_SUM_PLAY_TIMES, 0); }
    void SetSumPlayTimes(int a_nValue) { SetInt(KEY_SUM_PLAY_TIMES, a_nValue); }
    // One more run or game; the counts stop at the largest int instead of wrapping.
    void RaiseSumSessions() { SetSumSessions(Raised(SumSessions())); }
    void RaiseSumPlayTimes() { SetSumPlayTimes(Raised(SumPlayTimes())); }
    float TotalPlayTime() const { return GetFloat(KEY_TOTAL_PLAY_TIME, 0.0f); }
    void SetTotalPlayTime(float a_fValue) { SetFloat(KEY_TOTAL_PLAY_TIME, a_fValue); }

    // NONE is -1, so a user without a group stays distinct from USER_A, which is 0.
    EUserType UserType() const { return GetEnum(KEY_USER_TYPE, EUserType::NONE); }
    void SetUserType(EUserType a_eValue) { SetEnum(KEY_USER_TYPE, a_eValue); }
    // Best block of the saved game, kept under "BestBlockNumber": written when the running
    // game is saved at an application pause, read when that game is resumed.
    EBlockType BestBlockType() const { return GetEnum(KEY_BEST_BLOCK_TYPE, EBlockType::NONE); }
    // Stores the block's number, not its position in the list: BLOCK_TYPE_C is kept as 8.
    void SetBestBlockType(EBlockType a_eValue) { SetEnum(KEY_BEST_BLOCK_TYPE, a_eValue); }

    bool operator==(const CUserInfo&) const = default;

private:
    static int Raised(int a_nCount) { return a_nCount < INT_MAX ? a_nCount + 1 : a_nCount; }
};
