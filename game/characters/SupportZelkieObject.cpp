/*
 * Builds a support creature from its type id, which picks the record, the animation and the data
 * file.
 */
#include "game/characters/SupportZelkieObject.h"

#include "game/base/Text.h"
#include "game/data/pond/SupportZelkieManager.h"

namespace bramfin {

bool SupportZelkieObject::init(int typeId) {
    // Stored first because the lookup below goes by this field. An id with no record makes init
    // fail.
    typeId_ = typeId;
    if (!getSupportZelkie() || !loadAnimation(format("animations/actors/support_zelkie_%d.flb", typeId)))
        return false;
    if (!getSupportZelkie()->isWaterDweller())
        loadCharacterJson(format("json/swf/zelkie_%d.json", typeId));
    playAnimation("wait", true);
    return true;
}

SupportZelkie* SupportZelkieObject::getSupportZelkie() const {
    return SupportZelkieManager::getInstance()->getSupportZelkie(typeId_);
}

} // namespace bramfin
