#include "game/notes/ranking/RankingCell.h"

#include "engine/director/Director.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {
namespace {

constexpr int kPicturePixels = 44;
constexpr float kPictureDelaySeconds = 0.5f;

} // namespace

void RankingCell::initCell(const FBManager::FBUserData& record, int index, Size cellSize) {
    removeAllChildren(); // A picture request that is still waiting ends with the old content.
    fbid_ = record.fbid;
    content_ = place(this, Node::create(), cellSize.center(), anchor::kCenter);
    content_->setContentSize({514, cellSize.height});

    Label* name = leftAligned(boxed(bodyLabel(record.name, 22), {200, 60}));
    name->setLineSpacing(-5);
    place(content_, Sprite::create(), {112, 37});
    place(content_, bodyLabel(format("%d.", index + 1), 26), {43, 36});
    place(content_, name, {164, 36}, anchor::kLeft);
    // Shrunk where a language writes lengths too wide for the end of the row.
    place(content_, fit(bodyLabel(NumberUtil::formatMeters(record.score), 32), 150), {451, 35});
    place(content_, sprite("images/menu_ranking_underline.png"), {257, 5});
    if (!record.hasNoPicture)
        loadPicture();
}

void RankingCell::loadPicture() {
    const std::string address = FBGraph::meProfilePictureURL(fbid_, kPicturePixels);
    if (auto* cached = rill::Director::getInstance()->getTextureCache()->getTextureForKey(address))
        return showPicture(cached, fbid_);
    after(content_, kPictureDelaySeconds, [this, address] {
        pictureLoader_.fetchUserIcon(address, fbid_, [this](auto* texture, auto fbid) { showPicture(texture, fbid); });
    });
}

void RankingCell::showPicture(rill::Texture2D* texture, std::uint64_t fbid) {
    if (texture && fbid == fbid_)
        place(content_, Sprite::createWithTexture(texture), {112, 37});
}

} // namespace bramfin
