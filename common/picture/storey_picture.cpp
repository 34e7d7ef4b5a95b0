#include "common/picture/storey_picture.h"

#include "common/helpers/lang_text.h"
#include "common/ui/viewer_port.h"
#include "common/picture/bitmap_colours.h"
#include "common/picture/picture_bits.h"
#include "common/picture/picture_text.h"
#include "platform/gui/picture.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace common {

namespace {
constexpr int StoreyPictureFileNumber = 29;
}

std::string StoreyWallPicturePath(const std::string& projectBasePath, std::string_view storey) {
    return projectBasePath + "_Kat" + rt::Trim(storey) + ".SGL";
}

std::string StoreyPictureLine(const std::string& path) {
    std::string line;
    rt::Open(StoreyPictureFileNumber, path, rt::OpenMode::Input);
    try {
        if (!rt::Eof(StoreyPictureFileNumber)) rt::LineInput(StoreyPictureFileNumber, line);
    } catch (...) {
        rt::Close(StoreyPictureFileNumber);
        throw;
    }
    rt::Close(StoreyPictureFileNumber);
    return line;
}

void ReadStoryWallFile(std::string_view storey, const std::string& projectBasePath) {
    const std::string path = StoreyWallPicturePath(projectBasePath, storey);
    if (rt::Dir(path, rt::AttrNormal).empty()) return;

    const std::string line = StoreyPictureLine(path);
    // A file too short to hold a picture is left out of the list.
    if (line.size() <= 9) return;

    // The wall picture goes to the list on the report background: its pixels
    // of the colour of its first pixel take the background's. Only the rows
    // the text draws are decoded and recoloured; the undrawn rows below them
    // (bits 0) get the colour the recolouring gives an undrawn pixel as the
    // picture's fill when it is sized, and the drawn rows are written over
    // that once. Without a list to take it the picture is not made.
    gui::Picture scratch(1, 1);
    scratch.SetScaleMode(gui::vbPixels);
    scratch.SetBackColor(ReportBackColour);
    int height = 0;
    PictureBits bits = PictureCoding.TextToDrawnRows(line, 32, height);
    std::int32_t failed = 1;
    ViewerPort* port = CurrentViewerPort();
    if (bits.Width > 0) {
        const std::uint8_t* first = bits.Bytes.data();
        const bool firstBlack = first[0] == 0 && first[1] == 0 && first[2] == 0;
        RecolourBitmap(ReportBackColour, bits, failed);
        if (failed != 0 || !port) return;
        const std::uint8_t* undrawn = firstBlack ? bits.Bytes.data() : nullptr;  // black recoloured as the first pixel
        scratch.SetBackColor(undrawn ? gui::RGB(undrawn[2], undrawn[1], undrawn[0]) : gui::RGB(0, 0, 0));
        scratch.Resize(bits.Width, height);
        WritePictureBits(scratch, bits);
    } else {
        RecolourBitmap(ReportBackColour, scratch, failed);
        if (failed != 0) return;
    }
    if (port)
        port->AddReportListItem(rt::Trim(storey) + LangText(". KAT DUVARLARI", ". STORY WALL"), 0, scratch.Image(),
                                20, 1);
}

}  // namespace common
