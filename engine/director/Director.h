#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <sys/time.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rill {

class ActionManager;
class Console;
class EventCustom;
class EventDispatcher;
class GLView;
class LabelAtlas;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

namespace experimental {
class FrameBuffer;
}

/// The kinds of the director's matrix stacks. An operation given any other kind does nothing.
enum class MatrixStack { ModelView, Projection, Texture };

/// Whether a frame colours the screen. A blind frame does all else, drawing into textures included, which lets a
/// program play through a game far faster than it could be shown.
enum class FrameOutput { Picture, Blind };

/// Owns everything that a frame needs, and runs the frames. Main thread only.
///
/// A frame updates the scheduler (actions, updates, timers, posted functions), switches to the pending scene, draws
/// the running one, presents it and drains the autorelease pool. Sizes are in points, the design resolution's units.
/// The concrete director is `DisplayLinkDirector`, which the refresh calls once a frame.
class Director : public Ref {
public:
    enum class Projection { Orthographic, Perspective, Custom };

    /// The director's custom events. All but the reset carry the director as user data.
    static constexpr std::string_view kEventBeforeUpdate = "director_before_update";
    static constexpr std::string_view kEventAfterUpdate = "director_after_update";
    static constexpr std::string_view kEventAfterVisit = "director_after_visit";
    static constexpr std::string_view kEventAfterDraw = "director_after_draw";
    static constexpr std::string_view kEventProjectionChanged = "director_projection_changed";
    static constexpr std::string_view kEventReset = "director_reset";

    /// Makes the director on first use, and a fresh one after the last has ended.
    static Director* getInstance();
    /// The director if there is one, for code that may run after it has ended.
    static Director* findInstance();

    ~Director() override;
    /// Makes the director's parts and reads the configuration; true.
    virtual bool init();
    /// Sets the time between frames; a running animation takes it at once.
    virtual void setAnimationInterval(float seconds) = 0;
    virtual void stopAnimation() = 0;
    /// Starts the frames; the first has a delta of 0.
    virtual void startAnimation() = 0;
    /// Runs one frame, timed by the clock, and drains the autorelease pool.
    virtual void mainLoop() = 0;

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    TextureCache* getTextureCache() const { return textureCache_; }
    Renderer* getRenderer() const { return renderer_.get(); }
    Console* getConsole() const { return console_.get(); }

    // Scenes. A switch takes place in the next frame, after its updates.

    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    /// Returns to the scene below, or ends the director if there is none.
    void popScene();
    /// Pops through a transition that the caller has built towards `getPreviousScene()`.
    void popSceneWithTransition(Scene* transition);
    Scene* getRunningScene() const { return runningScene_; }
    /// The scene below the top of the stack, or null.
    Scene* getPreviousScene() const;
    /// Whether the scene being left is gone for good, rather than waiting on the stack.
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // Frames.

    /// As `mainLoop`, but the frame lasts exactly `seconds`.
    void stepFrame(float seconds, FrameOutput output = FrameOutput::Picture);
    /// Updates and draws at once, even while the animation is stopped, and leaves the pool undrained.
    void drawScene();
    /// Makes the next frame to be drawn a picture, even if it is stepped blind.
    void requestPicture() { pictureRequested_ = true; }
    FrameOutput getFrameOutput() const { return output_; }

    float getAnimationInterval() const { return animationInterval_; }
    /// Whether frames are drawn: false from `stopAnimation` until `startAnimation`.
    bool isAnimating() const;

    /// Holds all updates, and draws only four frames a second, until `resume`.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// Has the next frame tear the engine down instead of drawing.
    void end() { purgeInNextLoop_ = true; }
    /// Drops every scene, timer, listener and shared cache.
    void reset();

    float getDeltaTime() const { return deltaTime_; }
    unsigned getTotalFrames() const { return totalFrames_; }

    /// Shows the frame rate, draw calls and vertices in the lower left corner.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    /// The texts of the statistics, from the frame rate down to the vertices; empty before they are first drawn.
    std::array<std::string, 3> getStatsTexts() const;
    /// The smoothed time that a frame's own work takes, from its start until it was presented.
    float getSecondsPerFrame() const { return secondsPerFrame_; }

    // The view and its projection.

    /// Installs the surface, whose GL context is current, and switches the event dispatcher on.
    void setGLView(GLView* view);
    GLView* getGLView() const { return glView_; }
    /// Takes the view's design resolution as the window size.
    void adoptDesignResolution();

    const Size& getWinSize() const { return winSize_; }
    Size getWinSizeInPixels() const;
    /// The part of the window that is on screen; empty without a view.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// Texture pixels per point.
    float getContentScaleFactor() const { return contentScaleFactor_; }

    void setProjection(Projection projection);
    Projection getProjection() const { return projection_; }
    /// How far the perspective eye stands from the plane z = 0.
    float getEyeDistance() const;
    /// Makes the whole window the cameras' default view port.
    void applyViewport();
    void applyGLDefaults();

    /// Writes projection times model-view into `transform`, if it is not null.
    void getClipTransform(Mat4* transform) const;
    /// From view coordinates (origin top left, y downwards) to world coordinates.
    Vec2 convertToGL(const Vec2& point) const;

    // The matrix stacks. Each operation works on the top matrix.

    /// Leaves one identity on each stack.
    void initMatrixStack();
    void resetMatrixStack() { initMatrixStack(); }
    void pushMatrix(MatrixStack stack);
    void popMatrix(MatrixStack stack);
    void loadIdentity(MatrixStack stack);
    void loadMatrix(MatrixStack stack, const Mat4& matrix);
    /// Top = top x matrix.
    void multiplyMatrix(MatrixStack stack, const Mat4& matrix);
    /// The top of the stack; of the model-view stack for a kind that is neither projection nor texture.
    const Mat4& getMatrix(MatrixStack stack) const;

protected:
    Director();

    /// Tears the engine down and lets go of the director, which deletes it.
    void purgeDirector();

private:
    void applyConfiguration();
    void computeDeltaTime();
    void setFrameOutput(FrameOutput output);
    void switchToNextScene();
    void announce(EventCustom* event);
    void initTextureCache();
    void releaseTextureCache();
    /// Null for a kind that names no stack.
    std::vector<Mat4>* matrices(MatrixStack stack);

    void drawStats();
    void updateSecondsPerFrame();
    void createStatsLabels();

protected:
    bool purgeInNextLoop_ = false;
    std::array<std::vector<Mat4>, 3> matrixStacks_;
    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> eventDispatcher_;
    // Made once, so that a frame allocates no names.
    std::unique_ptr<EventCustom> eventProjectionChanged_;
    std::unique_ptr<EventCustom> eventAfterDraw_;
    std::unique_ptr<EventCustom> eventAfterVisit_;
    std::unique_ptr<EventCustom> eventBeforeUpdate_;
    std::unique_ptr<EventCustom> eventAfterUpdate_;
    std::unique_ptr<EventCustom> eventReset_;
    float deltaTime_ = 0;
    RefPtr<GLView> glView_;
    RefPtr<TextureCache> textureCache_;
    float animationInterval_ = 0;
    float oldAnimationInterval_ = 0;
    bool displayStats_ = false;

    // The statistics.
    float statsTime_ = 0; ///< Seconds since the frame-rate text was last written.
    float frameRate_ = 0;
    RefPtr<LabelAtlas> frameRateLabel_;
    RefPtr<LabelAtlas> drawCallsLabel_;
    RefPtr<LabelAtlas> verticesLabel_;

    bool paused_ = false;
    unsigned totalFrames_ = 0;
    float secondsPerFrame_ = 1;
    RefPtr<Scene> runningScene_;
    /// Retained, unlike what the scene stack alone would keep: a scene popped or replaced before the switch would
    /// otherwise be freed while still pending.
    RefPtr<Scene> nextScene_;
    bool sendCleanupToScene_ = false;
    Vector<Scene*> sceneStack_;
    /// The time stamp that the next delta time is measured from: seconds and microseconds of the monotonic clock,
    /// as the time of day can be set back or ahead, which would stall the frames or make one of them last for hours.
    std::unique_ptr<timeval> lastUpdate_;
    bool nextDeltaTimeZero_ = true; ///< Also before the first start, which a frame drawn at once would otherwise span.
    Projection projection_ = Projection::Perspective;
    Size winSize_;
    float contentScaleFactor_ = 1;
    std::unique_ptr<Renderer> renderer_;
    RefPtr<experimental::FrameBuffer> defaultFrameBuffer_;
    RefPtr<Console> console_;
    bool statsLabelsOutdated_ = true;

    // What a stepped frame asks for, taken by the frame that it runs.
    std::optional<float> givenDeltaTime_;
    FrameOutput givenOutput_ = FrameOutput::Picture;
    FrameOutput output_ = FrameOutput::Picture;
    bool pictureRequested_ = false;
    /// Kept by each director, not for the process: a new director's labels start at 000, and a count equal to the
    /// last one of an earlier director would otherwise never be written into them.
    std::size_t shownDrawCalls_ = 0;
    std::size_t shownVertices_ = 0;
};

/// The director that the display refresh calls: the desktop's own loop, once a frame.
class DisplayLinkDirector : public Director {
public:
    void setAnimationInterval(float seconds) override;
    /// Stops drawing: `mainLoop` returns at once, and the pool is not drained, until `startAnimation`.
    void stopAnimation() override;
    void startAnimation() override;
    void mainLoop() override;

private:
    friend class Director;

    bool invalid_ = false;
};

/// Replaces the top of one of the director's matrix stacks until the end of the scope.
class ScopedMatrix {
public:
    ScopedMatrix(MatrixStack stack, const Mat4& matrix) : stack_(stack) {
        const Mat4 top = matrix; // Pushing may move the matrix that the caller named.
        director_->pushMatrix(stack);
        director_->loadMatrix(stack, top);
    }
    ScopedMatrix(const ScopedMatrix&) = delete;
    ScopedMatrix& operator=(const ScopedMatrix&) = delete;
    ~ScopedMatrix() { director_->popMatrix(stack_); }

private:
    Director* director_ = Director::getInstance();
    MatrixStack stack_;
};

} // namespace rill
