#include "game/ui/popups/SupportIdGate.h"

#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/account/SupportIdManager.h"
#include "game/ui/Layout.h"
#include "game/ui/popups/ErrorPopups.h"
#include "game/ui/scene/HudLayer.h"
#include "server/protocol/ErrorCodes.h"

namespace bramfin {

void requireSupportId(Node* owner, const Callback& onReady, Callback onFailed) {
    if (!SystemData().getSupportId().empty())
        return callIfSet(onReady);
    if (!NetworkUtil::isReachable())
        return ConnectionUtils::showConnectionError(std::move(onFailed));

    // The listeners hang on a node of their own, so that the first outcome ends both: a later one, of a registration
    // that another screen started, would else hide an indicator that is not this wait's, or tell of a failure twice.
    Node* wait = place(owner, Node::create(), {});
    const auto endWait = [wait] {
        HudLayer::hide();
        wait->removeFromParent();
    };
    const auto fail = [endWait, onFailed](std::string_view errorCode) {
        endWait();
        APIUtils::showError(errorCode, onFailed);
    };
    listen(wait, notif::kSupportIdDidRegistered, [endWait, onReady] {
        endWait();
        callIfSet(onReady);
    });
    listen(wait, notif::kSupportIdFailedToRegister,
           [fail](rill::EventCustom* event) { fail(rill::valueAt(payloadOf(event), "errorCode").asString()); });

    HudLayer::show();
    if (!SupportIdManager::getInstance()->registerAndFetchSupportId())
        fail(error::kNotSignedUp);
}

} // namespace bramfin
