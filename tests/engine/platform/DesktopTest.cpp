/*
 * Drives the desktop platform with simulated windows, SDL events and an offscreen display, and
 * checks what reaches the director, the application, the GL buffers and the device services.
 * Fixture tests share a Desktop, a view and a touch listener; events are queued first and take
 * effect when the test pumps them or runs the loop. The other tests build what they need
 * themselves. Attributes, installed services and environment variables outlive a test, so a test
 * that changes them undoes it at the end.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Application.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/ScopedListener.h"
#include "engine/platform/Device.h"
#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"
#include "engine/platform/desktop/AccelerometerDispatcher.h"
#include "engine/platform/desktop/DesktopShell.h"
#include "engine/platform/desktop/DirectorCaller.h"
#include "engine/platform/desktop/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace rill {
namespace {

// Writes its life cycle calls into a trace, so a test can check their order as one string;
// launches is the result that the launch reports.
struct Game : Application {
    bool applicationDidFinishLaunching() override {
        Director::getInstance()->runWithScene(Scene::create());
        return launches;
    }
    void applicationDidEnterBackground() override { trace += "background "; }
    void applicationWillEnterForeground() override { trace += "foreground "; }

    bool launches = true;
    std::string trace;
};

// Sets up a 320 x 568 window whose picture may range in aspect from 640:1136 to 852:1136, over a
// design of 852 x 1136. The director is ended in the destructor's body, while the game, the
// listener and the desktop are still alive; desktop is declared first, so it is destroyed last.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest() {
        auto* view =
            GLViewImpl::create({.size = {320, 568}, .narrowestAspect = 640 / 1136.0f, .widestAspect = 852 / 1136.0f});
        Director::getInstance()->setGLView(view);
        view->setDesignResolutionSize(852, 1136, ResolutionPolicy::NO_BORDER);

        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            touched = touch->getLocation();
            return true;
        };
        listener->onTouchCancelled = [this](Touch*, Event*) { game.trace += "cancelled "; };
        touches = ScopedListener(listener, 1);
    }
    ~DesktopTest() override { desktop.endDirector(); }

    /// The world point that a click at a point of the window touches, if any.
    std::optional<Vec2> click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
            SDL_PushEvent(&event);
        }
        desktop.pumpEvents();
        // The exchange empties the record, so a click that misses reads as nothing instead of
        // repeating the last hit.
        return std::exchange(touched, std::nullopt);
    }

    Desktop desktop{test::offscreenDisplay()};
    Game game;
    ScopedListener touches;
    std::optional<Vec2> touched;
};

TEST_F(DesktopTest, ThePictureKeepsItsAspectAndClicksFollowIt) {
    // 1026 x 568 is wider than 0.75, so the picture is 568 * 0.75 = 426 wide with (1026 - 426) / 2
    // = 300 on its left. 160 x 484 is too narrow, so the height becomes 160 * 1136 / 640 = 284
    // with 100 above. At 376 wide the scale is 568 / 1136 = 0.5, which shows 752 of the 852 design
    // units and cuts 50 from the left.
    const struct {
        int width, height;
        Size frame;
        SDL_Point topLeft;
        float visibleLeft;
    } cases[] = {
        {320, 568, {320, 568}, {0, 0}, 106},
        {1026, 568, {426, 568}, {300, 0}, 0},
        {160, 484, {160, 284}, {0, 100}, 106},
        {376, 568, {376, 568}, {0, 0}, 50},
    };
    for (const auto& [width, height, frame, topLeft, visibleLeft] : cases) {
        SCOPED_TRACE(width);
        const unsigned frames = Director::getInstance()->getTotalFrames();
        // The first row has the size the view began with, so it must draw no extra frame.
        const bool resized = Director::getInstance()->getGLView()->getFrameSize() != frame;
        simulate::resizeWindow(width, height);
        desktop.pumpEvents();
        EXPECT_EQ(Director::getInstance()->getGLView()->getFrameSize(), frame);
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames + (resized ? 1 : 0)); // Drawn at once, resized.
        EXPECT_LT((click(topLeft.x, topLeft.y).value() - Vec2(visibleLeft, 1136)).length(), 1.5f);
        EXPECT_LT((click(width / 2, height / 2).value() - Vec2(426, 568)).length(), 0.1f);
        EXPECT_FALSE(click(topLeft.x - 1, topLeft.y - 1));
    }
}

// The trace tells the order: the open touch is cancelled, the application goes to the background,
// the handler restores the window, a frame closes it, and closing enters the background once more
// before the director goes.
TEST_F(DesktopTest, MinimisingStopsTheFramesAndClosingPassesThroughTheBackground) {
    game.run();
    int backgroundTicks = 0;
    desktop.setBackgroundHandler([&] {
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
        ++backgroundTicks;
        simulate::restoreWindow();
    });
    // Queued until the first frame, this runs only after the restore and ends the loop by closing
    // the window.
    Director::getInstance()->getScheduler()->performOnMainThread([this] {
        game.trace += "frame ";
        simulate::closeWindow();
    });
    simulate::touchDown({426, 568});
    simulate::minimiseWindow();
    simulate::minimiseWindow();
    desktop.runLoop();
    EXPECT_EQ(game.trace, "cancelled background foreground frame background ");
    EXPECT_EQ(backgroundTicks, 1);
    EXPECT_FALSE(Director::findInstance());
}

TEST_F(DesktopTest, TheClockFollowsTheDirectorAndStaysOffAfterAFailedLaunch) {
    // A launch that returns false leaves the clock stopped, though its interval reads one tick;
    // pausing then stretches it to 15 ticks, a quarter of a second.
    game.launches = false;
    game.run();
    EXPECT_FALSE(desktop.getDirectorCaller().isRunning());
    EXPECT_EQ(desktop.getDirectorCaller().getInterval(), 1);
    Director::getInstance()->pause();
    EXPECT_EQ(desktop.getDirectorCaller().getInterval(), 15);
}

TEST_F(DesktopTest, AFrameOfTheClockRunsInTheContextOfTheDirectorsView) {
    game.run();
    const EAGLView* view = Director::getInstance()->getGLView()->getEAGLView();
    // With no context current, the check below passes only if the clock's frame makes the view's
    // own context current itself.
    SDL_GL_MakeCurrent(view->getWindow(), nullptr);
    const unsigned frames = Director::getInstance()->getTotalFrames();
    desktop.getDirectorCaller().doCaller();
    EXPECT_EQ(SDL_GL_GetCurrentContext(), view->getContext());
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames + 1);
}

TEST(DirectorCaller, AnIntervalIsTruncatedToWholeTicksOfASixtiethButIsAtLeastOne) {
    // Seconds times 60, cut to whole ticks: 0.045 gives 2.7 and so 2, 0.049 gives 2.94 and still
    // 2, while 0.01 gives 0.6 and is raised to 1. The exact sixtieths must not lose a tick to
    // float rounding.
    const std::pair<float, int> cases[] = {
        {1.0f / 60, 1}, {1.0f / 30, 2}, {0.25f, 15}, {0.045f, 2}, {0.049f, 2}, {0.01f, 1}, {0, 1},
    };
    for (const auto& [seconds, ticks] : cases) {
        DirectorCaller caller;
        caller.setAnimationInterval(seconds);
        EXPECT_EQ(caller.getInterval(), ticks) << seconds;
        EXPECT_TRUE(caller.isRunning());
    }
}

// Each window takes its formats from the attributes, and attributes that name none keep those of the one before.
TEST(GLViewImplTest, TheAttributesPickTheNextWindowsFormatsOrLeaveThoseBefore) {
    struct Case {
        GLContextAttrs attrs;
        unsigned color;
        unsigned depth;
    };
    // The order of the rows counts: the second, with 16 depth bits and no stencil, expects the
    // GL_DEPTH24_STENCIL8 that the first one left.
    const Case cases[] = {
        {{8, 8, 8, 8, 24, 8}, GL_RGBA8, GL_DEPTH24_STENCIL8},
        {{8, 8, 8, 0, 16, 0}, GL_RGBA8, GL_DEPTH24_STENCIL8},
        {{5, 6, 5, 0, 0, 0}, GL_RGB565, GL_NONE},
        {{8, 8, 8, 8, 24, 0}, GL_RGBA8, GL_NONE},
        {{4, 4, 4, 4, 24, 8}, GL_RGBA8, GL_DEPTH24_STENCIL8},
    };
    // The attributes are static and would reach views made by later tests, so the ones found here
    // are put back and converted again at the end.
    const GLContextAttrs before = GLView::getGLContextAttrs();
    for (const auto& [attrs, color, depth] : cases) {
        GLView::setGLContextAttrs(attrs);
        GLViewImpl::convertAttrs();
        EXPECT_EQ(GLViewImpl::getColorFormat(), color) << attrs.redBits << attrs.alphaBits;
        EXPECT_EQ(GLViewImpl::getDepthFormat(), depth) << attrs.depthBits << attrs.stencilBits;
    }
    GLView::setGLContextAttrs(before);
    GLViewImpl::convertAttrs();
}

// The buffers follow the formats asked for; a multisampled frame is resolved into the picture as it is presented.
TEST(EAGLViewTest, TheBuffersFollowTheirFormatsAndAMultisampledFrameIsResolved) {
    const struct {
        GLenum color;
        GLenum depth;
        bool multiSampling;
    } cases[] = {
        {GL_RGB565, GL_DEPTH_COMPONENT24, false},
        {GL_RGBA8, GL_DEPTH24_STENCIL8, false},
        {GL_RGBA8, GL_DEPTH24_STENCIL8, true},
        {GL_RGBA8, 0, true},
    };
    // Names the object attached to the framebuffer now bound, or 0 where nothing is attached, so
    // the answer depends on what the frame left bound.
    const auto attached = [](GLenum attachment) {
        GLint name = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        return static_cast<GLName>(name);
    };
    // Leaves the buffer bound, because the query reads whichever renderbuffer is bound.
    const auto renderbufferValue = [](GLName buffer, GLenum parameter) {
        GLint value = 0;
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, parameter, &value);
        return value;
    };
    for (const auto& [color, depth, multiSampling] : cases) {
        SCOPED_TRACE(testing::Message() << color << " " << depth << " " << multiSampling);
        Desktop desktop{test::offscreenDisplay()};
        auto* view = GLViewImpl::createWithEAGLView(
            std::make_unique<EAGLView>(WindowOptions{.size = {64, 32}}, color, depth, false, multiSampling, 4));
        const ES2Renderer& renderer = *view->getEAGLView()->getRenderer();
        EXPECT_EQ(renderer.backingSize(), Size(64, 32));
        EXPECT_THAT(renderer.description(), testing::EndsWith(", 64 x 32"));
        EXPECT_EQ(renderbufferValue(renderer.getColorRenderbuffer(), GL_RENDERBUFFER_INTERNAL_FORMAT),
                  static_cast<GLint>(color));

        Director* director = Director::getInstance();
        director->setGLView(view);
        view->setDesignResolutionSize(64, 32, ResolutionPolicy::EXACT_FIT);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B::RED));
        director->runWithScene(scene);
        desktop.step(1.0f / 60);

        // After a frame the framebuffer for drawing is bound again: the multisampled one where
        // there is one, else the one that is presented.
        const GLName drawn = multiSampling ? renderer.getMsaaFramebuffer() : renderer.getDefaultFramebuffer();
        EXPECT_NE(drawn, 0u);
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(static_cast<GLName>(bound), drawn);
        EXPECT_EQ(attached(GL_COLOR_ATTACHMENT0),
                  multiSampling ? renderer.getMsaaColorbuffer() : renderer.getColorRenderbuffer());
        const GLName depthBuffer = attached(GL_DEPTH_ATTACHMENT);
        EXPECT_EQ(depthBuffer != 0, depth != 0);
        // A packed depth and stencil format is one buffer attached at both points;
        // GL_DEPTH_COMPONENT24 has no stencil, so nothing is attached there.
        EXPECT_EQ(attached(GL_STENCIL_ATTACHMENT), depth == GL_DEPTH24_STENCIL8 ? depthBuffer : 0);
        if (multiSampling) {
            // Four samples are asked for, but the driver's limit may be lower.
            GLint most = 0;
            glGetIntegerv(GL_MAX_SAMPLES, &most);
            EXPECT_EQ(renderbufferValue(renderer.getMsaaColorbuffer(), GL_RENDERBUFFER_SAMPLES), std::min(most, 4));
        }

        std::uint8_t rgba[4] = {};
        // glReadPixels cannot read a multisampled framebuffer, so the centre pixel is taken from
        // the single-sampled one; with multisampling, red arrives there only through the resolve.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer.getDefaultFramebuffer());
        glReadPixels(32, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        EXPECT_EQ(rgba[0], 255);
        EXPECT_EQ(rgba[1], 0);
        desktop.endDirector();
    }
}

TEST(EAGLViewTest, AViewThatGoesLeavesTheBuffersOfTheCurrentOneAlone) {
    Desktop desktop{test::offscreenDisplay()};
    auto first = std::make_unique<EAGLView>(WindowOptions{.size = {32, 32}}, GL_RGBA8, GL_DEPTH24_STENCIL8);
    const auto second = std::make_unique<EAGLView>(WindowOptions{.size = {32, 32}}, GL_RGBA8, GL_DEPTH24_STENCIL8);
    // GL deletes names in the context that is current, and separate contexts may use the same
    // numbers, so the first view must not delete its buffers while the second one's context is
    // current.
    first.reset();
    EXPECT_EQ(SDL_GL_GetCurrentContext(), second->getContext());
    EXPECT_TRUE(glIsFramebuffer(second->getRenderer()->getDefaultFramebuffer()));
    EXPECT_TRUE(glIsRenderbuffer(second->getRenderer()->getColorRenderbuffer()));
}

TEST_F(DesktopTest, AccelerationIsReportedInGravitiesWhileEnabled) {
    std::vector<double> heard;
    const ScopedListener handle(
        EventListenerAcceleration::create([&heard](Acceleration* sample, Event*) { heard.push_back(sample->z); }), 1);
    // The disabled pass must add nothing, so the one value heard comes from the enabled pass:
    // standard gravity on z, divided by itself and negated, is -1.
    for (const bool enabled : {false, true}) {
        Device::setAccelerometerEnabled(enabled);
        SDL_Event event{.sensor = {.type = SDL_SENSORUPDATE, .data = {0, 0, SDL_STANDARD_GRAVITY}}};
        SDL_PushEvent(&event);
        desktop.pumpEvents();
    }
    EXPECT_EQ(heard, std::vector{-1.0});
}

TEST(AccelerometerTest, TurnsTheSampleWithTheScreen) {
    // From (0.5, 0.25), landscape gives (-y, x) = (-0.25, 0.5) and its flipped form (y, -x) =
    // (0.25, -0.5); an unknown orientation leaves the sample as portrait does. These fractions are
    // exact in binary, so they can be compared for equality.
    const struct {
        SDL_DisplayOrientation orientation;
        double x;
        double y;
    } cases[] = {
        {SDL_ORIENTATION_PORTRAIT, 0.5, 0.25},           {SDL_ORIENTATION_UNKNOWN, 0.5, 0.25},
        {SDL_ORIENTATION_PORTRAIT_FLIPPED, -0.25, -0.5}, {SDL_ORIENTATION_LANDSCAPE, -0.25, 0.5},
        {SDL_ORIENTATION_LANDSCAPE_FLIPPED, 0.25, -0.5},
    };
    for (const auto& [orientation, x, y] : cases) {
        Acceleration sample(0.5, 0.25, 1, 7);
        AccelerometerDispatcher::orient(sample, orientation);
        EXPECT_EQ(std::pair(sample.x, sample.y), std::pair(x, y)) << orientation;
        EXPECT_EQ(std::pair(sample.z, sample.timestamp), std::pair(1.0, 7.0)) << orientation;
    }
}

TEST_F(DesktopTest, TheSharedDispatcherFillsItsOwnSample) {
    AccelerometerDispatcher* shared = AccelerometerDispatcher::sharedAccelerometerDispatcher();
    EXPECT_EQ(shared, Service<Accelerometer>::get());
    std::vector<Acceleration*> heard;
    const ScopedListener handle(EventListenerAcceleration::create([&heard](Acceleration* sample, Event*) {
                                    EXPECT_EQ(std::tuple(sample->x, sample->y, sample->z, sample->timestamp),
                                              std::tuple(0.0, 0.0, 0.0, 0.0));
                                    heard.push_back(sample);
                                }),
                                1);
    // Without a sample passed in, the dispatcher still reports, with its own sample, which here is
    // all zeroes.
    shared->accelerometer(nullptr);
    shared->accelerometer(nullptr);
    ASSERT_EQ(heard.size(), 2u);
}

/// Hands back a bitmap of the text's length, and remembers how it was asked.
struct RecordingRasterizer : TextRasterizer {
    TextBitmap rasterize(std::string_view text, const FontDefinition& definition) override {
        asked = definition;
        if (text.empty())
            return {};
        return {static_cast<int>(text.size()), 1, std::vector<std::uint8_t>(4 * text.size(), 9)};
    }
    FontDefinition asked;
};

TEST(DeviceTest, TheAlignmentCodeTakesThePlaceOfTheDefinitions) {
    auto owned = std::make_unique<RecordingRasterizer>();
    RecordingRasterizer& rasterizer = *owned;
    Service<TextRasterizer>::install(std::move(owned));
    // The high digit picks the vertical place (1 top, 2 bottom, 3 centre) and the low digit the
    // horizontal one (1 left, 2 right, 3 centre). A code of 0x00 still overrides: it gives top
    // left, not the definition's bottom right.
    const struct {
        int code;
        TextVAlignment vertical;
        TextHAlignment horizontal;
    } cases[] = {
        {0x11, TextVAlignment::TOP, TextHAlignment::LEFT},     {0x12, TextVAlignment::TOP, TextHAlignment::RIGHT},
        {0x13, TextVAlignment::TOP, TextHAlignment::CENTER},   {0x21, TextVAlignment::BOTTOM, TextHAlignment::LEFT},
        {0x32, TextVAlignment::CENTER, TextHAlignment::RIGHT}, {0x33, TextVAlignment::CENTER, TextHAlignment::CENTER},
        {0x00, TextVAlignment::TOP, TextHAlignment::LEFT},
    };
    const FontDefinition definition{.alignment = TextHAlignment::RIGHT, .vertAlignment = TextVAlignment::BOTTOM};
    for (const auto& [code, vertical, horizontal] : cases) {
        int width = 0;
        int height = 0;
        bool premultiplied = false;
        const Data pixels = Device::getTextureDataForText("abc", definition, code, width, height, premultiplied);
        EXPECT_EQ(std::tuple(pixels.getSize(), width, height, premultiplied), std::tuple(12u, 3, 1, true)) << code;
        EXPECT_EQ(rasterizer.asked.vertAlignment, vertical) << code;
        EXPECT_EQ(rasterizer.asked.alignment, horizontal) << code;
    }

    // Null and empty text must leave the outputs as they were; -1 is a size no bitmap would have.
    for (const char* nothing : {static_cast<const char*>(nullptr), ""}) {
        int width = -1;
        int height = -1;
        bool premultiplied = false;
        EXPECT_TRUE(Device::getTextureDataForText(nothing, definition, 0x11, width, height, premultiplied).isNull());
        EXPECT_EQ(std::tuple(width, height, premultiplied), std::tuple(-1, -1, false));
    }
    Service<TextRasterizer>::install(nullptr);
}

TEST(DeviceTest, AMachineThatCannotTellItsScreenCountsAsAPhoneAtScaleOne) {
    // The precondition: with no shell installed there is no screen to ask, and the DPI falls back
    // to 163.
    EXPECT_FALSE(Service<Shell>::get());
    EXPECT_EQ(Device::getDPI(), 163);
}

TEST_F(DesktopTest, OpensOnlyWebAndMailAddresses) {
    EXPECT_TRUE(game.openURL("https://example.org/"));
    EXPECT_FALSE(game.openURL("file:///bin/sh"));
}

TEST(DesktopShellTest, AnAddressCountsAsOpenedOnlyWhereTheOpenerTookIt) {
    const test::TempFolder folder;
    const auto script = [&folder](std::string_view name, std::string_view body) {
        const std::string path = folder.write(name, "#!/bin/sh\n" + std::string(body) + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    };
    // The first opener stores its argument beside itself in address, which is read back below. The
    // second reports failure by its exit status, and the third does not exist, so it cannot be
    // started.
    const struct {
        std::string opener;
        bool opened;
    } cases[] = {
        {script("taken", "printf %s \"$1\" > \"$(dirname \"$0\")/address\""), true},
        {script("refused", "exit 3"), false},
        {folder.path("missing"), false},
        // A browser that the opener started in its own place keeps it running.
        {script("lingering", "sleep 1"), true},
    };
    for (const auto& [opener, opened] : cases) {
        DesktopShell shell(true, opener);
        EXPECT_EQ(shell.openURL("https://example.org/a b"), opened) << opener;
    }
    std::ifstream written(folder.path("address"));
    // The space arrives unchanged, so the address went over as one argument and was neither split
    // nor encoded.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "https://example.org/a b");
    // This opener took the web address, so the refusal comes from the scheme alone.
    EXPECT_FALSE(DesktopShell(true, cases[0].opener).openURL("file:///bin/sh"));
}

TEST_F(DesktopTest, TakesTheLanguageFromTheEnvironmentAndNoCodeButEnglishForTheNeutralLocale) {
    // Copies the value, as later setenv calls may invalidate the pointer from getenv; an empty
    // optional records that the variable was unset.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<const char*, std::optional<std::string>>(name, value ? std::optional(value) : std::nullopt);
    };
    const auto saved = {keep("LANGUAGE"), keep("LANG")};
    unsetenv("LANGUAGE");
    const struct {
        const char* locale;
        const char* code;
        LanguageType language;
    } cases[] = {
        {"pt_BR.UTF-8", "pt", LanguageType::Portuguese},
        {"zh_CN.UTF-8", "zh", LanguageType::ChineseSimplified},
        {"en_GB.UTF-8", "en", LanguageType::English},
        {"POSIX", "", LanguageType::English},
        {"C", "", LanguageType::English},
    };
    for (const auto& [locale, code, language] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_STREQ(game.getCurrentLanguageCode(), code) << locale;
        EXPECT_EQ(game.getCurrentLanguage(), language) << locale;
    }
    for (const auto& [name, value] : saved)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST(ApplicationTest, AnswersThroughItsProtocolAndItsTeardownPaysWhatThePoolsOwe) {
    struct Mortal : Ref {
        explicit Mortal(bool& died) : died(died) {}
        ~Mortal() override { died = true; }
        bool& died;
    };
    bool died = false;
    std::unique_ptr<ApplicationProtocol> game = std::make_unique<Game>();
    EXPECT_EQ(Application::getInstance(), game.get());
    EXPECT_EQ(game->getTargetPlatform(), TargetPlatform::Phone);
    // Nobody holds the new object, so its last release is owed by a pool; tearing down the
    // application must pay it, which sets died.
    make<Mortal>(died);
    game.reset();
    EXPECT_TRUE(died);
    EXPECT_FALSE(Application::getInstance());
}

TEST(LanguageTest, FollowsTheLocale) {
    // Both separators, - and _, are taken. Script or region tells the two Chinese numbers apart
    // (Hans and CN give 19, Hant and TW give 1), but the region does not make a language: en_CN
    // stays 0, which is also the answer for sv, fry and an empty locale.
    const std::pair<const char*, int> cases[] = {{"zh-Hans", 19}, {"zh_CN.UTF-8", 19}, {"zh-Hant", 1}, {"zh_TW", 1},
                                                 {"pt-BR", 11},   {"ja", 9},           {"bg_BG", 18},  {"en_CN", 0},
                                                 {"sv", 0},       {"fry", 0},          {"", 0}};
    for (const auto& [locale, number] : cases)
        EXPECT_EQ(static_cast<int>(languageOfLocale(locale)), number) << locale;
}

} // namespace
} // namespace rill
