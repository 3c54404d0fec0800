/*
 * Opens the two home scenes through the router, and passes a typed point to the food manager to
 * add food to the pond there.
 */
#include "game/data/food/FoodManager.h"
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

const Scenes scenes{
    {"home", [](Command&) { return router::homeScene(); }},
    {"home-loading", [](Command&) { return router::homeLoadingScene(); }},
};

const Commands commands{
    {"dropfood",
     [](Player&, Command& args) { FoodManager::getInstance()->addFoodsToPondWithPos(1, args.point(), true); }},
};

} // namespace
} // namespace bramfin::play
