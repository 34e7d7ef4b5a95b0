/*
 * Builds the tie segments and hoop outline of one column, and the pixel outline of a tie around
 * two bar rows. ColumnTieLayout gathers the input, hands it to ColumnBarLayout and leaves the
 * result in the shared ColumnTies, so the hoop of the column laid out before is lost.
 * TieOutlineAroundBarRows stands apart: it reads the bars in ColumnBars, changes no shared state
 * and returns its lines. ColumnBars must hold the wanted column's bars before it is called.
 */
#include "virmon/column_results/column_ties.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/segment_crossing.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "model/geometry/column_outline.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/column_results/tie_segments.h"
#include "virmon/design/member_bars.h"

namespace virmon {

ColumnTieState ColumnTies;

namespace {

using VM = model::VerticalMemberRecord;
constexpr double Pi = 3.14159265358979323846;
constexpr double DegPerRad = 57.2957795130823;

struct Pt {
    double x = 0, y = 0;
};

double Dir(Pt from, Pt to) { return common::VectorAngle(from.x, to.x, from.y, to.y); }

// A point moved along the bisector of the angle from the direction to the
// previous point counter-clockwise to the direction to the next one, far
// enough to lie `offset` from both sides (a nearly folded corner moves
// `offset`); a negative offset moves the other way.
Pt Bisected(Pt prev, Pt p, Pt next, double offset, double* turn = nullptr) {
    const double a1 = Dir(p, prev);
    double a2 = Dir(p, next);
    // Keeps the sweep from a1 to a2 counter-clockwise, between 0 and a full turn, so the bisector
    // falls on the same side whatever the corner.
    if (a2 < a1) a2 += 2 * Pi;
    const double bis = a1 + (a2 - a1) / 2;
    if (turn) *turn = std::fabs(a1 - (a2 - Pi)) * DegPerRad;
    // The way along the bisector is offset over the sine of the half angle: at a right angle, 1.8
    // / 0.707 = 2.55. Below a sine of 0.1 the point would shoot far out, so the plain offset is
    // taken.
    double s = std::sin((a2 - a1) / 2);
    if (std::fabs(s) < 0.1) s = 1;
    const double r = std::fabs(offset / s) * (offset < 0 ? -1 : 1);
    return {p.x + r * std::cos(bis), p.y + r * std::sin(bis)};
}

}  // namespace

void ColumnTieLayout(std::int32_t column, double angle) {
    ColumnTieState& st = ColumnTies;
    // One layout for the drawings, the section editor and the take-off.
    TieSegmentInput in = TieSegmentInputOf(column, MemberBars.Options.BarCover);
    in.ShapeKind = ColumnShapeKindOf(column);
    in.Angle = angle;
    in.KeepClosedSlit = true;
    std::vector<std::array<double, 2>> hoop;
    ColumnBarLayout(in, st.Ties, hoop);
    st.HoopX.assign(1, 0);
    st.HoopY.assign(1, 0);
    // Starts at 1 because entry 0 of hoop is unused, like entry 0 of HoopX and HoopY.
    for (std::size_t k = 1; k < hoop.size(); ++k) {
        st.HoopX.push_back(hoop[k][0]);
        st.HoopY.push_back(hoop[k][1]);
    }
    // A shaped rectangle's single hoop: its four outline corners marked.
    if (in.ShapeKind == 1 && in.ShapeValue) {
        for (std::int32_t c = 1; c <= 4; ++c) {
            const std::int32_t k = model::ColumnOutlineSides.CornerIndex[c];
            // CornerIndex counts points from 1 while Points counts from 0; an index outside the
            // table is passed over.
            if (k >= 1 && k <= static_cast<std::int32_t>(st.Ties.Points.size()))
                st.Ties.Points[static_cast<std::size_t>(k - 1)].Flag = 1;
        }
    }
    // Rectangular and circular sections get no ties from bar lines.
    if (in.ShapeKind < 3) ColumnBars.BarLines.assign(1, ColumnBarLine{});
}

std::vector<PixelLine> TieOutlineAroundBarRows(double originX, double originY, double scale, std::int32_t rowA,
                                               std::int32_t rowB) {
    std::vector<PixelLine> out;
    std::vector<Pt> a, b;
    const ColumnBarState& s = ColumnBars;
    for (std::int32_t i = 1; i <= s.BarCount(); ++i) {
        const ColumnBar& bar = s.Bars[static_cast<std::size_t>(i)];
        const std::int32_t code = std::abs(bar.SideCode);
        const Pt p{static_cast<float>(originX + bar.X * scale), static_cast<float>(originY + bar.Y * scale)};
        if (code == rowA) a.push_back(p);
        else if (code == rowB) b.push_back(p);
    }
    std::vector<Pt> loop = a;
    // Row B is added backwards so that the loop goes out along one row and returns along the
    // other: 1 2 3 and 4 5 6 become 1 2 3 6 5 4. In plain order the sides would cross.
    loop.insert(loop.end(), b.rbegin(), b.rend());
    const std::size_t n = loop.size();
    if (n == 0) return out;
    double sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const Pt p = loop[j], q = loop[(j + 1) % n];
        sum += q.y * p.x - q.x * p.y;
    }
    // The sum is twice the signed area, so its sign tells which way the loop runs. It flips the
    // offset to make Bisected move outward for either sense.
    const double sigma = sum < 0 ? -1 : 1;
    const double D = 1.8 * scale * sigma;
    std::vector<Pt> off(n);
    for (std::size_t j = 0; j < n; ++j) {
        const Pt prev = loop[(j + n - 1) % n], next = loop[(j + 1) % n];
        const Pt o = Bisected(prev, loop[j], next, D);
        off[j] = {static_cast<float>(o.x), static_cast<float>(o.y)};
    }
    const auto px = [](double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); };
    for (std::size_t j = 0; j < n; ++j) {
        // The last point joins the first again, so n points give n lines and a closed tie.
        const Pt p = off[j], q = off[(j + 1) % n];
        out.push_back({px(p.x), px(p.y), px(q.x), px(q.y)});
    }
    return out;
}

}  // namespace virmon
