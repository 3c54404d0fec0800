#pragma once

#include "engine/core/Data.h"

#include <string>

namespace rill {

/// The contents of the regular file at the path; empty when it cannot be read to its end. Safe on any thread.
Data readWholeFile(const std::string& path);

/// Replaces the file so that, whatever happens, the path holds either all of the old contents or all of the
/// new. The bytes are on the disk when true is returned. Only the owner may read the file. Safe on any thread.
bool writeFileAtomically(const std::string& path, ByteSpan bytes);

} // namespace rill
