/*
 * Draws one storey's plan by walking the model tables and sending lines, circles and labels to the
 * page. Plan points in metres come from axis crossings or stored records, and P turns them into
 * page millimetres with the shared PlanPage, so the page must be fitted before
 * PrintStoreyLayoutPlan is called. That function runs the drawing steps in a fixed order, and each
 * step picks its members by the storey part of their number. Arcs and polygon columns pass through
 * the shared scratch lists ArcLists and WorkPolygon, which have to be used before the next load or
 * arc calculation.
 */
#include "dralip/chapters/layout/storey_layout_plan.h"

#include <cmath>
#include <string>

#include "common/geometry/beam_sides.h"
#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/layout/foundation_layout_plan.h"
#include "dralip/chapters/layout/layout_primitives.h"
#include "dralip/chapters/layout/plan_fitting.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/outline_points.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::layout {

namespace {

using BR = model::BeamRecord;
using SR = model::SlabResultRecord;

// Holds either plan metres, as N returns, or page millimetres, as P returns. The type does not
// tell them apart, so a point from N must pass through P before it is drawn.
struct Pt {
    double x = 0, y = 0;
};

// Page millimetres per plan metre, read afresh at each call. Sizes in cm are therefore multiplied
// by S() / 100 and sizes in mm by S() / 1000: at scale 20 a width of 25 cm becomes 5 mm.
double S() { return PlanPage.PlanScale; }
// A plan point (m) on the page (mm).
Pt P(double X, double Y) { return {S() * (PlanPage.PlanOriginX + X), S() * (PlanPage.PlanOriginY + Y)}; }
Pt N(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }
double Length(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
void Line(Pt a, Pt b, int colour, int style, double width) { LayoutLine(a.x, a.y, b.x, b.y, colour, style, width); }

// Member numbers are storey times divisor plus a running number. The fallback also keeps a divisor
// of 0 out of the divisions.
std::int32_t Divisor(std::int32_t d, std::int32_t fallback) { return d > 0 ? d : fallback; }
// A storey index outside the table gives level 0 instead of reading past it.
double StoreyLevel(std::int32_t s) {
    using Storeys = decltype(model::Model.StoreyTable);
    return Storeys::InRange(s) ? model::Model.StoreyTable[s].Level : 0.0;
}

// The storey's heading (the first line of its entry in the project text)
// names the plan when it is longer than three characters; a short one gives
// way to the storey's label, the prefix of its member labels (the second
// line), followed by ". KAT". The plan's member labels use the same prefix.
void Title(std::int32_t s) {
    const model::StoreyEntry& e = model::Model.StoreyTable[s];
    const std::string name = rt::RTrim(e.Label);
    std::string title;
    // Trailing blanks are trimmed before this test, so they do not count towards the length.
    if (name.size() <= 3) {
        int offset = 0;
        title = ConvertTurkishChars(e.Name + common::LangText(". KAT KALIP APLIKASYON PLANI", ". STORY LAY-OUT"), offset);
    } else {
        title = name + common::LangText(" KAT KALIP APLIKASYON PLANI", " STORY LAY-OUT");
    }
    PrintLine(title, Engine.LineX, Engine.LineY, 10, 1);
}

void Slabs(std::int32_t s) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t d = Divisor(m.SlabDivisor, 100);
    for (std::int32_t k = 1; k <= decltype(m.FloorTable)::Upper; ++k) {
        const model::FloorEntry& f = m.FloorTable[k];
        // The first entry with number 0 ends the table, so entries behind a gap are not reached.
        if (f.Number == 0) break;
        // Both bounds are exclusive: with divisor 100, storey 2 takes numbers 201 to 299.
        if (!(d * s < f.Number && f.Number < d * (s + 1))) continue;
        // All four bounding axes are needed, since the corners are their crossings.
        if (f.V9 == 0 || f.V10 == 0 || f.V11 == 0 || f.V12 == 0) continue;
        SR rec;
        if (rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, k, rec);
        double x = 0, y = 0;
        // The record is a local copy because DrawSlabOutline may clear neighbours in it. The call
        // also sets the label point used next.
        DrawSlabOutline(k, rec, x, y);
        LayoutLabel(common::ElementLetter("D") + column_wall::MemberLabel(f.Number, d), x, y);
    }
}

void Openings(std::int32_t s) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t d = Divisor(m.SlabDivisor, 100);
    for (std::int32_t o = 1; o <= decltype(m.OpeningTable)::Upper; ++o) {
        const model::OpeningEntry& w = m.OpeningTable[o];
        if (w.V1 == 0) break;
        // V1 is used as the FloorTable index of the slab that holds the opening, so it is checked
        // before the lookup.
        if (w.V2 != 4 || w.V1 >= 10000 || !decltype(m.FloorTable)::InRange(w.V1)) continue;
        const model::FloorEntry& f = m.FloorTable[w.V1];
        if (f.Number / d != s) continue;
        const Pt A = N(f.V9, f.V11);
        // V4 and V6 are in cm. V7 is in tenths of a degree, as 572.95 is ten times the degrees in
        // a radian: 900 gives about 1.571, a quarter turn.
        const double width = w.V4 * S() / 100, length = w.V6 * S() / 100, t = w.V7 / 572.95;
        const auto whole = [](double v) { return static_cast<double>(rt::CLng(v)); };
        Pt c[4];
        // The start corner is offset in cm from the slab's own first corner, the crossing of V9
        // and V11. Each later corner is computed from one already made whole, so the order of
        // these four lines matters.
        c[0] = {whole(S() * (PlanPage.PlanOriginX + A.x + w.V3 / 100.0)), whole(S() * (PlanPage.PlanOriginY + A.y + w.V5 / 100.0))};
        c[1] = {whole(c[0].x + width * std::cos(t)), whole(c[0].y + width * std::sin(t))};
        c[2] = {whole(c[1].x - length * std::sin(t)), whole(c[1].y + length * std::cos(t))};
        c[3] = {whole(c[0].x - length * std::sin(t)), whole(c[0].y + length * std::cos(t))};
        for (int i = 0; i < 4; ++i) Line(c[i], c[(i + 1) % 4], 7, 0, 1);
        // The two diagonals mark the rectangle as an opening.
        Line(c[0], c[2], 7, 0, 1);
        Line(c[1], c[3], 7, 0, 1);
    }
}

// The polyline of a beam side along the arc at `offset` from the axis arc:
// from `from` through the arc points strictly between it and `to`.
Pt ArcSide(Pt T1, Pt T2, double G, double offset, Pt from, Pt to, bool firstFamily) {
    std::int32_t count = 16;
    double g = G;
    const std::int32_t n = common::ArcPoints(T1.x, T1.y, T2.x, T2.y, g, offset, 0, count);
    const auto& a = common::ArcLists;
    // Copied out of the shared lists, so the returned label point stays as it is when ArcSide runs
    // again for the other side.
    const Pt mid{a.ArcX[100], a.ArcY[100]};
    Pt last = from;
    // First-family beams are compared by Y and the others by X. Taking the minimum and maximum
    // lets the beam run in either direction.
    const double lo = firstFamily ? std::min(from.y, to.y) : std::min(from.x, to.x);
    const double hi = firstFamily ? std::max(from.y, to.y) : std::max(from.x, to.x);
    for (std::int32_t i = 1; i <= n; ++i) {
        const Pt q{a.ArcX[i], a.ArcY[i]};
        const double v = firstFamily ? q.y : q.x;
        // The arc is computed between the axis crossings, while the side may end elsewhere. Points
        // at or beyond its ends are dropped so that the line does not overshoot or double back.
        if (!(v > lo && v < hi)) continue;
        Line(last, q, 1, 0, 1);
        last = q;
    }
    // With no arc point between the ends, this single straight line is the whole side.
    Line(last, to, 1, 0, 1);
    return mid;
}

void Beams(std::int32_t s) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t d = Divisor(m.BeamDivisor, 1000);
    const double L = StoreyLevel(s);
    for (std::int32_t j = 1; j <= decltype(m.BeamTable)::Upper; ++j) {
        const model::BeamEntry& e = m.BeamTable[j];
        if (e.Number == 0) break;
        // 1: a beam of another storey only when this level lies within its depth.
        const std::int32_t h = e.Number / d;
        const double top = StoreyLevel(h) + e.StartLevel / 100.0, bottom = top - e.Depth / 100.0;
        // With a top at 6.00 m and a depth of 60 cm, the bottom is at 5.40 m, and the beam also
        // shows on a storey whose level is 5.70 m. The 0.1 m margins leave out a level that only
        // touches the top or bottom.
        if (h != s && (L > top - 0.1 || L < bottom + 0.1)) continue;
        if (e.LineAxis == 0 || e.StartAxis == 0 || e.EndAxis == 0) continue;
        // 2: the outline from the record, or from the axes when a side is degenerate.
        BR rec;
        if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, j, rec);
        // U is the start end and V the far end, while 1 and 2 are the two sides. The stored order
        // is U1, U2, V1, V2, so a side runs from point 1 to 3 or from 2 to 4.
        Pt U1 = P(rec.Get(BR::OutlineStoredX1), rec.Get(BR::OutlineStoredY1));
        Pt U2 = P(rec.Get(BR::OutlineStoredX2), rec.Get(BR::OutlineStoredY2));
        Pt V1 = P(rec.Get(BR::OutlineStoredX3), rec.Get(BR::OutlineStoredY3));
        Pt V2 = P(rec.Get(BR::OutlineStoredX4), rec.Get(BR::OutlineStoredY4));
        const double c = e.FaceOffset, b = e.Width;
        // The test is in page millimetres, so it depends on the scale: at 20 mm per metre, a side
        // shorter than 15 cm is replaced. The replacement runs from axis to axis.
        if (Length(U1, V1) < 3 || Length(U2, V2) < 3) {
            const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
            const double d1 = sides.First, d2 = sides.Second;
            const common::LineValue own = common::AxisLine(e.LineAxis);
            const common::LineValue start = common::AxisLine(e.StartAxis), end = common::AxisLine(e.EndAxis);
            const common::LineValue face1 = common::ParallelLine(own, d1), face2 = common::ParallelLine(own, d2);
            const auto cross = [](const common::LineValue& a, const common::LineValue& q) {
                double x = 0, y = 0;
                common::CrossLines(a, q, x, y);
                return P(x, y);
            };
            U1 = cross(face1, start);
            V1 = cross(face1, end);
            U2 = cross(face2, start);
            V2 = cross(face2, end);
        }
        // 3, 4: the axis line and the page distances of the two sides.
        const Pt T1 = P(common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
        const Pt T2 = P(common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis));
        const bool firstFamily = e.LineAxis <= 2000;
        double l = 0, mm = 0;
        // The offset c is in mm and the width b in cm. With c = 100, b = 25 and scale 20, mm is 2
        // and l is 3, together the 5 mm width. A negative c exchanges the two roles, and 0 splits
        // the width evenly.
        if (c > 0) {
            mm = c * S() / 1000;
            l = (b - c / 10) * S() / 100;
        } else if (c == 0) {
            l = mm = b * S() / 200;
        } else {
            l = std::fabs(c) * S() / 1000;
            mm = (b - std::fabs(c) / 10) * S() / 100;
        }
        // A face lying on the axis would give distance 0, so a small minimum keeps each distance
        // positive.
        if (l < 0.3) l = 0.3;
        if (mm < 0.3) mm = 0.3;
        Pt label;
        const double r = e.V16;
        if (r != 0) {
            // 5: a curved beam: its two sides as arcs.
            double G = r * S() / 1000;
            // The sign of the rise is reversed for the first axis family before it goes to the arc
            // calculation.
            if (firstFamily) G = -G;
            // Distances and end points must be swapped together, or a side would be drawn with the
            // other side's offset. The swapped distances also place the label below.
            if (r > 0) {
                std::swap(l, mm);
                std::swap(U1, U2);
                std::swap(V1, V2);
            }
            label = ArcSide(T1, T2, G, l, U1, V1, firstFamily);
            ArcSide(T1, T2, G, -mm, U2, V2, firstFamily);
        } else {
            // 6: a straight beam, its open ends and its axis line.
            Line(U1, V1, 1, 0, 1);
            Line(U2, V2, 1, 0, 1);
            // An end is closed with a line only when neither a column nor a crossing beam is
            // recorded there.
            if (rec.Get(BR::StartColumn) == 0 && rec.Get(BR::StartCrossBeam1) == 0 && rec.Get(BR::StartCrossBeam2) == 0) Line(U1, U2, 1, 0, 1);
            if (rec.Get(BR::EndColumn) == 0 && rec.Get(BR::EndCrossBeam1) == 0 && rec.Get(BR::EndCrossBeam2) == 0) Line(V1, V2, 1, 0, 1);
            Line(T1, T2, 4, 3, 1);
            label = {(T1.x + T2.x) / 2, (T1.y + T2.y) / 2};
        }
        // 7: the label.
        std::string letter = common::ElementLetter("K");
        if (e.V15 != 0 && rec.Get(BR::PanelRecord) > 0) letter = "P";
        // This comes after the panel test, so an entry beyond BeamCount takes this letter even
        // when it also qualifies as a panel.
        if (j > m.BeamCount) letter = common::ElementLetter("M");
        const std::string text = letter + column_wall::MemberLabel(e.Number, d);
        // The label is moved beyond the beam's side, to the right for the first family and along Y
        // for the others.
        if (firstFamily) LayoutLabel(text, label.x + mm + 0.3, label.y - 1);
        else LayoutLabel(text, label.x, label.y - l - 1);
    }
}

void Columns(std::int32_t s) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t d = Divisor(m.ColumnDivisor, 1000);
    const double L = StoreyLevel(s);
    for (std::int32_t k = 1; k <= decltype(m.ColumnTable)::Upper; ++k) {
        const model::ColumnEntry& e = m.ColumnTable[k];
        if (e.Number == 0) break;
        // 1: the columns of the storey and those passing through its level.
        const std::int32_t h = e.Number / d, n = e.Number - h * d;
        if (n < 1 || n > decltype(m.NodeTable)::Upper) continue;
        const model::NodeEntry& node = m.NodeTable[n];
        const double top = StoreyLevel(h);
        const std::int32_t lowerStorey = decltype(model::PreparedMembers.Columns)::InRange(k) ? model::PreparedMembers.Columns[k].BottomStorey : 0;
        // Without a bottom storey the column starts at the node's own level V6.
        const double lower = lowerStorey != 0 ? StoreyLevel(lowerStorey) : node.V6;
        // A column from 0 to 6 m also shows at level 3 m. One that merely ends or starts at this
        // level is drawn only if its number belongs to the storey.
        if (!(h == s || (top - 0.1 > L && lower + 0.1 < L))) continue;
        if (node.XAxisId == 0 || node.YAxisId == 0) continue;
        // 2: the face distances (cm) from the axis crossing.
        const double cx = node.OffsetX, cy = node.OffsetY, b = e.SizeX, hh = e.SizeY;
        double fL = 0, fR = 0, fN = 0, fF = 0;
        // The offset is in mm and the size in cm: an offset of -150 with size 40 gives 15 to the
        // left and 25 to the right, and +150 gives the reverse. The Y faces follow the same rule.
        if (cx < 0) {
            fL = std::fabs(cx) / 10;
            fR = b - fL;
        } else if (cx == 0) {
            fL = fR = b / 2;
        } else {
            fR = cx / 10;
            fL = b - fR;
        }
        if (cy < 0) {
            fN = std::fabs(cy) / 10;
            fF = hh - fN;
        } else if (cy == 0) {
            fN = fF = hh / 2;
        } else {
            fF = cy / 10;
            fN = hh - fF;
        }
        // 3: the label just beyond the far corner.
        const Pt X = N(node.XAxisId, node.YAxisId);
        const Pt p0 = P(X.x, X.y);
        // Left face plus full width plus 1 mm: at scale 20, with fL 15 and size 40, the label
        // starts 6 mm right of the crossing. It is printed before the section kind is tested, so
        // each kind gets one.
        LayoutLabel(common::ElementLetter("S") + column_wall::MemberLabel(e.Number, d),
                    p0.x + std::floor(-S() * fL / 100) + S() * b / 100 + 1, p0.y + std::floor(-S() * fN / 100) + S() * hh / 100 + 1);
        const std::int32_t kind = ColumnSectionKind(k);
        if (kind == 3) {
            // 4: a polygon column: its outline turned by the position's angle.
            const std::int32_t entry = k - m.ColumnCount;
            if (!decltype(m.PolygonColumnTable)::InRange(entry)) continue;
            // Loading fills the shared WorkPolygon, which the rotation then turns in place, so the
            // two calls must stay in this order.
            LoadElementPolygon(m.PolygonColumnTable[entry].OutlineTag);
            common::WorkPolygonState& w = common::WorkPolygon;
            if (w.WorkPolygonCount < 2) continue;
            common::RotatePolygon(node.Angle / 57.29578);
            // Only successive points are joined. No closing edge is added, so the outline closes
            // when its last point repeats the first.
            for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
                const Pt a = P(X.x + (w.WorkPolygonX[i] + cx / 10) / 100, X.y + (w.WorkPolygonY[i] + cy / 10) / 100);
                const Pt q = P(X.x + (w.WorkPolygonX[i + 1] + cx / 10) / 100, X.y + (w.WorkPolygonY[i + 1] + cy / 10) / 100);
                Line(a, q, 4, 0, 2);
            }
            continue;
        }
        // The angle is negated here, unlike the polygon branch, which turns by the positive angle.
        const double phi = -(node.Angle / 57.29578);
        if (kind == 2) {
            // 5: a circular column, the offsets a shift in millimetres.
            const Pt centre = P(X.x + cx / 1000, X.y + cy / 1000);
            // Dividing by 200 takes the diameter in cm to a page radius: 50 cm at scale 20 gives 5
            // mm. A second size of at least 1 and below the first adds a concentric inner circle.
            LayoutCircle(centre.x, centre.y, b * S() / 200, 4, -1, 2);
            if (hh >= 1 && hh < b) LayoutCircle(centre.x, centre.y, hh * S() / 200, 4, -1, 1);
        } else {
            // The position goes in as metres with the origin added but not scaled, unlike the
            // circle's centre, so P must not be applied to it.
            LayoutRectangle(std::cos(phi), std::sin(phi), PlanPage.PlanOriginX + X.x, PlanPage.PlanOriginY + X.y, fL, fR, fN, fF, 4, 2);
        }
    }
}

void DiaphragmCentres(std::int32_t s) {
    // Value 4 of header group 10 above 0: the building was analysed with the
    // 3D finite-element model.
    if (model::FiniteElementAnalysis(model::Model) == 1 && model::ResultFiles.FeaResultsFlag != 0) return;
    const model::SeismicResultsState& r = model::SeismicResults;
    const auto mark = [](const char* glyph, double X, double Y) {
        Pt p = P(X, Y);
        // The glyphs go straight to PrintLine, so the quarter turn is applied here: with a usable
        // height of 280, point (50, 100) moves to (100, 210).
        if (PlanPage.PlanRotated == 1) p = {p.y, Engine.UsablePageHeight - 20 - p.x};
        PrintLine(glyph, p.x, p.y, 12, 0);
    };
    for (std::int32_t c = 1; c <= r.DiaphragmCount && c <= 1111; ++c) {
        // A centre is marked only for rows of this storey whose flag is 0.
        if (r.DiaphragmStorey[c] != s || r.RowFlag[c] != 0) continue;
        mark("©", r.MassCentreX[c], r.MassCentreY[c]);
        mark("®", r.CentreX[c], r.CentreY[c]);
    }
}

}  // namespace

// Draws only edges with neither a support member nor a neighbour. The caller's record is changed
// on the way: a neighbour whose V13 differs from this slab's is cleared, which makes that edge
// free unless a member supports it.
void DrawSlabOutline(std::int32_t slab, SR& record, double& x, double& y) {
    const model::ProjectModel& m = model::Model;
    const model::FloorEntry& f = m.FloorTable[slab];
    const auto corner = [](std::int32_t a, std::int32_t b) {
        const Pt p = P(common::AxisCrossX(a, b), common::AxisCrossY(a, b));
        return Pt{std::floor(p.x), std::floor(p.y)};
    };
    // The first corner is repeated as the fifth, so edge k can run from c[k] to c[k + 1] without
    // wrapping.
    const Pt c[5] = {corner(f.V9, f.V11), corner(f.V10, f.V11), corner(f.V10, f.V12), corner(f.V9, f.V12), corner(f.V9, f.V11)};
    // The edges AB, BC, CD, DA with their fields of the record (DA, BC, AB, CD) and their rises.
    const int field[4] = {3, 2, 4, 1};
    const std::int16_t rise[4] = {f.V17, f.V18, f.V19, f.V20};
    for (int k = 0; k < 4; ++k) {
        std::int16_t neighbour = record.Get(SR::EdgeNeighbourSlab(field[k]));
        if (neighbour > 0 && decltype(m.FloorTable)::InRange(neighbour) && m.FloorTable[neighbour].V13 != f.V13) {
            neighbour = 0;
            record.Set(SR::EdgeNeighbourSlab(field[k]), std::int16_t{0});
        }
        if (record.Get(SR::EdgeSupportMember(field[k])) != 0 || neighbour != 0) continue;
        if (rise[k] == 0) {
            Line(c[k], c[k + 1], 9, 0, 1);
            continue;
        }
        // The rise is in mm, and its sign is reversed for the arc calculation.
        double G = -rise[k] * S() / 1000;
        std::int32_t count = 16;
        const std::int32_t n = common::ArcPoints(c[k].x, c[k].y, c[k + 1].x, c[k + 1].y, G, 0, 0, count);
        Pt last = c[k];
        // Drawing starts at the corner, so the list is taken from its second point. Sixteen
        // segments have 17 points, which is the upper bound.
        for (std::int32_t i = 2; i <= n && i <= 17; ++i) {
            const Pt q{common::ArcLists.ArcX[i], common::ArcLists.ArcY[i]};
            Line(last, q, 9, 0, 1);
            last = q;
        }
    }
    // The mean of the four corners, moved back by 1 mm in both directions.
    x = (c[0].x + c[1].x + c[2].x + c[3].x) / 4 - 1;
    y = (c[0].y + c[1].y + c[2].y + c[3].y) / 4 - 1;
}

void PrintStoreyLayoutPlan(std::int32_t storey) {
    // This test precedes the storey choice, so a scale of 0 suppresses the foundation plan as
    // well.
    if (PlanPage.PlanScale == 0) return;
    if (storey < 0) {
        PrintFoundationLayoutPlan();
        return;
    }
    if (storey == 0) return;
    Title(storey);
    Slabs(storey);
    Openings(storey);
    Beams(storey);
    Columns(storey);
    DiaphragmCentres(storey);
}

}  // namespace dralip::layout
