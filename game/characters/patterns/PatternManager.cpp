#include "game/characters/patterns/PatternManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/DataUtil.h"
#include "game/base/LayoutFile.h"
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/characters/patterns/PatternUtils.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/flipbook/FlipbookNode.h"

#include <algorithm>

namespace bramfin {

namespace {

constexpr int kMale = 1;
constexpr int kPlainPatternId = 1;
/// In the order in which a new fish needs them.
constexpr PatternSlot kGrowthSlots[] = {PatternSlot::Child2, PatternSlot::Child1, PatternSlot::Mine};

rill::FileUtils& files() {
    return *rill::FileUtils::getInstance();
}

/// A file of a slot, relative to the writable folder.
std::string inSlot(PatternSlot slot, std::string_view fileName) {
    return format("%s/%s", PatternManager::getSlotName(slot), fileName);
}

/// Without a file name, the slot's folder.
std::string fullPath(PatternSlot slot, std::string_view fileName = {}) {
    return files().getWritablePath() + inSlot(slot, fileName);
}

std::string timerKey(PatternSlot slot) {
    return format("next_texture_%d", slot);
}

} // namespace

struct PatternManager::Run {
    PatternSlot slot;
    GrowthType size;
    bool isMale;
    PatternFile pattern;
    /// The labels whose parts are wanted; none stands for all.
    std::vector<std::string> labels;
};

PatternManager* PatternManager::getInstance() {
    static PatternManager* const instance = new PatternManager;
    return instance;
}

void PatternManager::loadPartList() {
    const LayoutFile parts = LayoutFile::load("bramfin/Bramfin.json");
    for (const std::string& key : parts.keys())
        partList_[key] = parts[key].string();
}

// Names

std::string_view PatternManager::getSlotName(PatternSlot slot) {
    switch (slot) {
    case PatternSlot::Child1:
        return "child1";
    case PatternSlot::Child2:
        return "child2";
    case PatternSlot::Prev:
        return "prev";
    case PatternSlot::Enemy:
        return "ene";
    default:
        return "mine";
    }
}

std::string_view PatternManager::getGrowthName(GrowthType size) {
    return size == GrowthType::Mini ? "mini" : size == GrowthType::Micro ? "micro" : "normal";
}

std::string PatternManager::getPatternFilePath(int patternId, GrowthType size) {
    const bool young = size == GrowthType::Mini || size == GrowthType::Micro;
    return format("bramfin/%s/json/%d.json", getGrowthName(size),
                  young ? FishingManager::getPatternGroupId(patternId) : patternId);
}

std::string PatternManager::getAnimationPath(PatternSlot slot) const {
    return fullPath(slot, "Bramfin.flb");
}

std::string PatternManager::getPartFileName(const PatternData& part) const {
    const auto entry = partList_.find(part.partKey + ".png");
    return entry != partList_.end() ? entry->second : "";
}

// Runs

void PatternManager::createAllTextures() {
    const int patternId = B::getInstance()->getPatternId();
    for (const PatternSlot slot : kGrowthSlots)
        createTextures(patternId != 0 ? patternId : kPlainPatternId, slot);
}

void PatternManager::createTextures(int patternId, PatternSlot slot) {
    startRun(slot, patternId, growthTypeOf(slot), B::getInstance()->getGender(), {});
}

void PatternManager::createChild2Textures(int patternId) {
    startRun(PatternSlot::Child2, patternId, GrowthType::Micro, B::getInstance()->getGender(), {"wait", "hop"});
}

void PatternManager::createEnemyTextures(int patternId, GrowthType size, int gender) {
    startRun(PatternSlot::Enemy, patternId, size, gender, {"hop-plain", "hop", "stop"});
}

int PatternManager::getTotalPartCount() const {
    int total = 0;
    for (const PatternSlot slot : kGrowthSlots)
        total += totalCounts_.contains(slot) ? totalCounts_.at(slot) : 0;
    return total;
}

void PatternManager::startRun(PatternSlot slot, int patternId, GrowthType size, int gender,
                              std::vector<std::string> labels) {
    removeTextures(slot);
    Run run{slot, size, gender == kMale, loadPatternFile(patternId, size), std::move(labels)};
    // Without its animation a slot must never look complete. The run still finishes, for those who wait for it.
    if (!files().createDirectory(fullPath(slot)) ||
        !DataUtil::copyToWritablePath("animations/actors/Bramfin.flb", inSlot(slot, "Bramfin.flb")))
        run.pattern.parts.clear();
    doneCounts_[slot] = 0;
    totalCounts_[slot] = static_cast<int>(run.pattern.parts.size());
    nextIndices_[slot] = 0;
    // The first part is made at once, and each of the others on the frame after the one before it. One timer serves
    // the whole run: a part is written while its step runs, so a one-shot for the next step, scheduled under the same
    // key from inside the one that is firing, would only retune that one and the run would stop.
    const auto shared = std::make_shared<Run>(std::move(run));
    const auto step = [this, shared] {
        // The slot travels as the growth type of the same number.
        createNextTexture(shared->pattern.parts, nextIndices_[shared->slot], shared->isMale,
                          static_cast<GrowthType>(shared->slot), std::string(getSlotName(shared->slot)),
                          std::string(getGrowthName(shared->size)), shared->pattern.colors, shared->labels);
    };
    steps_[slot] = step;
    rill::Director::getInstance()->getScheduler()->scheduleForever([step](float) { step(); }, this, 0, false,
                                                                   timerKey(slot));
    step();
}

void PatternManager::createNextTexture(const std::vector<PatternData>& parts, int index, bool isMale,
                                       GrowthType slotType, const std::string& slotName, const std::string& sizeClass,
                                       const PatternColors& colors, const std::vector<std::string>& labels) {
    const auto slot = static_cast<PatternSlot>(slotType);
    if (writing_[slot]) // The part before is not written yet.
        return;
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size())
        return onTextureCreated(slot);
    const PatternData& part = parts[static_cast<std::size_t>(index)];
    writing_[slot] = true;
    const int run = runNumbers_[slot];
    // What the part's file holds is not looked at: every part written counts as one finished part.
    writePart(part, isMale, slotName, sizeClass, colors, labels,
              [this, slot, run, index, name = slotName + "/" + part.partKey](bool written) {
                  // The answer comes in the middle of drawing, where what the listeners do to the scene would pull
                  // nodes from under the renderer: it is taken up before the next frame's updates.
                  rill::Director::getInstance()->getScheduler()->performOnMainThread([=, this] {
                      if (run != runNumbers_[slot])
                          return;
                      writing_[slot] = false;
                      if (!written)
                          rill::log("Cannot make the texture %s", name.c_str());
                      ++doneCounts_[slot];
                      nextIndices_[slot] = index + 1;
                      onTextureCreated(slot);
                      // The next part is drawn in this same frame, when the run goes on.
                      if (run == runNumbers_[slot])
                          steps_[slot]();
                  });
              });
}

void PatternManager::onTextureCreated(PatternSlot slot) {
    if (doneCounts_[slot] < totalCounts_[slot])
        return post(notif::kPatternCreatePer);
    stopRun(slot);
    scrambleTextures(slot);
    post(notif::kPatternCreateFinish);
}

void PatternManager::scrambleTextures(PatternSlot slot) const {
    for (const auto& [key, fileName] : partList_) {
        if (const std::string path = fullPath(slot, fileName); files().isFileExist(path))
            DataUtil::scrambleFile(path);
    }
}

PatternFile PatternManager::loadPatternFile(int patternId, GrowthType size) const {
    return bramfin::loadPatternFile(getPatternFilePath(patternId, size));
}

void PatternManager::writePart(const PatternData& part, bool isMale, const std::string& slotName,
                               const std::string& sizeClass, const PatternColors& colors,
                               const std::vector<std::string>& labels, std::function<void(bool)> onDone) const {
    const std::string fileName = getPartFileName(part);
    if (fileName.empty())
        return onDone(false);
    const std::string output = slotName + "/" + fileName;
    const bool wanted = labels.empty() || std::ranges::count(labels, part.label) > 0;
    if (wanted)
        PatternUtils::createTexture(part, sizeClass, output, isMale, colors, std::move(onDone));
    else
        PatternUtils::createDummyTexture(part, sizeClass, output, std::move(onDone));
}

void PatternManager::stopRun(PatternSlot slot) {
    rill::Director::getInstance()->getScheduler()->unschedule(timerKey(slot), this);
    // A part still being written belongs to the run that ends here.
    ++runNumbers_[slot];
    writing_[slot] = false;
}

// Slots

bool PatternManager::hasTextures(PatternSlot slot, std::string_view prefix) const {
    const std::string marker = prefix.empty() ? "" : std::string(prefix) + "_";
    return files().isFileExist(getAnimationPath(slot)) && std::ranges::all_of(partList_, [&](const auto& part) {
               return part.first.find(marker) == std::string::npos || files().isFileExist(fullPath(slot, part.second));
           });
}

std::vector<std::string> PatternManager::getTextureFiles(PatternSlot slot) const {
    std::vector<std::string> paths;
    for (const auto& [key, fileName] : partList_) {
        const std::string composed = fullPath(slot, fileName);
        paths.push_back(files().isFileExist(composed) ? composed : "animations/actors/" + fileName);
    }
    return paths;
}

/// Its textures leave the cache too, so that no later fish is drawn from pictures whose files are gone.
void PatternManager::removeTextures(PatternSlot slot) {
    stopRun(slot);
    releaseTextures(slot);
    files().removeDirectory(fullPath(slot));
}

void PatternManager::removeAllTextures() {
    for (const PatternSlot slot :
         {PatternSlot::Mine, PatternSlot::Child1, PatternSlot::Child2, PatternSlot::Enemy, PatternSlot::Prev})
        removeTextures(slot);
}

void PatternManager::releaseTextures(PatternSlot slot) {
    Flipbook::FlipbookNode::unloadSpriteSheet(getAnimationPath(slot));
    for (const auto& [key, fileName] : partList_)
        rill::Director::getInstance()->getTextureCache()->removeTextureForKey(fullPath(slot, fileName));
}

void PatternManager::moveMineToPrev() {
    if (!files().isDirectoryExist(fullPath(PatternSlot::Mine)))
        return;
    // Both slots change hands, so neither may be served from the caches again.
    removeTextures(PatternSlot::Prev);
    stopRun(PatternSlot::Mine);
    releaseTextures(PatternSlot::Mine);
    files().renameFile(fullPath(PatternSlot::Mine), fullPath(PatternSlot::Prev));
}

} // namespace bramfin
