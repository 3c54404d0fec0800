#pragma once

#include "server/Dispatcher.h"

/// Each service is one file, with one function that makes its tables and registers its calls.
namespace bramfin::server {

void addAccountService(Dispatcher& dispatcher);
void addBackupService(Dispatcher& dispatcher);
void addCountryService(Dispatcher& dispatcher);
void addGiftService(Dispatcher& dispatcher);
void addReceiptService(Dispatcher& dispatcher);
void addSiteService(Dispatcher& dispatcher);
void addSocialService(Dispatcher& dispatcher);
void addWordFilterService(Dispatcher& dispatcher);

inline void addAllServices(Dispatcher& dispatcher) {
    addAccountService(dispatcher);
    addBackupService(dispatcher);
    addCountryService(dispatcher);
    addGiftService(dispatcher);
    addReceiptService(dispatcher);
    addSiteService(dispatcher);
    addSocialService(dispatcher);
    addWordFilterService(dispatcher);
}

/// A file of the bundle's folder "site/". Asking for one that is not there is refused.
Response serveSiteFile(const Config& config, std::string_view name);

/// The "supportId" of a call whose "secretKey" proves it. Any other call is refused.
const std::string& authenticate(Database& database, const Fields& fields);

} // namespace bramfin::server
