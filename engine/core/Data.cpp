/*
 * Manages one block on the C heap, with null and size 0 as the empty state. Constructors and
 * `copy` allocate through `resize`, and `clear` frees.
 */
#include "engine/core/Data.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace rill {

const Data Data::Null;

Data::Data(std::int32_t size) {
    // `resize` leaves new bytes undefined, hence the fill.
    resize(size);
    std::fill(begin(), end(), 0);
}

Data::Data(ByteSpan bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("A buffer holds at most 2 GB");
    resize(static_cast<std::int32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), begin());
}

Data::Data(const Data& other) : Data(ByteSpan(other)) {}

Data::Data(Data&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

// The parameter is already a separate copy or a moved-in block, so self-assignment works; the old
// block is freed as `other` goes.
Data& Data::operator=(Data other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
    return *this;
}

Data::~Data() {
    clear();
}

void Data::copy(const std::uint8_t* bytes, std::int32_t size) {
    *this = size > 0 ? Data(ByteSpan(bytes, static_cast<std::size_t>(size))) : Data();
}

void Data::adopt(std::uint8_t* bytes, std::int32_t size) {
    bytes_ = bytes;
    size_ = bytes ? size : 0;
}

void Data::resize(std::int32_t size) {
    if (size <= 0) {
        clear();
    } else if (void* block = std::realloc(bytes_, static_cast<std::size_t>(size))) {
        adopt(static_cast<std::uint8_t*>(block), size);
    } else {
        // A failed `realloc` leaves the old block intact, and `bytes_` and `size_` still describe
        // it.
        throw std::bad_alloc();
    }
}

void Data::clear() {
    std::free(bytes_);
    adopt(nullptr, 0);
}

} // namespace rill
