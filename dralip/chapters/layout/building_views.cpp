#include "dralip/chapters/layout/building_views.h"

#include "common/helpers/lang_text.h"
#include "dralip/chapters/layout/building_picture.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/chapters/layout/storey_layout_plan.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/picture_page_printer.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::layout {

namespace {

// The chapter index entries of the 3D view and of the storey drawings.
constexpr int ViewEntry = 58, PlanEntry = 59;

// The widest the 3D view is painted (mm); its proportions are kept.
constexpr double PictureWidthLimit = 180;

void PrintViewPage(const QImage& picture) {
    PrintPageHeader(0);
    slab_beam::ChapterFrame::StoreStartPage(ViewEntry);
    PrintLine(PrintableText(common::LangText("YAPI 3D GÖRÜNÜŞÜ", "BUILDING 3D VIEW")), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 5;
    if (Engine.OutputMode == OutputPrinter) {
        Pages.GifPicture[0] = picture;
        // Millimetres at screen size (96 pixels per inch), at most 180 wide.
        const double pixelsPerMm = 96.0 / 25.4;
        const double w = picture.width() / pixelsPerMm, h = picture.height() / pixelsPerMm;
        const double f = w > PictureWidthLimit ? PictureWidthLimit / w : 1.0;
        print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + 17, Engine.PageOffsetY + Engine.LineY, w * f, h * f);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = picture;
    }
}

}  // namespace

void PrintBuildingViews() {
    // 1, 2: only drawings; the printer set up once for the job.
    if (Engine.OutputMode == OutputTextFile) return;
    if (Engine.OutputMode == OutputPrinter) SetUpPicturePagePrinter();
    // 3: the 3D view when there is one and its box is ticked.
    const QImage picture = BuildingViewPicture(ProjectBasePath());
    if (!picture.isNull() && Choices.Check5 == 1) PrintViewPage(picture);
    // 4: the plans chosen in the list, each on a page of its own.
    bool first = true;
    const int last = StoreyCount();
    for (int i = 0; i <= last; ++i) {
        if (static_cast<std::size_t>(i) >= Choices.LayoutList.size() || Choices.LayoutList[static_cast<std::size_t>(i)] == 0) continue;
        const int storey = i == 0 ? -1 : i;
        PrintPageHeader(0);
        if (first) slab_beam::ChapterFrame::StoreStartPage(PlanEntry);
        first = false;
        FitPlanToPage(storey, Choices.LayoutTurning, Engine.PageWidthMm, Engine.UsablePageHeight);
        PrintStoreyLayoutPlan(storey);
        if (Engine.OutputMode == OutputGraphicFile && (Pages.TextRecordCount > 0 || Pages.LineRecordCount > 0)) FlushGraphicPage();
    }
}

}  // namespace dralip::layout
