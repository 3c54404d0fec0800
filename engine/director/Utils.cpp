#include "engine/director/Utils.h"

#include "engine/director/AsyncTaskPool.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/ScopedListener.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/math/Scalar.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace rill::utils {
namespace {

/// What the clock is read from, where not the system.
std::atomic<std::int64_t (*)()> timeSource = nullptr;

/// A captured frame on its way to a file.
struct Capture {
    std::unique_ptr<Image> image; ///< Freed by the worker as soon as it is saved.
    std::string path;
    bool saved = false;
};

/// Runs the capture inside the render pass; reused by every capture.
CustomCommand captureCommand;

/// Set while a capture waits for the end of its frame.
ScopedListener waitingForFrame;

/// Stands for the capturing mark. Only the pool's task and callback own a capture, so this expires, and a later
/// capture can run, even if they are dropped unrun.
std::weak_ptr<Capture> beingSaved;

} // namespace

void onCaptureScreen(const CaptureCallback& afterCaptured, const std::string& fileName) {
    if (!beingSaved.expired()) {
        if (afterCaptured)
            afterCaptured(false, fileName);
        return;
    }
    const auto capture = std::make_shared<Capture>();
    beingSaved = capture;

    const Size frame = Director::getInstance()->getGLView()->getFrameSize();
    const int width = saturate<int>(frame.width);
    const int height = saturate<int>(frame.height);
    const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(std::max(width, 0));
    const std::size_t rows = static_cast<std::size_t>(std::max(height, 0));
    std::vector<std::uint8_t> pixels(rowBytes * rows);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads from the bottom row up; the picture's first row is the top of the screen.
    std::vector<std::uint8_t> upright(pixels.size());
    for (std::size_t row = 0; row < rows; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    upright.begin() + static_cast<std::ptrdiff_t>((rows - 1 - row) * rowBytes));

    capture->image.reset(new (std::nothrow) Image);
    if (!capture->image) {
        if (afterCaptured)
            afterCaptured(false, "");
        beingSaved.reset();
        return;
    }
    capture->image->initWithRawData(upright, width, height, 8, false);
    capture->path = FileUtils::getInstance()->isAbsolutePath(fileName)
                        ? fileName
                        : FileUtils::getInstance()->getWritablePath() + fileName;
    AsyncTaskPool::getInstance()->enqueue(
        AsyncTaskPool::TaskType::Files,
        [capture, afterCaptured](void*) {
            if (afterCaptured)
                afterCaptured(capture->saved, capture->path);
            beingSaved.reset();
        },
        nullptr,
        [capture] {
            capture->saved = capture->image->saveToFile(capture->path, true);
            capture->image.reset();
        });
}

void captureScreen(CaptureCallback afterCaptured, const std::string& fileName) {
    if (waitingForFrame)
        return;
    captureCommand.init(std::numeric_limits<float>::max());
    captureCommand.func = [afterCaptured, fileName] { onCaptureScreen(afterCaptured, fileName); };
    Director* director = Director::getInstance();
    director->requestPicture();
    waitingForFrame = ScopedListener(Director::kEventAfterDraw, [director](EventCustom*) {
        // A frame that the desktop steps without drawing has nothing to read, so the capture waits for the next.
        if (director->getFrameOutput() == FrameOutput::Blind) {
            director->requestPicture();
            return;
        }
        waitingForFrame.reset();
        director->getRenderer()->addCommand(&captureCommand);
        director->getRenderer()->render();
    });
}

std::int64_t getTimeInMilliseconds() {
    if (const auto source = timeSource.load())
        return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setTimeSource(std::int64_t (*milliseconds)()) {
    timeSource = milliseconds;
}

Sprite* createSpriteFromBase64(std::string_view text) {
    Image image;
    const auto texture = makeRef<Texture2D>();
    if (!image.initWithImageData(base64Decode(text)) || !texture->initWithImage(&image))
        return nullptr;
    texture->setAliasTexParameters();
    return Sprite::createWithTexture(texture);
}

} // namespace rill::utils
