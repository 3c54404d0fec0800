#pragma once

#include "server/protocol/Gift.h"

#include <string>
#include <string_view>

/// The gift manager's own steps that open popups. They live here, over the manager, as the services open none.
namespace bramfin::SupportGifts {

/// Asks the support desk for a gift over the running screen, and shows what came of it. One check brings one gift.
void startCheck();

/// The gift has been credited by now; the button starts the wallet's count-up.
void showItemGetPopup(const Gift& item);
void showNoItemPopup();

} // namespace bramfin::SupportGifts
