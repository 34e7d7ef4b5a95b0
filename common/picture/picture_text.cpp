/*
 * Converts pictures to a compact printable text and back. Encoding gathers the pixels into colour
 * runs, turns rare colours grey, coarsens the rest until the palette is small enough, and writes
 * header, palette and runs. Decoding reads the header first, because it fixes the number base and
 * the sizes, then checks the whole body before it allocates and fills the bitmap. The number base
 * is state shared by the digit helpers, so it must be set before any two-digit value is written or
 * read. Separate busy flags make a nested encode or decode on the same coder return without doing
 * anything.
 */
#include "common/picture/picture_text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"

namespace common {

// The busy flags and the number base belong to the coder's state, so users of this shared object
// must not expect nested calls of the same kind to do any work.
PictureCoder PictureCoding;

namespace {

// Digits start at code 40, above the markers # (35), % (37) and & (38), so a marker can never be
// mistaken for a digit.
constexpr int DigitZero = 40;
constexpr int MaxPaletteEntries = 64;
constexpr int MaxCountedColours = 4999;
// The largest value two digits can hold in base 64: 64 x 64 - 1.
constexpr int MaxRun = 4095;
// The highest entry number the decoder accepts, which also sets the least size of its palette
// table.
constexpr int HighestEntry = 256;

// Sets a busy flag for the length of a call.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    // Clearing in the destructor covers early returns and exceptions, which would otherwise leave
    // the coder refusing later calls.
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

[[noreturn]] void Malformed(const std::string& what) {
    rt::Raise(rt::ErrInvalidCall, "Picture text malformed: " + what);
}

// Packs three components of 0..255 into separate bytes, so different colours have different keys.
int ColourKey(const PixelComponents& c) { return c.c0 | (c.c1 << 8) | (c.c2 << 16); }

struct CountedColour {
    int key = 0;
    long long count = 0;
};

// `count` pixels of `size` bytes from `dst` on, each a copy of `pixel`: the
// first written, then the filled part doubled (a run of a large picture is
// copied in a few blocks, not pixel by pixel).
void FillRun(std::uint8_t* dst, const std::uint8_t* pixel, int size, std::size_t count) {
    // The count must be at least 1, because the first pixel is written unconditionally. Five
    // 4-byte pixels fill up as 4, 8, 16 and 20 bytes; a step is never longer than the filled part,
    // so source and target do not overlap.
    const std::size_t total = count * static_cast<std::size_t>(size);
    std::size_t done = static_cast<std::size_t>(size);
    std::memcpy(dst, pixel, done);
    while (done < total) {
        const std::size_t step = std::min(done, total - done);
        std::memcpy(dst + done, dst, step);
        done += step;
    }
}

// The pixels in their order (rows from the top, each from the left) as runs
// of one colour: 16-bit pixels unpacked first so that every pass sees whole
// pixels and stays inside the bitmap. A drawing is mostly long stretches of
// one colour, so the passes below work on the runs, not the pixels.
struct ColourRun {
    PixelComponents c;
    long long n = 0;
};

std::vector<ColourRun> ReadColourRuns(const PictureBits& bits, int P) {
    const std::size_t need = static_cast<std::size_t>(bits.Height) * static_cast<std::size_t>(bits.BytesPerRow);
    // The width test is needed because P is a rounded quotient: a row of 8 bytes for 3 pixels
    // gives P = 3, and the last pixel would end at byte 9.
    if (bits.Bytes.size() < need || static_cast<long long>(bits.Width) * P > bits.BytesPerRow)
        rt::Raise(rt::ErrSubscript, "Picture bits shorter than their description");
    std::vector<ColourRun> runs;
    std::uint8_t b0 = 0, b1 = 0, b2 = 0;
    for (int r = 0; r < bits.Height; ++r) {
        const std::uint8_t* row = bits.Bytes.data() + static_cast<std::size_t>(r) * bits.BytesPerRow;
        for (int c = 0; c < bits.Width; ++c) {
            const std::uint8_t* p = row + static_cast<std::size_t>(c) * P;
            const std::uint8_t third = P == 2 ? 0 : p[2];
            // Raw bytes are compared, so a pixel is unpacked only when a new run starts. A fourth
            // byte is ignored, and a run carries on across the end of a row.
            if (!runs.empty() && p[0] == b0 && p[1] == b1 && third == b2) {
                ++runs.back().n;
                continue;
            }
            b0 = p[0];
            b1 = p[1];
            b2 = third;
            runs.push_back({P == 2 ? UnpackPixel16(p[0], p[1]) : PixelComponents{p[0], p[1], p[2]}, 1});
        }
    }
    return runs;
}

// Colours that cover too few pixels become greys (in levels of 16).
void GreyRareColours(std::vector<ColourRun>& runs) {
    std::vector<CountedColour> table;
    std::unordered_map<int, std::size_t> where;
    for (const ColourRun& r : runs) {
        const int key = ColourKey(r.c);
        const auto it = where.find(key);
        if (it != where.end()) {
            // Once the table is full, new colours are not counted; having no entry, they turn grey
            // below whatever their size.
            table[it->second].count += r.n;
        } else if (static_cast<int>(table.size()) < MaxCountedColours) {
            where.emplace(key, table.size());
            table.push_back({key, r.n});
        }
    }
    // Only the counts in falling order decide the threshold.
    const std::size_t n = table.size();
    std::vector<long long> falling;
    falling.reserve(n);
    for (const CountedColour& c : table) falling.push_back(c.count);
    std::sort(falling.begin(), falling.end(), std::greater<>());

    long long threshold = 0;
    // Walks down the counts to the first one under the limit, which is 50 up to the 20th colour
    // and 200 from the 21st on. That count becomes the threshold and is itself still kept: with
    // 9000, 400, 30 and 5 pixels the threshold is 30, and only the colour with 5 turns grey. If no
    // count is under its limit, the threshold ends at 0 and every counted colour stays.
    for (std::size_t k = 1; k <= n; ++k) {
        const long long limit = k < 20 ? 50 : 200;
        const long long next = k < n ? falling[k] : 0;  // count(k + 1)
        if (next < limit) {
            threshold = next;
            break;
        }
    }

    for (ColourRun& r : runs) {
        PixelComponents& c = r.c;
        const auto it = where.find(ColourKey(c));
        if (it != where.end() && table[it->second].count >= threshold) continue;
        const float g = static_cast<float>(c.c0 + c.c1 + c.c2) / 3.0f;
        // The colour 200, 120, 90 averages 136.7, which is 8.5 steps of 16 and rounds to 9, giving
        // 144. The brightest averages round to 256 and are cut to 255. Neighbouring runs may now
        // share a grey; Quantise joins them.
        int level = static_cast<int>(rt::RoundEven(g / 16.0f)) * 16;
        if (level > 255) level = 255;
        c = {level, level, level};
    }
}

// A run of pixels of one palette entry.
struct CodeRun {
    std::uint8_t entry = 0;
    long long n = 0;
};

// The counts run parallel to the palette. Entry numbers start at 1, so 0 in `white` means that no
// entry is marked as white.
struct Quantised {
    int divisor = 0;
    std::vector<PixelComponents> palette;      // entries 1..n at 0..n-1
    std::vector<long long> counts;
    std::vector<CodeRun> codes;                // entry numbers of the pixels, adjacent equal ones joined
    int white = 0;
};

// One quantisation pass at divisor D (4 or more, so that a quantised
// component fits in six bits); false when it needs more than 64 entries.
bool Quantise(const std::vector<ColourRun>& runs, int D, Quantised& out) {
    // A failed pass leaves partial results behind, so each pass starts from an empty object.
    out = Quantised{};
    out.divisor = D;
    out.codes.reserve(runs.size());
    // Entry number by quantised colour (0: none yet).
    std::vector<std::uint8_t> entryOf(std::size_t{1} << 18, 0);
    for (const ColourRun& r : runs) {
        const PixelComponents& c = r.c;
        const PixelComponents q{c.c0 / D, c.c1 / D, c.c2 / D};
        // Each component takes six bits of the index: at divisor 4 the largest is 255 / 4 = 63. A
        // smaller divisor would let the components overlap.
        std::uint8_t& e = entryOf[static_cast<std::size_t>(q.c0 | (q.c1 << 6) | (q.c2 << 12))];
        if (e == 0) {
            if (static_cast<int>(out.palette.size()) >= MaxPaletteEntries) return false;
            out.palette.push_back(q);
            out.counts.push_back(0);
            e = static_cast<std::uint8_t>(out.palette.size());
            // Division loses pure white: 255 becomes 63 at divisor 4 and would come back as 252.
            // The marked entry is decoded as exactly 255 instead. The run that opens the entry
            // decides the mark.
            if (c.c0 == 255 && c.c1 == 255 && c.c2 == 255) out.white = e;
        }
        out.counts[static_cast<std::size_t>(e - 1)] += r.n;
        if (!out.codes.empty() && out.codes.back().entry == e) out.codes.back().n += r.n;
        else out.codes.push_back({e, r.n});
    }
    return true;
}

}  // namespace

// In base 64, 560 splits into 8 and 48 and is written as the codes 48 and 88, the characters "0"
// and "X".
std::string PictureCoder::TwoDigitText(std::int32_t v) const {
    const std::int32_t hi = v / PictureTextBase;
    const std::uint8_t first = rt::CByte(DigitZero + hi);
    const std::uint8_t second = rt::CByte(DigitZero + (v - hi * PictureTextBase));
    return {static_cast<char>(first), static_cast<char>(second)};
}

std::string PictureCoder::OneDigitText(std::int32_t v) {
    return std::string(1, static_cast<char>(rt::CByte(DigitZero + v)));
}

// The inverse of TwoDigitText: codes 48 and 88 give 8 x 64 + 48 = 560. A code below 40 counts as a
// negative digit, so callers must check the result.
std::int32_t PictureCoder::TwoDigitValue(unsigned char first, unsigned char second) const {
    return (first - DigitZero) * PictureTextBase + (second - DigitZero);
}

std::int32_t PictureCoder::DigitValue(unsigned char c) { return c - DigitZero; }

std::string PictureCoder::PictureToText(int mode, const PictureBits& bits) {
    if (encoding_) return {};
    BusyFlag busy(encoding_);
    const int W = bits.Width, H = bits.Height;
    if (W <= 0 || H <= 0) return {};
    PictureTextBase = 64;
    const int P = bits.BytesPerPixel();
    if (P < 2 || P > 4) return {};
    if (W > PictureTextMaxSide || H > PictureTextMaxSide)
        rt::Raise(rt::ErrOverflow, "Picture too large for its text form");

    std::vector<ColourRun> runs = ReadColourRuns(bits, P);
    GreyRareColours(runs);

    Quantised q;
    // Tries the divisors 4, 8, 16 and so on, keeping the finest that fits. The loop ends at 64 at
    // the latest, where each component has four values and there can be no more than 64 colours.
    for (int a = 2;; ++a)
        if (Quantise(runs, 1 << a, q)) break;

    const int n = static_cast<int>(q.palette.size());
    // The entry with the most pixels; on a tie the lower number stays.
    int most = 1;
    for (int e = 2; e <= n; ++e)
        if (q.counts[static_cast<std::size_t>(e - 1)] > q.counts[static_cast<std::size_t>(most - 1)]) most = e;

    std::string text;
    text.reserve(32 + 3 * static_cast<std::size_t>(n) + static_cast<std::size_t>(W) * static_cast<std::size_t>(H) / 2);
    // The order and widths of these fields are fixed, because ReadHeader finds them by position:
    // the divisor at 9, the white entry at 11 and the palette from 15.
    text += TwoDigitText(W);
    text += TwoDigitText(H);
    text += TwoDigitText(n);
    text += TwoDigitText(most);
    text += OneDigitText(q.divisor);
    text += OneDigitText(P);
    text += OneDigitText(q.white);
    text += OneDigitText(mode);
    text += OneDigitText(PictureTextBase);
    text += OneDigitText(0);
    for (const PixelComponents& c : q.palette) {
        text += OneDigitText(c.c0);
        text += OneDigitText(c.c1);
        text += OneDigitText(c.c2);
    }
    text += '#';

    for (const CodeRun& run : q.codes) {
        long long L = run.n;
        const std::string entry = OneDigitText(run.entry);
        // Up to three pixels are written singly, since the % form itself takes three characters.
        // It serves lengths of 4 to 63, which fit one digit; longer runs use & with two digits. A
        // run of 10000 is split into 4095, 4095 and 1810. The loop stops at MaxRun or below, so
        // the last part is never empty.
        if (L <= 3) {
            for (long long k = 0; k < L; ++k) text += entry;
        } else if (L < PictureTextBase) {
            text += '%';
            text += OneDigitText(static_cast<std::int32_t>(L));
            text += entry;
        } else {
            while (L > MaxRun) {
                text += '&';
                text += TwoDigitText(MaxRun);
                text += entry;
                L -= MaxRun;
            }
            text += '&';
            text += TwoDigitText(static_cast<std::int32_t>(L));
            text += entry;
        }
    }
    // The closing # has code 35, at which the decoder's run loop stops.
    text += '#';
    return text;
}

std::string PictureCoder::PictureToText(int mode, const gui::Picture& picture) {
    // Tested here as well, so that a nested call does not fetch the picture's bits for nothing.
    if (encoding_) return {};
    return PictureToText(mode, ReadPictureBits(picture));
}

struct PictureCoder::Header {
    int width = 0;
    int height = 0;
    int entries = 0;
    int divisor = 0;
    int white = 0;
};

PictureCoder::Header PictureCoder::ReadHeader(std::string_view text) {
    // Positions count from 1, as in the field positions of the header.
    const auto at = [&](std::size_t pos) { return static_cast<unsigned char>(text[pos - 1]); };
    if (text.size() < 14) Malformed("the header ends early");
    // The base must be known before the first two-digit field is read.
    PictureTextBase = DigitValue(at(12)) != 0 ? 64 : 215;
    Header h;
    h.width = TwoDigitValue(at(1), at(2));
    h.height = TwoDigitValue(at(3), at(4));
    // Refusing bad sizes here keeps a damaged header from causing a huge allocation later.
    if (h.width <= 0 || h.height <= 0 || h.width > PictureTextMaxSide || h.height > PictureTextMaxSide ||
        static_cast<long long>(h.width) * h.height > PictureTextMaxPixels)
        Malformed("size " + std::to_string(h.width) + " x " + std::to_string(h.height) + " refused");
    h.entries = TwoDigitValue(at(5), at(6));
    h.divisor = DigitValue(at(9));
    h.white = DigitValue(at(11));
    if (h.entries < 0) Malformed("negative palette size");
    return h;
}

PictureBits PictureCoder::DecodeBody(std::string_view text, const Header& h, int bitsPerPixel, bool drawnRowsOnly) {
    const auto at = [&](std::size_t pos) { return static_cast<unsigned char>(text[pos - 1]); };
    const std::size_t n = static_cast<std::size_t>(h.entries);
    // The header takes 14 characters and each entry three, so with two entries the palette fills
    // 15 to 20 and the # stands at 21.
    const std::size_t hashPos = 15 + 3 * n;
    if (text.size() < hashPos) Malformed("the palette ends early");

    // The table reaches at least HighestEntry, and slots without a palette entry stay black. Slot
    // 0 is never filled and serves run codes beyond the palette.
    std::vector<PixelComponents> palette(std::max<std::size_t>(n, HighestEntry) + 1);
    for (std::size_t k = 1; k <= n; ++k) {
        PixelComponents& c = palette[k];
        if (static_cast<int>(k) == h.white) {
            c = {255, 255, 255};
            continue;
        }
        const std::size_t p = 15 + 3 * (k - 1);
        c.c0 = rt::CByte(static_cast<double>(h.divisor) * DigitValue(at(p)));
        c.c1 = rt::CByte(static_cast<double>(h.divisor) * DigitValue(at(p + 1)));
        c.c2 = rt::CByte(static_cast<double>(h.divisor) * DigitValue(at(p + 2)));
    }
    if (at(hashPos) != '#') Malformed("no \"#\" after the palette");

    // The runs of the body in their order: a first pass checks them all and
    // counts the pixels they draw, the second writes them.
    const long long total = static_cast<long long>(h.width) * h.height;
    const auto forEachRun = [&](auto&& run) {
        long long filled = 0;
        std::size_t pos = hashPos + 1;
        // The body ends at the text's end or at a code of 35 or less, such as the closing #. Codes
        // 36 and 39 pass this test but give negative entries, which are refused below.
        while (pos <= text.size() && at(pos) > 35) {
            long long L;
            int e;
            const unsigned char c = at(pos);
            if (c == '%') {
                if (pos + 2 > text.size()) Malformed("a run ends early");
                L = DigitValue(at(pos + 1));
                e = DigitValue(at(pos + 2));
                pos += 3;
            } else if (c == '&') {
                if (pos + 3 > text.size()) Malformed("a run ends early");
                L = TwoDigitValue(at(pos + 1), at(pos + 2));
                e = DigitValue(at(pos + 3));
                pos += 4;
            } else {
                L = 1;
                e = DigitValue(c);
                pos += 1;
            }
            if (e < 0 || e > HighestEntry) Malformed("palette entry " + std::to_string(e));
            if (L < 0 || filled + L > total) Malformed("more pixels than the picture holds");
            run(filled, L, static_cast<std::size_t>(e) <= n ? palette[static_cast<std::size_t>(e)] : palette[0]);
            filled += L;
        }
        return filled;
    };
    // This pass draws nothing. It raises on a bad run before the bitmap exists and yields the
    // pixel count needed for the row number; the second pass can then write without bounds checks
    // of its own.
    const long long drawn = forEachRun([](long long, long long, const PixelComponents&) {});

    const int bytesPerPixel = bitsPerPixel > 16 ? 4 : 2;
    // Rounds up to whole rows, with a minimum of one: 250 pixels at width 100 need 3 rows. Pixels
    // that no run reaches stay zero.
    const int rows = drawnRowsOnly ? static_cast<int>(std::max<long long>(1, (drawn + h.width - 1) / h.width)) : h.height;
    PictureBits out = MakePictureBits(h.width, rows, bytesPerPixel * 8);
    forEachRun([&](long long filled, long long L, const PixelComponents& col) {
        if (L <= 0) return;
        // One offset is enough even for a run that spans several rows, because MakePictureBits
        // lays out rows without filler.
        std::uint8_t* dst = out.Bytes.data() + static_cast<std::size_t>(filled) * bytesPerPixel;
        // The run's first pixel, then copies of it.
        std::uint8_t pixel[4] = {static_cast<std::uint8_t>(col.c0), static_cast<std::uint8_t>(col.c1), static_cast<std::uint8_t>(col.c2), 0};
        if (bytesPerPixel == 2) PackPixel16(col.c0, col.c1, col.c2, pixel[0], pixel[1]);
        FillRun(dst, pixel, bytesPerPixel, static_cast<std::size_t>(L));
    });
    return out;
}

// Texts of up to 9 characters count as no picture and give an empty result; longer ones that are
// still too short for a header raise an error.
PictureBits PictureCoder::TextToBits(std::string_view text, int bitsPerPixel) {
    if (decoding_ || text.size() <= 9) return {};
    BusyFlag busy(decoding_);
    const Header h = ReadHeader(text);
    return DecodeBody(text, h, bitsPerPixel);
}

PictureBits PictureCoder::TextToDrawnRows(std::string_view text, int bitsPerPixel, int& height) {
    height = 0;
    if (decoding_ || text.size() <= 9) return {};
    BusyFlag busy(decoding_);
    const Header h = ReadHeader(text);
    PictureBits bits = DecodeBody(text, h, bitsPerPixel, true);
    // The full height is handed out only after decoding has succeeded, while bits.Height covers
    // just the drawn rows. The caller needs both to place the rows in the whole picture.
    height = h.height;
    return bits;
}

void PictureCoder::TextToPicture(std::string_view text, gui::Picture& target) {
    if (decoding_ || text.size() <= 9) return;
    BusyFlag busy(decoding_);
    const Header h = ReadHeader(text);
    target.SetScaleMode(gui::vbPixels);
    // The target must have its new size before the bits are written, because WritePictureBits does
    // not resize it. A header that is refused leaves the target unchanged.
    target.Resize(h.width, h.height);
    const PictureBits bits = DecodeBody(text, h, 32);
    WritePictureBits(target, bits);
}

}  // namespace common
