/*
 * Draws one ranking line and fetches its picture late, so that lines scrolled past quickly cost no
 * download. The table reuses cells, so initCell() rebuilds everything for a new record, and both
 * the wait and the answer of the former record have to be kept from reaching the new one.
 */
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

void RankingCell::initCell(FBManager::FBUserData record, int index, Size cellSize) {
    // The waiting fetch holds the old address but reads the id from record_ when it runs. Left
    // alone, it would show the former player's picture under the new player's id.
    if (rill::Action* pending = std::exchange(pendingPicture_, nullptr))
        stopAction(pending);
    cellSize_ = cellSize;
    removeAllChildren();
    record_ = std::move(record);
    content_ = place(this, Node::create(), cellSize.center(), anchor::kCenter);
    content_->setContentSize({514, cellSize.height});
    if (!pictureLoader_)
        pictureLoader_ = std::make_unique<FBManager>();

    place(content_, Sprite::create(), {112, 37});
    if (!record_.hasNoPicture)
        loadPicture();
    place(content_, bodyLabel(format("%d.", index + 1), 26), {43, 36});
    Label* name = leftAligned(boxed(bodyLabel(record_.name, 22), {200, 60}));
    name->setLineSpacing(-5);
    place(content_, name, {164, 36}, anchor::kLeft);
    place(content_, bodyLabel(NumberUtil::formatMeters(record_.score), 32), {451, 35});
    place(content_, sprite("images/menu_ranking_underline.png"), {257, 5});
}

void RankingCell::loadPicture() {
    const std::string address = FBGraph::meProfilePictureURL(record_.fbid, kPicturePixels);
    // A picture already in the texture cache is shown at once, without the wait.
    if (auto* cached = rill::Director::getInstance()->getTextureCache()->getTextureForKey(address))
        return showPicture(cached, record_.fbid);
    const auto fetch = [this, address] {
        pictureLoader_->fetchUserIcon(address, record_.fbid,
                                      [this](auto* texture, auto fbid) { showPicture(texture, fbid); });
    };
    // The last step clears the pointer, so that initCell() does not stop an action that has
    // already ended.
    pendingPicture_ = run(this, delay(kPictureDelaySeconds), call(fetch), call([this] { pendingPicture_ = nullptr; }));
}

void RankingCell::showPicture(rill::Texture2D* texture, std::uint64_t fbid) {
    // The cell may have been given another record while the download ran, and a picture for the
    // former id is then dropped.
    if (fbid != record_.fbid || !content_)
        return;
    // Without a texture the sprite is empty and shows nothing.
    place(content_, texture ? Sprite::createWithTexture(texture) : Sprite::create(), {112, 37});
}

} // namespace bramfin
