#include "common/picture/image_encode.h"

#include <cmath>

#include "common/picture/picture_text.h"
#include "platform/rt/errors.h"

namespace common {

namespace {

constexpr int DigitZero = 40;

[[noreturn]] void OutOfRange(const std::string& what) {
    rt::Raise(rt::ErrSubscript, "Picture text: " + what);
}

}  // namespace

std::string ImageEncode::TwoDigits(int v) const {
    const int hi = v / base_;
    return {static_cast<char>(static_cast<unsigned char>(hi + DigitZero)),
            static_cast<char>(static_cast<unsigned char>(v - hi * base_ + DigitZero))};
}

std::string ImageEncode::OneDigit(int v) {
    return std::string(1, static_cast<char>(static_cast<unsigned char>(v + DigitZero)));
}

int ImageEncode::TwoDigitValue(unsigned char c1, unsigned char c2) const {
    return (c1 - DigitZero) * base_ + (c2 - DigitZero);
}

int ImageEncode::DigitValue(unsigned char c) { return c - DigitZero; }

std::string ImageEncode::Encode(const PictureBits& pic, int limit, bool chooseBase, int flag) {
    if (pic.Width <= 0) return {};
    const int b = static_cast<int>(std::lround(static_cast<double>(pic.BytesPerRow) / pic.Width));
    if (pic.Bytes.size() < static_cast<std::size_t>(pic.Height) * pic.BytesPerRow || b < 2 || b > 4)
        OutOfRange("picture bits shorter than their description");

    std::vector<PixelComponents> palette;  // entries 1..n at 0..n-1
    std::vector<long long> counts;
    std::vector<std::uint8_t> index;
    int white = 0, divisor = 4;
    for (int j = 2; j <= 8; ++j) {
        const int d = 1 << j;
        palette.clear();
        counts.clear();
        index.clear();
        white = 0;
        bool overflow = false;
        for (int r = 0; r < pic.Height && !overflow; ++r) {
            const std::uint8_t* row = pic.Bytes.data() + static_cast<std::size_t>(r) * pic.BytesPerRow;
            for (int x = 0; x + 1 < pic.BytesPerRow; x += b) {
                PixelComponents c = b == 2 ? UnpackPixel16(row[x], row[x + 1])
                                           : PixelComponents{row[x], row[x + 1], x + 2 < pic.BytesPerRow ? row[x + 2] : 0};
                if (b == 3) c.c2 = 0;
                const PixelComponents q{c.c0 / d, c.c1 / d, c.c2 / d};
                std::size_t e = 0;
                while (e < palette.size() && !(palette[e].c0 == q.c0 && palette[e].c1 == q.c1 && palette[e].c2 == q.c2)) ++e;
                if (e == palette.size()) {
                    if (static_cast<int>(palette.size()) + 1 > limit) {
                        overflow = true;
                        break;
                    }
                    palette.push_back(q);
                    counts.push_back(0);
                    if (c.c0 == 255 && c.c1 == 255 && c.c2 == 255) white = static_cast<int>(palette.size());
                }
                ++counts[e];
                index.push_back(static_cast<std::uint8_t>(e + 1));
            }
        }
        divisor = d;
        if (!overflow) break;
    }
    const int n = static_cast<int>(palette.size());
    int most = n > 0 ? 1 : 0;
    for (int e = 2; e <= n; ++e)
        if (counts[static_cast<std::size_t>(e - 1)] > counts[static_cast<std::size_t>(most - 1)]) most = e;

    if (chooseBase) {
        base_ = n < 64 ? 64 : 215;
        flag = base_ == 64 ? 1 : 0;
    }
    std::string text;
    text += TwoDigits(pic.Width);
    text += TwoDigits(pic.Height);
    text += TwoDigits(n);
    text += TwoDigits(most);
    text += OneDigit(divisor);
    text += OneDigit(b);
    text += OneDigit(white);
    text += OneDigit(flag);
    text += OneDigit(chooseBase ? base_ : 0);
    text += OneDigit(0);
    for (const PixelComponents& q : palette) {
        text += OneDigit(q.c0);
        text += OneDigit(q.c1);
        text += OneDigit(q.c2);
    }
    text += '#';
    const long long maxRun = static_cast<long long>(base_) * base_ - 1;
    for (std::size_t i = 0; i < index.size();) {
        std::size_t k = i;
        while (k < index.size() && index[k] == index[i]) ++k;
        long long L = static_cast<long long>(k - i);
        const std::string p = OneDigit(index[i]);
        if (L <= 3) {
            for (long long m = 0; m < L; ++m) text += p;
        } else if (L < base_) {
            text += '%' + OneDigit(static_cast<int>(L)) + p;
        } else {
            while (L > maxRun) {
                text += '&' + TwoDigits(static_cast<int>(maxRun)) + p;
                L -= maxRun;
            }
            text += '&' + TwoDigits(static_cast<int>(L)) + p;
        }
        i = k;
    }
    text += '#';
    return text;
}

std::vector<std::uint8_t> ImageEncode::Img2Arr(int /*numBaseOps0*/, const PictureBits& pic) {
    base_ = 215;
    const std::string text = Encode(pic, 215, true, 0);
    std::vector<std::uint8_t> arr;
    arr.reserve(2 * text.size());
    for (char c : text) {
        arr.push_back(static_cast<std::uint8_t>(c));
        arr.push_back(0);
    }
    return arr;
}

std::string ImageEncode::ArrText(const std::vector<std::uint8_t>& arr) {
    std::string s;
    s.reserve(arr.size() / 2);
    for (std::size_t i = 0; i + 1 < arr.size(); i += 2) s += static_cast<char>(arr[i]);
    return s;
}

std::string ImageEncode::Img2StrArr(int numBaseOps, const PictureBits& pic) {
    base_ = numBaseOps == 0 ? 215 : 64;
    return Encode(pic, base_, false, numBaseOps);
}

PictureBits ImageEncode::Str2ArrImg(std::string_view text, int bitsPerPixel) {
    const auto at = [&](std::size_t pos) {
        if (pos >= text.size()) OutOfRange("the text ends early");
        return static_cast<unsigned char>(text[pos]);
    };
    base_ = DigitValue(at(11)) == 0 ? 215 : 64;
    const int w = TwoDigitValue(at(0), at(1));
    const int h = TwoDigitValue(at(2), at(3));
    const int n = TwoDigitValue(at(4), at(5));
    const int d = DigitValue(at(8));
    const int white = DigitValue(at(10));
    // A text from a file may claim any size: a picture larger than the
    // coder's limit is refused before its buffer is made.
    if (w <= 0 || h <= 0 || n < 0 || w > PictureTextMaxSide || h > PictureTextMaxSide ||
        static_cast<long long>(w) * h > PictureTextMaxPixels)
        OutOfRange("picture size or palette refused");
    std::vector<PixelComponents> palette(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const std::size_t p = 14 + 3 * static_cast<std::size_t>(k - 1);
        palette[static_cast<std::size_t>(k)] =
            k == white ? PixelComponents{255, 255, 255}
                       : PixelComponents{DigitValue(at(p)) * d, DigitValue(at(p + 1)) * d, DigitValue(at(p + 2)) * d};
    }
    std::size_t pos = 14 + 3 * static_cast<std::size_t>(n);
    if (at(pos) != '#') OutOfRange("no \"#\" after the palette");
    ++pos;
    const int t = bitsPerPixel > 16 ? 4 : 2;
    PictureBits out = MakePictureBits(w, h, t * 8);
    const long long total = static_cast<long long>(w) * h;
    long long filled = 0;
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) > 35) {
        const unsigned char c = at(pos);
        long long L = 1;
        int e;
        if (c == '%') {
            L = DigitValue(at(pos + 1));
            e = DigitValue(at(pos + 2));
            pos += 3;
        } else if (c == '&') {
            L = TwoDigitValue(at(pos + 1), at(pos + 2));
            e = DigitValue(at(pos + 3));
            pos += 4;
        } else {
            e = DigitValue(c);
            pos += 1;
        }
        if (e < 0 || e > n) OutOfRange("palette entry " + std::to_string(e));
        if (filled + L > total) OutOfRange("more pixels than the picture holds");
        const PixelComponents& col = palette[static_cast<std::size_t>(e)];
        for (long long m = 0; m < L; ++m, ++filled) {
            std::uint8_t* dst = out.Bytes.data() + static_cast<std::size_t>(filled) * t;
            if (t == 4) {
                dst[0] = static_cast<std::uint8_t>(col.c0);
                dst[1] = static_cast<std::uint8_t>(col.c1);
                dst[2] = static_cast<std::uint8_t>(col.c2);
                dst[3] = 0;
            } else {
                PackPixel16(col.c0, col.c1, col.c2, dst[0], dst[1]);
            }
        }
    }
    return out;
}

}  // namespace common
