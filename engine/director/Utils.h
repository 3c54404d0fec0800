#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rill {

class Sprite;

namespace utils {

using CaptureCallback = std::function<void(bool saved, const std::string& path)>;

/// Saves the next frame, without alpha, as a PNG or JPEG by its name; a relative name lies in the writable folder.
/// The file is written in the background, and `afterCaptured`, which may be empty, is told in a later frame.
///
/// A request made while another waits for its frame is ignored; one that meets an unfinished save fails.
void captureScreen(CaptureCallback afterCaptured, const std::string& fileName);

/// The capture's step inside the render pass: reads the frame just drawn and hands it to a worker to save.
void onCaptureScreen(const CaptureCallback& afterCaptured, const std::string& fileName);

/// Wall-clock time since the epoch. Only the difference between two readings means anything.
std::int64_t getTimeInMilliseconds();

/// For a run on a clock of its own, such as a scripted player's or a test's: from then on `getTimeInMilliseconds`
/// reads `milliseconds`, which any thread may call. Null gives the system's clock back.
void setTimeSource(std::int64_t (*milliseconds)());

/// A sprite, filtered to the nearest pixel, of an image file given as base64; null if the text is none.
Sprite* createSpriteFromBase64(std::string_view text);

} // namespace utils
} // namespace rill
