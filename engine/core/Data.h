#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rill {

/// Bytes that someone else owns. A Data or a vector of bytes converts to it.
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// An owned block of bytes, such as a file read whole. The block lies on the C heap, so that what a C
/// library hands out can be adopted without a copy.
class Data {
public:
    static const Data Null;

    Data() = default;
    /// That many zero bytes.
    explicit Data(std::int32_t size);
    /// Throws `std::length_error` for more bytes than a size holds.
    explicit Data(ByteSpan bytes);
    Data(const Data& other);
    Data(Data&& other) noexcept;
    /// Frees the block held so far, so that a buffer may be assigned to whatever it holds; a block left held would
    /// be lost.
    Data& operator=(Data other) noexcept;
    ~Data();

    /// Replaces the contents by a copy of the bytes, which may be a part of this buffer: they are copied before the
    /// block held so far goes. A size of 0 or below leaves the buffer empty.
    void copy(const std::uint8_t* bytes, std::int32_t size);
    /// Takes over a block from malloc. The block held so far is not freed: adopt into an empty buffer, or
    /// adopt null to give a block away.
    void adopt(std::uint8_t* bytes, std::int32_t size);
    /// Keeps the bytes that fit. Those that are added are undefined until written.
    void resize(std::int32_t size);
    void clear();

    bool isNull() const { return bytes_ == nullptr || size_ == 0; }
    std::uint8_t* getBytes() { return bytes_; }
    const std::uint8_t* getBytes() const { return bytes_; }
    std::int32_t getSize() const { return size_; }

    std::uint8_t* begin() { return bytes_; }
    std::uint8_t* end() { return bytes_ + size_; }
    const std::uint8_t* begin() const { return bytes_; }
    const std::uint8_t* end() const { return bytes_ + size_; }

private:
    std::uint8_t* bytes_ = nullptr;
    std::int32_t size_ = 0;
};

} // namespace rill
