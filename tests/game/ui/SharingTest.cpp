#include "engine/platform/Device.h"
#include "engine/renderer/Image.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/fish/B.h"
#include "game/platform/SNSBridge.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ScreenShotPopup.h"
#include "game/ui/share/ShareTextManager.h"
#include "tests/support/ScreenTest.h"

#include <filesystem>
#include <fstream>

namespace bramfin::test {
namespace {

namespace fs = std::filesystem;

class SharingTest : public ScreenTest {
protected:
    std::vector<std::string> savedPictures() const {
        std::error_code noFolder;
        std::vector<std::string> paths;
        for (const auto& entry : fs::directory_iterator(picturesFolder() + "Bramfin", noFolder))
            paths.push_back(entry.path());
        return paths;
    }

    static int shareCount() {
        return AchievementManager::getInstance()->getAchievement(achievement::kShares)->getCount();
    }

    void takePhoto() {
        place(screen(), CommonStatusHeader::create(), {});
        tap({434, 1066});
        tap({434, 1066});
        ASSERT_TRUE(stepUntil([] { return find<ScreenShotPopup>(); }));
        advance(0.6f);
    }

    void dismissAlertSaying(std::string_view words) {
        ASSERT_TRUE(stepUntil([] { return find<AlertView>(); }));
        EXPECT_TRUE(shows(words)) << words;
        pressBack();
        settle();
    }
};

TEST_F(SharingTest, APhotoCanBeSharedAgainAndCountsOnce) {
    B::getInstance()->saveName("100%s");
    takePhoto();
    EXPECT_EQ(screen()->getPopupLayer()->getChildrenCount(), 1);
    for (int time = 0; time < 2; ++time) {
        tapText("Share");
        dismissAlertSaying("pictures/Bramfin");
    }
    EXPECT_EQ(savedPictures().size(), 2);
    EXPECT_EQ(shareCount(), 1);
    EXPECT_TRUE(rill::Device::getClipboardText().starts_with("A day in Weirmouth with 100%s. #Bramfin "));
}

TEST_F(SharingTest, AChildOnlySaves) {
    becomeChild();
    rill::Device::setClipboardText("untouched");
    takePhoto();
    EXPECT_FALSE(shows("Share"));
    SNSManager::getInstance()->postBramfinImage("Look!");
    dismissAlertSaying("has been saved");
    EXPECT_EQ(savedPictures().size(), 1);
    EXPECT_EQ(rill::Device::getClipboardText(), "untouched");
}

TEST_F(SharingTest, APictureWiderThanTheScreenIsSavedWhole) {
    Sprite* picture = sprite("images/share_bramfin_bg.png");
    place(picture, sprite("images/fullscreen_getzelkie_white.png"), {900, 0}, anchor::kBottomLeft);
    SNSManager::getInstance()->postImage(picture, "Look!");
    dismissAlertSaying("clipboard");

    rill::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(savedPictures().at(0)));
    EXPECT_EQ(saved.getWidth(), 964);
    EXPECT_EQ(saved.getData()[4 * 950], 255);
    EXPECT_LT(saved.getData()[4 * 10], 255);
}

TEST_F(SharingTest, AFailureIsReportedAndNotCounted) {
    std::ofstream(fs::path(picturesFolder()).parent_path()) << "a file in the folder's place";
    SNSManager::getInstance()->markShareStart();
    SNSManager::getInstance()->postBramfinImage("Look!");
    dismissAlertSaying("could not be shared");
    EXPECT_EQ(shareCount(), 0);
}

TEST_F(SharingTest, ThePicturesFolderIsTheOneThatTheDesktopNames) {
    const std::string home = game_.folder().path("home");
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", home.c_str(), 1);
    fs::create_directories(home + "/.config");
    std::ofstream(home + "/photo.png") << "picture";
    EXPECT_EQ(SNSBridge::saveImage(home + "/photo.png").value().folder, "~/Pictures/Bramfin");

    std::ofstream(home + "/.config/user-dirs.dirs") << "# Folders\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n";
    EXPECT_EQ(SNSBridge::saveImage(home + "/photo.png").value().folder, "~/Meine Bilder/Bramfin");
}

} // namespace
} // namespace bramfin::test
