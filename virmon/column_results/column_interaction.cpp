/*
 * Draws the axial force and moment diagram of a column and lists its loads and capacities beside
 * it. ColumnInteractionDiagram resets the shared InteractionDiagram, reads the records, collects
 * the loads and hands them to the rectangular, circular or polygonal routine. That routine fills
 * the curve tables and load points, and DrawInteractionPlot then scales and draws one curve per
 * call from this shared state. The moment scale it leaves behind later places the beam capacity
 * lines. Forces are held in kg and moments in kg·cm, while the load set carries t and t·m.
 */
#include "virmon/column_results/column_interaction.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/convert.h"
#include "engineering/design/polygon_section.h"
#include "engineering/design/rect_interaction_curve.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_resistance_table.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

// Holds the curves, load points, scales and text lines of one diagram. ColumnInteractionDiagram
// starts it afresh for each valid column, so a reader finds only the latest one.
InteractionDiagramState InteractionDiagram;

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using common::LangText;
using Table = std::array<double, 53>;
// Forty steps make 41 curve points at indices 1..41. Entry 0 is unused, and the tables' 53 entries
// leave room for the two scales at 51 and 52.
constexpr int Points = 40;

double Nearest(double v) { return rt::RoundEven(v); }
// Cuts to one decimal where OneDecimal rounds: 12.37 becomes 12.3 here and 12.4 there. Moments of
// the rectangular and circular lists use this one.
double Down(double v) { return std::floor(10 * v) / 10; }
double OneDecimal(double v) { return rt::RoundEven(10 * v) / 10; }

// Falls back to the picture's own width while the plan width is not yet set.
double SurfaceWidthOf(const gui::Picture& p) { return MainState.PlanWidth > 0 ? MainState.PlanWidth : p.PixelWidth(); }

// The x of the text column (the load lines, fcd and fyd): 200 pixels left
// of the plan surface's width, but never nearer than 240 pixels to the
// picture's right edge, so that a line of some 210 pixels stays inside a
// tool picture narrower than the surface.
double TextColumnX(double surfaceWidth, double pictureWidth) { return std::min(surfaceWidth - 200, pictureWidth - 240); }

// A text line of the diagram (kept for the window's readers).
void Line(const std::string& text, double x, double y, int colour) {
    InteractionDiagram.Lines.push_back(text);
    DrawTool1Text(text, x, y, colour);
}

// The curve of the section in work (its records in the shared buffers)
// turned for the moments Mx, My and the direction (3 or 4), with the
// strengths of the design (or, for existing bars, the characteristic ones).
InteractionCurve SectionCurve(std::int32_t column, std::int32_t direction, double Mx, double My, bool existing) {
    InteractionCurve c;
    c.N.assign(Points + 2, 0);
    c.M.assign(Points + 2, 0);
    // The section is turned and laid out before the strengths and the bar list are read below. The
    // returned main bar total goes on to each neutral axis search.
    const std::int32_t mainBarTotal = PrepareTurnedSection(column, direction, Mx, My);
    double fcd = SectionAnalysis.fcd, fyd = SectionAnalysis.fyd;
    // Existing bars are judged with the full strengths of the current classes, without material
    // factors.
    if (existing) {
        fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
        fyd = common::SteelStrength(common::Materials.CurrentSteelClass);
    }
    // Classes below 6 and class 9 carry bars; the others are computed as plain concrete.
    const bool bars = common::Materials.CurrentSteelClass < 6 || common::Materials.CurrentSteelClass == 9;
    double steel = 0;
    if (bars)
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
            const double d = ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter;
            // Bar area in cm² from a diameter in mm: 16 mm gives 256 / 127.38 = 2.01 cm².
            steel += d * d / 127.38;
        }
    // Leaves only the unused entry 0 in the shared table, so BarCount is 0 while the curve is
    // computed and afterwards.
    if (!bars) ColumnBars.Bars.assign(1, ColumnBar{});
    const double area = model::WorkPolygonAreaCentre().Area;
    // Pure compression. With fcd = 130, an area of 2500 cm², 16 cm² of steel and fyd = 3650 this
    // is 276250 + 58400 = 334650 kg.
    const double N0 = 0.85 * fcd * area + steel * fyd;
    // A section without bars carries tension as far as its concrete does in compression.
    const double Nt = bars ? -steel * fyd : -N0;
    for (int k = 1; k <= Points + 1; ++k) {
        // Forces fall in equal steps from N0 at point 1 to Nt at point 41. For N0 = 334650 and Nt
        // = -58400 the step is 393050 / 40 = 9826.25 kg.
        const double N = N0 - (k - 1) * (N0 - Nt) / Points;
        c.N[static_cast<std::size_t>(k)] = N;
        // Both end points are pure axial states, so their moment keeps the 0 it was filled with
        // and no neutral axis is sought.
        if (k == 1 || k == Points + 1) continue;
        FindNeutralAxis(N, fcd, fyd, 1.0, mainBarTotal);
        // A search that fails gives a moment of 0 at that force. The magnitude is stored, since
        // the plot has one moment side only.
        c.M[static_cast<std::size_t>(k)] = SectionAnalysis.Failed ? 0 : std::fabs(SectionAnalysis.SumM);
    }
    InteractionDiagram.ConcreteDesignStrength = fcd;
    InteractionDiagram.SteelDesignStrength = fyd;
    return c;
}

// The moment capacity on a curve at axial force Na (kg).
double CapacityOn(const Table& n, const Table& m, double Na) {
    return engineering::CurvePointsMomentAt(n, m, Na, engineering::ScreenCurveReading);
}

// kg·cm shown as t·m with one decimal, floored.
double Mr(double kgcm) { return std::floor(kgcm / 10000) / 10; }

std::string F(double v) { return common::FormatDec2(v); }

void RectangularColumnInteraction(const InteractionLoads& L, gui::Picture& p, double surfaceWidth) {
    InteractionDiagramState& d = InteractionDiagram;
    const double FF = model::Options.ForceUnitFactor, MF = common::NumberText.MomentUnitFactor;
    const model::ColumnEntry& e = model::Model.ColumnTable[L.Column];
    // The section laid out from its design record, bent about each axis in turn.
    ColumnDesignBarLayout(ColumnPositionOf(L.Column), L.Column, 0);
    // The sign tells ColumnResistanceTable which reinforcement to use, and the size which axis: 1
    // and 2 for the design bars about x and y, -1 and -2 for the existing ones.
    const std::int32_t sign = L.Existing ? -1 : 1;
    d.LoadPointN = 1000 * L.NGQ;
    const auto N1 = static_cast<float>(d.LoadPointN);
    ColumnResistanceTable(L.Column, e.SizeX, e.SizeY, N1, 1000 * L.NEqX, d.CriticalAxialX, ColumnBars.BarCount(), d.XCurveN,
                          d.XCurveM, sign);
    // Copied out at once, because the call for the other axis writes its capacities into the same
    // three fields. They belong to the gravity, earthquake and critical axial forces, in that
    // order.
    const double MrXG = d.CapacityAtN1, MrXE = d.CapacityAtN2, MrXC = d.CapacityAtN3;
    // The same calculation with the two sides exchanged, which bends the section about its other
    // axis.
    ColumnResistanceTable(L.Column, e.SizeY, e.SizeX, N1, 1000 * L.NEqY, d.CriticalAxialY, ColumnBars.BarCount(), d.YCurveN,
                          d.YCurveM, 2 * sign);
    const double MrYG = d.CapacityAtN1, MrYE = d.CapacityAtN2, MrYC = d.CapacityAtN3;

    std::int32_t first = 0;
    // Loads arrive in t and t·m: 5 t·m becomes 500000 kg·cm, and 80 t becomes 80000 kg.
    d.LoadPointM = 100000 * L.MGQX;
    d.EqPointN = 1000 * L.NEqX;
    d.EqPointM = 100000 * L.MEqX;
    d.CriticalPointN = d.CriticalAxialX;
    d.CriticalPointM = 100000 * std::fabs(L.MCritX);
    // Both curves are already in the tables at this point. The plot takes its scale from all of
    // them, so drawing x before y was computed would give the two curves different scales.
    DrawInteractionPlot(p, 1, d.XCurveN, d.XCurveM, first, LangText("X yonu", "X dir."), surfaceWidth);
    const double x = L.TextX;
    Line("(G+Q)   x > N=" + F(FF * Down(L.NGQ)) + "  M=" + F(MF * Down(L.MGQX)) + L.MomentUnit + "   Mr=" + F(MF * Mr(MrXG)) +
             L.MomentUnit,
         x, 260, 11);
    // Only the moment changes for the gravity point, since its axial force is the same in both
    // directions; the earthquake and critical points change both values.
    d.LoadPointM = 100000 * L.MGQY;
    d.EqPointN = 1000 * L.NEqY;
    d.EqPointM = 100000 * L.MEqY;
    d.CriticalPointN = d.CriticalAxialY;
    d.CriticalPointM = 100000 * std::fabs(L.MCritY);
    // Keeps the second plot from drawing the grid, legend and heading again, even if the first one
    // ended early.
    first = 1;
    DrawInteractionPlot(p, 1, d.YCurveN, d.YCurveM, first, LangText("Y yonu", "Y dir."), surfaceWidth);
    Line("(G+Q)   y > N=" + F(FF * Down(L.NGQ)) + "  M=" + F(MF * Down(L.MGQY)) + L.MomentUnit + "   Mr=" + F(MF * Mr(MrYG)) +
             L.MomentUnit,
         x, 280, 11);
    // Formats one load row: the force is rounded to one decimal, while the moment and the capacity
    // are cut, so the capacity shown does not exceed the computed one.
    const auto row = [&](const char* head, double N, double M, double capacity, double y) {
        Line(std::string(head) + F(FF * OneDecimal(N)) + " M=" + F(MF * Down(M)) + L.MomentUnit + "  Mr=" + F(MF * Mr(capacity)) +
                 L.MomentUnit,
             x, y, 11);
    };
    row("(G+Q+E) x > N=", L.NEqX, L.MEqX, MrXE, 320);
    row("(G-E) x > N=", L.NCritX, std::fabs(L.MCritX), MrXC, 340);
    row("(G+Q+E)y > N=", L.NEqY, L.MEqY, MrYE, 360);
    row("(G-E) y > N=", L.NCritY, std::fabs(L.MCritY), MrYC, 380);
    Line("H=" + std::to_string(e.SizeX) + " cm, B=" + std::to_string(e.SizeY) + " cm", x, 170, 10);
}

// The curve of a circular section of outer radius R and hole radius r (0
// solid) with `count` bars of `dm` mm into points 1..41 of n and m: design
// strengths (e = 0), or the characteristic strengths and the existing
// member's bar reductions (e = 1). The loads N (t) and M (t·m) are those a
// redesign chooses bars for; the diagram keeps the bars it is given.
void ColumnResistanceSums(std::int32_t column, double R, double r, double /*N*/, double /*M*/, double dm,
                          std::int32_t count, Table& n, Table& m, std::int32_t e) {
    const engineering::InteractionCurve c = CircularColumnCurve(column, R, r, count, dm, e);
    // Only the curve points are copied; the entries kept for the scales stay untouched.
    for (int k = 1; k <= Points + 1; ++k) {
        n[static_cast<std::size_t>(k)] = c.N[static_cast<std::size_t>(k)];
        m[static_cast<std::size_t>(k)] = c.M[static_cast<std::size_t>(k)];
    }
}

void CircularColumnInteraction(const InteractionLoads& L, gui::Picture& p, double surfaceWidth, double kx, double ky) {
    InteractionDiagramState& d = InteractionDiagram;
    const double FF = model::Options.ForceUnitFactor, MF = common::NumberText.MomentUnitFactor;
    const model::ColumnEntry& e = model::Model.ColumnTable[L.Column];
    const VR& rec = model::WorkBuffers.Rebar[0];
    const double H = e.SizeX, B = e.SizeY;
    // An inner diameter counts as a hole only when it leaves more than 5 cm of wall: with H = 100,
    // B = 80 gives r = 40, while B = 95 is treated as solid.
    const double R = H / 2, r = B > 0 && B + 10 < H ? B / 2 : 0;
    // The moment of the curve: the larger magnified one of the gravity case (a tie takes y).
    const double Mx0 = rec.Get(VR::CaseMajorMomentX(1)) * kx, My0 = rec.Get(VR::CaseMajorMomentY(1)) * ky;
    const double M1 = std::fabs(My0) < std::fabs(Mx0) ? Mx0 : My0;
    const std::int32_t count = rec.Get(VR::MainBarCount);
    const double dm = rec.Get(VR::MainBarDiameter);
    ColumnResistanceSums(L.Column, R, r, rec.Get(VR::CaseAxialForceX(1)), M1, dm, count, d.XCurveN, d.XCurveM,
                         L.Existing ? 1 : 0);
    const bool ultimate = common::Materials.DesignMethod == 1;
    d.XCurve2N[1] = 0;
    // The second curve is computed for the ultimate strength method only, and with design
    // strengths even when the first one is for existing bars.
    if (ultimate) {
        // A second curve for the governing earthquake direction, with the design strengths.
        const double Mx1 = rec.Get(VR::CaseMajorMomentX(2)) * kx, My1 = rec.Get(VR::CaseMajorMomentY(2)) * ky;
        // The direction with the larger magnified moment governs and brings its own axial force;
        // equal moments take y.
        const bool x = std::fabs(My1) < std::fabs(Mx1);
        const double N2 = x ? rec.Get(VR::CaseAxialForceX(2)) : rec.Get(VR::CaseAxialForceY(2));
        ColumnResistanceSums(L.Column, R, r, N2, x ? Mx1 : My1, dm, count, d.XCurve2N, d.XCurve2M, 0);
        if (d.XCurve2N[1] > d.XCurveN[1])
            for (int k = 1; k <= Points; ++k) {
                d.XCurveN[static_cast<std::size_t>(k)] = d.XCurve2N[static_cast<std::size_t>(k)];
                d.XCurveM[static_cast<std::size_t>(k)] = d.XCurve2M[static_cast<std::size_t>(k)];
            }
    }
    // The capacities, 0 beyond pure compression or below the bars' pure tension.
    const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
    const double gs = common::Materials.CurrentSteelFactor;
    const double fyd = ultimate && gs != 0 ? fyk / gs : fyk;
    d.SteelDesignStrength = fyd;
    // Tension is negative: eight bars of 16 mm with fyd = 3650 give about -58700 kg. Below this
    // force the capacity is reported as 0 without reading the curve.
    const double Nt = -count * dm * dm / 127.38 * fyd;
    const auto capacity = [&](double Na) { return Na < Nt ? 0.0 : CapacityOn(d.XCurveN, d.XCurveM, Na); };
    const double MrG = capacity(1000 * L.NGQ);
    const double MrE = capacity(1000 * L.NEqX);
    const double MrEY = capacity(1000 * L.NEqY);
    d.CapacityAtN1 = MrG;
    d.LoadPointN = 1000 * L.NGQ;
    // A circular section has one curve for both axes, so the plot marks only the larger of the two
    // moments. Equal ones take y, and the text rows still list both.
    d.LoadPointM = std::fabs(L.MGQY) >= std::fabs(L.MGQX) ? 100000 * L.MGQY : 100000 * L.MGQX;
    // Force and moment of the chosen direction move together, so the plotted point is a real pair
    // and not a mix of x and y.
    if (std::fabs(L.MEqY) >= std::fabs(L.MEqX)) {
        d.EqPointN = 1000 * L.NEqY;
        d.EqPointM = 100000 * L.MEqY;
        d.CriticalPointN = d.CriticalAxialY;
        d.CriticalPointM = 100000 * std::fabs(L.MCritY);
    } else {
        d.EqPointN = 1000 * L.NEqX;
        d.EqPointM = 100000 * L.MEqX;
        d.CriticalPointN = d.CriticalAxialX;
        d.CriticalPointM = 100000 * std::fabs(L.MCritX);
    }
    std::int32_t first = 0;
    DrawInteractionPlot(p, 2, d.XCurveN, d.XCurveM, first, LangText("Dusey yuk", "vert.load"), surfaceWidth);
    const double x = L.TextX;
    const auto n = [&](double N, double y) { Line("N=" + F(FF * OneDecimal(N)) + L.ForceUnit, x, y, 11); };
    const auto m = [&](const char* head, double M, double capacity, double y) {
        Line(std::string(head) + " M=" + F(MF * Down(M)) + L.MomentUnit + "  Mr=" + F(MF * Mr(capacity)) + L.MomentUnit, x, y, 11);
    };
    n(L.NGQ, 260);
    m("X >", L.MGQX, MrG, 280);
    m("Y >", L.MGQY, MrG, 300);
    n(L.NEqX, 320);
    m("X >", L.MEqX, MrE, 340);
    n(L.NEqY, 360);
    m("Y >", L.MEqY, MrEY, 380);
}

// The polygonal section of the diagram: its outline, and its bar lines
// from ".PMX", or for the existing reinforcement the surveyed lines (the
// designed ones when none were surveyed); a material kind from 6 on has no
// bars and shows its tension range.
engineering::PolygonSection PolygonDiagramSection(std::int32_t column, bool existing) {
    InteractionDiagramState& d = InteractionDiagram;
    // Polygonal columns are numbered after the ordinary ones: with a ColumnCount of 20, column 23
    // is entry 3 of the polygon table. Outside 1..4001 no outline is loaded and the work polygon
    // stays as it is.
    const std::int32_t k = column - model::Model.ColumnCount;
    if (k >= 1 && k <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const std::int32_t wallMark = model::WorkBuffers.Vertical[0].Get(VM::WallDirection);
    ColumnBars.BarLines.assign(1, ColumnBarLine{});
    ColumnBars.Bars.assign(1, ColumnBar{});
    if (existing) {
        SetExistingColumnBarLines(wallMark);
        // LoadColumnBars makes this call itself, so the surveyed path needs its own.
        common::PolygonExtents();
    }
    if (steel >= 6) d.TensionPresent = 1;
    // Design lines replace an empty survey only when the material has bars; from class 6 on an
    // existing section stays without lines.
    if (!existing || (ColumnBars.BarLineCount() == 0 && steel < 6)) {
        std::string unused;
        // This overload takes the web code from Rebar[0], so the column's design record must still
        // be there. The summary text it fills is not needed.
        LoadColumnBars(column, unused);
    }
    engineering::PolygonSection sec;
    const common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
        sec.X.push_back(w.WorkPolygonX[i]);
        sec.Y.push_back(w.WorkPolygonY[i]);
    }
    // The bar list stays empty from class 6 on, even if lines were loaded, in agreement with the
    // Unreinforced mark below.
    if (steel < 6)
        for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
            const ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
            sec.Bars.push_back({b.X, b.Y, b.Diameter});
        }
    sec.Unreinforced = steel >= 6;
    // Measured only after the outline and the bars are complete.
    engineering::MeasurePolygonSection(sec);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
    // Existing sections keep the characteristic strength; designed ones divide it by the concrete
    // factor.
    sec.Fcd = existing ? fck : fck / common::MaterialFactor(3);
    sec.Fyd = !existing && common::Materials.DesignMethod == 1 && common::Materials.SteelMaterialFactor > 0
                  ? fyk / common::Materials.SteelMaterialFactor
                  : fyk;
    // Overrides the choice above for this design code, so it has to come after it.
    if (common::Materials.DesignCodeIndex == 3) sec.Fcd = fck;
    sec.DesignMethod = common::Materials.DesignMethod;
    d.ConcreteDesignStrength = sec.Fcd;
    d.SteelDesignStrength = sec.Fyd;
    return sec;
}

void PolygonColumnInteraction(const InteractionLoads& L, gui::Picture& p, double surfaceWidth, double axialEqX, double axialEqY) {
    InteractionDiagramState& d = InteractionDiagram;
    const double FF = model::Options.ForceUnitFactor, MF = common::NumberText.MomentUnitFactor;
    const double NG = 1000 * L.NGQ, MXG = 100000 * L.MGQX, MYG = 100000 * L.MGQY;
    // These axial forces keep the sign of the record, unlike L.NEqX and L.NEqY, which are
    // magnitudes. Tension can therefore reach the polygon curves.
    const double NX = 1000 * axialEqX, MXE = 100000 * L.MEqX, NY = 1000 * axialEqY, MYE = 100000 * L.MEqY;
    const engineering::PolygonSection sec = PolygonDiagramSection(L.Column, L.Existing);
    // The reference edge of each curve: 1 the largest x, 2 the smallest x,
    // 3 the largest y, 4 the smallest y.
    struct Direction {
        Table *n, *m;
        int code;
        bool xGroup;
        std::string label;
        double at[3];
    };
    Direction dirs[4] = {
        {&d.XCurveN, &d.XCurveM, 2, true, LangText("+X yonu", "+X dir."), {}},
        {&d.YCurveN, &d.YCurveM, 4, false, LangText("+Y yonu", "+Y dir."), {}},
        {&d.XCurve2N, &d.XCurve2M, 1, true, LangText("-X yonu", "-X dir."), {}},
        {&d.YCurve2N, &d.YCurve2M, 3, false, LangText("-Y yonu", "-Y dir."), {}},
    };
    // All four curves are filled before the first plot, because the plot's moment scale is taken
    // over the four tables together.
    for (Direction& k : dirs) {
        const engineering::PolygonCurve c = engineering::InteractionCurvePoints(
            sec, NG, k.xGroup ? NX : NY, k.xGroup ? d.CriticalAxialX : d.CriticalAxialY, k.code);
        for (int i = 1; i <= Points + 1; ++i) {
            (*k.n)[static_cast<std::size_t>(i)] = c.Curve.N[static_cast<std::size_t>(i)];
            (*k.m)[static_cast<std::size_t>(i)] = c.Curve.M[static_cast<std::size_t>(i)];
        }
        // The shared fields end up with the values of the last direction, so each direction also
        // keeps its own three in at[] for the text below.
        d.CapacityAtN1 = k.at[0] = c.Capacity1;
        d.CapacityAtN2 = k.at[1] = c.Capacity2;
        d.CapacityAtN3 = k.at[2] = c.Capacity3;
    }
    const std::string fu = FF != 1 ? "kN" : "t", mu = MF != 1 ? "kNm" : "tm";
    const auto force = [&](double kg) { return F(FF * OneDecimal(kg / 1000)); };
    const auto moment = [&](double kgcm) { return F(MF * OneDecimal(kgcm / 100000)); };
    const double x = L.TextX;
    std::int32_t first = 0;
    const double lineY[4] = {275, 290, 305, 320};
    // The load points are set again before each plot, since DrawInteractionPlot reads them from
    // the shared state. The x curves mark the x loads and the y curves the y loads.
    for (int k = 0; k < 4; ++k) {
        const Direction& dir = dirs[k];
        d.LoadPointN = NG;
        d.LoadPointM = dir.xGroup ? MXG : MYG;
        d.EqPointN = dir.xGroup ? NX : NY;
        d.EqPointM = dir.xGroup ? MXE : MYE;
        d.CriticalPointN = dir.xGroup ? d.CriticalAxialX : d.CriticalAxialY;
        d.CriticalPointM = 100000 * std::fabs(dir.xGroup ? L.MCritX : L.MCritY);
        // The flag is passed by reference: a plot that runs through to its legend raises it, and
        // the remaining directions then add only their curves and points.
        DrawInteractionPlot(p, 3, *dir.n, *dir.m, first, dir.label, surfaceWidth);
        if (k == 0) Line("N=" + force(NG) + fu, x, 260, 11);
        static const char* const heads[4] = {"+X >", "+Y >", "-X >", "-Y >"};
        Line(std::string(heads[k]) + " M=" + moment(dir.xGroup ? MXG : MYG) + mu + "  Mr=" + moment(dir.at[0]) + mu, x, lineY[k], 11);
    }
    // Writes the two opposite sides of one axis under the same load moment, 15 pixels apart. Slot
    // 1 reads the earthquake capacity and slot 2 the critical one.
    const auto pair = [&](double y, const char* h1, int d1, const char* h2, int d2, double M, int slot) {
        Line(std::string(h1) + " M=" + moment(M) + mu + "  Mr=" + moment(dirs[d1].at[slot]) + mu, x, y, 11);
        Line(std::string(h2) + " M=" + moment(M) + mu + "  Mr=" + moment(dirs[d2].at[slot]) + mu, x, y + 15, 11);
    };
    Line("N=" + force(NX) + fu, x, 335, 11);
    pair(350, "+X >", 0, "-X >", 2, MXE, 1);
    Line("N=" + force(NY) + fu, x, 380, 11);
    pair(395, "+Y >", 1, "-Y >", 3, MYE, 1);
    // The critical forces in the general format, in the force unit like the others.
    Line("N=" + common::StrDot(static_cast<float>(FF * d.CriticalAxialX / 1000)) + fu, x, 425, 11);
    pair(440, "+X >", 0, "-X >", 2, 100000 * std::fabs(L.MCritX), 2);
    Line("N=" + common::StrDot(static_cast<float>(FF * d.CriticalAxialY / 1000)) + fu, x, 470, 11);
    pair(485, "+Y >", 1, "-Y >", 3, 100000 * std::fabs(L.MCritY), 2);
}

}  // namespace

InteractionCurve ColumnInteractionCurve(std::int32_t column, bool xAxis) {
    InteractionCurve c;
    c.N.assign(Points + 2, 0);
    c.M.assign(Points + 2, 0);
    // An invalid number gives a curve of 42 zeros and leaves the shared records alone. A valid one
    // replaces the records and the material in work.
    if (column < 1 || column > 15000) return c;
    ReadColumnRecords(column);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
    // A unit moment on a single axis sets the bending direction: (1, 0) for x and (0, 1) for y.
    // Design strengths apply, as existing is false.
    return SectionCurve(column, 3, xAxis ? 1 : 0, xAxis ? 0 : 1, false);
}

// Draws one curve with its load points in the shared scale. While firstFlag is 0 it also draws the
// grid, legend, heading and strengths, and raises the flag on the way. The curve tables of the
// diagram and the three load points must be set beforehand, as the scale depends on all curves and
// not only on the one passed in.
void DrawInteractionPlot(gui::Picture& p, std::int32_t kind, const Table& curveN, const Table& curveM, std::int32_t& firstFlag,
                         const std::string& title, double surfaceWidth) {
    InteractionDiagramState& d = InteractionDiagram;
    const double W0 = p.ScaleWidth(), H = p.ScaleHeight();
    // A picture wider than the plan surface keeps 300 pixels on the right free of the curve: 1300
    // wide gives W = 1000. The moment axis itself still runs to the picture's edge.
    const double W = W0 > surfaceWidth ? W0 - 300 : W0;
    const gui::Color yellow = gui::QBColor(14);
    p.Line(40, 30, 40, H - 30, yellow);
    p.Line(40, 30, 43, 38, yellow);
    p.Line(40, 30, 37, 38, yellow);
    p.Line(40, H - 30, W0 - 30, H - 30, yellow);
    p.Line(W0 - 30, H - 30, W0 - 37, H - 32, yellow);
    p.Line(W0 - 30, H - 30, W0 - 37, H - 28, yellow);
    // An X among the first two characters, as in "X dir." or "-X dir.", makes the curve red; other
    // titles give green.
    const int colourNo = title.substr(0, 2).find('X') != std::string::npos ? 12 : 10;
    const gui::Color c = gui::QBColor(colourNo);

    // The lowest force on the plot, 20 percent beyond the second last curve point, so -50000 kg
    // gives t = -60000. Without tension the plot starts at zero force.
    double t = 1.2 * std::min(d.XCurveN[Points], d.YCurveN[Points]);
    if (d.TensionPresent == 0) t = 0;
    // A zero force range or a low surface leaves the scale finite.
    const double range = d.XCurveN[1] - t > 0 ? d.XCurveN[1] - t : 1;
    // Pixels per kg. A height of 580 and a range of 500000 kg give 0.95 * 500 / 500000 = 0.00095,
    // so 100 t is 95 pixels high.
    const double Sn = 0.95 * std::max(H - 80, 1.0) / range;
    double Mmax = 0;
    // Takes the largest moment of all four tables, so that each curve of the diagram fits the same
    // width. Tables a section kind does not use are zero after the reset and have no effect.
    for (const Table* m : {&d.XCurveM, &d.XCurve2M, &d.YCurveM, &d.YCurve2M})
        for (int k = 1; k <= Points; ++k) Mmax = std::max(Mmax, (*m)[static_cast<std::size_t>(k)]);
    // Avoids a division by zero when no curve has a moment.
    if (Mmax == 0) Mmax = 1;
    const double Sm = 0.9 * (W - 70) / Mmax;
    d.TensionOffset = Sn * t;
    // The scales are parked behind the 41 curve points. ColumnInteractionDiagram reads entry 51
    // after the plots to place the beam capacity lines.
    d.XCurveM[51] = Sm;
    d.XCurveM[52] = Sn;
    const double TO = d.TensionOffset;
    const auto X = [&](double M) { return M * Sm + 40; };
    // With tension t and TO are negative, so N = t lands on the bottom edge H - 30 and N = 0 lies
    // above it by the size of TO.
    const auto Y = [&](double N) { return (H - 30) - N * Sn + TO; };
    // Moment grid step in units of 1000 kg·cm, about a tenth of the largest moment: 3500000 gives
    // 350, or 3.5 t·m. Eleven steps then reach 10 percent past the maximum.
    const double ms = Nearest(Mmax / 10000);
    const double x11 = X(11 * ms * 1000);

    if (firstFlag == 0) {
        // Force grid step in kg: a range of 500000 gives 1000 * (50 + 1) = 51000. The added 1
        // keeps the step above zero for small ranges.
        const double ns = 1000 * (Nearest((curveN[1] - t) / 10000) + 1);
        const double unit = Sn * ns;
        if (unit > 0) {
            // Number of the highest line above zero that still fits; the next line drops it when
            // it would come above the arrow head at 30.
            auto ilast = static_cast<std::int64_t>(std::floor((H - 30 + TO) / unit));
            if (Y(ilast * ns) < 30) --ilast;
            // Finds the first line below zero. With TO = -57 and a unit of 48.45, f is -2 and the
            // grid starts at -1; with TO = -30, f is -1 and no line fits below zero, so it starts
            // at 0.
            const auto f = static_cast<std::int64_t>(std::floor(TO / unit));
            const std::int64_t ifirst = f < -1 ? f + 1 : 0;
            for (std::int64_t i = ifirst; i <= ilast; ++i) {
                p.Line(40, Y(i * ns), x11, Y(i * ns), gui::RGB(64, 64, 64));
                DrawTool1Text(common::FormatNum(model::Options.ForceUnitFactor * ns / 1000 * i, "######.0"), 10, Y(i * ns), 14);
            }
            for (int j = 1; j <= 11; ++j) {
                const double xj = X(j * ms * 1000);
                p.Line(xj, Y(ilast * ns), xj, H - 30, gui::RGB(64, 64, 64));
                // From 100 t·m on the labels grow wide, so those with odd numbers move 10 pixels
                // down to keep clear of their neighbours.
                const double s = Mmax < 10000000 ? 0 : (j % 2 ? 10 : 0);
                DrawTool1Text(common::FormatNum(common::NumberText.MomentUnitFactor * j * ms / 100, "####.0"), xj - 7, H - 20 + s, 14);
            }
        }
    }

    // The curve, cut where it crosses the moment axis.
    bool crossed = false;
    double lastX = X(curveM[1]), lastY = Y(curveN[1]);
    for (int k = 2; k <= Points + 1; ++k) {
        const double x1 = X(curveM[static_cast<std::size_t>(k) - 1]), y1 = Y(curveN[static_cast<std::size_t>(k) - 1]);
        double x2 = X(curveM[static_cast<std::size_t>(k)]), y2 = Y(curveN[static_cast<std::size_t>(k)]);
        if (y2 > H - 30) {
            // Interpolates along the segment to the bottom edge. From (300, 500) to (200, 560)
            // with the edge at 550, x2 becomes 300 - 100 * 50 / 60 = 216.7. A level segment is
            // left as it is to avoid dividing by zero.
            if (y2 != y1) x2 = x1 + (x2 - x1) * ((H - 30) - y1) / (y2 - y1);
            p.Line(x1, y1, x2, H - 30, c);
            crossed = true;
            break;
        }
        p.Line(x1, y1, x2, y2, c);
        // The title stands beside the twelfth point, a little over a quarter of the way down the
        // curve.
        if (k == 12) DrawTool1Text(title, x2 + 10, y2, colourNo);
        lastX = x2;
        lastY = y2;
    }
    // A curve that ends more than a pixel above the bottom edge is closed with a level line back
    // to the force axis.
    if (!crossed && lastY < H - 31) p.Line(40, lastY, lastX, lastY, c);

    // Load points; a G+Q point beyond the screen ends the plot here.
    const double gx = X(d.LoadPointM), gy = Y(d.LoadPointN);
    const double sw = MainState.ScreenWidthPx > 0 ? MainState.ScreenWidthPx : 1920;
    const double sh = MainState.ScreenHeightPx > 0 ? MainState.ScreenHeightPx : 1080;
    // firstFlag keeps its value on this way out, so a later call with the same flag still at 0
    // draws the grid and goes on to the legend.
    if (std::fabs(gx) > sw || std::fabs(gy) > sh) return;
    p.Line(gx - 2, gy - 2, gx + 2, gy + 2, c, gui::BoxMode::Box);
    p.Circle(X(d.EqPointM), Y(d.EqPointN), 2, c);
    double cy = Y(d.CriticalPointN);
    // With tension, a critical point below the plot is held 5 pixels above the bottom edge so that
    // its circle stays visible.
    if (d.TensionPresent == 1 && cy > H - 35) cy = H - 35;
    p.Circle(X(d.CriticalPointM), cy, 2, c);
    // Everything below is drawn once per diagram.
    if (firstFlag > 0) return;
    firstFlag = 1;

    const gui::Color cyan = gui::QBColor(11);
    p.Line(98, 8, 102, 12, cyan, gui::BoxMode::Box);
    p.Circle(100, 25, 2, cyan);
    DrawTool1Text(" : G + Q", 110, 12, 11);
    DrawTool1Text(" : G + Q + E   ,    G - E", 110, 27, 11);
    std::string heading;
    if (kind == 2) {
        heading = LangText("DAIRESEL KESITLI KOLON", "CIRCULAR COLUMN");
        p.Circle(W + 100, 100, 50, yellow);
    } else {
        heading = kind == 3 ? LangText("POLYGON KESITLI KOLON", "POLYGONAL COLUMN")
                            : LangText("DIKDORGEN KESITLI KOLON", "RECTANGULAR COLUMN");
        const common::WorkPolygonState& w = common::WorkPolygon;
        const double dx = w.PolygonMaxX - w.PolygonMinX, dy = w.PolygonMaxY - w.PolygonMinY;
        // Fits the section sketch into 200 by 100 pixels with one scale for both directions: a 50
        // by 50 cm section gets min(4, 2) = 2. A side of zero gives a huge factor, so the other
        // side decides.
        const double s = std::min(dx == 0 ? 100000 : 200 / dx, dy == 0 ? 100000 : 100 / dy);
        for (std::int32_t k = 2; k <= w.WorkPolygonCount; ++k)
            p.Line(W + 50 + (w.WorkPolygonX[k - 1] - w.PolygonMinX) * s, 40 + (w.WorkPolygonY[k - 1] - w.PolygonMinY) * s,
                   W + 50 + (w.WorkPolygonX[k] - w.PolygonMinX) * s, 40 + (w.WorkPolygonY[k] - w.PolygonMinY) * s, yellow);
    }
    DrawTool1Text(heading, W + 70, 25, 12);
    // Forces and moments each in their own unit.
    const bool kN = model::Options.ForceUnitFactor != 1, kNm = common::NumberText.MomentUnitFactor != 1;
    DrawTool1Text(std::string("N ") + (kN ? "(kN)" : " (t)"), 30, 20, 12);
    DrawTool1Text(std::string("M ") + (kNm ? "(kNm)" : " (tm)"), W0 - 40, H - 40, 12);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
    const double factor = common::MaterialFactor(3);
    d.ConcreteDesignStrength = factor > 0 ? fck / factor : fck;
    d.SteelDesignStrength = common::Materials.DesignMethod == 1 && common::Materials.SteelMaterialFactor > 0
                                ? fyk / common::Materials.SteelMaterialFactor
                                : fyk;
    // The strengths stand in the text column.
    const double textX = TextColumnX(surfaceWidth, W0);
    const std::string stress = model::Options.StressUnitFactor != 1 ? " (N/mm²)" : "(kg/cm²)";
    // The cast drops the decimals, so 133.3 is written as 133.
    DrawTool1Text("fcd=" + std::to_string(static_cast<long long>(model::Options.StressUnitFactor * d.ConcreteDesignStrength)) +
                      "  " + stress,
                  textX, 200, 10);
    DrawTool1Text("fyd=" + std::to_string(static_cast<long long>(model::Options.StressUnitFactor * d.SteelDesignStrength)) +
                      "  " + stress,
                  textX, 230, 10);
    // The line of zero force. It coincides with the bottom axis when the plot has no tension
    // range.
    p.Line(40, H - 30 + TO, x11, H - 30 + TO, yellow);
}

// A negative request asks for the existing bars of column |request| and a positive one for the
// designed bars. The existing view is granted only when usable existing bars are found; otherwise
// the designed bars are drawn. The shared records, the current material and MemberBars are those
// of this column afterwards.
void ColumnInteractionDiagram(std::int32_t request, gui::Picture& p) {
    InteractionDiagramState& d = InteractionDiagram;
    const std::int32_t c = std::abs(request);
    if (c < 1 || c > 15000) return;
    gui::Picture* const savedTool = SheetHost.Tool1Picture;
    // The given picture stands in for the tool window's while drawing, and the last statement puts
    // the former one back. A return added in between would have to restore it too.
    SheetHost.Tool1Picture = &p;
    p.Cls();
    d = InteractionDiagramState{};
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    const std::int32_t kind = ColumnShapeKindOf(c);
    const double surfaceWidth = SurfaceWidthOf(p);

    // The existing reinforcement and the E button.
    bool existing = false;
    const bool existingBuilding = model::RetrofitProject(model::Model) == 1;
    const bool retrofit = model::ResultFiles.ExistingRebarMode == 1;
    if (e.MaterialNumber > 0 && retrofit) {
        int k = 1;
        model::UseExistingRebar(k, c, 1);
        const VR& x = model::WorkBuffers.Rebar[1];
        // The button needs a bar diameter and count in the existing record, and for a polygonal
        // section at least one surveyed group as well.
        d.EButtonShown = x.Get(VR::MainBarDiameter) != 0 && x.Get(VR::MainBarCount) != 0 &&
                         !(kind >= 3 && model::ExistingRebar.WallGroupCount == 0);
        if (d.EButtonShown) {
            // The caption names the set being shown: E1 for the designed bars, or the material
            // number plus one for the existing ones, so number 2 reads E3.
            d.EButtonCaption = request > 0 ? "E1" : "E" + std::to_string(e.MaterialNumber + 1);
            existing = request < 0;
        }
    }
    InteractionLoads L;
    L.Column = c;
    L.Existing = existing;
    d.Caption = common::ElementLetter("S") + std::to_string(e.Number) + LangText(" KOLONU", " COLUMN") +
                (common::Materials.DesignMethod == 1 ? LangText(" TASIMA GUCU ", " ULTIMATE ")
                                                      : LangText(" EMNIYET GERILMESI ", " ELASTIC DESIGN")) +
                LangText("ETKI DIYAGRAMI", "INTERACTION DIAGRAM");

    ReadColumnRecords(c);
    common::SetElementMaterial(e.MaterialNumber);
    // Both names refer to the shared buffers and hold no copy, so a later refill shows through
    // them. The loads are therefore taken into L early.
    VM& col = model::WorkBuffers.Vertical[0];
    VR& r = model::WorkBuffers.Rebar[0];

    // Magnification of the design moments.
    double kx = 1, ky = 1;
    DesignMomentMagnifiers(col, r, kx, ky);
    // Axial forces and moments go in as magnitudes, the moments already magnified. Case 1 feeds
    // the gravity values and case 2 the earthquake ones.
    L.NGQ = std::fabs(r.Get(VR::CaseAxialForceX(1)));
    L.NEqX = std::fabs(r.Get(VR::CaseAxialForceX(2)));
    L.NEqY = std::fabs(r.Get(VR::CaseAxialForceY(2)));
    L.MGQX = std::fabs(r.Get(VR::CaseMajorMomentX(1))) * kx;
    L.MGQY = std::fabs(r.Get(VR::CaseMajorMomentY(1))) * ky;
    L.MEqX = std::fabs(r.Get(VR::CaseMajorMomentX(2))) * kx;
    L.MEqY = std::fabs(r.Get(VR::CaseMajorMomentY(2))) * ky;

    // The critical earthquake combinations of the two directions.
    MemberBars.Column = col;
    std::int32_t s1 = 0, s2 = 0;
    SectionCapacityXY(s1, s2, L.NCritX, L.MCritX, L.NCritY, L.MCritY);
    d.CriticalAxialX = 1000 * L.NCritX;
    d.CriticalAxialY = 1000 * L.NCritY;
    if (existing) {
        int k = 1;
        // The existing bars are brought in only after the loads in L and the critical forces have
        // been taken.
        model::UseExistingRebar(k, c, 0);
    }
    // The tension range is left out only when both critical forces are zero or compressive; the
    // two rules below can still switch it on.
    d.TensionPresent = (d.CriticalAxialX >= 0 && d.CriticalAxialY >= 0) ? 0 : 1;
    if (existingBuilding) d.TensionPresent = 1;
    // A polygonal section without bars shows its tension range too.
    if (kind >= 3 && common::Materials.CurrentSteelClass >= 6) d.TensionPresent = 1;
    L.MomentUnit = common::NumberText.MomentUnitFactor != 1 ? " kNm" : " tm ";
    L.ForceUnit = model::Options.ForceUnitFactor != 1 ? " kN" : " t ";
    L.TextX = TextColumnX(surfaceWidth, p.ScaleWidth());

    // Read with their sign for the polygonal routine, since L holds only the magnitudes.
    const double axialEqX = r.Get(VR::CaseAxialForceX(2)), axialEqY = r.Get(VR::CaseAxialForceY(2));
    // Shape kinds 0 and 1 share the rectangular routine.
    if (kind < 2) RectangularColumnInteraction(L, p, surfaceWidth);
    else if (kind == 2) CircularColumnInteraction(L, p, surfaceWidth, kx, ky);
    else if (kind == 3) PolygonColumnInteraction(L, p, surfaceWidth, axialEqX, axialEqY);

    // Header of the reinforcement shown.
    if (d.EButtonShown || existing) {
        d.Header = d.EButtonCaption != "E1" ? "E" + std::to_string(e.MaterialNumber + 1) + LangText("   MEVCUT DONATI", "   EXISTING R/C REBARS")
                                            : LangText("E1   GEREKLI DONATI", "E1   REQUIRED REBAR");
        DrawTool1Text(d.Header, 200, 12, 11);
        // Brings the column's own records back into the shared buffers, so that the strong-column
        // moments below are read from them and not from existing bars loaded in between.
        ReadColumnRecords(c);
    }

    // The beams' strong-column capacity lines.
    const VR& rr = model::WorkBuffers.Rebar[0];
    const double Sx = rr.Get(VR::StrongColumnMomentX), Sy = rr.Get(VR::StrongColumnMomentY);
    const double yb = p.ScaleHeight() - 30;
    const double s = Sx > Sy ? 10 : -10;
    const std::string label = LangText("1.2 x Kiris moment kapasitesi", "1.2 x Beam moment capacity   ");
    const double MF = common::NumberText.MomentUnitFactor;
    const auto capacityLine = [&](double value, double y, int colour, const char* name, bool withLabel) {
        // Converts t·m to kg·cm and then to pixels with the scale of the last plot: 20 t·m at
        // 0.00018 pixels per kg·cm is 360, plus the 40 of the left margin.
        const double x = value * 100000 * d.XCurveM[51] + 40;
        p.SetDrawStyle(gui::vbDot);
        p.Line(x, y, x, yb, gui::QBColor(colour));
        p.SetDrawStyle(gui::vbSolid);
        p.Line(x, y, x + 10, y, gui::QBColor(colour));
        DrawTool1Text(std::string(name) + F(MF * value) + L.MomentUnit, x + 12, y + 2, 11);
        if (withLabel) DrawTool1Text(label, x + 90, y + 2, 14);
    };
    // The explanatory label is written once: here only when there is no y line, otherwise beside
    // that one.
    if (Sx > 0) capacityLine(Sx, 50 + s, 4, "Mrx=", Sy == 0);
    if (Sy > 0) capacityLine(Sy, 50 - s, 3, "Mry=", true);
    SheetHost.Tool1Picture = savedTool;
}

// Drops the sign, so this entry shows the designed bars for a negative number too.
void DrawColumnInteraction(std::int32_t column, gui::Picture& p) { ColumnInteractionDiagram(std::abs(column), p); }

}  // namespace virmon
