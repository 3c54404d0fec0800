#include "engine/renderer/ImageCodecs.h"

#include <csetjmp>
#include <cstdio>

// This one needs <cstdio> before it.
#include <jpeglib.h>

namespace rill {

namespace {

constexpr int kHighestQuality = 100;

/// Turns libjpeg's fatal errors into a result, and silences its warnings.
struct ErrorTrap : jpeg_error_mgr {
    ErrorTrap() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<ErrorTrap*>(codec->err)->recovery, 1); };
        output_message = [](j_common_ptr) {};
    }

    /// An error jumps out of `work`, so none of its locals may need a destructor.
    template <class Work>
    bool run(const Work& work) {
        if (setjmp(recovery) != 0)
            return false;
        return work();
    }

    std::jmp_buf recovery;
};

/// Printing inks as a screen shows them. Writers that leave an Adobe marker store the inks inverted.
void inksToRgb(const JSAMPLE* inks, bool inverted, std::size_t pixels, std::uint8_t* rgb) {
    for (std::size_t i = 0; i < pixels; ++i, inks += 4, rgb += 3) {
        const auto clear = [&](int channel) { return inverted ? inks[channel] : 255 - inks[channel]; };
        const int black = clear(3);
        for (int channel = 0; channel < 3; ++channel)
            rgb[channel] = static_cast<std::uint8_t>((clear(channel) * black + 127) / 255);
    }
}

/// Leaves the file in a block from malloc.
bool compress(jpeg_compress_struct& codec, const Bitmap& bitmap, unsigned char*& bytes, unsigned long& size) {
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = static_cast<JDIMENSION>(bitmap.width);
    codec.image_height = static_cast<JDIMENSION>(bitmap.height);
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kHighestQuality, TRUE);

    jpeg_start_compress(&codec, TRUE);
    const std::size_t rowBytes = bitmap.rowBytes();
    while (codec.next_scanline < codec.image_height) {
        auto* row = const_cast<JSAMPROW>(&bitmap.data[codec.next_scanline * rowBytes]);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

} // namespace

/// What the decoder's recovery point needs beside libjpeg's own error fields.
struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf recovery;
};

void Image::jpegErrorExit(j_common_ptr codec) {
    char message[JMSG_LENGTH_MAX];
    static_assert(JMSG_LENGTH_MAX == 200);
    (*codec->err->format_message)(codec, message); // Formatted, as libjpeg expects, and not shown.
    std::longjmp(static_cast<JpegErrors*>(codec->err)->recovery, 1);
}

bool Image::initWithJpgData(ByteSpan file) {
    jpeg_decompress_struct codec{};
    JpegErrors errors;
    codec.err = jpeg_std_error(&errors);
    errors.error_exit = jpegErrorExit;
    errors.output_message = [](j_common_ptr) {};
    // An error jumps back here, past every frame below, so nothing between needs a destructor.
    if (setjmp(errors.recovery) != 0) {
        jpeg_destroy_decompress(&codec);
        freeData();
        return false;
    }

    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    const bool grey = codec.jpeg_color_space == JCS_GRAYSCALE;
    // libjpeg turns inks into no other colour space, so they are read as they are and converted to RGB here.
    const bool inked = codec.jpeg_color_space == JCS_CMYK || codec.jpeg_color_space == JCS_YCCK;
    renderFormat_ = grey ? PixelFormat::I8 : PixelFormat::RGB888;
    codec.out_color_space = grey ? JCS_GRAYSCALE : inked ? JCS_CMYK : JCS_RGB;

    jpeg_start_decompress(&codec);
    width_ = static_cast<int>(codec.output_width);
    height_ = static_cast<int>(codec.output_height);
    hasPremultipliedAlpha_ = false;
    const std::size_t components = inked ? 3 : static_cast<std::size_t>(codec.output_components);
    // A file may claim any size, since downloaded pictures are decoded too.
    if (!Bitmap::isValidSize(codec.output_width, codec.output_height) ||
        !allocateData(std::size_t{codec.output_width} * codec.output_height * components))
        jpegErrorExit(reinterpret_cast<j_common_ptr>(&codec));
    const std::size_t rowBytes = std::size_t{codec.output_width} * components;
    // From libjpeg's own pool, which goes with the codec even when an error jumps past this.
    JSAMPARRAY inks = inked ? (*codec.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&codec), JPOOL_IMAGE,
                                                         codec.output_width * 4, 1)
                            : nullptr;
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = data_ + codec.output_scanline * rowBytes;
        jpeg_read_scanlines(&codec, inks ? inks : &row, 1);
        if (inks)
            inksToRgb(inks[0], codec.saw_Adobe_marker, codec.output_width, row);
    }
    jpeg_destroy_decompress(&codec);
    return true;
}

Data codecs::encodeJpeg(const Bitmap& bitmap) {
    ErrorTrap trap;
    jpeg_compress_struct codec{};
    codec.err = &trap;
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool encoded = trap.run([&] { return compress(codec, bitmap, bytes, size); });
    jpeg_destroy_compress(&codec);
    // After an error `bytes` may name a block that libjpeg has outgrown and freed.
    Data file;
    if (encoded)
        file.adopt(bytes, size);
    return file;
}

} // namespace rill
