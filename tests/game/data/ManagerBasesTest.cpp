/*
 * Checks at compile time which engine classes the managers and some save records derive from.
 * There is no test body to run: a class that loses its base stops the build here.
 */
#include "engine/scene/Node.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/food/HomeFood.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/league/UnlockManager.h"
#include "game/data/player/BonusManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/story/CharaDataManager.h"
#include "game/data/system/TimeData.h"
#include "game/data/training/TrainingManager.h"
#include "game/home/pond/HomeManager.h"
#include "game/services/TimeManager.h"
#include "game/services/web/VersionManager.h"
#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/share/SNSManager.h"

#include <concepts>
#include <type_traits>

namespace bramfin::test {
namespace {

// The game's managers are engine objects: nodes, which a scheduler or an action can take as their target, or
// counted objects.
template <class... Managers>
constexpr bool kAllNodes = (std::derived_from<Managers, rill::Node> && ...);

// Only public inheritance satisfies std::derived_from, so making a base private fails as well. The
// fold requires it of every class in the list.
static_assert(kAllNodes<BackkeyManager, BonusManager, CompetitionManager, ConsumableItemManager, DecoManager,
                        FieldManager, HomeManager, HomeTreasureManager, LeagueManager, PatternManager,
                        SupportZelkieManager, TimeManager, TrainingManager, UnlockManager>);
// These two need only be counted objects, not nodes.
static_assert(std::derived_from<SNSManager, rill::Ref> && std::derived_from<VersionManager, rill::Ref>);

// Records of the save that are counted objects as well.
static_assert(std::derived_from<League, rill::Ref> && std::derived_from<League, SQLiteBase>);
static_assert(std::derived_from<HomeFood, rill::Ref> && std::derived_from<TimeData, rill::Ref>);
// Without a virtual destructor, deleting a derived object through a CharaDataManager pointer would
// be undefined behaviour.
static_assert(std::has_virtual_destructor_v<CharaDataManager>);

} // namespace
} // namespace bramfin::test
