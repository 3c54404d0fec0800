#pragma once

#include <string_view>

/// Records what the player does, once the country and the age are known to allow it. Sessions and events go by the
/// consent found at launch or given since; spends, purchases and the rank ask the save each time.
namespace bramfin::AnalyticsUtils {

void init();
void allowAndStart();

/// A session lasts while the game is in the foreground.
void start();
void stop();

void trackEvent(std::string_view category, std::string_view name);
void trackSpend(std::string_view category, std::string_view name, int dia);
void trackPurchase(std::string_view productId, double price, std::string_view currencyCode);
void setRankProfile(int rank);

} // namespace bramfin::AnalyticsUtils
