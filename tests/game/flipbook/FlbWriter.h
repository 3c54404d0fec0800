#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bramfin::test {

/// Spells out a ".flb" file field by field.
class FlbWriter {
public:
    static constexpr int kOne = 65536;
    static constexpr int kRemove = 1, kAdd = 2, kMove = 4, kLabel = 8;

    /// The header of a stage of 200 by 100 at ten frames a second, and images of 20 by 10 whose origin is their middle.
    explicit FlbWriter(std::initializer_list<std::string_view> images) {
        i32(0x2E464C42, 1).u8(10).i32(0, 0, 4000, 2000).i16(images.size());
        for (const std::string_view name : images)
            text(name).i16(20, 10).i32(20 * kOne, 0, 0, 20 * kOne).i16(-200, -100);
    }

    FlbWriter& u8(auto... values) { return put(1, values...); }
    FlbWriter& i16(auto... values) { return put(2, values...); }
    FlbWriter& i32(auto... values) { return put(4, values...); }
    FlbWriter& text(std::string_view words) {
        i16(words.size()).bytes += words;
        return *this;
    }

    FlbWriter& add(int object, int image) { return i16(object).u8(image); }
    /// A move without rotation, in pixels.
    FlbWriter& move(int object, int x, int y) { return u8(object, 0).i16(x * 20, y * 20); }

    std::string bytes;

private:
    FlbWriter& put(int size, auto... values) {
        for (const auto value : {static_cast<std::uint32_t>(values)...}) {
            for (int index = 0; index < size; ++index)
                bytes += static_cast<char>(value >> (8 * index));
        }
        return *this;
    }
};

} // namespace bramfin::test
