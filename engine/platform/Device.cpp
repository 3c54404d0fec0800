/*
 * Forwards the engine's questions to whatever platform service is installed and supplies a
 * fallback where there is none. Services are looked up afresh on each call, so installing or
 * removing one takes effect at once. Only the text function does work of its own: it turns a
 * packed alignment code into a font definition before rasterising.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Accelerometer.h"
#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"

namespace rill {

// The window stands for the screen and may be resized, so its density is asked for each time rather than kept.
int Device::getDPI() {
    // A screen that cannot tell its scale or its kind counts as a phone's at scale 1.
    constexpr int kUnknownScreenDPI = 163;
    Shell* shell = Service<Shell>::get();
    return shell ? shell->getDPI() : kUnknownScreenDPI;
}

// Without an accelerometer the request is dropped, and it is not repeated if one is installed
// later.
void Device::setAccelerometerEnabled(bool enabled) {
    if (Accelerometer* accelerometer = Service<Accelerometer>::get())
        accelerometer->setAccelerometerEnabled(enabled);
}

void Device::setAccelerometerInterval(float seconds) {
    if (Accelerometer* accelerometer = Service<Accelerometer>::get())
        accelerometer->setAccelerometerInterval(seconds);
}

Data Device::getTextureDataForText(const char* text, const FontDefinition& definition, int alignmentCode, int& width,
                                   int& height, bool& hasPremultipliedAlpha) {
    TextRasterizer* rasterizer = Service<TextRasterizer>::get();
    if (!text || !rasterizer)
        return {};
    FontDefinition aligned = definition;
    // A code of 0x32 has 3 in the high nibble and 2 in the low one, so the text is centred
    // vertically and set to the right. Values other than 2 and 3, including 0, fall back to top
    // and left.
    switch (alignmentCode >> 4 & 0xF) {
    case 2:
        aligned.vertAlignment = TextVAlignment::BOTTOM;
        break;
    case 3:
        aligned.vertAlignment = TextVAlignment::CENTER;
        break;
    default:
        aligned.vertAlignment = TextVAlignment::TOP;
    }
    switch (alignmentCode & 0xF) {
    case 2:
        aligned.alignment = TextHAlignment::RIGHT;
        break;
    case 3:
        aligned.alignment = TextHAlignment::CENTER;
        break;
    default:
        aligned.alignment = TextHAlignment::LEFT;
    }
    const TextBitmap bitmap = rasterizer->rasterize(text, aligned);
    if (bitmap.pixels.empty())
        return {};
    // The outputs are written only once there are pixels, which keeps the caller's values on every
    // empty return.
    width = bitmap.width;
    height = bitmap.height;
    hasPremultipliedAlpha = true;
    return Data(ByteSpan(bitmap.pixels));
}

std::string Device::getClipboardText() {
    Shell* shell = Service<Shell>::get();
    return shell ? shell->getClipboardText() : std::string();
}

bool Device::setClipboardText(const std::string& text) {
    Shell* shell = Service<Shell>::get();
    // False means either that there is no shell or that the shell refused.
    return shell && shell->setClipboardText(text);
}

void showMessageBox(const std::string& message, const std::string& title) {
    if (Shell* shell = Service<Shell>::get())
        shell->showMessageBox(message, title);
}

} // namespace rill
