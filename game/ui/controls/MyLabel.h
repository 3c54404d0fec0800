#pragma once

#include "engine/text/Label.h"

namespace bramfin {

class MyLabelDelegate {
public:
    virtual ~MyLabelDelegate() = default;
    virtual void onTextShown() = 0;
};

/// A label that can type its text out, letter by letter.
class MyLabel : public rill::Label {
public:
    using Label::Label;

    /// Null where the font cannot be used.
    static MyLabel* create(std::string_view words, std::string_view fontFile, float fontSize,
                           rill::Size dimensions = {}, rill::TextHAlignment hAlignment = rill::TextHAlignment::LEFT,
                           rill::TextVAlignment vAlignment = rill::TextVAlignment::TOP);

    /// Drops the children too, the letters of the text before among them.
    void setString(std::string_view words) override;

    void showText();

    /// Shows what is left at once, and tells the delegate.
    void showAllText();

    /// In seconds a letter.
    float getShowTextInterval() const;

    virtual bool isFastShowText() const { return fast_; }
    virtual void setFastShowText(bool fast) { fast_ = fast; }

    /// Told when the whole text is shown. Set by the owner.
    MyLabelDelegate* delegate = nullptr;

private:
    void showTextStep();
    void setLetterOpacity(int first, int end, std::uint8_t opacity);

    bool fast_ = false;
    int stepCount_ = 0;
    int stepsTaken_ = 0;
};

} // namespace bramfin
