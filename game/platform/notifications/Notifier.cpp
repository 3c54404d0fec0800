/*
 * Shows texts through the desktop's notification service, with method calls on the D-Bus session
 * bus. Each public method builds a call and passes it to isAnswered, which connects, waits up to a
 * second for the reply and disconnects. The caller's thread is blocked for that time.
 */
#include "game/platform/notifications/Notifier.h"

#include <dbus/dbus.h>

#include <initializer_list>
#include <memory>

namespace bramfin {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
constexpr int kPatienceMilliseconds = 1000;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

// The service's interface has the same name as the service, so one constant serves for both.
Message methodCall(const char* method) {
    return {dbus_message_new_method_call(kService, kObject, kService, method), dbus_message_unref};
}

/// Calls are days apart, so each has a connection of its own.
bool isAnswered(const Message& call) {
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
    if (!bus)
        return false;
    // By default the library ends the whole process when a bus connection is lost.
    dbus_connection_set_exit_on_disconnect(bus, false);
    // An error reply comes back as null too, so only a successful answer counts.
    const Message reply(dbus_connection_send_with_reply_and_block(bus, call.get(), kPatienceMilliseconds, nullptr),
                        dbus_message_unref);
    // A private connection has to be closed before its last reference is dropped; a shared one
    // must not be.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return reply != nullptr;
}

// The library takes the address of the value, which for a string is the address of the pointer.
void appendTexts(DBusMessageIter& arguments, std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &text);
}

// Even an empty array carries its element type, since the types form the call's signature.
void appendEmptyArray(DBusMessageIter& arguments, const char* elementType) {
    DBusMessageIter array;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &array);
    dbus_message_iter_close_container(&arguments, &array);
}

} // namespace

bool DesktopNotifier::isAvailable() {
    return isAnswered(methodCall("GetCapabilities"));
}

void DesktopNotifier::show(const std::string& text) {
    constexpr dbus_uint32_t kReplacesNone = 0;
    constexpr dbus_int32_t kUsualDuration = -1;
    if (!dbus_validate_utf8(text.c_str(), nullptr)) // The library would abort.
        return;

    // The arguments must follow in this order, to give the signature susssasa{sv}i that the
    // service expects.
    const Message call = methodCall("Notify");
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    appendTexts(arguments, {"Bramfin"});
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &kReplacesNone);
    appendTexts(arguments, {"", "Bramfin", text.c_str()}); // Icon, title and body.
    appendEmptyArray(arguments, "s");                      // Actions.
    appendEmptyArray(arguments, "{sv}");                   // Hints.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kUsualDuration);
    isAnswered(call);
}

} // namespace bramfin
