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

std::string soundPath(std::string_view name, std::string_view extension) {
    return rill::FileUtils::getInstance()->fullPathForFilename(std::string("sound_ckb/").append(name).append(extension),
                                                               1);
}

} // namespace

void EffectCue::operator()(bool loop, float volume, bool cache) const {
    SoundManager::getInstance()->playSE(name, loop, volume, cache);
}

void MusicCue::operator()(bool force) const {
    SoundManager::getInstance()->playBGM(id, force);
}

SoundManager* SoundManager::getInstance() {
    if (!instance)
        instance = new SoundManager;
    return instance;
}

void SoundManager::destroyInstance() {
    if (instance)
        std::exchange(instance, nullptr)->release();
}

SoundManager::SoundManager() {
    CkSetCustomFileHandler(openSoundFile);
    scheduler()->scheduleUpdate(this, 0, false);
    for (const auto& record : DataUtil::loadMasterData("se_list.json"))
        effectList_.push_back({record.at("id").asInt(), record.at("name").asString()});
}

SoundManager::~SoundManager() {
    if (auto* director = rill::Director::findInstance())
        director->getScheduler()->unscheduleAllForTarget(this);
}

void SoundManager::update(float) {
    CkUpdate();
    std::erase_if(displacedEffects_, [](const auto& sound) { return !sound->isPlaying(); });
}

void SoundManager::suspend() {
    CkSuspend();
}

void SoundManager::resume() {
    CkResume();
}

void SoundManager::playBGM(Bgm id, bool force) {
    if (id == bgmId_ && !force)
        return;
    scheduler()->unschedule(kFadeKey, this);
    bgmId_ = id;
    if (SystemData().getBgmEnable() != 1)
        return;

    bgmSound_ = CkSound::newStreamSound(soundPath(kTrackNames[static_cast<int>(id)], ".ogg"));
    if (!bgmSound_)
        return;
    bgmSound_->play();
    bgmSound_->setLoopCount(CkSound::kLoopForever);
    updateBGMVolume();
    if (id == Bgm::Opening)
        bgmSound_->setLoop(kOpeningLoopStart, kOpeningLoopEnd);
}

void SoundManager::playBGMWithId(Bgm id) {
    if (id != Bgm::None && id != Bgm::LeagueMap && id != Bgm::LeagueBoss && id != Bgm::LeagueLose)
        playBGM(id);
}

void SoundManager::setBGMSound(std::unique_ptr<CkSound> sound) {
    bgmSound_ = std::move(sound);
}

void SoundManager::stopBGM() {
    bgmId_ = Bgm::None;
    if (bgmSound_)
        bgmSound_->stop();
}

void SoundManager::pauseBGM() {
    bgmId_ = Bgm::None;
    if (bgmSound_)
        bgmSound_->setPaused(true);
}

void SoundManager::fadeBGMTo(float seconds, float volume) {
    if (!bgmSound_)
        return;
    fadeTime_ = 0;
    // The last step lands on the volume asked for, where a straight line through it would pass it by a frame's
    // share of the fade.
    const auto step = [this, seconds, volume, start = bgmSound_->getVolume()](float elapsed) {
        fadeTime_ += elapsed;
        const float progress = fadeTime_ < seconds ? fadeTime_ / seconds : 1;
        bgmSound_->setVolume(std::clamp(std::lerp(start, volume, progress), 0.0f, 1.0f));
        if (progress == 1 || start == volume)
            scheduler()->unschedule(kFadeKey, this);
    };
    scheduler()->scheduleForever(step, this, 0, false, kFadeKey);
}

void SoundManager::updateBGMVolume() {
    if (bgmSound_)
        bgmSound_->setVolume(AudioSessionUtils::isOtherAudioPlaying() ? 0 : 1);
}

void SoundManager::applyBgmSwitch(bool on) {
    if (on)
        playBGM(Bgm::Home, true);
    else if (bgmSound_)
        bgmSound_->stop();
}

void SoundManager::playSE(std::string_view name, bool loop, float volume, bool cache) {
    if (SystemData().getSeEnable() != 1)
        return;
    const auto cached = cache ? effectCache_.find(name) : effectCache_.end();
    CkSound* sound = cached != effectCache_.end() ? cached->second.get() : loadEffect(name);
    if (!sound)
        return;
    sound->setLoopCount(loop ? CkSound::kLoopForever : 0);
    sound->setVolume(volume);
    sound->play();
}

void SoundManager::playSEWithId(int id) {
    const auto entry = std::ranges::find(effectList_, id, &SoundEffectEntry::id);
    playSE(entry != effectList_.end() ? std::string_view(entry->name) : std::string_view());
}

CkSound* SoundManager::loadEffect(std::string_view name) {
    const auto bank = CkBank::newBank(soundPath(name, ".ckb"));
    auto sound = bank ? CkSound::newBankSound(*bank, 0) : nullptr;
    if (!sound)
        return nullptr;
    auto& slot = effectCache_[std::string(name)];
    if (slot)
        displacedEffects_.push_back(std::move(slot));
    slot = std::move(sound);
    return slot.get();
}

} // namespace bramfin
