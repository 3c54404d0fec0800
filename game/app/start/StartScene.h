#pragma once

#include "game/ui/Layout.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

class MyMenuItem;

/// The title screen. Its start button runs a chain of checks, of which the first that applies decides what follows.
///
/// The button rests after a tap; each way back to this screen arms it again.
class StartScene : public BaseScene {
public:
    static StartScene* create() { return rill::make<StartScene>(); }
    static rill::Scene* createScene() { return makeScene<StartScene>(); }
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void addScenery();
    void addButtons();
    void showBanner();
    void showZelkie();

    void start();
    void showDidUsedBackupAlert();
    void showResetConfirmAlert();
    void resetData();
    void showTerms();
    void askRestore();
    void startRestore();
    void checkAge();
    void showUpdateAlert();
    void showUnusedItemNotice();
    void showDeviceTimeWarning();
    void openSupportPopup();
    void armStartButton();

    void onBackKey() override;

    const VisibleArea visible_; ///< As the window showed it when the screen was made.
    Node* fish_ = nullptr;
    Node* banner_ = nullptr;
    MyMenuItem* startButton_ = nullptr;
    bool entranceDone_ = false;
};

} // namespace bramfin
