#pragma once
// The graphic page file (".GPR"): in graphic page output every page is
// collected as a list of line records and text records and written to the
// output file when the next page header begins or the job ends. Pictures the
// pages show are kept in numbered picture slots and written into the same
// file as text blocks, each once.
//
// File layout (text lines ended by CR LF, numbers in plain decimal):
//   page line        page, L, T
//   L line records   x1,y1,x2,y2,colour,kind,width,code,style
//   T text records   x,y,0,0,size,font   then the text, trailing blanks removed
//   picture blocks   "//GifPicture//#n", the picture text, "//EndOffGifPicture//#n"
// A job ends with the page line 0,0,0.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "platform/rt/errors.h"

namespace dralip {

// Codes of line records.
enum LineRecordCode : std::uint8_t { CodeLine = 0, CodeBox = 1, CodeFilledBox = 2, CodeCircle = 3, CodePicture = 4 };

struct LineRecord {
    std::int16_t Page = 0;
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;   // tenths of a millimetre
    std::uint8_t Colour = 0;
    std::int16_t Kind = 0;
    std::uint8_t Code = 0;
    std::uint8_t Width = 0;                         // tenths of a millimetre
    std::int16_t Style = 0;
};

struct TextRecord {
    std::int16_t Page = 0;
    std::string Text;
    std::int16_t X = 0, Y = 0;
    std::int16_t Size = 0;                          // points, negative for bold
    std::uint8_t Font = 0;                          // 1 report line, 0 small text
};

inline constexpr int MaxLineRecords = 50000;
inline constexpr int MaxTextRecords = 20000;

struct GraphicPageState {
    std::vector<LineRecord> Lines;   // allocated once, MaxLineRecords
    std::vector<TextRecord> Texts;   // allocated once, MaxTextRecords
    std::int32_t LineRecordCount = 0;
    std::int32_t TextRecordCount = 0;
    // Picture slots: slot 0 is the work slot and always there; slots from 1
    // up are made when first needed and dropped when a new output file begins.
    std::vector<QImage> GifPicture = std::vector<QImage>(1);
    std::int32_t PicturesLoaded = -1;
    std::int32_t PicturesWritten = -1;
    std::int32_t StampPictureSlot = -1;
};

extern GraphicPageState Pages;

// Appends a record to the page in work (error 9 past the table's end).
void AppendLineRecord(const LineRecord& r);
void AppendTextRecord(TextRecord r);

// Makes picture slot n (and those below it) when it is not there yet.
void LoadPictureSlot(std::int32_t n);

// Drops the picture slots from 1 up and sets the picture counters and the
// stamp slot to -1: what beginning a new output file does.
void ResetPictureSlots();

// Thrown when the output file cannot be written: the job stops with its
// message.
struct PrintJobStop {
    std::string Message;
};

// Writes the page in work and the pictures not yet written to the output
// file and empties the page list. A failed write leaves the counts as they
// were and stops the job (PrintJobStop).
void FlushGraphicPage();

// Prepares appending to the graphic page file at `path`: reserves the
// picture slots of the pictures in the file and raises the page counter to
// the file's last non-empty page. A file that ends inside a picture block
// raises error 62.
void ReadGraphicPictures(const std::string& path);

// The text form of a picture, and the picture of a text form. A text of
// fewer than 100 characters, or one that cannot be decoded, leaves `image`
// unchanged and gives false.
std::string PictureToText(const QImage& image);
bool TextToPicture(std::string_view text, QImage& image);

}  // namespace dralip
