/*
 * Plays music and effects through SoundManager on a loopback audio device and judges them by the
 * level of the samples it renders. levelAfter moves the scheduler and the device forward together,
 * so fades and playback advance only as far as a test asks. The last tests on files work without
 * the manager: one reads a scrambled file through the reader, the other decodes each listed track
 * and measures its samples.
 */
#include "game/services/sound/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSession.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "game/base/SoundCipher.h"
#include "game/data/system/SystemData.h"
#include "game/services/sound/CustomFileReaderForCk.h"
#include "tests/support/GameDataTest.h"

#include <cmath>
#include <numeric>

namespace bramfin {
namespace {

constexpr int kRate = rill::AudioDevice::kDefaultRate;
// Levels are root mean squares. A level between the two limits counts as neither silent nor
// audible, so a faint remainder fails either check.
constexpr double kSilent = 1e-4;
constexpr double kAudible = 0.01;

// Samples become double before they are squared, so 16-bit values cannot overflow the sum. An
// empty vector gives NaN, which fails every greater-than or less-than check.
template <class Sample>
double rootMeanSquare(const std::vector<Sample>& samples) {
    const auto addSquare = [](double sum, double sample) { return sum + sample * sample; };
    return std::sqrt(std::accumulate(samples.begin(), samples.end(), 0.0, addSquare) / samples.size());
}

class Sound : public test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        rill::AudioDevice::setOutput(rill::AudioDevice::Output::Loopback);
        // The session is shared between tests, and one of them reports other audio as playing;
        // without this reset its condition would silence the tests that follow.
        rill::AudioSession::shared().conditions = {};
        CkInit();
    }

    // The manager goes while the sound library is still running, the reverse of the order in which
    // SetUp makes things ready.
    void TearDown() override {
        SoundManager::destroyInstance();
        CkShutdown();
        GameDataTest::TearDown();
    }

    /// Runs frames of a tenth of a second, and gives the level of the last.
    static double levelAfter(double seconds) {
        double level = 0;
        // Rounding keeps the count whole: 1.1 seconds are 11 frames even where the product is not
        // exactly 11. The scheduler runs before the rendering, so a volume set in a frame is heard
        // in that same frame.
        for (int frame = 0; frame < std::lround(seconds * 10); ++frame) {
            rill::Director::getInstance()->getScheduler()->update(0.1f);
            level = rootMeanSquare(rill::AudioDevice::acquire()->render(kRate / 10));
        }
        return level;
    }
};

TEST_F(Sound, MusicPlaysFadesAndStaysFadedUntilForced) {
    SoundManager::playHomeBGM();
    const double unfaded = levelAfter(1.1);
    EXPECT_GT(unfaded, kAudible);

    SoundManager::playHomeBGM(true);
    SoundManager::getInstance()->fadeOutBGM(2);
    // Of the eleven frames the first starts the fade's clock and ten advance it, so one of its two
    // seconds has passed and the level is about half. The next 1.3 seconds carry it past its end.
    EXPECT_NEAR(levelAfter(1.1) / unfaded, 0.5, 0.1);
    EXPECT_LT(levelAfter(1.3), kSilent);

    // After a fade-out, asking for the same track again leaves it silent; only the forced call
    // brings it back.
    SoundManager::playHomeBGM();
    EXPECT_LT(levelAfter(0.5), kSilent);
    SoundManager::playHomeBGM(true);
    EXPECT_GT(levelAfter(0.5), kAudible);
}

TEST_F(Sound, AFadeStopsOnTheFrameThatReachesItsVolume) {
    SoundManager::playHomeBGM();
    SoundManager* manager = SoundManager::getInstance();
    rill::Scheduler* scheduler = rill::Director::getInstance()->getScheduler();
    const auto fading = [&] { return scheduler->isScheduled("fadeout", manager); };

    // In tenths of a second a one-second fade takes ten steps, after the frame that starts its clock; the tenth lands
    // on 0.3, or a hair past it.
    manager->fadeBGMTo(1, 0.3f);
    // Nine frames make eight steps. From a volume of 1 that gives 1 - 0.8 * 0.7 = 0.44, still
    // above 0.3; two more frames bring the tenth step, which must also unschedule the fade.
    levelAfter(0.9);
    EXPECT_TRUE(fading());
    EXPECT_GT(manager->getBGMSound()->getVolume(), 0.3f);
    levelAfter(0.2);
    EXPECT_FALSE(fading());
    EXPECT_NEAR(manager->getBGMSound()->getVolume(), 0.3f, 1e-5f);

    // A timer starts its clock on the frame after it is set, and first calls back on the next.
    manager->fadeBGMTo(1, manager->getBGMSound()->getVolume());
    levelAfter(0.2);
    EXPECT_FALSE(fading()) << "a fade to the volume that it has ends on its first step";
}

TEST_F(Sound, MusicIsSilentWhenSwitchedOffSuspendedOrUnwanted) {
    auto* manager = SoundManager::getInstance();
    SystemData().setBgmEnable(0);
    SoundManager::playTownBGM();
    // The track is remembered although music is switched off, so the id alone does not tell
    // whether anything can be heard.
    EXPECT_EQ(manager->getBGMId(), Bgm::Town);
    EXPECT_LT(levelAfter(0.5), kSilent);

    SystemData().setBgmEnable(1);
    // Switching music on starts the home track, not the town track asked for earlier.
    manager->onBGMSettingChanged(true);
    EXPECT_EQ(manager->getBGMId(), Bgm::Home);
    manager->suspend();
    EXPECT_LT(levelAfter(0.5), kSilent);
    manager->resume();
    EXPECT_GT(levelAfter(0.5), kAudible);

    rill::AudioSession::shared().conditions.otherAudioPlaying = true;
    // Changing the condition does nothing by itself here; this call makes the manager apply it.
    manager->updateBGMVolume();
    EXPECT_LT(levelAfter(0.5), kSilent);
}

TEST_F(Sound, OnlyTheTracksThatCanBeTakenUpAgainAreResumedById) {
    auto* manager = SoundManager::getInstance();
    struct Case {
        int id;
        bool plays;
    };
    for (const auto [id, plays] : {Case{1, true}, Case{2, false}, Case{3, true}, Case{7, false}, Case{9, false},
                                   Case{11, true}, Case{18, true}, Case{0, false}, Case{19, false}, Case{-1, false}}) {
        SCOPED_TRACE(id);
        // Clears the track of the case before. Otherwise id 2, which must leave Bgm::None, would
        // still find the track that id 1 started.
        manager->stopBGM();
        manager->playBGMWithId(static_cast<Bgm>(id));
        EXPECT_EQ(manager->getBGMId(), plays ? static_cast<Bgm>(id) : Bgm::None);
        EXPECT_EQ(levelAfter(0.3) > kAudible, plays);
    }
}

TEST_F(Sound, TheReaderDescramblesEachByteByItsOwnPlaceUpToTheEnd) {
    // The 45 characters run from 'A' to 'm' without a repeat, so a byte read from the wrong place
    // cannot match by chance.
    std::string plain(45, 0);
    std::iota(plain.begin(), plain.end(), 'A');
    std::string stored = plain;
    applySoundCipher(stored);
    // Makes sure that the bytes from place 32 on are scrambled too; if they were stored plain, the
    // reads below would prove nothing about them.
    ASSERT_NE(stored.substr(32), plain.substr(32));
    const auto reader = openSoundFile(game_.folder().write("scrambled", stored));
    ASSERT_TRUE(reader->isValid());
    EXPECT_EQ(reader->getSize(), 45);

    // Across the key's end, and past the file's.
    std::string read(20, 0);
    reader->setPos(28);
    EXPECT_EQ(reader->read(read.data(), 10), 10);
    EXPECT_EQ(read.substr(0, 10), plain.substr(28, 10));
    EXPECT_EQ(reader->getPos(), 38);
    // From place 38 only 45 - 38 = 7 bytes are left, so a request for 20 returns 7, and only those
    // are compared.
    EXPECT_EQ(reader->read(read.data(), 20), 7);
    EXPECT_EQ(read.substr(0, 7), plain.substr(38));

    EXPECT_FALSE(openSoundFile(game_.folder().path("absent"))->isValid());
}

TEST_F(Sound, EffectsPlayOnceAndOnlyUncachedOnesOverlap) {
    SoundManager::playSandbagSE();
    SoundManager::playSandbagSE();
    // Two cached plays were requested, but they give the level of one, which serves as the measure
    // for the overlap below.
    const double single = levelAfter(0.1);
    EXPECT_GT(single, kAudible);
    EXPECT_LT(levelAfter(1), kSilent);

    SoundManager::playSandbagSE(false, 1, false);
    SoundManager::playSandbagSE(false, 1, false);
    // Two equal sounds in step add up to about twice the level of one, so 1.5 times separates two
    // from one with room to spare.
    EXPECT_GT(levelAfter(0.1), 1.5 * single);
    levelAfter(1);

    // An id of the list plays its effect; one that is not there asks for the effect without a name.
    std::vector<std::string> missing;
    // The handler holds a reference to a local vector, so it has to be replaced before the test
    // ends.
    rill::FileUtils::setMissingResourceHandler([&missing](std::string_view name) { missing.emplace_back(name); });
    SoundManager::getInstance()->playSEWithId(1);
    EXPECT_TRUE(missing.empty());
    SoundManager::getInstance()->playSEWithId(-1);
    EXPECT_EQ(missing, std::vector<std::string>{"sound_ckb/.ckb"});
    rill::FileUtils::setMissingResourceHandler({});
    levelAfter(1);

    // A name without a file must be harmless; the silence checked at the end covers this call as
    // well.
    SoundManager::getInstance()->playSE("se_that_is_not_there");
    SystemData().setSeEnable(0);
    SoundManager::playSandbagSE();
    EXPECT_LT(levelAfter(0.1), kSilent);
}

TEST_F(Sound, NoTrackIsSilentClippedOrClicksAtItsLoop) {
    for (const std::string track : {"home", "league_map", "town", "training", "league_pre", "league", "league_boss",
                                    "league_result", "league_lose", "event", "opening", "fishing", "fishing_result",
                                    "retire", "retire_story", "breeder_lvup", "fever", "league_champion"}) {
        SCOPED_TRACE(track);
        const auto path = rill::FileUtils::getInstance()->fullPathForFilename("sound_ckb/bgm_" + track + ".ogg", 1);
        const auto decoder = rill::SoundDecoder::open(std::make_unique<CkFileInput>(openSoundFile(path)));
        ASSERT_TRUE(decoder);
        // Samples of the two channels alternate, hence two for each frame.
        std::vector<std::int16_t> samples(2 * decoder->frameCount());
        decoder->read(samples);

        // The level in decibels below full scale must lie between -24 and -20. The middle, -22, is
        // a root mean square of about 2600 out of 32768.
        EXPECT_NEAR(20 * std::log10(rootMeanSquare(samples) / 32768), -22, 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs turn the 16-bit values into int, so that -32768 can be negated without
        // overflow and both arguments of max have one type.
        EXPECT_LT(std::max(-lowest, +highest), 32000);

        // The step across the joint is no greater than those that the music takes on either side of it.
        const std::size_t start = track == "opening" ? 2 * 458'447 : 0;
        const std::size_t end = track == "opening" ? 2 * 916'642 : samples.size();
        int largestStep = 0;
        // Steps of two stay within one channel. The bound counts samples of both channels, so at
        // kRate about a hundredth of a second is searched on each side of the joint.
        for (std::size_t i = 2; i < kRate / 50; i += 2) {
            largestStep = std::max({largestStep, std::abs(samples[start + i] - samples[start + i - 2]),
                                    std::abs(samples[end - i] - samples[end - i - 2])});
        }
        // Compares the last sample before the jump back with the first one after it, in that same
        // channel.
        EXPECT_LE(std::abs(samples[start] - samples[end - 2]), largestStep);
    }
}

} // namespace
} // namespace bramfin
