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

void ReadStoryWallFile(std::string_view storey, const std::string& projectBasePath) {
    const std::string path = StoreyWallPicturePath(projectBasePath, storey);
    if (rt::Dir(path, rt::AttrNormal).empty()) return;

    std::string line;
    rt::Open(StoreyPictureFileNumber, path, rt::OpenMode::Input);
    try {
        if (!rt::Eof(StoreyPictureFileNumber)) rt::LineInput(StoreyPictureFileNumber, line);
    } catch (...) {
        rt::Close(StoreyPictureFileNumber);
        throw;
    }
    rt::Close(StoreyPictureFileNumber);
    // A file too short to hold a picture is left out of the list.
    if (line.size() <= 9) return;

    // The scratch picture the wall picture is handed over in. The decoded
    // bits take the report background in place of their first pixel's
    // colour before they are written to it, once (a picture of the largest
    // size is not read back and written again).
    gui::Picture scratch(1, 1);
    scratch.SetScaleMode(gui::vbPixels);
    scratch.SetBackColor(ReportBackColour);
    PictureBits bits = PictureCoding.TextToBits(line, 32);
    std::int32_t failed = 1;
    if (bits.Width > 0) {
        RecolourBitmap(ReportBackColour, bits, failed);
        if (failed != 0) return;
        scratch.Resize(bits.Width, bits.Height);
        WritePictureBits(scratch, bits);
    } else {
        RecolourBitmap(ReportBackColour, scratch, failed);
        if (failed != 0) return;
    }
    if (ViewerPort* port = CurrentViewerPort())
        port->AddReportListItem(rt::Trim(storey) + LangText(". KAT DUVARLARI", ". STORY WALL"), 0, scratch.Image(),
                                20, 1);
}

}  // namespace common
