#include "engine/director/Utils.h"

#include "engine/director/AsyncTaskPool.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/ScopedListener.h"
#include "engine/io/Base64.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace rill::utils {
namespace {

/// A captured frame on its way to a file.
struct Capture {
    std::optional<Image> image; ///< Freed by the worker as soon as it is saved.
    std::string path;
    bool saved = false;
};

ScopedListener waitingForFrame;

/// Only the pool's task and callback own a capture, so this expires even if they are dropped unrun.
std::weak_ptr<Capture> beingSaved;

void onCaptureScreen(const CaptureCallback& afterCaptured, const std::string& fileName) {
    if (!beingSaved.expired()) {
        afterCaptured(false, fileName);
        return;
    }
    const auto capture = std::make_shared<Capture>();
    if (!Director::getInstance()->getGLView()->readFrame(capture->image.emplace())) {
        afterCaptured(false, "");
        return;
    }
    capture->path =
        FileUtils::isAbsolutePath(fileName) ? fileName : FileUtils::getInstance()->getWritablePath() + fileName;
    beingSaved = capture;
    AsyncTaskPool::getInstance()->enqueue(
        AsyncTaskPool::TaskType::Files,
        [capture] {
            capture->saved = capture->image->saveToFile(capture->path, true);
            capture->image.reset();
        },
        [capture, afterCaptured] {
            beingSaved.reset();
            afterCaptured(capture->saved, capture->path);
        });
}

} // namespace

void captureScreen(CaptureCallback afterCaptured, const std::string& fileName) {
    if (waitingForFrame)
        return;
    if (!afterCaptured)
        afterCaptured = [](bool, const std::string&) {};
    Director* director = Director::getInstance();
    director->requestPicture();
    waitingForFrame = ScopedListener(Director::kEventAfterDraw, [=](EventCustom*) {
        if (director->getFrameOutput() == FrameOutput::Blind) {
            director->requestPicture();
            return;
        }
        waitingForFrame.reset();
        onCaptureScreen(afterCaptured, fileName);
    });
}

std::int64_t getTimeInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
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
