#include "game/services/account/SupportIdManager.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "game/base/Notifications.h"
#include "game/data/database/Transaction.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/system/AgeUtils.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/GameServer.h"
#include "game/services/web/IPAddressChecker.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {
namespace {

constexpr GameServer::Call kRegister{SupportIdManager::buildRegisterPath(),
                                     "SupportIdManager::registerAndFetchSupportId", false, true};

constexpr int kMaxRetries = 5;
constexpr std::string_view kRetryKey = "supportIdRegisterRetry";

/// Whether the rules for children protect the player; nothing when it takes a date of birth that is not known.
std::optional<bool> isProtectedChild(const SystemData& system) {
    if (!IPAddressChecker::isCoppaCountry(system.getCountry()))
        return false;
    if (system.getBirthYear() == 0 || system.getBirthMonth() == 0)
        return std::nullopt;
    return AgeUtils::isUnder13(system.getBirthYear(), system.getBirthMonth());
}

/// An id that came in the meantime, from another attempt or with a restored save, is kept.
bool storeAccount(const std::string& supportId, const std::string& secretKey) {
    Transaction transaction;
    if (SystemData system; system.getSupportId().empty()) {
        system.setSupportId(supportId);
        system.setSecretKey(secretKey);
    }
    return transaction.commit();
}

} // namespace

SupportIdManager* SupportIdManager::getInstance() {
    static auto* const instance = new SupportIdManager;
    return instance;
}

bool SupportIdManager::registerAndFetchSupportId() {
    const SystemData system;
    const bool hasCountry = !system.getCountry().empty();
    if (!system.getSupportId().empty() || (hasCountry && !TutorialStatus::isAtLeast(TutorialStep::SignedUp)))
        return false;

    if (const auto isChild = hasCountry ? isProtectedChild(system) : std::nullopt)
        send(*isChild);
    else
        handleFailure(error::kNotSignedUp);
    return true;
}

void SupportIdManager::send(bool isCoppaModeOn) {
    const json::Object body = json::ofTexts({{"isCoppaModeOn", isCoppaModeOn ? "1" : "0"}});
    GameServer::send(kRegister, body, [this](const GameServer::Reply& reply) {
        const auto* supportId = reply.find<std::string>("supportId");
        const auto* secretKey = reply.find<std::string>("secretKey");
        // An empty id is no id: it would be shown for copying and asked for again at every launch.
        if (!supportId || !secretKey || supportId->empty())
            handleFailure(reply.errorCode);
        // An id that could not be saved is asked for again, as if it had not come.
        else if (!storeAccount(*supportId, *secretKey))
            handleFailure(error::kCannotSave);
        else
            post(notif::kSupportIdDidRegistered);
    });
}

void SupportIdManager::handleFailure(const std::string& errorCode) {
    if (retryCount_ < kMaxRetries)
        retry();
    else
        post(notif::kSupportIdFailedToRegister, {{"errorCode", rill::Value(errorCode)}});
}

void SupportIdManager::retry() {
    retryDelay_ = static_cast<float>(1 << retryCount_++) * 0.125f;
    rill::Scheduler* scheduler = rill::Director::getInstance()->getScheduler();
    // An attempt that fails at once comes here from within the last timer, which would take the new one with it. A
    // retry that is merely pending keeps its time.
    if (isRetrying_)
        scheduler->unschedule(kRetryKey, this);
    scheduler->schedule(
        [this](float) {
            isRetrying_ = true;
            registerAndFetchSupportId();
            isRetrying_ = false;
        },
        this, 0, 0, retryDelay_, false, kRetryKey);
}

} // namespace bramfin
