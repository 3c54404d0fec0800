#pragma once

#include <functional>

/// Once in the life of a save, the mayor asks whether the player is having fun, and if so for a review.
namespace bramfin::ReviewAskUtils {

bool shouldShowReviewAsk();

/// Counts as asked at once, however the talk ends. `onFinished` runs once, when the last of the mayor's alerts
/// is answered.
void showReviewAskPopup(const std::function<void()>& onFinished = {});

/// The invitation to review the game in the store, after a yes.
void showReviewAskPopupPositive(const std::function<void()>& onFinished = {});

/// The mayor's reflection, after a no.
void showReviewAskPopupNegative(const std::function<void()>& onFinished = {});

} // namespace bramfin::ReviewAskUtils
