#include "game/services/web/BannerManager.h"

#include "engine/core/Data.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/network/WebAddress.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/data/database/Transaction.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/Http.h"
#include "game/services/web/WebAddress.h"
#include "server/protocol/Json.h"
#include "server/protocol/Paths.h"

namespace bramfin {
namespace {

/// The names of a country's files.
struct Edition {
    std::string_view country;
    std::string_view banner;
    std::string_view tv;
};

constexpr Edition kEditions[] = {
    {"JP", "jp", "ja"}, {"US", "us", "us"}, {"GB", "uk", "uk"}, {"FR", "fr", "fr"},
    {"IT", "it", "it"}, {"DE", "de", "de"}, {"ES", "es", "es"}, {"CN", "sc", "sc"},
    {"TW", "tc", "tc"}, {"HK", "tc", "tc"}, {"KR", "kr", "kr"},
};

Edition playersEdition() {
    const std::string country = SystemData().getCountry();
    for (const Edition& edition : kEditions) {
        if (edition.country == country)
            return edition;
    }
    return {"", "en", "en"};
}

std::string bannerUrl(std::string_view extension) {
    return WebAddress::of(format("%s%s.%s", path::kBanners, playersEdition().banner, extension));
}

bool isWebAddress(const std::string& url) {
    return rill::network::WebAddress::parse(url).has_value();
}

rill::TextureCache* textures() {
    return rill::Director::getInstance()->getTextureCache();
}

// The notice is written as one, so that a full disk cannot leave a new address under an old time stamp.
void storeTvNotice(const json::Object& notice) {
    Transaction transaction;
    SystemData system;
    // Whatever the address, it is kept: the television refuses to open one that is not for the web.
    if (const auto* url = json::find<std::string>(notice, "url"))
        system.setTvUrl(*url);
    if (const auto timestamp = json::findInt(notice, "timestamp")) {
        if (system.getTvTimestamp() < *timestamp)
            system.setTvStatus(1);
        system.setTvTimestamp(*timestamp);
    }
    transaction.commit();
}

} // namespace

BannerManager* BannerManager::getInstance() {
    static auto* instance = new BannerManager;
    return instance;
}

void BannerManager::fetchAll() {
    fetchUrl();
    fetchImage();
    fetchTvData();
}

rill::Texture2D* BannerManager::getBannerTexture() {
    return textures()->getTextureForKey(bannerUrl("jpg"));
}

bool BannerManager::openUrl(const std::string& url) {
    rill::Application* application = rill::Application::getInstance();
    return isWebAddress(url) && application && application->openURL(url);
}

// Only a reply with the status of success is read, in all three: a host's page for a missing or refused file would
// otherwise be taken for the link, the picture or the notice.

void BannerManager::fetchUrl() {
    http::get(bannerUrl("txt"), [this](const http::Answer& answer) {
        if (!answer.isOk())
            return;
        linkUrl_ = answer.body.substr(0, answer.body.find('\0'));
        notifyIfReady();
    });
}

void BannerManager::fetchImage() {
    const std::string url = bannerUrl("jpg");
    http::get(url, [this, url](const http::Answer& answer) {
        rill::Image image;
        if (!answer.isOk() || !image.initWithImageData(rill::asBytes(answer.body)))
            return;
        textures()->addImage(&image, url);
        notifyIfReady();
    });
}

void BannerManager::fetchTvData() {
    http::get(WebAddress::of(format("%s%s.txt", path::kTvNotices, playersEdition().tv)),
              [](const http::Answer& answer) {
                  if (const auto notice = answer.isOk() ? json::parseObject(answer.body) : std::nullopt)
                      storeTvNotice(*notice);
              });
}

void BannerManager::notifyIfReady() const {
    if (hasBanner())
        post(notif::kBannerDataDidFetch);
}

} // namespace bramfin
