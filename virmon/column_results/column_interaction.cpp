#include "virmon/column_results/column_interaction.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon {

namespace {

using VR = model::VerticalRebarRecord;
constexpr int Points = 40;

void Text(gui::Picture& p, const std::string& text, double x, double y, std::int32_t colour) {
    p.SetForeColor(common::ColorCode(colour));
    p.SetCurrentX(x);
    p.SetCurrentY(y - 8);
    p.PrintInline(text);
}

}  // namespace

InteractionCurve ColumnInteractionCurve(std::int32_t column, bool xAxis) {
    InteractionCurve c;
    c.N.assign(Points + 2, 0);
    c.M.assign(Points + 2, 0);
    if (column < 1 || column > 15000) return c;
    ReadColumnRecords(column);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
    const std::int32_t mainBarTotal = PrepareTurnedSection(column, 3, xAxis ? 1 : 0, xAxis ? 0 : 1);
    const SectionAnalysisResult prepared = SectionAnalysis;
    const double fcd = prepared.fcd, fyd = prepared.fyd;
    double steel = 0;
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
        const double d = ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter;
        steel += d * d / 127.38;
    }
    const double area = model::WorkPolygonAreaCentre().Area;
    const double N0 = 0.85 * fcd * area + steel * fyd, Nt = -steel * fyd;
    for (int k = 1; k <= Points + 1; ++k) {
        const double N = N0 - (k - 1) * (N0 - Nt) / Points;
        c.N[static_cast<std::size_t>(k)] = N;
        if (k == 1 || k == Points + 1) continue;
        FindNeutralAxis(N, fcd, fyd, 1.0, mainBarTotal);
        c.M[static_cast<std::size_t>(k)] = SectionAnalysis.Failed ? 0 : std::fabs(SectionAnalysis.SumM);
    }
    SectionAnalysis.fcd = fcd;
    SectionAnalysis.fyd = fyd;
    return c;
}

void DrawInteractionPlot(gui::Picture& p, std::int32_t kind, const InteractionCurve& curve, std::int32_t& firstFlag,
                         const std::string& title, const InteractionPoints& pts, double& scaleN, double& scaleM,
                         double maxMoment) {
    const double W0 = p.ScaleWidth(), H = p.ScaleHeight();
    const gui::Color axis = common::ColorCode(14);
    const double t = 1.2 * std::min(0.0, curve.N[Points]);
    if (firstFlag == 0) {
        scaleN = (curve.N[1] - t) != 0 ? 0.95 * (H - 80) / (curve.N[1] - t) : 1;
        scaleM = 0.9 * (W0 - 70) / (maxMoment > 0 ? maxMoment : 1);
    }
    const double offset = scaleN * t;
    const auto X = [&](double m) { return m * scaleM + 40; };
    const auto Y = [&](double n) { return (H - 30) - n * scaleN + offset; };
    if (firstFlag == 0) {
        p.Line(40, 30, 40, H - 30, axis);
        p.Line(40, 30, 43, 38, axis);
        p.Line(40, 30, 37, 38, axis);
        p.Line(40, H - 30, W0 - 30, H - 30, axis);
        p.Line(W0 - 30, H - 30, W0 - 37, H - 32, axis);
        p.Line(W0 - 30, H - 30, W0 - 37, H - 28, axis);
        // Grid of whole tonnes and tonne-metres, about ten steps each way.
        const double ns = 1000 * (std::nearbyint((curve.N[1] - t) / 10000) + 1);
        const double ms = std::max(1.0, std::nearbyint(maxMoment / 10000));
        const double xLast = X(11 * ms * 1000);
        for (int i = static_cast<int>(std::floor(t / ns)); ns > 0 && Y(i * ns) >= 30; ++i) {
            p.Line(40, Y(i * ns), xLast, Y(i * ns), gui::RGB(64, 64, 64));
            Text(p, common::FormatNum(model::Options.ForceUnitFactor * ns / 1000 * i, "######.0"), 2, Y(i * ns), 14);
        }
        for (int j = 1; j <= 11; ++j) {
            const double x = X(j * ms * 1000);
            p.Line(x, 30, x, H - 30, gui::RGB(64, 64, 64));
            Text(p, common::FormatNum(common::NumberText.MomentUnitFactor * j * ms / 100, "####.0"), x - 7,
                 H - 12 + (maxMoment >= 1e7 && j % 2 ? 10 : 0), 14);
        }
        p.Line(40, Y(0), xLast, Y(0), axis);
    }
    const std::int32_t colour = title.substr(0, 2).find('X') != std::string::npos ? 12 : 10;
    const gui::Color c = common::ColorCode(colour);
    for (int k = 2; k <= Points + 1; ++k) {
        double x1 = X(curve.M[static_cast<std::size_t>(k) - 1]), y1 = Y(curve.N[static_cast<std::size_t>(k) - 1]);
        double x2 = X(curve.M[static_cast<std::size_t>(k)]), y2 = Y(curve.N[static_cast<std::size_t>(k)]);
        if (y2 > H - 30) {
            if (y2 != y1) x2 = x1 + (x2 - x1) * ((H - 30) - y1) / (y2 - y1);
            y2 = H - 30;
            p.Line(x1, y1, x2, y2, c);
            break;
        }
        p.Line(x1, y1, x2, y2, c);
        if (k == 12) Text(p, title, x2 + 10, y2, colour);
    }
    p.Line(X(pts.LoadM) - 2, Y(pts.LoadN) - 2, X(pts.LoadM) + 2, Y(pts.LoadN) + 2, c, gui::BoxMode::Box);
    p.Circle(X(pts.EqM), Y(pts.EqN), 2, c);
    p.Circle(X(pts.CriticalM), std::min(Y(pts.CriticalN), H - 35), 2, c);
    if (firstFlag > 0) return;
    firstFlag = 1;
    p.Line(98, 8, 102, 12, common::ColorCode(11), gui::BoxMode::Box);
    p.Circle(100, 25, 2, common::ColorCode(11));
    Text(p, " : G + Q", 110, 12, 11);
    Text(p, " : G + Q + E   ,    G - E", 110, 27, 11);
    Text(p,
         kind == 2 ? common::LangText("DAIRESEL KESITLI KOLON", "CIRCULAR COLUMN")
         : kind >= 3 ? common::LangText("POLYGON KESITLI KOLON", "POLYGONAL COLUMN")
                     : common::LangText("DIKDORGEN KESITLI KOLON", "RECTANGULAR COLUMN"),
         W0 - 220, 20, 14);
    Text(p, "N " + model::Options.ForceUnitText, 30, 20, 12);
    Text(p, "M " + model::Options.MomentUnitText, W0 - 60, H - 40, 12);
    Text(p, "fcd=" + std::to_string(static_cast<int>(model::Options.StressUnitFactor * SectionAnalysis.fcd)) + "  " +
                model::Options.StressUnitText,
         W0 - 220, 40, 10);
    Text(p, "fyd=" + std::to_string(static_cast<int>(model::Options.StressUnitFactor * SectionAnalysis.fyd)) + "  " +
                model::Options.StressUnitText,
         W0 - 220, 56, 10);
}

void DrawColumnInteraction(std::int32_t column, gui::Picture& p) {
    if (column < 1 || column > 15000) return;
    p.Cls();
    const InteractionCurve x = ColumnInteractionCurve(column, true);
    const InteractionCurve y = ColumnInteractionCurve(column, false);
    double maxMoment = 0;
    for (int k = 1; k <= Points; ++k) maxMoment = std::max({maxMoment, x.M[static_cast<std::size_t>(k)], y.M[static_cast<std::size_t>(k)]});
    ReadColumnRecords(column);
    const VR& r = model::WorkBuffers.Rebar[0];
    const auto point = [&](bool xGroup) {
        InteractionPoints pt;
        pt.LoadN = 1000.0 * (xGroup ? r.Get(VR::CaseAxialForceX(1)) : r.Get(VR::CaseAxialForceY(1)));
        pt.LoadM = 100000.0 * std::fabs(xGroup ? r.Get(VR::CaseMajorMomentX(1)) : r.Get(VR::CaseMajorMomentY(1)));
        pt.EqN = 1000.0 * (xGroup ? r.Get(VR::CaseAxialForceX(2)) : r.Get(VR::CaseAxialForceY(2)));
        pt.EqM = 100000.0 * std::fabs(xGroup ? r.Get(VR::CaseMajorMomentX(2)) : r.Get(VR::CaseMajorMomentY(2)));
        pt.CriticalN = 1000.0 * (xGroup ? r.Get(VR::CaseAxialForceX(3)) : r.Get(VR::CaseAxialForceY(3)));
        pt.CriticalM = 100000.0 * std::fabs(xGroup ? r.Get(VR::CaseMajorMomentX(3)) : r.Get(VR::CaseMajorMomentY(3)));
        return pt;
    };
    std::int32_t first = 0;
    double sn = 0, sm = 0;
    const std::int32_t kind = ColumnShapeKindOf(column);
    DrawInteractionPlot(p, kind, x, first, common::LangText("X yonu", "X dir."), point(true), sn, sm, maxMoment);
    if (kind != 2) DrawInteractionPlot(p, kind, y, first, common::LangText("Y yonu", "Y dir."), point(false), sn, sm, maxMoment);
}

}  // namespace virmon
