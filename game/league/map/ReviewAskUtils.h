#pragma once

#include <functional>

/// Once in the life of a save, the mayor asks whether the player is having fun, and if so for a review.
namespace bramfin::ReviewAskUtils {

bool shouldShowReviewAsk();

/// Counts as asked at once, however the talk ends.
void showReviewAskPopup(const std::function<void()>& onFinished = {});

} // namespace bramfin::ReviewAskUtils
