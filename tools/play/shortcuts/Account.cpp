/*
 * Adds the names backup, restore, support and gifts to the popups that scripts can open, each
 * through the router.
 */
#include "game/ui/Router.h"
#include "tools/play/Shortcuts.h"

namespace bramfin::play {
namespace {

const Popups popups{
    {"backup", [](Command&) { router::openBackup(); }},
    {"restore", [](Command&) { router::openRestore(); }},
    {"support", [](Command&) { router::openSupport(); }},
    {"gifts", [](Command&) { router::checkSupportGifts(); }},
};

} // namespace
} // namespace bramfin::play
