/*
 * Keeps the scene to resume and its three parameters in SystemData: saveState writes all four in
 * one transaction and loadState reads them back.
 */
#include "game/data/system/GameStateManager.h"

#include "game/data/database/Transaction.h"
#include "game/data/system/SystemData.h"

namespace bramfin {

bool GameStateManager::saveState(int state, int parameter1, int parameter2, int parameter3) {
    Transaction transaction;
    SystemData system;
    system.setGameState(state);
    system.setGameStateParameter1(parameter1);
    system.setGameStateParameter2(parameter2);
    system.setGameStateParameter3(parameter3);
    return transaction.commit();
}

GameStateManager::SavedState GameStateManager::loadState() {
    const SystemData system;
    const auto state = static_cast<State>(system.getGameState());
    // Relies on the states being numbered without gaps from 1 to 11; a state added after the last
    // one must move the upper bound.
    if (state < State::STATE_TRAINING || state > State::STATE_TUTORIAL_SPECIAL_SHOP_DESC)
        return {};
    return {state, system.getGameStateParameter1(), system.getGameStateParameter2(), system.getGameStateParameter3()};
}

} // namespace bramfin
