/*
 * Loads animation definitions together with their sprites and keeps them by path. A load parses
 * the file, gives each image its sprite and only then stores the result, so a file with a format
 * error leaves an earlier entry as it was. Image name prefixes are kept apart from the definitions
 * and are applied during a load.
 */
#include "game/flipbook/FlipbookDefCache.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/flipbook/FlipbookSprite.h"

namespace bramfin::Flipbook {

FlipbookDefCache& FlipbookDefCache::getInstance() {
    // Never destroyed: at exit there is no GL context left in which its textures could be deleted.
    static FlipbookDefCache& cache = *std::make_unique<FlipbookDefCache>().release();
    return cache;
}

std::shared_ptr<const FlipbookMainDef> FlipbookDefCache::getFlipbookMainDef(std::string_view flbPath) {
    const std::string path(flbPath);
    // A failed load leaves no entry, so a later call for the same path tries the file again.
    return definitions_.contains(path) || loadFlipbookMainDef(path) ? definitions_.at(path) : nullptr;
}

bool FlipbookDefCache::loadFlipbookMainDef(const std::string& flbPath) {
    try {
        auto definition = FlipbookMainDef::parse(rill::FileUtils::getInstance()->getDataFromFile(flbPath));
        loadSprites(definition, flbPath);
        emptyOnReset();
        definitions_[flbPath] = std::make_shared<const FlipbookMainDef>(std::move(definition));
        return true;
    } catch (const FlipbookFormatError& error) {
        rill::log("%s: %s", flbPath.c_str(), error.what());
        return false;
    }
}

std::shared_ptr<const FlipbookMainDef> FlipbookDefCache::findFlipbookMainDef(std::string_view flbPath) const {
    const auto found = definitions_.find(flbPath);
    return found != definitions_.end() ? found->second : nullptr;
}

void FlipbookDefCache::unloadFlipbookMainDef(std::string_view flbPath) {
    definitions_.erase(std::string(flbPath));
}

// An entry already in the cache keeps its images until the file is loaded again. Neither an unload
// nor a reset drops the prefix.
void FlipbookDefCache::setImageNamePrefix(std::string_view flbPath, std::string_view prefix) {
    prefixes_[std::string(flbPath)] = prefix;
}

void FlipbookDefCache::loadSprites(FlipbookMainDef& definition, std::string_view flbPath) const {
    // The folder, without its separator, and "/" between it and each image's name.
    const std::size_t nameOffset = fileNameOffset(flbPath);
    const std::string folder = nameOffset > 0 ? std::string(flbPath.substr(0, nameOffset - 1)) + '/' : std::string();
    // "anim/fish.flb" looks for "anim/fish.plist", whose frames come from "anim/fish.png". Without
    // the sheet, the map stays empty and no frames are registered.
    const std::string sheetPath = std::string(flbPath.substr(0, flbPath.rfind('.'))) + ".plist";
    const rill::FileUtils* files = rill::FileUtils::getInstance();
    const rill::ValueMap sheet =
        files->isFileExist(sheetPath) ? files->getValueMapFromFile(sheetPath) : rill::ValueMap{};

    // The frames are needed only while the sprites are made. Left behind, they could hide another animation's images.
    rill::SpriteFrameCache* frames = rill::SpriteFrameCache::getInstance();
    if (!sheet.empty())
        frames->addSpriteFramesWithDictionary(sheet, sheetPath.substr(0, sheetPath.rfind('.')) + ".png");
    const auto prefix = prefixes_.find(flbPath);
    for (FlipbookImage& image : definition.images) {
        // The prefix joins the name before the folder does: with "blue_", the image "fin.png" in
        // "anim/" is loaded as "anim/blue_fin.png".
        if (prefix != prefixes_.end())
            image.name.insert(0, prefix->second);
        image.sprite = LoadFlipbookSprite(folder + image.name);
    }
    if (!sheet.empty())
        frames->removeSpriteFramesFromDictionary(sheet);
}

void FlipbookDefCache::emptyOnReset() {
    // The exchange raises the flag and returns its former value, so only the first load since the
    // start or the last reset adds a listener.
    if (std::exchange(awaitsReset_, true))
        return;
    const auto empty = [this](rill::EventCustom*) {
        definitions_.clear();
        awaitsReset_ = false; // The reset removes the listener as well.
    };
    rill::Director::getInstance()->getEventDispatcher()->addCustomEventListener(rill::Director::kEventReset, empty);
}

bool LoadFlipbookMainDef(FlipbookDefCache& cache, const std::string& flbPath) {
    return cache.loadFlipbookMainDef(flbPath);
}

std::shared_ptr<const FlipbookMainDef> GetFlipbookMainDef(FlipbookDefCache& cache, std::string_view flbPath) {
    return cache.getFlipbookMainDef(flbPath);
}

void SetImageNamePrefix(std::string_view flbPath, std::string_view prefix) {
    FlipbookDefCache::getInstance().setImageNamePrefix(flbPath, prefix);
}

void UnloadFlipbookMainDef(std::string_view flbPath) {
    FlipbookDefCache::getInstance().unloadFlipbookMainDef(flbPath);
}

// The pointers carry no ownership and stay good only while the cache or someone else holds the
// definition. A path that is not cached gives an empty list.
std::vector<const FlipbookSprite*> GetFlipbookSpriteIds(std::string_view flbPath) {
    std::vector<const FlipbookSprite*> sprites;
    if (const auto definition = FlipbookDefCache::getInstance().findFlipbookMainDef(flbPath)) {
        for (const FlipbookImage& image : definition->images)
            sprites.push_back(image.sprite.get());
    }
    return sprites;
}

} // namespace bramfin::Flipbook
