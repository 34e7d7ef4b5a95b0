/*
 * Merges pages already stored in a graphic page file into the job's output file, record by record.
 * After the pending page is flushed, picture blocks are copied with new numbers, and each page
 * head line gives the counts of line and text records that follow it. Pages.PicturesLoaded and
 * Engine.PageCounter move on during the copy, so the next page and picture of the job continue
 * from them. Input that ends early stops the copy at that point.
 */
#include "dralip/chapters/wall_effect/irregularity_pages.h"

#include <string>

#include "common/helpers/csv_line.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "model/project/working_folder.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::wall_effect {

namespace {

constexpr int CopyFileNumber = 29;

// Reads from the shared field buffer, so the values belong to the last line passed to ReadCsvLine
// and must be taken before the next one is read. Fields count from 1.
double Field(int k) { return rt::Val(common::NumberText.CsvFields[k]); }

}  // namespace

void CopyIrregularityPages() {
    const std::string path = model::Paths.ProjectBasePath + "_A23.GPR";
    // Releases the file number in case it is still open, since the Open below needs it free.
    rt::Close(CopyFileNumber);
    if (Engine.OutputMode != OutputGraphicFile || !rt::FileExists(path)) return;
    // The page in collection goes first, with its pictures.
    if (Pages.LineRecordCount > 0 || Pages.TextRecordCount > 0 || Pages.PicturesWritten < Pages.PicturesLoaded) FlushGraphicPage();
    rt::Open(CopyFileNumber, path, rt::OpenMode::Input);
    rt::TextWriter& out = rt::Files.Writer(OutputFileNumber);
    // The offset for picture references, taken after the flush and before the loop raises the
    // count. With 2 pictures loaded, the first copied one becomes 3 and gets marker #4; an item
    // that names picture 1 becomes 1 + 2 + 1 = 4 and so matches it.
    const std::int32_t a = Pages.PicturesLoaded;
    while (!rt::Eof(CopyFileNumber)) {
        const std::string line = common::ReadCsvLine(CopyFileNumber);
        if (rt::Left(line, 14) == "//GifPicture//") {
            Pages.PicturesLoaded += 1;
            LoadPictureSlot(Pages.PicturesLoaded);
            const std::string marker = std::to_string(Pages.PicturesLoaded + 1);
            out.Put("//GifPicture//#" + marker);
            out.NewLine();
            while (!rt::Eof(CopyFileNumber)) {
                const std::string picture = rt::LineInput(CopyFileNumber);
                if (rt::Left(picture, 20) == "//EndOffGifPicture//") break;
                out.Put(picture);
                out.NewLine();
            }
            out.Put("//EndOffGifPicture//#" + marker);
            out.NewLine();
            continue;
        }
        const double page = Field(1), lines = Field(2), texts = Field(3);
        out.PrintLine(rt::Str(page) + " ", rt::Str(lines) + " ", rt::Str(texts) + " ");
        // Raised before the text records, because the page number text below prints this value.
        Engine.PageCounter += 1;
        bool ended = false;
        for (long k = 0; k < static_cast<long>(lines) && !ended; ++k) {
            if (rt::Eof(CopyFileNumber)) {
                ended = true;
                break;
            }
            common::ReadCsvLine(CopyFileNumber);
            double v[9];
            for (int i = 0; i < 9; ++i) v[i] = Field(i + 1);
            // A picture item (style -3, kind 4) names the picture by its number.
            if (v[7] == 4 && v[5] == -3) v[8] += a + 1;
            for (int i = 0; i < 9; ++i) {
                if (i > 0) out.PrintItem(rt::Zone);
                out.PrintItem(rt::Str(v[i]) + " ");
            }
            out.NewLine();
        }
        for (long k = 0; k < static_cast<long>(texts) && !ended; ++k) {
            if (rt::Eof(CopyFileNumber)) {
                ended = true;
                break;
            }
            // A text record takes two lines: the first is copied unchanged, the second holds the
            // text.
            out.Put(rt::LineInput(CopyFileNumber));
            out.NewLine();
            if (rt::Eof(CopyFileNumber)) {
                ended = true;
                break;
            }
            std::string text = rt::LineInput(CopyFileNumber);
            if (text.find("SAYFA:") != std::string::npos)
                text = common::LangText("SAYFA:", "PAGE: ") + rt::Str(static_cast<double>(Engine.PageCounter));
            out.Put(text);
            out.NewLine();
        }
        if (ended) break;
    }
    rt::Close(CopyFileNumber);
    rt::Files.Flush(OutputFileNumber);
    // The copied pictures are already in the output, so they are marked as written; otherwise the
    // pending-picture test would still count them.
    Pages.PicturesWritten = Pages.PicturesLoaded;
}

}  // namespace dralip::wall_effect
