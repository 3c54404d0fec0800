/*
 * Derives what takes more than one stored value or a look outside the save: the language in force,
 * children's protection, analytics and the store platform.
 */
#include "game/data/system/SystemData.h"

#include "engine/director/Application.h"
#include "game/data/system/AgeUtils.h"

namespace bramfin {

bool SystemData::setLanguageType(Language language) {
    const bool stored = set(kLanguageType, language);
    LanguageUtils::setPickedLanguage(language);
    return stored;
}

bool SystemData::isCoppaModeOn() const {
    return getIsCoppaCountry() != 0 && AgeUtils::isUnder13(getBirthYear(), getBirthMonth());
}

bool SystemData::isAnalyticsAllowed() const {
    if (getCountry().empty())
        return false;
    // A birth year of 0 would pass as 13 or over in isCoppaModeOn, so a missing date has to be
    // ruled out first.
    return getIsCoppaCountry() == 0 || (getBirthYear() != 0 && getBirthMonth() != 0 && !isCoppaModeOn());
}

bool SystemData::saveOsType() {
    const rill::Application* application = rill::Application::getInstance();
    const bool android = application && application->getTargetPlatform() == rill::TargetPlatform::Android;
    return setOsType(android ? kOsAndroid : kOsIos);
}

} // namespace bramfin
