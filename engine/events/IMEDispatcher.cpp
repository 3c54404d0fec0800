/*
 * Keeps a list of the living text delegates and routes typing to the attached one, dropping it
 * when there is none. Delegates enter the list on construction and leave it on destruction. The
 * attached delegate is always a listed one, since attaching demands it and removal clears it.
 * Keyboard notifications go to the whole list, attached or not.
 */
#include "engine/events/IMEDispatcher.h"

#include <algorithm>
#include <utility>

namespace rill {

IMEDelegate::IMEDelegate() {
    IMEDispatcher::getInstance()->addDelegate(this);
}

// The derived part is already gone here, so a detach hook called now would reach only the empty
// one of this base.
IMEDelegate::~IMEDelegate() {
    IMEDispatcher::getInstance()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::getInstance()->attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::getInstance()->detachDelegateWithIME(this);
}

const std::string& IMEDelegate::getContentText() {
    static const std::string nothing;
    return nothing;
}

IMEDispatcher* IMEDispatcher::getInstance() {
    // The first delegate's constructor builds this at the latest, so it outlives delegates that
    // are static objects.
    static IMEDispatcher instance;
    return &instance;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (delegate && !isListed(delegate))
        delegates_.push_front(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    const auto found = std::find(delegates_.begin(), delegates_.end(), delegate);
    if (!delegate || found == delegates_.end())
        return;
    if (attached_ == delegate)
        attached_ = nullptr;
    delegates_.erase(found);
}

bool IMEDispatcher::isListed(const IMEDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || !isListed(delegate))
        return false;
    // Attaching the attached delegate again succeeds without running a hook.
    if (delegate == attached_)
        return true;
    if (attached_) {
        if (!attached_->canDetachWithIME() || !delegate->canAttachWithIME())
            return false;
        // Cleared before the hook runs, so the hook sees nothing attached and may attach a
        // delegate itself. If it attaches `delegate`, the answer is true without a second
        // `didAttachWithIME`; if it attaches another, that one stays and the answer is false.
        std::exchange(attached_, nullptr)->didDetachWithIME();
        // What the old delegate did on being detached may have destroyed the new one, or attached yet another.
        if (!isListed(delegate) || attached_)
            return attached_ == delegate;
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || delegate != attached_ || !delegate->canDetachWithIME())
        return false;
    // Cleared first for the same reason: the hook may attach a delegate, and that attachment then
    // stands.
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (text && length > 0 && attached_)
        attached_->insertText(text, length);
}

void IMEDispatcher::dispatchMarkedText(std::string_view text) {
    if (attached_)
        attached_->setMarkedText(text);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_)
        attached_->deleteBackward();
}

void IMEDispatcher::dispatchControlKey(EventKeyboard::KeyCode key) {
    if (attached_)
        attached_->controlKey(key);
}

void IMEDispatcher::dispatchKeyboardWillShow(const IMEKeyboardNotificationInfo& info) {
    notifyAll(&IMEDelegate::keyboardWillShow, info);
}

void IMEDispatcher::dispatchKeyboardDidShow(const IMEKeyboardNotificationInfo& info) {
    notifyAll(&IMEDelegate::keyboardDidShow, info);
}

void IMEDispatcher::dispatchKeyboardWillHide(const IMEKeyboardNotificationInfo& info) {
    notifyAll(&IMEDelegate::keyboardWillHide, info);
}

void IMEDispatcher::dispatchKeyboardDidHide(const IMEKeyboardNotificationInfo& info) {
    notifyAll(&IMEDelegate::keyboardDidHide, info);
}

// Walks a copy, so changes to the list cannot upset the loop. With A and B listed in that order,
// if A destroys B, B is skipped; a C made meanwhile is not told.
void IMEDispatcher::notifyAll(Notification notification, const IMEKeyboardNotificationInfo& info) {
    // A delegate may make or destroy others as it hears the news.
    for (IMEDelegate* delegate : std::list(delegates_))
        if (isListed(delegate))
            (delegate->*notification)(info);
}

} // namespace rill
