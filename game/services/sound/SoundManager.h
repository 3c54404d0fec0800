#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

class CkSound;

/// The music tracks.
enum class Bgm {
    None,
    Home,
    LeagueMap,
    Town,
    Training,
    LeaguePre,
    League,
    LeagueBoss,
    LeagueResult,
    LeagueLose,
    Event,
    Opening,
    Fishing,
    FishingResult,
    Retire,
    RetireStory,
    BreederLevelUp,
    Fever,
    LeagueChampion,
};

/// One effect as a function: `SoundManager::playSelectSE()`. The arguments are those of `SoundManager::playSE`.
struct EffectCue {
    void operator()(bool loop = false, float volume = 1, bool cache = true) const;
    std::string_view name;
};

/// One track as a function: `SoundManager::playHomeBGM()`. The argument is that of `SoundManager::playBGM`.
struct MusicCue {
    void operator()(bool force = false) const;
    Bgm id;
};

/// The game's music and effects: one track at a time and any number of effects, as the player's two switches allow.
/// A sound that cannot be loaded is passed over in silence.
class SoundManager : public rill::Ref {
public:
    static SoundManager* getInstance();
    static void destroyInstance();

    SoundManager() = default;
    ~SoundManager() override;

    /// The seconds that the running fade has taken so far.
    virtual float getFadeTime() const { return fadeTime_; }
    virtual void setFadeTime(float seconds) { fadeTime_ = seconds; }
    /// The track asked for last, whether or not the music is switched on.
    virtual Bgm getBGMId() const { return bgmId_; }
    virtual void setBGMId(Bgm id) { bgmId_ = id; }
    virtual CkSound* getBGMSound() const { return bgmSound_.get(); }
    virtual void setBGMSound(std::unique_ptr<CkSound> sound);

    /// Reads the files of the kit through the descrambling reader, pumps the kit every frame and reads the list of
    /// effects.
    bool init();
    void update(float seconds);
    void suspend();
    void resume();

    /// Starts a track and loops it. The one asked for last goes on as it is, even if faded out, unless `force` is set.
    void playBGM(std::string_view name, Bgm id, bool force = false);

    /// Goes back to a track after an interlude. The league map's, the master's and the defeat's are not taken up again.
    void playBGMWithId(Bgm id);

    void stopBGM();
    void pauseBGM();

    /// A fade that is asked for during another only starts that one over.
    void fadeBGMTo(float seconds, float volume);
    void fadeOutBGM(float seconds) { fadeBGMTo(seconds, 0); }

    /// Full volume, or silence while another program plays.
    void updateBGMVolume();

    /// Follows the music switch after it has been stored.
    void onBGMSettingChanged(bool on);

    /// A cached effect is loaded once, and starts over if it is still sounding. An uncached one overlaps itself.
    /// Gives 0.
    int playSE(std::string_view name, bool loop = false, float volume = 1, bool cache = true);

    /// Plays an effect of "se_list.json"; an id that is not there asks for the effect without a name.
    void playSEWithId(int id);

    static constexpr MusicCue playHomeBGM{Bgm::Home};
    static constexpr MusicCue playLeagueMapBGM{Bgm::LeagueMap};
    static constexpr MusicCue playTownBGM{Bgm::Town};
    static constexpr MusicCue playTrainingBGM{Bgm::Training};
    static constexpr MusicCue playLeaguePreBGM{Bgm::LeaguePre};
    static constexpr MusicCue playLeagueBGM{Bgm::League};
    static constexpr MusicCue playLeagueBossBGM{Bgm::LeagueBoss};
    static constexpr MusicCue playLeagueResultBGM{Bgm::LeagueResult};
    static constexpr MusicCue playLeagueLoseBGM{Bgm::LeagueLose};
    static constexpr MusicCue playEventBGM{Bgm::Event};
    /// After its first pass the opening repeats a part of itself.
    static void playOpeningBGM();
    static constexpr MusicCue playFishingBGM{Bgm::Fishing};
    static constexpr MusicCue playFishingResultBGM{Bgm::FishingResult};
    static constexpr MusicCue playRetireBGM{Bgm::Retire};
    static constexpr MusicCue playRetireStoryBGM{Bgm::RetireStory};
    static constexpr MusicCue playBreederLevelUpBGM{Bgm::BreederLevelUp};
    static constexpr MusicCue playFeverBGM{Bgm::Fever};
    static constexpr MusicCue playLeagueChampionBGM{Bgm::LeagueChampion};

    static constexpr EffectCue playSelectSE{"se_select"};
    static constexpr EffectCue playCancelSE{"se_cancel"};
    static constexpr EffectCue playTabSE{"se_tab"};
    static constexpr EffectCue playTouchSE{"se_touch"};
    static constexpr EffectCue playCameraSE{"se_camera"};
    static constexpr EffectCue playItemSE{"se_item"};
    static constexpr EffectCue playGetItemSE{"se_get_item"};
    static constexpr EffectCue playCoinSE{"se_coin"};
    static constexpr EffectCue playDiaSE{"se_dia"};
    static constexpr EffectCue playBuyShopCoinSE{"se_buyshop_coin"};
    static constexpr EffectCue playBuyShopDiaSE{"se_buyshop_dia"};
    static constexpr EffectCue playFeverSE{"se_fever"};
    static constexpr EffectCue playBramfinCrySE{"se_tollop"};
    static constexpr EffectCue playDrakkowSE{"se_drakkow"};
    static constexpr EffectCue playNoiseSE{"se_noise"};
    static constexpr EffectCue playPowerUpSE{"se_powerup"};
    static constexpr EffectCue playBonusUpSE{"se_bonus_up"};
    static constexpr EffectCue playCandyRankupSE{"se_candi_rankup"};
    static constexpr EffectCue playWaterSE{"se_water"};
    static constexpr EffectCue playSplashSE{"se_splash"};
    static constexpr EffectCue playEatSE{"se_eat"};
    static constexpr EffectCue playJumpSE{"se_jump"};
    static constexpr EffectCue playEnergySE{"se_energy"};
    static constexpr EffectCue playBombSE{"se_bomb"};
    static constexpr EffectCue playShineSE{"se_shine"};
    static constexpr EffectCue playShineASE{"se_shine_a"};
    static constexpr EffectCue playShineBSE{"se_shine_b"};
    static constexpr EffectCue playZelkieGetSE{"se_zelkie_get"};
    static constexpr EffectCue playSandbagSE{"se_sandbag"};
    static constexpr EffectCue playTrainingSuccessSE{"se_training_success"};
    static constexpr EffectCue playLeagueOpeningSE{"se_league_opening"};
    static constexpr EffectCue playLeagueHopSE{"se_league_hop"};
    static constexpr EffectCue playLeagueHoleSE{"se_league_hole"};
    static constexpr EffectCue playLeagueCheerSmallSE{"se_league_cheer_s"};
    static constexpr EffectCue playLeagueCheerLargeSE{"se_league_cheer_l"};
    static constexpr EffectCue playLeagueCheerExtraLargeSE{"se_league_cheer_xl"};
    static constexpr EffectCue playLeagueVictorySE{"se_league_victory"};
    static constexpr EffectCue playLeagueLoseSE{"se_league_lose"};

private:
    struct SoundEffectEntry {
        int id;
        std::string name;
    };

    CkSound* loadEffect(std::string_view name);

    float fadeTime_ = 0;
    Bgm bgmId_ = Bgm::None;
    std::unique_ptr<CkSound> bgmSound_;
    std::vector<SoundEffectEntry> effectList_;
    std::map<std::string, std::unique_ptr<CkSound>, std::less<>> effectCache_;
    std::vector<std::unique_ptr<CkSound>> displacedEffects_; ///< Out of the cache, and kept until they have ended.
};

} // namespace bramfin
