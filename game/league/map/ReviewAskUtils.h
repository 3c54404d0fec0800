#pragma once

#include <functional>

namespace bramfin {

/// Once in the life of a save, the mayor asks whether the player is having fun, and if so for a review.
class ReviewAskUtils {
public:
    ReviewAskUtils() = delete;

    static bool shouldShowReviewAsk();

    /// Counts as asked at once, however the talk ends. `onFinished` runs once, when the last of the mayor's alerts
    /// is answered.
    static void showReviewAskPopup(const std::function<void()>& onFinished = {});

    /// The invitation to review the game in the store, after a yes.
    static void showReviewAskPopupPositive(const std::function<void()>& onFinished = {});

    /// The mayor's reflection, after a no.
    static void showReviewAskPopupNegative(const std::function<void()>& onFinished = {});
};

} // namespace bramfin
