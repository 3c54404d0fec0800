#include "game/ui/share/CommonShareButton.h"

#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/data/system/SystemData.h"

namespace bramfin {

bool CommonShareButton::init(std::string_view image, bool platformImage, const OnTap& onTap) {
    setRepeatable(true);
    if (!platformImage)
        return initWithFile(image, onTap);
    return initWithFile(SystemData().isCoppaModeOn() ? format("%s.png", image) : DataUtil::getPlatformImagePath(image),
                        onTap);
}

CommonShareButton* CommonShareButton::setLabel(Vec2 position, float fontSize, bool centerForLanguage,
                                               std::string_view caption) {
    constexpr float kMargin = 10;
    const bool child = SystemData().isCoppaModeOn();
    const std::string words = child             ? text("screen_shot_popup_save", "保存する")
                              : caption.empty() ? text("common_share", "シェア")
                                                : std::string(caption);
    if (child || (centerForLanguage && LanguageUtils::getLanguageType() == Language::Spanish))
        position = getContentSize().center();
    // Shrunk where a translation would reach past the button's edge.
    const float reach = std::min(position.x, getContentSize().width - position.x) - kMargin;
    place(this, fit(bodyLabel(words, fontSize, palette::kWhite), 2 * reach), position);
    return this;
}

} // namespace bramfin
