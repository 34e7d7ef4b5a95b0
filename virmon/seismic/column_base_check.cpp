/*
 * Sums what the columns and walls bring to the base of the building in the two earthquake
 * directions: shears, own and connected moments, wall areas and the outermost members of the rows.
 * BaseColumnsOfProject first turns the column records into a list in record order, and
 * ColumnBaseCheck then walks it once, taking section and angles from SectionOfColumn and chain
 * moments from ColumnBaseForcesXY. The results go to the shared StoreyForces, to the caller's
 * result and to text lines per block. The chain marks live in StoreyForces and are cleared at the
 * start of a pass, so the order of the columns decides which chain counts a shared member.
 */
#include "virmon/seismic/column_base_check.h"

#include "virmon/seismic/edge_shear_walls.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/seismic/seismic_base_row.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"

using common::FieldNum;
using common::LangText;
using model::SeismicResults;

namespace virmon {

namespace {

constexpr double DegreesPerRadian = 57.2957795130823;
// Upper bound for the row index of the row arrays used below; the storey loop at the end of
// ColumnBaseCheck keeps to it as well.
constexpr int MaxRows = model::MaxDiaphragmRows;

// The centre of a section of size `size` (cm) from its node along one axis,
// by the node's offset code (mm).
double CentreOffset(double code, double size) {
    // SplitFaces gives the parts of the size on the two sides of the node, and half their
    // difference is the centre: 20 cm on the negative and 40 cm on the positive side put it at +10
    // cm.
    double neg = 0, pos = 0;
    model::SplitFaces(code, size, neg, pos);
    return (pos - neg) / 2;
}

// Bounds a row taken from a record before it is used as an index; a negative one becomes 0 and one
// too large the last row.
int RowOf(int row) { return std::clamp(row, 0, MaxRows); }

int BlockOfRow(int row) { return model::DiaphragmBlocks.BlockOf[RowOf(row)]; }

// X and Y shears of a record with the force angle.
void Shears(const MemberCaseForces& f, double cf, double sf, double& vx, double& vy) {
    // Index 2 holds load case 9 and index 3 load case 11, as CaseForcesOf fills them. So vx comes
    // from the X earthquake and vy from the Y earthquake, never mixed; with a zero angle they are
    // simply V1[2] and V2[3].
    vx = f.V1[2] * cf - f.V2[2] * sf;
    vy = f.V1[3] * sf + f.V2[3] * cf;
}

}  // namespace

// Works in cm and cm²; the callers divide by 100 and 10000. Class is a set of bits, 1 for a wall
// along X and 2 for one along Y, so 3 is both and 0 an ordinary column. The polygon branch
// overwrites the shared work polygon.
ColumnSection SectionOfColumn(const BaseColumn& c) {
    ColumnSection s;
    if (c.NodeKind == 2) {
        const double d = c.Width, h = c.Depth;
        // Depth enters the area when it is at least 1 and more than 20 below Width: 60 with a
        // Width of 100 does, 85 does not because 105 is above 100.
        const double inner = (h >= 1 && h + 20 < d) ? h : 0;
        s.Area = (d - inner) * 3.14 * d / 4;
        s.OffsetX = CentreOffset(c.Offset1, d);
        s.OffsetY = CentreOffset(c.Offset2, d);
        return s;
    }
    if (c.NodeKind == 3) {
        auto& wp = common::WorkPolygon;
        // The work polygon is shared, so it is reset first; points of an earlier, longer outline
        // must not stay behind this one.
        wp = common::WorkPolygonState{};
        // Limited by the shorter coordinate list and by 500 points. The work polygon counts from
        // 1, the vectors from 0.
        const int n = static_cast<int>(std::min<std::size_t>(std::min(c.PolygonX.size(), c.PolygonY.size()), 500));
        for (int j = 1; j <= n; ++j) {
            wp.WorkPolygonX[j] = static_cast<float>(c.PolygonX[static_cast<std::size_t>(j - 1)]);
            wp.WorkPolygonY[j] = static_cast<float>(c.PolygonY[static_cast<std::size_t>(j - 1)]);
        }
        // Points and count must be in place before the outline is turned and measured. The extents
        // are taken after the turn, so the class below follows the plan axes and not the section's
        // own.
        wp.WorkPolygonCount = n;
        s.PlaceAngle = c.Angle / DegreesPerRadian;
        common::RotatePolygon(s.PlaceAngle);
        common::PolygonExtents();
        double sum = 0, cx = 0, cy = 0;
        // Sums the cross products of successive points. No edge from the last point back to the
        // first is added, so the outline has to end on its starting point. A closed square of side
        // 100 from the origin gives a sum of 20000, an area of 10000 and a centroid at 50.
        for (int j = 1; j <= n - 1; ++j) {
            const double x1 = wp.WorkPolygonX[j], y1 = wp.WorkPolygonY[j];
            const double x2 = wp.WorkPolygonX[j + 1], y2 = wp.WorkPolygonY[j + 1];
            const double cj = x1 * y2 - x2 * y1;
            sum += cj;
            cx += cj * (x1 + x2);
            cy += cj * (y1 + y2);
        }
        const double half = sum / 2;
        // The sign of the sum depends on the sense in which the outline runs. The area drops it,
        // while the centroid divides by the signed value so that the sign cancels.
        s.Area = std::fabs(half);
        double gx = 0, gy = 0;
        // An outline without area leaves the centroid at the polygon's origin instead of dividing
        // by zero.
        if (half != 0) {
            gx = cx / 6 / half;
            gy = cy / 6 / half;
        }
        // The node offsets are in mm and the polygon in cm, hence the division by 10.
        s.OffsetX = gx + c.Offset1 / 10;
        s.OffsetY = gy + c.Offset2 / 10;
        const double ex = wp.PolygonMaxX - wp.PolygonMinX, ey = wp.PolygonMaxY - wp.PolygonMinY;
        // An extent over 140 cm makes a wall in that direction: 200 by 30 is class 1, an L of 200
        // by 200 is class 3, and 100 by 100 stays a column.
        s.Class = ex > 140 && ey > 140 ? 3 : ex > 140 ? 1 : ey > 140 ? 2 : 0;
        return s;
    }
    const double b = c.Width, h = c.Depth;
    const double ox = CentreOffset(c.Offset1, b), oy = CentreOffset(c.Offset2, h);
    s.Area = b * h;
    // A rectangle keeps the wall kind given with the column; its sides are not judged here.
    s.Class = c.WallKind;
    const double alpha = c.Angle / DegreesPerRadian;
    // The place angle is the negative of the force angle in both cases. The comparison of the
    // sides must therefore agree with the one in ForceAngleOf, where a square also goes with the
    // deeper sections.
    s.PlaceAngle = b > h ? -alpha : alpha;
    s.ForceAngle = ForceAngleOf(c);
    const double cp = std::cos(s.PlaceAngle), sp = std::sin(s.PlaceAngle);
    s.OffsetX = ox * cp + oy * sp;
    s.OffsetY = ox * sp + oy * cp;
    s.Direction = b > h ? 1 : 2;
    return s;
}

// Circles and polygons get 0, so their forces are used along the plan axes as recorded. A
// rectangle at 30 degrees gives +0.524 when wider than deep and -0.524 otherwise.
double ForceAngleOf(const BaseColumn& c) {
    if (c.NodeKind == 2 || c.NodeKind == 3) return 0;
    const double alpha = c.Angle / DegreesPerRadian;
    return c.Width > c.Depth ? alpha : -alpha;
}

namespace {

// A chain moment raised to the column's own moment: never below a positive
// own moment, never above a negative one.
double RaisedToOwn(double chain, double own) {
    // Examples: own 50 lifts a chain of 30 to 50 but leaves 80; own -50 takes a chain of -30 or
    // +30 to -50 but leaves -80.
    if (own >= 0 && chain < own) return own;
    if (own < 0 && chain > own) return own;
    return chain;
}

}  // namespace

// Adds the moments of the members linked above to those of the column, each member once in a pass.
// The caller must hand in mx and my as 0: if an earlier chain has already visited the column, they
// are not set before the walk adds to them. The shears are the column's own, and a second call for
// the same column gives zeros.
void ColumnBaseForcesXY(const BaseColumn& c, const std::vector<BaseColumn>& all, double& mx, double& my, double& vx,
                        double& vy) {
    StoreyForceWork& w = StoreyForces;
    auto& counted = w.ColumnCounted;
    auto& visited = w.ChainVisited;
    // The caller sizes both mark lists to the largest index; this covers a visited list that is
    // still shorter.
    if (visited.size() < counted.size()) visited.resize(counted.size(), 0);
    auto seen = [&](int index) -> char& {
        // An index outside the list reads as visited and so adds nothing. Callers write nothing
        // but 1 through the reference, which keeps this shared stand-by mark valid.
        static char none = 1;
        const auto k = static_cast<std::size_t>(std::max(index, 0));
        return k < visited.size() ? visited[k] : none;
    };
    // Every member of the chain is turned with the angle of the column the
    // walk starts from; the column's own moments are turned so already.
    const double cf = std::cos(ForceAngleOf(c)), sf = std::sin(ForceAngleOf(c));
    // The column itself is recognised by its address and brings its ready-turned moment. For the
    // others the top and bottom moments of load case 9 are added and turned here; chainY does the
    // same with case 11.
    const auto chainX = [&](const BaseColumn& m) {
        if (&m == &c) return c.ChainMomentX;
        return (m.RecordTopX[0] + m.RecordBottomX[0]) * cf - (m.RecordTopY[0] + m.RecordBottomY[0]) * sf;
    };
    const auto chainY = [&](const BaseColumn& m) {
        if (&m == &c) return c.ChainMomentY;
        return (m.RecordTopX[1] + m.RecordBottomX[1]) * sf + (m.RecordTopY[1] + m.RecordBottomY[1]) * cf;
    };
    const auto topX = [&](const BaseColumn& m) { return &m == &c ? c.TopMomentX : m.RecordTopX[0] * cf - m.RecordTopY[0] * sf; };
    const auto topY = [&](const BaseColumn& m) { return &m == &c ? c.TopMomentY : m.RecordTopX[1] * sf + m.RecordTopY[1] * cf; };
    // The member added last in this walk, needed when a polygon wall's chain breaks off and its
    // top moment has to come out again. It stays null while nothing has been added.
    const BaseColumn* last = nullptr;
    if (seen(c.Index) == 0) {
        seen(c.Index) = 1;
        mx = c.ChainMomentX;
        my = c.ChainMomentY;
        last = &c;
    }
    // Up the chain of members linked above, each record of the pass once.
    const bool wallStop = c.NodeKind == 3 && c.WallKind >= 1;
    int e = c.Linked;
    // The step count ends the walk even if the links run in a circle.
    for (std::size_t steps = 0; e >= 1 && steps < all.size(); ++steps) {
        const auto k = static_cast<std::size_t>(e - 1);
        // Links are record numbers from 1, so the list has to hold record e at position e - 1. If
        // it does not, the walk stops rather than take a wrong member.
        if (k >= all.size() || all[k].Index != e) break;
        const BaseColumn& up = all[k];
        // A polygon wall's chain ends where the member above stands on another node. The top
        // moment of the last counted member is taken back, and the upper member is marked so that
        // a later chain does not add it.
        if (wallStop && up.Node != c.Node) {
            if (last != nullptr) {
                mx -= topX(*last);
                my -= topY(*last);
            }
            seen(up.Index) = 1;
            break;
        }
        // A member already counted adds nothing, but the walk goes on through it to those above.
        if (seen(up.Index) == 0) {
            seen(up.Index) = 1;
            last = &up;
            mx += chainX(up);
            const double y = chainY(up);
            // In this mode positive Y moments are left out: 30, -20 and 10 would add -20 instead
            // of 20. The X moments are added with either sign.
            if (!w.ChainNegativeYOnly || y < 0) my += y;
        }
        e = up.Linked;
    }
    mx = RaisedToOwn(mx, c.OwnBottomMomentX);
    my = RaisedToOwn(my, c.OwnBottomMomentY);
    // Replaces the chain result by the column's own bottom moments. The walk has still marked its
    // members, so the marks are the same in both modes.
    if (w.PlainComponents) {
        mx = c.OwnBottomMomentX;
        my = c.OwnBottomMomentY;
    }
    vx = c.BaseShearX;
    vy = c.BaseShearY;
    const auto i = static_cast<std::size_t>(std::max(c.Index, 0));
    // Tested after the walk. An index outside the list is neither marked nor zeroed.
    if (i < counted.size() && counted[i]) {
        mx = my = vx = vy = 0;
        return;
    }
    if (i < counted.size()) counted[i] = 1;
}

// Builds one direction's cells of a wall line. Codes 1, 6 and 8 show own, connected and total
// moment, code 6 also the share of the base moment, and the other codes the shear alone. Under
// code 6 a share above one third also raises the block's bit in mask, so the call does more than
// format text.
std::string WallLineCells(const SeismicReportInputs& in, float sdsDD2, bool counts, double ownShown, double connected,
                          double total, double shear, double baseMoment, float blockMoment, int block,
                          bool highBlocksPass, uint32_t& mask, bool printedAgainstBuilding) {
    const int code = in.SeismicCode;
    const bool momentCode = code == 1 || code == 6 || code == 8;
    // The dashes fill the same widths as the numbers, since the lines are later cut by character
    // position.
    if (!counts) {
        if (!momentCode) return "     -    ¡";
        return code == 6 ? "    -    ¡    -    ¡    -    ¡    -   ¡" : "    -    ¡    -    ¡    -    ¡";
    }
    if (!momentCode) return FieldNum(in.ForceUnit * shear, 10, 2) + "¡";
    const double mu = in.MomentUnit;
    std::string cells = FieldNum(mu * ownShown, 9, 2) + "¡" + FieldNum(mu * connected, 9, 2) + "¡" + FieldNum(mu * total, 9, 2) + "¡";
    if (code != 6) return cells;
    float d = static_cast<float>(baseMoment);
    // The block's own base moment is the measure when there are several blocks and it is positive;
    // otherwise the building's is kept.
    if (blockMoment > 0 && model::DiaphragmBlocks.BlockCount > 1) d = blockMoment;
    // No ratio without a base moment. The ratio is judged against the
    // block's base moment when there are blocks; a wall panel's printed
    // ratio is always the share of the whole building's base moment, a
    // column's the ratio judged.
    const double printedBase = printedAgainstBuilding ? baseMoment : d;
    // Below an SdsDD2 of 0.5, or without a base moment to divide by, the cell is a dash and the
    // mask stays as it is.
    if (sdsDD2 < 0.5f || d == 0 || printedBase == 0) return cells + "    -   ¡";
    const double ratio = total / d;
    const bool above = std::fabs(ratio) > 1.0 / 3.0;
    // Blocks 0 to 16 have a bit in the mask. From 17 on none is set, and highBlocksPass can give
    // those blocks the passing mark.
    if (above && block < 17) mask |= 1u << block;
    const bool fails = above && !(highBlocksPass && block >= 17);
    // The mark follows the judged ratio even when another is printed: a total of 400 with 1000 for
    // the block and 2000 for the building prints 0.200 but is marked as above one third.
    const double printed = printedAgainstBuilding ? total / baseMoment : ratio;
    return cells + FieldNum(printed, 6, 3) + (fails ? " ñ¡" : " ò¡");
}

// Keeps, for each side of the mass centre of a row, the member with the largest drift: cases 1 and
// 2 for X, split by y, cases 3 and 4 for Y, split by x. Slots 3 and 4 hold the drifts, slots 1 and
// 2 the positions. List A names the members at the low and high y side, list B those at the low
// and high x side.
void TrackDriftEdges(const BaseCheckInputs& bc, int row, int member, double x, double y, double tolerance) {
    StoreyForceWork& w = StoreyForces;
    const auto& sr = SeismicResults;
    // A row outside the range is ignored, not moved to the nearest one as RowOf would do.
    if (row < 1 || row > MaxRows) return;
    const auto ri = static_cast<std::size_t>(row);
    const double xm = sr.MassCentreX[row], ym = sr.MassCentreY[row];
    // The drifts are judged as stored, in single precision.
    const auto above = [tolerance](double d, double stored) {
        return static_cast<float>(d) > static_cast<float>(stored + tolerance);
    };
    for (int k = 1; k <= 4; ++k) {
        // A drift source supplied by the caller takes precedence over the stored element
        // displacements.
        const EndDisplacements d = bc.EndDrift ? bc.EndDrift(member, k)
                                               : ElementCaseDisplacements(member, k, ReportRun.DisplacementFactor);
        if (k <= 2) {
            auto& e = w.RowEdgeX[ri];
            // The pass starts the stored drifts at 0, so a drift must be positive to register. On
            // a tie the earlier member stays. The tolerance serves both as margin on the drift and
            // as a dead band around the mass centre.
            if (above(d.X, e[3]) && y < ym - tolerance) {
                e[3] = static_cast<float>(d.X);
                e[1] = x;
                w.RowEdgeMemberA[ri][1] = member;
            }
            if (above(d.X, e[4]) && y > ym + tolerance) {
                e[4] = static_cast<float>(d.X);
                e[2] = x;
                w.RowEdgeMemberA[ri][2] = member;
            }
        } else {
            auto& e = w.RowEdgeY[ri];
            if (above(d.Y, e[3]) && x < xm - tolerance) {
                e[3] = static_cast<float>(d.Y);
                e[1] = y;
                w.RowEdgeMemberB[ri][1] = member;
            }
            if (above(d.Y, e[4]) && x > xm + tolerance) {
                e[4] = static_cast<float>(d.Y);
                e[2] = y;
                w.RowEdgeMemberB[ri][2] = member;
            }
        }
    }
}

// The line is kept in StoreyForces as well, so the table exists even when there is no main window
// to show it.
void AddReactionLine(const std::string& line) {
    StoreyForces.ReactionLines.push_back(line);
    if (ZovMain* main = MainWindow()) main->List1.AddItem(line);
}

// Resets the sums, then handles one column after another: section, row extremes, basement areas,
// shears, reaction line, wall line and storey areas. Mode 0 starts the reaction table anew, and
// mode 2 makes the sums but stores no block lines or edge walls. RowWallShear, the block sums,
// BlockLines and EdgeWalls are not reset here; the pass adds to what they hold.
void ColumnBaseCheck(const SeismicReportInputs& in, const BaseCheckInputs& bc, std::vector<BaseColumn>& columns,
                     StoreyForceResults& result, int mode) {
    const auto& sr = SeismicResults;
    StoreyForceWork& w = StoreyForces;
    const int code = in.SeismicCode;
    const bool checkCode = code == 1 || code == 5 || code == 6 || code == 8;
    const bool momentCode = code == 1 || code == 6 || code == 8;
    if (mode == 0 && checkCode) {
        w.ReactionLines.clear();
        if (ZovMain* main = MainWindow()) main->List1.Clear();
        AddReactionLine(LangText("     DEPREM KOLON REAKSIYON TABAN MOMENT KONTROLU",
                                 "     SEISMIC COLUMN REACTION, BASE MOMENT CHECK"));
        AddReactionLine(
            "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄ¿");
        AddReactionLine(
            LangText("   ¡KOLON ¡    ZN    ×   EX   ¡    Mex    ¡    ä Mx   ¡    ZN    ×   EY   ¡    Mey    ¡    ä My   ¡",
                     "   ¡COLUMN¡    ZN    ×   EX   ¡    Mex    ¡    ä Mx   ¡    ZN    ×   EY   ¡    Mey    ¡    ä My   ¡"));
        AddReactionLine(
            "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´");
    }
    const int rows = std::clamp<int>(sr.AnalysisStoreyCount, 0, MaxRows);
    for (int r = 1; r <= rows; ++r) {
        w.RowColumnArea[r] = w.RowWallAreaX[r] = w.RowWallAreaY[r] = 0;
        w.RowEndZoneArea[r] = {0, 0, 0};
        w.RowGravityAxialLoad[r] = 0;
        // Slots 1 and 2 are the running minimum and maximum, started at 1000 and -1000 so that the
        // first tracked column replaces both; slots 3 and 4 are the largest drifts, started at 0.
        w.RowEdgeX[r] = {0, 1000, -1000, 0, 0};
        w.RowEdgeY[r] = {0, 1000, -1000, 0, 0};
        w.RowEdgeMemberA[r] = {0, 0, 0};
        w.RowEdgeMemberB[r] = {0, 0, 0};
    }
    w.WallBaseMomentX = w.WallBaseMomentY = 0;
    w.CoupledColumnMomentX = w.CoupledColumnMomentY = 0;
    w.WallBaseShearX = w.WallBaseShearY = 0;
    w.BlockMoverMoMask = 0;
    result.BasementWallAreaX = result.BasementWallAreaY = 0;
    std::fill(w.MemberMarks.begin(), w.MemberMarks.end(), 0);
    int32_t maxIndex = 0;
    // The marks are indexed by column index, not by list position, so the largest index sets their
    // size.
    for (const BaseColumn& c : columns) maxIndex = std::max(maxIndex, c.Index);
    w.ColumnCounted.assign(static_cast<std::size_t>(maxIndex) + 1, 0);
    w.ChainVisited.assign(static_cast<std::size_t>(maxIndex) + 1, 0);
    w.ChainNegativeYOnly = in.FiniteElementMode * in.FiniteElementBlocks != 0;
    w.PlainComponents = model::NamedSettingWhole("PlainComponentMode") == 1 && in.SeismicCode == 6;

    for (std::size_t ci = 0; ci < columns.size(); ++ci) {
        BaseColumn& c = columns[ci];
        // No member stays in work through the pass. (The columns' counted
        // marks were all cleared above; only a column's own turn raises its
        // mark in this pass, so each turn starts with it clear.)
        MainState.CurrentMemberNumber = 0;
        // A column without a node kind has no place in plan and takes no part in the sums.
        if (c.NodeKind == 0) continue;
        const ColumnSection sec = SectionOfColumn(c);
        // Round and polygon columns leave the direction of the last rectangle standing.
        if (c.NodeKind != 2 && c.NodeKind != 3) w.LastMemberDirection = sec.Direction;
        const int cls = sec.Class;
        // Has to come before ColumnBaseForcesXY, which reads the wall kind of a polygon column to
        // decide whether its chain stops at another node. ClassFixed keeps a kind already settled.
        if (c.NodeKind == 3 && c.ClassFixed == 0) {
            // The polygon's class becomes the column's wall kind for the rest
            // of the run.
            c.WallKind = cls;
            if (cls > 0 && decltype(model::PreparedMembers.PolygonWallDirection)::InRange(c.PolygonEntry))
                model::PreparedMembers.PolygonWallDirection[c.PolygonEntry] = static_cast<int16_t>(cls);
            if (decltype(model::PreparedMembers.Columns)::InRange(c.Index))
                model::PreparedMembers.Columns[c.Index].WallDirection = static_cast<decltype(model::ColumnDerived::WallDirection)>(cls);
        }
        // Circles and polygons are taken as unturned here, because the polygon's offsets and
        // extents come from an outline that has been turned already.
        const double cp = c.NodeKind == 1 || (c.NodeKind != 2 && c.NodeKind != 3) ? std::cos(sec.PlaceAngle) : 1;
        const double sp = c.NodeKind == 1 || (c.NodeKind != 2 && c.NodeKind != 3) ? std::sin(sec.PlaceAngle) : 0;
        // The axis crossing is in m and the section offset in cm.
        const double x = c.CrossX + sec.OffsetX / 100, y = c.CrossY + sec.OffsetY / 100;
        c.PlanX = x;
        c.PlanY = y;
        const int r = RowOf(c.Row);
        const MemberCaseForces& f = c.Forces;
        // Case 1 counts in full and case 2 with the live load factor of the storey: 100 and 40
        // with a factor of 0.3 give 112.
        w.RowGravityAxialLoad[r] += f.N[0] + model::StoreyLiveLoadFactor(c.Storey) * f.N[1];

        // Plan extremes of the row (the frame analysis).
        if ((c.Flags & 1) == 0) {
            // Considers columns standing on the base within 3 m of its level, those up to storey
            // 1, and those with a bottom joint or a member below.
            const bool track =
                (std::fabs(c.BottomLevel - in.StoreyLevel[std::clamp(c.BottomStorey, 0, 100)]) <= 3.0 &&
                 c.BottomStorey <= 0) ||
                c.Storey <= 1 || c.SecondJoint != 0 || c.FurtherStorey != 0;
            if (track && bc.FeaResults) {
                // With finite element results the edges are the members of largest drift; without
                // them the outermost positions are taken.
                TrackDriftEdges(bc, r, c.Index, x, y, 0);
            } else if (track) {
                // A member at an x extreme goes to list B and one at a y extreme to list A, the
                // same meaning as in TrackDriftEdges.
                if (x < w.RowEdgeX[r][1]) { w.RowEdgeX[r][1] = x; w.RowEdgeMemberB[r][1] = c.Index; }
                if (x > w.RowEdgeX[r][2]) { w.RowEdgeX[r][2] = x; w.RowEdgeMemberB[r][2] = c.Index; }
                if (y < w.RowEdgeY[r][1]) { w.RowEdgeY[r][1] = y; w.RowEdgeMemberA[r][1] = c.Index; }
                if (y > w.RowEdgeY[r][2]) { w.RowEdgeY[r][2] = y; w.RowEdgeMemberA[r][2] = c.Index; }
            }
        }

        // Basement wall areas.
        if (cls > 0) {
            // A wall counts when its row lies on the same storey as the basement's top row for the
            // direction of its class bit.
            const int t = sr.DiaphragmStorey[r];
            const int topX = sr.DiaphragmStorey[RowOf(static_cast<int>(bc.BasementTopRowX))];
            const int topY = sr.DiaphragmStorey[RowOf(static_cast<int>(bc.BasementTopRowY))];
            // A turned wall is shared between the directions: 300 by 30 cm at 30 degrees is 0.9 m²
            // and gives 0.78 along X and 0.45 along Y. A class 3 polygon brings its whole area to
            // X here and to Y below.
            if ((cls & 1) && t == topX) {
                result.BasementWallAreaX += std::fabs(sec.Area * cp) / 10000;
                result.BasementWallAreaY += std::fabs(sec.Area * sp) / 10000;
            }
            if ((cls & 2) && t == topY) {
                result.BasementWallAreaY += std::fabs(sec.Area * cp) / 10000;
                result.BasementWallAreaX += std::fabs(sec.Area * sp) / 10000;
            }
        }

        // At the base?
        const double rowLevel = sr.DiaphragmLevel[r];
        // A column standing on the foundation takes the level of its node, others the level of the
        // storey they stand on.
        const double footLevel = c.BottomStorey == 0 ? c.NodeLevel : in.StoreyLevel[std::clamp(c.BottomStorey, 0, 100)];
        bool atBase = false;
        int dx = 0, dy = 0;
        // A wall is at the base if its row lies above the rigid base and its foot does not, with
        // 0.5 m of allowance. With a base at 3.0 m, a wall from 3.0 to 6.0 m counts and one from
        // 6.0 to 9.0 m does not. A turn of more than 0.05 rad lets it count in both directions.
        if (rowLevel > in.RigidBaseX + 0.5 && (std::fabs(sec.PlaceAngle) > 0.05 || (cls & 1)) &&
            (c.BottomStorey == 0 || in.RigidBaseX + 0.5 >= footLevel)) {
            atBase = true;
            dx = 1;
        }
        if (rowLevel > in.RigidBaseY + 0.5 && (std::fabs(sec.PlaceAngle) > 0.05 || (cls & 2)) &&
            (c.BottomStorey == 0 || in.RigidBaseY + 0.5 >= footLevel)) {
            atBase = true;
            dy = 1;
        }
        // Such columns add their shear to row 1 besides their own row.
        const bool add1 = c.Storey > 1 && c.RowOneExcluded == 0;
        // The lever arms of the reactions are measured from the centre of row 1 for the columns of
        // the other rows too.
        const double ex = x - sr.CentreX[1], ey = y - sr.CentreY[1];
        const double tf = sec.ForceAngle;
        const bool turned = std::fabs(tf) > 0.05;
        const double cf = std::cos(tf), sf = std::sin(tf);
        double vx = 0, vy = 0;
        Shears(f, cf, sf, vx, vy);

        int labelNumber = c.Number;
        // For a wall in a row without a block whose shear is negative in its own direction, the
        // member above lends its number and shears. The moments further down still come from the
        // wall's own forces.
        if (BlockOfRow(r) == 0 && ((vx < 0 && (cls & 1)) || (vy < 0 && (cls & 2))) && c.Linked > 0) {
            labelNumber = c.UpperNumber;
            w.NegativeShearUpperRow[std::clamp(c.BlockByte, 0, MaxStoreyBlocks)] = c.UpperRow;
            Shears(c.UpperForces, cf, sf, vx, vy);
        }

        auto& ws = w.RowWallShear;
        // Slots 3 and 4 take the shears of columns and walls with their sign. The negative wall
        // shears are set to zero after this, so the order matters: slots 1 and 2 receive the
        // walls' shears without negative parts.
        ws[static_cast<std::size_t>(r)][3] += vx;
        ws[static_cast<std::size_t>(r)][4] += vy;
        if (add1) {
            ws[1][3] += vx;
            ws[1][4] += vy;
        }
        if (vx < 0 && (turned || (cls & 1))) vx = 0;
        if (vy < 0 && (turned || (cls & 2))) vy = 0;
        // A wall that does not reach the base keeps its class for the areas but gets 0 here, which
        // keeps it out of the wall shears and the wall lines.
        const int wk = c.ReachesBase >= 1 ? cls : 0;
        if ((turned && wk > 0) || (wk & 1)) {
            ws[static_cast<std::size_t>(r)][1] += vx;
            if (add1) ws[1][1] += vx;
        }
        if ((turned && wk > 0) || (wk & 2)) {
            ws[static_cast<std::size_t>(r)][2] += vy;
            if (add1) ws[1][2] += vy;
        }

        // The X moment keeps its sign while the Y moment is taken as a magnitude; the connected
        // parts below are formed from these values.
        double mex = f.M1[2] * cf - f.M2[2] * sf;
        const double mey = std::fabs(f.M1[3] * sf + f.M2[3] * cf);
        const int n = momentCode ? 17 : 6;
        const std::string label = rt::Left(
            common::ElementLetter("S") + common::ElementName(labelNumber, bc.ColumnDivisor) + common::Blanks(n), n);

        if (c.BottomStorey == 0) {
            // Moment about the centre of row 1: an axial force of 50 at 4 m with an own moment of
            // 10 gives 210.
            const double sumX = f.N[2] * ex + mex, sumY = f.N[3] * ey + mey;
            AddReactionLine("   ¡" + label + "¡" + FieldNum(f.N[2], 9, 3) + " × " + FieldNum(ex, 6, 3) + " ¡" +
                                      FieldNum(mex, 10, 3) + " ¡" + FieldNum(sumX, 10, 3) + " ¡" + FieldNum(f.N[3], 9, 3) +
                                      " × " + FieldNum(ey, 6, 3) + " ¡" + FieldNum(mey, 10, 3) + " ¡" +
                                      FieldNum(sumY, 10, 3) + " ¡");
        }

        if (atBase && wk != 0 && cls > 0) {
            double mx = 0, my = 0, unusedX = 0, unusedY = 0;
            // The last two results are not used, because the wall line takes the shears corrected
            // above. The call also marks the chain, so it should be made once for a wall.
            ColumnBaseForcesXY(c, columns, mx, my, unusedX, unusedY);
            if (bc.WorkshopModel != 0) {
                mx = std::fabs(mx);
                mex = std::fabs(mex);
            }
            my = std::fabs(my);
            // What the chain adds beyond the wall's own moment counts as coming from the connected
            // members. It is zero when those beams are left out.
            double kx = mx - mex, ky = my - mey;
            if (w.WallMomentBeamsOmitted == 1) kx = ky = 0;
            const int p = std::clamp(c.Node, 0, 10001);
            // Marks are kept by node: 1 while the line is being built, 2 once its cells are done.
            w.MemberMarks[static_cast<std::size_t>(p)] = 1;
            std::string line = "   ¡" + label + "¡";
            if (turned && cls < 3) {
                // A turned wall of a single direction keeps the connected moment on its main side:
                // with own moments of 100 in X and 40 in Y, 40 is under half of 100 and ky becomes
                // 0.
                if (std::fabs(mey) < 0.5 * std::fabs(mex)) ky = 0;
                if (std::fabs(mex) < 0.5 * std::fabs(mey)) kx = 0;
            }
            int edgeBits = 0;
            int q = BlockOfRow(r);
            // The block of the row comes first; a row without one falls back on the block stored
            // with the column.
            if (q == 0) q = c.BlockByte;
            q = std::clamp(q, 0, MaxStoreyBlocks);
            // One direction's cells; the ratio cell under TBDY2018.
            const auto cells = [&](bool counts, double me, double k, double v, double baseMoment, float blockMoment,
                                   float& blockWallMoment, double& wallMoment, double& coupled, double& wallShear,
                                   float& blockShear, int tens, int bit) {
                line += WallLineCells(in, bc.SdsDD2, counts, std::fabs(me), k, k + me, v, baseMoment, blockMoment, q,
                                      false, w.BlockMoverMoMask, false);
                // An uncounted direction has its dashes by now but adds nothing to the sums, and
                // its total is returned as 0.
                if (!counts) return 0.0;
                const double t = k + me;
                wallMoment += me;
                coupled += k;
                wallShear += v;
                blockShear += static_cast<float>(v);
                if (!momentCode) return t;
                blockWallMoment += static_cast<float>(t);
                // The tens digit of an edge code names the direction, 1 for X and 2 for Y, so 23
                // is an edge for Y. Either of the two codes may match.
                if (c.EdgeCode / 10 % 10 == tens || c.SecondEdgeCode / 10 % 10 == tens) edgeBits |= bit;
                return t;
            };
            // X must be done before Y, since both append their cells to the same line.
            const double tx = cells(turned || dx == 1, mex, kx, vx, w.BaseMomentX, w.BlockBaseMomentX[q],
                                    w.BlockWallMomentX[q], w.WallBaseMomentX, w.CoupledColumnMomentX, w.WallBaseShearX,
                                    w.BlockWallShearX[q], 1, 1);
            const double ty = cells(turned || dy == 1, mey, ky, vy, w.BaseMomentY, w.BlockBaseMomentY[q],
                                    w.BlockWallMomentY[q], w.WallBaseMomentY, w.CoupledColumnMomentY, w.WallBaseShearY,
                                    w.BlockWallShearY[q], 2, 2);
            w.MemberMarks[static_cast<std::size_t>(p)] += 1;
            if (mode != 2 && checkCode) {
                if (w.WallMomentBeamsOmitted == 1) {
                    // Cuts the connected and total moments out by position. The label ends at 22
                    // and X's own moment at 32; the ratio and Y's own moment fill 53 to 71, and
                    // Y's ratio starts at 92. A changed cell width has to be followed here.
                    if (code == 6)
                        line = rt::Mid(line, 1, 32) + rt::Mid(line, 53, 19) + rt::Mid(line, 92, 10);
                    else if (momentCode)
                        line = rt::Mid(line, 1, 32) + rt::Mid(line, 53, 9) + rt::Right(line, 1);
                }
                int b = BlockOfRow(r);
                if (b == 0) b = c.BlockByte;
                b = std::clamp(b, 0, MaxStoreyBlocks);
                // A block keeps at most 500 lines. Further walls still count in the sums, and the
                // line total counts the stored lines alone.
                if (w.BlockLines[static_cast<std::size_t>(b)].size() < 500) {
                    w.BlockLines[static_cast<std::size_t>(b)].push_back(line);
                    w.BlockLineTotal += 1;
                }
            }
            if (mode != 2 && (code == 6 || code == 8) && c.EdgeCode != 0) {
                const auto edgeOf = [&](int tens) {
                    if (c.EdgeCode / 10 % 10 == tens) return c.EdgeCode;
                    if (c.SecondEdgeCode / 10 % 10 == tens) return c.SecondEdgeCode;
                    return 0;
                };
                // A wall at an edge in both directions gets two entries, one for each total
                // moment. The third value joins block and code: edge code 13 in block 2 becomes
                // 213.
                if ((edgeBits & 1) && w.EdgeWalls.size() < 500)
                    w.EdgeWalls.push_back({static_cast<float>(c.Index), static_cast<float>(tx),
                                           static_cast<float>(c.BlockByte * 100 + edgeOf(1))});
                if ((edgeBits & 2) && w.EdgeWalls.size() < 500)
                    w.EdgeWalls.push_back({static_cast<float>(c.Index), static_cast<float>(ty),
                                           static_cast<float>(c.BlockByte * 100 + edgeOf(2))});
            }
        }

        // Storey areas over the storeys the column spans.
        for (int s = std::max(c.BottomStorey + 1, 0); s <= std::min(c.Storey, MaxRows); ++s) {
            // The area counts on the storeys above the foot up to the column's own: a foot at 0
            // and storey 2 give storeys 1 and 2.
            const auto si = static_cast<std::size_t>(s);
            if (cls == 0) {
                w.RowColumnArea[si] += sec.Area / 10000;
                if (c.WallMember > 0) {
                    // An end-zone column is entered for X first; one with both bits set does not
                    // appear under Y too. Its area remains in the column area as well.
                    if (c.EndZoneFlags & 1)
                        w.RowEndZoneArea[si][1] += std::fabs(sec.Area) / 10000;
                    else if (c.EndZoneFlags & 2)
                        w.RowEndZoneArea[si][2] += std::fabs(sec.Area) / 10000;
                }
            } else if (c.NodeKind != 3 || !(c.StoredAreaX > 0 || c.StoredAreaY > 0)) {
                // The area is split by the angle from the wall's own direction, so the cosine part
                // goes to X for class bit 1 and to Y for bit 2. Polygons come here when no leg
                // areas are stored.
                if (cls & 1) {
                    w.RowWallAreaX[si] += std::fabs(sec.Area * cf) / 10000;
                    w.RowWallAreaY[si] += std::fabs(sec.Area * sf) / 10000;
                }
                if (cls & 2) {
                    w.RowWallAreaX[si] += std::fabs(sec.Area * sf) / 10000;
                    w.RowWallAreaY[si] += std::fabs(sec.Area * cf) / 10000;
                }
            } else {
                // Stored leg areas are already separate for X and Y, so no angle is applied and
                // the legs do not count each other's area.
                if (cls & 1) w.RowWallAreaX[si] += c.StoredAreaX / 10000;
                if (cls & 2) w.RowWallAreaY[si] += c.StoredAreaY / 10000;
            }
        }
    }
}

namespace {

// The X and Y base moments of one record (the connected members' and its
// own moments) with the force angle.
void RecordMoments(const model::VerticalMemberRecord& r, double cf, double sf, double& mx, double& my) {
    using VM = model::VerticalMemberRecord;
    // Top and bottom moments are added per load case, 9 for X and 11 for Y, before the turn. The
    // result is added to mx and my, so they have to start at 0.
    const double m1x = r.Get(VM::TopMomentX, 9) + r.Get(VM::BottomMomentX, 9);
    const double m2x = r.Get(VM::TopMomentY, 9) + r.Get(VM::BottomMomentY, 9);
    const double m1y = r.Get(VM::TopMomentX, 11) + r.Get(VM::BottomMomentX, 11);
    const double m2y = r.Get(VM::TopMomentY, 11) + r.Get(VM::BottomMomentY, 11);
    mx += m1x * cf - m2x * sf;
    my += m1y * sf + m2y * cf;
}

}  // namespace

MemberCaseForces CaseForcesOf(const model::VerticalMemberRecord& r) {
    using VM = model::VerticalMemberRecord;
    MemberCaseForces f;
    // Sets the order the whole file relies on: positions 0 to 3 are load cases 1, 2, 9 and 11.
    const int cases[4] = {1, 2, 9, 11};
    for (int k = 0; k < 4; ++k) {
        f.N[k] = r.Get(VM::AxialForce, cases[k]);
        f.Mb1[k] = r.Get(VM::TopMomentX, cases[k]);
        f.Mb2[k] = r.Get(VM::TopMomentY, cases[k]);
        f.M1[k] = r.Get(VM::BottomMomentX, cases[k]);
        f.M2[k] = r.Get(VM::BottomMomentY, cases[k]);
        f.V1[k] = r.Get(VM::ShearX, cases[k]);
        f.V2[k] = r.Get(VM::ShearY, cases[k]);
    }
    return f;
}

BaseCheckInputs BaseCheckInputsOfProject(const SeismicReportInputs& in) {
    BaseCheckInputs bc;
    // A divisor that is missing or negative becomes 100, since column numbers are divided by it to
    // get storey and node.
    bc.ColumnDivisor = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
    bc.SdsDD2 = in.Sds[2];
    bc.BeamDivisor = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 100;
    bc.FeaResults = model::ResultFiles.FeaResultsFlag == 1.0f;
    bc.WorkshopModel = model::FiniteElementAnalysis(model::Model) == 1 && model::FeaAnalysisOption(model::Model) > 0 ? 1 : 0;
    bc.BasementTopRowX = engineering::SeismicBaseRow(in.RigidBaseX);
    bc.BasementTopRowY = engineering::SeismicBaseRow(in.RigidBaseY);
    return bc;
}

// Returns one entry for each record in record order, also for columns without a node, because the
// chain walk finds record e at position e - 1. A closed column file gives an empty list.
std::vector<BaseColumn> BaseColumnsOfProject(const SeismicReportInputs& /*in*/) {
    using VM = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    std::vector<BaseColumn> columns;
    if (!rt::Files.IsOpen(model::ColumnFileNo)) return columns;
    const int divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100;
    const long total = std::min<long>(m.ColumnTotal, 15000);
    VM rec, other;
    columns.reserve(static_cast<std::size_t>(std::max<long>(total, 0)));
    for (long i = 1; i <= total; ++i) {
        rt::Get(model::ColumnFileNo, i, rec);
        const auto& e = m.ColumnTable[i];
        BaseColumn c;
        c.Index = static_cast<int32_t>(i);
        c.MaterialNumber = e.MaterialNumber;
        c.Number = e.Number;
        // A number joins storey and node: 305 with a divisor of 100 is storey 3, node 5.
        c.Storey = std::clamp(e.Number / divisor, 0, 100);
        c.Node = std::clamp(e.Number - c.Storey * divisor, 0, 10001);
        if (c.Node >= 1) {
            const model::NodeEntry& node = m.NodeTable[c.Node];
            c.NodeKind = node.Kind;
            c.Offset1 = node.OffsetX;
            c.Offset2 = node.OffsetY;
            c.Angle = node.Angle;
            c.NodeLevel = node.V6;
            c.CrossX = common::AxisCrossX(node.XAxisId, node.YAxisId);
            c.CrossY = common::AxisCrossY(node.XAxisId, node.YAxisId);
        }
        // The column's foot: its own bottom level as the record preparation
        // leaves it (the member below, else the plan position).
        c.BottomLevel = e.V23;
        c.Width = e.SizeX;
        c.Depth = e.SizeY;
        c.WallKind = model::PreparedMembers.Columns[i].WallDirection;
        // The directions of the wall panels whose beams end on the column
        // (the member preparation's panel pass): an end-zone column counts
        // its area with the walls of the first of them.
        c.EndZoneFlags = model::PreparedMembers.Columns[i].PanelDirections;
        if (i > m.ColumnCount && i - m.ColumnCount <= 4001) {
            const long k = i - m.ColumnCount;
            c.PolygonEntry = static_cast<int32_t>(k);
            // The outline is copied out at once, because the outline building and the section
            // calculation below both write to the same work polygon.
            common::LoadElementPolygon(m.PolygonColumnTable[k].OutlineTag);
            const auto& wp = common::WorkPolygon;
            for (int j = 1; j <= wp.WorkPolygonCount; ++j) {
                c.PolygonX.push_back(wp.WorkPolygonX[j]);
                c.PolygonY.push_back(wp.WorkPolygonY[j]);
            }
        }
        c.RecordPlanX = rec.Get(VM::PlanX);
        c.RecordPlanY = rec.Get(VM::PlanY);
        if (c.Node >= 1) {
            // The outline as built at the node: no enlargement, a circle of 37 points.
            model::BuildColumnOutline(c.Node, static_cast<std::int32_t>(i), 0, 37);
            common::OutlineMeasures measures;
            float area = 0, iy = 0, ix = 0, ixy = 0;
            common::PolygonAreaCentroid(common::WorkPolygon, measures, area, iy, ix, ixy);
            // Of the measures worked out for the outline, the area alone is kept.
            c.OutlineArea = area;
        }
        c.SecondJoint = rec.Get(VM::BottomJoint);
        c.BottomStorey = rec.Get(VM::BottomStorey);
        c.Linked = rec.Get(VM::MemberAbove);
        c.FurtherStorey = rec.Get(VM::MemberBelow);
        c.WallMember = rec.Get(VM::PanelLink);
        c.Row = rec.Get(VM::DiaphragmRow);
        c.RowOneExcluded = rec.Get(VM::SecondDiaphragmRow);
        c.BlockByte = rec.Get(VM::BlockNumber);
        c.EdgeCode = rec.Get(VM::EdgeWallByte);
        // Both codes from the record: the marking writes them there and the
        // edge-wall form edits them there, and they outlast the run.
        c.SecondEdgeCode = rec.Get(VM::EdgeWallCode2);
        // Whether the wall counts in the wall sums: the flag the start-up's
        // wall-height pass leaves in the record.
        c.ReachesBase = rec.Get(VM::ReachesWallHeight);
        // A polygon wall's stored leg areas along X and Y (cm2).
        c.StoredAreaX = rec.Get(VM::PolygonLegAreaX);
        c.StoredAreaY = rec.Get(VM::PolygonLegAreaY);
        c.Forces = CaseForcesOf(rec);
        // Needs node kind, sizes, angle and outline set above. The force angle it returns is the
        // one the moments and shears below are turned with.
        const ColumnSection sec = SectionOfColumn(c);
        const double cf = std::cos(sec.ForceAngle), sf = std::sin(sec.ForceAngle);
        RecordMoments(rec, cf, sf, c.ChainMomentX, c.ChainMomentY);
        c.TopMomentX = rec.Get(VM::TopMomentX, 9) * cf - rec.Get(VM::TopMomentY, 9) * sf;
        c.TopMomentY = rec.Get(VM::TopMomentX, 11) * sf + rec.Get(VM::TopMomentY, 11) * cf;
        c.OwnBottomMomentX = rec.Get(VM::BottomMomentX, 9) * cf - rec.Get(VM::BottomMomentY, 9) * sf;
        c.OwnBottomMomentY = rec.Get(VM::BottomMomentX, 11) * sf + rec.Get(VM::BottomMomentY, 11) * cf;
        for (int k = 0; k < 2; ++k) {
            const int loadCase = k == 0 ? 9 : 11;
            // The unturned parts are kept besides the turned ones, because a walk starting at
            // another column turns them with that column's angle.
            c.RecordTopX[k] = rec.Get(VM::TopMomentX, loadCase);
            c.RecordBottomX[k] = rec.Get(VM::BottomMomentX, loadCase);
            c.RecordTopY[k] = rec.Get(VM::TopMomentY, loadCase);
            c.RecordBottomY[k] = rec.Get(VM::BottomMomentY, loadCase);
        }
        Shears(c.Forces, cf, sf, c.BaseShearX, c.BaseShearY);
        c.Joined = rec.Get(VM::LinkedMember);

        if (c.Linked >= 1 && c.Linked <= total) {
            // Read into a second record so that the column's own stays intact. The upper member's
            // number, row and forces are what ColumnBaseCheck falls back on when a wall's shear is
            // negative.
            rt::Get(model::ColumnFileNo, c.Linked, other);
            c.UpperNumber = m.ColumnTable[c.Linked].Number;
            c.UpperRow = other.Get(VM::DiaphragmRow);
            c.UpperForces = CaseForcesOf(other);
        }
        columns.push_back(std::move(c));
    }
    return columns;
}

}  // namespace virmon
