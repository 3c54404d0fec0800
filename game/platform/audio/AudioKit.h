#pragma once

#include "engine/audio/SoundDecoder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rill {
class SoundStream;
}

/// The audio kit: banks of effects and streams of music on the engine's audio device. Main thread only.
///
/// Without a device everything still loads and keeps its volume; it only makes no sound.
namespace bramfin {

struct CkConfig {
    int sampleRate = 44100;
};

void CkInit(const CkConfig& config = {});

/// Lets go of the device, which closes once the last sound is gone too.
void CkShutdown();

/// Keeps the playing sounds fed. Call it once a frame.
void CkUpdate();

void CkSuspend();
void CkResume();

/// A sound file as the kit reads it.
class CkCustomFile {
public:
    virtual ~CkCustomFile() = default;

    virtual bool isValid() const = 0;
    /// Reads up to `bytes` bytes from the current position and gives how many there were.
    virtual int read(void* buffer, int bytes) = 0;
    virtual int getSize() const = 0;
    virtual void setPos(int offset) = 0;
    virtual int getPos() const = 0;
};

/// A sound file of the kit as the engine's decoder reads it.
class CkFileInput : public rill::SoundInput {
public:
    explicit CkFileInput(std::unique_ptr<CkCustomFile> file) : file_(std::move(file)) {}

    int read(void* buffer, int bytes) override { return file_->read(buffer, bytes); }
    int getSize() const override { return file_->getSize(); }
    void setPos(int offset) override { file_->setPos(offset); }
    int getPos() const override { return file_->getPos(); }

private:
    std::unique_ptr<CkCustomFile> file_;
};

/// Says how the kit opens files. The handler is given full paths.
void CkSetCustomFileHandler(std::function<std::unique_ptr<CkCustomFile>(const std::string&)> handler);

/// Short sounds, held in memory in their compressed form.
///
/// The file is "BANK" and the number of sounds, then for each its length and that many bytes of Ogg Vorbis. Numbers
/// are 32 bits, least significant byte first.
class CkBank {
public:
    using Bytes = std::shared_ptr<const std::vector<char>>;

    /// Null where the file is missing or malformed.
    static std::unique_ptr<CkBank> newBank(const std::string& fullPath);

    /// Null where the bank has no such sound.
    Bytes sound(std::size_t index) const { return index < sounds_.size() ? sounds_[index] : nullptr; }

private:
    std::vector<Bytes> sounds_;
};

/// One voice. It falls silent when it is destroyed.
class CkSound {
public:
    static constexpr int kLoopForever = -1;

    /// The sound shares the bank's data and may outlive it. Null where there is no such sound, or it does not decode.
    static std::unique_ptr<CkSound> newBankSound(const CkBank& bank, std::size_t index);

    /// A sound that is read from its file as it plays. Null where the file is missing or does not decode.
    static std::unique_ptr<CkSound> newStreamSound(const std::string& fullPath);

    explicit CkSound(std::unique_ptr<rill::SoundDecoder> decoder);
    ~CkSound();

    /// Plays from the beginning, also when it is playing already.
    void play();
    void stop();
    void setPaused(bool paused);
    bool isPlaying() const;

    /// The region that is repeated, in sample frames; by default the whole sound.
    void setLoop(std::int64_t startFrame, std::int64_t endFrame);

    /// How many times it is repeated, or `kLoopForever`.
    void setLoopCount(int count);

    void setVolume(float volume);
    float getVolume() const { return volume_; }

private:
    std::unique_ptr<rill::SoundStream> stream_; ///< Null without a device.
    float volume_ = 1;
};

} // namespace bramfin
