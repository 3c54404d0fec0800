#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace bramfin {

/// Decides who may answer the back key: the newest owner, such as a popup, or else the screen. Nobody may while the
/// game is busy.
class BackkeyManager : public rill::Node {
public:
    /// Made on first use, and kept for the life of the process.
    static BackkeyManager* getInstance();
    ~BackkeyManager() override;

    /// An owner removes itself before it dies.
    void push(const rill::Node* owner) { owners_.push_back(owner); }
    void remove(const rill::Node* owner) { std::erase(owners_, owner); }

    bool isTopPopup(const rill::Node* owner) const { return !busy_ && !owners_.empty() && owners_.back() == owner; }
    bool canSceneHandleBackkey() const { return !busy_ && owners_.empty() && enabled_; }

    /// Whether a screen may have the key at all. Owners have it regardless.
    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Follows the busy indicator itself rather than its events: a transition drops every event, and a hide lost on
    /// the way would keep the key from every screen after it.
    void setBusy(bool busy) { busy_ = busy; }

private:
    static BackkeyManager* instance_;

    bool enabled_ = true;
    std::vector<const rill::Node*> owners_;
    bool busy_ = false;
};

/// Makes a node an owner for as long as it is in the running scene. With an empty `onBackKey` it only keeps the key
/// from what lies behind it.
void takeBackKey(rill::Node* node, std::function<void()> onBackKey = {});

} // namespace bramfin
