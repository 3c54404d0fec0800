/*
 * Brings the game up in a fixed order and takes it down again. The constructor locks the data
 * folder, finds the resources, loads the settings, opens the window and then the save, and starts
 * the services, reporting and sound before the delegate runs the first scene. A step that cannot
 * go on throws, which ends the start there. The destructor ends the scenes first and closes the
 * save last.
 */
#include "game/app/AppController.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/platform/desktop/GLViewImpl.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/GameDataDelegate.h"
#include "game/data/database/DatabaseManager.h"
#include "game/data/database/SQLiteDatabase.h"
#include "game/platform/FirebaseUtils.h"
#include "game/platform/audio/AudioKit.h"
#include "game/platform/notifications/LocalNotificationIOS.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/reporting/AnalyticsUtils.h"
#include "game/services/reporting/CrashlyticsUtils.h"
#include "game/services/reporting/FirebaseBridge.h"
#include "game/services/social/SocialClient.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/store/InAppPurchaseManager.h"
#include "game/shop/dia/DiaShopBuyPopup.h"
#include "game/ui/Layout.h"

#include <filesystem>

namespace bramfin {
namespace {

using rill::Director;
using rill::FileUtils;
using rill::FileUtilsApple;

// Used twice: as the window's size when the settings name none, and through its ratio of about
// 0.56 as the narrowest shape the window may take.
constexpr Size kNarrowestPicture{640, 1136};
constexpr std::string_view kIcon = "images/app_icon.png";

void findResources(const std::string& dataFolder) {
    // The bundle is looked for beside the executable and not in the working directory: a game at
    // /opt/game/run reads from /opt/game/bundle/.
    FileUtilsApple::setBundleRoot((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundle/").string());
    FileUtilsApple::setDefaultWritablePath(dataFolder);
    LanguageUtils::setResourceSearchPaths();
    // English and the icon serve as the test for the whole bundle. If either is missing, the start
    // ends before a window is opened or the save is touched.
    if (!LanguageUtils::isShipped(Language::English) || !FileUtils::getInstance()->isFileExist(kIcon))
        throw std::runtime_error(format("Its resources are missing from %s.", FileUtilsApple::getBundleRoot()));
}

Size preferredWindowSize() {
    const Settings& settings = Settings::current();
    const float height = settings.windowHeight > 0 ? settings.windowHeight : kNarrowestPicture.height;
    // A missing width follows the height, to keep the usual shape: a stored height of 852 without
    // a width gives 852 * 640 / 1136 = 480.
    const float usualWidth = height * kNarrowestPicture.width / kNarrowestPicture.height;
    return {settings.windowWidth > 0 ? settings.windowWidth : usualWidth, height};
}

void openWindow(Size size) {
    rill::Texture2D::setAlwaysAntialias(true);
    auto* view = rill::GLViewImpl::create({.title = "Bramfin",
                                           .size = size,
                                           .narrowestAspect = kNarrowestPicture.width / kNarrowestPicture.height,
                                           .widestAspect = kDesignSize.width / kDesignSize.height});
    Director::getInstance()->setGLView(view);
    // An icon that does not load is no reason to stop; the window then simply keeps the one it
    // has.
    if (rill::Image icon; icon.initWithImageFile(kIcon))
        view->getEAGLView()->setIcon(icon);
}

void openSave(const std::string& settingsFile) {
    using OpenResult = DatabaseManager::OpenResult;
    auto* saves = DatabaseManager::getInstance();
    // Created is as good as Opened, since a first launch has no save yet. Other results end the
    // start with the manager's own description.
    const OpenResult result = saves->open();
    if (result != OpenResult::Opened && result != OpenResult::Created)
        throw std::runtime_error(saves->describeFailure(result, settingsFile));
}

/// There is no push service on the desktop, so no device token is asked for or handed on.
void startReporting() {
    FirebaseUtils::initFirebase(FirebaseBridge::isAnalyticsEnabled());
    CrashlyticsUtils::start();
    SocialClient::getInstance()->didFinishLaunching();
    AnalyticsUtils::init();
}

} // namespace

AppController::Places AppController::Places::ofUser() {
    // Only an absolute path counts; an empty or relative value falls through to HOME.
    // XDG_DATA_HOME=/data gives /data/bramfin/, and HOME=/home/player alone gives
    // /home/player/.local/share/bramfin/.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome == '/')
        return {Settings::getDefaultPath(), format("%s/bramfin/", dataHome)};
    if (home && *home == '/')
        return {Settings::getDefaultPath(), format("%s/.local/share/bramfin/", home)};
    throw std::runtime_error("There is no folder for the save: neither XDG_DATA_HOME nor HOME names one.");
}

// The lock is taken before the body runs, so a second copy stops before it reads or opens
// anything. If a later step throws, this destructor does not run, but the members built so far are
// destroyed, and the lock goes with them.
AppController::AppController(const Places& places, std::optional<Size> windowSize) : lock_(places.dataFolder) {
    findResources(places.dataFolder);
    Settings::current() = Settings::load(places.settingsFile, DatabaseManager::getInstance()->getDatabasePath());
    // The window comes before the save and the clients: it is what fails on a desktop without a display, and a
    // start that fails there has then left the save as it was.
    delegate_.initGLContextAttrs();
    // The preferred size is read from the current settings, which therefore have to be loaded by
    // now.
    openWindow(windowSize.value_or(preferredWindowSize()));

    LanguageUtils::setDeviceLanguage(static_cast<Language>(delegate_.getCurrentLanguage()));
    openSave(places.settingsFile);
    // This may write the server's address into the settings. It has to come after they are loaded
    // and before run(), whose launch work sends the first requests.
    services_.emplace();
    startReporting();
    CkInit();
    LocalNotificationIOS::setPermissionHandler(LocalNotificationManager::recordPermission);
    LocalNotificationManager::cancelLeftovers();
    LocalNotificationIOS::setInFront(true);
    // Installed before run(), because the launch work already changes records that may call it.
    GameDataDelegate::install(&dataDelegate_);
    delegate_.run();
    Store::getInstance()->setCheckout(showStoreCheckout);
    InAppPurchase::sharedInstance()->addObserverToTransactionQueue(InAppPurchaseManager::getInstance());
    // The window is active from here on, as after a return to the front.
    SocialClient::getInstance()->activateApp();
    AnalyticsUtils::start();
}

AppController::~AppController() {
    // Scenes may use the save and the sound until they are gone.
    if (Director* director = Director::findInstance()) {
        // The extra pass of the main loop lets the director carry out its end here, while the
        // sound and the save still exist.
        director->end();
        director->mainLoop();
    }
    SoundManager::destroyInstance();
    CkShutdown();
    // The delegate is a member of this object, so the data code must let go of it before it is
    // destroyed.
    GameDataDelegate::install(nullptr);
    // The folder's lock is a member and is released only after this body, so no other copy can get
    // in while the save is still open.
    SQLiteDatabase::close();
}

} // namespace bramfin
