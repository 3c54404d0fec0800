#pragma once

#include "game/ui/controls/TouchableSprite.h"

#include <functional>

namespace bramfin {

/// The switch beside a setting.
class SettingToggleButton : public TouchableSprite {
public:
    /// Is offered the new state, and refuses it by returning false.
    using OnSwitch = std::function<bool(bool on)>;

    static SettingToggleButton* create(bool on, OnSwitch onSwitch) {
        return rill::make<SettingToggleButton>(on, std::move(onSwitch));
    }
    using TouchableSprite::init;
    bool init(bool on, OnSwitch onSwitch);

    bool isOn() const { return on_; }

    /// Shows a state without asking.
    void setOn(bool on);

private:
    void onTapped() override;

    OnSwitch onSwitch_;
    bool on_ = false;
};

} // namespace bramfin
