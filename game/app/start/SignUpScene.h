#pragma once

#include "game/ui/Layout.h"
#include "game/ui/scene/BaseScene.h"

#include <cstdint>

namespace bramfin {

/// A new player's first screen: the country, then the language, then the terms. A step that fails is tried again.
class SignUpScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<SignUpScene>(); }
    static SignUpScene* create() { return rill::make<SignUpScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void checkCountryCode();
    void showConnectionError();
    void showServerError(std::string_view errorCode);
    void showSelectLanguagePopup();
    void checkTermsUpdated();
    void showTerms();

private:
    void askForCountry();
    void storeCountry(const std::string& country);
    void finish();

    const VisibleArea visible_; ///< As the window showed it when the screen was made.
    /// The wait before the next question for the country is the first word XOR the second, in seconds; the first
    /// counts the questions asked: 1, 0, 3, 2, 5, 4...
    std::uint32_t attemptCount_ = 0;
    std::uint32_t attemptMask_ = 1;
    Node* terms_ = nullptr;
};

} // namespace bramfin
