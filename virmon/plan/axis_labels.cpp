/*
 * Draws what frames the plan: an axis tick and label along the four borders, then the performance
 * legend, or a hint while edge walls are being edited. Each border is found by writing two scratch
 * lines into the opposite axis family and crossing every real axis with them, so the scratch lines
 * must be set again before each border's loop. The labels test pixels already on the picture, and
 * the legend strips are filled over part of the labels. The order bevel, labels, legend therefore
 * matters.
 */
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
#include "model/results/seismic_results.h"
#include "platform/rt/strings.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/plan/plan_marks.h"
#include "virmon/plan/plan_overlays.h"
#include "virmon/plan/plan_view.h"
#include "virmon/sheets/plan_labels.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

using namespace model;

namespace virmon {

namespace {

constexpr gui::Color White = gui::RGB(255, 255, 255);

// The two scratch lines 991 and 992 of a family, both of slope 0: x =
// offset for the first family, y = offset for the second.
void SetScratchLines(rt::Table<common::AxisEntry, 0, 1000>& family, double offset991, double offset992) {
    // Both entries are overwritten on every call and nothing is restored, so the indexes 991 and
    // 992 must stay free of real axes.
    family[991].Coefficient1 = 0;
    family[991].Coefficient2 = static_cast<float>(offset991);
    family[992].Coefficient1 = 0;
    family[992].Coefficient2 = static_cast<float>(offset992);
}

// The pixels of the crossing of two axes (ids).
struct Crossing {
    double x = 0, y = 0;
};
Crossing CrossingPixels(std::int32_t a, std::int32_t b) {
    return {std::floor((common::AxisCrossX(a, b) + PlanOffsetX()) * PlanScale()),
            std::floor((common::AxisCrossY(a, b) + PlanOffsetY()) * PlanScale())};
}

// The pushover of a nonlinear analysis that did not reach its performance
// point in one direction: that direction's marked step of the history is 0.
bool PerformanceNotReached() {
    // The product is 0 as soon as one of the two steps is 0. Without a nonlinear analysis the
    // answer is false whatever the steps are.
    const double stepX = PushoverPerformanceStep(SeismicResults.PushoverX, Model.Setting11_6Tens);
    const double stepY = PushoverPerformanceStep(SeismicResults.PushoverY, Model.Setting11_6Tens);
    return stepX * stepY == 0 && Model.Nonlinear > 0;
}

// Anything but pure white counts, and the result depends on what was drawn before the call.
// Fractional positions, such as the middle of a tick, are floored to a pixel.
bool NotWhite(gui::Picture& p, double x, double y) {
    return p.GetPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) != White;
}

// Gives the axis its own name if one is wanted and is more than blanks, otherwise its number and
// family letter, such as "3x". The flag is rewritten on every call: 1 for an own name, 0 for a
// number.
std::string AxisText(const std::string& name, std::int32_t i, const char* family, bool useName, double& flag) {
    const std::string trimmed = rt::RTrim(name);
    flag = useName && !trimmed.empty() ? 1 : 0;
    return flag > 0 ? trimmed : std::to_string(i) + family;
}

// Needs a scale above 0, because every border position is divided by it. The top and left borders
// show the axes' own names, while the bottom and right ones show the running number. An axis named
// "A" at the top can thus read "3x" at the bottom.
void AxisLabels(gui::Picture& p) {
    const double s = PlanScale();
    const double sx = ScreenPixelsX(), sy = ScreenPixelsY();
    const double size = SheetHost.AxisTextSize;
    const double w = PlanPicWidth(), h = PlanPicHeight();
    auto& firstFamily = common::Axes.XAxisTable;
    auto& secondFamily = common::Axes.YAxisTable;
    double flag = 0;
    // Top border: first-family axes between the line 15 pixels below the top
    // edge (2991) and the top edge (2992).
    SetScratchLines(secondFamily, 15 / s - PlanOffsetY(), -PlanOffsetY());
    for (std::int32_t i = 1; i <= Model.XAxisCount; ++i) {
        const Crossing in = CrossingPixels(1000 + i, 2991), edge = CrossingPixels(1000 + i, 2992);
        const double mid = (in.x + edge.x) / 2;
        // In edge wall mode the top strip is left free, since the hint is written there; the other
        // borders keep their labels.
        if (common::MemberLabels.EdgeWallMode != 0) continue;
        // An axis up to almost 5 pixels outside the left or top edge still gets its label. The
        // white test looks at a spot next to the tick and has to come before the tick is drawn.
        if (!(-5 < mid && mid < sx && -5 < in.y && in.y < sy) || !NotWhite(p, mid - 2, in.y - 7)) continue;
        p.Line(in.x, in.y, edge.x, edge.y, gui::QBColor(4));
        const std::string text = AxisText(firstFamily[i].AxisLabel, i, "x", true, flag);
        DrawBoxedLabel(text, mid - 2, in.y - 13 + size, flag);
    }
    // Left border: second-family axes between the left edge (1991) and the
    // line 15 pixels in (1992).
    SetScratchLines(firstFamily, -PlanOffsetX(), 15 / s - PlanOffsetX());
    for (std::int32_t j = 1; j <= Model.YAxisCount; ++j) {
        const Crossing edge = CrossingPixels(1991, 2000 + j), in = CrossingPixels(1992, 2000 + j);
        const double mid = (edge.y + in.y) / 2;
        if (!(-5 < edge.x && edge.x < sx && -5 < mid && mid < sy) || !NotWhite(p, edge.x + 5, mid - 2)) continue;
        p.Line(edge.x, edge.y, in.x, in.y, gui::QBColor(4));
        const std::string text = AxisText(secondFamily[j].AxisLabel, j, "y", true, flag);
        DrawBoxedLabel(text, edge.x + 1, mid + 2, flag);
    }
    // Bottom border, unless the legend strip takes it: the bottom edge
    // (2991) and the line 16 pixels above it (2992).
    if (!(Capacity.CapacityFilesOpen == 1 && model::RiskyBuildingRules(Model) == 0 && Model.CurrentStorey > 0)) {
        // The pixel positions h and h - 16 are turned back into plan metres, because the crossing
        // routine works in metres.
        SetScratchLines(secondFamily, h / s - PlanOffsetY(), (h - 16) / s - PlanOffsetY());
        for (std::int32_t i = 1; i <= Model.XAxisCount; ++i) {
            const Crossing edge = CrossingPixels(1000 + i, 2991), in = CrossingPixels(1000 + i, 2992);
            const double mid = (edge.x + in.x) / 2;
            if (!(-5 < mid && mid < sx && -5 < edge.y && edge.y < sy) || !NotWhite(p, mid - 2, edge.y - 6)) continue;
            p.Line(edge.x, edge.y, in.x, in.y, gui::QBColor(4));
            // The empty name and the false argument force the number, so the label is passed a
            // flag of 0.
            DrawBoxedLabel(AxisText("", i, "x", false, flag), mid - 2, edge.y + 3 - size, 0);
        }
    }
    // Right border: the line 16 pixels in (1991) and the right edge (1992).
    SetScratchLines(firstFamily, (w - 16) / s - PlanOffsetX(), w / s - PlanOffsetX());
    for (std::int32_t j = 1; j <= Model.YAxisCount; ++j) {
        const Crossing in = CrossingPixels(1991, 2000 + j), edge = CrossingPixels(1992, 2000 + j);
        const double mid = (in.y + edge.y) / 2;
        if (!(-5 < in.x && in.x < sx && -5 < mid && mid < sy) || !NotWhite(p, in.x + 5, mid - 3)) continue;
        p.Line(in.x, in.y, edge.x, edge.y, gui::QBColor(4));
        DrawBoxedLabel(AxisText("", j, "y", false, flag), in.x + 3, mid + 2, 0);
    }
}

// Has two layouts: the verdict alone under the risky-building rules, or the damage level codes
// with the building performance above them. The filled boxes cover axis labels lying under the
// strips, so this has to run after AxisLabels.
void Legend(gui::Picture& p) {
    const double h = PlanPicHeight();
    const gui::Color face = gui::GetSysColor(gui::SysButtonFace);
    p.Line(16, h - 16, 600, h - 16, gui::GetSysColor(gui::SysButtonHighlight));
    // While there is no result yet (0), the risky-building rules also fall through to the level
    // codes below.
    if (model::RiskyBuildingRules(Model) != 0 && PlanView.RiskyBuildingResult != 0) {
        p.Line(0, 0, 700, 15, face, gui::BoxMode::Filled);
        std::string verdict;
        if (PlanView.RiskyBuildingResult == 1)
            verdict = common::LangText("YAPI RİSKSİZ ÇIKMIŞTIR", "BUILDING NOT INCLUDING RISKY");
        else if (PlanView.RiskyBuildingResult == 2)
            verdict = common::LangText("YAPI RİSKLİ ÇIKMIŞTIR", "BUILDING INCLUDING RISKY");
        DrawBoldLabel(common::LangText("Yapı Performansı : ", "Building Performance :") + verdict, 30, 11, 4);
        return;
    }
    p.Line(0, h - 15, 600, h, face, gui::BoxMode::Filled);
    std::int32_t colour = 0;
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    // Entry 0 is a filler so that levels 1 to 4 index the names directly. Codes 6 and 8 change
    // only the Turkish name of level 1.
    const std::string names[5] = {
        "", code == 6 || code == 8 ? common::LangText("Sınırlı Hasar", "Immediate Occupancy")
                                   : common::LangText("Minimum Hasar", "Immediate Occupancy"),
        common::LangText("Belirgin Hasar", "Life Safety"), common::LangText("İleri Hasar", "Collapse Prevention"),
        common::LangText("Göçme Bölgesi", "Collaps Case")};
    std::string line;
    for (int level = 1; level <= 4; ++level)
        line += common::PerfLevelCode(level, colour) + " : " + names[level] + "       ";
    line += common::LangText("GV : Gevrek Hasar", "BR : Brittle Damage");
    DrawBoldLabel(line, 10, h - 2, 4);
    if (!PlanView.BuildingPerformanceText.empty()) {
        p.Line(0, 0, 700, 15, face, gui::BoxMode::Filled);
        // The message about the missed performance point replaces the performance text, so the two
        // are never shown together.
        const std::string text = PerformanceNotReached()
                                     ? common::LangText(" Gerekli performansa ulaşılamamıştır.",
                                                        " be of essential target performance")
                                     : common::LangText("Yapı Performansı : ", "Building Performance :") +
                                           PlanView.BuildingPerformanceText;
        DrawBoldLabel(text, 30, 11, 4);
    }
}

}  // namespace

// The plan content must already be on the picture, because the label positions are tested by pixel
// colour. Without a picture nothing happens.
void DrawPerformanceLegend() {
    gui::Picture* pp = PlanPicture();
    if (!pp) return;
    gui::Picture& p = *pp;
    p.SetFillStyle(1);
    p.SetDrawStyle(0);
    DrawPlanBevel();
    p.SetFontName("Tahoma");
    p.SetForeColor(0);
    p.SetFontSize(SheetHost.AxisTextSize);
    // A scale of 0 would be a divisor in the border positions.
    if (PlanScale() > 0) AxisLabels(p);
    p.SetDrawStyle(0);
    // The foundation plan (storey 0) has no legend. The legend needs edge wall mode 0 and the hint
    // needs mode 1, so they never compete for the top strip.
    if (Ductility.AssessmentMethod != 0 && Model.CurrentStorey > 0 && common::MemberLabels.EdgeWallMode == 0) Legend(p);
    if (common::MemberLabels.EdgeWallMode == 1)
        DrawBoldLabel(common::LangText("KENAR PERDE DUZENLEME ICIN, PERDE SECIN",
                                       "SELECT SHEARWALL FOR EDITING EDGE SHEARWALL"),
                      20, 12, 1);
}

}  // namespace virmon
