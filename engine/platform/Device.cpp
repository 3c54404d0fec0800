#include "engine/platform/Device.h"

#include "engine/platform/Accelerometer.h"
#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"

namespace rill {

int Device::getDPI() {
    // A screen that cannot tell its scale or its kind counts as a phone's at scale 1.
    constexpr int kUnknownScreenDPI = 163;
    Shell* shell = Service<Shell>::get();
    return shell ? shell->getDPI() : kUnknownScreenDPI;
}

void Device::setAccelerometerEnabled(bool enabled) {
    if (Accelerometer* accelerometer = Service<Accelerometer>::get())
        accelerometer->setAccelerometerEnabled(enabled);
}

void Device::setAccelerometerInterval(float seconds) {
    if (Accelerometer* accelerometer = Service<Accelerometer>::get())
        accelerometer->setAccelerometerInterval(seconds);
}

TextBitmap Device::getTextureDataForText(std::string_view text, const FontDefinition& definition) {
    TextRasterizer* rasterizer = Service<TextRasterizer>::get();
    return rasterizer ? rasterizer->rasterize(text, definition) : TextBitmap();
}

std::string Device::getClipboardText() {
    Shell* shell = Service<Shell>::get();
    return shell ? shell->getClipboardText() : std::string();
}

bool Device::setClipboardText(const std::string& text) {
    Shell* shell = Service<Shell>::get();
    return shell && shell->setClipboardText(text);
}

void showMessageBox(const std::string& message, const std::string& title) {
    if (Shell* shell = Service<Shell>::get())
        shell->showMessageBox(message, title);
}

} // namespace rill
