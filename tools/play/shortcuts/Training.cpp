/*
 * Opens the training scenes and popups through the router. A number left out becomes 1 for
 * "training" and 2 for "rank-up", so each word works alone.
 */
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

const Scenes scenes{
    {"training", [](Command& args) { return router::trainingScene(args.integerOr(1)); }},
    {"training-select", [](Command&) { return router::trainingSelectScene(); }},
};

const Popups popups{
    {"go-training", [](Command&) { router::openGoTrainingPopup(); }},
    {"status", [](Command&) { router::openPlayerStatusPopup(); }},
    {"rank-up", [](Command& args) { router::showPlayerRankUp(args.integerOr(2), {}); }},
};

} // namespace
} // namespace bramfin::play
