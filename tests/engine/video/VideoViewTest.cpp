/*
 * Plays a one-second movie in a view and checks the pixels drawn, the sound rendered and the order
 * of the events. The fixture has ffmpeg write the movie anew for each test, so that program must
 * be on the path. Callbacks gather in one list, while the helpers step the engine until a colour
 * appears.
 */
#include "engine/video/VideoView.h"

#include "engine/audio/AudioDevice.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

using enum VideoView::PlayEvent;
using test::isNear;

class Video : public test::EngineTest {
protected:
    /// Half a second of red and half a second of blue, twice as wide as high, over a tone.
    Video() : EngineTest({100, 100}) {
        const std::string command = "ffmpeg -v error -nostdin -filter_complex "
                                    "'color=red:64x32:d=0.5[a];color=blue:64x32:d=0.5[b];[a][b]concat;sine=d=1' "
                                    "-c:v ffv1 -c:a flac " +
                                    movie_;
        EXPECT_EQ(std::system(command.c_str()), 0);
        AudioDevice::setOutput(AudioDevice::Output::Loopback);
        view_->setFrame({0, 0, 50, 50});
    }

    Color4B drawnAt(Vec2 point) {
        step();
        return pixelAt(point);
    }

    bool shows(Color4B color) {
        return stepUntil([&] { return static_cast<bool>(isNear(drawnAt({25, 25}), color, 8)); });
    }

    std::string movie_ = writable().path("movie.mkv");
    std::vector<VideoView::PlayEvent> events_;
    VideoView* view_ = show(VideoView::create([this](auto event) { events_.push_back(event); }));
};

TEST_F(Video, PlaysWithSoundPausesAndCompletes) {
    const auto device = AudioDevice::acquire();
    view_->play();
    EXPECT_TRUE(events_.empty());

    view_->setKeepRatioEnabled(true);
    view_->setURL(VideoView::Source::File, movie_);
    view_->play();
    ASSERT_TRUE(shows(Color4B::RED));
    // A picture of 64 by 32 fitted into 50 by 50 is 25 high and spans 12.5 to 37.5, so a point at
    // 5 lies in the bar below it.
    EXPECT_TRUE(isNear(pixelAt({25, 5}), Color4B::BLACK));
    EXPECT_TRUE(stepUntil([&] { return std::ranges::max(device->render(735)) > 0.02f; }));

    view_->pauseMovie();
    advance(2);
    EXPECT_TRUE(shows(Color4B::RED));
    view_->resumeMovie();
    EXPECT_TRUE(shows(Color4B::BLUE));
    stepUntil([&] { return events_.size() == 4; });
    EXPECT_EQ(events_, (std::vector{PLAYING, PAUSED, PLAYING, COMPLETED}));
}

TEST_F(Video, SeeksFillsTheScreenAndStopsWithoutCompleting) {
    view_->setURL(VideoView::Source::File, movie_);
    view_->setFullScreenEnabled(true);
    // The time 0.6 lies in the blue half, which starts at 0.5. The point 90, 90 is outside the
    // view's own frame of 50, so colour there needs the full screen.
    view_->seekTo(0.6f);
    view_->play();
    ASSERT_TRUE(stepUntil([&] { return drawnAt({90, 90}) != Color4B::BLACK; }));
    EXPECT_TRUE(isNear(pixelAt({90, 90}), Color4B::BLUE, 8));

    view_->stop();
    // Resuming after a stop must neither play on nor add an event.
    view_->resumeMovie();
    advance(1);
    EXPECT_EQ(events_, (std::vector{PLAYING, STOPPED}));
}

TEST_F(Video, AStreamCannotBeALocalFile) {
    view_->setURL(VideoView::Source::URL, "file:" + movie_);
    view_->play();
    ASSERT_TRUE(stepUntil([&] { return events_.size() == 2; }));
    EXPECT_TRUE(isNear(drawnAt({25, 25}), Color4B::BLACK));
}

} // namespace
} // namespace rill
