/*
 * Fits labels and nodes into a given room, and thickens the look of outlined text. The font
 * helpers measure a label and pass the result to one shared function that scales its font, while
 * `fitScaleToWidth` leaves the font alone and changes the node's scale.
 */
#include "game/ui/LabelUtil.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace bramfin::LabelUtil {

namespace {

void shrinkFont(rill::Label* label, float extent, float limit) {
    if (extent <= limit)
        return;
    rill::TTFConfig config = label->getTTFConfig();
    // A label 400 wide with a limit of 300 goes from font size 28 to 21.
    config.fontSize *= limit / extent;
    label->setTTFConfig(config);
}

} // namespace

void fitFontSizeToWidth(rill::Label* label, float maxWidth) {
    // The bounding box includes the label's own scale, so set that before fitting.
    shrinkFont(label, label->getBoundingBox().size.width, maxWidth);
}

void fitFontSizeToHeight(rill::Label* label, float maxHeight) {
    shrinkFont(label, label->getBoundingBox().size.height, maxHeight);
}

void fitScaleToWidth(rill::Node* node, float maxWidth) {
    // The content size leaves out the node's scale, so calling this again gives the same result.
    // 400 in a room of 300 gives 0.75, and an empty node gets 1.
    const float width = node->getContentSize().width;
    node->setScale(width > maxWidth ? maxWidth / width : 1);
}

rill::Label* addOutlineBehind(rill::Label* label) {
    constexpr float kOutlinePerFontSize = 0.06f;
    const rill::TTFConfig config = label->getTTFConfig();
    auto* copy = rill::Label::createWithTTF(label->getString(), config.fontFilePath, config.fontSize, rill::Size::ZERO,
                                            rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
    if (!copy)
        return label;
    copy->setTTFConfig(config);
    copy->setAlignment(label->getHorizontalAlignment());
    copy->setColor(label->getColor());
    copy->setTextColor(label->getTextColor());
    copy->setLineHeight(label->getLineHeight());
    // The thickness is cut to a whole number and is at least 1: font size 28 gives 1.68, so 1, and
    // size 50 gives 3.
    copy->enableOutline(label->getEffectColor(), std::max(1, static_cast<int>(config.fontSize * kOutlinePerFontSize)));
    copy->setPosition(rill::Vec2::ZERO);
    copy->setAnchorPoint(rill::anchor::kBottomLeft);
    // A negative order draws the copy before the label itself, and as a child it moves and scales
    // with it.
    label->addChild(copy, -1);
    label->setCascadeOpacityEnabled(true);
    copy->setCascadeOpacityEnabled(true);

    // The two outlines differ in thickness, so each letter of the copy is put exactly where its
    // original stands. Indices without a letter on either side are passed over.
    for (int index = 0; index < label->getStringLength(); ++index) {
        const auto* letter = label->getLetter(index);
        if (auto* twin = copy->getLetter(index); letter && twin)
            twin->setPosition(letter->getPosition());
    }
    return label;
}

} // namespace bramfin::LabelUtil
