/*
 * Copies a finished page file into the running graphic job by replaying its records through the
 * job's own page list. The file is read whole and parsed first, then the page in work is flushed,
 * the pictures are loaded and the pages are appended and flushed one by one. Pictures must come
 * before pages, because picture references are renumbered through the label map built while
 * loading. The page counter and the record counts in Engine and Pages are shared with the rest of
 * the job.
 */
#include "dralip/chapters/custom/page_file_insert.h"

#include <map>
#include <span>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/custom/page_file_parse.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

constexpr int PageFileNumber = 39;

// A line record that refers to a picture: its style is 101 + the picture's slot.
constexpr std::int16_t PictureStyleBase = 100;

std::string ReadWhole(const std::string& path) {
    // Frees the number before the Open, also when an earlier read threw before reaching its own
    // Close.
    rt::Close(PageFileNumber);
    rt::Open(PageFileNumber, path, rt::OpenMode::Binary);
    std::string bytes(static_cast<std::size_t>(rt::LOF(PageFileNumber)), '\0');
    // An empty file has no byte to read into; it returns "" and parses to no pages.
    if (!bytes.empty())
        rt::Files.Get(PageFileNumber, 1, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    rt::Close(PageFileNumber);
    return bytes;
}

}  // namespace

std::string InsertGraphicPageFile(const std::string& path) {
    if (Engine.OutputMode != OutputGraphicFile) return {};
    if (!rt::FileExists(path)) return common::LangText("SAYFA DOSYASI BULUNAMADI: ", "THE PAGE FILE IS NOT FOUND: ") + path;
    std::string bytes;
    try {
        bytes = ReadWhole(path);
    } catch (const rt::VbError& e) {
        return common::LangText("SAYFA DOSYASI OKUNAMADI: ", "THE PAGE FILE CANNOT BE READ: ") + path + " (" + std::to_string(e.number) + ")";
    }
    const PageFileContent content = ParsePageFile(bytes);

    // The page in work goes out first, under its own number.
    if (Pages.LineRecordCount + Pages.TextRecordCount > 0) FlushGraphicPage();

    // Every picture block becomes a picture of the job; a label given twice
    // keeps its first picture.
    std::map<long, std::int32_t> slotOfLabel;
    for (const PageFilePicture& p : content.Pictures) {
        if (slotOfLabel.count(p.Label)) continue;
        // Slots run on from the pictures the job already has, so those keep their numbers.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        TextToPicture(p.Text, Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)]);
        slotOfLabel.emplace(p.Label, Pages.PicturesLoaded);
    }

    for (const PageFilePage& page : content.Pages) {
        Engine.PageCounter += 1;
        Pages.LineRecordCount = 0;
        Pages.TextRecordCount = 0;
        // The page value of a record is 16 bits wide, so it stops at 32767 while the counter
        // itself goes on.
        const auto pageNumber = static_cast<std::int16_t>(std::min<double>(Engine.PageCounter, 32767));
        for (const auto& v : page.Lines) {
            LineRecord r;
            r.Page = pageNumber;
            r.X1 = v[0], r.Y1 = v[1], r.X2 = v[2], r.Y2 = v[3];
            r.Colour = static_cast<std::uint8_t>(v[4]);
            r.Kind = v[5];
            r.Width = static_cast<std::uint8_t>(v[6]);
            r.Code = static_cast<std::uint8_t>(v[7]);
            r.Style = v[8];
            if (r.Style > PictureStyleBase) {
                // A picture the file does not carry would show another picture of the job: left out.
                const auto it = slotOfLabel.find(r.Style - PictureStyleBase);
                if (it == slotOfLabel.end()) continue;
                // Style 103 in the file means label 3; if that picture went into job slot 7, the
                // record gets 7 + 100 + 1 = 108. Styles up to 100 are plain lines and pass
                // unchanged.
                r.Style = static_cast<std::int16_t>(it->second + PictureStyleBase + 1);
            }
            AppendLineRecord(r);
        }
        for (const PageFileText& t : page.Texts) {
            TextRecord r;
            r.Page = pageNumber;
            r.X = t.Values[0];
            r.Y = t.Values[1];
            r.Size = t.Values[4];
            r.Font = static_cast<std::uint8_t>(t.Values[5]);
            r.Text = t.Text;
            AppendTextRecord(std::move(r));
        }
        FlushGraphicPage();
    }
    // A parse problem is reported only here, after the pages read before it have been copied.
    return content.Problem;
}

}  // namespace dralip
