#pragma once

#include "engine/scene/Layer.h"
#include "game/app/web/PageView.h"

namespace bramfin {

/// The current terms of use, over the whole screen, to be agreed to. It tries to load them until it succeeds, and
/// neither stores the answer nor removes itself.
class TermsLayer : public rill::Layer {
public:
    static TermsLayer* create() { return rill::make<TermsLayer>(); }

    /// Adds a new layer to a screen, and has it load a moment later.
    static TermsLayer* showOn(Node* screen, int z, Callback onAgreed);

    bool init() override;
    const Callback& getCallback() const { return callback_; }
    void setCallback(Callback onAgreed) { callback_ = std::move(onAgreed); }
    void startLoading();
    void onExit() override;

private:
    void addButtons(Node* footer);
    void didLoad();
    void failedLoad();
    void retry();
    void tapCancel();
    void agree();

    Callback callback_;
    Node* menu_ = nullptr;
    WebView* webView_ = nullptr;
    int retryCount_ = 0;
    bool didJump_ = false;
};

/// Calls `onKnown` once the version file has been read, fetching it behind the busy indicator if need be. Otherwise
/// it shows the error, and calls `onErrorClosed` after that. Neither is called once `owner` has stopped running, as
/// the terms or the error would then stand over a screen that the player has left.
void whenTermsVersionIsKnown(rill::Node* owner, const Callback& onKnown, Callback onErrorClosed = {});

} // namespace bramfin
