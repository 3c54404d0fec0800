#pragma once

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

private:
    void send(bool isCoppaModeOn);
    void handleFailure(const std::string& errorCode);
    void retry();

    int retryCount_ = 0;
    float retryDelay_ = 1.0f;
    bool isRetrying_ = false;
};

} // namespace bramfin
