#pragma once

#include "game/characters/patterns/PatternData.h"

/// Composes one texture of a patterned fish. The work is done in memory, so it needs neither shaders nor a drawn frame,
/// and gives the same pixels on every machine.
///
/// A layer is named ORDER_CODE or ORDER_CODE_NOTE, and its code says how it is laid on the canvas:
///
///     CC-name    its shape, filled with the pattern's colour of that code
///     SC-name    the same, screened: it can only lighten
///     ML-name    the same, multiplied: it can only darken
///     HG         as it is; with the note "w", on females only
///     any other  as it is
namespace bramfin::PatternUtils {

/// Centres the layers of "bramfin/GROWTHDIR/LABEL/KEY/" on a canvas and writes that as a PNG to `outputFile`, below
/// the writable folder. The canvas has the size that the file's name mentions, 348x338 or 350x390, or else that of the
/// first layer. A colour that the pattern lacks is black. False, with nothing written, where a layer cannot be read.
bool createTexture(const PatternData& part, std::string_view growthDir, const std::string& outputFile, bool isMale,
                   const PatternColors& colors);

/// Writes one white pixel in the place of a part that is not needed.
bool createDummyTexture(const std::string& outputFile);

} // namespace bramfin::PatternUtils
