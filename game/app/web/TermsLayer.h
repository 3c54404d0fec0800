#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/app/web/PageView.h"
#include "game/base/LanguageUtils.h"

namespace bramfin {

/// The current terms of use, over the whole screen, to be agreed to. It tries to load them until it succeeds, and
/// neither stores the answer nor removes itself.
class TermsLayer : public rill::Layer {
public:
    static TermsLayer* create() { return rill::make<TermsLayer>(); }

    /// Adds a new layer to a screen, and has it load a moment later.
    static TermsLayer* showOn(Node* screen, int z, Callback onAgreed);

    TermsLayer();

    virtual const Callback& getCallback() const { return callback_; }
    virtual void setCallback(Callback onAgreed) { callback_ = std::move(onAgreed); }

    bool init() override;
    void startLoading();
    void retry();
    /// The message names the code as a support number, or asks for a connection where the code is "E9998".
    void failedLoad(const std::string& errorCode);
    void tapCancel();
    void agree();
    void onExit() override;

private:
    void addButtons(Node* footer);
    void didLoad();

    Callback callback_;
    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 centerPosition_;
    rill::Menu* menu_ = nullptr;
    WebView* webView_ = nullptr;
    bool didJump_ = false;
    int retryCount_ = 0;
};

/// The section of the terms for a player of that country who reads that language: Japan and Korea have terms of their
/// own, whatever the language; elsewhere the languages without a section of their own read the English one.
std::string_view termsSection(std::string_view country, Language language);

/// Calls `onKnown` once the version file has been read, fetching it behind the busy indicator if need be. Otherwise
/// it shows the error, and calls `onErrorClosed` after that. Neither is called once `owner` has stopped running, as
/// the terms or the error would then stand over a screen that the player has left.
void whenTermsVersionIsKnown(rill::Node* owner, const Callback& onKnown, Callback onErrorClosed = {});

} // namespace bramfin
