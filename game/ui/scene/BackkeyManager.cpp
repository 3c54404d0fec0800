/*
 * Gives the back key to the newest owner in the running scene. `takeBackKey` hangs a small layer
 * on a node, which joins the owners as it enters the scene and leaves them as it exits.
 */
#include "game/ui/scene/BackkeyManager.h"

#include "engine/scene/Layer.h"
#include "game/ui/Behaviour.h"

namespace bramfin {

namespace {

class BackKeyOwner : public rill::Layer {
public:
    explicit BackKeyOwner(Callback onBackKey) : onBackKey_(std::move(onBackKey)) { setKeyboardEnabled(true); }
    ~BackKeyOwner() override { BackkeyManager::getInstance()->remove(this); }

    void onEnter() override {
        Layer::onEnter();
        BackkeyManager::getInstance()->push(this);
    }

    void onExit() override {
        BackkeyManager::getInstance()->remove(this);
        Layer::onExit();
    }

    void onKeyReleased(rill::EventKeyboard::KeyCode key, rill::Event* event) override {
        if (key != rill::EventKeyboard::KeyCode::Back || !BackkeyManager::getInstance()->isTopPopup(this))
            return;
        // Stopped before the callback, which may remove this owner: the next one would then be on
        // top and could answer the same press.
        event->stopPropagation();
        // The callback may remove the layer that is running it.
        const rill::RefPtr alive = this;
        callIfSet(onBackKey_);
    }

private:
    Callback onBackKey_;
};

} // namespace

void takeBackKey(rill::Node* node, Callback onBackKey) {
    node->addChild(rill::make<BackKeyOwner>(std::move(onBackKey)));
}

BackkeyManager* BackkeyManager::instance_ = nullptr;

BackkeyManager* BackkeyManager::getInstance() {
    if (!instance_)
        instance_ = new BackkeyManager;
    return instance_;
}

BackkeyManager::~BackkeyManager() {
    instance_ = nullptr;
}

} // namespace bramfin
