// The plan pictures of the risky-building report: each storey's plan drawn
// once, cut to its content with a margin and kept beside the project as one
// line of picture text ("<base>_RiskKat<n>.SGL"); a later report reads the
// file back instead of drawing the plan again.

#include <QImage>

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/picture/bitmap_colours.h"
#include "common/picture/picture_text.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/picture.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/seismic/fea_vector_file.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

// Draws the storey's plan, cuts its content out and writes the picture
// file. False (no file) when the plan has less than 10 pixels of content
// in either direction.
bool MakePlanPicture(const std::string& path, std::int32_t storey) {
    gui::Picture* plan = PlanPicture();
    if (plan == nullptr) return false;
    DrawRiskyBuildingPlan(storey);
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    common::FindDrawingExtent(left, top, right, bottom, *plan);
    bool made = false;
    if (!(right - 10 < left) && !(bottom - 10 < top)) {
        if (left >= 11) left -= 10;
        if (top >= 11) top -= 10;
        if (right + 10 < plan->ScaleWidth()) right += 10;
        if (bottom + 10 < plan->ScaleHeight()) bottom += 10;
        const int width = right - left, height = bottom - top;
        gui::Picture cut(width, height);
        cut.SetScaleMode(gui::vbPixels);
        gui::DoEvents();
        cut.PaintPicture(plan->Image(), 0, 0, width, height, left, top, width, height);
        gui::DoEvents();
        const std::string text = common::PictureCoding.PictureToText(1, cut);
        // Written whole: a failed write leaves no part of a picture behind.
        rt::ReplaceFileWith(path, model::ScratchFileNo, [&](const std::string& fresh) {
            rt::Open(model::ScratchFileNo, fresh, rt::OpenMode::Output);
            rt::Print(model::ScratchFileNo, text);
            rt::Close(model::ScratchFileNo);
        });
        made = true;
    }
    gui::DoEvents();
    // Back to the plan's background of the options before the plan is redrawn.
    plan->SetBackColor(static_cast<gui::Color>(model::Options.PlanBackColour()));
    DrawStoreyPlan(model::Model.CurrentStorey);
    return made;
}

// The stored picture on the report background under its title; nothing
// but the empty line when the file holds no picture or its colours cannot
// be changed.
void ShowPlanPicture(ReportLines& out, const std::string& path, const std::string& title) {
    std::string line;
    const int f = rt::FreeFile();
    rt::Open(f, path, rt::OpenMode::Input);
    try {
        if (!rt::Eof(f)) rt::LineInput(f, line);
    } catch (...) {
        rt::Close(f);
        throw;
    }
    rt::Close(f);
    if (line.size() > 9) {
        gui::Picture picture(1, 1);
        picture.SetScaleMode(gui::vbPixels);
        common::PictureCoding.TextToPicture(line, picture);
        std::int32_t failed = 1;
        common::RecolourBitmap(common::ReportBackColour, picture, failed);
        gui::DoEvents();
        if (failed == 0) out.AddTitledPicture(title, picture.Image(), 1, true);
        gui::DoEvents();
    }
    out.AddItem("");
}

}  // namespace

std::string RiskPicturePath(const std::string& basePath, std::int32_t storey) {
    return basePath + "_RiskKat" + rt::LTrim(rt::Str(storey)) + ".SGL";
}

void CriticalStoreyWallPicture(ReportLines& out, const RiskyReportInputs& in, ZovMain*) {
    const RiskyReportState& r = RiskyReport;
    if (r.RiskRuleYear != 2013) return;
    const std::string path = RiskPicturePath(in.BasePath, r.CriticalStorey);
    if (InDevelopmentFolder(model::Paths.ProgramFolder) && rt::FileExists(path)) rt::Kill(path);
    if (!rt::FileExists(path) && in.SeismicCode < 6) MakePlanPicture(path, r.CriticalStorey);
    const std::size_t c = static_cast<std::size_t>(std::clamp(r.CriticalStorey, 0, RiskStoreyRows - 1));
    if (rt::FileExists(path) && r.StoreyHasWalls[c] != 0 && in.SeismicCode < 6)
        ShowPlanPicture(out, path, common::LangText("KRITIK KAT DUVAR PLANI", "CRITICAL STORY WALL LAYOUT"));
}

void StoreyLayoutPicture(ReportLines& out, const RiskyReportInputs& in, ZovMain*, std::int32_t storey) {
    if (in.SeismicCode <= 5) return;
    const std::string path = RiskPicturePath(in.BasePath, storey);
    if (!rt::FileExists(path)) MakePlanPicture(path, storey);
    if (rt::FileExists(path))
        ShowPlanPicture(out, path, rt::LTrim(rt::Str(storey)) + common::LangText(". KAT PLANI", ". STORY LAYOUT"));
}

}  // namespace virmon
