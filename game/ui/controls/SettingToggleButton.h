#pragma once

#include "game/ui/controls/TouchableSprite.h"

#include <functional>

namespace rill {
class Label;
}

namespace bramfin {

/// The switch beside a setting.
class SettingToggleButton : public TouchableSprite {
public:
    /// Is offered the new state, and refuses it by returning false.
    using OnSwitch = std::function<bool(bool on)>;

    /// Shows on until told otherwise.
    static SettingToggleButton* create(OnSwitch onSwitch) {
        return rill::make<SettingToggleButton>(std::move(onSwitch));
    }
    using TouchableSprite::init;
    bool init(OnSwitch onSwitch);

    bool isOn() const { return on_; }

    /// Shows a state without asking, and keeps it.
    void setOn(bool on);

    /// A tap offers the switch's callback the other state.
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    rill::Label* stateLabel_ = nullptr;
    OnSwitch onSwitch_;
    bool on_ = true;
};

} // namespace bramfin
