#pragma once

#include "engine/platform/TextRasterizer.h"

#include <string>
#include <string_view>

namespace rill {

/// The engine's questions to the machine. Where the platform lacks a service, the answer is empty or false.
namespace Device {

/// Pixels of the frame per inch.
int getDPI();

void setAccelerometerEnabled(bool enabled);
void setAccelerometerInterval(float seconds);

/// Sets UTF-8 text in a system font, wrapped at words and aligned as the definition says, whose sizes are in pixels.
/// The bitmap has the size of the text or of the dimensions, whichever is larger, plus room for the stroke.
TextBitmap getTextureDataForText(std::string_view text, const FontDefinition& definition);

std::string getClipboardText();
bool setClipboardText(const std::string& text);

} // namespace Device

/// Shows the platform's alert, with one button.
void showMessageBox(const std::string& message, const std::string& title);

} // namespace rill
