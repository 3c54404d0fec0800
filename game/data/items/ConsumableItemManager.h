#pragma once

#include "engine/events/ScopedListener.h"
#include "engine/scene/Node.h"
#include "game/data/items/ConsumableItem.h"
#include "game/data/master/Catalogue.h"

#include <vector>

namespace bramfin {

/// The items, and the VP-up mode: a while during which every gain of power is bigger.
class ConsumableItemManager : public rill::Node {
public:
    static ConsumableItemManager* getInstance();

    virtual std::vector<ConsumableItem*> getItems() const { return items_.all(); }
    /// In file order, as they were when a count last changed.
    virtual std::vector<ConsumableItem*> getOwnedItems() const { return owned_; }

    /// Reads the master file, and takes up the watch on a mode that the save has running. Earlier pointers die.
    void initData();
    void reloadData() { initData(); }
    /// Every count change is told after its commit, so the list follows the save.
    void rebuildOwnedItems() { owned_ = items_.owned(); }
    std::vector<ConsumableItem*> getSortedItems() const { return inShopOrder(items_.all()); }
    ConsumableItem* getItem(int typeId) const { return items_.findType(typeId); }
    ConsumableItem* getTrainingPointItem() const { return getItem(ConsumableItem::kTrainingPoint); }
    ConsumableItem* getLeaguePointItem() const { return getItem(ConsumableItem::kLeaguePoint); }

    bool isVpUpMode() const;
    double getVpUpMultiplier() const;

    /// Negative from the end of the mode until the tick that notices it.
    int getVpUpModeRemainingSeconds() const;

    /// A start while the mode runs replaces its end.
    bool startVpUpModeFor(int seconds);
    bool startVpUpMode();
    bool startVpUpModeOneMinute() { return startVpUpModeFor(60); }

    /// The special shop's items, through a fade. Built with the screens, in game/app/routes/ShopRoutes.cpp.
    void openItemShop() const;

private:
    ConsumableItemManager() { initData(); }

    void addVpUpSecListener();
    void checkVpUpModeEnd();
    void finishVpUpMode();

    Catalogue<ConsumableItem> items_;
    std::vector<ConsumableItem*> owned_;
    rill::ScopedListener numChanged_;
    rill::ScopedListener tick_;
};

} // namespace bramfin
