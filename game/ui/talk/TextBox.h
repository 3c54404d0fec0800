#pragma once

#include "engine/scene/Sprite.h"
#include "game/ui/Behaviour.h"
#include "game/ui/controls/MyLabel.h"

namespace bramfin {

class TextBoxDelegate {
public:
    virtual ~TextBoxDelegate() = default;

    /// A line has been typed out.
    virtual void onAllTextShown() = 0;
};

/// The talk window. It types a line under the speaker's name and then waits, with a bobbing cursor. Its screen hands
/// it the taps.
class TextBox : public rill::Sprite, private MyLabelDelegate {
public:
    /// The window's picture should be about 620 x 250, and have no name plate: the box brings its own.
    static TextBox* create(std::string_view windowImage, std::string_view cursorImage) {
        return rill::make<TextBox>(windowImage, cursorImage);
    }
    static TextBox* createDefault() { return create("images/talk_window_base.png", "images/talk_window_cursor.png"); }
    using rill::Sprite::init;
    bool init(std::string_view windowImage, std::string_view cursorImage);

    /// An empty speaker hides the name plate. `onRead` is called once, for the first tap after the line is complete.
    void showText(std::string_view speaker, std::string_view line, Callback onRead = {});

    /// Completes the line that is being typed, or else goes on.
    void onTapped();

    void hideCursor();

    /// Keeps the lines as they are written: one that is too wide for the window makes the text smaller, and is not
    /// broken. For scripts, whose lines are broken by hand.
    void keepWrittenLines();

    void setDelegate(TextBoxDelegate* delegate) { delegate_ = delegate; }

private:
    void onTextShown() override;
    void showSpeaker(std::string_view speaker);

    Node* namePlate_ = nullptr; ///< Null while nobody is named.
    MyLabel* line_ = nullptr;
    Node* cursor_ = nullptr;
    TextBoxDelegate* delegate_ = nullptr;
    Callback onRead_;
    bool typing_ = false;
};

} // namespace bramfin
