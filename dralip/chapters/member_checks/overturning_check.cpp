/*
 * Checks the building against overturning by seismic forces and prints the calculation.
 * PrintOverturningCheck sums force times height per storey, gets the weight, centre and extent of
 * the foundations from BuildingBaseOf, and compares the resisting moment of the vertical loads
 * about the weaker base edge with the seismic moment. The storey data must already be in
 * SeismicResults and NumberText; the foundation is written into row 0 of the former. Outline
 * routines share the single WorkPolygon buffer, so each outline must be used before the next one
 * is loaded.
 */
#include "dralip/chapters/member_checks/overturning_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/continuous_footing_outline.h"
#include "dralip/plan/footing_outline.h"
#include "dralip/plan/outline_points.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using model::Model;
namespace ff = model::foundationfields;

// Unit weight of the foundation concrete (t/m³) and the depth (cm) of the
// flange of a continuous footing wider than its web.
constexpr double FoundationUnitWeight = 2.5;
// In centimetres, and added only for the part of the base that is wider than the web.
constexpr double FlangeDepth = 30;
constexpr double RequiredRatio = 1.5;
constexpr double DegreesPerRadian = 57.29578;

struct Point {
    double x = 0, y = 0;
};
Point Crossing(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

void Widen(BuildingBase& base, double x, double y) {
    base.MinX = std::min(base.MinX, x);
    base.MaxX = std::max(base.MaxX, x);
    base.MinY = std::min(base.MinY, y);
    base.MaxY = std::max(base.MaxY, y);
}

// Signed area and centroid of work polygon points 1..n over its n − 1 edges;
// the centroid is (0, 0) for no area.
struct Centroid {
    double area = 0, x = 0, y = 0;
};
// The outline must repeat its first point at the end, because only the edges between listed points
// are summed. A closed 2 × 2 square at the origin gives A = 4, Sx = 4 and x = 1. Running the other
// way turns the sign of A, Sx and Sy together, so the centroid stays the same.
Centroid PolygonCentroid() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    double A = 0, Sx = 0, Sy = 0;
    for (std::int32_t i = 1; i + 1 <= w.WorkPolygonCount; ++i) {
        const double x1 = w.WorkPolygonX[i], y1 = w.WorkPolygonY[i], x2 = w.WorkPolygonX[i + 1], y2 = w.WorkPolygonY[i + 1];
        const double c = x1 * y2 - x2 * y1;
        A += c / 2;
        Sx += c * (x1 + x2) / 6;
        Sy += c * (y1 + y2) / 6;
    }
    // Fewer than two points, or an outline that encloses nothing, would otherwise divide by zero.
    if (A == 0) return {0, 0, 0};
    return {A, Sx / A, Sy / A};
}

// A column's offset from its axis crossing (cm) to the point that counts.
Point ColumnOffset(std::int32_t m) {
    const model::ColumnEntry& c = Model.ColumnTable[m];
    const std::int32_t divisor = Model.ColumnDivisor;
    // The column number without its storey part is the node index: 305 with divisor 100 gives 5. A
    // divisor of 0 leaves the number unchanged.
    const std::int32_t k = divisor > 0 ? c.Number - (c.Number / divisor) * divisor : c.Number;
    using Nodes = decltype(Model.NodeTable);
    if (!Nodes::InRange(k)) return {};
    const model::NodeEntry& n = Model.NodeTable[k];
    // Moves half the side back towards the axis: with a side of 50, an offset of −10 becomes 15
    // and +10 becomes −15. An offset of exactly 0 stays 0.
    const auto edge = [](double offset, double side) { return offset < 0 ? offset + side / 2 : offset > 0 ? offset - side / 2 : 0.0; };
    if (n.Kind == 3) {
        const std::int32_t row = m - Model.ColumnCount;
        Centroid g;
        // A row outside the polygon table leaves the centroid at (0, 0), so only the node's own
        // offset counts.
        if (row >= 1 && row <= Model.PolygonColumnCount) {
            dralip::LoadElementPolygon(Model.PolygonColumnTable[row].OutlineTag);
            g = PolygonCentroid();
        }
        return {n.OffsetX / 10.0 + g.x, n.OffsetY / 10.0 + g.y};
    }
    // Kind 2 has one size, used in both directions, and its angle plays no part.
    if (n.Kind == 2) return {edge(n.OffsetX / 10.0, c.SizeX), edge(n.OffsetY / 10.0, c.SizeX)};
    const double ex = edge(n.OffsetX / 10.0, c.SizeX), ey = edge(n.OffsetY / 10.0, c.SizeY);
    const double phi = (c.SizeX > c.SizeY ? -n.Angle : n.Angle) / DegreesPerRadian;
    return {ex * std::cos(phi) + ey * std::sin(phi), ex * std::sin(phi) + ey * std::cos(phi)};
}

std::string Line1(std::string_view text) { return Converted(text); }

void Row(const std::string& text) {
    // The cursor moves before printing, so LineY stays on the last printed line and the caller
    // adds its own gap after a table.
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

}  // namespace

// Returns the extent of the base in metres together with the total foundation weight and its
// centre. Columns only widen the extent; strips, single footings and mats also add weight W and
// the moments W·x and W·y, which are divided by the total at the end.
BuildingBase BuildingBaseOf() {
    BuildingBase base;
    double Sx = 0, Sy = 0;
    // The columns standing on the foundation.
    for (std::int32_t m = 1; m <= Model.ColumnTotal; ++m) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, m, r);
        // A column that starts above the lowest storey, or has a member below it, does not stand
        // on the foundation.
        if (r.Get(model::VerticalMemberRecord::BottomStorey) > 0 || r.Get(model::VerticalMemberRecord::MemberBelow) > 0) continue;
        const model::ColumnEntry& c = Model.ColumnTable[m];
        const std::int32_t divisor = Model.ColumnDivisor;
        const std::int32_t k = divisor > 0 ? c.Number - (c.Number / divisor) * divisor : c.Number;
        using Nodes = decltype(Model.NodeTable);
        if (!Nodes::InRange(k)) continue;
        const Point d = ColumnOffset(m);
        const Point p = Crossing(Model.NodeTable[k].XAxisId, Model.NodeTable[k].YAxisId);
        // Column offsets are in centimetres and axis crossings in metres, hence the division by
        // 100.
        Widen(base, p.x + d.x / 100, p.y + d.y / 100);
    }
    const common::WorkPolygonState& w = common::WorkPolygon;
    // Continuous footings.
    for (std::int32_t j = 1; j <= decltype(Model.ContinuousFootingTable)::Upper && ff::StripAxis(j) != 0; ++j) {
        AxisCornerPoints(j);
        // AxisCornerPoints has just filled the shared polygon, which w refers to. At most four
        // points are read, even if the outline holds more.
        for (std::int32_t i = 1; i <= std::min(w.WorkPolygonCount, 4); ++i) Widen(base, w.WorkPolygonX[i], w.WorkPolygonY[i]);
        const Point P1 = Crossing(ff::StripAxis(j), ff::StripStartAxis(j)), P2 = Crossing(ff::StripAxis(j), ff::StripEndAxis(j));
        // The axis crossings are in metres and the overhangs in centimetres.
        const double L = std::hypot(P2.x - P1.x, P2.y - P1.y) + ff::StripStartOverhang(j) / 100.0 + ff::StripEndOverhang(j) / 100.0;
        double section = static_cast<double>(ff::StripDepth(j)) * ff::StripWebWidth(j);
        // Depth 100, web 40 and base 120 give 4000 + 80 × 30 = 6400 cm². Over a length of 10 m
        // that is 6.4 m³, or 16 t with the unit weight of 2.5.
        if (ff::StripBaseWidth(j) > ff::StripWebWidth(j)) section += (ff::StripBaseWidth(j) - ff::StripWebWidth(j)) * FlangeDepth;
        const double W = L * section / 10000 * FoundationUnitWeight;
        base.Weight += W;
        Sx += W * (P1.x + P2.x) / 2;
        Sy += W * (P1.y + P2.y) / 2;
    }
    // Single footings, placed by their alignment against the columns they carry.
    const FootingLayoutsIndex layouts;
    for (std::int32_t j = 1; j <= decltype(Model.SingleFootingTable)::Upper && ff::FootingColumn(ff::Footing(j)) != 0; ++j) {
        const model::SingleFootingEntry& e = ff::Footing(j);
        const FootingGroup g = BuildFootingOutline(j);
        const double d1 = g.Frame.Left, d2 = g.Frame.Right, d3 = g.Frame.Bottom, d4 = g.Frame.Top;
        const double c = g.Frame.CosOut, s = g.Frame.SinOut;
        const double X0 = g.Frame.CentreX - ((d1 - d2) / 2) / 100, Y0 = g.Frame.CentreY - ((d3 - d4) / 2) / 100;
        const double A = ff::FootingSizeX(e), Bs = ff::FootingSizeY(e);
        // Extents of the footing from its reference point, starting with a centred one: A = 200
        // gives 100 on each side. Offset mode 1 with d2 = 30 gives 30 on the right and 170 on the
        // left; another non-zero mode fixes the left extent from d1 instead. The Y direction works
        // the same way with d4 and d3.
        double p = A / 2, q = A / 2, wv = Bs / 2, v = Bs / 2;
        if (ff::FootingOffsetModeX(e) == 1) q = d2, p = A - d2;
        else if (ff::FootingOffsetModeX(e) != 0) p = d1, q = A - d1;
        if (ff::FootingOffsetModeY(e) == 1) v = d4, wv = Bs - d4;
        else if (ff::FootingOffsetModeY(e) != 0) wv = d3, v = Bs - d3;
        const double corners[4][2] = {{-p, -wv}, {q, -wv}, {q, v}, {-p, v}};
        common::WorkPolygonState& wp = common::WorkPolygon;
        for (int i = 0; i < 4; ++i) {
            // The corners are turned by the frame's angle before they widen the base, so a rotated
            // footing counts with its real reach along X and Y.
            const double X = X0 + (c * corners[i][0] - s * corners[i][1]) / 100, Y = Y0 + (s * corners[i][0] + c * corners[i][1]) / 100;
            wp.WorkPolygonX[i + 1] = static_cast<float>(X);
            wp.WorkPolygonY[i + 1] = static_cast<float>(Y);
            Widen(base, X, Y);
        }
        wp.WorkPolygonCount = 4;
        // Sizes are in centimetres and the result in tonnes: a 200 × 200 footing 50 thick weighs 5
        // t. The second term adds half a metre of concrete over the rectangle of the carried
        // columns, 1.25 t for 100 × 100.
        const double W = ff::FootingThickness(e) * FoundationUnitWeight / 100 * A / 100 * Bs / 100 +
                         0.5 * (d1 + d2) * (d3 + d4) * FoundationUnitWeight / 10000;
        base.Weight += W;
        Sx += W * X0;
        Sy += W * Y0;
    }
    // Mats.
    for (std::int32_t j = 1; j <= decltype(Model.SlabFoundationTable)::Upper && ff::MatAxis1(j) != 0; ++j) {
        const std::int16_t a1 = ff::MatAxis1(j), a2 = ff::MatAxis2(j), b1 = ff::MatAxis3(j), b2 = ff::MatAxis4(j);
        // The crossings are listed going round the mat. Any order that jumps across it would make
        // the outline cross itself and falsify the area.
        const Point corners[4] = {Crossing(a1, b1), Crossing(a2, b1), Crossing(a2, b2), Crossing(a1, b2)};
        common::WorkPolygonState& wp = common::WorkPolygon;
        for (int i = 0; i < 4; ++i) {
            wp.WorkPolygonX[i + 1] = static_cast<float>(corners[i].x);
            wp.WorkPolygonY[i + 1] = static_cast<float>(corners[i].y);
            Widen(base, corners[i].x, corners[i].y);
        }
        // The first point is repeated because PolygonCentroid does not add a closing edge.
        wp.WorkPolygonX[5] = wp.WorkPolygonX[1];
        wp.WorkPolygonY[5] = wp.WorkPolygonY[1];
        wp.WorkPolygonCount = 5;
        const Centroid g = PolygonCentroid();
        // The area is signed by the direction of the outline, which depends on the order of the
        // axes, so its absolute value is taken. An area of 100 m² with thickness 50 cm gives 125
        // t.
        const double W = std::fabs(g.area) * ff::MatThickness(j) * FoundationUnitWeight / 100;
        base.Weight += W;
        Sx += W * g.x;
        Sy += W * g.y;
    }
    // Without foundation weight the centre is not calculated, which avoids a division by zero.
    if (base.Weight > 0) {
        base.CentreX = Sx / base.Weight;
        base.CentreY = Sy / base.Weight;
    }
    return base;
}

OverturningSums PrintOverturningCheck() {
    OverturningSums sums;
    model::SeismicResultsState& s = model::SeismicResults;
    // Limits the storey count before it is used as an index into the result arrays and the report
    // lines.
    const long N = std::clamp<long>(common::NumberText.SeismicStoreyCount, 0, 1111);
    const double u = model::Options.ForceUnitFactor, um = common::NumberText.MomentUnitFactor;
    double sumFx = 0, sumFy = 0;
    for (long i = 1; i <= N; ++i) {
        // Moments are summed in the program's own units. The unit factors are applied only where
        // values are printed, so the comparison at the end does not depend on the chosen units.
        sums.SeismicMomentX += s.DiaphragmLevel[i] * s.DesignForceX[i];
        sums.SeismicMomentY += s.DiaphragmLevel[i] * s.DesignForceY[i];
        sumFx += s.DesignForceX[i];
        sumFy += s.DesignForceY[i];
    }
    auto& lines = Engine.ReportTextLines;

    PrintPageHeader(0);
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(PrintableText(common::LangText("    DEPREM YAPI DEVRILME KONTROLU", "    SEISMIC TURN OVER CHECK      ")), x, Engine.LineY, 10, 1);
    Engine.LineY += 5;
    PrintLine(Converted(common::LangText("    Kat deprem momenti", "    Story seismic moment") + model::Options.MomentUnitText), x, Engine.LineY, 8, 1);
    Row(Line1("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
    Row(PrintableText(common::LangText("   ¡  Kat ¡  H (m) ¡     Fx    ¡     Fx . H  ¡  H (m) ¡     Fy    ¡     Fy . H  ¡",
                                       "   ¡Story ¡  H (m) ¡     Fx    ¡     Fx . H  ¡  H (m) ¡     Fy    ¡     Fy . H  ¡")));
    Row(Line1("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´"));
    for (long i = 1; i <= N; ++i) {
        const double H = s.DiaphragmLevel[i], Fx = s.DesignForceX[i], Fy = s.DesignForceY[i];
        // The byte \xA1 is written directly as the column rule, so these rows go to Row without
        // passing through Converted.
        lines[i] = "   \xA1" + common::StoreyRowLabel(i, 6) + "\xA1" + FieldNum(H, 7, 2) + " \xA1" + FieldNum(u * Fx, 10, 2) + " \xA1" +
                   FieldNum(u * Fx * H, 12, 2) + " \xA1" + FieldNum(H, 7, 2) + " \xA1" + FieldNum(u * Fy, 10, 2) + " \xA1" +
                   FieldNum(u * Fy * H, 12, 2) + " \xA1";
    }
    // Rows are built from the bottom up and printed in reverse, which puts the top storey first,
    // as in the building.
    for (long i = N; i >= 1; --i) Row(lines[i]);
    Row(Line1("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ"));
    Row(common::Blanks(18) + FieldNum(u * sumFx, 12, 2) + common::Blanks(2) + FieldNum(sums.SeismicMomentX * um, 12, 2) + common::Blanks(9) +
        FieldNum(u * sumFy, 12, 2) + common::Blanks(2) + FieldNum(sums.SeismicMomentY * um, 12, 2));
    Engine.LineY += 3;
    WriteTextLine("");

    // The base: the foundations become row 0.
    const BuildingBase base = BuildingBaseOf();
    // Row 0 of the shared results is overwritten here, so code that reads it afterwards finds the
    // foundation there.
    s.WeightG[0] = base.Weight;
    s.WeightQ[0] = 0;
    if (base.Weight > 0) {
        s.MassCentreX[0] = base.CentreX;
        s.MassCentreY[0] = base.CentreY;
    }
    // Without foundation weight the tables and sums start at storey 1, and the unset centre of row
    // 0 is never used.
    sums.FirstRow = base.Weight != 0 ? 0 : 1;
    // Each row takes the live-load participation of its own storey.
    const auto weight = [&](long j) {
        // With a live-load factor of 0.3, WeightQ 100 and WeightG 400 give 430. Row 0 is taken as
        // it is, because the foundation carries no live load of its own.
        return j == 0 ? s.WeightG[0] : model::StoreyLiveLoadFactor(common::NumberText.SeismicRowStorey[j]) * s.WeightQ[j] + s.WeightG[j];
    };
    double S1 = 0, S2 = 0, S3 = 0, S4 = 0;
    for (long j = sums.FirstRow; j <= N; ++j) {
        const double W = weight(j);
        // S1 and S2 are the moments of the weights about the lower and upper X edges of the base,
        // S3 and S4 the same for Y.
        S1 += W * std::fabs(s.MassCentreX[j] - base.MinX);
        S2 += W * std::fabs(s.MassCentreX[j] - base.MaxX);
        S3 += W * std::fabs(s.MassCentreY[j] - base.MinY);
        S4 += W * std::fabs(s.MassCentreY[j] - base.MaxY);
    }
    // The edge with the smaller moment governs, as the building turns over it more easily. Equal
    // moments take the upper edge.
    sums.PointX = S1 < S2 ? base.MinX : base.MaxX;
    sums.PointY = S3 < S4 ? base.MinY : base.MaxY;

    Engine.LineY += 5;
    // The second table is kept on one page: it asks for 3 units per storey plus 26 for headings,
    // totals and results, so five storeys need 41.
    if (Engine.LineY > Engine.UsablePageHeight - (3.0 * N + 26)) PrintPageHeader(1);
    Engine.LineY += 5;
    x = Engine.LineX;
    PrintLine(Converted(common::LangText("    Kat düşey yük momenti", "    Story vertical load moment") + model::Options.MomentUnitText +
                        "       X=" + common::FormatNum(sums.PointX, "####0.0##") + "m     Y=" + common::FormatNum(sums.PointY, "####0.0##") +
                        common::LangText("m   moment noktası", "m   moment point  ")),
              x, Engine.LineY, 8, 1);
    const std::string F = common::FormatNum(Model.LiveLoadFactor, "0.0");
    Row(Line1("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
    Row(PrintableText(common::LangText("   ¡ Kat  ¡  Wg+", "   ¡ Story¡  Wg+") + F + "·Wq ¡  Xg-X  ¡(Xg-X)·(Wg+" + F + "·Wq)¡  Yg-Y  ¡(Yg-Y)·(Wg+" + F +
                      "·Wq)¡"));
    Row(Line1("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´"));
    for (long j = sums.FirstRow; j <= N; ++j) {
        const double W = weight(j), dx = std::fabs(s.MassCentreX[j] - sums.PointX), dy = std::fabs(s.MassCentreY[j] - sums.PointY);
        // The sums are taken in the same loop that builds the rows, with the arms measured to the
        // chosen point. The printing loop after it must not add to them again.
        sums.ResistingX += W * dx;
        sums.ResistingY += W * dy;
        lines[j] = "   \xA1" + common::StoreyRowLabel(j, 6) + "\xA1" + FieldNum(u * W, 11, 2) + " \xA1" + FieldNum(dx, 7, 3) + " \xA1     " +
                   FieldNum(u * W * dx, 12, 2) + " \xA1" + FieldNum(dy, 7, 3) + " \xA1     " + FieldNum(u * W * dy, 12, 2) + " \xA1";
    }
    for (long j = N; j >= sums.FirstRow; --j) Row(lines[j]);
    Row(Line1("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ"));
    Row(common::Blanks(38) + FieldNum(sums.ResistingX * model::Options.ForceUnitFactor, 12, 2) + common::Blanks(16) +
        FieldNum(sums.ResistingY * um, 12, 2));
    Engine.LineY += 3;
    WriteTextLine("");

    // Guards the divisions below. If the seismic moment is zero in either direction, both ratio
    // lines are left out, while the tables already printed remain.
    if (sums.SeismicMomentX == 0 || sums.SeismicMomentY == 0) return sums;
    // The limit itself passes: 300 / 200 = 1.5 gets the first mark, although the text beside it
    // reads > 1.5.
    const auto verdict = [](double ratio) { return ratio >= RequiredRatio ? " > 1.5  \xF2" : " < 1.5  \xF1"; };
    const double rx = sums.ResistingX / sums.SeismicMomentX, ry = sums.ResistingY / sums.SeismicMomentY;
    Row(common::LangText("   X yönü devrilme kontrolu=", "   X dir. turnover control =") + common::FormatNum(sums.ResistingX, "#########0.0##") + "/" +
        common::FormatNum(sums.SeismicMomentX, "############0.0##") + "=" + common::FormatNum(rx, "###0.0##") + verdict(rx));
    Row(common::LangText("   Y yönü devrilme kontrolu=", "   Y dir. turn over check  =") + common::FormatNum(sums.ResistingY, "#########0.0##") + "/" +
        common::FormatNum(sums.SeismicMomentY, "############0.0##") + "=" + common::FormatNum(ry, "###0.0##") + verdict(ry));
    Engine.LineY += 3;
    WriteTextLine("");
    return sums;
}

}  // namespace dralip::member_checks
