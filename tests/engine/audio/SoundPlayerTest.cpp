/*
 * Tests the sound player without a loudspeaker: the fixture sends the sound to a loopback device,
 * writes its own tones to a temporary folder and renders the output into memory. Time passes for
 * the sound when heardAfter() renders it, which also gives the scheduler a turn, and the peak it
 * returns tells whether something is audible. The tests cover decoding, sources and buffers, gains
 * and faders, loading in the background, and the reactions to interruptions of the audio session.
 * The player, the session and the director are shared by the whole program, so each test begins by
 * resetting what it relies on.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAL.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/player/AudioEngineSessionHandler.h"
#include "engine/audio/player/AudioProtocols.h"
#include "engine/audio/player/AudioUtilities.h"
#include "engine/audio/player/PropertyModifier.h"
#include "engine/audio/player/SimpleAudioEngine.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <thread>
#include <typeinfo>

namespace rill {
namespace {

using Event = AudioSession::Event;
constexpr int kRate = AudioDevice::kDefaultRate;
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Sets up the shared audio state before a test and ends the player after it. The body of the
// destructor runs before the members are destroyed, so the device and the folder with the sound
// files are still there while the player shuts down.
class SoundPlayer : public testing::Test {
protected:
    SoundPlayer() {
        // The output has to be chosen before the device is acquired below, which is then the one
        // that heardAfter() renders from.
        AudioDevice::setOutput(AudioDevice::Output::Loopback);
        // Refusals and other programs' audio that an earlier test set up would otherwise carry
        // over, as the session is shared.
        AudioSession::shared().conditions = {};
        Director::getInstance()->getEventDispatcher()->setEnabled(true);
        AudioManager::configure(AudioManagerMode::EFFECTS_AND_MUSIC_IF_NO_OTHER_AUDIO);
        device_ = AudioDevice::acquire();
    }
    ~SoundPlayer() override { SimpleAudioEngine::end(); }

    /// Writes a tone that is silent for its first `lead` seconds.
    std::string writeTone(const char* name, double seconds, int format = kWav16, int channels = 2, double lead = 0) {
        // The seconds are cut to whole frames before multiplying by the channels, so the samples
        // fill complete frames. They begin as zeros, which leaves the lead silent.
        std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * channels);
        for (auto i = static_cast<std::size_t>(lead * kRate) * channels; i < samples.size(); ++i) {
            // Samples of one frame share a number, so each channel carries the same tone. Its peak
            // of 0.5 is why tests take more than 0.4 as playing and less than 0.01 as silence.
            const std::size_t frame = i / channels;
            samples[i] = 0.5f * std::sin(static_cast<float>(frame) * 0.06f);
        }
        SF_INFO info{.samplerate = kRate, .channels = channels, .format = format};
        SNDFILE* file = sf_open(folder_.path(name).c_str(), SFM_WRITE, &info);
        // Takes the number of samples over all channels, not of frames, and converts them to the
        // format of the file.
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return folder_.path(name);
    }

    /// Lets `seconds` pass and gives the peak of the last twentieth of a second.
    float heardAfter(double seconds) {
        const auto samples = device_->render(static_cast<std::size_t>(seconds * kRate));
        // Work queued on the scheduler, such as telling a listener that something is complete,
        // gets its turn here without any game time passing. Loops that wait for such news must
        // therefore keep calling this method.
        Director::getInstance()->getScheduler()->update(0);
        // A twentieth of a second is kRate / 20 frames, and kRate / 10 samples in interleaved
        // stereo. The rendered time must be at least that long, so 0.05 is the smallest value to
        // pass.
        return *std::max_element(samples.end() - kRate / 10, samples.end());
    }

    test::TempFolder folder_;
    std::shared_ptr<AudioDevice> device_;
};

TEST_F(SoundPlayer, LoadsFilesByTheirKind) {
    // The name decides how a file is read: AIFF data is accepted as c.aiff but refused as c.wav. A
    // name with no extension is read as WAV, while one that ends in a dot is refused. 24 bits are
    // refused in a WAV file but turned into 16 in a CAF file, and three channels are refused in
    // both kinds tried.
    const struct {
        const char* name;
        int stored;
        int channels;
        int expectedFormat; // 0 where it is refused.
        ALsizei bytesPerFrame;
    } cases[] = {
        {"a.WAV", kWav16, 2, AL_FORMAT_STEREO16, 4},
        {"b", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, AL_FORMAT_MONO8, 1},
        {"c.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 0, 0},
        {"c.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, AL_FORMAT_MONO16, 2},
        {"c.", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 0, 0},
        {"d.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 0, 0},
        {"d.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_24, 2, AL_FORMAT_STEREO16, 4},
        {"e.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, AL_FORMAT_MONO16, 2},
        {"f.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 3, 0, 0},
        {"f.wav", kWav16, 3, 0, 0},
    };
    for (const auto& [name, stored, channels, expectedFormat, bytesPerFrame] : cases) {
        // A refusal leaves the outputs as they were.
        ALsizei size = -1;
        ALenum format = 0;
        ALsizei rate = -1;
        const AudioSamples samples = GetAudioDataForOpenAL(writeTone(name, 0.5, stored, channels), size, format, rate);
        EXPECT_EQ(samples != nullptr, expectedFormat != 0) << name;
        EXPECT_EQ(format, expectedFormat) << name;
        // Half a second is kRate / 2 frames, so a stereo file with 16 bits gives 4 * kRate / 2
        // bytes. For d.caf this counts the converted samples, not the 24 bits stored.
        EXPECT_EQ(size, expectedFormat ? bytesPerFrame * kRate / 2 : -1) << name;
        EXPECT_EQ(rate, expectedFormat ? kRate : -1) << name;
    }
}

TEST_F(SoundPlayer, FindsARelativeSoundInTheBundle) {
    // The bundle root is shared by the whole program, so the old one is kept and put back at the
    // end. An ASSERT in between would return early and skip that.
    const std::string bundle = FileUtilsApple::getBundleRoot();
    FileUtilsApple::setBundleRoot(folder_.path(""));
    const std::string inFolder = folder_.path("se") + "/hit.wav";
    std::filesystem::create_directories(folder_.path("se"));
    std::filesystem::copy_file(writeTone("hit.wav", 0.1), inFolder);

    EXPECT_EQ(AudioUtilities::fullPathFromRelativePath("se/hit.wav"), inFolder);
    // A sound that is not found comes back as it was given, as do absolute and empty paths.
    EXPECT_EQ(AudioUtilities::fullPathFromRelativePath("se/miss.wav"), "se/miss.wav");
    EXPECT_EQ(AudioUtilities::fullPathFromRelativePath("/elsewhere/hit.wav"), "/elsewhere/hit.wav");
    EXPECT_EQ(AudioUtilities::fullPathFromRelativePath(""), "");
    FileUtilsApple::setBundleRoot(bundle);
}

TEST_F(SoundPlayer, AStreamRepeatsItsLoopRegionOnly) {
    SoundStream stream(device_, SoundDecoder::open(writeTone("intro.wav", 1, kWav16, 2, 0.5)));
    // The region is the second half of the file, the part with the tone, so a repeat that went
    // back to the very start would be heard as a gap.
    stream.setLoopRegion(kRate / 2, kRate);
    // Four repeats follow the first pass, which makes 0.5 + 5 * 0.5 = 3 seconds. The loop below
    // listens up to 2.9 seconds, and the last check looks at 3.2.
    stream.setLoopCount(4);
    stream.play();

    EXPECT_LT(heardAfter(0.4), 0.01);
    for (int i = 0; i < 10; ++i)
        EXPECT_GT(heardAfter(0.25), 0.4) << i;
    EXPECT_LT(heardAfter(0.3), 0.01);
    EXPECT_FALSE(stream.isPlaying());
}

TEST_F(SoundPlayer, GroupsHandOutTheirSourcesInRotation) {
    SoundEngine engine;
    ASSERT_TRUE(engine.loadBuffer(80, writeTone("tone.wav", 1)));
    // The table grows in steps of 16 to hold the id: 80 needs a sixth step, which gives 96.
    EXPECT_EQ(engine.bufferTotal(), 96);
    EXPECT_EQ(engine.bufferDurationInSeconds(80), 1);
    ASSERT_EQ(engine.sourceTotal(), SoundEngine::kMaxSources);
    const auto playing = [](unsigned source) { return sourceInteger(source, AL_SOURCE_STATE) == AL_PLAYING; };

    // An entry that is not a number counts as 0.
    engine.defineSourceGroups(ValueVector{Value(8), Value("four"), Value(1), Value(100)});
    EXPECT_EQ(engine.sourceGroupTotal(), 4);
    std::vector<unsigned> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(engine.playSound(80, 0));
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 8u);
    EXPECT_EQ(engine.playSound(80, 0), first[0]) << "the ninth cuts off the first";
    // A group without sources answers that there is none, rather than borrowing from a neighbour.
    EXPECT_EQ(engine.playSound(80, 1), SoundEngine::kNoSource);

    // The handle takes the single source of group 2 out of the rotation for as long as it is held,
    // so playing in that group finds nothing.
    auto held = engine.soundSourceForSound(80, 2);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(engine.playSound(80, 2), SoundEngine::kNoSource);

    engine.setSourceGroupNonInterruptible(0, true);
    EXPECT_EQ(engine.playSound(80, 0), SoundEngine::kNoSource);
    EXPECT_TRUE(std::ranges::all_of(first, playing)) << "a group that may not interrupt cuts nothing off";
    // As the next two checks show, passing true stops what the group is playing and makes
    // playSound answer kMuted.
    engine.setSourceGroupEnabled(0, true);
    EXPECT_TRUE(std::ranges::none_of(first, playing));
    EXPECT_EQ(engine.playSound(80, 0), SoundEngine::kMuted);

    // A new division keeps the held source out of every rotation; the held one is the ninth source, now in group 0.
    const int sizes[] = {28, 4};
    // Dividing anew also clears the two switches set on group 0 above, as it plays and interrupts
    // again below.
    engine.defineSourceGroups(sizes, 2);
    EXPECT_EQ(engine.sourceGroupTotal(), 2);
    // Plays as often as the group has sources and counts the different ones. With one held back,
    // the last call comes round to the first source again, giving 27.
    const auto namesOf28 = [&] {
        std::set<unsigned> names;
        for (int i = 0; i < 28; ++i)
            names.insert(engine.playSound(80, 0));
        return names.size();
    };
    EXPECT_EQ(namesOf28(), 27u);
    EXPECT_FALSE(held->isPlaying());
    const unsigned last = engine.playSound(80, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(engine.playSound(80, 1), last);
    // Group 1 has four sources, so the fifth call is the first to return to the one it began with.
    EXPECT_EQ(engine.playSound(80, 1), last);
    held.reset();
    EXPECT_EQ(namesOf28(), 28u) << "a released source is handed out again";

    EXPECT_TRUE(engine.unloadBuffer(80));
    // The buffer was unloaded while sources were playing it, and they fall silent with it.
    EXPECT_LT(heardAfter(0.2), 0.01);
}

TEST_F(SoundPlayer, ABuffersDurationFollowsItsFormat) {
    SoundEngine engine;
    // The length is bytes / (rate * bytes per frame): 88200 / (22050 * 1) = 4 seconds for 8 bits
    // mono and 88200 / (22050 * 4) = 1 for 16 bits stereo. The float format loads, but its
    // duration is given as 0.
    const std::vector<std::uint8_t> samples(88200);
    const struct {
        int format;
        float seconds;
    } cases[] = {
        {AL_FORMAT_MONO8, 4},    {AL_FORMAT_MONO16, 2},       {AL_FORMAT_STEREO8, 2},
        {AL_FORMAT_STEREO16, 1}, {AL_FORMAT_MONO_FLOAT32, 0},
    };
    for (const auto& [format, seconds] : cases) {
        // The same id is loaded each time, so a new load has to replace the previous buffer and
        // its details.
        ASSERT_TRUE(engine.loadBufferFromData(3, samples.data(), format, std::ssize(samples), 22050)) << format;
        EXPECT_EQ(engine.bufferDurationInSeconds(3), seconds) << format;
    }
    // An id that was not loaded gives -1, which differs from the 0 of a format whose length is not
    // worked out.
    EXPECT_EQ(engine.bufferDurationInSeconds(4), -1);

    // The table grows by sixteens, just enough for the id.
    ASSERT_TRUE(engine.loadBufferFromData(64, samples.data(), AL_FORMAT_MONO8, 100, 22050));
    EXPECT_EQ(engine.bufferTotal(), 80);
    EXPECT_EQ(engine.bufferSizeInBytes(64), 100);
    // Id 3 held a good buffer until now. The failed load does not keep the old one, and its size
    // reads -1 from here on.
    EXPECT_FALSE(engine.loadBufferFromData(3, nullptr, AL_FORMAT_MONO8, 100, 22050));
    EXPECT_FALSE(engine.validateBufferId(3)) << "no samples leave the entry failed";
    EXPECT_EQ(engine.bufferSizeInBytes(3), -1);
}

TEST_F(SoundPlayer, GainsOutlastAMute) {
    SoundEngine engine;
    ASSERT_TRUE(engine.loadBuffer(0, writeTone("tone.wav", 3)));
    auto source = engine.soundSourceForSound(0, 0);
    source->play();
    // The level at gain 1 is measured instead of assumed, and the later checks compare with
    // fractions of it. The six checks play 1.2 of the tone's 3 seconds, so silence cannot come
    // from its end.
    const float full = heardAfter(0.2);
    ASSERT_GT(full, 0.1);

    engine.setMasterGain(0.5f);
    engine.setMute(true);
    EXPECT_EQ(engine.masterGain(), 0.5f);
    EXPECT_LT(heardAfter(0.2), 0.01);
    engine.setMasterGain(0.25f);
    EXPECT_LT(heardAfter(0.2), 0.01) << "a gain set while muted waits for the unmute";
    engine.setMute(false);
    EXPECT_EQ(engine.masterGain(), 0.25f);
    EXPECT_NEAR(heardAfter(0.2), full / 4, 0.01);

    source->setMute(true);
    EXPECT_EQ(source->gain(), 1);
    EXPECT_LT(heardAfter(0.2), 0.01);
    source->setGain(2);
    EXPECT_EQ(source->gain(), 2);
    source->setMute(false);
    // The gain of 2 set during the mute now takes effect together with the master gain: 2 * 0.25 =
    // 0.5 of the full level.
    EXPECT_NEAR(heardAfter(0.2), full / 2, 0.01);
}

TEST(FloatInterpolator, FollowsItsCurve) {
    using enum InterpolationType;
    // Progress past 1, or one that is not a number, gives the end value, and an unknown type gives
    // 0. Smooth at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the way. The exponential curve
    // depends on the direction: rising at 0.9 it has covered 0.5 - 0.001, and falling from 4 to 2
    // at 0.1 it has covered half, which gives 3.
    const struct {
        InterpolationType type;
        float start, end, progress, expected;
    } cases[] = {
        {LINEAR, 1, 0, 0.25f, 0.75f}, {LINEAR, 1, 0, 1, 0},
        {LINEAR, 1, 0, 1.5f, 0},      {LINEAR, 1, 0, std::nanf(""), 0},
        {SMOOTH, 2, 4, 0.5f, 3},      {SMOOTH, 2, 4, 0.25f, 2 + 0.15625f * 2},
        {EXPONENTIAL, 2, 4, 0, 2},    {EXPONENTIAL, 2, 4, 0.9f, 2 + (0.5f - 0.001f) * 2},
        {EXPONENTIAL, 4, 2, 0.1f, 3}, {static_cast<InterpolationType>(3), 2, 4, 0.5f, 0},
    };
    for (const auto& [type, start, end, progress, expected] : cases)
        EXPECT_NEAR((FloatInterpolator{type, start, end}.interpolate(progress)), expected, 1e-5f)
            << static_cast<int>(type) << " at " << progress;
}

TEST(PropertyModifier, ItsValuesAreItsCurvesAndItStopsItsTargetOnlyWhenAsked) {
    struct Knob final : AudioInterruptProtocol {
        float value = -1;
        int stops = 0;
        bool mute() const override { return false; }
        void setMute(bool) override {}
        bool enabled() const override { return true; }
        void setEnabled(bool) override {}
    } knob;
    // Shows what a modifier has to supply: how to set and read its property, how to stop its
    // target, and which type of target it accepts. The base class computes the value and decides
    // when to call these.
    class Turner final : public PropertyModifier {
    public:
        using PropertyModifier::PropertyModifier;

    private:
        void setTargetProperty(float value) override { target<Knob>().value = value; }
        float getTargetProperty() const override { return target<Knob>().value; }
        void stopTarget() override { ++target<Knob>().stops; }
        const std::type_info& allowableType() const override { return typeid(Knob); }
    } modifier(knob, InterpolationType::LINEAR, 1, 0);
    modifier.setEndValue(0.5f);
    EXPECT_EQ(modifier.startValue(), 1);
    EXPECT_EQ(modifier.endValue(), 0.5f);
    // Linear from 1 to the new end of 0.5, so halfway is 0.75. With the start moved to 0 below,
    // the same progress gives 0.25.
    modifier.modify(0.5f);
    EXPECT_FLOAT_EQ(knob.value, 0.75f);
    modifier.setStartValue(0);
    modifier.modify(0.5f);
    EXPECT_FLOAT_EQ(knob.value, 0.25f);
    // Past the end the value stays at 0.5, and reaching the end stops nothing as long as that was
    // not asked for.
    modifier.modify(2);
    EXPECT_EQ(knob.value, 0.5f);
    EXPECT_EQ(knob.stops, 0);
    modifier.setStopTargetWhenComplete(true);
    modifier.modify(1);
    EXPECT_EQ(knob.stops, 1);

    // The base drives nothing and stops nothing.
    PropertyModifier bare(knob, InterpolationType::LINEAR, 0, 1);
    bare.setStopTargetWhenComplete(true);
    bare.modify(0.5f);
    bare.modify(1);
    // Knob and counter still hold what the Turner left, as the bare modifier changed neither of
    // them.
    EXPECT_EQ(knob.value, 0.5f);
    EXPECT_EQ(knob.stops, 1);
}

TEST(AudioInterruptTargetGroup, PassesItsSwitchesToItsMembersAndToANewOneAtOnce) {
    // Counts the calls of its setters, because its state alone would not show that a value was
    // passed on a second time.
    struct Member final : AudioInterruptProtocol {
        bool muted = false;
        bool on = true;
        int calls = 0;
        bool mute() const override { return muted; }
        void setMute(bool mute) override { muted = mute, ++calls; }
        bool enabled() const override { return on; }
        void setEnabled(bool enabled) override { on = enabled, ++calls; }
    };
    AudioInterruptTargetGroup group;
    Member early, late, gone;
    group.addAudioInterruptTarget(early);
    group.addAudioInterruptTarget(gone);
    group.removeAudioInterruptTarget(gone);
    group.setMute(true);
    group.addAudioInterruptTarget(late);
    EXPECT_TRUE(early.mute() && late.mute()) << "one added while the group is muted is muted at once";
    EXPECT_FALSE(gone.mute());

    // The two switches are independent: the members end up disabled and yet not muted.
    group.setEnabled(false);
    group.setMute(false);
    for (const Member* member : {&early, &late}) {
        EXPECT_FALSE(member->mute());
        EXPECT_FALSE(member->enabled());
    }
    const int calls = early.calls;
    group.setMute(false);
    group.setEnabled(false);
    EXPECT_EQ(early.calls, calls) << "the same value again is passed to nobody";
}

TEST_F(SoundPlayer, TheFacadeLeavesTheManagersSwitchesUntilItsOwnChange) {
    AudioManager& manager = AudioManager::sharedManager();
    // Set before the facade is first asked for, to show that creating it does not push its own
    // values into the manager.
    manager.setMute(true);
    auto& audio = SimpleAudioEngine::sharedEngine();
    EXPECT_TRUE(manager.mute());
    // The facade's own mute is off already, so this is no change for it and the manager keeps its
    // mute. Going to true and back below is a change, and that one is passed on.
    audio.setMute(false);
    EXPECT_TRUE(manager.mute());
    audio.setMute(true);
    audio.setMute(false);
    EXPECT_FALSE(manager.mute());
}

TEST_F(SoundPlayer, TheManagersSwitchesReachTheEngineAndBothChannels) {
    AudioManager& manager = AudioManager::sharedManager();
    LongAudioSource& music = manager.backgroundMusic();
    // Channel 1 is a second long source beside the background music, and has to be loaded before
    // it can play.
    LongAudioSource& other = manager.audioSourceLoad(writeTone("other.wav", 3), 1);
    const std::string tune = writeTone("tune.wav", 3);
    manager.playBackgroundMusic(tune, false);
    other.play();
    heardAfter(0.5);

    manager.setMute(true);
    EXPECT_TRUE(manager.soundEngine().mute() && music.mute() && other.mute());
    EXPECT_LT(heardAfter(0.2), 0.01);
    // Loading replaces the player behind the channel, so the mute has to be applied again to the
    // new one.
    other.load(writeTone("next.wav", 3));
    other.play();
    EXPECT_LT(heardAfter(0.2), 0.01) << "a muted channel stays silent with a new file";
    manager.setMute(false);
    EXPECT_FALSE(manager.soundEngine().mute() || music.mute() || other.mute());
    EXPECT_GT(heardAfter(0.2), 0.4);

    // Disabling goes further than muting: it stops both channels and puts them back to the start,
    // so enabling again has nothing to resume.
    manager.setEnabled(false);
    EXPECT_FALSE(manager.soundEngine().enabled() || music.enabled() || other.enabled());
    for (const LongAudioSource* channel : {&music, &other}) {
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_EQ(channel->currentTime(), 0) << "disabling rewinds";
    }
    music.play();
    EXPECT_LT(heardAfter(0.3), 0.01) << "nothing plays while disabled";
    manager.setEnabled(true);
    EXPECT_LT(heardAfter(0.3), 0.01) << "enabling plays nothing of itself";
    manager.playBackgroundMusic(tune, false);
    EXPECT_GT(heardAfter(0.3), 0.4);
}

TEST_F(SoundPlayer, WithoutADeviceEverythingIsRefused) {
    // The fixture's hold on the device is given up before the output changes. From here on
    // heardAfter() cannot be used, as it renders from that device.
    device_.reset();
    AudioDevice::setOutput(AudioDevice::Output::None);
    auto& audio = SimpleAudioEngine::sharedEngine();
    audio.playBackgroundMusic(writeTone("tone.wav", 1));

    const SoundEngine& engine = AudioManager::sharedManager().soundEngine();
    EXPECT_FALSE(engine.functioning());
    // The table of buffers has its first 64 entries even without a device, while no groups are
    // made.
    EXPECT_EQ(engine.bufferTotal(), 64);
    EXPECT_EQ(engine.sourceGroupTotal(), 0);
    // The tone was written above, so the refusal comes from the missing device and not from a
    // missing file.
    EXPECT_EQ(audio.playEffect(folder_.path("tone.wav")), SoundEngine::kMuted);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SoundPlayer, EffectsFollowVolumeMuteAndFaders) {
    auto& audio = SimpleAudioEngine::sharedEngine();
    // For a file that cannot be loaded, playing answers kMuted and asking for a source gives null,
    // so callers need to check for both.
    EXPECT_EQ(audio.playEffect(folder_.path("missing.wav")), SoundEngine::kMuted);
    EXPECT_EQ(audio.soundSourceForFile(folder_.path("missing.wav")), nullptr);
    const auto source = audio.soundSourceForFile(writeTone("tone.wav", 2));
    source->play();
    const float full = heardAfter(0.2);
    EXPECT_GT(full, 0.1);

    audio.setEffectsVolume(0.5f);
    audio.setMute(true);
    EXPECT_LT(heardAfter(0.2), 0.01);
    audio.setMute(false);
    // The volume set before the mute comes back with the unmute, and it is a factor on top of the
    // source's own gain.
    EXPECT_NEAR(heardAfter(0.2), full / 2, 0.01);

    SoundSourceFader fader(*source, InterpolationType::SMOOTH, 1, 0);
    fader.setStopTargetWhenComplete(true);
    fader.modify(0.25f);
    // Smooth at 0.25 has covered 0.15625 of the way from 1 to 0, so the gain is 0.84375, still
    // halved by the effects volume.
    EXPECT_NEAR(heardAfter(0.2), full / 2 * (1 - 0.15625), 0.01);
    // Reaching the end stops the source because the flag was set above. Silence alone would not
    // prove that, as the gain is 0 as well.
    fader.modify(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundPlayer, EachModifierDrivesItsOwnPropertyAndStopsItsTargetItsOwnWay) {
    AudioManager& manager = AudioManager::sharedManager();
    SoundEngine& engine = manager.soundEngine();
    LongAudioSource& music = manager.backgroundMusic();
    const std::string tune = writeTone("tune.wav", 2);
    const auto source = SimpleAudioEngine::sharedEngine().soundSourceForFile(writeTone("tone.wav", 2));
    ASSERT_NE(source, nullptr);
    using enum InterpolationType;
    using Made = std::unique_ptr<PropertyModifier>;
    const auto sourceHalted = [&] { return !source->isPlaying(); };
    // One row for each modifier: how to make it, how to read the property it drives, and how to
    // tell that its target was stopped. The functions capture by reference, and make() is called
    // inside the loop, when the target is already playing.
    const struct {
        const char* name;
        std::function<Made()> make;
        std::function<float()> property;
        std::function<bool()> halted; ///< After the target's own stop.
    } cases[] = {
        {"source fader", [&]() -> Made { return std::make_unique<SoundSourceFader>(*source, LINEAR, 0.2f, 0.6f); },
         [&] { return source->gain(); }, sourceHalted},
        {"panner", [&]() -> Made { return std::make_unique<SoundSourcePanner>(*source, LINEAR, 0.2f, 0.6f); },
         [&] { return source->pan(); }, sourceHalted},
        {"pitch bender",
         [&]() -> Made { return std::make_unique<SoundSourcePitchBender>(*source, LINEAR, 0.2f, 0.6f); },
         [&] { return source->pitch(); }, sourceHalted},
        // Stopping every sound stops the handle's source too.
        {"engine fader", [&]() -> Made { return std::make_unique<SoundEngineFader>(engine, LINEAR, 0.2f, 0.6f); },
         [&] { return engine.masterGain(); }, sourceHalted},
        // A pause, not a stop: a stopped channel does not count as paused.
        {"music fader", [&]() -> Made { return std::make_unique<LongAudioSourceFader>(music, LINEAR, 0.2f, 0.6f); },
         [&] { return music.volume(); }, [&] { return music.paused(); }},
    };
    for (const auto& [name, make, property, halted] : cases) {
        // The previous row stopped its target, so both are started again. Nothing is rendered in
        // this test, so the tones cannot run out, and a halt must come from the modifier.
        source->play();
        manager.playBackgroundMusic(tune, false);
        const Made modifier = make();
        modifier->modify(0.5f);
        // Halfway from 0.2 to 0.6. The row sets this itself, so what earlier rows left in the
        // other properties does not matter.
        EXPECT_NEAR(property(), 0.4f, 1e-5f) << name;
        modifier->modify(1);
        EXPECT_FLOAT_EQ(property(), 0.6f) << name;
        EXPECT_FALSE(halted()) << name << " stops its target only when asked";
        modifier->setStopTargetWhenComplete(true);
        // The same modifier completes a second time, now with the flag set, so just the flag
        // accounts for the stop.
        modifier->modify(1);
        EXPECT_TRUE(halted()) << name;
    }
}

TEST_F(SoundPlayer, BuffersLoadInTheBackgroundAndTheirIdsAreUsedAgain) {
    AudioManager::initAsynchronously(AudioManagerMode::EFFECTS_ONLY);
    // The state is polled while frames go by, since the setup finishes in the background and the
    // shared manager is not used before that.
    while (AudioManager::sharedManagerState() != AudioManagerState::INITIALISED)
        heardAfter(0.05);
    SoundEngine& engine = AudioManager::sharedManager().soundEngine();

    bool complete = false;
    // Registered before the load begins, so its completion cannot be missed.
    const ScopedListener listener(kAudioNotif_AsynchLoadComplete, [&](EventCustom*) { complete = true; });
    engine.loadBuffersAsynchronously({{7, writeTone("a.wav", 0.1)}, {8, folder_.path("missing.wav")}});
    while (!complete)
        heardAfter(0.05);
    EXPECT_TRUE(engine.validateBufferId(7));
    // Completion is reported although one of the two files failed; whether an id is usable has to
    // be asked separately.
    EXPECT_FALSE(engine.validateBufferId(8));

    BufferManager buffers(engine);
    // With true an unknown file is loaded, and with false it is just looked up. A failed load
    // takes up no id, as the next file still gets 0.
    EXPECT_EQ(buffers.bufferForFile("missing.wav", true), BufferManager::kNoBuffer);
    EXPECT_EQ(buffers.bufferForFile(folder_.path("a.wav"), true), 0);
    buffers.releaseBufferForFile(folder_.path("a.wav"));
    // Id 0 was released above and is given out again before a new one is begun.
    EXPECT_EQ(buffers.bufferForFile(writeTone("b.wav", 0.1), true), 0);
    // A name is kept as it was written, so the same file under another name has a buffer of its own.
    EXPECT_EQ(buffers.bufferForFile(folder_.path("./b.wav"), true), 1);
    EXPECT_EQ(buffers.bufferForFile(folder_.path("b.wav"), false), 0);
    EXPECT_EQ(buffers.bufferForFile(folder_.path("c.wav"), false), BufferManager::kNoBuffer);
}

TEST_F(SoundPlayer, ALoadInTheBackgroundWaitsForNoneBeforeIt) {
    AudioManager::initAsynchronously(AudioManagerMode::EFFECTS_ONLY);
    while (AudioManager::sharedManagerState() != AudioManagerState::INITIALISED)
        heardAfter(0.05);
    SoundEngine& engine = AudioManager::sharedManager().soundEngine();
    int completed = 0;
    const ScopedListener listener(kAudioNotif_AsynchLoadComplete, [&](EventCustom*) { ++completed; });

    // The first load hangs on a pipe that nothing writes to yet.
    const std::string pipe = folder_.path("pipe.wav");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    engine.loadBuffersAsynchronously({{7, pipe}});
    // The call itself runs on another thread, so if it should wait for the first load, the test
    // notices after 5 seconds instead of hanging here.
    auto second = std::async(std::launch::async, [&] {
        engine.loadBuffersAsynchronously({{8, writeTone("b.wav", 0.1)}});
    });
    const bool started = second.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // An EXPECT, not an ASSERT: the pipe still has to be opened further down. Leaving early would
    // hang, because the future from std::async waits for its thread when it is destroyed.
    EXPECT_TRUE(started);
    // The second load's thread is given real time, as a loaded machine may hold it back for many frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (started && !engine.validateBufferId(8) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Renders and gives the scheduler its turn, in case the load needs the main thread to
        // finish.
        heardAfter(0.05);
    }
    EXPECT_TRUE(engine.validateBufferId(8));
    EXPECT_FALSE(engine.validateBufferId(7));

    // A writer that goes at once leaves the first load nothing to read.
    std::ofstream(pipe).close();
    second.wait();
    // Both loads report their completion, the failed one included, and the progress counts it as
    // done too.
    while (completed < 2)
        heardAfter(0.05);
    EXPECT_FALSE(engine.validateBufferId(7));
    EXPECT_FLOAT_EQ(engine.asynchLoadProgress(), 1);
}

TEST_F(SoundPlayer, MusicWaitsOutInterruptionsAndTellsOfItsEnd) {
    auto& manager = AudioManager::sharedManager();
    manager.setResignBehavior(ResignBehavior::AUTO_RESUME, true);
    int endings = 0;
    manager.setBackgroundMusicCompletionListener([&] { ++endings; });
    manager.playBackgroundMusic(writeTone("tune.wav", 1), false);

    for (const auto& [away, back] : {std::pair{Event::WillResignActive, Event::DidBecomeActive},
                                     std::pair{Event::InterruptionBegan, Event::InterruptionEnded}}) {
        AudioSession::shared().notify(away);
        // Two seconds are longer than the whole tune, so music that had merely been silenced would
        // have ended by now and could not be heard again on return.
        EXPECT_LT(heardAfter(2), 0.01);
        AudioSession::shared().notify(back);
        EXPECT_GT(heardAfter(0.3), 0.4);
    }
    EXPECT_EQ(endings, 0);
    // The tune has played 2 * 0.3 = 0.6 of its 1 second, so it ends during this call. The second
    // call would show an ending that is told twice.
    heardAfter(1);
    heardAfter(1);
    EXPECT_EQ(endings, 1);
}

TEST_F(SoundPlayer, ChannelsCountAsLoadedAndKeepTheirPlaceWhenHalted) {
    AudioManager& manager = AudioManager::sharedManager();
    EXPECT_TRUE(manager.audioSourceForChannel(0).backgroundMusic());
    EXPECT_FALSE(manager.audioSourceForChannel(1).backgroundMusic());
    LongAudioSource& effects = manager.audioSourceForChannel(1);
    EXPECT_EQ(effects.state(), LongAudioSourceState::UNINITIALISED);
    manager.audioSourceLoad(folder_.path("missing.wav"), 1);
    // A channel counts as loaded even when its file is missing; the player, which is null, shows
    // that there is nothing to play.
    EXPECT_EQ(effects.state(), LongAudioSourceState::LOADED);
    EXPECT_EQ(effects.audioSourcePlayer(), nullptr);

    manager.setResignBehavior(ResignBehavior::AUTO_RESUME, true);
    manager.playBackgroundMusic(writeTone("tune.wav", 2), false);
    heardAfter(0.5);
    AudioSession::shared().notify(Event::WillResignActive);
    EXPECT_TRUE(manager.backgroundMusic().systemPaused());
    // The pause keeps the place reached after half a second. The tolerance allows for a position
    // that moves on in steps.
    EXPECT_NEAR(manager.backgroundMusic().systemPauseLocation(), 0.5, 0.15);

    // A session that will not start is not recorded as started.
    AudioSession::shared().conditions.activationsToRefuse = 1;
    EXPECT_FALSE(manager.audioSessionSetActive(true));
    EXPECT_FALSE(manager.audioSessionActive());
    EXPECT_TRUE(manager.audioSessionSetActive(true));
    EXPECT_TRUE(manager.audioSessionActive());
}

TEST_F(SoundPlayer, EachResignBehaviorHasItsOwnWayWithTheChannels) {
    AudioManager& manager = AudioManager::sharedManager();
    const std::string tune = writeTone("tune.wav", 8);
    LongAudioSource& other = manager.audioSourceLoad(writeTone("other.wav", 8), 1);
    // Whether the music is heard while the program is away, and whether it is heard after the
    // return. Without a behavior it plays on throughout.
    const struct {
        ResignBehavior behavior;
        bool heardAway;
        bool heardBack;
    } cases[] = {
        {ResignBehavior::NONE, true, true},
        {ResignBehavior::AUTO_RESUME, false, true},
        {ResignBehavior::STOP_ALL, false, false},
    };
    for (const auto& [behavior, heardAway, heardBack] : cases) {
        const auto name = static_cast<int>(behavior);
        manager.setResignBehavior(behavior, true);
        manager.playBackgroundMusic(tune, false);
        other.play();
        // Played and stopped before leaving, so this channel has something it could wrongly
        // resume. What is heard below is the music alone.
        other.stop();
        // Each row renders 0.9 seconds and the tune lasts 8, so silence is not its end.
        heardAfter(0.3);
        AudioSession::shared().notify(Event::WillResignActive);
        EXPECT_EQ(heardAfter(0.3) > 0.4, heardAway) << name;
        AudioSession::shared().notify(Event::DidBecomeActive);
        EXPECT_EQ(heardAfter(0.3) > 0.4, heardBack) << name;
        EXPECT_FALSE(other.isPlaying()) << name << ": a stopped channel stays stopped";
    }
}

TEST_F(SoundPlayer, MusicPlayedWhileAwayIsNoLongerTheSystemsToResume) {
    AudioManager& manager = AudioManager::sharedManager();
    manager.setResignBehavior(ResignBehavior::AUTO_RESUME, true);
    manager.playBackgroundMusic(writeTone("tune.wav", 2), false);
    AudioSession::shared().notify(Event::WillResignActive);
    // Playing by hand ends the system's pause, so the pause that follows belongs to the program
    // and the return must not lift it.
    manager.backgroundMusic().play();
    manager.pauseBackgroundMusic();
    AudioSession::shared().notify(Event::DidBecomeActive);
    EXPECT_LT(heardAfter(0.3), 0.01);
    EXPECT_TRUE(manager.backgroundMusic().paused());
}

TEST_F(SoundPlayer, MusicYieldsToAnotherProgram) {
    // The fixture chose the mode that plays music when no other program is heard, and this
    // condition is what that mode asks about.
    AudioSession::shared().conditions.otherAudioPlaying = true;
    // Tried twice, because the first refusal must not open the way for the next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SimpleAudioEngine::sharedEngine().playBackgroundMusic(writeTone("tune.wav", 1));
        EXPECT_LT(heardAfter(0.2), 0.01);
    }
}

TEST_F(SoundPlayer, TheContextComesBackOnlyInTheForeground) {
    // The handler and the listener function work on this shared variable, which is why it is
    // cleared again at the end, before the device can go.
    audioEngineContext = device_->context();
    AudioSession& session = AudioSession::shared();
    session.setCategory(AudioSession::Category::SoloAmbient);
    const AudioEngineSessionHandler handler;

    // Without an interruption pending, becoming active changes nothing.
    session.notify(Event::DidBecomeActive);
    EXPECT_EQ(session.category(), AudioSession::Category::SoloAmbient);

    // The interruption ends while the program is still inactive, so the context is not restored
    // yet; that is noted as pending until the program becomes active.
    for (const Event event : {Event::WillResignActive, Event::InterruptionBegan, Event::InterruptionEnded})
        session.notify(event);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_EQ(AudioEngineSessionHandler::restorePending, 1);
    session.notify(Event::DidBecomeActive);
    EXPECT_EQ(alcGetCurrentContext(), device_->context());
    // Restoring also changes the category from SoloAmbient to Ambient, and it clears the pending
    // mark so that a later activation does nothing.
    EXPECT_EQ(session.category(), AudioSession::Category::Ambient);
    EXPECT_EQ(AudioEngineSessionHandler::restorePending, 0);

    // A refused category leaves the context away, and the pending restore is spent all the same.
    session.conditions.refusesCategory = true;
    for (const Event event :
         {Event::WillResignActive, Event::InterruptionBegan, Event::InterruptionEnded, Event::DidBecomeActive})
        session.notify(event);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    session.conditions.refusesCategory = false;
    // The category would be accepted again, but no restore is pending any more, so becoming active
    // alone does not bring the context back.
    session.notify(Event::DidBecomeActive);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);

    // Called directly, 0 makes the context current and 1 takes it away, without waiting for the
    // program to become active.
    AudioEngineInterruptionListener(nullptr, 0);
    EXPECT_EQ(alcGetCurrentContext(), device_->context());
    AudioEngineInterruptionListener(nullptr, 1);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    audioEngineContext = nullptr;
}

TEST_F(SoundPlayer, TheListenerForTheMusicsEndMayEndThePlayer) {
    // The listener ends the manager from within the manager's own call, so nothing of the manager
    // may be touched once the listener returns. For the same reason the test keeps no reference to
    // it.
    AudioManager::sharedManager().setBackgroundMusicCompletionListener(AudioManager::end);
    AudioManager::sharedManager().playBackgroundMusic(writeTone("tune.wav", 0.1), false);
    heardAfter(1);
    heardAfter(1);
    // Asks for the state through the static method, as sharedManager() would bring a new manager
    // into being. The fixture's destructor then ends the player once more, with nothing left to
    // end.
    EXPECT_EQ(AudioManager::sharedManagerState(), AudioManagerState::UNINITIALISED);
}

} // namespace
} // namespace rill
