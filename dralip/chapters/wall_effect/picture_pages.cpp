/*
 * Places stored or on-screen pictures on report pages, moving the shared cursor Engine.LineY as it
 * goes. Printer output paints the image directly, scaled down when it is too large. Graphic page
 * output instead takes the next picture number, keeps the image in Pages.GifPicture and writes a
 * line item of style -3 that refers to it by number.
 */
#include "dralip/chapters/wall_effect/picture_pages.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/picture/storey_picture.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/print/printer.h"
#include "platform/rt/filesys.h"

namespace dralip::wall_effect {

void StoryWallPicturePage(int storey) {
    if (Engine.OutputMode == OutputTextFile) return;
    const std::string number = std::to_string(storey);
    const std::string path = common::StoreyWallPicturePath(ProjectBasePath(), number);
    if (!rt::FileExists(path)) return;
    const std::string caption = number + common::LangText(". KAT DUVARLARI", ". STORY WALL   ");
    const double p = kScreenPixelsPerMm;
    // A line the decoder rejects gives no picture: the caption stands alone,
    // and no picture number is taken (never the picture an earlier storey
    // left in a box).
    QImage picture;
    const bool decoded = TextToPicture(common::StoreyPictureLine(path), picture);
    // Stays 0 without a picture; it is read only in the decoded branch, where it has been set.
    std::int32_t n = 0;
    if (decoded) {
        Pages.PicturesLoaded += 1;
        n = Pages.PicturesLoaded;
        LoadPictureSlot(n);
        Pages.GifPicture[static_cast<std::size_t>(n)] = picture;
    }
    const double h = decoded ? picture.height() / p : 0;
    // The break is decided before the caption is printed, so caption and picture stay together.
    // With 280 mm usable and a 100 mm picture, a new page starts once LineY is above 180.
    if (Engine.UsablePageHeight - h < Engine.LineY) PrintPageHeader(0);
    Engine.LineY += 3;
    double x = Engine.LineX + 15;
    PrintLine(caption, x, Engine.LineY, 8, 0);
    if (decoded) {
        if (Engine.OutputMode == OutputPrinter) {
            const double w = picture.width() / p;
            // The width limit is the page less 30 mm, but at least 160: a 210 mm page allows 180,
            // so a 240 mm picture gets the factor 0.75.
            const double u = std::max(Engine.PageWidthMm - 30, 160.0);
            double r = 1;
            if (w > u) r = u / w;
            if (h > 260) r = 260 / h;
            print::ProgramPrinter().PaintPicture(picture, 20 + Engine.PageOffsetX, Engine.LineY + 5 + Engine.PageOffsetY, r * w, r * h);
        } else {
            PrintLineSegment(20, Engine.LineY + 5, 0, 0, 0, -3, 0, n + 101);
        }
    }
    Engine.LineY += h + 5;
    // Leaves at least 24 mm for whatever prints next, or starts a new page.
    if (Engine.UsablePageHeight - 24 < Engine.LineY) PrintPageHeader(0);
}

QImage BuildingViewPicture() {
    PRNSEC& dialog = SelectionDialog();
    // Visibility of the dialog's box decides whether there is a view at all; the null image makes
    // the page procedure return before it starts a page.
    if (!dialog.CIZ3D.Visible()) return QImage();
    // The picture the dialog shows, at its own size: the box holds only a
    // copy scaled to its height.
    return dialog.BuildingPicture;
}

void PrintBuildingViewPage() {
    if (Engine.OutputMode == OutputTextFile) return;
    const QImage view = BuildingViewPicture();
    if (view.isNull()) return;
    PrintPageHeader(0);
    Engine.LineX = 13;
    PrintLine(PrintableText(common::LangText("YAPI 3D GÖRÜNÜŞÜ", "BUILDING 3D VIEW")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 5;
    if (Engine.OutputMode == OutputPrinter) {
        // Slot 0 serves the direct print, so no picture number is used up on the printer.
        Pages.GifPicture[0] = view;
        const double w = view.width() / kScreenPixelsPerMm, h = view.height() / kScreenPixelsPerMm;
        const double r = w > 180 ? 180 / w : 1;
        print::ProgramPrinter().PaintPicture(Pages.GifPicture[0], 17 + Engine.PageOffsetX, Engine.LineY + Engine.PageOffsetY, r * w, r * h);
    } else {
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        // The item carries the picture number plus 101, the same offset as the storey pictures
        // use.
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = view;
    }
}

}  // namespace dralip::wall_effect
