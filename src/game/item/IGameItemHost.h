#pragma once
// What the item shop asks of the running game: how often an item was taken free (for an
// advertisement) in this game, and the HUD to refresh after a purchase. The running game
// scene installs its host while it lives; the shop asks the current one.
#include "game/base/EGameItemType.h"

class IGameItemHost {
public:
    virtual ~IGameItemHost() = default;
    // The host is set up, not going and the run not quitting.
    virtual bool IsItemHostLive() const = 0;
    virtual int FreeItemBuyTimes(EGameItemType a_eItemType) const = 0;
    virtual void AddFreeItemBuyTime(EGameItemType a_eItemType) = 0;
    virtual void RefreshItemHud() = 0;

    // The installed host, if any; a host clears itself (only itself) when it goes.
    static IGameItemHost* Current() { return s_pCurrent; }
    static void SetCurrent(IGameItemHost* a_pHost) { s_pCurrent = a_pHost; }
    static void ClearCurrent(const IGameItemHost* a_pHost) {
        if (s_pCurrent == a_pHost) s_pCurrent = nullptr;
    }

private:
    static inline IGameItemHost* s_pCurrent = nullptr;
};
