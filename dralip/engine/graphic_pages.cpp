// The page list of graphic page output, its writer and its read-back.

#include "dralip/engine/graphic_pages.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/helpers/csv_line.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "common/picture/picture_bits.h"
#include "common/picture/picture_text.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

GraphicPageState Pages;

namespace {

// The highest picture box index a file can name: the boxes are a control
// array, whose indexes are 16-bit (0 to 32767). A larger marker number was
// never written by this program; reserving up to it would load millions of
// empty boxes.
constexpr std::int32_t MaxPictureBoxIndex = 32767;

void Reserve() {
    if (Pages.Lines.size() < static_cast<std::size_t>(MaxLineRecords)) Pages.Lines.resize(MaxLineRecords);
    if (Pages.Texts.size() < static_cast<std::size_t>(MaxTextRecords)) Pages.Texts.resize(MaxTextRecords);
}

void PutNumbers(std::string& out, std::initializer_list<long> values) {
    bool first = true;
    for (long v : values) {
        if (!first) out += ',';
        out += std::to_string(v);
        first = false;
    }
    out += "\r\n";
}

common::PictureBits BitsOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    common::PictureBits bits = common::MakePictureBits(rgb.width(), rgb.height(), 32);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(bits.Bytes.data() + static_cast<std::size_t>(y) * bits.BytesPerRow, rgb.constScanLine(y),
                    static_cast<std::size_t>(bits.BytesPerRow));
    return bits;
}

}  // namespace

void AppendLineRecord(const LineRecord& r) {
    Reserve();
    if (Pages.LineRecordCount >= MaxLineRecords) rt::Raise(rt::ErrSubscript);
    Pages.Lines[static_cast<std::size_t>(Pages.LineRecordCount++)] = r;
}

void AppendTextRecord(TextRecord r) {
    Reserve();
    if (Pages.TextRecordCount >= MaxTextRecords) rt::Raise(rt::ErrSubscript);
    Pages.Texts[static_cast<std::size_t>(Pages.TextRecordCount++)] = std::move(r);
}

void LoadPictureSlot(std::int32_t n) {
    if (n < 0) return;
    if (Pages.GifPicture.size() <= static_cast<std::size_t>(n)) Pages.GifPicture.resize(static_cast<std::size_t>(n) + 1);
}

void ResetPictureSlots() {
    Pages.GifPicture.resize(1);
    Pages.PicturesLoaded = -1;
    Pages.PicturesWritten = -1;
    Pages.StampPictureSlot = -1;
}

std::string PictureToText(const QImage& image) {
    if (image.isNull()) return {};
    common::PictureCoder coder;
    return coder.PictureToText(1, BitsOf(image));
}

bool TextToPicture(std::string_view text, QImage& image) {
    if (text.size() < 100) return false;
    try {
        common::PictureCoder coder;
        const common::PictureBits bits = coder.TextToBits(text, 32);
        if (bits.Width <= 0 || bits.Height <= 0) return false;
        QImage out(bits.Width, bits.Height, QImage::Format_RGB32);
        for (int y = 0; y < bits.Height; ++y)
            std::memcpy(out.scanLine(y), bits.Bytes.data() + static_cast<std::size_t>(y) * bits.BytesPerRow,
                        static_cast<std::size_t>(bits.Width) * 4);
        image = out;
        return true;
    } catch (const rt::VbError&) {
        return false;
    }
}

void FlushGraphicPage() {
    std::string out;
    PutNumbers(out, {Engine.PageCounter, Pages.LineRecordCount, Pages.TextRecordCount});
    for (std::int32_t i = 0; i < Pages.LineRecordCount; ++i) {
        const LineRecord& r = Pages.Lines[static_cast<std::size_t>(i)];
        PutNumbers(out, {r.X1, r.Y1, r.X2, r.Y2, r.Colour, r.Kind, r.Width, r.Code, r.Style});
    }
    for (std::int32_t i = 0; i < Pages.TextRecordCount; ++i) {
        const TextRecord& r = Pages.Texts[static_cast<std::size_t>(i)];
        PutNumbers(out, {r.X, r.Y, 0, 0, r.Size, r.Font});
        out += rt::RTrim(r.Text);
        out += "\r\n";
    }
    for (std::int32_t i = Pages.PicturesWritten + 1; i <= Pages.PicturesLoaded; ++i) {
        const std::string marker = std::to_string(i + 1);
        const QImage& image = static_cast<std::size_t>(i) < Pages.GifPicture.size() ? Pages.GifPicture[static_cast<std::size_t>(i)] : QImage();
        out += "//GifPicture//#" + marker + "\r\n";
        out += PictureToText(image) + "\r\n";
        out += "//EndOffGifPicture//#" + marker + "\r\n";
    }
    try {
        rt::Files.Writer(OutputFileNumber).Put(out);
        rt::Files.Flush(OutputFileNumber);
    } catch (const rt::VbError& e) {
        throw PrintJobStop{common::LangText("CIKTI DOSYASINA YAZILAMADI", "THE OUTPUT FILE CANNOT BE WRITTEN") +
                           " (" + std::to_string(e.number) + " " + e.description + ")"};
    }
    Pages.LineRecordCount = 0;
    Pages.TextRecordCount = 0;
    if (Pages.PicturesWritten < Pages.PicturesLoaded) Pages.PicturesWritten = Pages.PicturesLoaded;
}

void ReadGraphicPictures(const std::string& path) {
    rt::Close(ScratchReadFileNumber);
    rt::Open(ScratchReadFileNumber, path, rt::OpenMode::Input);
    std::int32_t highest = 0;
    long blocks = 0;  // picture blocks met so far
    std::optional<rt::VbError> damaged;
    auto& fields = common::NumberText.CsvFields;
    // The pages read so far count even when the file cannot be read to its
    // end: the pages appended then never repeat a number of the file's.
    const auto raiseCounter = [&] {
        if (Engine.PageCounter < highest) Engine.PageCounter = highest;
    };
    try {
        while (!rt::Eof(ScratchReadFileNumber)) {
            const std::string line = common::ReadCsvLine(ScratchReadFileNumber);
            if (rt::Left(line, 14) != "//GifPicture//") {
                const std::int32_t p = rt::SaturatedLng(rt::Val(fields[1]));
                const long l = rt::SaturatedLng(rt::Val(fields[2]));
                const long t = rt::SaturatedLng(rt::Val(fields[3]));
                if (l + t > 0 && p > highest) highest = p;
                for (long k = 0; k < l + 2 * t && !rt::Eof(ScratchReadFileNumber); ++k)
                    rt::LineInput(ScratchReadFileNumber);
                continue;
            }
            const long hash = rt::InStr(line, "#");
            ++blocks;
            if (hash > 0) {
                std::int32_t n = std::max(rt::SaturatedLng(rt::Val(rt::Mid(line, hash + 1))), 1) - 1;
                if (n < 0) n = 0;
                // A gap in the numbers (blocks taken out in the printer-file
                // editor) still reserves every box up to the highest number, so
                // that the pictures appended later never repeat one. Only a
                // number beyond the highest box index is a damaged file, told
                // once the rest of the file is read for its pages.
                if (n > MaxPictureBoxIndex) {
                    if (!damaged)
                        damaged.emplace(rt::ErrSubscript, "Picture number " + std::to_string(n + 1) + " of picture block " +
                                                              std::to_string(blocks) + " out of range in " + path);
                } else if (n > Pages.PicturesLoaded) {
                    Pages.PicturesLoaded = n;
                    LoadPictureSlot(n);
                }
            }
            // The picture's text and its end marker; a file that ends inside
            // the block raises error 62 here.
            for (;;) {
                const std::string inner = rt::LineInput(ScratchReadFileNumber);
                if (rt::Left(inner, 20) == "//EndOffGifPicture//") break;
            }
        }
    } catch (...) {
        rt::Close(ScratchReadFileNumber);
        raiseCounter();
        throw;
    }
    rt::Close(ScratchReadFileNumber);
    raiseCounter();
    if (damaged) throw *damaged;
}

}  // namespace dralip
