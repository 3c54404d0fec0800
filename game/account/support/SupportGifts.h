#pragma once

namespace bramfin::SupportGifts {

/// Asks the support desk for a gift over the running screen, and shows what came of it. One check brings one gift.
void startCheck();

} // namespace bramfin::SupportGifts
