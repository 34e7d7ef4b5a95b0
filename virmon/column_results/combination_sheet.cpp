#include "virmon/column_results/combination_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/result_surface.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture_region.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/commands/command_services.h"
#include "virmon/design/column_run_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using common::LangText;

void Colour(std::int32_t n) {
    if (gui::Picture* p = SheetHost.ResultPictures[1]) p->SetForeColor(common::ColorCode(n));
}

std::string CaseLabel(std::int32_t c) {
    switch (c) {
    case 1: return LangText("X yonu ( G + Q )", "X dir. ( G + Q )");
    case 2: return LangText("X yonu ( G + Q + E)", "X dir. ( G + Q + E)");
    case 3: return LangText("Y yonu ( G + Q )", "Y dir. ( G + Q )");
    case 4: return LangText("Y yonu ( G + Q + E)", "Y dir. ( G + Q + E)");
    case 5: return LangText(ColumnFactors.ReducedLiveFactor > 0 ? "X yonu ( G + Q - E)" : "X yonu ( G - E)", "X dir. ( G - E)");
    case 6: return LangText(ColumnFactors.ReducedLiveFactor > 0 ? "Y yonu ( G + Q - E)" : "Y yonu ( G - E)", "Y dir. ( G - E)");
    default: return {};
    }
}

// The turned section, its compression zone and the bars by the sign of their stress.
void DrawAnalysedSection(gui::Picture& p) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const SectionAnalysisResult& s = SectionAnalysis;
    const double width = w.PolygonMaxX - w.PolygonMinX, height = w.PolygonMaxY - w.PolygonMinY;
    if (w.WorkPolygonCount < 2 || !(width > 0) || !(height > 0)) return;
    constexpr double X0 = 60, Y0 = 170, Size = 320;
    const double scale = Size / std::max(width, height);
    // y up on the sheet: the compression side at the top.
    const auto px = [&](double x) { return static_cast<std::int32_t>(std::lround(X0 + scale * (x - w.PolygonMinX))); };
    const auto py = [&](double y) { return static_cast<std::int32_t>(std::lround(Y0 + scale * (w.PolygonMaxY - y))); };
    std::vector<gui::PointApi> pts;
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) pts.push_back({px(w.WorkPolygonX[k]), py(w.WorkPolygonY[k])});
    const auto oldPen = p.SelectPen(gui::Pen{gui::PS_SOLID, 2, gui::RGB(200, 200, 200)});
    const auto oldBrush = p.SelectBrush(gui::Brush::MakeNull());
    p.Polygon(pts.data(), static_cast<int>(pts.size()));
    if (!s.Failed) {
        const engineering::MemberSectionState& z = engineering::MemberSection;
        std::vector<gui::PointApi> zone;
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(z.ZonePointCount); ++k) zone.push_back({px(z.ZoneX[k]), py(z.ZoneY[k])});
        gui::Brush hatch;
        hatch.kind = gui::Brush::Hatched;
        hatch.colour = gui::RGB(230, 120, 40);
        hatch.hatch = gui::HS_DIAGCROSS;
        p.SelectBrush(hatch);
        if (zone.size() > 2) p.Polygon(zone.data(), static_cast<int>(zone.size()));
        p.Line(X0 - 20, py(s.yTop - s.c), X0 + Size + 20, py(s.yTop - s.c), gui::RGB(255, 255, 0));
    }
    p.SelectBrush(oldBrush);
    p.SelectPen(oldPen);
    const int oldStyle = p.FillStyle();
    p.SetFillStyle(0);
    const ColumnBarState& bars = ColumnBars;
    for (std::int32_t i = 1; i <= bars.BarCount(); ++i) {
        const ColumnBar& b = bars.Bars[static_cast<std::size_t>(i)];
        const double sigma = i < static_cast<std::int32_t>(s.BarStress.size()) ? s.BarStress[static_cast<std::size_t>(i)] : 0;
        const gui::Color c = sigma > 0 ? gui::RGB(221, 0, 0) : sigma < 0 ? gui::RGB(63, 72, 204) : gui::RGB(148, 148, 148);
        p.SetFillColor(c);
        p.Circle(px(b.X), py(b.Y), std::max(2.0, scale * b.Diameter / 20), c);
    }
    p.SetFillStyle(oldStyle);
}

}  // namespace

CaseForces CombinationCaseForces(std::int32_t designCase) {
    CaseForces f;
    if (designCase < 1 || designCase > 6) return f;
    VM& col = model::WorkBuffers.Vertical[0];
    const VR& r = model::WorkBuffers.Rebar[0];
    double fx = r.Get(VR::BetaX), fy = r.Get(VR::BetaY);
    double Mrz = 0;
    std::string text;
    RigidZoneMoments(col, r, designCase, Mrz, text, 0, 0);
    std::int32_t s1 = 0, s2 = 0;
    double NX = 0, MX = 0, NY = 0, MY = 0;
    SectionCapacityXY(s1, s2, NX, MX, NY, MY);
    switch (designCase) {
    case 1:
    case 2:
        f.N = r.Get(VR::CaseAxialForceX(designCase));
        f.Mx = fx * r.Get(VR::CaseMajorMomentX(designCase));
        f.My = fy * Mrz;
        break;
    case 3:
    case 4:
        f.N = r.Get(VR::CaseAxialForceY(designCase - 2));
        f.Mx = fx * Mrz;
        f.My = fy * r.Get(VR::CaseMajorMomentY(designCase - 2));
        break;
    case 5:
        if (NX < 0) fx = fy = 1;
        f.N = NX;
        f.Mx = fx * MX;
        f.My = fy * Mrz;
        break;
    default:
        if (NY < 0) fx = fy = 1;
        f.N = NY;
        f.Mx = fx * Mrz;
        f.My = fy * MY;
        break;
    }
    return f;
}

void ShowCombinationAnalysis(std::int32_t designCase, std::int32_t direction) {
    const std::int32_t column = MainState.CurrentMemberNumber;
    if (column < 1 || column > 15000) return;
    if (ZovMain* w = MainWindow()) {
        w->EKR[1].Move(w->EKR[0].Left(), w->EKR[0].Top(), w->EKR[0].Width(), w->EKR[0].Height());
        w->EKR[1].SetVisible(true);
        w->EKR[1].SetAutoRedraw(true);
        w->Frame[3].SetVisible(false);
        w->Frame[6].SetVisible(false);
    }
    MainState.CurrentSheet = 1;
    SheetHost.ResultPictureIndex = 1;
    SheetMouse.SheetAreasX[21] = designCase;
    SheetMouse.SheetAreasX[32] = direction;
    gui::Picture* p = SheetHost.ResultPictures[1];
    if (p) p->Cls();
    ReadColumnRecords(column);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
    const CaseForces f = CombinationCaseForces(designCase);
    const double Mxy = std::hypot(f.Mx, f.My);
    const double F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor;
    Colour(12);
    TextOutFont(common::ElementLetter("S") + common::StrDot(model::Model.ColumnTable[column].Number) +
                    LangText(" KOLONU ", " COLUMN ") + CaseLabel(designCase) +
                    LangText("  KOMBINASYONU  BETONARME  KESIT  ANALIZI", "  COMBINATION  DESIGN ANALYSIS           "),
                5, 2, 1);
    Colour(11);
    TextOutFont("N=" + common::FormatNum(f.N * F, "####0.###"), 5, 4, 0);
    TextOutFont("Mx=" + common::FormatNum(f.Mx * M, "####0.###"), 5, 5, 0);
    TextOutFont("My=" + common::FormatNum(f.My * M, "####0.###") + "    Mxy=" + common::FormatNum(Mxy * M, "####0.###"), 5, 6, 0);

    AnalyseCombinationSection(column, direction, f.N, f.Mx, f.My);
    const SectionAnalysisResult& s = SectionAnalysis;
    if (p) DrawAnalysedSection(*p);
    Colour(14);
    if (s.Failed) {
        TextOutFont(f.N > 0 ? LangText("BASINC KIRILMASI", "COMPRESSION FAILURE") : LangText("CEKME KIRILMASI", "TENSION FAILURE"), 60, 8, 1);
    } else {
        TextOutFont("c=" + common::FormatNum(s.c, "##0.00") + " cm", 60, 8, 0);
        TextOutFont("Mr=" + common::FormatNum(s.Capacity / 100000 * M, "####0.###") + (s.Capacity / 100000 >= Mxy ? "  >=  Mxy=" : "  <  Mxy=") +
                        common::FormatNum(Mxy * M, "####0.###"),
                    60, 9, 0);
    }
    // The direction cell (one past the sheet's cells) turns the section half a turn.
    SheetMouse.SheetAreaCount = 0;
    SheetMouse.SheetAreasX[11 + 1] = 700;
    SheetMouse.SheetAreasX[22 + 1] = 800;
    SheetMouse.SheetAreasY[11 + 1] = 110;
    SheetMouse.SheetAreasY[22 + 1] = 130;
    DrawCellFrame3D(1);
    Colour(0);
    TextOutFont(direction == 4 ? "<-- 180°" : "0° -->", 90, 8.3, 0);
}

void ColumnCombinationMoments(std::int32_t code) { ShowCombinationAnalysis(code / 10, code % 10); }

}  // namespace virmon
