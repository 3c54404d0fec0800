#include "game/data/system/SystemData.h"

#include "game/data/system/AgeUtils.h"

namespace bramfin {

bool SystemData::setLanguageType(Language language) {
    if (!set(kLanguageType, language))
        return false;
    LanguageUtils::setPickedLanguage(language);
    return true;
}

bool SystemData::isCoppaModeOn() const {
    return getIsCoppaCountry() != 0 && AgeUtils::isUnder13(getBirthYear(), getBirthMonth());
}

bool SystemData::isAnalyticsAllowed() const {
    if (getCountry().empty())
        return false;
    return getIsCoppaCountry() == 0 || (getBirthYear() != 0 && getBirthMonth() != 0 && !isCoppaModeOn());
}

} // namespace bramfin
