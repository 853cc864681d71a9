#pragma once
// The game record: the counters of the running game, kept so that it can be resumed.
#include "data/records/CBaseInfo.h"

#include <array>
#include <string_view>

class CGameInfo : public CBaseInfo {
public:
    static constexpr std::string_view KEY_SCORE = "Score";
    static constexpr std::string_view KEY_NUM_COINS = "NumCoins";
    static constexpr std::string_view KEY_RETRY_TIMES = "RetryTimes";
    static constexpr std::string_view KEY_FREE_ITEM_A_BUY_TIMES = "FreeItemABuyTimes";
    static constexpr std::string_view KEY_FREE_ITEM_B_BUY_TIMES = "FreeItemBBuyTimes";
    static constexpr std::string_view KEY_PLAY_TIME = "PlayTime";
    static constexpr std::size_t NUM_PLAY_TIMES = 3;

    CGameInfo();

    int Score() const { return GetInt(KEY_SCORE, 0); }
    void SetScore(int a_nValue) { SetInt(KEY_SCORE, a_nValue); }
    int NumCoins() const { return GetInt(KEY_NUM_COINS, 0); }
    void SetNumCoins(int a_nValue) { SetInt(KEY_NUM_COINS, a_nValue); }
    int RetryTimes() const { return GetInt(KEY_RETRY_TIMES, 0); }
    void SetRetryTimes(int a_nValue) { SetInt(KEY_RETRY_TIMES, a_nValue); }
    int FreeGameItemABuyTimes() const { return GetInt(KEY_FREE_ITEM_A_BUY_TIMES, 0); }
    void SetFreeGameItemABuyTimes(int a_nValue) { SetInt(KEY_FREE_ITEM_A_BUY_TIMES, a_nValue); }
    int FreeGameItemBBuyTimes() const { return GetInt(KEY_FREE_ITEM_B_BUY_TIMES, 0); }
    void SetFreeGameItemBBuyTimes(int a_nValue) { SetInt(KEY_FREE_ITEM_B_BUY_TIMES, a_nValue); }
    float PlayTime() const { return GetFloat(KEY_PLAY_TIME, 0.0f); }
    void SetPlayTime(float a_fValue) { SetFloat(KEY_PLAY_TIME, a_fValue); }

    // PlayTimes[i]: the running game's play time in seconds as recorded while i continues
    // had been used. Always three entries; a file with another count is padded with zeros
    // or cut to three when read.
    std::array<float, NUM_PLAY_TIMES> PlayTimes = {0.0f, 0.0f, 0.0f};

    bool operator==(const CGameInfo&) const = default;
};
