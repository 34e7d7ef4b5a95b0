// The page header and the page frame.

#include "dralip/engine/page_header.h"

#include <QPainter>

#include "common/helpers/lang_text.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip {

HeaderPictures PagePictures;
ReportPictureSet ReportPictures;

// The pen is one pixel wide, so a rectangle of 27 x 189 outlines the full 28 x 190 image. The
// white ticks run from y 14 in steps of 12 to 170, fourteen in all.
QImage MakePageStrip() {
    // 420 x 2850 twips: 28 x 190 pixels.
    QImage strip(28, 190, QImage::Format_RGB32);
    strip.fill(QColor(235, 238, 244));
    QPainter p(&strip);
    p.setPen(QColor(49, 106, 197));
    p.drawRect(0, 0, 27, 189);
    p.fillRect(4, 6, 20, 178, QColor(49, 106, 197));
    p.setPen(Qt::white);
    for (int y = 14; y < 180; y += 12) p.drawLine(8, y, 19, y);
    return strip;
}

namespace {

// A header step that fails is left out and the next one runs; only a stop
// of the job (a failed write of the page file) goes through.
template <class Fn>
void Step(Fn&& fn) {
    try {
        fn();
    } catch (const PrintJobStop&) {
        throw;
    } catch (const std::exception&) {
    }
}

}  // namespace

// Ends the page in work, raises the page number, then draws the header through the same line and
// segment routines the chapters use. Text output leaves early, so its page counter does not move.
void PrintPageHeader(int request) {
    if (Engine.OutputMode == OutputTextFile) {
        Engine.LineY = 1;
        return;
    }
    if (Engine.OutputMode == OutputPrinter && (Engine.PageStartedFlag > 0 || request == 1))
        Step([] { print::ProgramPrinter().NewPage(); });
    // Must come before the counter rises and the counts are cleared, since the records gathered so
    // far belong to the page just ended.
    if (Pages.LineRecordCount + Pages.TextRecordCount > 0) FlushGraphicPage();

    Engine.LineX = 13;
    Engine.LineY = 1;
    // New records take their page number from this counter, so it is raised before the first
    // header text.
    Engine.PageCounter += 1;
    Pages.LineRecordCount = 0;
    Pages.TextRecordCount = 0;

    const double w = Engine.PageWidthMm;
    const double h = Engine.UsablePageHeight;
    const double left = std::max(1.0, Engine.LineX - 3);

    // PrintLine takes x and y by reference and may move y, so the header works on locals and sets
    // them anew for each text, leaving Engine.LineY alone.
    double x = Engine.LineX + 1, y = 3;
    Step([&] { PrintLine(common::LangText("FİRMA : ", "FIRM :  ") + Engine.FirmName, x, y, 10, 1); });
    x = w - 50, y = 3;
    Step([&] { PrintLine(Engine.PrintDateText, x, y, 10, 1); });
    x = w - 25, y = 3;
    Step([&] { PrintLine(common::LangText("SAYFA:", "PAGE: ") + rt::Str(Engine.PageCounter), x, y, 10, 1); });
    x = Engine.LineX + 1, y = 9;
    Step([&] { PrintLine(common::LangText("PROJE : ", "PROJECT :") + Engine.ProjectTitle, x, y, 10, 1); });
    // Places the name from the right by an estimate of 2 mm a character: 8 characters on a 210 mm
    // page start at 184.
    x = w - 10 - 2.0 * rt::Len(Engine.ProjectName), y = 9;
    Step([&] { PrintLine("(" + Engine.ProjectName + ")", x, y, 10, 1); });

    // Border, rules and the boxes for date and page number; the last entry is a short mark at half
    // height in the left margin, from 1 to 8 mm.
    const double frame[9][4] = {
        {left, 1, w - 1, 1},        {left, 1, left, h - 1},     {w - 1, 1, w - 1, h - 1},
        {left, h - 1, w - 1, h - 1}, {left, 7, w - 1, 7},       {w - 52, 1, w - 52, 7},
        {w - 27, 1, w - 27, 7},     {left, 13, w - 1, 13},      {1, h / 2, Engine.LineX - 5, h / 2},
    };
    for (const auto& f : frame) Step([&] { PrintLineSegment(f[0], f[1], f[2], f[3], 0, -1, 1, 0); });

    if (Engine.OutputMode == OutputPrinter) {
        Step([] {
            if (!PagePictures.PageStrip.isNull())
                print::ProgramPrinter().PaintPicture(PagePictures.PageStrip, 3 + Engine.PageOffsetX, 1 + Engine.PageOffsetY);
        });
        Step([&] {
            if (!PagePictures.Stamp.isNull())
                print::ProgramPrinter().PaintPicture(PagePictures.Stamp, 1 + Engine.PageOffsetX, h - 28 + Engine.PageOffsetY);
        });
    } else {
        Step([&] {
            // A slot of -1 means the stamp has none yet; the slot claimed here is used again by
            // the following pages, while the image is assigned anew on each.
            if (Pages.StampPictureSlot == -1) {
                Pages.PicturesLoaded += 1;
                Pages.StampPictureSlot = Pages.PicturesLoaded;
                LoadPictureSlot(Pages.StampPictureSlot);
            }
            Pages.GifPicture[static_cast<std::size_t>(Pages.StampPictureSlot)] = PagePictures.Stamp;
            // Kind -3 makes this a picture record with the slot carried in the style; the zero end
            // point passes the on-page test.
            PrintLineSegment(2, h - 28, 0, 0, 0, -3, 0, Pages.StampPictureSlot + 101);
        });
    }
    // The first body line lies 2 mm below the header's lower rule at 13.
    Engine.LineY = 15;
    // From now on a call with request 0 also starts a new printer page.
    Engine.PageStartedFlag = 1;
}

}  // namespace dralip
