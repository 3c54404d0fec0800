#pragma once

#include <functional>
#include <string_view>

/// Logging in to the friends service. A callback is told whether what was asked for is now granted.
namespace bramfin::FBLogin {

using Callback = std::function<void(bool granted)>;

bool isLoggedIn();
bool hasPermission(std::string_view permission);

/// Asks for the profile and the friends. None of these three shows a dialog of its own: the screen that calls it says
/// what the player agrees to.
void loginFromViewController(Callback callback);
void requestWritePermissionFromViewController(Callback callback);
void requestFriendPermissionFromViewController(Callback callback);

/// Makes the one session keeper of the run, if it is not there yet.
void initLoginManager();

/// Ends the session on this machine, which cannot fail. What was posted stays in the ranking.
void logoutWithCallback(const Callback& callback);

} // namespace bramfin::FBLogin
