#include "game/home/header/HomePowerToolTip.h"

#include "game/base/NumberUtil.h"
#include "game/home/header/PowerCounter.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool HomePowerToolTip::init() {
    if (!initWithFile("images/home_header_tips.png"))
        return false;
    place(this, fit(bodyLabel(text("common_tollop_power", "VP") + ":", 19, palette::kWhite), 50), {15, 29},
          anchor::kLeft);
    place(this, PowerCounter::attachTo(bodyLabel("", 19, palette::kWhite), NumberUtil::formatLongLong), {265, 28},
          anchor::kRight);
    return true;
}

} // namespace bramfin
