/*
 * Plays sounds of banks and of single files through one shared engine device. The installed
 * handler opens the files; a bank is read into memory as a whole, while a stream sound keeps its
 * file open. Both reach the decoder as a SoundInput, and the decoder goes to a CkSound. A sound
 * made before CkInit has no stream and stays silent even once there is a device.
 */
#include "game/platform/audio/AudioKit.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace bramfin {

namespace {

std::shared_ptr<rill::AudioDevice> device;
std::function<std::unique_ptr<CkCustomFile>(const std::string&)> fileHandler;

// No handler, no file and an invalid file all become null, so that callers have one case to test.
std::unique_ptr<CkCustomFile> openFile(const std::string& fullPath) {
    auto file = fileHandler ? fileHandler(fullPath) : nullptr;
    return file && file->isValid() ? std::move(file) : nullptr;
}

/// The next `count` bytes, if the file has that many left.
std::optional<std::vector<char>> readBytes(CkCustomFile& file, std::int64_t count) {
    // Tested before the allocation, so that a damaged length cannot ask for gigabytes. It also
    // keeps the count within an int for the read.
    if (count > file.getSize() - file.getPos())
        return std::nullopt;
    std::vector<char> bytes(count);
    if (file.read(bytes.data(), static_cast<int>(count)) != count)
        return std::nullopt;
    return bytes;
}

std::optional<std::uint32_t> readNumber(CkCustomFile& file) {
    std::array<std::uint8_t, 4> bytes;
    if (file.read(bytes.data(), bytes.size()) != std::ssize(bytes))
        return std::nullopt;
    // The bytes 10 27 00 00, in hexadecimal, give 10000. The highest byte is widened to unsigned
    // first, as from 0x80 on its shift would reach the sign bit of an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

// Shares the bytes of the bank but has a position of its own, so several sounds can read the same
// data at once.
class BankInput : public rill::SoundInput {
public:
    explicit BankInput(CkBank::Bytes bytes) : bytes_(std::move(bytes)) {}

    int read(void* buffer, int bytes) override {
        // At the end of the data the count is 0, which tells the reader that nothing is left.
        const int count = std::min(bytes, getSize() - position_);
        std::copy_n(bytes_->begin() + position_, count, static_cast<char*>(buffer));
        position_ += count;
        return count;
    }
    int getSize() const override { return static_cast<int>(bytes_->size()); }
    void setPos(int offset) override { position_ = std::clamp(offset, 0, getSize()); }
    int getPos() const override { return position_; }

private:
    CkBank::Bytes bytes_;
    int position_ = 0;
};

std::unique_ptr<CkSound> soundFrom(std::unique_ptr<rill::SoundInput> input) {
    auto decoder = rill::SoundDecoder::open(std::move(input));
    return decoder ? std::make_unique<CkSound>(std::move(decoder)) : nullptr;
}

} // namespace

void CkInit(const CkConfig& config) {
    device = rill::AudioDevice::acquire(config.sampleRate);
}

void CkShutdown() {
    device.reset();
}

void CkUpdate() {
    if (device)
        device->update();
}

void CkSuspend() {
    if (device)
        device->setSuspended(true);
}

void CkResume() {
    if (device)
        device->setSuspended(false);
}

void CkSetCustomFileHandler(std::function<std::unique_ptr<CkCustomFile>(const std::string&)> handler) {
    fileHandler = std::move(handler);
}

std::unique_ptr<CkBank> CkBank::newBank(const std::string& fullPath) {
    constexpr std::string_view kSignature = "BANK";
    const auto file = openFile(fullPath);
    // A file too short for the signature gives no value, which is unequal to the signature too.
    if (!file || readBytes(*file, kSignature.size()) != std::vector(kSignature.begin(), kSignature.end()))
        return nullptr;

    auto bank = std::make_unique<CkBank>();
    const auto count = readNumber(*file);
    // One sound cut short rejects the whole bank. A count of zero gives an empty bank, and a
    // missing count skips the loop and ends in null.
    while (count && bank->sounds_.size() < *count) {
        const auto length = readNumber(*file);
        auto bytes = length ? readBytes(*file, *length) : std::nullopt;
        if (!bytes)
            return nullptr;
        bank->sounds_.push_back(std::make_shared<std::vector<char>>(std::move(*bytes)));
    }
    return count ? std::move(bank) : nullptr;
}

std::unique_ptr<CkSound> CkSound::newBankSound(const CkBank& bank, std::size_t index) {
    const auto bytes = bank.sound(index);
    return bytes ? soundFrom(std::make_unique<BankInput>(bytes)) : nullptr;
}

std::unique_ptr<CkSound> CkSound::newStreamSound(const std::string& fullPath) {
    auto file = openFile(fullPath);
    return file ? soundFrom(std::make_unique<CkFileInput>(std::move(file))) : nullptr;
}

CkSound::CkSound(std::unique_ptr<rill::SoundDecoder> decoder) {
    // The stream shares the device, which therefore outlasts CkShutdown while sounds remain.
    // Without a device the decoder is dropped here.
    if (device)
        stream_ = std::make_unique<rill::SoundStream>(device, std::move(decoder));
}

CkSound::~CkSound() = default;

void CkSound::play() {
    stop();
    setPaused(false);
}

void CkSound::stop() {
    if (stream_)
        stream_->stop();
}

void CkSound::setPaused(bool paused) {
    if (stream_)
        paused ? stream_->pause() : stream_->play();
}

bool CkSound::isPlaying() const {
    return stream_ && stream_->isPlaying();
}

void CkSound::setLoop(std::int64_t startFrame, std::int64_t endFrame) {
    if (stream_)
        stream_->setLoopRegion(startFrame, endFrame);
}

void CkSound::setLoopCount(int count) {
    if (stream_)
        stream_->setLoopCount(count);
}

void CkSound::setVolume(float volume) {
    volume_ = volume;
    if (stream_)
        stream_->setVolume(volume);
}

} // namespace bramfin
