/*
 * Finds the shear walls that lie on the outer edges of each diaphragm block and stores an edge
 * code in their column and panel records. MarkEdgeShearWalls picks the storey, has each block's
 * outline traced from beam, slab and column segments, and then compares walls with the traced
 * edges. A code is the edge's side number plus 10 for X or 20 for Y. The results go to the record
 * files, to a text list beside the project and to EdgeWallTable, from which ShowEdgesOnPlan draws,
 * so marking has to come before showing.
 */
#include "virmon/seismic/edge_shear_walls.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/axis_lines.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/vectors.h"
#include "common/helpers/vec_types.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_view.h"
#include "virmon/seismic/wall_panel_base_check.h"
#include "virmon/view3d/point_segment.h"

using model::Model;
using model::SeismicResults;

namespace virmon {

// MarkEdgeShearWalls sets the storey and the edges, and ShowEdgesOnPlan reads both.
EdgeWallTableState EdgeWallTable;

namespace {

constexpr double DegreesPerRadian = 57.2957795130823;
using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

// Member numbers are storey times divisor plus position: with 100, number 305 is storey 3,
// position 5. A divisor of zero or less is replaced, which keeps the divisions below valid.
int Divisor(int d) { return d > 0 ? d : 100; }

// The outline of a column in metres at its node (the work polygon of the
// column outline, closed).
void ColumnOutlineAt(int column, int node, std::vector<double>& xs, std::vector<double>& ys) {
    xs.clear();
    ys.clear();
    const model::NodeEntry& n = Model.NodeTable[std::clamp(node, 1, 10001)];
    double nx = 0, ny = 0;
    AxisCrossing(n.XAxisId, n.YAxisId, nx, ny);
    // The outline is built into the shared work polygon, so it is copied out here before another
    // build can overwrite it. Its points are centimetres from the node and become metres in plan.
    model::BuildColumnOutline(node, column, 0, 37);
    const auto& wp = common::WorkPolygon;
    for (int i = 1; i <= wp.WorkPolygonCount; ++i) {
        xs.push_back(nx + wp.WorkPolygonX[i] / 100.0);
        ys.push_back(ny + wp.WorkPolygonY[i] / 100.0);
    }
    if (!xs.empty()) {
        // The last point is overwritten, not added, so the count stays the same and the ring
        // closes exactly. Inside relies on this when it drops the last point.
        xs.back() = xs.front();
        ys.back() = ys.front();
    }
}

bool Inside(const std::vector<double>& xs, const std::vector<double>& ys, double x, double y) {
    if (xs.size() < 3) return false;
    // The outline is closed: its last point repeats the first.
    const std::size_t n = xs.size() - 1;
    // The polygon is passed with index 0 unused, so its points sit at 1 to n.
    std::vector<common::Vec2> poly(n + 1);
    for (std::size_t i = 0; i < n; ++i) poly[i + 1] = {static_cast<float>(xs[i]), static_cast<float>(ys[i])};
    std::int32_t mask = 0;
    return common::PointInPolygonCode({static_cast<float>(x), static_cast<float>(y)}, static_cast<std::int32_t>(n), poly, mask) >= 1;
}

// The end axes of a wall panel, moved out to the outermost axis crossing
// that still lies inside the column it ends in.
void ExtendPanelEnds(int entry, int32_t& startAxis, int32_t& endAxis) {
    const model::BeamEntry& e = Model.BeamTable[entry];
    // The panel's own axes are set first, so every early return below leaves a usable pair.
    startAxis = e.StartAxis;
    endAxis = e.EndAxis;
    if (e.V15 == 0 || e.FaceOffset != 0 || !rt::Files.IsOpen(model::BeamFileNo)) return;
    double sx = 0, sy = 0, ex = 0, ey = 0;
    if (!AxisCrossing(e.LineAxis, e.StartAxis, sx, sy) || !AxisCrossing(e.LineAxis, e.EndAxis, ex, ey)) return;
    const double len = std::hypot(ex - sx, ey - sy);
    // Two end axes that cross the line at one point give no direction, and the division below
    // would be by zero.
    if (len == 0) return;
    const double ux = (ex - sx) / len, uy = (ey - sy) / len;
    BR rec;
    rt::Get(model::BeamFileNo, entry, rec);
    const int startColumn = rec.Get(BR::StartColumn), endColumn = rec.Get(BR::EndColumn);
    const int before = rec.Get(BR::PreviousSpan), after = rec.Get(BR::NextSpan);
    const auto endPoint = [](int k, bool atEnd, double& x, double& y) {
        if (k < 1 || k > Model.BeamTotal) return false;
        const model::BeamEntry& b = Model.BeamTable[k];
        return AxisCrossing(b.LineAxis, atEnd ? b.EndAxis : b.StartAxis, x, y);
    };
    double px = 0, py = 0;
    // A neighbour whose end lies within 1 cm of this start continues the wall, so this end is not
    // a free one and is not moved.
    const bool beforeCounts = endPoint(before, true, px, py) && std::hypot(px - sx, py - sy) <= 0.01;
    const bool afterCounts = endPoint(after, false, px, py) && std::hypot(px - ex, py - ey) <= 0.01;
    const bool firstFamily = e.LineAxis <= 2000;
    // Only axes of the other family can cut the panel's line: numbers from 2001 for a line up to
    // 2000, otherwise numbers from 1001.
    const int from = firstFamily ? 2001 : 1001;
    const int count = firstFamily ? Model.YAxisCount : Model.XAxisCount;
    const auto extend = [&](int column, bool atStart, int32_t& axis) {
        if (column < 1 || column > Model.ColumnTotal) return;
        const int node = Model.ColumnTable[column].Number - Model.ColumnTable[column].Number / Divisor(Model.ColumnDivisor) * Divisor(Model.ColumnDivisor);
        std::vector<double> xs, ys;
        ColumnOutlineAt(column, node, xs, ys);
        // Positions are compared as projections on the panel's direction, where smaller is further
        // out at the start and larger is further out at the end.
        double best = atStart ? sx * ux + sy * uy : ex * ux + ey * uy;
        for (int w = from; w < from + count; ++w) {
            // Axes at 60 degrees or less to the panel are passed over, since they do not mark its
            // end clearly.
            if (common::AngleDeg(w, e.LineAxis) <= 60) continue;
            double cx = 0, cy = 0;
            if (!AxisCrossing(e.LineAxis, w, cx, cy) || !Inside(xs, ys, cx, cy)) continue;
            const double t = cx * ux + cy * uy;
            // A panel from 2.0 to 6.0 with a crossing at 1.7 inside the start column moves its
            // start to 1.7; after that only a crossing still further out replaces it. The second
            // condition keeps at least half a metre to the other end.
            if (atStart ? (t < best && t < ex * ux + ey * uy - 0.5) : (t > best && t > sx * ux + sy * uy + 0.5)) {
                axis = w;
                best = t;
            }
        }
    };
    if (startColumn > 0 && !beforeCounts) extend(startColumn, true, startAxis);
    if (endColumn > 0 && !afterCounts) extend(endColumn, false, endAxis);
}

// Sets the record's edge code (and, for a column given one, its second edge
// code) and, with `chain`, the edge code of every record linked above it.
void WriteRecordCode(int file, long record, int code, bool chain, int second = -1) {
    VM rec;
    // The record is read first so that only the code fields change. A negative second code leaves
    // that field as it was.
    rt::Get(file, record, rec);
    rec.Set(VM::EdgeWallByte, static_cast<std::uint8_t>(code));
    if (second >= 0) rec.Set(VM::EdgeWallCode2, static_cast<std::int16_t>(second));
    rt::Put(file, record, rec);
    if (!chain) return;
    long next = rec.Get(VM::MemberAbove);
    // The step limit ends the walk even if the links form a ring. Records above receive the first
    // code only.
    for (int steps = 0; next >= 1 && steps < 200; ++steps) {
        rt::Get(file, next, rec);
        rec.Set(VM::EdgeWallByte, static_cast<std::uint8_t>(code));
        rt::Put(file, next, rec);
        next = rec.Get(VM::MemberAbove);
    }
}

}  // namespace

// With basements at 3.0 and 2.0, a level at 3.4 is passed over and one at 6.0 is taken, because
// the level less 0.5 has to exceed 3.0. The first such row in table order decides, and storey 1 is
// the answer when there is none.
int EdgeWallStorey(float basementX, float basementY) {
    const auto& s = SeismicResults;
    const float top = std::max(basementX, basementY);
    for (int r = 1; r <= std::min<int>(s.AnalysisStoreyCount, model::MaxDiaphragmRows); ++r)
        if (static_cast<float>(s.DiaphragmLevel[r]) - 0.5f > top) return s.DiaphragmStorey[r];
    return 1;
}

// Starts from the code already stored and lets each matching edge replace it, so the last match
// wins. Without a match the stored code comes back unchanged.
int ColumnEdgeCode(const std::vector<double>& xs, const std::vector<double>& ys, int wallKind,
                   const std::vector<EdgeEntry>& edges, int current, int& second) {
    int code = current;
    const int n = static_cast<int>(std::min(xs.size(), ys.size()));
    for (const EdgeEntry& e : edges) {
        // Edges with no side number and those up to 3.9 m long give no code.
        if (e.Side == 0 || std::hypot(e.X2 - e.X1, e.Y2 - e.Y1) <= 3.9) continue;
        const double edgeDir = common::VectorAngle(e.X1, e.X2, e.Y1, e.Y2) * DegreesPerRadian;
        bool on = false;
        for (int i = 0; i + 1 < n && !on; ++i) {
            const double x1 = xs[static_cast<std::size_t>(i)], y1 = ys[static_cast<std::size_t>(i)];
            const double x2 = xs[static_cast<std::size_t>(i + 1)], y2 = ys[static_cast<std::size_t>(i + 1)];
            const double dir = common::VectorAngle(x1, x2, y1, y2) * DegreesPerRadian;
            // Only an outline side that runs within 20 degrees of the edge and is longer than 1.1
            // m can put the wall on that edge.
            if (common::AngleDiff90Wrap(dir, edgeDir) >= 20 || std::hypot(x2 - x1, y2 - y1) <= 1.1) continue;
            // Tests the two ends and the quarter points of the side; on a 4 m side these lie at 0,
            // 1, 2, 3 and 4 m. One point close enough to the edge is sufficient.
            for (int k = 0; k <= 4 && !on; ++k) {
                const double px = x1 + (x2 - x1) * k / 4, py = y1 + (y2 - y1) * k / 4;
                std::int32_t c = 0;
                double perp = 0;
                PointToSegment(e.X1, e.Y1, e.X2, e.Y2, px, py, c, perp);
                on = perp < 1.1 && c >= 1;
            }
        }
        if (!on) continue;
        const double dx = std::fabs(e.X2 - e.X1), dy = std::fabs(e.Y2 - e.Y1);
        int next = 0;
        // Kind 1 takes edges running mainly along X, kind 2 those along Y, and kind 3 both. An
        // edge on side 2 along X gives 12 for kinds 1 and 3 and nothing for kind 2. An edge at
        // exactly 45 degrees suits every kind.
        if (dy <= dx && (wallKind == 1 || wallKind == 3)) next = e.Side + 10;
        else if (dy >= dx && (wallKind == 2 || wallKind == 3)) next = e.Side + 20;
        if (next == 0) continue;
        // A wall that works both ways keeps its previous code as the second: matches 11 and then
        // 23 leave 23 as the code and 11 as the second.
        if (wallKind == 3 && code != 0) second = code;
        code = next;
    }
    return code;
}

// Both panel ends have to lie within 1.1 m of the same edge. The side number comes from the edge
// but the direction from the panel itself, and a later matching edge replaces an earlier one.
int PanelEdgeCode(double x1, double y1, double x2, double y2, const std::vector<EdgeEntry>& edges, int current) {
    int code = current;
    for (const EdgeEntry& e : edges) {
        if (e.Side <= 0 || std::hypot(e.X2 - e.X1, e.Y2 - e.Y1) <= 2.1) continue;
        std::int32_t c = 0;
        double perp = 0;
        if (PointToSegment(e.X1, e.Y1, e.X2, e.Y2, x1, y1, c, perp) < 1.1 &&
            PointToSegment(e.X1, e.Y1, e.X2, e.Y2, x2, y2, c, perp) < 1.1)
            code = e.Side + (std::fabs(y2 - y1) <= std::fabs(x2 - x1) ? 10 : 20);
    }
    return code;
}

// Collects the line segments from which the block's outline is traced. Member numbers keep the
// sources apart: beams use their table index, slabs 30000 plus theirs and columns 50000 plus
// theirs. As a side effect it marks the end columns of wall panels on the plan.
std::vector<OutlineSegment> BlockSegmentsOfProject(int row, int storey) {
    std::vector<OutlineSegment> rows;
    const model::ProjectModel& m = Model;
    const int bd = Divisor(m.BeamDivisor), sd = Divisor(m.SlabDivisor), cd = Divisor(m.ColumnDivisor);
    for (int i = 1; i <= std::min<int>(m.BeamTotal, 30001); ++i) {
        const model::BeamEntry& e = m.BeamTable[i];
        if (e.DiaphragmCopy != row || e.Number / bd != storey) continue;
        int32_t a = 0, b = 0;
        // A panel is lengthened into its end columns so that its segment can meet the axes
        // crossing there.
        ExtendPanelEnds(i, a, b);
        OutlineSegment s;
        if (AxisSegment(i, e.LineAxis, a, b, s)) rows.push_back(s);
        // A wall panel marks the columns at its two ends on the plan.
        if (e.V15 != 0)
            for (const int32_t column : {e.V33, e.V34})
                if (column >= 1 && column <= 19999 && column <= decltype(PlanMembers.Columns)::Upper)
                    PlanMembers.Columns[column].EdgeMark = 1;
    }
    const bool slabFile = rt::Files.IsOpen(model::SlabResultFileNo);
    model::SlabResultRecord slab;
    for (int j = 1; j <= std::min<int>(m.FloorCount, 15001); ++j) {
        const model::FloorEntry& f = m.FloorTable[j];
        if (f.DiaphragmNumber != row || f.Number / sd != storey) continue;
        // A slab added on the right or the left of another (its edge codes 3
        // or 4) does not shape the block's outline.
        if (slabFile) {
            rt::Get(model::SlabResultFileNo, j, slab);
            const auto added = [](int code) { return code == 3 || code == 4; };
            if (added(slab.Get(model::SlabResultRecord::SupportCodeX)) || added(slab.Get(model::SlabResultRecord::SupportCodeY)))
                continue;
        }
        const int a = f.V9, b = f.V10, c = f.V11, d = f.V12;
        OutlineSegment s;
        // Each side lies on one of the slab's four axes and is cut off by the two axes that cross
        // it, so the four calls go round the slab. A side whose segment cannot be formed is left
        // out.
        if (AxisSegment(30000 + j, c, a, b, s)) rows.push_back(s);
        if (AxisSegment(30000 + j, b, c, d, s)) rows.push_back(s);
        if (AxisSegment(30000 + j, d, a, b, s)) rows.push_back(s);
        if (AxisSegment(30000 + j, a, c, d, s)) rows.push_back(s);
    }
    // The plain columns and the polygon columns appended after them; only
    // a column on a rectangle's node gives its long side.
    for (int c = 1; c <= std::min<int>(m.ColumnTotal, 15000); ++c) {
        const model::ColumnEntry& e = m.ColumnTable[c];
        const int node = e.Number - e.Number / cd * cd;
        if (node < 1 || node > 10001 || e.Number / cd != storey || e.DiaphragmCopy != row) continue;
        const model::NodeEntry& n = m.NodeTable[node];
        // Equal sizes give no long side and therefore no direction for a segment.
        if (n.Kind != 1 || e.SizeX == e.SizeY) continue;
        const bool alongFirst = e.SizeX > e.SizeY;
        const int axis = alongFirst ? n.YAxisId : n.XAxisId;
        const double len = alongFirst ? e.SizeX : e.SizeY;
        const double offset = alongFirst ? n.OffsetX : n.OffsetY;
        // The sign of the node's angle is reversed for plan directions: at 30 degrees a column
        // longer in X points to -30 degrees and one longer in Y to 60.
        const double theta = alongFirst ? -n.Angle / DegreesPerRadian : 3.14159265358979 / 2 - n.Angle / DegreesPerRadian;
        double f1 = len / 2, f2 = len / 2;
        // The two parts are the lengths before and after the node and add up to the full side. For
        // a length of 60, offset 0 gives 30 and 30, offset -100 gives 10 and 50, and offset 100
        // gives 50 and 10.
        if (offset < 0) {
            f1 = -offset / 10;
            f2 = len - f1;
        } else if (offset > 0) {
            f2 = offset / 10;
            f1 = len - f2;
        }
        double nx = 0, ny = 0;
        AxisCrossing(n.XAxisId, n.YAxisId, nx, ny);
        OutlineSegment s;
        s.Member = 50000 + c;
        s.Axis = axis;
        s.X1 = nx - std::cos(theta) * f1 / 100;
        s.Y1 = ny - std::sin(theta) * f1 / 100;
        s.X2 = nx + std::cos(theta) * f2 / 100;
        s.Y2 = ny + std::sin(theta) * f2 / 100;
        const bool firstFamily = axis <= 2000;
        const int from = firstFamily ? 2001 : 1001;
        const int count = firstFamily ? m.YAxisCount : m.XAxisCount;
        // Each end takes the crossing axis nearest to it, as the column need not stop on an axis.
        // Crossings 1000 or more away are not taken.
        double best1 = 1000, best2 = 1000;
        for (int w = from; w < from + count; ++w) {
            double cx = 0, cy = 0;
            if (!AxisCrossing(axis, w, cx, cy)) continue;
            const double d1 = std::hypot(cx - s.X1, cy - s.Y1), d2 = std::hypot(cx - s.X2, cy - s.Y2);
            if (d1 < best1) {
                best1 = d1;
                s.End1 = w;
            }
            if (d2 < best2) {
                best2 = d2;
                s.End2 = w;
            }
        }
        // An end without a crossing axis cannot be joined to other segments, so the column is
        // dropped.
        if (s.End1 != 0 && s.End2 != 0) rows.push_back(s);
    }
    return rows;
}

// Writes one line per member with a nonzero code: kind, index and code. Column 12 with code 13
// becomes 1, 12, 13. Kind 2 lines give the beam table index, not the panel record number.
void WriteEdgeWallFile(const std::string& path) {
    const model::ProjectModel& m = Model;
    const int f = rt::FreeFile();
    // Written beside the old list and renamed over it: a record that cannot
    // be read leaves the old list whole.
    rt::ReplaceFileWith(path, f, [&](const std::string& fresh) {
        rt::Open(f, fresh, rt::OpenMode::Output);
        const auto number = [](long v) { return " " + std::to_string(v) + " "; };
        VM rec;
        if (rt::Files.IsOpen(model::ColumnFileNo))
            for (long c = 1; c <= m.ColumnTotal; ++c) {
                rt::Get(model::ColumnFileNo, c, rec);
                const int code = rec.Get(VM::EdgeWallByte);
                if (code != 0) rt::Print(f, number(1) + number(c) + number(code));
            }
        if (rt::Files.IsOpen(model::BeamFileNo) && rt::Files.IsOpen(model::PanelFileNo)) {
            BR beam;
            for (long i = 1; i <= m.BeamTotal; ++i) {
                rt::Get(model::BeamFileNo, i, beam);
                // A beam without a panel record is no wall panel and has no code to list.
                const long w = beam.Get(BR::PanelRecord);
                if (w <= 0) continue;
                rt::Get(model::PanelFileNo, w, rec);
                const int code = rec.Get(VM::EdgeWallByte);
                if (code != 0) rt::Print(f, number(2) + number(i) + number(code));
            }
        }
    });
}

void ShowEdgesOnPlan() {
    const EdgeWallTableState& t = EdgeWallTable;
    const auto& s = SeismicResults;
    common::MemberLabels.EdgeWallStorey = t.Storey;
    int blocks = 0;
    // Counts the blocks on the marked storey; the number goes as the first value into each
    // highlight line.
    for (int block = 1; block <= std::min(s.DiaphragmCount, model::MaxDiaphragmRows); ++block)
        if (s.DiaphragmStorey[block] == t.Storey) ++blocks;
    PlanViewState& v = PlanView;
    v.HighlightLineCount = 0;
    for (const EdgeEntry& e : t.Edges) {
        // Edges beyond the plan's limit are left undrawn. The count is raised before it is used,
        // so the lines start at index 1.
        if (v.HighlightLineCount >= HighlightLineLimit) break;
        v.HighlightLines[++v.HighlightLineCount] = {static_cast<float>(blocks), e.X1, e.Y1, e.X2, e.Y2, static_cast<float>(e.Side)};
    }
}

// Mode 1 only traces the outlines for the plan and leaves the codes alone. Other modes also assign
// codes to the walls, unless an earlier list file exists.
void MarkEdgeShearWalls(int mode) {
    EdgeWallTableState& t = EdgeWallTable;
    const model::ProjectModel& m = Model;
    const auto& s = SeismicResults;
    // Has to precede the tracing, because BlockSegmentsOfProject sets these marks again for the
    // current storey.
    for (long c = 1; c <= std::min(decltype(m.ColumnTable)::Upper, decltype(PlanMembers.Columns)::Upper); ++c)
        PlanMembers.Columns[c].EdgeMark = 0;
    const float baseX = m.SeismicLoadLevel, baseY = m.Setting7_6;
    const int storey = EdgeWallStorey(baseX, baseY);
    t.Storey = storey;
    t.Edges.clear();
    const std::string path = model::Paths.ProjectBasePath + ".KenPer";
    const bool records = rt::Files.IsOpen(model::ColumnFileNo) && rt::Files.IsOpen(model::PanelFileNo);
    // Every column and wall record is read, and most written, again and
    // again: the files are read once and get the records in one write.
    rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
    const int cd = Divisor(m.ColumnDivisor), bd = Divisor(m.BeamDivisor);
    bool first = true;
    for (int block = 1; block <= std::min(s.DiaphragmCount, model::MaxDiaphragmRows); ++block) {
        if (s.DiaphragmStorey[block] != storey) continue;
        // The table gathers the edges of all blocks, so the start of this block's part is kept to
        // compare its walls with its own edges only.
        const std::size_t from = t.Edges.size();
        if (!TraceBlockOutline(BlockSegmentsOfProject(block, storey), t.Edges)) return;
        // The edges just traced stay in the table, so the plan can show them even when no codes
        // are assigned.
        if (mode == 1 || !records) continue;
        if (first) {
            // Clearing is done once, before the first block is coded; repeated for each block it
            // would wipe the codes of the blocks before.
            first = false;
            // The file records an earlier marking: the codes stay as edited.
            if (rt::FileExists(path)) return;
            // Both codes go back to zero so that matching starts from nothing. Following the links
            // is not needed, since the loop visits every column.
            for (long c = 1; c <= m.ColumnTotal; ++c) WriteRecordCode(model::ColumnFileNo, c, 0, false, 0);
            for (long w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) WriteRecordCode(model::PanelFileNo, w, 0, false);
        }
        const std::vector<EdgeEntry> edges(t.Edges.begin() + static_cast<std::ptrdiff_t>(from), t.Edges.end());
        // With different base levels in the two directions, a code is also carried to the records
        // linked above.
        const bool chain = baseX != baseY;
        VM rec;
        for (long c = 1; c <= m.ColumnTotal; ++c) {
            rt::Get(model::ColumnFileNo, c, rec);
            model::ColumnEntry& e = model::Model.ColumnTable[c];
            // When diaphragms and storeys are equal in number, a missing block number is filled in
            // from the column's record. This has to come before the test below, which would
            // otherwise pass the column over.
            if (e.DiaphragmCopy == 0 && s.DiaphragmCount == m.StoreyCount)
                e.DiaphragmCopy = static_cast<uint8_t>(std::clamp<int>(rec.Get(VM::DiaphragmRow), 0, 255));
            const int wallKind = model::PreparedMembers.Columns[c].WallDirection;
            if (e.DiaphragmCopy != block || e.Number / cd != storey || wallKind < 1) continue;
            std::vector<double> xs, ys;
            ColumnOutlineAt(static_cast<int>(c), e.Number - e.Number / cd * cd, xs, ys);
            // The stored second code is handed in and comes back unchanged unless a wall of kind 3
            // meets another edge.
            int second = rec.Get(VM::EdgeWallCode2);
            const int code = ColumnEdgeCode(xs, ys, wallKind, edges, rec.Get(VM::EdgeWallByte), second);
            if (code != 0) WriteRecordCode(model::ColumnFileNo, c, code, chain, second);
        }
        for (long w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
            rt::Get(model::PanelFileNo, w, rec);
            const int b = rec.Get(VM::PanelLink);
            if (b < 1 || b > m.BeamTotal || rec.Get(VM::DiaphragmRow) != block) continue;
            const model::BeamEntry& e = m.BeamTable[b];
            const auto kind = static_cast<int32_t>(m.MaterialTable[std::clamp<int>(e.MaterialNumber, 0, 10)].SteelClass);
            if (e.Number / bd != storey || (BeamFlagWord(e, kind) & 1) != 0) continue;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (!AxisCrossing(e.LineAxis, e.StartAxis, x1, y1) || !AxisCrossing(e.LineAxis, e.EndAxis, x2, y2)) continue;
            const int code = PanelEdgeCode(x1, y1, x2, y2, edges, rec.Get(VM::EdgeWallByte));
            // Unlike for columns, a zero is written too, but it is not carried upwards, so a panel
            // without an edge leaves the codes above it alone.
            WriteRecordCode(model::PanelFileNo, w, code, code != 0 && chain);
        }
    }
    // Also runs in mode 1, where the list is rewritten from the codes the records already hold.
    if (records) WriteEdgeWallFile(path);
    // Reached only when every block on the storey has been traced; the returns inside the loop
    // leave before it.
    held.Commit();
}

}  // namespace virmon
