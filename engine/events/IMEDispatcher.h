#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/math/Rect.h"

#include <cstddef>
#include <list>
#include <string>
#include <string_view>

namespace rill {

/// Where an on-screen keyboard moves from and to, in design units. The rectangles of a physical keyboard are empty.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0; ///< Seconds.
};

/// The base of whatever edits text. All texts are UTF-8.
///
/// To start editing, a delegate attaches itself and opens the keyboard with `GLView::setIMEKeyboardState`.
class IMEDelegate {
public:
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;
    virtual ~IMEDelegate();

    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    /// Typed, pasted or composed text, `length` bytes of UTF-8 with no terminating zero. Pasted text may hold line
    /// feeds.
    virtual void insertText(const char* /*text*/, std::size_t /*length*/) {}
    virtual void deleteBackward() {}
    /// An editing key: Enter, Back, Tab, Delete, Home, End or an arrow. It repeats while held.
    virtual void controlKey(EventKeyboard::KeyCode /*key*/) {}
    /// The text that the copy key puts on the clipboard.
    virtual const std::string& getContentText();

    virtual void keyboardWillShow(const IMEKeyboardNotificationInfo&) {}
    virtual void keyboardDidShow(const IMEKeyboardNotificationInfo&) {}
    virtual void keyboardWillHide(const IMEKeyboardNotificationInfo&) {}
    virtual void keyboardDidHide(const IMEKeyboardNotificationInfo&) {}

    /// What a desktop input method is composing: shown at the caret, but not yet content. Empty when composing ends.
    virtual void setMarkedText(std::string_view /*text*/) {}

protected:
    IMEDelegate();
};

/// Carries typing to the one attached delegate, and the keyboard's coming and going to all, the newest first.
class IMEDispatcher {
public:
    static IMEDispatcher* getInstance();

    /// Fails, changing nothing, unless the delegate can attach and the present one can detach.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return attached_; }

    /// Nothing for a null or empty text.
    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchMarkedText(std::string_view text);
    void dispatchDeleteBackward();
    void dispatchControlKey(EventKeyboard::KeyCode key);

    void dispatchKeyboardWillShow(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(const IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(const IMEKeyboardNotificationInfo& info);

    /// Each delegate is added as it is made, and removed as it goes. Null, or one already listed, is ignored.
    void addDelegate(IMEDelegate* delegate);
    /// A removed delegate that was attached is attached no longer, and is not told so.
    void removeDelegate(IMEDelegate* delegate);

private:
    using Notification = void (IMEDelegate::*)(const IMEKeyboardNotificationInfo&);

    bool isListed(const IMEDelegate* delegate) const;
    void notifyAll(Notification notification, const IMEKeyboardNotificationInfo& info);

    std::list<IMEDelegate*> delegates_; ///< The newest first.
    IMEDelegate* attached_ = nullptr;
};

} // namespace rill
