#include "game/ui/scene/BackkeyManager.h"

namespace bramfin {

BackkeyManager* BackkeyManager::getInstance() {
    static BackkeyManager instance;
    return &instance;
}

} // namespace bramfin
