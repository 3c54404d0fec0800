#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/AnimationCache.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StringUtils.h"
#include "engine/core/Value.h"
#include "engine/director/Application.h"
#include "engine/director/AsyncTaskPool.h"
#include "engine/director/Configuration.h"
#include "engine/director/Console.h"
#include "engine/director/GLView.h"
#include "engine/director/StatsFont.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/FrameBuffer.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramStateCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/RenderState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/FontFNT.h"
#include "engine/text/FontFreeType.h"
#include "engine/text/LabelAtlas.h"

#include <algorithm>
#include <cassert>
#include <ctime>
#include <new>
#include <utility>

namespace rill {
namespace {

constexpr float kPausedInterval = 0.25f;
constexpr std::size_t kReservedScenes = 15;

constexpr float kOrthographicDepth = 1024;
constexpr float kFieldOfView = 60;
constexpr float kNearPlane = 10;
/// The window's height over the eye's distance: about 2 tan(kFieldOfView / 2), so that the plane z = 0 fills the view.
constexpr float kHeightPerEyeDistance = 1.1566f;

constexpr float kStatsRefreshSeconds = 0.1f;
constexpr float kStatsNewSampleWeight = 0.1f;
constexpr float kStatsLineSpacing = 22;
/// The room for a statistics text, its terminating zero included: a longer text is cut.
constexpr std::size_t kStatsTextRoom = 30;
constexpr std::string_view kStatsFontKey = "/rill_fps_images";
constexpr int kStatsCellWidth = 12;
constexpr int kStatsCellHeight = 32;
constexpr char kStatsFirstCharacter = '.';

// The averages of the statistics run on from one director to the next.
float smoothedDeltaTime = 0.016f;
float previousSecondsPerFrame = 0;

constexpr std::pair<std::string_view, Director::Projection> kProjectionNames[] = {
    {"2d", Director::Projection::Orthographic},
    {"3d", Director::Projection::Perspective},
    {"custom", Director::Projection::Custom},
};

constexpr std::pair<std::string_view, PixelFormat> kPixelFormatNames[] = {
    {"rgba8888", PixelFormat::RGBA8888},
    {"rgba4444", PixelFormat::RGBA4444},
    {"rgba5551", PixelFormat::RGB5A1},
};

/// A part of the director; null where memory runs out, which the engine cannot run on from.
template <class T>
RefPtr<T> madeWithoutThrowing() {
    return RefPtr<T>::adopt(new (std::nothrow) T());
}

/// The same for the parts that are owned outright.
template <class T, class... Args>
std::unique_ptr<T> ownedWithoutThrowing(Args&&... args) {
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}

/// Holds the director's first reference, which `purgeDirector` gives up.
Director* instance = nullptr;

/// Seconds and microseconds of the monotonic clock; false when the clock cannot be read.
bool readClock(timeval* now) {
    timespec time{};
    if (clock_gettime(CLOCK_MONOTONIC, &time) != 0)
        return false;
    now->tv_sec = time.tv_sec;
    now->tv_usec = static_cast<suseconds_t>(time.tv_nsec / 1000);
    return true;
}

/// Seconds from `from` to `to`, in float.
float secondsBetween(const timeval& from, const timeval& to) {
    return static_cast<float>(to.tv_sec - from.tv_sec) + static_cast<float>(to.tv_usec - from.tv_usec) / 1000000.0f;
}

bool isTransition(const Scene* scene) {
    return dynamic_cast<const TransitionScene*>(scene) != nullptr;
}

/// Null unless the scene is a transition.
Scene* sceneBroughtInBy(const Scene* scene) {
    const auto* transition = dynamic_cast<const TransitionScene*>(scene);
    return transition ? transition->getInScene() : nullptr;
}

float smoothed(float average, float sample) {
    return sample * kStatsNewSampleWeight + average * (1 - kStatsNewSampleWeight);
}

std::string statsText(std::string text) {
    if (text.size() >= kStatsTextRoom)
        text.resize(kStatsTextRoom - 1);
    return text;
}

Mat4 orthographicProjection(const Size& size) {
    Mat4 projection;
    Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -kOrthographicDepth, kOrthographicDepth,
                                      &projection);
    return projection;
}

Mat4 perspectiveProjection(const Size& size, float eyeDistance) {
    const auto [x, y] = size.center();
    Mat4 lens;
    Mat4::createPerspective(kFieldOfView, size.width / size.height, kNearPlane, eyeDistance + y, &lens);
    Mat4 view;
    Mat4::createLookAt({x, y, eyeDistance}, {x, y, 0}, {0, 1, 0}, &view);
    return lens * view;
}

} // namespace

Director* Director::getInstance() {
    if (!instance) {
        auto* director = new (std::nothrow) DisplayLinkDirector;
        // Out of memory: there is no director to run on, and none is kept.
        if (!director)
            return nullptr;
        director->invalid_ = false;
        // The parts that `init` makes already ask for the director.
        instance = director;
        instance->init();
    }
    return instance;
}

Director* Director::findInstance() {
    return instance;
}

Director::Director() = default;

bool Director::init() {
    applyConfiguration();

    runningScene_.reset();
    nextScene_.reset();
    sceneStack_.reserve(kReservedScenes);

    totalFrames_ = 0;
    statsTime_ = 0;
    frameRate_ = 0;
    frameRateLabel_.reset();
    drawCallsLabel_.reset();
    verticesLabel_.reset();
    lastUpdate_ = ownedWithoutThrowing<timeval>();
    secondsPerFrame_ = 1;
    paused_ = false;
    purgeInNextLoop_ = false;
    winSize_ = Size();
    glView_.reset();
    defaultFrameBuffer_.reset();
    contentScaleFactor_ = 1;

    console_ = madeWithoutThrowing<Console>();
    scheduler_ = madeWithoutThrowing<Scheduler>();
    actionManager_ = madeWithoutThrowing<ActionManager>();
    scheduler_->scheduleUpdate<ActionManager>(actionManager_.get(), Scheduler::kSystemPriority, false);
    eventDispatcher_ = madeWithoutThrowing<EventDispatcher>();

    eventAfterDraw_ = ownedWithoutThrowing<EventCustom>(kEventAfterDraw, this);
    eventAfterVisit_ = ownedWithoutThrowing<EventCustom>(kEventAfterVisit, this);
    eventBeforeUpdate_ = ownedWithoutThrowing<EventCustom>(kEventBeforeUpdate, this);
    eventAfterUpdate_ = ownedWithoutThrowing<EventCustom>(kEventAfterUpdate, this);
    eventProjectionChanged_ = ownedWithoutThrowing<EventCustom>(kEventProjectionChanged, this);
    eventReset_ = ownedWithoutThrowing<EventCustom>(kEventReset);

    initTextureCache();
    initMatrixStack();
    renderer_ = ownedWithoutThrowing<Renderer>();
    RenderState::initialize();
    return true;
}

Director::~Director() {
    // What holds GL objects goes while the context lives, and while its destructor can still find the director.
    actionManager_.reset();
    renderer_.reset();
    defaultFrameBuffer_.reset();
    if (GLView* view = glView_.detach())
        view->end(); // The view gives up the director's reference as it ends.
    Configuration::destroyInstance();
    instance = nullptr;
}

void Director::applyConfiguration() {
    const auto setting = [](const char* key, auto fallback) {
        return Configuration::getInstance()->getValue(key, Value(fallback));
    };
    animationInterval_ = oldAnimationInterval_ = static_cast<float>(1 / setting("rill.fps", 60).asDouble());
    displayStats_ = setting("rill.display_fps", false).asBool();
    for (const auto& [name, projection] : kProjectionNames)
        if (name == setting("rill.gl.projection", "3d").asString())
            projection_ = projection;
    for (const auto& [name, format] : kPixelFormatNames)
        if (name == setting("rill.texture.pixel_format_for_png", "rgba8888").asString())
            Texture2D::setDefaultAlphaPixelFormat(format);
    Image::setPVRImagesHavePremultipliedAlpha(setting("rill.texture.pvrv2_has_alpha_premultiplied", false).asBool());
}

// Scenes

void Director::runWithScene(Scene* scene) {
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene) {
    sendCleanupToScene_ = false;
    sceneStack_.pushBack(scene);
    nextScene_ = scene;
}

void Director::replaceScene(Scene* scene) {
    // Also after the last scene has been popped: there is no top left to replace.
    if (!runningScene_ || sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (scene == nextScene_)
        return;
    // A scene that a transition has brought in is left by the switch instead.
    if (const RefPtr<Scene> overtaken = std::move(nextScene_);
        overtaken && overtaken != sceneBroughtInBy(runningScene_)) {
        if (overtaken->isRunning())
            overtaken->onExit();
        overtaken->cleanup();
    }
    sendCleanupToScene_ = true;
    sceneStack_.replace(sceneStack_.size() - 1, scene);
    nextScene_ = scene;
}

void Director::popScene() {
    popSceneWithTransition(getPreviousScene());
}

void Director::popSceneWithTransition(Scene* transition) {
    // A second pop before the end has taken place finds nothing to remove, and only ends again.
    if (!sceneStack_.empty())
        sceneStack_.popBack();
    if (sceneStack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = transition;
}

Scene* Director::getPreviousScene() const {
    return sceneStack_.size() < 2 ? nullptr : sceneStack_[sceneStack_.size() - 2];
}

/// A transition itself takes the outgoing scene out and brings the incoming one in. A scene asked for while the
/// outgoing one exits is the one that comes in.
void Director::switchToNextScene() {
    // A switch away from a transition under way ends it first and leaves its incoming scene in its place: left inside
    // the transition, that scene would stay entered, its timers and listeners running, with nothing to exit it.
    if (Scene* arriving = sceneBroughtInBy(runningScene_); arriving && arriving != nextScene_) {
        static_cast<TransitionScene&>(*runningScene_).cutShort();
        if (const auto place = sceneStack_.getIndex(runningScene_); place >= 0)
            sceneStack_.replace(place, arriving);
        runningScene_ = arriving;
    }
    const bool enteredByTransition = isTransition(runningScene_);
    if (runningScene_ && !isTransition(nextScene_)) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        if (sendCleanupToScene_ && runningScene_)
            runningScene_->cleanup();
    }
    runningScene_ = std::move(nextScene_);
    if (!enteredByTransition && runningScene_) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

// Frames

void DisplayLinkDirector::mainLoop() {
    if (purgeInNextLoop_) {
        purgeInNextLoop_ = false;
        purgeDirector();
    } else if (!invalid_) {
        drawScene();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

void Director::stepFrame(float seconds, FrameOutput output) {
    // A purge deletes the director: nothing of it may be touched after that frame.
    if (purgeInNextLoop_) {
        mainLoop();
        return;
    }
    givenDeltaTime_ = seconds;
    givenOutput_ = output;
    mainLoop();
    // Not taken while the animation is stopped, and not left for the next frame.
    givenDeltaTime_.reset();
    givenOutput_ = FrameOutput::Picture;
}

bool Director::isAnimating() const {
    const auto* director = dynamic_cast<const DisplayLinkDirector*>(this);
    return director && !director->invalid_;
}

void Director::drawScene() {
    // Taken at once, so that a frame drawn from inside this one, as a resized window asks for, is timed by the clock.
    const FrameOutput output = std::exchange(givenOutput_, FrameOutput::Picture);
    computeDeltaTime();
    if (glView_)
        glView_->pollEvents();
    if (!paused_) {
        announce(eventBeforeUpdate_.get());
        scheduler_->update(deltaTime_);
        announce(eventAfterUpdate_.get());
    }

    const bool picture = std::exchange(pictureRequested_, false) || output == FrameOutput::Picture;
    setFrameOutput(picture ? FrameOutput::Picture : FrameOutput::Blind);
    if (picture) {
        renderer_->clear();
        experimental::FrameBuffer::clearAllFBOs();
    } else {
        experimental::FrameBuffer::clearOffscreenFBOs();
    }
    if (nextScene_)
        switchToNextScene();

    pushMatrix(MatrixStack::ModelView);
    if (runningScene_) {
        runningScene_->stepPhysicsAndNavigation(deltaTime_);
        renderer_->clearDrawStats();
        runningScene_->render(renderer_.get());
        announce(eventAfterVisit_.get());
    }
    // Only with a view: without one there is no GL context for the font's texture.
    if (displayStats_ && glView_)
        drawStats();
    renderer_->render();
    announce(eventAfterDraw_.get());
    popMatrix(MatrixStack::ModelView);
    setFrameOutput(FrameOutput::Picture);

    ++totalFrames_;
    if (glView_ && picture)
        glView_->swapBuffers();
    if (displayStats_)
        updateSecondsPerFrame();
}

void Director::computeDeltaTime() {
    const std::optional<float> given = std::exchange(givenDeltaTime_, std::nullopt);
    timeval now{};
    if (!readClock(&now)) {
        deltaTime_ = given.value_or(0);
        return;
    }
    if (given) {
        deltaTime_ = *given;
        nextDeltaTimeZero_ = false;
    } else if (nextDeltaTimeZero_) {
        deltaTime_ = 0;
        nextDeltaTimeZero_ = false;
    } else {
        deltaTime_ = std::max(0.0f, secondsBetween(*lastUpdate_, now));
    }
    *lastUpdate_ = now;
}

void Director::setFrameOutput(FrameOutput output) {
    if (std::exchange(output_, output) != output)
        applyViewport();
}

void Director::announce(EventCustom* event) {
    eventDispatcher_->dispatchEvent(event);
}

void DisplayLinkDirector::startAnimation() {
    readClock(lastUpdate_.get());
    invalid_ = false;
    // Tools that step the frames themselves run without an application, and so without a refresh to set.
    if (Application* application = Application::getInstance())
        application->setAnimationInterval(animationInterval_);
    nextDeltaTimeZero_ = true;
}

void DisplayLinkDirector::stopAnimation() {
    invalid_ = true;
}

void DisplayLinkDirector::setAnimationInterval(float seconds) {
    animationInterval_ = seconds;
    if (!invalid_) {
        stopAnimation();
        startAnimation();
    }
}

void Director::pause() {
    if (paused_)
        return;
    oldAnimationInterval_ = animationInterval_;
    setAnimationInterval(kPausedInterval);
    paused_ = true;
}

void Director::resume() {
    if (!paused_)
        return;
    setAnimationInterval(oldAnimationInterval_);
    paused_ = false;
    deltaTime_ = 0;
    nextDeltaTimeZero_ = true;
}

void Director::reset() {
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_.reset();
    nextScene_.reset();
    announce(eventReset_.get());
    scheduler_->unscheduleAll();
    // A node holds the action manager and the manager holds each node that has actions left: without this the two
    // keep each other, and all that hangs from such a node, for ever.
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    sceneStack_.clear();
    stopAnimation();
    frameRateLabel_.reset();
    drawCallsLabel_.reset();
    verticesLabel_.reset();
    // Whatever was made since the last frame must not outlive the caches that it uses.
    PoolManager::getInstance()->getCurrentPool()->clear();

    FontFNT::purgeCachedData();
    FontFreeType::shutdownFreeType();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    GLProgramCache::destroyInstance();
    GLProgramStateCache::destroyInstance();
    // The task pool's workers and the texture cache's loader read and write through the file utilities: both stop
    // before those go, so that no worker meets them freed.
    AsyncTaskPool::destroyInstance();
    if (textureCache_)
        textureCache_->waitForQuit();
    FileUtils::destroyInstance();
    GL::invalidateStateCache();
    RenderState::finalize();
    releaseTextureCache();
}

void Director::initTextureCache() {
    textureCache_ = madeWithoutThrowing<TextureCache>();
}

void Director::releaseTextureCache() {
    if (textureCache_)
        textureCache_->waitForQuit();
    textureCache_.reset();
}

void Director::purgeDirector() {
    reset();
    release();
}

// The view and its projection

void Director::setGLView(GLView* view) {
    assert(view);
    if (view == glView_)
        return;
    Configuration::getInstance()->probeGLCapabilities();
    glView_ = view;
    adoptDesignResolution();
    renderer_->initGLView();
    eventDispatcher_->setEnabled(true);
    defaultFrameBuffer_ = experimental::FrameBuffer::getOrCreateDefaultFBO(view);
}

void Director::adoptDesignResolution() {
    winSize_ = glView_->getDesignResolutionSize();
    statsLabelsOutdated_ = true;
    applyGLDefaults();
}

Size Director::getWinSizeInPixels() const {
    return winSize_ * contentScaleFactor_;
}

Size Director::getVisibleSize() const {
    return glView_ ? glView_->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const {
    return glView_ ? glView_->getVisibleOrigin() : Vec2();
}

void Director::applyGLDefaults() {
    GL::blendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    renderer_->setDepthTest(false);
    setProjection(projection_);
}

void Director::applyViewport() {
    // An empty view port leaves no pixels to fill. Drawing into a texture sets a view port of its own.
    const Size size = output_ == FrameOutput::Blind ? Size() : winSize_;
    if (glView_)
        glView_->setViewPortInPoints(0, 0, size.width, size.height);
}

void Director::setProjection(Projection projection) {
    applyViewport();
    if (projection != Projection::Custom) {
        loadMatrix(MatrixStack::Projection, projection == Projection::Orthographic
                                                ? orthographicProjection(winSize_)
                                                : perspectiveProjection(winSize_, getEyeDistance()));
        loadIdentity(MatrixStack::ModelView);
    }
    projection_ = projection;
    GL::setProjectionMatrixDirty();
    announce(eventProjectionChanged_.get());
}

float Director::getEyeDistance() const {
    return winSize_.height / kHeightPerEyeDistance;
}

void Director::getClipTransform(Mat4* transform) const {
    if (transform)
        *transform = getMatrix(MatrixStack::Projection) * getMatrix(MatrixStack::ModelView);
}

Vec2 Director::convertToGL(const Vec2& point) const {
    Mat4 transform;
    getClipTransform(&transform);
    const float depthOfPlane = transform.m[14] / transform.m[15];
    // Without a view there is no design resolution: the window's size stands in for it.
    const Size glSize = glView_ ? glView_->getDesignResolutionSize() : winSize_;
    const Vec4 clip(2 * point.x / glSize.width - 1, 1 - 2 * point.y / glSize.height, depthOfPlane, 1);
    const Vec4 world = transform.getInversed() * clip;
    return {world.x / world.w, world.y / world.w};
}

// The matrix stacks

void Director::initMatrixStack() {
    for (auto& stack : matrixStacks_)
        stack.assign(1, Mat4::IDENTITY);
}

std::vector<Mat4>* Director::matrices(MatrixStack stack) {
    const auto kind = static_cast<std::size_t>(stack);
    return kind < matrixStacks_.size() ? &matrixStacks_[kind] : nullptr;
}

const Mat4& Director::getMatrix(MatrixStack stack) const {
    const bool named = stack == MatrixStack::Projection || stack == MatrixStack::Texture;
    return matrixStacks_[static_cast<std::size_t>(named ? stack : MatrixStack::ModelView)].back();
}

void Director::pushMatrix(MatrixStack stack) {
    if (std::vector<Mat4>* matrices = this->matrices(stack))
        matrices->push_back(matrices->back());
}

void Director::popMatrix(MatrixStack stack) {
    if (std::vector<Mat4>* matrices = this->matrices(stack)) {
        assert(matrices->size() > 1); // An empty stack would leave no top to read.
        matrices->pop_back();
    }
}

void Director::loadIdentity(MatrixStack stack) {
    loadMatrix(stack, Mat4::IDENTITY);
}

void Director::loadMatrix(MatrixStack stack, const Mat4& matrix) {
    if (std::vector<Mat4>* matrices = this->matrices(stack))
        matrices->back() = matrix;
}

void Director::multiplyMatrix(MatrixStack stack, const Mat4& matrix) {
    if (std::vector<Mat4>* matrices = this->matrices(stack))
        matrices->back() *= matrix;
}

// The statistics

std::array<std::string, 3> Director::getStatsTexts() const {
    if (!frameRateLabel_ || !drawCallsLabel_ || !verticesLabel_)
        return {};
    return {frameRateLabel_->getString(), drawCallsLabel_->getString(), verticesLabel_->getString()};
}

void Director::drawStats() {
    if (std::exchange(statsLabelsOutdated_, false))
        createStatsLabels();
    statsTime_ += deltaTime_;
    if (!displayStats_ || !frameRateLabel_ || !drawCallsLabel_ || !verticesLabel_)
        return;

    smoothedDeltaTime = smoothed(smoothedDeltaTime, deltaTime_);
    frameRate_ = 1 / smoothedDeltaTime;
    if (statsTime_ > kStatsRefreshSeconds) {
        frameRateLabel_->setString(statsText(StringUtils::format("%.1f / %.3f", frameRate_, secondsPerFrame_)));
        statsTime_ = 0;
    }
    // The scene has been rendered: these are its own.
    if (const std::size_t count = renderer_->getDrawnBatches(); std::exchange(shownDrawCalls_, count) != count)
        drawCallsLabel_->setString(statsText(StringUtils::format("GL calls:%6zu", count)));
    if (const std::size_t count = renderer_->getDrawnVertices(); std::exchange(shownVertices_, count) != count)
        verticesLabel_->setString(statsText(StringUtils::format("GL verts:%6zu", count)));

    for (LabelAtlas* label : {verticesLabel_.get(), drawCallsLabel_.get(), frameRateLabel_.get()})
        label->visit(renderer_.get(), Mat4::IDENTITY, 0);
}

void Director::updateSecondsPerFrame() {
    timeval now{};
    const float cost = readClock(&now) ? secondsBetween(*lastUpdate_, now) : 0;
    secondsPerFrame_ = previousSecondsPerFrame = smoothed(previousSecondsPerFrame, cost);
}

void Director::createStatsLabels() {
    std::array<std::string, 3> texts{"00.0", "000", "00000"};
    if (frameRateLabel_ && drawCallsLabel_ && verticesLabel_) {
        texts = getStatsTexts();
        frameRateLabel_.reset();
        drawCallsLabel_.reset();
        verticesLabel_.reset();
        textureCache_->removeTextureForKey(kStatsFontKey);
        FileUtils::getInstance()->purgeCachedEntries();
    }

    const PixelFormat usualFormat = Texture2D::getDefaultAlphaPixelFormat();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    auto* image = new (std::nothrow) Image;
    if (!image || !image->initWithImageData({kStatsFontPng, getFpsImagesLength()})) {
        Texture2D::setDefaultAlphaPixelFormat(usualFormat);
        if (image)
            image->release();
        return;
    }
    Texture2D* font = textureCache_->addImage(image, kStatsFontKey);
    image->release();

    const float scale = 1 / contentScaleFactor_;
    const auto createLabel = [font, scale](const std::string& text) {
        RefPtr<LabelAtlas> label = LabelAtlas::create();
        label->setIgnoreContentScaleFactor(true);
        label->initWithString(text, font, kStatsCellWidth, kStatsCellHeight, kStatsFirstCharacter);
        label->setScale(scale);
        return label;
    };
    frameRateLabel_ = createLabel(texts[0]);
    drawCallsLabel_ = createLabel(texts[1]);
    verticesLabel_ = createLabel(texts[2]);
    Texture2D::setDefaultAlphaPixelFormat(usualFormat);

    const auto spacing = static_cast<float>(static_cast<int>(kStatsLineSpacing / contentScaleFactor_));
    const Vec2 origin = getVisibleOrigin();
    verticesLabel_->setPosition(origin + Vec2(0, 2 * spacing));
    drawCallsLabel_->setPosition(origin + Vec2(0, spacing));
    frameRateLabel_->setPosition(origin);
}

} // namespace rill
