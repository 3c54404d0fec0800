#include "server/protocol/Paths.h"
#include "server/services/Services.h"

namespace bramfin::server {

/// The services run at home or on the local network, where an address tells nothing: every caller shares their country.
void addCountryService(Dispatcher& dispatcher) {
    dispatcher.addForm(path::kCountry, [&dispatcher](const Fields&) {
        return json::ofTexts({{"country", dispatcher.config().country}});
    });
}

} // namespace bramfin::server
