#pragma once

#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {

struct ShownReward;

/// Presents a reward, or several in a row. It only shows them: the caller has credited them already.
///
///     addToPopupLayer(CommonBonusPopup::createForCoin(title, coins))->show([dia](CommonBonusPopup* popup) {
///         popup->changeToDia(dia);
///         popup->startEffect([](CommonBonusPopup* last) { last->close(); });
///     });
class CommonBonusPopup : public PopupBaseLayer {
public:
    /// What OK does. It must either close the popup, or change the reward and start the effect again.
    using Next = std::function<void(CommonBonusPopup*)>;

    /// An empty caption says that the player got it.
    static CommonBonusPopup* create(std::string_view title, std::string_view reward, std::string_view image,
                                    std::string_view caption = {}) {
        return rill::make<CommonBonusPopup>(title, reward, image, caption);
    }

    /// `reward` stands in place of the amount, unless it is empty.
    static CommonBonusPopup* createForCoin(std::string_view title, int amount, std::string_view reward = {});
    static CommonBonusPopup* createForDia(std::string_view title, int amount);
    static CommonBonusPopup* createForDiaDefaultText(std::string_view title, int amount, std::string_view caption);
    static CommonBonusPopup* createForSupportZelkie(std::string_view title, int zelkieId);
    static CommonBonusPopup* createForDeco(std::string_view title, int decoId, std::string_view caption = {});
    static CommonBonusPopup* createForItem(std::string_view title, int itemId, int count,
                                           std::string_view caption = {});
    static CommonBonusPopup* createForCandy(std::string_view title, int count);

    using PopupBaseLayer::init;
    virtual bool init(std::string_view title, std::string_view reward, std::string_view image,
                      std::string_view caption);

    /// Whether OK first tells what a decoration does, and which one.
    virtual bool isDecoBonusPending() const { return decoBonusPending_; }
    virtual void setDecoBonusPending(bool pending) { decoBonusPending_ = pending; }
    virtual int getBonusDecoId() const { return bonusDecoId_; }
    virtual void setBonusDecoId(int decoId) { bonusDecoId_ = decoId; }

    /// Plays the opening; the caller adds the popup to a screen, before or after. Without `next`, OK closes it.
    void show(Next next = {});

    /// What follows a reward is for `next` to start, so a callback given to `open` is dropped and never called.
    void close() override;

    /// Brings the reward in, and after it OK. An empty `next` keeps the one before.
    void startEffect(Next next = {});

    void changeToCoin(int amount);
    void changeToDia(int amount);
    void changeToSupportZelkie(int zelkieId);

    /// OK first tells what the decoration does.
    void changeToDeco(int decoId);

    /// An empty caption keeps the one before.
    void changeToItem(int itemId, int count, std::string_view caption = {});
    void changeToCandy(int count);
    void changeToTicket(int count);

    /// The OK button.
    void ok();

protected:
    void didShownAlert() override { startEffect(); }
    void onBackKey() override;

private:
    void changeTo(const ShownReward& reward);
    void hideReward();
    void explainDeco(int decoId);

    Sprite* picture_ = nullptr;
    Label* reward_ = nullptr;
    Label* caption_ = nullptr;
    MenuItemFile* okButton_ = nullptr;
    Next next_;
    bool decoBonusPending_ = false;
    int bonusDecoId_ = 0;
};

} // namespace bramfin
