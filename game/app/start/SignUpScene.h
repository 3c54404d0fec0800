#pragma once

#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// A new player's first screen: the country, then the language, then the terms. A step that fails is tried again.
class SignUpScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<SignUpScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void checkCountryCode();
    void askForCountry();
    void storeCountry(const std::string& country);
    void showConnectionError();
    void showServerError(std::string_view errorCode);
    void showSelectLanguagePopup();
    void checkTermsUpdated();
    void showTerms();
    void finish();

    Node* terms_ = nullptr;
    unsigned countryAttempts_ = 0;
};

} // namespace bramfin
