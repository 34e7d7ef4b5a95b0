// The wall-panel passes of the structural-system checks: the coupled wall
// groups (their panels and end columns, centroid and overturning moments),
// the base forces of every ".SWL" panel with its end columns, its wall table
// line, the storey areas and the panels at the plan extremes of each row;
// then one line per coupled group.

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/fea/element_case_drifts.h"
#include "dralip/chapters/seismic/column_end_forces.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/engine/number_fields.h"
#include "dralip/plan/column_outline_points.h"
#include "engineering/seismic/seismic_base_row.h"
#include "engineering/seismic/wall_group_members.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/passes/section_type.h"
#include "model/project/member_flags.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::seismic::syscheck {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
namespace sf = model::sheetfields;

namespace {

// A panel's record, its beam and the values its passes share.
struct PanelVisit {
    // St is the storey at the panel's top, taken from its beam number, and Sb the storey at its
    // bottom. The passes reuse one PanelVisit for the whole loop, so its values hold only until
    // the next ReadPanel call.
    long I = 0, Beam = 0, St = 0, Sb = 0, Row = 0, Block = 0, Group = 0;
    PanelAxis Axis;
    VM Rec;
    BR BeamRec;
    // In m2, so that it adds up with column areas divided by 10000.
    double Area = 0;
    bool SteelSix = false;
    bool LeftOut = false;  // bit value 1 of the panel beam's flags word
};

// Returns false when the panel has no valid beam link. By then Rec is already the new panel's
// while the other members still belong to the one before, so callers must skip the panel. On
// success the global element material stays set to this panel's, and the passes put it back to 0
// after their loop.
bool ReadPanel(Run& r, long i, PanelVisit& p) {
    p.I = i;
    rt::Get(model::PanelFileNo, i, p.Rec);
    p.Beam = p.Rec.Get(VM::PanelLink);
    if (p.Beam < 1 || p.Beam > r.BeamRecords) return false;
    rt::Get(model::BeamFileNo, p.Beam, p.BeamRec);
    const model::BeamEntry& e = model::Model.BeamTable[p.Beam];
    // Must run before the next line, since CurrentSteelClass reflects the material selected last.
    common::SetElementMaterial(e.MaterialNumber);
    p.SteelSix = common::Materials.CurrentSteelClass == 6;
    p.LeftOut = model::PanelBeamLeftOut(model::Model, static_cast<std::int32_t>(p.Beam));
    // The number holds the storey in front of the position: with a divisor of 100, beam 312 gives
    // storey 3.
    p.St = e.Number / r.BeamDivisor;
    p.Sb = p.Rec.Get(VM::BottomStorey);
    p.Row = p.Rec.Get(VM::DiaphragmRow);
    // BlockIndex turns a block outside the tables into 0, so Block can index every per-block
    // vector directly.
    p.Block = r.BlockIndex(RecordBlock(r, p.Rec, true));
    p.Group = model::PreparedMembers.Beams[p.Beam].PanelGroup;
    p.Axis = PanelAxisOf(p.Beam);
    // Clear length between the supports times the width, which is in cm: a length of 5.0 with 0.25
    // of support at each end and a width of 25 gives 4.5 * 25 / 100 = 1.125.
    p.Area = (p.Axis.Length - p.BeamRec.Get(BR::StartSupportInner) - p.BeamRec.Get(BR::EndSupportInner)) * e.Width / 100.0;
    return true;
}

// The panel stands on the base of its direction.
bool ReachesBase(const Run& r, const PanelVisit& p) {
    // Family 1 runs in Y and is measured against the Y base. The top must lie more than 0.5 above
    // the base and the bottom no more than 0.5 above it. With a base at 300, a panel from 300 to
    // 600 qualifies and one from 600 to 900 does not. A bottom storey of 0 counts as standing on
    // the base.
    const double base = p.Axis.Family == 1 ? r.V.BaseLevelY : r.V.BaseLevelX;
    return r.StoreyLevel(p.St) > base + 0.5 && (p.Sb == 0 || r.StoreyLevel(p.Sb) <= base + 0.5);
}

// The position is the remainder of the column number: 312 with a divisor of 100 gives 12. Invalid
// columns and positions beyond the tables give 0, so the result can index EndCountX and EndCountY
// unchecked, and slot 0 collects what has no place of its own.
long Position(const Run& r, long column) {
    if (column < 1 || column > model::Model.ColumnTotal) return 0;
    const long n = model::Model.ColumnTable[column].Number;
    return r.PositionIndex(n - (n / r.ColumnDivisor) * r.ColumnDivisor);
}

// The range test comes first because it guards the index into ColumnDirection.
bool PlainColumn(const Run& r, long c) { return c >= 1 && c <= r.ColumnRecords && r.ColumnDirection[static_cast<std::size_t>(c)] == 0; }

// Grows the table on demand, so a reference from an earlier call may dangle once a larger group
// number is asked for. The number must not be negative.
WallGroup& GroupOf(Run& r, long g) {
    if (static_cast<std::size_t>(g) >= r.Groups.size()) r.Groups.resize(static_cast<std::size_t>(g) + 1);
    return r.Groups[static_cast<std::size_t>(g)];
}

// Shoelace area of the work polygon, cm2.
double WorkPolygonArea() {
    // Sums only the edges between consecutive points, so the closing edge counts only if the
    // outline repeats its first point. The points 0,0 60,0 60,30 0,30 0,0 give 3600 / 2 = 1800.
    // The absolute value makes the winding direction irrelevant, and fewer than two points give 0.
    const common::WorkPolygonState& w = common::WorkPolygon;
    double a = 0;
    for (long i = 1; i + 1 <= w.WorkPolygonCount; ++i) a += w.WorkPolygonX[i] * w.WorkPolygonY[i + 1] - w.WorkPolygonX[i + 1] * w.WorkPolygonY[i];
    return std::fabs(a / 2);
}

}  // namespace

// Has to run before GroupMoments, which needs the member lists, and before PanelPass, which takes
// end-column forces only where the counts filled here are above zero.
void PanelGroupPass(Run& r) {
    PanelVisit p;
    for (long i = 1; i <= r.PanelRecords; ++i) {
        if (!ReadPanel(r, i, p)) continue;
        bool counted = ReachesBase(r, p);
        // Theta0 is in radians. A panel counts in its own direction, and in both once it is turned
        // by more than 0.5, about 29 degrees. These values are taken before the steel and left-out
        // tests, which then drop the panel altogether.
        const int dirX = counted && (p.Axis.Family == 2 || std::fabs(p.Axis.Theta0) > 0.5) ? 1 : 0;
        const int dirY = counted && (p.Axis.Family == 1 || std::fabs(p.Axis.Theta0) > 0.5) ? 1 : 0;
        if (p.SteelSix || p.LeftOut) counted = false;
        if (!counted || p.Rec.Get(VM::ReachesWallHeight) <= 0) continue;
        const long ends[2] = {p.BeamRec.Get(BR::StartColumn), p.BeamRec.Get(BR::EndColumn)};
        for (const long c : ends) {
            if (!PlainColumn(r, c)) continue;
            const long pos = Position(r, c);
            // A count rises only for a column marked as a panel end in that direction. Two panels
            // meeting at one column position therefore leave a count of 2 there.
            if (r.PanelEndX[static_cast<std::size_t>(c)]) r.EndCountX[static_cast<std::size_t>(pos)] += dirX;
            if (r.PanelEndY[static_cast<std::size_t>(c)]) r.EndCountY[static_cast<std::size_t>(pos)] += dirY;
        }
        // A panel without a group has already been counted at its end columns; it just joins no
        // wall group.
        if (p.Group <= 0) continue;
        r.LargestGroup = std::max(r.LargestGroup, p.Group);
        engineering::JoinWallGroup(GroupOf(r, p.Group), static_cast<std::int32_t>(p.Beam), static_cast<std::int32_t>(ends[0]),
                                   static_cast<std::int32_t>(ends[1]));
    }
    common::SetElementMaterial(0);
    // Without moment tables there are no group lines, so the groups are emptied and loops up to
    // LargestGroup do nothing.
    if (!r.MomentCode()) {
        r.LargestGroup = 0;
        r.Groups.clear();
    }
}

// Works in two rounds: the first finds the centroid of each group, the second takes moments about
// it. They can't be merged per member, because a lever arm needs the centroid of the complete
// group.
void GroupMoments(Run& r) {
    if (!r.MomentCode()) return;
    VM rec;
    BR beam;
    // Loads the panel's beam into the shared `beam` as well as its record into `out`. Without a
    // valid link `out` is blanked, so the previous member's coordinates and forces are not used
    // again.
    const auto position = [&](long panelBeam, VM& out) {
        rt::Get(model::BeamFileNo, panelBeam, beam);
        const long swl = beam.Get(BR::PanelRecord);
        if (swl >= 1 && swl <= r.PanelRecords) rt::Get(model::PanelFileNo, swl, out);
        else out = VM{};
    };
    for (long gi = 1; gi <= r.LargestGroup; ++gi) {
        WallGroup& g = GroupOf(r, gi);
        auto& t = g.Sums;
        for (const long pb : g.Panels) {
            const PanelAxis a = PanelAxisOf(pb);
            position(pb, rec);
            // Relies on the call just above, which left this panel's beam record in `beam`.
            const double area = model::Model.BeamTable[pb].Width / 100.0 * (a.Length - beam.Get(BR::StartSupportInner) - beam.Get(BR::EndSupportInner));
            t[0] += area;
            t[1] += area * rec.Get(VM::PlanX);
            t[2] += area * rec.Get(VM::PlanY);
        }
        for (const long c : g.Columns) {
            if (c < 1 || c > r.ColumnRecords) continue;
            rt::Get(model::ColumnFileNo, c, rec);
            // With the count at zero, a column for which no points are produced gets area 0
            // instead of the area of the outline measured before it.
            common::WorkPolygon.WorkPolygonCount = 0;
            ColumnOutlinePoints(static_cast<std::int32_t>(Position(r, c)), static_cast<std::int32_t>(c), 0);
            // From cm2 to m2, to match the panel areas: 1800 becomes 0.18.
            const double area = WorkPolygonArea() / 10000;
            t[0] += area;
            t[1] += area * rec.Get(VM::PlanX);
            t[2] += area * rec.Get(VM::PlanY);
        }
        // Area-weighted centroid: an area of 1.2 at x = 3 and one of 0.3 at x = 0.5 give 3.75 /
        // 1.5 = 2.5. A group without area keeps 0, 0.
        if (t[0] != 0) t[3] = t[1] / t[0], t[4] = t[2] / t[0];
    }
    // Applied to the Y moment terms of the panels only; the columns below pass 1.
    const double sigma = model::ResultFiles.FeaResultsFlag == 1.0f ? -1 : 1;
    for (long gi = 1; gi <= r.LargestGroup; ++gi) {
        WallGroup& g = GroupOf(r, gi);
        auto& t = g.Sums;
        // Adds one member's share to the group and to its block, using case 9 for X and case 11
        // for Y. The axial part is force times distance from the centroid, so opposite forces on
        // opposite sides add up: +100 at 2.5 to one side and -100 at 2.5 to the other give 500.
        const auto add = [&](const VM& q, double c, double s, double sign) {
            const long b = r.BlockIndex(RecordBlock(r, q, true));
            const double ax = (q.Get(VM::PlanX) - t[3]) * q.Get(VM::AxialForce, 9), ay = (q.Get(VM::PlanY) - t[4]) * q.Get(VM::AxialForce, 11);
            const double mx = q.Get(VM::BottomMomentX, 9) * c - sign * q.Get(VM::BottomMomentY, 9) * s;
            const double my = std::fabs(q.Get(VM::BottomMomentX, 11) * s + sign * q.Get(VM::BottomMomentY, 11) * c);
            t[5] += ax + mx;
            t[6] += ay + my;
            r.BlockWallMx[static_cast<std::size_t>(b)] += ax + mx;
            r.BlockWallMy[static_cast<std::size_t>(b)] += ay + my;
        };
        for (const long pb : g.Panels) {
            position(pb, rec);
            const double theta = -PanelAxisOf(pb).Theta0;
            add(rec, std::cos(theta), std::sin(theta), sigma);
        }
        for (const long c : g.Columns) {
            // The same filter as in the centroid round, so areas and moments cover the same
            // columns.
            if (c < 1 || c > r.ColumnRecords) continue;
            rt::Get(model::ColumnFileNo, c, rec);
            const long pos = Position(r, c);
            double phi = 0;
            // Only node kinds below 2 contribute an angle, converted from degrees to radians;
            // otherwise the column is taken as unrotated. The sign turns when SizeY is the smaller
            // side.
            if (pos >= 1 && pos <= model::Model.NodeCount && sf::NodeKind(static_cast<std::int32_t>(pos)) < 2) {
                phi = sf::NodeAngle(static_cast<std::int32_t>(pos)) / 57.29578;
                if (model::Model.ColumnTable[c].SizeY < model::Model.ColumnTable[c].SizeX) phi = -phi;
            }
            add(rec, std::cos(phi), std::sin(phi), 1);
        }
    }
}

namespace {

// The wall table line of a counted panel (52.111), its shear sums and its
// edge-axis entry.
void PanelLine(Run& r, const PanelVisit& p, int dirX, int dirY, double vx, double vy, double mwx, double mwy, double mkx, double mky) {
    // The shears arrive with the directions that do not count already set to zero, so they can be
    // summed without a further test.
    const long b = p.Block;
    r.SumVx += vx;
    r.SumVy += vy;
    r.BlockWallVx[static_cast<std::size_t>(b)] += vx;
    r.BlockWallVy[static_cast<std::size_t>(b)] += vy;
    const long code779 = p.Rec.Get(VM::EdgeWallByte);
    const long blockByte = p.Rec.Get(VM::BlockNumber);
    int edge = 0;
    // The moment table leaves 17 characters for the label, as GroupLines does, and the shear table
    // 6.
    const long w = r.MomentCode() ? 17 : 6;
    std::string line = "   ¡" + rt::Left("P" + MemberLabel(model::Model.BeamTable[p.Beam].Number, r.BeamDivisor) + common::Blanks(w), w) + "¡";
    // A panel of a group gets no line here, because GroupLines writes one for the whole group.
    // Only its edge-axis direction is still worked out.
    const bool groupPanel = r.MomentCode() && p.Group > 0 && dirX + dirY > 0;
    if (groupPanel) {
        if (code779 / 10 == 1 && dirX == 1) edge = 1;
        if (code779 / 10 == 2 && dirY == 1) edge = 2;
    } else {
        const auto cells = [&](bool y) {
            const int dir = y ? dirY : dirX;
            // Filler cells keep the following direction in its own columns.
            if (dir != 1) {
                line += DashCells(r);
                return;
            }
            const double v = y ? vy : vx, mw = y ? mwy : mwx, mk = y ? mky : mkx;
            if (!r.MomentCode()) {
                line += FieldNum(r.V.ForceUnit * v, 10, 2) + "¡";
            } else {
                // The unit factor is applied to the printed figures only; the block sums and the
                // ratio cell take the unscaled moment.
                const double f = r.MomentUnit;
                line += FieldNum(f * mw, 9, 2) + "¡" + FieldNum(f * mk, 9, 2) + "¡" + FieldNum(f * (mw + mk), 9, 2) + "¡";
                (y ? r.BlockWallMy : r.BlockWallMx)[static_cast<std::size_t>(b)] += mw + mk;
                if (r.Code == 6) line += WallRatioCell(r, b, y, mw + mk);
            }
            // The tens digit of the code names the direction: 13 is an edge wall in X, 23 one in
            // Y. It takes effect only if the panel counts in that direction.
            if (code779 / 10 == (y ? 2 : 1)) edge = y ? 2 : 1;
        };
        cells(false);
        cells(true);
        if (r.Mode != 2 && (r.Code == 1 || r.Code == 5 || r.Code == 6 || r.Code == 8)) {
            if (r.ExcludeBeamMoments == 1) line = WithoutBeamMomentCells(line);
            r.StoreLine(b, line);
            // The bit follows the record's own block byte, not the index b. The limit keeps the
            // shift within the 32 bits of the mask.
            if (blockByte < 17) r.BlockBits |= 1u << blockByte;
        }
    }
    // Adding 30000 tells panels from columns, and WallLabel takes it off again: beam 45 is entered
    // as 30045. The key joins block and code, so block 2 with code 13 gives 213.
    if (r.Code == 6 && code779 != 0 && edge != 0)
        r.EdgeWalls.push_back({static_cast<double>(p.Beam + 30000), edge == 1 ? mwx + mkx : mwy + mky, static_cast<double>(blockByte * 100 + code779)});
}

// The panel among the row's plan extremes; a panel is named by 10000 + its
// panel beam number, as the drift chapters read it.
void PanelExtremes(const PanelVisit& p) {
    const long d = p.Row;
    if (d < 0 || d > model::MaxDiaphragmRows) return;
    const double xm = (p.Axis.X1 + p.Axis.X2) / 2, ym = (p.Axis.Y1 + p.Axis.Y2) / 2, id = 10000.0 + static_cast<double>(p.Beam);
    DriftPointTables& t = DriftPoints;
    auto& ex = t.X[static_cast<std::size_t>(d)];
    auto& ey = t.Y[static_cast<std::size_t>(d)];
    auto& ia = t.MembersX[static_cast<std::size_t>(d)];
    auto& ib = t.MembersY[static_cast<std::size_t>(d)];
    // With these results present, the panel with the largest drift on each side of the mass centre
    // is kept: cases 1 and 2 compare X drifts below and above it, cases 3 and 4 Y drifts to its
    // left and right. Slots 3 and 4 hold the drifts and slots 1 and 2 the coordinates.
    if (model::ResultFiles.FeaResultsFlag == 1.0f) {
        const double xc = model::SeismicResults.MassCentreX[d], yc = model::SeismicResults.MassCentreY[d];
        for (int k = 1; k <= 4; ++k) {
            double u = 0, v = 0;
            fea::ElementCaseDrifts(id, k, u, v);
            if (k <= 2) {
                // A new drift has to exceed the stored one by more than 0.5, so near ties keep the
                // first member: after 12.0, a value of 12.4 changes nothing and 12.6 replaces it.
                // Panels within 0.5 of the mass centre belong to neither side.
                if (static_cast<float>(ex[3] + 0.5) < u && ym < yc - 0.5) ex[3] = u, ex[1] = xm, ia[1] = id;
                if (static_cast<float>(ex[4] + 0.5) < u && ym > yc + 0.5) ex[4] = u, ex[2] = xm, ia[2] = id;
            } else {
                if (static_cast<float>(ey[3] + 0.5) < v && xm < xc - 0.5) ey[3] = v, ey[1] = ym, ib[1] = id;
                if (static_cast<float>(ey[4] + 0.5) < v && xm > xc + 0.5) ey[4] = v, ey[2] = ym, ib[2] = id;
            }
        }
        return;
    }
    // The leftmost and rightmost panels are filed in MembersY and the lowest and highest in
    // MembersX, the same pairing of sides and lists as in the drift branch.
    if (xm + 0.5 < ex[1]) ex[1] = xm, ib[1] = id;
    if (xm - 0.5 > ex[2]) ex[2] = xm, ib[2] = id;
    if (ym + 0.5 < ey[1]) ey[1] = ym, ia[1] = id;
    if (ym - 0.5 > ey[2]) ey[2] = ym, ia[2] = id;
}

}  // namespace

// Needs the counts from PanelGroupPass. It fills the end-column sums 7 and 8 that GroupLines
// prints and the row shears that WallShearShares reads, so it has to run before both.
void PanelPass(Run& r) {
    const int projectSteel = model::Model.BeamColumnSteelClass;
    const bool steelProject = projectSteel >= 6 && projectSteel <= 10;
    const long baseRowX = engineering::SeismicBaseRow(r.V.BaseLevelX), baseRowY = engineering::SeismicBaseRow(r.V.BaseLevelY);
    PanelVisit p;
    VM lower;
    for (long i = 1; i <= r.PanelRecords; ++i) {
        if (!ReadPanel(r, i, p)) continue;
        const VM& q = p.Rec;
        const long d = p.Row;
        const bool rowOne = p.St > 1 && q.Get(VM::SecondDiaphragmRow) == 0;
        // Case 1 in full plus case 2 reduced by the storey's live load factor: 100 and 40 with a
        // factor of 0.3 give 112. Done before the steel test, so steel panels still add their
        // load.
        if (d >= 0 && d <= model::MaxDiaphragmRows)
            DriftPoints.VerticalLoad[static_cast<std::size_t>(d)] += q.Get(VM::AxialForce, 1) + model::StoreyLiveLoadFactor(static_cast<std::int32_t>(p.St)) * q.Get(VM::AxialForce, 2);
        if (p.SteelSix) {
            PanelExtremes(p);
            continue;
        }
        // From 0.05 radians, about 3 degrees, a panel is treated as skew and works in both
        // directions.
        int dirX = p.Axis.Family == 2 || std::fabs(p.Axis.Theta0) > 0.05 ? 1 : 0;
        int dirY = p.Axis.Family == 1 || std::fabs(p.Axis.Theta0) > 0.05 ? 1 : 0;
        double c = std::cos(-p.Axis.Theta0), s = std::sin(-p.Axis.Theta0);
        const auto vxOf = [&](const VM& v) { return v.Get(VM::ShearX, 9) * c - v.Get(VM::ShearY, 9) * s; };
        const auto vyOf = [&](const VM& v) { return v.Get(VM::ShearX, 11) * s + v.Get(VM::ShearY, 11) * c; };
        // Past roughly 45 degrees both shears can come out negative; reversing the axis makes them
        // positive. The lambdas hold c and s by reference, so the shears computed further down use
        // the reversed values.
        if (std::fabs(s) > 0.7 && vxOf(q) < 0 && vyOf(q) < 0) c = -c, s = -s;
        const double area = p.Area;
        // Wall area at the base storey, split by the axis angle: 1.2 with c = 0.8 and s = 0.6 adds
        // 0.96 to X and 0.72 to Y.
        if (p.Axis.Family == 2 && r.RowStorey(d) == r.RowStorey(baseRowX)) r.ShareX += std::fabs(area * c), r.ShareY += std::fabs(area * s);
        if (p.Axis.Family == 1 && r.RowStorey(d) == r.RowStorey(baseRowY)) r.ShareY += std::fabs(area * c), r.ShareX += std::fabs(area * s);
        double vx = vxOf(q), vy = vyOf(q);
        const double mwx = std::fabs(q.Get(VM::BottomMomentX, 9) * c - q.Get(VM::BottomMomentY, 9) * s);
        const double mwy = std::fabs(q.Get(VM::BottomMomentX, 11) * s + q.Get(VM::BottomMomentY, 11) * c);
        double mtx = q.Get(VM::TopMomentX, 9) * c - q.Get(VM::TopMomentY, 9) * s;
        double mty = q.Get(VM::TopMomentX, 11) * s + q.Get(VM::TopMomentY, 11) * c;
        // For a row without a block, the top and bottom moments of all panels stacked above are
        // added. Despite its name, `lower` holds the panel above. The step limit ends the walk if
        // the links form a loop.
        if (r.RowBlock(d) == 0) {
            long next = q.Get(VM::MemberAbove);
            for (long steps = 0; next > 0 && next <= r.PanelRecords && steps < r.PanelRecords; ++steps) {
                rt::Get(model::PanelFileNo, next, lower);
                mtx += (lower.Get(VM::TopMomentX, 9) + lower.Get(VM::BottomMomentX, 9)) * c - (lower.Get(VM::TopMomentY, 9) + lower.Get(VM::BottomMomentY, 9)) * s;
                mty += (lower.Get(VM::TopMomentX, 11) + lower.Get(VM::BottomMomentX, 11)) * s + (lower.Get(VM::TopMomentY, 11) + lower.Get(VM::BottomMomentY, 11)) * c;
                next = lower.Get(VM::MemberAbove);
            }
        }
        // Taken only after the walk, so that moments of opposite sign in the stack can cancel.
        mtx = std::fabs(mtx);
        mty = std::fabs(mty);
        // The end columns' forces, each column once per run.
        double endMx[2] = {0, 0}, endMy[2] = {0, 0}, endVx[2] = {0, 0}, endVy[2] = {0, 0};
        const long ends[2] = {p.BeamRec.Get(BR::StartColumn), p.BeamRec.Get(BR::EndColumn)};
        for (int e = 0; e < 2; ++e) {
            const long col = ends[e];
            const long pos = Position(r, col);
            const long nx = r.EndCountX[static_cast<std::size_t>(pos)], ny = r.EndCountY[static_cast<std::size_t>(pos)];
            double mx = 0, my = 0, ex = 0, ey = 0;
            if (nx + ny > 0 && PlainColumn(r, col)) {
                EndColumnSeismicForces(col, mx, my, ex, ey);
                if (nx > 0) endMx[e] = mx, endVx[e] = ex;
                if (ny > 0) endMy[e] = my, endVy[e] = ey;
            }
            // The value read for the column is used as a further column number, whose forces are
            // added to the same end.
            const long k = col > 0 ? model::ReadSectionType(static_cast<std::int32_t>(col)) : 0;
            if (k > 0) {
                EndColumnSeismicForces(k, mx, my, ex, ey);
                if (nx > 0) endMx[e] += mx, endVx[e] += ex;
                if (ny > 0) endMy[e] += my, endVy[e] += ey;
            }
        }
        const bool counted = ReachesBase(r, p);
        const bool flagged = q.Get(VM::ReachesWallHeight) > 0;
        // Clearing the directions keeps the end-column shears out and makes the later steps set
        // the panel's own shears to zero.
        if (!flagged) dirX = dirY = 0;
        if (dirX == 1) vx += endVx[0] + endVx[1];
        if (dirY == 1) vy += endVy[0] + endVy[1];
        double mkx = 0, mky = 0;
        const long b = p.Block;
        const auto moments = [&](bool y) {
            // Magnitudes are added here, so 30 and -20 give 50. For a grouped panel only this goes
            // into the sums: its own moment is already in the group and block totals from
            // GroupMoments and would count twice.
            const double ends2 = y ? std::fabs(endMy[0]) + std::fabs(endMy[1]) : std::fabs(endMx[0]) + std::fabs(endMx[1]);
            double& mk = y ? mky : mkx;
            mk = (y ? mty + endMy[0] + endMy[1] : mtx + endMx[0] + endMx[1]);
            // A panel of a wall group gives its own moment through its
            // group's line; where the code has no group lines (the shear
            // codes) it is a wall of its own and adds it here.
            if (p.Group > 0 && r.MomentCode()) {
                GroupOf(r, p.Group).Sums[y ? 8 : 7] += ends2;
                (y ? r.SumMky : r.SumMkx) += ends2;
                (y ? r.BlockWallMy : r.BlockWallMx)[static_cast<std::size_t>(b)] += ends2;
            } else {
                (y ? r.SumMy : r.SumMx) += y ? mwy : mwx;
                (y ? r.SumMky : r.SumMkx) += mk;
            }
        };
        if (dirX == 1 && counted) moments(false);
        if (dirY == 1 && counted) moments(true);
        // The full shears go to columns 3 and 4 first; only then are directions that do not count
        // set to zero, and the rest goes to columns 1 and 2. In the other order the totals would
        // lose those shears and the wall share would come out too high.
        AddRowShear(d, vx, vy, 3);
        if (dirX == 1) AddRowShear(d, vx, 0, 1);
        else vx = 0;
        if (dirY == 1) AddRowShear(d, 0, vy, 1);
        else vy = 0;
        // Such a panel is entered in row 1 as well as in its own row, with the shears already
        // reduced to the counting directions.
        if (rowOne) {
            AddRowShear(1, vx, vy, 3);
            if (flagged) AddRowShear(1, dirX == 1 ? vx : 0, dirY == 1 ? vy : 0, 1);
        }
        // A panel whose beam is flagged out makes no line and adds to no sum
        // of the wall tables.
        if (counted && flagged && !steelProject && !p.LeftOut) PanelLine(r, p, dirX, dirY, vx, vy, mwx, mwy, mkx, mky);
        const double storeyArea = steelProject ? 0.15 * area : area;
        StructuralSystemTables& t = SystemTables;
        // A panel covers the storeys above its bottom up to its top: Sb = 0 and St = 3 add the
        // area to storeys 1, 2 and 3.
        for (long k = p.Sb + 1; k <= p.St && static_cast<std::size_t>(k) < t.WallAreaX.size(); ++k)
            (p.Axis.Family == 2 ? t.WallAreaX : t.WallAreaY)[static_cast<std::size_t>(k)] += storeyArea;
        PanelExtremes(p);
    }
    common::SetElementMaterial(0);
}

// Runs after PanelPass, which completes the end-column moments in sums 7 and 8.
void GroupLines(Run& r) {
    if (!r.MomentCode()) return;
    VM rec;
    BR beam;
    for (long gi = 1; gi <= r.LargestGroup; ++gi) {
        WallGroup& g = GroupOf(r, gi);
        if (g.Panels.empty()) continue;
        auto& t = g.Sums;
        std::string first, second;
        for (std::size_t k = 0; k < g.Panels.size(); ++k) {
            const std::string piece = (k > 0 ? "+" : "") + std::string("P") + MemberLabel(model::Model.BeamTable[g.Panels[k]].Number, r.BeamDivisor);
            // The first part holds at most 17 characters, the width of the label cell. Once a
            // label has gone to the second part all later ones follow it, so the order of the
            // panels is kept.
            if ((first + piece).size() < 18 && second.empty()) first += piece;
            else second += piece;
        }
        first = rt::Left(first + common::Blanks(17), 17);
        // Where a group would exceed the total overturning moment, its end-column part is dropped
        // before printing: with Mox 1000, 900 + 200 is printed as 900 alone. Comparing as floats
        // ignores differences in the last digits of a double.
        if (static_cast<float>(r.Mox) < static_cast<float>(std::fabs(t[5] + t[7]))) t[7] = 0, r.SumMkx = 0;
        if (static_cast<float>(r.Moy) < static_cast<float>(std::fabs(t[6] + t[8]))) t[8] = 0, r.SumMky = 0;
        // The first panel decides which block's table receives the group's line.
        rt::Get(model::BeamFileNo, g.Panels.front(), beam);
        const long swl = beam.Get(BR::PanelRecord);
        if (swl >= 1 && swl <= r.PanelRecords) rt::Get(model::PanelFileNo, swl, rec);
        else rec = VM{};
        const long b = r.BlockIndex(RecordBlock(r, rec, true));
        const double f = r.MomentUnit;
        std::string line = "   ¡" + first + "¡";
        for (const bool y : {false, true}) {
            const double m = y ? t[6] : t[5], mk = y ? t[8] : t[7];
            line += FieldNum(f * m, 9, 2) + "¡" + FieldNum(f * mk, 9, 2) + "¡" + FieldNum(f * (m + mk), 9, 2) + "¡";
            if (r.Code == 6) {
                const double mo = y ? r.Moy : r.Mox;
                if (mo == 0) {
                    line += "    -   ¡";
                } else {
                    const double ratio = std::fabs(m + mk) / mo;
                    line += FieldNum(ratio, 6, 3) + (ratio > 1.0 / 3 ? " ñ¡" : " ò¡");
                    // Sets one bit per block, which EdgeAxisRules later tests as a whole: 400 of
                    // 1000 gives 0.4 and marks the block. Indexes from 17 up leave no mark.
                    if (r.Sds >= 0.5f && ratio > 1.0 / 3 && b < 17) r.OneThird |= 1 << b;
                }
            }
        }
        if (r.ExcludeBeamMoments == 1) line = WithoutBeamMomentCells(line);
        // Stored in every mode: in the single-mode control a block of enough
        // group lines has walls.
        r.StoreLine(b, line);
        // The remaining labels go on a second line whose value cells stay empty, so the figures
        // appear once.
        if (second.size() > 1)
            r.StoreLine(b, "   ¡" + rt::Left(second + common::Blanks(17), 17) +
                               "¡         ¡         ¡         ¡        ¡         ¡         ¡         ¡        ¡");
        // Only the members' own moments are added here; PanelPass has already added the end-column
        // part to SumMkx and SumMky.
        r.SumMx += t[5];
        r.SumMy += t[6];
    }
}

}  // namespace dralip::seismic::syscheck
