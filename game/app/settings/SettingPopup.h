#pragma once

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

    static Section makeUpperView();
    Section makeBottomView();
    static MyMenuItem* makeIconButton(std::string_view label, std::string_view icon, const OnTap& onTap);
    static MyMenuItem* makeTextButton(std::string_view label, const OnTap& onTap);
    static Node* makeList(const std::vector<Section>& sections);
    void tappedTerms();
};

} // namespace bramfin
