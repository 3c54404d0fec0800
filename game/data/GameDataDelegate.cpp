/*
 * Keeps one installed delegate as a plain pointer, and answers with a do-nothing instance while it
 * is null.
 */
#include "game/data/GameDataDelegate.h"

namespace bramfin {
namespace {

GameDataDelegate* installed = nullptr;

} // namespace

GameDataDelegate& GameDataDelegate::current() {
    static GameDataDelegate silent;
    return installed ? *installed : silent;
}

void GameDataDelegate::install(GameDataDelegate* delegate) {
    installed = delegate;
}

} // namespace bramfin
