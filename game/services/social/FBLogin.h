#pragma once

#include <functional>
#include <string_view>

/// Logging in to the friends service. A callback is told whether what was asked for is now granted.
namespace bramfin::FBLogin {

using Callback = std::function<void(bool granted)>;

bool isLoggedIn();
bool hasPermission(std::string_view permission);

/// Asks for the profile and the friends.
void login(Callback callback);
void requestPermission(std::string_view permission, Callback callback);

} // namespace bramfin::FBLogin
