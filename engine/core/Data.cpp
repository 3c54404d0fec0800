#include "engine/core/Data.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace rill {

const Data Data::Null;

Data::Data(std::size_t size) {
    resize(size);
    std::fill(begin(), end(), 0);
}

Data::Data(ByteSpan bytes) {
    resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), begin());
}

Data::Data(const Data& other) : Data(ByteSpan(other)) {}

Data::Data(Data&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Data& Data::operator=(Data other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
    return *this;
}

Data::~Data() {
    clear();
}

void Data::copy(const std::uint8_t* bytes, std::size_t size) {
    *this = Data(ByteSpan(bytes, size));
}

void Data::adopt(std::uint8_t* bytes, std::size_t size) {
    bytes_ = bytes;
    size_ = bytes ? size : 0;
}

void Data::resize(std::size_t size) {
    if (size == 0) {
        clear();
    } else if (void* block = std::realloc(bytes_, size)) {
        adopt(static_cast<std::uint8_t*>(block), size);
    } else {
        throw std::bad_alloc();
    }
}

void Data::clear() {
    std::free(bytes_);
    adopt(nullptr, 0);
}

} // namespace rill
