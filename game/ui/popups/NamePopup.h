#pragma once

#include "engine/widgets/EditBox.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

/// Names the current fish. A name is saved only once the word filter has passed it.
class NamePopup : public PopupBaseLayer, private rill::ui::EditBoxDelegate {
public:
    static NamePopup* create() { return rill::make<NamePopup>(); }
    bool init() override;

    /// Opens over the running screen, unless it has been given a parent. `onResult` hears whether a name was saved;
    /// the back key cancels.
    void showWithCallback(std::function<void(bool)> onResult);

    /// What OK does: saves the name and closes, or says what is wrong and stays.
    void validateName(const std::string& name);

private:
    void editBoxEditingDidBegin(rill::ui::EditBox*) override {}
    /// An emptied field takes the default name.
    void editBoxEditingDidEnd(rill::ui::EditBox* field) override;
    void editBoxTextChanged(rill::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(rill::ui::EditBox*) override {}

    rill::ui::EditBox* addField(Node* frame);
    void askWordFilter(const std::string& name);
    Callback rearmOk() const;
    void refuse(std::string_view reason);
    void store(const std::string& name);

    rill::ui::EditBox* field_ = nullptr;
    MyMenuItem* okButton_ = nullptr;
    std::function<void(bool)> onResult_;
    bool stored_ = false;
};

} // namespace bramfin
