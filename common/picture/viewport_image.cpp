/*
 * Reads a rectangle of the current OpenGL frame buffer, builds a complete bitmap file from it in
 * memory and writes that with one Put. The header and the pixel loop take their row length from
 * the same helper, so the sizes in the header agree with the bytes that follow. An rt::VbError
 * ends in the result 0, while other exceptions pass on to the caller.
 */
#include "common/picture/viewport_image.h"

#include <QImage>

#include "platform/gl/read_back.h"
#include "platform/gui/application.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace common {

namespace {

constexpr int BitmapFileNumber = 55;

void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF);
}

// Rounds three bytes per pixel up to a multiple of 4: width 5 gives 18 / 4 = 4 in whole numbers,
// so 16 bytes.
std::uint32_t RowBytes(std::int32_t width) { return (3u * static_cast<std::uint32_t>(width) + 3u) / 4u * 4u; }

}  // namespace

std::vector<std::uint8_t> BitmapFileHeader(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> h(54, 0);
    const std::uint32_t data = RowBytes(width) * static_cast<std::uint32_t>(height);
    // 19778 is 0x4D42, stored low byte first as the letters BM.
    Put16(h, 0, 19778);
    Put32(h, 2, 54 + data);
    Put32(h, 10, 54);
    Put32(h, 14, 40);
    Put32(h, 18, static_cast<std::uint32_t>(width));
    Put32(h, 22, static_cast<std::uint32_t>(height));
    Put16(h, 26, 1);
    Put16(h, 28, 24);
    Put32(h, 34, data);
    return h;
}

std::int32_t SaveViewportImage(const std::string& path, std::int32_t lastColumn, std::int32_t height) {
    const std::int32_t w = lastColumn + 1;
    const std::int32_t h = height;
    try {
        if (w < 1 || h < 1) return 0;
        const QImage image = gl::ReadColour(0, 0, w, h);
        if (image.isNull() || image.width() != w || image.height() != h) return 0;
        const std::uint32_t S = RowBytes(w);
        std::vector<std::uint8_t> file = BitmapFileHeader(w, h);
        // The zero fill also supplies the padding bytes, which the pixel loop skips.
        file.resize(54 + static_cast<std::size_t>(S) * static_cast<std::size_t>(h), 0);
        // The image's first row is the top row; the file starts at the bottom.
        for (std::int32_t r = 0; r < h; ++r) {
            const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - r));
            std::uint8_t* dst = file.data() + 54 + static_cast<std::size_t>(r) * S;
            for (std::int32_t c = 0; c < w; ++c) {
                dst[3 * c] = static_cast<std::uint8_t>(qBlue(src[c]));
                dst[3 * c + 1] = static_cast<std::uint8_t>(qGreen(src[c]));
                dst[3 * c + 2] = static_cast<std::uint8_t>(qRed(src[c]));
            }
        }
        // Removing the old file first keeps the tail of a longer one from remaining behind the new
        // bytes.
        if (rt::FileExists(path)) rt::Kill(path);
        rt::Close(BitmapFileNumber);
        rt::Open(BitmapFileNumber, path, rt::OpenMode::Binary);
        try {
            rt::Files.Put(BitmapFileNumber, 1, std::span<const std::uint8_t>(file.data(), file.size()));
        } catch (...) {
            // Frees the fixed file number before the error goes on to the outer handler.
            rt::Close(BitmapFileNumber);
            throw;
        }
        rt::Close(BitmapFileNumber);
    } catch (const rt::VbError&) {
        return 0;
    }
    gui::DoEvents();
    return 1;
}

}  // namespace common
