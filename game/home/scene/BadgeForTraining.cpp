/*
 * Keeps a number, its label and the button picture in step: setCount writes all three, and init
 * ends by calling it.
 */
#include "game/home/scene/BadgeForTraining.h"

#include "game/base/LanguageUtils.h"
#include "game/ui/Layout.h"

namespace bramfin {
namespace {

std::string pictureFor(int count) {
    // A count of 3 in a non-Japanese language gives "..._on_s.png"; zero in Japanese gives
    // "..._off.png".
    return format("images/home_footer_btn_center_notify_%s%s.png", count > 0 ? "on" : "off",
                  LanguageUtils::isNonJapaneseLanguage() ? "_s" : "");
}

} // namespace

bool BadgeForTraining::init(int count) {
    if (!initWithFile(pictureFor(count)))
        return false;
    countLabel_ = placeCentered(this, bodyLabel("", 20, palette::kWhite));
    // Needs the label made just above, since setCount writes to it unchecked.
    setCount(count);
    return true;
}

void BadgeForTraining::setCount(int count) {
    count_ = count;
    countLabel_->setString(std::to_string(count));
    setTexture(pictureFor(count));
}

} // namespace bramfin
