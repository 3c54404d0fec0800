#pragma once

#include "engine/scene/Menu.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// The list of settings and information pages. It stays open under whatever a row opens.
class SettingPopup : public PopupBaseLayer {
public:
    static SettingPopup* create() { return rill::make<SettingPopup>(); }
    bool init() override;

private:
    struct Section {
        std::string headline;
        std::vector<MyMenuItem*> rows;
    };

    Section makeUpperView();
    Section makeBottomView();
    static MyMenuItem* makeIconButton(std::string_view label, std::string_view icon, const OnTap& onTap);
    static MyMenuItem* makeTextButton(std::string_view label, const OnTap& onTap);
    Node* makeList(const std::vector<Section>& sections);
    void tappedTerms();

    Node* container_ = nullptr; ///< The rows, in the scroll view.
    int systemRowCount_ = 0;    ///< 3, or 2 without the push row.
    rill::Menu* menu_ = nullptr;
};

} // namespace bramfin
