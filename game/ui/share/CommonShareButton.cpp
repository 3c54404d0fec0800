/*
 * Makes a share button from a picture and then fits a caption to it. `create` gives a button
 * without a caption, `setLabel` adds one, and `keepCaptionClearOf` comes last, since it measures
 * from the caption's place and does nothing without one. The child mode is asked for twice, once
 * to choose the picture and once for the words and their position.
 */
#include "game/ui/share/CommonShareButton.h"

#include "game/base/DataUtil.h"
#include "game/base/LanguageUtils.h"
#include "game/data/system/SystemData.h"

#include <algorithm>
#include <cmath>

namespace bramfin {

CommonShareButton* CommonShareButton::create(std::string_view image, bool platformImage, const OnTap& onTap) {
    std::string file(image);
    if (platformImage)
        file = SystemData().isCoppaModeOn() ? format("%s.png", image) : DataUtil::getPlatformImagePath(image);
    // Called once for each state, because a node can have only one parent.
    const auto greyed = [&file] {
        Sprite* look = sprite(file);
        look->setColor(palette::kPressed);
        return look;
    };
    return rill::make<CommonShareButton>(&CommonShareButton::initWithNormalSprite, sprite(file), greyed(), greyed(),
                                         onTap.callback());
}

bool CommonShareButton::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                             rill::MenuCallback callback) {
    if (!MenuItemFile::initWithNormalSprite(normal, selected, disabled, std::move(callback)))
        return false;
    setRepeatable(true);
    return true;
}

CommonShareButton* CommonShareButton::setLabel(Vec2 position, float fontSize, bool centerForLanguage,
                                               std::string_view caption) {
    // For a child the caption passed in is ignored.
    const bool child = SystemData().isCoppaModeOn();
    const std::string words = child             ? text("screen_shot_popup_save", "保存する")
                              : caption.empty() ? text("common_share", "シェア")
                                                : std::string(caption);
    if (child || (centerForLanguage && LanguageUtils::getLanguageType() == Language::Spanish))
        position = getContentSize().center();
    caption_ = place(this, bodyLabel(words, fontSize, palette::kWhite), position);
    return this;
}

CommonShareButton* CommonShareButton::keepCaptionClearOf(float markEdge) {
    constexpr float kMargin = 8;
    if (!caption_)
        return this;
    const float x = caption_->getPosition().x, width = getContentSize().width;
    const bool centred = std::abs(x - width / 2) < 0.5f;
    // The caption spreads equally from x, so its room is twice the shorter side. With width 400, x
    // 220 and the mark's edge at 80, the sides are 140 and 180; less the margin, 132 remains, so
    // 264 in all.
    const float reach = std::min(centred ? x : x - markEdge, width - x) - kMargin;
    fit(caption_, 2 * reach);
    return this;
}

} // namespace bramfin
