/*
 * Types text out by making every letter transparent and then bringing back one per tick of a
 * timer. `showText` starts the run, `showTextStep` advances it, and `showAllText` ends it, either
 * at the last step or earlier when the owner calls it.
 */
#include "game/ui/controls/MyLabel.h"

#include "engine/scene/Sprite.h"
#include "game/base/LanguageUtils.h"

namespace bramfin {

namespace {
constexpr std::string_view kTypingKey = "TextShowingAnimation";
} // namespace

MyLabel* MyLabel::create(std::string_view words, std::string_view fontFile, float fontSize, rill::Size dimensions,
                         rill::TextHAlignment hAlignment, rill::TextVAlignment vAlignment) {
    return withTTF(rill::make<MyLabel>(hAlignment, vAlignment), words, fontFile, fontSize, dimensions);
}

void MyLabel::setString(std::string_view words) {
    removeAllChildrenWithCleanup(true);
    Label::setString(words);
}

void MyLabel::showText() {
    setVisible(true);
    stepsTaken_ = 0;
    // Ten letters on two lines make 12 steps, the last two of which show nothing new.
    stepCount_ = getStringLength() + getStringNumLines(); // A short rest for each line, at the end.
    setLetterOpacity(0, stepCount_, 0);
    schedule([this](float) { showTextStep(); }, getShowTextInterval(), kTypingKey);
}

void MyLabel::showTextStep() {
    setLetterOpacity(stepsTaken_, stepsTaken_ + 1, 255);
    if (++stepsTaken_ >= stepCount_)
        showAllText();
}

void MyLabel::showAllText() {
    setLetterOpacity(0, stepCount_, 255);
    unschedule(kTypingKey);
    // Told last, so that a delegate which calls `showText` again does not have its new timer
    // removed here.
    if (delegate)
        delegate->onTextShown();
}

// Read once, when `showText` starts the timer, so a change of speed takes effect with the next
// text. The intervals come to 16 letters a second for Japanese, about 36 for other languages and
// about 46 for those when fast; Spanish ignores the fast setting.
float MyLabel::getShowTextInterval() const {
    if (!LanguageUtils::isNonJapaneseLanguage())
        return 0.0625f;
    return fast_ && LanguageUtils::getLanguageType() != Language::Spanish ? 0.021875f : 0.0275f;
}

void MyLabel::setLetterOpacity(int first, int end, std::uint8_t opacity) {
    for (int index = first; index < end; ++index) {
        // The resting steps run past the last letter, where there may be none to change.
        if (auto* letter = getLetter(index))
            letter->setOpacity(opacity);
    }
}

} // namespace bramfin
