/*
 * Moves pixels between a gui picture and a plain byte buffer, and converts single pixels between
 * 5-6-5 and three components. Pictures are read at 32 bits, while buffers made here may also hold
 * 16-bit pixels in rows without filler. Writing back therefore adds the filler that the picture's
 * row stride asks for.
 */
#include "common/picture/picture_bits.h"

#include "platform/gui/picture.h"
#include "platform/rt/convert.h"

namespace common {

int PictureBits::BytesPerPixel() const {
    if (Width == 0) return 0;
    return static_cast<int>(rt::RoundEven(static_cast<double>(BytesPerRow) / Width));
}

PictureBits MakePictureBits(int width, int height, int bitsPerPixel) {
    PictureBits b;
    b.Width = width;
    b.Height = height;
    b.BitsPerPixel = bitsPerPixel;
    b.BytesPerRow = width * (bitsPerPixel / 8);
    b.Bytes.assign(static_cast<std::size_t>(b.BytesPerRow) * static_cast<std::size_t>(height), 0);
    return b;
}

PictureBits ReadPictureBits(const gui::Picture& picture) {
    PictureBits b;
    b.Width = picture.PixelWidth();
    b.Height = picture.PixelHeight();
    b.BitsPerPixel = 32;
    b.BytesPerRow = gui::Picture::DibStride(b.Width, 32);
    b.Bytes = picture.GetDIBits(0, 0, b.Width, b.Height, 32, true);
    return b;
}

void WritePictureBits(gui::Picture& picture, const PictureBits& bits) {
    if (bits.Width <= 0 || bits.Height <= 0) return;
    // The two row lengths differ when a row does not end on a four-byte boundary: three 16-bit
    // pixels take 6 bytes, but the stride is 8.
    const int stride = gui::Picture::DibStride(bits.Width, bits.BitsPerPixel);
    if (stride == bits.BytesPerRow) {
        picture.SetDIBits(0, 0, bits.Width, bits.Height, bits.BitsPerPixel, true, bits.Bytes.data());
        return;
    }
    // Rows without filler (16-bit rows of an odd width) are padded first.
    const int used = bits.Width * (bits.BitsPerPixel / 8);
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * static_cast<std::size_t>(bits.Height), 0);
    for (int r = 0; r < bits.Height; ++r)
        for (int i = 0; i < used && i < bits.BytesPerRow; ++i)
            padded[static_cast<std::size_t>(r) * stride + i] = bits.Bytes[static_cast<std::size_t>(r) * bits.BytesPerRow + i];
    picture.SetDIBits(0, 0, bits.Width, bits.Height, bits.BitsPerPixel, true, padded.data());
}

// Green is split over both bytes: its low three bits are the top of `low`, its high three the
// bottom of `high`. Taking the upper edge of each band makes PackPixel16 give back the same bytes;
// green 63 becomes 255, and 255 / 4 is 63 again.
PixelComponents UnpackPixel16(std::uint8_t low, std::uint8_t high) {
    PixelComponents c;
    c.c0 = low & 31;
    c.c1 = (low & 224) / 32 + (high & 7) * 8;
    c.c2 = (high & 248) / 8;
    c.c0 = (c.c0 + 1) * 8 - 1;
    c.c1 = (c.c1 + 1) * 4 - 1;
    c.c2 = (c.c2 + 1) * 8 - 1;
    return c;
}

// The components must lie in 0..255, since a larger p0 would run into the green bits.
void PackPixel16(int p0, int p1, int p2, std::uint8_t& low, std::uint8_t& high) {
    const int g = p1 / 4;
    low = static_cast<std::uint8_t>((p0 / 8) + (g & 7) * 32);
    high = static_cast<std::uint8_t>(((p2 / 8) & 31) * 8 + (g & 56) / 8);
}

}  // namespace common
