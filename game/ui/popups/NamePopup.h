#pragma once

#include "engine/widgets/EditBox.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

class NameValidator;

/// Names the current fish. A name is saved only once the word filter has passed it.
class NamePopup : public PopupBaseLayer, public rill::ui::EditBoxDelegate {
public:
    static NamePopup* create() { return rill::make<NamePopup>(); }
    bool init() override;

    /// Plays the opening; the caller then adds the popup to its screen. `onResult` hears true once a name is saved,
    /// false from Cancel; the back key closes the popup without a word.
    void showWithCallback(std::function<void(bool)> onResult);

    /// What OK does: saves the name and closes, or says what is wrong and stays.
    void validateName(const std::string& name);

    void editBoxEditingDidBegin(rill::ui::EditBox*) override {}
    /// An emptied field takes the default name.
    void editBoxEditingDidEnd(rill::ui::EditBox* field) override;
    void editBoxTextChanged(rill::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(rill::ui::EditBox*) override {}

private:
    void addField(Node* window);
    void askWordFilter(const std::string& name, const RefPtr<NameValidator>& validator);
    Callback rearmOk() const;
    void refuse(std::string_view reason);
    void store(const std::string& name);

    rill::ui::EditBox* field_ = nullptr;
    MenuItemFile* okButton_ = nullptr;
    std::function<void(bool)> onResult_;
};

} // namespace bramfin
