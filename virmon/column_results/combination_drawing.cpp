/*
 * Draws the analysed section of a design case with its stress diagram, and lists the bar forces
 * behind it. Both functions read the shared SectionAnalysis and ColumnBars, so the analysis must
 * have run for the same column first. DrawCombinationAnalysis fits the work polygon into the left
 * half of the picture, stores that frame in SectionDrawFrame, and puts the diagram to the right at
 * the same heights. CombinationForceTable needs no picture and writes its rows into the list it is
 * given.
 */
#include "virmon/column_results/combination_drawing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture_region.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_section_analysis.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/column_ties.h"
#include "virmon/column_results/section_brushes.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using common::LangText;

std::int32_t Round(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

// Gives the fill style back as transparent, because outlines drawn after a disc would otherwise be
// filled.
void Disc(gui::Picture& p, double x, double y, double r, gui::Color fill) {
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(fill);
    p.Circle(x, y, r, gui::QBColor(0));
    p.SetFillStyle(gui::vbFSTransparent);
}

// Area in cm² from a diameter in mm: 16 gives 256 / 127.38 = 2.01. Bars numbered past MainBarTotal
// are mesh bars and are scaled by MeshFactor.
double BarArea(std::int32_t i) {
    const double d = ColumnBars.Bars[static_cast<std::size_t>(i)].Diameter;
    const SectionAnalysisResult& s = SectionAnalysis;
    return d * d / 127.38 * (i > s.MainBarTotal ? s.MeshFactor : 1);
}

// A bar number beyond the analysis result reads as zero stress, so a bar list longer than that
// result still draws.
double Stress(std::int32_t i) {
    const std::vector<double>& v = SectionAnalysis.BarStress;
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}
double Lever(std::int32_t i) {
    const std::vector<double>& v = SectionAnalysis.BarLever;
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

void DrawCombinationAnalysis(double N, double Mx, double My) {
    gui::Picture* pp = SheetHost.ResultPictures[SheetHost.ResultPictureIndex];
    if (!pp) return;
    gui::Picture& p = *pp;
    const SectionAnalysisResult& s = SectionAnalysis;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const double MSW = MainState.PlanWidth > 0 ? MainState.PlanWidth : p.PixelWidth() - 5;
    const double MSH = MainState.PlanHeight > 0 ? MainState.PlanHeight : p.PixelHeight() - 5;
    const double W2 = MSW / 2, H2 = MSH - 100;
    const float ex = w.PolygonMaxX - w.PolygonMinX, ey = w.PolygonMaxY - w.PolygonMinY;
    // The tighter direction sets the scale. With W2 500 and a width of 50 cm the limit is 420 / 50
    // = 8.4 pixels per cm; a zero extent gives 100000, leaving the choice to the other direction.
    const double sc = std::min(ex == 0 ? 100000 : (W2 - 80) / ex, ey == 0 ? 100000 : (H2 - 100) / ey);
    // Pixel position of the section's origin: the margin, less the polygon's minimum, plus half of
    // the room left over, which centres the section.
    const double x0 = 40 - w.PolygonMinX * sc + (W2 - 80 - ex * sc) / 2;
    const double y0 = 160 - w.PolygonMinY * sc + (H2 - 100 - ey * sc) / 2;
    // Kept for later users of the drawing; ShowCombinationAnalysis places the force list from it.
    SectionDrawFrame = {x0, y0, sc};
    const auto X = [&](double u) { return u * sc + x0; };
    const auto Y = [&](double v) { return v * sc + y0; };
    const model::OutlineArea centre = model::WorkPolygonAreaCentre();
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const std::int32_t column = ColumnSheet.Column;
    const std::int32_t kind = ColumnShapeKindOf(column);

    // The ties of the turned section: the bar lines turn with it.
    if (kind >= 1) ColumnTieLayout(column, s.Theta + s.Alpha);

    const auto polygon = [&](const auto& xs, const auto& ys, std::int32_t count, std::int32_t pattern, std::int32_t fill) {
        std::vector<gui::PointApi> pts;
        // The point arrays count from 1. At most 5001 points are taken, and fewer than three draw
        // nothing.
        for (std::int32_t k = 1; k <= std::min(count, 5001); ++k) pts.push_back({Round(X(xs[k])), Round(Y(ys[k]))});
        if (pts.size() < 3) return;
        p.SetFillColor(gui::QBColor(fill));
        p.SetForeColor(gui::QBColor(15));
        p.FillRgn(gui::Region::Polygon(pts.data(), static_cast<int>(pts.size()), gui::ALTERNATE), SectionBrush(pattern));
        // The region fill leaves no edge, so the outline is drawn over it with an empty brush; the
        // picture's own brush and pen are then put back.
        const auto oldBrush = p.SelectBrush(gui::Brush::MakeNull());
        const auto oldPen = p.SelectPen(gui::Pen{gui::PS_SOLID, 1, gui::QBColor(15)});
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
        p.SelectBrush(oldBrush);
        p.SelectPen(oldPen);
    };
    p.SetFillStyle(gui::vbFSTransparent);
    polygon(w.WorkPolygonX, w.WorkPolygonY, w.WorkPolygonCount, 0, 7);
    const engineering::MemberSectionState& z = engineering::MemberSection;
    // The zone's last point is left out; Polygon joins the last point to the first by itself.
    polygon(z.ZoneX, z.ZoneY, static_cast<std::int32_t>(z.ZonePointCount) - 1, 1, 8);

    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    // The hole of a ring section, SizeY being its diameter. It is drawn when the wall is thicker
    // than 5 cm: for a SizeX of 60, a SizeY of 49 is drawn and 50 is not.
    if (kind == 2 && e.SizeY >= 1 && e.SizeY < e.SizeX - 10) {
        p.SetFillStyle(gui::vbFSSolid);
        p.SetFillColor(gui::QBColor(0));
        p.Circle(x0, y0, e.SizeY / 2.0 * sc, gui::QBColor(0));
        p.SetFillStyle(gui::vbFSTransparent);
    }

    // Ties: a dark line with a light core on wide drawings.
    if (steel < 6) {
        const int width = Round(sc / 2) + 1;
        const SectionDrawingLists& T = ColumnTies.Ties;
        const auto point = [&T](float k) {
            // Point numbers are held as floats and count from 1, so they are rounded and shifted;
            // a number outside the table yields a default point instead of a read past its end.
            const std::size_t i = static_cast<std::size_t>(std::lround(k));
            return i >= 1 && i <= T.Points.size() ? T.Points[i - 1] : SectionDrawingLists::Point{};
        };
        const auto draw = [&](gui::Color c) {
            if (kind == 2) {
                // A circular section has its hoop drawn straight from the diameter and the cover:
                // 60 cm with a cover of 4 gives a radius of 27.5 cm.
                p.Circle(x0, y0, (e.SizeX / 2.0 - MemberBars.Options.BarCover + 1.5) * sc, c);
                return;
            }
            for (std::size_t i = 0; i < T.Lines.size(); ++i) {
                // Lines of another kind, such as the inner ties of Kind 1, are not drawn here.
                if (T.Lines[i].Kind != 0) continue;
                const auto a = point(T.Lines[i].From), b = point(T.Lines[i].To);
                p.Line(X(a.X), Y(a.Y), X(b.X), Y(b.Y), c);
            }
        };
        p.SetDrawWidth(width);
        draw(gui::QBColor(1));
        if (width > 2) {
            p.SetDrawWidth(1);
            draw(gui::RGB(4, 4, 221));
        }
    }
    p.SetDrawWidth(1);
    p.SetDrawStyle(gui::vbDashDot);
    p.Line(x0, 120, x0, MSH - 25, gui::QBColor(12));
    p.Line(20, y0, W2, y0, gui::QBColor(12));
    p.SetDrawStyle(gui::vbSolid);
    p.Circle(x0, y0, 3, gui::QBColor(12));

    // Bars by diameter; thin bars take code 7, bars past the table its last slot.
    BarColourSlots order;
    RebarColourOrder(order);
    const ColumnBarState& bars = ColumnBars;
    for (std::int32_t i = 1; i <= bars.BarCount(); ++i) {
        const ColumnBar& b = bars.Bars[static_cast<std::size_t>(i)];
        // One colour slot per 2 mm of diameter from 10 up: 10 takes slot 1, 16 slot 4, and 50
        // would be 21 and is held at 20.
        const std::int32_t code = b.Diameter >= 10 ? order[std::clamp(static_cast<int>(std::floor(b.Diameter / 2 - 4)), 1, 20)] : 7;
        Disc(p, X(b.X), Y(b.Y), std::max(0.8 * sc, 1.0), RebarColour(code));
    }

    // The diameter legend strip.
    const model::BarLibraryState& lib = model::BarLibraries;
    // The strip ends at the library's group count, at most 13: a count of 11 gives 11, 15 gives
    // 13, and a count below 3 is disregarded and gives 13.
    const std::int32_t last = lib.BarGroupCount[3] >= 3 ? std::min(lib.BarGroupCount[3], 13) : 13;
    // Held within 1 to last, so n below cannot turn negative and the strip is at least one cell
    // wide.
    const std::int32_t first = std::clamp(static_cast<std::int32_t>(lib.FirstColumnBarB), 1, last);
    const std::int32_t n = last - first;
    p.Line(300, 40, 320 + 20 * n, 60, gui::vbButtonFace, gui::BoxMode::Filled);
    p.Line(300, 40, 320 + 20 * n, 40, gui::vbButtonShadow);
    p.Line(300, 40, 300, 60, gui::vbButtonShadow);
    p.Line(300, 60, 320 + 20 * n, 60, gui::vb3DHighlight);
    p.Line(320 + 20 * n, 40, 320 + 20 * n, 61, gui::vb3DHighlight);
    for (std::int32_t j = first; j <= last; ++j) {
        const double d = lib.BarTable[3][j];
        const double x = 310 + 20 * (j - first);
        Disc(p, x, 45, 2, RebarColour(order[std::clamp(Round(d / 2 - 4), 1, 20)]));
        DrawSmallText(rt::Str(d), x - 5, 57, 1);
    }

    // The centroid of the compression zone.
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(gui::QBColor(12));
    p.Circle(X(s.cx), Y(s.cy), 3, gui::QBColor(15));
    p.SetFillStyle(gui::vbFSTransparent);

    // The stress diagram right of the section.
    const double base = W2 + 100;
    p.Line(base, Y(w.PolygonMinY), base, Y(w.PolygonMaxY), gui::QBColor(12));
    // Pixels per unit of stress, chosen so that a bar at fyd reaches W2 / 8 from the base line:
    // 62.5 pixels for a W2 of 500. Without a design strength the arrows have no length.
    const double k = s.fyd > 0 ? W2 / s.fyd / 8 : 0;
    double topY = 1000, bottomY = -1000, topEnd = base, bottomEnd = base;
    for (std::int32_t i = 1; i <= bars.BarCount(); ++i) {
        const double py = Y(bars.Bars[static_cast<std::size_t>(i)].Y);
        // Finds the outermost bars in picture height and where their stress arrows end; the stress
        // line below is strung between these ends. Among bars at one height the first one counts.
        if (py < topY) {
            topY = py;
            topEnd = base + Stress(i) * k;
        }
        if (py > bottomY) {
            bottomY = py;
            bottomEnd = base + Stress(i) * k;
        }
    }
    double yNA = (s.yTop - s.c) * sc + y0, yTopPx = s.yTop * sc + y0;
    // The concrete block covers 0.85 of the way from the compressed edge to the neutral axis: an
    // edge at 400 and an axis at 300 put its end at 315.
    double yBlockPx = yTopPx - 0.85 * (yTopPx - yNA), yFc = s.cy * sc + y0;
    // For steel classes from 6 up these heights all fall on the centroid, so the block shrinks to
    // a line there.
    if (steel >= 6) yNA = yTopPx = yBlockPx = yFc = Y(centre.CentreY);
    p.Line(W2 + 101, yTopPx, W2 + 130, yBlockPx, gui::QBColor(9), gui::BoxMode::Filled);
    p.SetDrawWidth(2);
    DrawArrowWithText("    Fc", base, yFc, W2 + 200, yFc, 12);

    // Moment vectors from the section's centroid, both pointing up.
    const double Px = X(centre.CentreX), Py = Y(centre.CentreY);
    // Each vector's length is its moment's share of Mg times 100 pixels: Mx 30 against Mg 50 gives
    // 60. A zero Mg gives no length instead of a division by zero.
    const double Lx = s.Mg != 0 ? std::fabs(Mx / s.Mg) * 100 : 0, Ly = s.Mg != 0 ? std::fabs(My / s.Mg) * 100 : 0;
    double vx[2] = {Lx * std::cos(s.Theta), Lx * std::sin(s.Theta)};
    double vy[2] = {Ly * std::cos(s.Theta - M_PI / 2), Ly * std::sin(s.Theta - M_PI / 2)};
    for (double* v : {vx, vy})
        if (v[1] > 0) v[0] = -v[0], v[1] = -v[1];
    DrawArrowWithText("Mx", Px, Py, Px + vx[0], Py + vx[1], 12);
    DrawArrowWithText("My", Px, Py, Px + vy[0], Py + vy[1], 12);

    p.SetDrawWidth(1);
    p.SetDrawStyle(gui::vbDashDot);
    p.Line(x0 - 20, yNA, W2 + 120, yNA, gui::QBColor(13));
    p.SetDrawStyle(gui::vbSolid);

    // The steel stress line between the yield heights.
    const double a = s.c * s.fyd / 6000 * sc;
    double yA = yNA - a;
    const double yB = yNA + a;
    // When the top bar lies inside the yield distance the slope starts at that bar; otherwise the
    // line first runs upright at the bar's stress down to yA.
    if (topY >= yA) yA = topY;
    else p.Line(topEnd, topY, topEnd, yA, gui::QBColor(8));
    p.Line(topEnd, yA, bottomEnd, yB, gui::QBColor(8));
    if (bottomY > yB) p.Line(bottomEnd, yB, bottomEnd, bottomY, gui::QBColor(8));
    for (std::int32_t i = 1; i <= bars.BarCount(); ++i) {
        const double py = Y(bars.Bars[static_cast<std::size_t>(i)].Y);
        DrawArrowWithText("", base, py, base + Stress(i) * k, py, 14);
    }

    // The capacity line and the labels.
    p.SetForeColor(gui::QBColor(14));
    // Capacity is divided by 100000 to come from kg·cm to t·m, then goes to the chosen unit:
    // 2500000 reads 25 with a factor of 1.
    const double MF = common::NumberText.MomentUnitFactor;
    const std::string unit = model::Options.MomentUnitText;
    std::string line = "Mr=" + common::FormatNum(s.Capacity * MF / 100000, "####0.###") + unit;
    // Under design code 3 the reduction factor is written out with its product: 0.9 × 25 = 22.5.
    if (common::Materials.DesignCodeIndex == 3) {
        const double phi = common::Materials.PhiFactors[3];
        line = "Mr=" + common::FormatNum(phi, "#0.##") + "×" + common::FormatNum(s.Capacity * MF / 100000, "####0.###") + "=" +
               common::FormatNum(phi * s.Capacity * MF / 100000, "####0.###") + unit;
    }
    if (s.SumN == 0)
        line += N > 0 ? LangText(" BASINC KIRILMASI", " COMPRESSION FAILURE") : LangText(" CEKME KIRILMASI", " TENSION FAILURE");
    TextOutFont(line, 30, 6, 1);
    // TextOutFont is given text cells here, so pixels are divided by 8 across and by 16 down: a
    // height of 200 becomes row 12.
    TextOutFont("fyd=" + common::FormatNum(s.fyd, "####0.#"), Round(W2 / 8), std::floor(topY / 16), 0);
    TextOutFont(LangText("T.E.", "N.A."), Round(W2 / 8), std::floor(yNA / 16), 0);
    TextOutFont("0,85.fcd", Round((W2 + 120) / 8), Round(bottomY / 16) + 3, 0);

    // The direction cell after the sheet's cells.
    SheetMouseState& m = SheetMouse;
    // The cell takes the number after the last one in use. Cell i has its left and top in slots 11
    // + i and its right and bottom in 22 + i, so cell 3 uses 14 and 25; past cell 10 nothing is
    // added.
    const std::int32_t i = Round(m.SheetAreaCount) + 1;
    if (i >= 1 && i <= 10) {
        m.SheetAreasX[11 + i] = 220;
        m.SheetAreasX[22 + i] = 270;
        m.SheetAreasY[11 + i] = 40;
        m.SheetAreasY[22 + i] = 60;
        DrawCellFrame3D(i);
    }
    p.SetForeColor(gui::QBColor(1));
    TextOutFont(LangText("YÖN ", "DIR."), 30, 4, 1);
}

void CombinationForceTable(ReportLines& L) {
    const SectionAnalysisResult& s = SectionAnalysis;
    const double SF = model::Options.StressUnitFactor;
    const std::string su = model::Options.StressUnitText;
    L.SetCaption(LangText("DONATI ETKILERI", "REBAR EFFECT   "));
    L.Clear();
    L.AddItem("fyd=" + common::FormatNum(s.fyd * SF, "####0.#") + su + "  fcd=" + common::FormatNum(s.fcd * SF, "####0.#") + su);
    L.AddItem("Ac=" + common::FormatNum(s.Ac, "#####0.#") + " cm²    T.E.=" + common::FormatNum(s.yTop - s.c, "###0.#") + " cm");
    L.AddItem("Fc=Ac . 0,85 . fcd =" + common::FormatNum(s.Fc / 1000, "#####0.###") + " t");
    L.AddItem(LangText("DONATI KUVVETLERI", "REBAR FORCES     "));
    L.AddItem("ÚÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    L.AddItem("¡ no  ¡  Y (m)  ¡  Fi (t) ¡  Fi . Y ¡");
    L.AddItem("ÃÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    const std::int32_t n = ColumnBars.BarCount();
    std::vector<std::int32_t> order(static_cast<std::size_t>(n));
    // Bars are numbered from 1. The stable sort keeps bars with equal lever arms in number order.
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) { return Lever(a) < Lever(b); });
    double sumF = 0, sumM = 0;
    // Eight characters and a space fill the nine between the frame's upright lines; a change of
    // width has to be made in the ruled lines too.
    const auto cell = [](double v, int decimals) { return common::FieldNum(v, 8, decimals) + " ¡"; };
    for (const std::int32_t i : order) {
        const double y = Lever(i), F = BarArea(i) * Stress(i);
        // Forces come in kg and levers in cm, shown as t and t·m. A 16 mm bar at 3650 gives 7.336
        // t, and at a lever of 20 cm 1.467 t·m.
        sumF += F / 1000;
        sumM += y * F / 100000;
        L.AddItem("¡" + common::FieldNum(static_cast<double>(i), 4, 0) + " ¡" + cell(y / 100, 2) + cell(F / 1000, 3) +
                  cell(y * F / 100000, 3));
    }
    L.AddItem("ÃÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    L.AddItem("¡" + LangText("CELIK", "STEEL") + "¡         ¡" + cell(sumF, 3) + cell(sumM, 3));
    L.AddItem("¡" + LangText("BETON", "CONCR") + "¡" + cell(s.zc / 100, 3) + cell(s.Fc / 1000, 3) + cell(s.zc * s.Fc / 100000, 3));
    L.AddItem("ÃÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    // The totals are those of the analysis itself, not the sum of the two rows above, so rounding
    // or a remaining imbalance can show between them.
    L.AddItem("¡" + LangText("  TOPLAM       ", "  TOTAL        ") + "¡" + cell(s.SumN / 1000, 3) + cell(s.SumM / 100000, 3));
    L.AddItem("ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    L.Finish();
}

}  // namespace virmon
