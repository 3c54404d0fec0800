#pragma once

#include "game/platform/audio/AudioKit.h"

#include <cstdio>
#include <memory>
#include <string>

namespace bramfin {

/// Reads a bundled sound file for the audio kit, descrambling it on the way.
class CustomFileReaderForCk : public CkCustomFile {
public:
    explicit CustomFileReaderForCk(const std::string& fullPath);

    bool isValid() const override { return file_ != nullptr; }
    int read(void* buffer, int bytes) override;
    int getSize() const override { return size_; }
    void setPos(int offset) override;
    int getPos() const override;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    int size_ = 0;
};

/// The audio kit's file handler.
std::unique_ptr<CkCustomFile> openSoundFile(const std::string& fullPath);

} // namespace bramfin
