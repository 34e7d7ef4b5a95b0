/*
 * Derives the size, area and bar counts of a column section from its kind: rectangle, ring or
 * polygon. MemberSectionMarks fills the marks that select the counting rule, and
 * ClearHeightGeometry then applies them together with the spacing, cover and tie values of the
 * same rules. The polygon case loads, turns and measures the shared work polygon, so an outline
 * held there before is lost.
 */
#include "dralip/plan/section_bar_counts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "dralip/plan/outline_points.h"
#include "engineering/design/section_tie_legs.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"

namespace dralip {

using namespace model::sheetfields;

namespace {

const double kPi = 4 * std::atan(1.0);

// Int(x / w); a spacing of 0 or less leaves no room for further bars.
double Bars(double x, double w) { return w > 0 ? std::floor(x / w) : 0; }

void Rectangle(std::int32_t column, const SectionBarRules& r, double w, SectionBars& out) {
    const double b = Width(column), h = Depth(column);
    out.Flag = r.DirectionMask > 0 ? 1 : 0;
    out.B = b;
    out.H = h;
    out.Area = h * b * 1.0;
    out.FirstCount = out.SecondCount = 2;
    const double m = std::min(b, h), M = std::max(b, h);
    double first, second;
    if (out.Flag == 0 && (!r.ExistingBuilding || r.FlagByte == 0)) {
        // With sides 40 and 60, cover 4 and w = 20, the short side gives floor(35 / 20) + 2 = 3
        // and the long side floor(55 / 20) + 2 = 4.
        first = Bars(m - 2 * r.Cover + 3, w) + 2;
        if (m < r.BarSpacing || first < 2) first = 2;
        second = Bars(M - 2 * r.Cover + 3, w) + 2;
        if (M < r.BarSpacing || second < 2) second = 2;
    } else if (out.Flag == 0) {
        // Marked members of an existing building use fixed divisors, not cover or spacing: 40 by
        // 50 is compact and gets 4 and 4, 30 by 60 gets 3 and 5. Testing m first avoids dividing
        // by zero.
        if (m > 0 && M / m <= 1.3) {
            first = std::max(std::floor(m / 20) + 2, 4.0);
            second = std::max(std::floor(M / 20) + 2, 4.0);
        } else {
            first = std::floor(m / 30) + 2;
            second = std::floor(M / 20) + 2;
        }
    } else {
        first = std::floor(m / 20) + 2;
        second = std::max(Bars(M, w) + 1, 4.0);
    }
    // Until here `first` belongs to the shorter side. After the swap FirstCount belongs to h and
    // SecondCount to b, whichever is longer, as in the polygon case.
    if (b <= h) std::swap(first, second);
    out.FirstCount = first;
    out.SecondCount = second;
}

// Length taken off before bars are counted. `points` includes the closing point, so a
// four-cornered outline has 5 and gets 0.
double Allowance(double half, std::int32_t points) {
    if (half > 80 && points > 8) return 40;
    return points <= 6 ? 0 : 20;
}

}  // namespace

// Sets only these three marks; the other rules stay as the caller gave them. A column outside a
// table gets 0 for the mark read from it.
void MemberSectionMarks(std::int32_t column, SectionBarRules& rules) {
    const model::ProjectModel& m = model::Model;
    using Columns = decltype(model::PreparedMembers.Columns);
    rules.DirectionMask = Columns::InRange(column) ? model::PreparedMembers.Columns[column].WallDirection : 0;
    rules.ExistingBuilding = model::RetrofitProject(m) != 0;
    rules.FlagByte = decltype(m.ColumnTable)::InRange(column) ? m.ColumnTable[column].MaterialNumber : 0;
}

SectionBars ClearHeightGeometry(std::int32_t column, std::int32_t node, const SectionBarRules& rules) {
    SectionBars out;
    const double tie = rules.TieDiameter == 0 ? 8 : rules.TieDiameter;
    double w = rules.BarSpacing;
    // A cross-tie factor of 0 sets no limit of its own.
    if (rules.CrossTieFactor > 0) w = std::min(w, tie * rules.CrossTieFactor / 10);
    const std::int32_t kind = NodeSectionKind(node);
    if (kind == 1) {
        Rectangle(column, rules, w, out);
    } else if (kind == 2) {
        const double b = Width(column), h = Depth(column);
        const double inner = engineering::RingInnerDiameter(b, h);
        out.Area = (b * b - inner * inner) * kPi / 4;
        out.FirstCount = out.SecondCount = 2;
        out.B = out.H = b;
    } else if (kind == 3) {
        // Numbers above the column count are mapped back onto the columns, so count + 3 uses the
        // outline of column 3.
        const std::int32_t k = column > ColumnCount() ? column - ColumnCount() : column;
        LoadElementPolygon(PolygonNo(k));
        const common::WorkPolygonState& p = common::WorkPolygon;
        // Too few points for an area; the result keeps its defaults.
        if (p.WorkPolygonCount < 3) return out;
        common::RotatePolygon(NodeAngle(node) / 57.2957795130823);
        // Must follow the rotation, because B and H are the extents of the turned outline.
        common::PolygonExtents();
        const std::int32_t n = p.WorkPolygonCount;
        double a = 0, hx = 0, hy = 0;
        for (std::int32_t i = 1; i <= n - 1; ++i) {
            a += (static_cast<double>(p.WorkPolygonX[i]) * p.WorkPolygonY[i + 1] -
                  static_cast<double>(p.WorkPolygonX[i + 1]) * p.WorkPolygonY[i]) / 2;
            hx += std::fabs(static_cast<double>(p.WorkPolygonX[i]) - p.WorkPolygonX[i + 1]) / 2;
            hy += std::fabs(static_cast<double>(p.WorkPolygonY[i]) - p.WorkPolygonY[i + 1]) / 2;
        }
        // The sum is negative for one direction of travel round the outline, hence the absolute
        // value.
        out.Area = std::fabs(a);
        out.Flag = rules.DirectionMask >= 1 ? 1 : 0;
        out.B = static_cast<double>(p.PolygonMaxX) - p.PolygonMinX;
        out.H = static_cast<double>(p.PolygonMaxY) - p.PolygonMinY;
        if (out.Flag == 0) {
            const double ax = Allowance(hx, n), ay = Allowance(hy, n);
            // hx and hy are half the summed edge projections: a 40 by 60 rectangle gives 40 and
            // 60, hence 60 / 20 + 2 = 5 and 40 / 20 + 2 = 4. The quotients are not rounded here.
            out.FirstCount = (hy - ax) / 20 + 2;
            out.SecondCount = (hx - ay) / 20 + 2;
        } else {
            out.FirstCount = out.SecondCount = 2;
        }
    }
    return out;
}

}  // namespace dralip
