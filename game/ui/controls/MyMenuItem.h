#pragma once

#include "engine/scene/MenuItemSprite.h"

namespace bramfin {

/// A button that sounds when it is tapped and fires only once, so that a double tap opens nothing twice. Whatever it
/// starts arms it again with `resetActivated`.
class MyMenuItem : public rill::MenuItemSprite {
public:
    static void playCancelSound();

    ~MyMenuItem() override = default;

    void activate() override;
    void resetActivated() { activated_ = false; }

    /// A repeatable button needs no arming.
    virtual bool isRepeatable() const { return repeatable_; }
    virtual void setRepeatable(bool repeatable) { repeatable_ = repeatable; }

    /// Chooses between the select sound and the cancel sound.
    virtual bool isSelectSound() const { return selectSound_; }
    virtual void setSelectSound(bool select) { selectSound_ = select; }

    virtual bool isSoundEnabled() const { return soundEnabled_; }
    virtual void setSoundEnabled(bool enabled) { soundEnabled_ = enabled; }

private:
    bool repeatable_ = false;
    bool selectSound_ = true;
    bool soundEnabled_ = true;
    bool activated_ = false;
};

/// What a button does: any function that takes either nothing or the button.
class OnTap {
public:
    OnTap() = default;

    template <std::invocable Function>
    OnTap(Function function) : callback_([function](rill::Ref*) mutable { function(); }) {}

    template <std::invocable<MyMenuItem*> Function>
    OnTap(Function function)
        : callback_([function](rill::Ref* sender) mutable { function(static_cast<MyMenuItem*>(sender)); }) {}

    const rill::MenuCallback& callback() const { return callback_; }

private:
    rill::MenuCallback callback_;
};

/// These set one switch and give the button back, for use inside `place`.
template <std::derived_from<MyMenuItem> Button>
Button* repeatable(Button* button) {
    button->setRepeatable(true);
    return button;
}

template <std::derived_from<MyMenuItem> Button>
Button* withCancelSound(Button* button) {
    button->setSelectSound(false);
    return button;
}

} // namespace bramfin
