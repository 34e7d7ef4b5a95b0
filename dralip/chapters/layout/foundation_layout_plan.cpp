/*
 * Draws the foundation plan kind by kind on the current page, reading the model tables and, for
 * the beams on walls, the open result files. Positions come from axis crossings in plan metres,
 * sizes are mostly in centimetres, and PlanPage turns both into page millimetres, so the plan has
 * to be fitted to the page beforehand. Strips, footings and rectangular columns go through
 * LayoutRectangle, which leaves its corners in the shared LayoutShape; the single footings read
 * them back for their hip lines. Polygon columns pass through the shared work polygon in the same
 * way.
 */
#include "dralip/chapters/layout/foundation_layout_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/plan_outlines.h"
#include "dralip/chapters/layout/layout_primitives.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/footing_outline.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/column_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::layout {

namespace {

namespace ff = model::foundationfields;
using FR = model::FoundationRecord;
using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

// Holds plan metres or page millimetres, depending on where it comes from: N gives the first, P
// turns them into the second, and Line expects the second.
struct Pt {
    double x = 0, y = 0;
};

// Page millimetres per plan metre, so a size in centimetres is divided by 100 before it is scaled.
// With scale 10 and origin 2, plan X 3 lands at 50 mm.
double S() { return PlanPage.PlanScale; }
// A plan point (m) on the page (mm).
Pt P(double X, double Y) { return {S() * (X + PlanPage.PlanOriginX), S() * (Y + PlanPage.PlanOriginY)}; }
Pt P(Pt p) { return P(p.x, p.y); }
// The crossing of two axes given by their numbers, in plan metres and without the page origin.
Pt N(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }
void Line(Pt a, Pt b, int colour, int style, double width) { LayoutLine(a.x, a.y, b.x, b.y, colour, style, width); }

// The storey-free position of a member number.
std::int32_t PositionOf(std::int32_t number) {
    // With a divisor of 100, member 203 gives position 3 and member 200 gives 0. A zero divisor
    // would divide by zero below, so the number is then taken as the position itself.
    const std::int32_t d = model::Model.ColumnDivisor;
    if (d == 0) return number;
    return number - static_cast<std::int32_t>(std::floor(static_cast<double>(number) / d)) * d;
}

// A strip member along its own axis from its crossing with `start` to that
// with `end`: `first` and `second` its sides (cm), `before` and `beyond` the
// extensions past the two crossings (cm).
struct Strip {
    std::int32_t own = 0, start = 0, end = 0;
};

void DrawStrip(const Strip& s, double first, double second, double before, double beyond, int colour, double width) {
    const Pt A = N(s.own, s.start), E = N(s.own, s.end);
    const double length = std::hypot(E.x - A.x, E.y - A.y);
    // The slope is measured from the x axis for axes numbered above 2000 and from the y axis for
    // the others, which is why sine and cosine change places between the two kinds.
    const double theta = std::atan(common::AxisLine(s.own).Slope);
    double behind = before, ahead = length * 100 + beyond;
    // The member runs from its start crossing towards its end crossing, also
    // when that lies against the axis's direction.
    const double dx = s.own > 2000 ? std::cos(theta) : std::sin(theta), dy = s.own > 2000 ? std::sin(theta) : std::cos(theta);
    // A negative dot product means the end crossing lies against the axis direction. For a 4 m
    // strip with extensions 50 and 30, behind and ahead are 50 and 430 cm; swapped they are 430
    // and 50, and the rectangle still covers the same member.
    if ((E.x - A.x) * dx + (E.y - A.y) * dy < 0) std::swap(behind, ahead);
    const double x0 = A.x + PlanPage.PlanOriginX, y0 = A.y + PlanPage.PlanOriginY;
    // For axes above 2000 the rectangle's unit direction runs along the strip. For the others it
    // runs across it, so there the two sides fill the behind and ahead places and the lengths fill
    // the side places. At theta 0 such a strip runs along page y.
    if (s.own > 2000)
        LayoutRectangle(std::cos(theta), std::sin(theta), x0, y0, behind, ahead, first, second, colour, width);
    else
        LayoutRectangle(std::cos(theta), -std::sin(theta), x0, y0, first, second, behind, ahead, colour, width);
}

// The axis segment of a strip with its name at the middle.
void StripAxisAndName(const Strip& s, const std::string& name) {
    // The conversion to page millimetres comes first, so the label's shift of 1 and 2 is in
    // millimetres and does not depend on the plan scale.
    const Pt a = P(N(s.own, s.start)), b = P(N(s.own, s.end));
    Line(a, b, 4, 3, 1);
    LayoutLabel(rt::RTrim(name), (a.x + b.x) / 2 + 1, (a.y + b.y) / 2 - 2);
}

void MatPanels() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t i = 1; i <= decltype(m.SlabFoundationTable)::Upper; ++i) {
        const model::SlabFoundationEntry& f = m.SlabFoundationTable[i];
        const std::int32_t a1 = ff::MatAxis1(f), a2 = ff::MatAxis2(f), b1 = ff::MatAxis3(f), b2 = ff::MatAxis4(f);
        // A zero first axis marks the end of the table; entries after it are not looked at.
        if (a1 == 0) break;
        // The corners go round the panel, so the modulo step below closes the outline, and corners
        // 0-2 and 1-3 are the diagonals.
        const Pt c[4] = {P(N(a1, b1)), P(N(a1, b2)), P(N(a2, b2)), P(N(a2, b1))};
        for (int k = 0; k < 4; ++k) Line(c[k], c[(k + 1) % 4], 1, 0, 2);
        Line(c[0], c[2], 9, 0, 1);
        Line(c[1], c[3], 9, 0, 1);
        LayoutLabel(rt::RTrim(f.Label), (c[0].x + c[1].x + c[2].x + c[3].x) / 4 - 2, (c[0].y + c[1].y + c[2].y + c[3].y) / 4 + 2);
    }
}

void ContinuousFootings() {
    const model::ProjectModel& m = model::Model;
    using Table = decltype(m.ContinuousFootingTable);
    // Three passes over the table put the beam outlines after the last base, and the axes and
    // names after both. Each pass ends at the first entry with a zero axis.
    const auto strip = [](const model::ContinuousFootingEntry& e) {
        return Strip{ff::StripAxis(e), ff::StripStartAxis(e), ff::StripEndAxis(e)};
    };
    // The base outline, widened from the beam to the base width.
    for (std::int32_t i = 1; i <= Table::Upper && ff::StripAxis(m.ContinuousFootingTable[i]) != 0; ++i) {
        const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[i];
        const double Bf = ff::StripBaseWidth(e);
        double a = 0, b = 0;
        model::SplitFaces(ff::StripWebOffset(e), ff::StripWebWidth(e), a, b);
        // The web faces a and b are widened so that a + b equals the base width. With faces 10 and
        // 30 and a base of 120, side 1 gives 90 and 30, side 2 gives 10 and 110, and otherwise 50
        // and 70, which is 40 past either face.
        if (ff::StripEccentricSide(e) == 1) {
            a = Bf - b;
        } else if (ff::StripEccentricSide(e) == 2) {
            b = Bf - a;
        } else {
            a = (Bf + a - b) / 2;
            b = Bf - a;
        }
        DrawStrip(strip(e), a, b, ff::StripStartOverhang(e), ff::StripEndOverhang(e), 1, 1);
    }
    // The foundation beam outline.
    for (std::int32_t i = 1; i <= Table::Upper && ff::StripAxis(m.ContinuousFootingTable[i]) != 0; ++i) {
        const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[i];
        double a = 0, b = 0;
        model::SplitFaces(ff::StripWebOffset(e), ff::StripWebWidth(e), a, b);
        // The overhangs are those of the base, so the two outlines differ in width only and share
        // their end lines.
        DrawStrip(strip(e), a, b, ff::StripStartOverhang(e), ff::StripEndOverhang(e), 1, 1);
    }
    // The axis and the name.
    for (std::int32_t i = 1; i <= Table::Upper && ff::StripAxis(m.ContinuousFootingTable[i]) != 0; ++i)
        StripAxisAndName(strip(m.ContinuousFootingTable[i]), m.ContinuousFootingTable[i].Label);
}

void SingleFootings() {
    model::ProjectModel& m = model::Model;
    using Table = decltype(m.SingleFootingTable);
    const FootingLayoutsIndex layouts;
    for (std::int32_t i = 1; i <= Table::Upper && ff::FootingColumn(m.SingleFootingTable[i]) != 0; ++i) {
        // The footing entry is kept as it stands: the outline search may fill
        // in a size it finds missing.
        const model::SingleFootingEntry e = m.SingleFootingTable[i];
        // The column number carries its storey; the node table is indexed by the position alone.
        const std::int32_t k = PositionOf(ff::FootingColumn(e));
        if (!decltype(m.NodeTable)::InRange(k)) continue;
        const model::NodeEntry& node = m.NodeTable[k];
        const Pt X = N(node.XAxisId, node.YAxisId);
        const FootingGroup g = BuildFootingOutline(i);
        // Put back before the member test, so that a footing skipped there leaves its table entry
        // unchanged too.
        m.SingleFootingTable[i] = e;
        if (g.Member == 0) continue;
        // The column outline's reach (cm) from the node along the column's
        // direction (c, s) and across it, towards (s, -c) and the other way.
        const double c = g.Frame.CosOut, s = g.Frame.SinOut;
        // The frame's centre seen from the node, turned from metres into centimetres to match the
        // frame's reaches.
        const double dx = (g.Frame.CentreX - X.x) * 100, dy = (g.Frame.CentreY - X.y) * 100;
        const double along = dx * c + dy * s, across = dx * s - dy * c;
        // The frame's reaches count from its own centre, and these count from the node. With Left
        // and Right 25 and the centre 10 cm along, G is 15 and H is 35; their sum stays 50.
        const double G = g.Frame.Left - along, H = g.Frame.Right + along;
        const double J = g.Frame.Bottom + across, K = g.Frame.Top - across;
        const double x0 = X.x + PlanPage.PlanOriginX, y0 = X.y + PlanPage.PlanOriginY;
        // The base.
        double behind = 0, ahead = 0, one = 0, other = 0;
        // The base extents are worked out about the node from the column's reaches and the offset
        // mode, separately for the two directions.
        common::FootingExtents(ff::FootingSizeX(e), ff::FootingOffsetModeX(e), G, H, behind, ahead);
        common::FootingExtents(ff::FootingSizeY(e), ff::FootingOffsetModeY(e), J, K, one, other);
        LayoutRectangle(c, s, x0, y0, behind, ahead, one, other, 1, 1);
        // The corners are copied because the next rectangle overwrites LayoutShape. They are
        // stored before the quarter turn, so passing them to Line turns them just once.
        Pt outer[5];
        for (int q = 1; q <= 4; ++q) outer[q] = {LayoutShape.X[q], LayoutShape.Y[q]};
        // The top of the slope, 10 cm larger than the column outline.
        common::FootingExtents(G + H + 10, ff::FootingOffsetModeX(e), G, H, behind, ahead);
        common::FootingExtents(J + K + 10, ff::FootingOffsetModeY(e), J, K, one, other);
        LayoutRectangle(c, s, x0, y0, behind, ahead, one, other, 1, 1);
        // The hip lines.
        for (int q = 1; q <= 4; ++q) Line(outer[q], {LayoutShape.X[q], LayoutShape.Y[q]}, 9, 0, 1);
        // The point already contains the plan origin, so it is only scaled and must not go through
        // P. By now `one` belongs to the top rectangle, not to the base.
        LayoutLabel(rt::RTrim(e.Label), S() * (x0 - G / 100), S() * (y0 - one / 100));
    }
}

void TieBeams() {
    const model::ProjectModel& m = model::Model;
    using Table = decltype(m.TieBeamTable);
    for (std::int32_t i = 1; i <= Table::Upper && ff::TieAxis(m.TieBeamTable[i]) != 0; ++i) {
        const model::TieBeamEntry& e = m.TieBeamTable[i];
        const Strip s{ff::TieAxis(e), ff::TieStartAxis(e), ff::TieEndAxis(e)};
        double a = 0, b = 0;
        model::SplitFaces(ff::TieOffset(e), ff::TieWidth(e), a, b);
        // Tie beams have no extensions: the outline ends exactly at the two axis crossings.
        DrawStrip(s, a, b, 0, 0, 9, 1);
        StripAxisAndName(s, e.Label);
    }
}

// The beams that stand on the foundation walls of the ground storey.
void WallBeams() {
    const model::ProjectModel& m = model::Model;
    const model::ResultFileState& files = model::ResultFiles;
    // The record loop reads three files, so nothing is drawn unless panel records exist and the
    // three files are open.
    if (files.PanelRecordCount <= 0) return;
    if (!rt::Files.IsOpen(model::FoundationFileNo) || !rt::Files.IsOpen(model::PanelFileNo) || !rt::Files.IsOpen(model::BeamFileNo))
        return;
    FR foundation;
    VM wall;
    BR beam;
    for (std::int32_t r = 1; r <= files.FoundationRecordCount; ++r) {
        rt::Get(model::FoundationFileNo, r, foundation);
        const std::int32_t w = foundation.Get(FR::WallPanel);
        // The panel number is checked against the record count before it is used to read the panel
        // file.
        if (foundation.Get(FR::FoundationKind) != model::ContinuousFootingKind || w <= 0 || w > files.PanelRecordCount) continue;
        rt::Get(model::PanelFileNo, w, wall);
        const std::int32_t u = wall.Get(VM::PanelLink);
        // The panel's link serves both as record number in the beam file and as index in the beam
        // table. Walls whose bottom storey is above 0 are passed over.
        if (u <= 0 || wall.Get(VM::BottomStorey) > 0 || !decltype(m.BeamTable)::InRange(u)) continue;
        rt::Get(model::BeamFileNo, u, beam);
        // A beam without a column at either end is left out.
        if (beam.Get(BR::StartColumn) == 0 || beam.Get(BR::EndColumn) == 0) continue;
        const model::BeamEntry& e = m.BeamTable[u];
        double a = 0, b = 0;
        model::SplitFaces(e.FaceOffset, e.Width, a, b);
        DrawStrip({e.LineAxis, e.StartAxis, e.EndAxis}, a, b, 0, 0, 6, 2);
    }
}

// The first table entry standing at each column position (0 none), up to
// the first entry without a member number.
template <typename Table>
std::vector<std::int32_t> FirstAtPosition(const Table& table, long last, std::int32_t positions) {
    // Index 0 stays unused so that positions can be used directly; the max keeps a negative count
    // from becoming a huge size.
    std::vector<std::int32_t> first(static_cast<std::size_t>(std::max(positions, 0)) + 1, 0);
    for (long i = 1; i <= last; ++i) {
        const std::int32_t number = table[i].Number;
        if (number == 0) break;
        const std::int32_t k = PositionOf(number);
        // The earliest entry wins. With a divisor of 100, entries numbered 101, 102 and 201 give
        // entry 1 at position 1, since 201 falls on the same position and finds it taken.
        if (k >= 1 && k <= positions && first[static_cast<std::size_t>(k)] == 0) first[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(i);
    }
    return first;
}

std::string ColumnLabel(std::int32_t number) { return common::ElementLetter("S") + std::to_string(number); }

// The page offset of a column's near corner from its node for an offset
// code o (mm) and a size b (cm).
double NearCorner(double o, double b) {
    // A negative code puts the near face at that offset, zero centres the size on the node, and a
    // positive code fixes the far face. At scale 10 and size 50, codes -100, 0 and 100 give -1, -3
    // and -4 mm, rounded down to whole millimetres.
    if (o < 0) return std::floor(o * S() / 1000);
    if (o == 0) return std::floor(-b * S() / 200);
    return std::floor((o / 10 - b) * S() / 100);
}

void Columns() {
    const model::ProjectModel& m = model::Model;
    const std::int32_t positions = std::min<std::int32_t>(m.NodeCount, decltype(m.NodeTable)::Upper);
    // Both lookups are built once, so the node loop does not search the tables for each position.
    const std::vector<std::int32_t> polygons = FirstAtPosition(m.PolygonColumnTable, 4000, positions);
    const std::vector<std::int32_t> columns = FirstAtPosition(m.ColumnTable, decltype(m.ColumnTable)::Upper, positions);
    common::WorkPolygonState& w = common::WorkPolygon;
    for (std::int32_t k = 1; k <= positions; ++k) {
        const model::NodeEntry& node = m.NodeTable[k];
        const Pt X = N(node.XAxisId, node.YAxisId);
        const Pt p0 = P(X);
        const double ox = node.OffsetX, oy = node.OffsetY;
        if (node.Kind == 3) {
            const std::int32_t j = polygons[static_cast<std::size_t>(k)];
            if (j == 0) continue;
            const model::PolygonColumnEntry& e = m.PolygonColumnTable[j];
            // Loading fills the shared work polygon and the rotation changes it in place, so the
            // order matters, and the points are read before the next column loads its own.
            LoadElementPolygon(e.OutlineTag);
            common::RotatePolygon(node.Angle / 57.29578);
            const auto at = [&](std::int32_t i) {
                // Offsets in millimetres become centimetres, join the polygon's centimetres, and
                // the sum becomes metres: 50 mm and 20 cm give 0.25 m.
                return P(X.x + (ox / 10 + w.WorkPolygonX[i]) / 100, X.y + (oy / 10 + w.WorkPolygonY[i]) / 100);
            };
            for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) Line(at(i), at(i + 1), 4, 0, 2);
            LayoutLabel(ColumnLabel(e.Number), p0.x + 2, p0.y + 3);
            continue;
        }
        const std::int32_t j = columns[static_cast<std::size_t>(k)];
        if (j == 0) continue;
        const model::ColumnEntry& e = m.ColumnTable[j];
        const double b = e.SizeX, h = e.SizeY;
        // The label goes 2 mm past the far corner of the unturned column. At scale 10, size 50 and
        // offset 0 that is -3 + 4 + 2, so 3 mm beyond the node.
        const double Q = p0.x + NearCorner(ox, b) + 2 * std::floor(b * S() / 200) + 2;
        const double R = p0.y + NearCorner(oy, h) + 2 * std::floor(h * S() / 200) + 2;
        LayoutLabel(ColumnLabel(e.Number), Q, R);
        if (node.Kind == 2) {
            // For a round column the offsets move the centre itself; they are not split into
            // faces.
            const Pt c = P(X.x + ox / 1000, X.y + oy / 1000);
            LayoutCircle(c.x, c.y, b * S() / 200, 4, -1, 2);
            continue;
        }
        // Degrees become radians with the sign reversed: an angle of 90 points the column's first
        // side towards smaller page y.
        const double phi = -node.Angle / 57.29578;
        double behind = 0, ahead = 0, one = 0, other = 0;
        model::SplitFaces(ox, b, behind, ahead);
        model::SplitFaces(oy, h, one, other);
        LayoutRectangle(std::cos(phi), std::sin(phi), X.x + PlanPage.PlanOriginX, X.y + PlanPage.PlanOriginY, behind, ahead, one,
                        other, 4, 2);
    }
}

}  // namespace

void PrintFoundationLayoutPlan() {
    // A zero scale would put the whole plan on one point, so nothing is printed, not even the
    // title.
    if (PlanPage.PlanScale == 0) return;
    PrintLine(PrintableText(common::LangText("TEMEL APLIKASYON PLANI", "FOUNDATION LAY-OUT    ")), Engine.LineX, Engine.LineY, 10, 1);
    MatPanels();
    ContinuousFootings();
    SingleFootings();
    TieBeams();
    WallBeams();
    Columns();
}

}  // namespace dralip::layout
