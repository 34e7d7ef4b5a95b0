// The column pass of the structural-system checks: per ".COL" record its
// section, plan position, wall direction and base crossing; its shears in
// the building's directions into the storey shear table; the plan extremes
// and gravity load of its row; the storey areas; and the wall table line of
// a wall modelled as a column.

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/fea/element_case_drifts.h"
#include "dralip/chapters/seismic/column_end_forces.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/engine/number_fields.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::seismic::syscheck {

using VM = model::VerticalMemberRecord;
namespace sf = model::sheetfields;

namespace {

// One column as the pass sees it.
struct ColumnVisit {
    // J is the record number, and it also indexes the column table. St and P are the storey and
    // node parts of the column's number. Kind 2 is round, 3 a polygon, and other values are
    // handled as a rectangle.
    long J = 0, St = 0, P = 0, Kb = 1, Kind = 1;
    double A = 0, X = 0, Y = 0, Theta = 0, ThetaT = 0, C = 1, S = 0;
    // Wall direction as bits: 1 for x, 2 for y, 3 for both, 0 for a column that is no wall. Later
    // tests use c.D & 1 and c.D & 2, so the values must stay combinable.
    int D = 0;
    long T = 0, B = 0;
    bool CrossX = false, CrossY = false, RowOne = false;
    double Vx = 0, Vy = 0;
};

// Centre of a face split by an offset from the node: half the size towards
// the offset's side.
double FaceCentre(double offsetMm, double size) {
    // Offsets are divided by 10 to reach the unit of the size. Size 50 with offset -100 gives 25 -
    // 10 = 15, and with offset 100 it gives 10 - 25 = -15. A zero offset leaves the centre on the
    // node.
    if (offsetMm < 0) return size / 2 + offsetMm / 10;
    if (offsetMm > 0) return offsetMm / 10 - size / 2;
    return 0;
}

// Needs J, P and Kind set beforehand. Fills the area and, except for a round column, the wall
// direction; x and y return the centre relative to the node in the unit of the sizes, which the
// caller divides by 100 before adding the axis crossing.
void Section(Run& r, const VM& rec, ColumnVisit& c, double& x, double& y) {
    const model::ColumnEntry& e = model::Model.ColumnTable[c.J];
    const bool node = c.P >= 1 && c.P <= model::Model.NodeCount;
    const double angle = node ? sf::NodeAngle(static_cast<std::int32_t>(c.P)) : 0.0;
    const double ox = node ? sf::NodeOffsetX(static_cast<std::int32_t>(c.P)) : 0.0, oy = node ? sf::NodeOffsetY(static_cast<std::int32_t>(c.P)) : 0.0;
    const double b = e.SizeX, h = e.SizeY;
    if (c.Kind == 2) {
        // A second size of zero or less gives the full disc: b = 50 yields 50 * 3.14 * 50 / 4 =
        // 1962.5.
        const double t = h > 0 ? h : 0;
        c.A = (b - t) * 3.14 * b / 4;
        x = FaceCentre(ox, b);
        y = FaceCentre(oy, b);
        return;
    }
    if (c.Kind == 3) {
        // Polygon columns are numbered after the ordinary ones: with ColumnCount 120, record 123
        // is polygon entry 3. An entry out of range empties the shared work polygon, so the area
        // comes out as zero instead of that of the outline loaded last.
        const long entry = c.J - model::Model.ColumnCount;
        if (entry >= 1 && entry <= model::Model.PolygonColumnCount) LoadElementPolygon(sf::PolygonNo(static_cast<std::int32_t>(entry)));
        else common::WorkPolygon.WorkPolygonCount = 0;
        // The outline is turned before its extents are taken, because the wall direction below is
        // judged on the extents along the building's axes.
        common::RotatePolygon(angle / 57.2957795130823);
        common::PolygonExtents();
        const common::WorkPolygonState& w = common::WorkPolygon;
        double sx = 0, sy = 0, area = 0;
        // Cross-product sums over consecutive points. The loop ends at the pair Count - 1 and
        // Count, so the closing side is included when the last point repeats the first. Area and
        // moments change sign together with the point order, so the centroid is the same either
        // way; the sign of the area is dropped afterwards.
        for (long i = 1; i + 1 <= w.WorkPolygonCount; ++i) {
            const double xi = w.WorkPolygonX[i], yi = w.WorkPolygonY[i], xj = w.WorkPolygonX[i + 1], yj = w.WorkPolygonY[i + 1];
            const double k = xi * yj - xj * yi;
            sx += k * (xi + xj) / 6;
            sy += k * (yi + yj) / 6;
            area += k / 2;
        }
        const double cx = area != 0 ? sx / area : 0, cy = area != 0 ? sy / area : 0;
        c.A = std::fabs(area);
        x = cx + ox / 10;
        y = cy + oy / 10;
        const double wx = w.PolygonMaxX - w.PolygonMinX, wy = w.PolygonMaxY - w.PolygonMinY;
        // An extent must exceed 140 to count as a wall direction: 200 by 30 gives 1, 30 by 200
        // gives 2, 200 by 200 gives 3, and exactly 140 does not count.
        c.D = wx > 140 && wy > 140 ? 3 : wx > 140 ? 1 : wy > 140 ? 2 : 0;
        // The column table keeps a polygon column's direction from its
        // extents, for this run and for the chapters printed after it (no
        // entry of the polygon table asks to keep its own).
        r.ColumnDirection[static_cast<std::size_t>(c.J)] = c.D;
        if (decltype(model::PreparedMembers.Columns)::InRange(static_cast<std::int32_t>(c.J)))
            model::PreparedMembers.Columns[static_cast<std::int32_t>(c.J)].WallDirection =
                static_cast<decltype(model::ColumnDerived::WallDirection)>(c.D);
        return;
    }
    const double x0 = FaceCentre(ox, b), y0 = FaceCentre(oy, h);
    c.D = rec.Get(VM::WallDirection);
    c.A = b * h;
    const double tg = (h < b ? -angle : angle) / 57.29578;
    x = x0 * std::cos(tg) + y0 * std::sin(tg);
    y = x0 * std::sin(tg) + y0 * std::cos(tg);
}

// The member at each side of the row's plan extremes.
void PlanExtremes(const ColumnVisit& c) {
    if (c.T < 0 || c.T > model::MaxDiaphragmRows) return;
    DriftPointTables& t = DriftPoints;
    auto& ex = t.X[static_cast<std::size_t>(c.T)];
    auto& ey = t.Y[static_cast<std::size_t>(c.T)];
    auto& ia = t.MembersX[static_cast<std::size_t>(c.T)];
    auto& ib = t.MembersY[static_cast<std::size_t>(c.T)];
    const double j = static_cast<double>(c.J);
    // With finite element results the members are picked by largest drift, not by position. Slots
    // 3 and 4 hold the running maximum on the low and high side of the mass centre, slots 1 and 2
    // the coordinate that goes with it. Cases 1 and 2 compare u, cases 3 and 4 compare v. A column
    // exactly on the mass centre line belongs to neither side.
    if (model::ResultFiles.FeaResultsFlag == 1.0f) {
        const double yg = model::SeismicResults.MassCentreY[c.T], xg = model::SeismicResults.MassCentreX[c.T];
        for (int k = 1; k <= 4; ++k) {
            double u = 0, v = 0;
            fea::ElementCaseDrifts(static_cast<double>(c.J), k, u, v);
            if (k <= 2) {
                if (u > ex[3] && c.Y < yg) ex[3] = u, ex[1] = c.X, ia[1] = j;
                if (u > ex[4] && c.Y > yg) ex[4] = u, ex[2] = c.X, ia[2] = j;
            } else {
                if (v > ey[3] && c.X < xg) ey[3] = v, ey[1] = c.Y, ib[1] = j;
                if (v > ey[4] && c.X > xg) ey[4] = v, ey[2] = c.Y, ib[2] = j;
            }
        }
        return;
    }
    // Columns at the x ends go to MembersY and those at the y ends to MembersX, since a turning
    // floor moves in one direction according to the distance in the other. The comparisons are
    // strict, so on a tie the earlier record stays.
    if (c.X < ex[1]) ex[1] = c.X, ib[1] = j;
    if (c.X > ex[2]) ex[2] = c.X, ib[2] = j;
    if (c.Y < ey[1]) ey[1] = c.Y, ia[1] = j;
    if (c.Y > ey[2]) ey[2] = c.Y, ia[2] = j;
}

}  // namespace

// Adds a pair into two neighbouring cells, x at column and y at column + 1. The pass uses 3 for
// the shear of the columns in general and 1 for the share of the walls. A row outside the table is
// ignored, but the column index is not checked.
void AddRowShear(long row, double vx, double vy, int column) {
    auto& s = SystemTables.RowWallShear;
    if (row < 0 || static_cast<std::size_t>(row) >= s.size()) return;
    s[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] += vx;
    s[static_cast<std::size_t>(row)][static_cast<std::size_t>(column + 1)] += vy;
}

namespace {

// The wall's own moment is printed as a magnitude, while the beam share and the sum keep their
// sign.
std::string MomentCells(const Run& r, double own, double beams, double sum) {
    const double f = r.MomentUnit;
    return FieldNum(f * std::fabs(own), 9, 2) + "¡" + FieldNum(f * beams, 9, 2) + "¡" + FieldNum(f * sum, 9, 2) + "¡";
}

}  // namespace

std::string RatioCell(Run& r, double moment, double mo) {
    // A block without overturning moment has no ratio.
    if (mo == 0) return "    -   ¡";
    const double ratio = moment / mo;
    // The size of the ratio counts, not its sign: 40 against 100 gives 0.4 and is marked, while
    // exactly one third is not. OneThird is set here and not cleared, so one such cell marks the
    // whole run.
    if (std::fabs(ratio) > 1.0 / 3) {
        r.OneThird = 1;
        return FieldNum(ratio, 6, 3) + " ñ¡";
    }
    return FieldNum(ratio, 6, 3) + " ò¡";
}

std::string WallRatioCell(Run& r, long b, bool y, double moment) {
    if (r.Sds < 0.5f) return "    -   ¡";
    // With several blocks the block's own overturning moment holds from here on.
    const double blockMo = (y ? r.BlockMoY : r.BlockMoX)[static_cast<std::size_t>(b)];
    // mo refers to the run's own field, so the assignment outlasts this call. A later block whose
    // own moment is not positive is then measured against the value stored last.
    double& mo = y ? r.Moy : r.Mox;
    if (blockMo > 0 && r.Blocks > 1) mo = blockMo;
    return RatioCell(r, moment, mo);
}

std::string DashCells(const Run& r) {
    // The dashes fill the same widths as the number cells they replace: one cell of 10, or three
    // of 9 plus a ratio cell of 8 for code 6, each followed by its separator.
    if (!r.MomentCode()) return "     -    ¡";
    return std::string("    -    ¡    -    ¡    -    ¡") + (r.Code == 6 ? "    -   ¡" : "");
}

// Cuts by fixed position, so the cell widths must not change. For code 6 the head takes 22
// characters and the x moment ends at 32; 53 to 71 hold the x ratio and the y moment, and the y
// ratio starts at 92. The beam and sum cells between them drop out.
std::string WithoutBeamMomentCells(const std::string& line) { return rt::Left(line, 32) + rt::Mid(line, 53, 19) + rt::Mid(line, 92, 10); }

namespace {

// The wall table line of a wall modelled as a column, its sums and its
// edge-axis entries.
void WallRow(Run& r, const VM& rec, const ColumnVisit& c) {
    // Turns the bottom moments from the section's axes to the building's, with component 9 for x
    // and 11 for y, the same pair ColumnPass uses for the shears.
    double mx = c.C * rec.Get(VM::BottomMomentX, 9) - c.S * rec.Get(VM::BottomMomentY, 9);
    double my = c.S * rec.Get(VM::BottomMomentX, 11) + c.C * rec.Get(VM::BottomMomentY, 11);
    double mtx = 0, mty = 0, unusedX = 0, unusedY = 0;
    EndColumnSeismicForces(c.J, mtx, mty, unusedX, unusedY);
    if (ReportInputs.FeaOption * ReportInputs.ProjectFlagsBit0 > 0) mtx = std::fabs(mtx), mx = std::fabs(mx);
    my = std::fabs(my);
    mty = std::fabs(mty);
    // What the end forces give beyond the column's own moment counts as the beams' share: 100
    // against 70 leaves 30. Magnitudes have to be taken before this subtraction.
    double mkx = mtx - mx, mky = mty - my;
    if (r.ExcludeBeamMoments == 1) mkx = mky = 0;
    const long w = r.MomentCode() ? 17 : 6;
    // The label is padded with w blanks and then cut to w, so the cells after it start at the same
    // position whatever the label's length.
    std::string line = "   ¡" + rt::Left(common::ElementLetter("S") + MemberLabel(model::Model.ColumnTable[c.J].Number, r.ColumnDivisor) + common::Blanks(w), w) + "¡";
    // A skewed wall with a single direction loses the beam share in its weak direction: with own
    // moments 100 in x and 40 in y, 40 is below 50 and mky becomes 0.
    if (std::fabs(c.Theta) > 0.05 && c.D < 3) {
        if (std::fabs(my) < 0.5 * std::fabs(mx)) mky = 0;
        if (std::fabs(mx) < 0.5 * std::fabs(my)) mkx = 0;
    }
    // The row's block goes first; the column's own block is used when the row has none.
    long b = r.RowBlock(c.T);
    if (b == 0) b = c.Kb;
    b = r.BlockIndex(b);
    const long code779 = rec.Get(VM::EdgeWallByte), code752 = rec.Get(VM::EdgeWallCode2);
    int edge = 0;
    const auto direction = [&](bool y) {
        const bool cross = y ? c.CrossY : c.CrossX;
        // An aligned wall gets figures just where it crosses the base, while a skewed one gets
        // them in both directions. Dashes return 0 and add nothing to the sums.
        if (std::fabs(c.Theta) <= 0.05 && !cross) {
            line += DashCells(r);
            return 0.0;
        }
        const double own = y ? my : mx, beams = y ? mky : mkx, v = y ? c.Vy : c.Vx, sum = beams + own;
        (y ? r.SumMy : r.SumMx) += own;
        (y ? r.SumMky : r.SumMkx) += beams;
        (y ? r.SumVy : r.SumVx) += v;
        (y ? r.BlockWallVy : r.BlockWallVx)[static_cast<std::size_t>(b)] += v;
        if (!r.MomentCode()) {
            line += FieldNum(r.V.ForceUnit * v, 10, 2) + "¡";
            return sum;
        }
        (y ? r.BlockWallMy : r.BlockWallMx)[static_cast<std::size_t>(b)] += sum;
        line += MomentCells(r, own, beams, sum);
        if (r.Code == 6) line += WallRatioCell(r, b, y, sum);
        const long digit = y ? 2 : 1;
        // The tens digit of an edge code names its direction: 12 belongs to x, 21 to y.
        if (code779 / 10 == digit || code752 / 10 == digit) edge |= y ? 2 : 1;
        return sum;
    };
    // x must run before y, because each call appends its cells to the same line.
    const double mrx = direction(false), mry = direction(true);
    // Mode 2 wants the sums alone, so the line and the edge entries are skipped after the sums
    // have been added.
    if (r.Mode == 2) return;
    if (r.Code == 1 || r.Code == 5 || r.Code == 6 || r.Code == 8) {
        if (r.ExcludeBeamMoments == 1) line = WithoutBeamMomentCells(line);
        r.StoreLine(b, line);
        if (c.Kb < 17) r.BlockBits |= 1u << c.Kb;
    }
    if (r.Code == 6 && code779 != 0) {
        const double g = rec.Get(VM::BlockNumber);
        // Block and code share one number: block 3 with code 12 becomes 312. The block is the
        // record's own value here, without the replacement of 0 by 1.
        if (edge & 1) r.EdgeWalls.push_back({static_cast<double>(c.J), mrx, g * 100 + static_cast<double>(code779 / 10 == 1 ? code779 : code752)});
        if (edge & 2) r.EdgeWalls.push_back({static_cast<double>(c.J), mry, g * 100 + static_cast<double>(code779 / 10 == 2 ? code779 : code752)});
    }
}

}  // namespace

// The row shears, loads and areas are added to what the tables already hold, so they must be reset
// before the pass and a second run would double them.
void ColumnPass(Run& r) {
    const model::SeismicResultsState& s = model::SeismicResults;
    VM rec, lower;
    for (long j = 1; j <= r.ColumnRecords; ++j) {
        rt::Get(model::ColumnFileNo, j, rec);
        ColumnVisit c;
        c.J = j;
        c.Kb = rec.Get(VM::BlockNumber);
        if (c.Kb == 0) c.Kb = 1;
        ColumnForceMarks.Reported[static_cast<std::size_t>(j)] = 0;
        const long number = model::Model.ColumnTable[j].Number;
        // The column number packs storey and node: with a divisor of 1000, 3012 is storey 3, node
        // 12.
        c.St = number / r.ColumnDivisor;
        c.P = number - c.St * r.ColumnDivisor;
        const bool node = c.P >= 1 && c.P <= model::Model.NodeCount;
        c.Kind = node ? sf::NodeKind(static_cast<std::int32_t>(c.P)) : 1;
        double x = 0, y = 0;
        Section(r, rec, c, x, y);
        // Section has already stored a polygon's direction from its extents; the record's value
        // must not replace it.
        if (c.Kind != 3) r.ColumnDirection[static_cast<std::size_t>(j)] = rec.Get(VM::WallDirection);
        c.T = rec.Get(VM::DiaphragmRow);
        c.B = rec.Get(VM::SecondDiaphragmRow);
        if (node) {
            const std::int32_t a1 = sf::NodeAxis1(static_cast<std::int32_t>(c.P)), a2 = sf::NodeAxis2(static_cast<std::int32_t>(c.P));
            c.X = common::AxisCrossX(a1, a2) + x / 100;
            c.Y = common::AxisCrossY(a1, a2) + y / 100;
        }
        const double angle = node ? sf::NodeAngle(static_cast<std::int32_t>(c.P)) : 0.0;
        c.ThetaT = c.Kind == 1 ? angle / 57.29578 : 0;
        const double lt = r.RowLevel(c.T);
        const long sb = rec.Get(VM::BottomStorey);
        const double lb = r.StoreyLevel(sb);
        // A column crosses the base when its top row lies more than 0.5 above the base level and
        // its foot is at storey 0 or no more than 0.5 above that level. Base 0, foot 0.3 and top 3
        // cross. The base level may differ between x and y.
        if (lt > r.V.BaseLevelX + 0.5 && (std::fabs(c.ThetaT) > 0.05 || (c.D & 1)) && (sb == 0 || lb <= r.V.BaseLevelX + 0.5)) c.CrossX = true;
        if (lt > r.V.BaseLevelY + 0.5 && (std::fabs(c.ThetaT) > 0.05 || (c.D & 2)) && (sb == 0 || lb <= r.V.BaseLevelY + 0.5)) c.CrossY = true;
        c.RowOne = c.St > 1 && c.B == 0;

        // Gravity load of the row.
        if (c.T >= 0 && c.T <= model::MaxDiaphragmRows)
            DriftPoints.VerticalLoad[static_cast<std::size_t>(c.T)] += rec.Get(VM::AxialForce, 1) + model::StoreyLiveLoadFactor(static_cast<std::int32_t>(c.St)) * rec.Get(VM::AxialForce, 2);
        // Plan extremes; a column whose flags have bit 0 set takes no part.
        const bool onBase = sb == 0 && std::fabs(sf::ColumnBaseLevel(static_cast<std::int32_t>(j)) - r.StoreyLevel(0)) <= 3;
        const bool leftOut = (sf::ColumnFlags(static_cast<std::int32_t>(j)) & 1) != 0;
        // A column above storey 1 with neither a joint nor a member below is passed over unless it
        // stands on the base. The exclusion flag wins over both conditions.
        if (!leftOut && (onBase || !(c.St > 1 && rec.Get(VM::BottomJoint) == 0 && rec.Get(VM::MemberBelow) == 0))) PlanExtremes(c);

        c.Theta = 0;
        if (c.Kind == 1) {
            const model::ColumnEntry& e = model::Model.ColumnTable[j];
            // The angle is taken relative to the longer side, hence the change of sign. Round and
            // polygon columns keep 0, so their forces pass through the rotation unchanged.
            c.Theta = (e.SizeY < e.SizeX ? angle : -angle) / 57.29578;
        }
        c.C = std::cos(c.Theta);
        c.S = std::sin(c.Theta);
        const auto shears = [&](const VM& q) {
            c.Vx = q.Get(VM::ShearX, 9) * c.C - q.Get(VM::ShearY, 9) * c.S;
            c.Vy = q.Get(VM::ShearX, 11) * c.S + q.Get(VM::ShearY, 11) * c.C;
        };
        shears(rec);
        // A wall of no block whose base shear turned negative takes the
        // shears of the piece its record names.
        if (r.RowBlock(c.T) == 0 && ((c.Vx < 0 && c.Vy < 0 && c.D == 3) || (c.Vx < 0 && (c.D & 1)) || (c.Vy < 0 && (c.D & 2)))) {
            // Despite its name, lower receives the record given by MemberAbove. Its shears are
            // turned with the present column's angle and still booked on the present column's row.
            const long next = rec.Get(VM::MemberAbove);
            if (next > 0 && next <= r.ColumnRecords) {
                rt::Get(model::ColumnFileNo, next, lower);
                r.UpperBaseRow[static_cast<std::size_t>(r.BlockIndex(c.Kb))] = lower.Get(VM::DiaphragmRow);
                shears(lower);
            }
        }
        // The general sums take the signed shears, so this must come before negative wall shears
        // are set to zero below. The wall sums and WallRow work with the zeroed values.
        AddRowShear(c.T, c.Vx, c.Vy, 3);
        if (c.RowOne) AddRowShear(1, c.Vx, c.Vy, 3);
        if (c.Vx < 0 && (std::fabs(c.Theta) > 0.05 || (c.D & 1))) c.Vx = 0;
        if (c.Vy < 0 && (std::fabs(c.Theta) > 0.05 || (c.D & 2))) c.Vy = 0;
        const int dw = rec.Get(VM::ReachesWallHeight) > 0 ? c.D : 0;
        // A skewed wall that reaches the wall height counts in both directions, an aligned one
        // just in those its direction bits name.
        const bool wallX = (std::fabs(c.Theta) > 0.05 && dw > 0) || (dw & 1), wallY = (std::fabs(c.Theta) > 0.05 && dw > 0) || (dw & 2);
        AddRowShear(c.T, wallX ? c.Vx : 0, wallY ? c.Vy : 0, 1);
        if (c.RowOne) AddRowShear(1, wallX ? c.Vx : 0, wallY ? c.Vy : 0, 1);

        if ((c.CrossX || c.CrossY) && rec.Get(VM::ReachesWallHeight) > 0 && c.D > 0) WallRow(r, rec, c);

        // Storey areas over the storeys the column spans.
        StructuralSystemTables& t = SystemTables;
        // The foot storey itself is not included: a column from storey 1 to 3 adds its area to 2
        // and 3. Dividing by 10000 turns square centimetres into square metres.
        for (long k = sb + 1; k <= c.St && static_cast<std::size_t>(k) < t.ColumnArea.size(); ++k) {
            const std::size_t i = static_cast<std::size_t>(k);
            if (c.D <= 0) {
                t.ColumnArea[i] += c.A / 10000;
                if (rec.Get(VM::PanelLink) > 0) {
                    const int marks = model::PreparedMembers.Columns[j].PanelDirections;
                    // A column marked for both directions is counted as an x end zone.
                    if (marks & 1) t.EndZoneAreaX[i] += std::fabs(c.A) / 10000;
                    else if (marks & 2) t.EndZoneAreaY[i] += std::fabs(c.A) / 10000;
                }
            } else if (c.Kind != 3 || (rec.Get(VM::PolygonLegAreaX) <= 0 && rec.Get(VM::PolygonLegAreaY) <= 0)) {
                // The area is split by the wall's angle: 6000 at 30 degrees with direction 1 adds
                // about 0.52 to x and 0.30 to y. With direction 3 both lines apply, so an unturned
                // wall adds its full area to each.
                if (c.D & 1) t.WallAreaX[i] += std::fabs(c.A * c.C) / 10000, t.WallAreaY[i] += std::fabs(c.A * c.S) / 10000;
                if (c.D & 2) t.WallAreaX[i] += std::fabs(c.A * c.S) / 10000, t.WallAreaY[i] += std::fabs(c.A * c.C) / 10000;
            } else {
                // Polygon leg areas are used as recorded, without projection, because Theta is 0
                // for a polygon.
                if (c.D & 1) t.WallAreaX[i] += rec.Get(VM::PolygonLegAreaX) / 10000;
                if (c.D & 2) t.WallAreaY[i] += rec.Get(VM::PolygonLegAreaY) / 10000;
            }
        }
    }
    (void)s;
}

}  // namespace dralip::seismic::syscheck
