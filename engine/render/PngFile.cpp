/*
 * Writes and reads 8-bit RGBA PNG files through libpng, with rows tightly packed, first row on
 * top. Write uses the row-based interface, where errors arrive as jumps; Read uses the simplified
 * one, where they are return values. Arguments that do not fit together throw, while file and
 * encoding failures return false.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace vg {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0)
        throw ArgumentOutOfRangeException("width");
    if (height <= 0)
        throw ArgumentOutOfRangeException("height");
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw ArgumentOutOfRangeException("rgba");

    // Closes the file on every return below, including the one reached by a jump.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::Error("Cannot write screenshot {0}", path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        Log::Error("Cannot write screenshot {0}", path);
        return false;
    }
    // Row starts within rgba, not copies: at width 3, row 2 begins at byte 24. The API wants
    // non-const pointers, though writing leaves the pixels alone.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    // libpng reports failures by jumping back here; nothing with a destructor is created past this point.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error("Cannot write screenshot {0}", path);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail only when they reach the disk, and the deleter discards what fclose
    // returns, so the flush decides success.
    return std::fflush(file.get()) == 0;
}

// Width and height are set only on success; rgba may already be resized when decoding fails.
bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Must precede PNG_IMAGE_SIZE, which depends on the format; libpng converts other layouts to
    // it.
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace vg
