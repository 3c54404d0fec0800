#pragma once

#include "engine/scene/Node.h"

namespace rill {

class MovieFeed;
class Sprite;
struct MovieFrame;

/// Plays a movie within its content size, by the frame clock, while it is in the running scene. The desktop has no
/// movie player to lay over the screen as a phone has, so the movie is decoded and drawn with the scene.
class VideoView : public Node {
public:
    enum class Source { File = 0, URL = 1 };
    enum class PlayEvent { PLAYING, PAUSED, STOPPED, COMPLETED };

    using Listener = std::function<void(PlayEvent)>;

    /// The listener may remove the view.
    static VideoView* create(Listener onPlayEvent) { return make<VideoView>(std::move(onPlayEvent)); }

    explicit VideoView(Listener onPlayEvent);
    ~VideoView() override;

    /// Drops the movie before without an event. Until there is one, the controls do nothing.
    void setURL(Source source, std::string location);

    void setFrame(const Rect& frame);

    /// Whether the picture is fitted into the frame, rather than stretched over it.
    void setKeepRatioEnabled(bool enabled) { keepRatio_ = enabled; }

    /// The picture then takes all that the window shows, above everything else.
    void setFullScreenEnabled(bool enabled);
    bool isFullScreenEnabled() const { return fullScreen_; }

    /// After the end, or after `stop`, this starts again from the beginning.
    void play();
    void stop();
    void seekTo(float seconds);

    /// Only a paused movie is resumed. (`pause` and `resume` are those of the node.)
    void pauseMovie();
    void resumeMovie();

    void update(float delta) override;
    void onExit() override;

private:
    class Speaker;

    void enter(PlayEvent state);
    void restartAt(double seconds);
    void present(const MovieFrame& frame);
    void layOutPicture();

    Listener onPlayEvent_;
    std::string location_;
    Source source_ = Source::File;
    std::unique_ptr<MovieFeed> feed_;
    std::unique_ptr<Speaker> speaker_;
    Sprite* picture_;
    PlayEvent state_ = PlayEvent::STOPPED;
    double time_ = 0;
    bool keepRatio_ = false;
    bool fullScreen_ = false;
};

} // namespace rill
