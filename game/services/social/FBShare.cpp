/*
 * Posts a score to the friends service when it beats the one stored there, and copies a
 * recommendation to the clipboard. sendScore first reads the stored score, and the answer decides
 * between a second request that posts and a report at once. Both ways end in report(), which turns
 * the outcome into a notification.
 */
#include "game/services/social/FBShare.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/services/social/FBGraph.h"
#include "game/services/social/SocialClient.h"
#include "game/services/web/WebAddress.h"

namespace bramfin::FBShare {
namespace {

using Method = SocialClient::Method;

// Listeners run on the main thread, whichever thread the answer came in on.
void report(ScoreStatus status) {
    rill::Director::getInstance()->getScheduler()->performOnMainThread([status] {
        post(notif::kFBSendScoreWithStatus, {{"status", rill::Value(static_cast<int>(status))}});
    });
}

// Reading and posting share this form; a player id of 12 gives the path "12/scores".
void requestScore(Method method, int score, SocialClient::Handler handler) {
    SocialClient::getInstance()->request(method, format("%llu/scores", static_cast<std::uint64_t>(FBGraph::meFbid())),
                                         json::ofTexts({{"score", std::to_string(score)}, {"fields", "score"}}),
                                         std::move(handler));
}

/// A score that could not be posted is reported as a failure, not as posted.
void postScore(int score, ScoreStatus onSuccess) {
    requestScore(Method::Post, score,
                 [onSuccess](const json::Object* result, auto&) { report(result ? onSuccess : ScoreStatus::Failed); });
}

// An entry that is no object or has no score counts as 0, so a positive score beats it.
int scoreOf(const json::Value& entry) {
    return entry.is<json::Object>() ? json::findInt(entry.get<json::Object>(), "score").value_or(0) : 0;
}

} // namespace

void sendScore(int score) {
    requestScore(Method::Get, score, [score](const json::Object* result, auto&) {
        const auto* stored = result ? json::find<json::Array>(*result, "data") : nullptr;
        // Without a readable list the stored score is unknown and may be higher, so nothing is
        // posted. With 120 stored, 121 is posted and ends as Beaten, while 120 is kept back and
        // reported as FirstOrKept.
        if (!stored)
            report(ScoreStatus::Failed);
        else if (stored->empty())
            postScore(score, ScoreStatus::FirstOrKept);
        else if (scoreOf(stored->front()) < score)
            postScore(score, ScoreStatus::Beaten);
        else
            report(ScoreStatus::FirstOrKept);
    });
}

void sendAchievementWithAchievement() {}
void sendAppInviteFromViewController() {}
void sendBragWithScore(int) {}
void shareSheetFBWithViewController() {}

bool shareSheetOSWithViewController() {
    return rill::Device::setClipboardText("How high can your fish jump? Find out in Bramfin. " +
                                          WebAddress::getProductPageUrl());
}

} // namespace bramfin::FBShare
