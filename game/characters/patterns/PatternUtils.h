#pragma once

#include "game/characters/patterns/PatternData.h"

#include <functional>

namespace rill {
class Sprite;
}

/// Composes one texture of a patterned fish, drawn by the renderer into a canvas and written as a file.
///
/// A layer is named ORDER_CODE or ORDER_CODE_NOTE, and its code says how it is laid on the canvas:
///
///     CC-name    its shape, filled with the pattern's colour of that code
///     SC-name    the same, screened: it can only lighten
///     ML-name    the same, multiplied: it can only darken
///     HG         as it is; with the note "w", on females only
///     any other  as it is
namespace bramfin::PatternUtils {

/// Receives whether the file was asked to be written; it comes on the main thread, once the frame has been drawn.
using Done = std::function<void(bool)>;

/// Centres the layers of "bramfin/GROWTHDIR/LABEL/KEY/" on a canvas and writes that as a PNG to `outputFile`, below
/// the writable folder. The canvas has the size that the file's name mentions, 348x338 or 350x390, or else that of the
/// first layer. A colour that the pattern lacks is black. Returns at once.
void createTexture(PatternData part, const std::string& growthDir, const std::string& outputFile, bool isMale,
                   PatternColors colors, Done onDone);

/// Writes one pixel in the place of a part that is not needed.
void createDummyTexture(PatternData part, const std::string& growthDir, const std::string& outputFile, Done onDone);

/// Gives the sprite a program of its own that paints its shape in the colour: shader 0 fills, 1 multiplies.
void applyChangeColor(rill::Sprite* sprite, rill::Color3B color, int shader);

} // namespace bramfin::PatternUtils
