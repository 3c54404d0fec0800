#include "game/account/backup/BackupPopup.h"
#include "game/platform/NetworkUtil.h"
#include "game/ui/scene/HudLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using BackupTest = ScreenTest;

TEST_F(BackupTest, TheBackKeyWaitsForABackupThatHasBegun) {
    NetworkUtil::overrideReachable(true);
    BackupPopup::create()->open();
    settle();
    pressBack();
    settle();
    EXPECT_EQ(find<BackupPopup>(), nullptr);

    BackupPopup::create()->open();
    settle();
    tapText("Back up now");
    ASSERT_NE(find<HudLayer>(), nullptr);
    pressBack();
    settle();
    EXPECT_NE(find<BackupPopup>(), nullptr);
}

} // namespace
} // namespace bramfin::test
