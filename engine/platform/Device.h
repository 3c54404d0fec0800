#pragma once

#include "engine/core/Data.h"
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

/// Sets UTF-8 text in a system font, wrapped at words, whose sizes are in pixels. The alignment code's high nibble is
/// the vertical alignment (1 top, 2 bottom, 3 centre) and its low nibble the horizontal one (1 left, 2 right,
/// 3 centre); it takes the place of the definition's alignments. The bitmap has the size of the text or of the
/// dimensions, whichever is larger, plus room for the stroke, in RGBA8888 with premultiplied alpha from the top row.
/// A null text, or one that cannot be set, gives an empty buffer and leaves the outputs as they were.
Data getTextureDataForText(const char* text, const FontDefinition& definition, int alignmentCode, int& width,
                           int& height, bool& hasPremultipliedAlpha);

std::string getClipboardText();
bool setClipboardText(const std::string& text);

} // namespace Device

/// Shows the platform's alert, with one button.
void showMessageBox(const std::string& message, const std::string& title);

} // namespace rill
