#pragma once

#include "server/protocol/Paths.h"

#include <string>

namespace bramfin {

/// Obtains the installation's support id, and the secret key that proves it in every later call.
class SupportIdManager {
public:
    static SupportIdManager* getInstance();

    /// Ends in notif::kSupportIdDidRegistered, or after the last retry in notif::kSupportIdFailedToRegister with an
    /// "errorCode". The answer is false, and no event follows, when there is an id already or the tutorial has not
    /// begun, so that a screen that waits for the event knows that none will come. The retries are counted over the
    /// whole run: once they are spent, a failure is reported at once.
    bool registerAndFetchSupportId();

    static constexpr std::string_view buildRegisterPath() { return path::kRegisterSupportId; }

    /// Retries while retries are left, and otherwise tells of the failure.
    void handleFailure(const std::string& errorCode);
    /// Schedules the next attempt, each twice as far off as the last: 0.125 s, 0.25 s and so on.
    void retry();

private:
    void send(bool isCoppaModeOn);

    int retryCount_ = 0;
    float retryDelay_ = 1.0f;
    bool isRetrying_ = false;
};

} // namespace bramfin
