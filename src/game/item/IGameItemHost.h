#pragma once
// What the item shop asks of the running game: how often an item was taken free (for an
// advertisement) in this game, and the HUD to refresh after a purchase. The game scene's
// manager is the host; the shop finds it by the game scene's name.
#include "game/base/EGameItemType.h"

class IGameItemHost {
public:
    virtual ~IGameItemHost() = default;
    // The host is set up, not going and the run not quitting.
    virtual bool IsItemHostLive() const = 0;
    virtual int FreeItemBuyTimes(EGameItemType a_eItemType) const = 0;
    virtual void AddFreeItemBuyTime(EGameItemType a_eItemType) = 0;
    virtual void RefreshItemHud() = 0;
};
