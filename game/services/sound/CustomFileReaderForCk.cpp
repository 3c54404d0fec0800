/*
 * Hands the audio kit descrambled bytes: each read notes the file position, reads the raw bytes
 * and runs the cipher over them for that position, so the kit may seek and read in pieces.
 */
#include "game/services/sound/CustomFileReaderForCk.h"

#include "game/base/SoundCipher.h"

#include <sys/stat.h>

namespace bramfin {

// Read-only, and closed in the programs that the game starts, which have no use for it.
CustomFileReaderForCk::CustomFileReaderForCk(const std::string& fullPath)
    : file_(std::fopen(fullPath.c_str(), "re"), &std::fclose) {
    if (struct stat status; file_ && fstat(fileno(file_.get()), &status) == 0)
        size_ = static_cast<int>(status.st_size);
}

int CustomFileReaderForCk::read(void* buffer, int bytes) {
    // Taken before fread moves on: 100 bytes read at 400 must be descrambled from 400, not from
    // 500.
    const int offset = getPos();
    const std::size_t count = std::fread(buffer, 1, bytes, file_.get());
    // Near the end of the file count can be less than bytes, and the rest of the buffer stays
    // untouched.
    applySoundCipher({static_cast<char*>(buffer), count}, offset);
    return static_cast<int>(count);
}

void CustomFileReaderForCk::setPos(int offset) {
    std::fseek(file_.get(), offset, SEEK_SET);
}

int CustomFileReaderForCk::getPos() const {
    return static_cast<int>(std::ftell(file_.get()));
}

std::unique_ptr<CkCustomFile> openSoundFile(const std::string& fullPath) {
    return std::make_unique<CustomFileReaderForCk>(fullPath);
}

} // namespace bramfin
