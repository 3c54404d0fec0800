/*
 * Plays one streamed music track and a cache of short effects through the audio kit, as far as the
 * switches in SystemData allow. The manager is made on first use, when it registers the file
 * reader, a call for every frame and the table of effect ids. The cue objects lead back into
 * playBGM and playSE. The track asked for (bgmId_) and the sound that is loaded (bgmSound_) are
 * kept apart and may disagree, for instance while the music is switched off.
 */
#include "game/services/sound/SoundManager.h"

#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "game/base/DataUtil.h"
#include "game/data/system/SystemData.h"
#include "game/platform/audio/AudioSessionUtils.h"
#include "game/services/sound/CustomFileReaderForCk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace bramfin {

namespace {

/// In the order of `Bgm`.
constexpr std::string_view kTrackNames[] = {"",
                                            "bgm_home",
                                            "bgm_league_map",
                                            "bgm_town",
                                            "bgm_training",
                                            "bgm_league_pre",
                                            "bgm_league",
                                            "bgm_league_boss",
                                            "bgm_league_result",
                                            "bgm_league_lose",
                                            "bgm_event",
                                            "bgm_opening",
                                            "bgm_fishing",
                                            "bgm_fishing_result",
                                            "bgm_retire",
                                            "bgm_retire_story",
                                            "bgm_breeder_lvup",
                                            "bgm_fever",
                                            "bgm_league_champion"};

// The opening plays its introduction once and then repeats these sample frames.
constexpr int kOpeningLoopStart = 458'447;
constexpr int kOpeningLoopEnd = 916'642;

constexpr std::string_view kFadeKey = "fadeout";

// Not a static object: its sounds must not be destroyed after the audio library at exit.
SoundManager* instance = nullptr;

rill::Scheduler* scheduler() {
    return rill::Director::getInstance()->getScheduler();
}

// Indexes by the enum's value, so a track added to Bgm needs its name at the same place in the
// table.
std::string_view trackName(Bgm id) {
    return kTrackNames[static_cast<int>(id)];
}

/// The file service maps the logical path to "myassets/" and its digest, and reports a missing sound by its own name.
std::string soundPath(std::string_view name, std::string_view extension) {
    return rill::FileUtils::getInstance()->fullPathForFilename(std::string("sound_ckb/").append(name).append(extension),
                                                               1);
}

} // namespace

void EffectCue::operator()(bool loop, float volume, bool cache) const {
    SoundManager::getInstance()->playSE(name, loop, volume, cache);
}

void MusicCue::operator()(bool force) const {
    SoundManager::getInstance()->playBGM(trackName(id), id, force);
}

SoundManager* SoundManager::getInstance() {
    // The pointer is set before init() runs, so a call to getInstance() from within init() finds
    // this object instead of making a second one.
    if (!instance) {
        instance = new SoundManager;
        instance->init();
    }
    return instance;
}

void SoundManager::destroyInstance() {
    // The pointer is emptied before the release, so nothing that runs during destruction can reach
    // the dying manager through it.
    if (instance)
        std::exchange(instance, nullptr)->release();
}

bool SoundManager::init() {
    // Must precede the first load, or the kit would get the files still scrambled.
    CkSetCustomFileHandler(openSoundFile);
    scheduler()->scheduleSelectorForever(&SoundManager::update, this, 0, false);
    for (const auto& record : DataUtil::loadMasterData("se_list.json"))
        effectList_.push_back({record.at("id").asInt(), record.at("name").asString()});
    return true;
}

SoundManager::~SoundManager() {
    // The scheduler holds update() and perhaps a fade for this object, and both would otherwise
    // run on after its destruction. The director itself may already be gone.
    if (auto* director = rill::Director::findInstance())
        director->getScheduler()->unscheduleAllForTarget(this);
}

void SoundManager::update(float) {
    CkUpdate();
    // Displaced effects are destroyed here, once they have fallen silent.
    std::erase_if(displacedEffects_, [](const auto& sound) { return !sound->isPlaying(); });
}

void SoundManager::suspend() {
    CkSuspend();
}

void SoundManager::resume() {
    CkResume();
}

void SoundManager::playBGM(std::string_view name, Bgm id, bool force) {
    // Returns before the fade is touched, so a repeated request for a track that is fading out
    // lets it go on fading.
    if (id == bgmId_ && !force)
        return;
    // The fade works on whatever bgmSound_ holds, so one left over from the old track would turn
    // the new one down.
    scheduler()->unschedule(kFadeKey, this);
    // Noted before the switch is looked at, so the id is right even while the music is off.
    bgmId_ = id;
    if (SystemData().getBgmEnable() != 1)
        return;

    if (bgmSound_)
        bgmSound_->stop();
    // If loading fails, bgmSound_ is null but bgmId_ keeps the new track, so another attempt needs
    // force or a different track in between.
    bgmSound_ = CkSound::newStreamSound(soundPath(name, ".ogg"));
    if (!bgmSound_)
        return;
    bgmSound_->play();
    bgmSound_->setLoopCount(CkSound::kLoopForever);
    updateBGMVolume();
}

void SoundManager::playOpeningBGM() {
    SoundManager* manager = getInstance();
    manager->playBGM(trackName(Bgm::Opening), Bgm::Opening, false);
    if (CkSound* sound = manager->getBGMSound()) {
        // playBGM has set the whole track to repeat; these points keep the introduction out of the
        // later passes.
        sound->setLoop(kOpeningLoopStart, kOpeningLoopEnd);
        sound->setLoopCount(CkSound::kLoopForever);
    }
}

// For None and the three tracks left out, nothing happens and the present music goes on. The range
// check relies on LeagueChampion being the last enumerator: a track added after it would be turned
// away.
void SoundManager::playBGMWithId(Bgm id) {
    if (id == Bgm::Opening)
        playOpeningBGM();
    else if (id > Bgm::None && id <= Bgm::LeagueChampion && id != Bgm::LeagueMap && id != Bgm::LeagueBoss &&
             id != Bgm::LeagueLose)
        playBGM(trackName(id), id);
}

void SoundManager::setBGMSound(std::unique_ptr<CkSound> sound) {
    bgmSound_ = std::move(sound);
}

// Forgetting the id lets the next request for the same track start it again, which playBGM would
// otherwise pass over.
void SoundManager::stopBGM() {
    bgmId_ = Bgm::None;
    if (bgmSound_)
        bgmSound_->stop();
}

// The id goes here too, so a later playBGM of the same track loads it anew instead of resuming it.
void SoundManager::pauseBGM() {
    bgmId_ = Bgm::None;
    if (bgmSound_)
        bgmSound_->setPaused(true);
}

void SoundManager::fadeBGMTo(float seconds, float volume) {
    if (!bgmSound_)
        return;
    fadeTime_ = 0;
    // The starting volume is captured once and each step works out the level from the whole time
    // passed, so rounding does not add up. From 1 to 0 in 2 seconds, the level after half a second
    // is 1 + (0 - 1) * 0.5 / 2 = 0.75.
    const auto step = [this, seconds, target = volume, start = bgmSound_->getVolume()](float elapsed) {
        const float time = fadeTime_ + elapsed;
        const float level = std::min(std::max(start + (target - start) * time / seconds, 0.0f), 1.0f);
        if (bgmSound_)
            bgmSound_->setVolume(level);
        fadeTime_ = time;
        if (start > target ? level <= target : level >= target)
            scheduler()->unschedule(kFadeKey, this);
    };
    // The repeat count is as good as endless: the step ends the fade when it reaches the target,
    // unless playBGM cancels it earlier by the same key.
    scheduler()->schedule(step, this, 0, std::numeric_limits<int>::max(), 0, false, kFadeKey);
}

void SoundManager::updateBGMVolume() {
    if (bgmSound_)
        bgmSound_->setVolume(AudioSessionUtils::isOtherAudioPlaying() ? 0 : 1);
}

void SoundManager::onBGMSettingChanged(bool on) {
    // Forced, because Home may already be the noted track from a request made while the music was
    // off, and playBGM would then return at once.
    if (on)
        playHomeBGM(true);
    else if (bgmSound_)
        bgmSound_->stop();
}

int SoundManager::playSE(std::string_view name, bool loop, float volume, bool cache) {
    if (SystemData().getSeEnable() != 1)
        return 0;
    // With cache false the cache is not searched, yet loadEffect still puts the new sound into it,
    // where the next cached request finds it.
    const auto cached = cache ? effectCache_.find(name) : effectCache_.end();
    CkSound* sound = cached != effectCache_.end() ? cached->second.get() : loadEffect(name);
    if (!sound)
        return 0;
    // Set for each play, since a cached sound would otherwise keep the loop and volume of its last
    // use.
    sound->setLoopCount(loop ? CkSound::kLoopForever : 0);
    sound->setVolume(volume);
    sound->play();
    return 0;
}

void SoundManager::playSEWithId(int id) {
    const auto entry = std::ranges::find(effectList_, id, &SoundEffectEntry::id);
    playSE(entry != effectList_.end() ? std::string_view(entry->name) : std::string_view());
}

CkSound* SoundManager::loadEffect(std::string_view name) {
    // The sound holds its share of the bank's data, so the bank itself goes at once. Were banks kept, every uncached
    // effect would leave one more behind for good.
    const auto bank = CkBank::newBank(soundPath(name, ".ckb"));
    auto sound = bank ? CkSound::newBankSound(*bank, 0) : nullptr;
    if (!sound)
        return nullptr;
    // The slot is occupied only when an uncached effect is played again. Its old sound may still
    // be heard, so it moves aside until update() finds it ended. The pointer returned is borrowed
    // from the slot.
    auto& slot = effectCache_[std::string(name)];
    if (slot)
        displacedEffects_.push_back(std::move(slot));
    slot = std::move(sound);
    return slot.get();
}

} // namespace bramfin
