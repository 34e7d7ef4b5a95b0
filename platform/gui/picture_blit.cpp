// gui::Picture block copies, bitmap bits and picture files.

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture_impl.h"

namespace gui {

namespace {

// Tells whether the raster operation's result depends on the source. The code byte is a truth
// table indexed by pattern, source and destination bits, with the source as bit 1 of the index, so
// shifting by 2 lines up the entries for source 1 with those for source 0. For 0xCC the two halves
// are 0x33 and 0x00, so the source matters; for 0xF0 both are 0x30, so it does not.
bool UsesSource(std::uint32_t rop) {
    const std::uint32_t code = (rop >> 16) & 0xFF;
    return ((code >> 2) & 0x33) != (code & 0x33);
}

}  // namespace

// Passes the same size for both sides. A negative w or h then flips twice in StretchBlt and
// cancels out, so the copy still counts as same-size and is not mirrored.
void Picture::BitBlt(int x, int y, int w, int h, const Picture& src, int sx, int sy, std::uint32_t rop) {
    StretchBlt(x, y, w, h, src.Image(), sx, sy, w, h, rop);
}

void Picture::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop) {
    StretchBlt(x, y, w, h, src, sx, sy, w, h, rop);
}

void Picture::StretchBlt(int x, int y, int w, int h, const Picture& src, int sx, int sy, int sw, int sh,
                         std::uint32_t rop) {
    StretchBlt(x, y, w, h, src.Image(), sx, sy, sw, sh, rop);
}

void Picture::StretchBlt(int x, int y, int w, int h, const QImage& srcIn, int sx, int sy, int sw, int sh,
                         std::uint32_t rop) {
    // Recorded with the arguments as passed, before negative sizes are turned round and before the
    // checks that can end the call without drawing.
    d_->Record(DrawKind::Blit, {double(x), double(y), double(w), double(h), double(sx), double(sy), double(sw),
                                double(sh)}, 0, static_cast<int>(rop));
    const bool needSource = UsesSource(rop);
    bool flipX = false, flipY = false;
    // A negative size extends left or up from the given point: x = 10 with w = -4 becomes x = 6
    // with w = 4. Each such turn toggles the flip, so only a sign that differs between source and
    // destination mirrors the picture.
    if (w < 0) { x += w; w = -w; flipX = !flipX; }
    if (h < 0) { y += h; h = -h; flipY = !flipY; }
    if (sw < 0) { sx += sw; sw = -sw; flipX = !flipX; }
    if (sh < 0) { sy += sh; sh = -sh; flipY = !flipY; }
    if (w == 0 || h == 0) return;
    // Only operations that read the source need one; a pattern or plain fill goes on with a null
    // image or an empty source rectangle.
    if (needSource && (sw == 0 || sh == 0 || srcIn.isNull())) return;

    // The source as 32-bit pixels; a copy when it is this picture's own image.
    // A 32-bit source is read where it is: a QImage copy of a picture being
    // drawn on would copy all its pixels.
    QImage converted;
    const QImage* source = &converted;
    if (needSource) {
        // Source and destination may overlap here, and rows written early would be read again as
        // source further on. Comparing the pixel pointers also catches another QImage object
        // sharing this picture's pixels.
        if (&srcIn == &d_->img || srcIn.constBits() == d_->img.constBits()) {
            converted = srcIn.copy();
        } else if (srcIn.format() == QImage::Format_RGB32 || srcIn.format() == QImage::Format_ARGB32 ||
                   srcIn.format() == QImage::Format_ARGB32_Premultiplied) {
            // These three formats keep red, green and blue in the low 24 bits. The top byte is
            // masked off at each read, so alpha has no effect on the result.
            source = &srcIn;
        } else {
            converted = srcIn.convertToFormat(QImage::Format_RGB32);
        }
    }
    const QImage& src = *source;
    const Brush brush = d_->DeviceBrush();
    const std::uint32_t brushColour = ToQRgb(brush.colour) & 0xFFFFFFu;
    const std::uint32_t bk = ToQRgb(d_->bkColor) & 0xFFFFFFu;
    // Takes picture coordinates, not offsets into the rectangle, so neighbouring fills join
    // without a seam. The double remainder keeps the index in range for negative input: -1 with a
    // width of 8 gives 7.
    auto pattern = [&](int px, int py) -> std::uint32_t {
        switch (brush.kind) {
        case Brush::Solid: return brushColour;
        case Brush::Hatched: return HatchBit(brush.hatch, px, py) ? brushColour : bk;
        case Brush::Pattern:
            if (brush.pattern.isNull()) return 0;
            return brush.pattern.pixel(((px % brush.pattern.width()) + brush.pattern.width()) % brush.pattern.width(),
                                       ((py % brush.pattern.height()) + brush.pattern.height()) % brush.pattern.height()) &
                   0xFFFFFFu;
        default: return 0;
        }
    };

    // Clipping narrows only the loops. Source positions are still worked out from the unclipped x,
    // y, w and h, so a partly hidden copy shows the same pixels in the same places.
    const QRect area = d_->DrawArea().intersected(QRect(x, y, w, h));
    if (area.isEmpty()) return;
    d_->BeginWrite();
    const bool sameSize = sw == w && sh == h && !flipX && !flipY;
    const std::uint32_t code = (rop >> 16) & 0xFF;
    // A plain copy to another size: each column's source pixel worked out
    // once for all rows.
    std::vector<int> sourceColumns;
    // The vector is also the flag for this path: area is not empty here, so once filled it has at
    // least one entry, and it stays empty for every other kind of copy.
    if (code == 0xCC && !sameSize && d_->clipMask.empty()) {
        sourceColumns.resize(static_cast<std::size_t>(area.width()));
        for (int dx = area.left(); dx <= area.right(); ++dx) {
            const int i = dx - x;
            // Samples at the middle of each destination pixel. Enlarging 2 columns to 4 gives 0,
            // 0, 1, 1; shrinking 4 to 2 gives 1 and 3. As 2i + 1 is below 2w, the result stays
            // below sw. The general loop uses the same formula and must agree with this one.
            int si = static_cast<int>((static_cast<long long>(2 * i + 1) * sw) / (2LL * w));
            if (flipX) si = sw - 1 - si;
            const int srcX = sx + si;
            // -1 marks a column outside the source image; its destination pixels are left as they
            // were.
            sourceColumns[static_cast<std::size_t>(dx - area.left())] = srcX >= 0 && srcX < src.width() ? srcX : -1;
        }
    }
    for (int dy = area.top(); dy <= area.bottom(); ++dy) {
        const int j = dy - y;
        int sj = sameSize ? j : static_cast<int>((static_cast<long long>(2 * j + 1) * sh) / (2LL * h));
        if (flipY) sj = sh - 1 - sj;
        const int srcY = sy + sj;
        const bool srcRowOk = needSource && srcY >= 0 && srcY < src.height();
        // Null stands both for an operation without a source and for a row outside the image, so
        // the general loop tests needSource before it looks at srow.
        const std::uint32_t* srow = srcRowOk ? reinterpret_cast<const std::uint32_t*>(src.constScanLine(srcY)) : nullptr;
        std::uint32_t* drow = d_->px + static_cast<std::size_t>(dy) * d_->stride;
        if (code == 0xCC && sameSize && d_->clipMask.empty() && srow) {
            // Plain copy of the part of the row the source has.
            int a = area.left(), b = area.right();
            // Solves 0 <= sx + dx - x < src.width() for dx, so the loop needs no test per pixel.
            // With x = 10 and sx = -3 the first column drawn is 13, which reads srow[0].
            a = std::max(a, x - sx);
            b = std::min(b, x - sx + src.width() - 1);
            for (int dx = a; dx <= b; ++dx) drow[dx] = 0xFF000000u | (srow[sx + dx - x] & 0xFFFFFFu);
            continue;
        }
        if (!sourceColumns.empty()) {
            if (!srow) continue;
            for (int dx = area.left(); dx <= area.right(); ++dx) {
                const int srcX = sourceColumns[static_cast<std::size_t>(dx - area.left())];
                if (srcX >= 0) drow[dx] = 0xFF000000u | (srow[srcX] & 0xFFFFFFu);
            }
            continue;
        }
        // The general case: any raster operation, any scaling, and the clip mask tested per pixel.
        // The present destination pixel is an operand too, so each pixel is read before it is
        // replaced.
        for (int dx = area.left(); dx <= area.right(); ++dx) {
            if (d_->Clipped(dx, dy)) continue;
            std::uint32_t s = 0;
            if (needSource) {
                const int i = dx - x;
                int si = sameSize ? i : static_cast<int>((static_cast<long long>(2 * i + 1) * sw) / (2LL * w));
                if (flipX) si = sw - 1 - si;
                const int srcX = sx + si;
                // A pixel with no source behind it is skipped, not treated as black.
                if (!srow || srcX < 0 || srcX >= src.width()) continue;
                s = srow[srcX] & 0xFFFFFFu;
            }
            const std::uint32_t p = pattern(dx, dy);
            drow[dx] = 0xFF000000u | (ApplyRop3(rop, p, s, drow[dx]) & 0xFFFFFFu);
        }
    }
    d_->Touch();
}

// Draws an icon blended by its own alpha. A width or height of zero or less means the icon's
// natural size, so unlike StretchBlt a negative size does not mirror.
void Picture::DrawIconImage(int x, int y, const QImage& icon, int w, int h) {
    if (icon.isNull()) return;
    if (w <= 0) w = icon.width();
    if (h <= 0) h = icon.height();
    d_->Record(DrawKind::Blit, {double(x), double(y), double(w), double(h), 0, 0, double(icon.width()),
                                double(icon.height())}, 0, 0);
    // Plain ARGB32, not premultiplied: mix multiplies by alpha itself, and premultiplied colours
    // would be darkened twice.
    QImage img = icon.convertToFormat(QImage::Format_ARGB32);
    // Fast scaling picks existing pixels instead of averaging, so no new half-transparent edge
    // appears.
    if (img.width() != w || img.height() != h) img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect area = d_->DrawArea().intersected(QRect(x, y, w, h));
    if (area.isEmpty()) return;
    d_->BeginWrite();
    for (int dy = area.top(); dy <= area.bottom(); ++dy) {
        const QRgb* srow = reinterpret_cast<const QRgb*>(img.constScanLine(dy - y));
        std::uint32_t* drow = d_->px + static_cast<std::size_t>(dy) * d_->stride;
        for (int dx = area.left(); dx <= area.right(); ++dx) {
            if (d_->Clipped(dx, dy)) continue;
            const QRgb s = srow[dx - x];
            const int a = qAlpha(s);
            if (a == 0) continue;
            const QRgb dv = drow[dx];
            if (a == 255) {
                drow[dx] = 0xFF000000u | (s & 0xFFFFFFu);
                continue;
            }
            // Adding 127 rounds to the nearest value. With a = 128, 200 over 100 gives 38427 / 255
            // = 150, and equal source and destination values come back unchanged.
            auto mix = [a](int sc, int dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
            drow[dx] = qRgb(mix(qRed(s), qRed(dv)), mix(qGreen(s), qGreen(dv)), mix(qBlue(s), qBlue(dv)));
        }
    }
    d_->Touch();
}

// Copies a rectangle out as bitmap rows. Bad sizes or depths give an empty vector; otherwise the
// buffer has its full size, and whatever lies off the picture stays zero.
std::vector<std::uint8_t> Picture::GetDIBits(int x, int y, int w, int h, int bitsPerPixel, bool topDown) const {
    if (w <= 0 || h <= 0 || (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)) return {};
    const int stride = DibStride(w, bitsPerPixel);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), 0);
    // The columns that lie on the picture, found once for every row.
    const int c0 = std::max(0, -x), c1 = std::min(w, d_->w - x);
    if (c0 >= c1) return out;
    for (int r = 0; r < h; ++r) {
        const int iy = y + r;
        if (iy < 0 || iy >= d_->h) continue;
        // A bottom-up bitmap stores the last picture row first: with h = 3, r = 0 lands in row 2.
        std::uint8_t* row = out.data() + static_cast<std::size_t>(topDown ? r : h - 1 - r) * stride;
        const std::uint32_t* src = d_->px + static_cast<std::size_t>(iy) * d_->stride;
        if (bitsPerPixel == 32) {
            for (int c = c0; c < c1; ++c) {
                const std::uint32_t v = src[x + c];
                std::uint8_t* p = row + 4 * c;
                p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; p[2] = (v >> 16) & 0xFF; p[3] = 0;
            }
        } else if (bitsPerPixel == 24) {
            for (int c = c0; c < c1; ++c) {
                const std::uint32_t v = src[x + c];
                std::uint8_t* p = row + 3 * c;
                p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; p[2] = (v >> 16) & 0xFF;
            }
        } else {
            for (int c = c0; c < c1; ++c) {
                const std::uint32_t v = src[x + c];
                const std::uint32_t rr = (v >> 16) & 0xFF, gg = (v >> 8) & 0xFF, bb = v & 0xFF;
                // Packs 5, 6 and 5 bits by dropping the low ones, so 0xFF8040 becomes 0xFC08,
                // stored low byte first.
                const std::uint16_t v16 = static_cast<std::uint16_t>(((rr >> 3) << 11) | ((gg >> 2) << 5) | (bb >> 3));
                row[2 * c] = static_cast<std::uint8_t>(v16 & 0xFF);
                row[2 * c + 1] = static_cast<std::uint8_t>(v16 >> 8);
            }
        }
    }
    return out;
}

// The reverse of GetDIBits, with the same row order and stride. The caller's bits must hold
// DibStride(w, bitsPerPixel) * h bytes, as no length is passed to check against.
void Picture::SetDIBits(int x, int y, int w, int h, int bitsPerPixel, bool topDown, const std::uint8_t* bits) {
    if (!bits || w <= 0 || h <= 0 || (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)) return;
    d_->Record(DrawKind::Blit, {double(x), double(y), double(w), double(h), 0, 0, double(w), double(h)}, 0,
               static_cast<int>(SRCCOPY));
    d_->BeginWrite();
    const int stride = DibStride(w, bitsPerPixel);
    // The columns that lie on the picture, found once for every row.
    const int c0 = std::max(0, -x), c1 = std::min(w, d_->w - x);
    const bool clipped = !d_->clipMask.empty();
    for (int r = 0; r < h && c0 < c1; ++r) {
        const int iy = y + r;
        if (iy < 0 || iy >= d_->h) continue;
        const std::uint8_t* row = bits + static_cast<std::size_t>(topDown ? r : h - 1 - r) * stride;
        std::uint32_t* dst = d_->px + static_cast<std::size_t>(iy) * d_->stride;
        // One loop per row format, the mask looked at only where a clip region is set.
        const auto put = [&](auto pixelOf) {
            if (clipped) {
                for (int c = c0; c < c1; ++c)
                    if (!d_->Clipped(x + c, iy)) dst[x + c] = pixelOf(c);
            } else {
                for (int c = c0; c < c1; ++c) dst[x + c] = pixelOf(c);
            }
        };
        if (bitsPerPixel == 32) {
            // Blue, green, red and a filler byte: on a little-endian machine
            // one word read gives the pixel.
            if constexpr (std::endian::native == std::endian::little) {
                put([row](int c) {
                    std::uint32_t v;
                    // memcpy because bits comes as a byte pointer with no promise of word
                    // alignment.
                    std::memcpy(&v, row + 4 * c, 4);
                    return 0xFF000000u | (v & 0xFFFFFFu);
                });
            } else {
                put([row](int c) {
                    const std::uint8_t* p = row + 4 * c;
                    return 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
                });
            }
        } else if (bitsPerPixel == 24) {
            put([row](int c) {
                const std::uint8_t* p = row + 3 * c;
                return 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
            });
        } else {
            put([row](int c) {
                const std::uint32_t v = row[2 * c] | (row[2 * c + 1] << 8);
                const std::uint32_t r5 = (v >> 11) & 31, g6 = (v >> 5) & 63, b5 = v & 31;
                // Repeats the top bits in the low ones so that the full range is reached: 31
                // becomes 255, where a shift alone would stop at 248, and 0 stays 0.
                const std::uint32_t rr = (r5 << 3) | (r5 >> 2), gg = (g6 << 2) | (g6 >> 4), bb = (b5 << 3) | (b5 >> 2);
                return 0xFF000000u | (rr << 16) | (gg << 8) | bb;
            });
        }
    }
    d_->Touch();
}

Color Picture::GetNearestColor(Color c) const { return TranslateColor(c); }

// The name's ending alone picks the format: .png in any case gives PNG, and every other name gets
// BMP data. The result is that of Qt's save.
bool Picture::SavePicture(const std::string& path) const {
    const QString p = QString::fromStdString(path);
    if (p.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return d_->img.save(p, "PNG");
    return d_->img.convertToFormat(QImage::Format_RGB888).save(p, "BMP");
}

// Gives a null image when the file can't be read. The RGB32 result has no alpha, and StretchBlt
// can read it without converting.
QImage Picture::LoadPicture(const std::string& path) {
    QImage img(QString::fromStdString(path));
    if (img.isNull()) return {};
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace gui
