#include <cmath>
#include <string>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/ductility.h"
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

// Pixel x of a first-family axis at plan y, pixel y of a second-family axis at plan x.
double AxisPixelX(std::int32_t i, double y) {
    const common::AxisEntry& a = common::Axes.XAxisTable[i];
    return std::floor((a.Coefficient1 * y + a.Coefficient2 + PlanOffsetX()) * PlanScale());
}
double AxisPixelY(std::int32_t j, double x) {
    const common::AxisEntry& a = common::Axes.YAxisTable[j];
    return std::floor((a.Coefficient1 * x + a.Coefficient2 + PlanOffsetY()) * PlanScale());
}

bool NotWhite(gui::Picture& p, double x, double y) {
    return p.GetPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) != White;
}

std::string AxisText(const std::string& name, std::int32_t i, const char* family, bool useName, double& flag) {
    const std::string trimmed = rt::RTrim(name);
    flag = useName && !trimmed.empty() ? 1 : 0;
    return flag > 0 ? trimmed : std::to_string(i) + family;
}

void AxisLabels(gui::Picture& p) {
    const double s = PlanScale();
    const double sx = ScreenPixelsX(), sy = ScreenPixelsY();
    const double size = SheetHost.AxisTextSize;
    const double w = PlanPicWidth(), h = PlanPicHeight();
    double flag = 0;
    // Top border: first-family axes between the top edge and 15 pixels below it.
    if (common::MemberLabels.EdgeWallMode == 0)
        for (std::int32_t i = 1; i <= Model.XAxisCount; ++i) {
            const double yi = std::floor(15.0), ye = 0;
            const double xi = AxisPixelX(i, 15 / s - PlanOffsetY()), xe = AxisPixelX(i, -PlanOffsetY());
            const double mid = (xi + xe) / 2;
            if (!(-5 < mid && mid < sx && -5 < yi && yi < sy) || !NotWhite(p, mid - 2, yi - 7)) continue;
            p.Line(xi, yi, xe, ye, gui::QBColor(4));
            const std::string text = AxisText(common::Axes.XAxisTable[i].AxisLabel, i, "x", true, flag);
            DrawBoxedLabel(text, mid - 2, yi - 13 + size, flag);
        }
    // Left border: second-family axes.
    for (std::int32_t j = 1; j <= Model.YAxisCount; ++j) {
        const double xe = 0, xi = 15;
        const double ye = AxisPixelY(j, -PlanOffsetX()), yi = AxisPixelY(j, 15 / s - PlanOffsetX());
        const double mid = (ye + yi) / 2;
        if (!(-5 < xe && xe < sx && -5 < mid && mid < sy) || !NotWhite(p, xe + 5, mid - 2)) continue;
        p.Line(xe, ye, xi, yi, gui::QBColor(4));
        const std::string text = AxisText(common::Axes.YAxisTable[j].AxisLabel, j, "y", true, flag);
        DrawBoxedLabel(text, xe + 1, mid + 2, flag);
    }
    // Bottom border, unless the legend strip takes it.
    if (!(Capacity.CapacityFilesOpen == 1 && model::RiskyBuildingRules(Model) == 0 && Model.CurrentStorey > 0))
        for (std::int32_t i = 1; i <= Model.XAxisCount; ++i) {
            const double ye = std::floor(h), yi = std::floor(h - 16);
            const double xe = AxisPixelX(i, h / s - PlanOffsetY()), xi = AxisPixelX(i, (h - 16) / s - PlanOffsetY());
            const double mid = (xe + xi) / 2;
            if (!(-5 < mid && mid < sx && -5 < ye && ye < sy) || !NotWhite(p, mid - 2, ye - 6)) continue;
            p.Line(xe, ye, xi, yi, gui::QBColor(4));
            DrawBoxedLabel(AxisText("", i, "x", false, flag), mid - 2, ye + 3 - size, 0);
        }
    // Right border.
    for (std::int32_t j = 1; j <= Model.YAxisCount; ++j) {
        const double xi = std::floor(w - 16), xe = std::floor(w);
        const double yi = AxisPixelY(j, (w - 16) / s - PlanOffsetX()), ye = AxisPixelY(j, w / s - PlanOffsetX());
        const double mid = (yi + ye) / 2;
        if (!(-5 < xi && xi < sx && -5 < mid && mid < sy) || !NotWhite(p, xi + 5, mid - 3)) continue;
        p.Line(xi, yi, xe, ye, gui::QBColor(4));
        DrawBoxedLabel(AxisText("", j, "y", false, flag), xi + 3, mid + 2, 0);
    }
}

void Legend(gui::Picture& p) {
    const double h = PlanPicHeight();
    const gui::Color face = gui::GetSysColor(gui::SysButtonFace);
    p.Line(16, h - 16, 600, h - 16, gui::GetSysColor(gui::SysButtonHighlight));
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
        const std::string text = PlanView.HistoryStepX * PlanView.HistoryStepY == 0 && PlanView.HistoryCheckOn > 0
                                     ? common::LangText(" Gerekli performansa ulaşılamamıştır.",
                                                        " be of essential target performance")
                                     : common::LangText("Yapı Performansı : ", "Building Performance :") +
                                           PlanView.BuildingPerformanceText;
        DrawBoldLabel(text, 30, 11, 4);
    }
}

}  // namespace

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
    if (PlanScale() > 0) AxisLabels(p);
    p.SetDrawStyle(0);
    if (Ductility.AssessmentMethod != 0 && Model.CurrentStorey > 0 && common::MemberLabels.EdgeWallMode == 0) Legend(p);
    if (common::MemberLabels.EdgeWallMode == 1)
        DrawBoldLabel(common::LangText("KENAR PERDE DUZENLEME ICIN, PERDE SECIN",
                                       "SELECT SHEARWALL FOR EDITING EDGE SHEARWALL"),
                      20, 12, 1);
}

}  // namespace virmon
