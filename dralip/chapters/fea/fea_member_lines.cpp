// The member lines of the frame model that the finite-element joint map
// places: the beams with their wall panels, the columns (their long centre
// lines when wide, their outline corners when polygons) and the wall-effect
// members, in one pass per diaphragm row: the beams of the row in record
// order, then its columns, then the wall members of the pass's reference
// storey. Every record is read once, before the passes.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/fea/fea_joint_map.h"
#include "dralip/plan/column_outline_points.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::fea {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using Line = FeaJointMapState::MemberLine;

struct P2 {
    double x = 0, y = 0;
};

// Each member's lines are worked out once, from its record read once; the
// passes then copy the lines of the members they select.
using Lines = std::vector<Line>;

void Add(Lines& to, std::int32_t a, std::int32_t b, P2 pa, P2 pb, double za, double zb) {
    to.push_back({static_cast<std::int16_t>(std::clamp(a, -32768, 32767)), static_cast<std::int16_t>(std::clamp(b, -32768, 32767)),
                  static_cast<float>(pa.x), static_cast<float>(pb.x), static_cast<float>(pa.y), static_cast<float>(pb.y),
                  static_cast<float>(za), static_cast<float>(zb)});
}

// Appends to the list, which holds 100,000 lines.
void Keep(Lines::const_iterator first, Lines::const_iterator last) {
    std::vector<Line>& lines = FeaJoints.Lines;
    const auto room = static_cast<std::ptrdiff_t>(MaxMemberLines - std::min(lines.size(), MaxMemberLines));
    lines.insert(lines.end(), first, first + std::min(room, last - first));
}

float StoreyLevelOf(std::int32_t s) { return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0f; }

template <typename R>
bool Read(int fileNo, long long n, R& r) {
    if (n < 1 || !rt::Files.IsOpen(fileNo) || n > rt::LOF(fileNo) / static_cast<long long>(sizeof(R))) return false;
    rt::Get(fileNo, n, r);
    return true;
}

float TopLevel(std::int32_t c) { return c >= 1 && c <= 15001 ? model::Model.ColumnTable[c].V22 : 0.0f; }
float BottomLevel(std::int32_t c) { return c >= 1 && c <= 15001 ? model::Model.ColumnTable[c].V23 : 0.0f; }

// The lines of a beam with its wall panel, the same in every pass that takes it.
void AddBeamLines(std::int32_t b, const BR& r, Lines& to) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t j1 = r.Get(BR::StartNode), j2 = r.Get(BR::EndNode);
    if (j1 == 0 && j2 == 0) return;
    const model::BeamEntry& e = m.BeamTable[b];
    const P2 p1{common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis)};
    const P2 p2{common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
    if (std::hypot(static_cast<float>(p1.x - p2.x), static_cast<float>(p1.y - p2.y)) < 0.1f) return;
    const double level = StoreyLevelOf(m.BeamDivisor > 0 ? e.Number / m.BeamDivisor : 0);
    const double z1 = level + e.StartLevel / 100.0, z2 = level + e.EndLevel / 100.0;
    Add(to, j1, j2, p1, p2, z1, z2);
    VM panel;
    const std::int16_t w = r.Get(BR::PanelRecord);
    if (w <= 0 || !Read(model::PanelFileNo, w, panel)) return;
    double za = StoreyLevelOf(panel.Get(VM::BottomStorey)), zb = za;
    const std::int16_t c1 = r.Get(BR::StartColumn), c2 = r.Get(BR::EndColumn);
    const std::int16_t pc1 = panel.Get(VM::PanelLowerColumnA), pc2 = panel.Get(VM::PanelLowerColumnB);
    if (c1 > 0) za = TopLevel(pc1 != 0 ? pc1 : c1);
    if (c2 > 0) zb = TopLevel(pc2 != 0 ? pc2 : c2);
    const std::int32_t a = panel.Get(VM::TopJoint), bj = panel.Get(VM::BottomJoint);
    Add(to, j1, bj, p1, p2, z1, zb);
    Add(to, a, j2, p1, p2, za, z2);
    if (c1 == 0) Add(to, j1, a, p1, p1, z1, za);
    if (c2 == 0) Add(to, j2, bj, p2, p2, z2, zb);
    if (panel.Get(VM::MemberBelow) == 0 || panel.Get(VM::BottomStorey) == 0) Add(to, a, bj, p1, p2, za, zb);
}

// The beams' lines and, per row, the beams whose start or end lies in it, in
// record order; reading stops at the first record that cannot be read.
struct BeamRows {
    Lines lines;
    std::vector<std::size_t> first;  // beam b's lines are lines[first[b] .. first[b + 1])
    std::vector<std::vector<std::int32_t>> ofRow;
    std::int32_t reference = 0;  // the wall members' storey of a pass without columns
};

BeamRows ReadBeams(std::int32_t rows) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal, 30001);
    BeamRows g;
    g.ofRow.resize(static_cast<std::size_t>(rows) + 1);
    g.first.assign(static_cast<std::size_t>(std::max(beams, 0)) + 2, 0);
    for (std::int32_t b = 1; b <= beams; ++b) {
        g.first[static_cast<std::size_t>(b)] = g.lines.size();
        g.first[static_cast<std::size_t>(b) + 1] = g.lines.size();
        BR r;
        if (!Read(model::BeamFileNo, b, r)) break;
        // The ends' diaphragm rows stand for their storeys here.
        const std::int32_t rowA = r.Get(BR::DiaphragmRowA), rowB = r.Get(BR::DiaphragmRowB);
        const bool inA = rowA >= 1 && rowA <= rows, inB = rowB != rowA && rowB >= 1 && rowB <= rows;
        if (!inA && !inB) continue;
        AddBeamLines(b, r, g.lines);
        g.first[static_cast<std::size_t>(b) + 1] = g.lines.size();
        if (inA) g.ofRow[static_cast<std::size_t>(rowA)].push_back(b);
        if (inB) g.ofRow[static_cast<std::size_t>(rowB)].push_back(b);
    }
    if (beams >= 1 && m.BeamDivisor > 0) g.reference = m.BeamTable[beams].Number / m.BeamDivisor;
    return g;
}

// A column of a row, with its record's joints.
struct RowColumn {
    std::int32_t c = 0;
    std::int32_t bottomJoint = 0, topJoint = 0;
};

std::vector<std::vector<RowColumn>> ReadColumns(std::int32_t rows) {
    const std::int32_t columns = std::min<std::int32_t>(model::Model.ColumnTotal, 15001);
    std::vector<std::vector<RowColumn>> ofRow(static_cast<std::size_t>(rows) + 1);
    for (std::int32_t c = 1; c <= columns; ++c) {
        VM r;
        if (!Read(model::ColumnFileNo, c, r)) break;
        // Pass s takes the columns of diaphragm row s, as it takes the beams.
        const std::int32_t row = r.Get(VM::DiaphragmRow);
        if (row >= 1 && row <= rows) ofRow[static_cast<std::size_t>(row)].push_back({c, r.Get(VM::BottomJoint), r.Get(VM::TopJoint)});
    }
    return ofRow;
}

// The lines of a column standing on plan node n.
void AddColumnLines(const RowColumn& rc, const model::NodeEntry& n, Lines& to) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t c = rc.c;
    const model::ColumnEntry& e = m.ColumnTable[c];
    const P2 N{common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId)};
    const double zb = BottomLevel(c), zt = TopLevel(c);
    // The top shift of a first-storey column and of the lowest column of a position.
    const bool lowest = model::sheetfields::FirstStoreyMark(c) == -1;
    const P2 o = lowest ? P2{n.V9 / 1000.0, n.V10 / 1000.0} : P2{};
    const auto plus = [&](P2 a) { return P2{a.x + o.x, a.y + o.y}; };
    const std::int32_t j1 = rc.bottomJoint, j2 = rc.topJoint;
    const int kind = n.Kind;
    if (kind < 2 && std::max(e.SizeX, e.SizeY) > 130) {
        double d1, d2, d3, d4;
        model::ColumnFaceDistances(c, d1, d2, d3, d4);
        SetColumnFaceAxes(c, d1, d2, d3, d4);
        const ColumnFaceLineState& f = ColumnFaceLines;
        P2 lb, lt, rb, rt;
        ColumnFaceCorner(f.Left, f.Bottom, lb.x, lb.y);
        ColumnFaceCorner(f.Left, f.Top, lt.x, lt.y);
        ColumnFaceCorner(f.Right, f.Bottom, rb.x, rb.y);
        ColumnFaceCorner(f.Right, f.Top, rt.x, rt.y);
        const auto mid = [](P2 a, P2 b) { return P2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        const P2 A = e.SizeX > e.SizeY ? mid(lb, lt) : mid(lb, rb), B = e.SizeX > e.SizeY ? mid(rb, rt) : mid(lt, rt);
        Add(to, j1, j2, A, plus(A), zb, zt);
        Add(to, j1, j2, B, plus(B), zb, zt);
        Add(to, j1, j1, A, B, zb, zb);
        Add(to, j2, j2, plus(A), plus(B), zt, zt);
        return;
    }
    if (kind <= 2) {
        Add(to, j1, j2, N, plus(N), zb, zt);
        return;
    }
    const std::int32_t entry = c - m.ColumnCount;
    LoadElementPolygon(entry >= 1 && entry <= 4001 ? m.PolygonColumnTable[entry].OutlineTag : 0);
    common::PolygonExtents();
    const common::WorkPolygonState& w = common::WorkPolygon;
    const std::int32_t count = std::min<std::int32_t>(w.WorkPolygonCount, 150);  // the merge holds 150 corners
    if (w.PolygonMaxX - w.PolygonMinX <= 100 && w.PolygonMaxY - w.PolygonMinY <= 100 && count <= 5) {
        Add(to, j1, j2, N, plus(N), zb, zt);
        return;
    }
    // Corners nearer than 50 cm to their nearest other corner are merged.
    std::vector<P2> q(static_cast<std::size_t>(count) + 2);
    for (std::int32_t k = 1; k <= count; ++k) q[static_cast<std::size_t>(k)] = {w.WorkPolygonX[k], w.WorkPolygonY[k]};
    const std::vector<P2> loaded = q;
    for (std::int32_t k = 1; k < count; ++k) {
        double best = 1000;
        std::int32_t nearest = 0;
        for (std::int32_t l = 1; l < count; ++l) {
            if (l == k) continue;
            const double dist = std::hypot(loaded[static_cast<std::size_t>(k)].x - loaded[static_cast<std::size_t>(l)].x,
                                           loaded[static_cast<std::size_t>(k)].y - loaded[static_cast<std::size_t>(l)].y);
            if (dist < best) best = dist, nearest = l;
        }
        if (nearest > 0 && best < 50) {
            const std::int32_t a = std::min(k, nearest), b = std::max(k, nearest);
            const P2 mid{(loaded[static_cast<std::size_t>(a)].x + loaded[static_cast<std::size_t>(b)].x) / 2,
                         (loaded[static_cast<std::size_t>(a)].y + loaded[static_cast<std::size_t>(b)].y) / 2};
            q[static_cast<std::size_t>(a)] = q[static_cast<std::size_t>(b)] = mid;
        }
    }
    const auto at = [&](std::int32_t k) { return P2{N.x + q[static_cast<std::size_t>(k)].x / 100, N.y + q[static_cast<std::size_t>(k)].y / 100}; };
    for (std::int32_t k = 1; k <= count - 2; ++k) {
        Add(to, j1, j2, at(k), plus(at(k)), zb, zt);
        Add(to, j1, j1, at(k), at(k + 1), zb, zb);
        Add(to, j2, j2, plus(at(k)), plus(at(k + 1)), zt, zt);
    }
}

// The columns of one row (a column lies in one row only, so its lines are
// worked out in its one pass); lastStorey becomes the member-number storey of
// the last column taken.
void ColumnLines(const std::vector<RowColumn>& columns, std::int32_t& lastStorey) {
    const model::ProjectModel& m = model::Model;
    Lines lines;
    for (const RowColumn& rc : columns) {
        const model::ColumnEntry& e = m.ColumnTable[rc.c];
        const std::int32_t d = m.ColumnDivisor;
        const std::int32_t node = d > 0 ? e.Number - (e.Number / d) * d : 0;
        if (node < 1 || node > 10001) continue;
        lastStorey = e.Number / d;  // the wall members' reference: the storey of the member number
        lines.clear();
        AddColumnLines(rc, m.NodeTable[node], lines);
        Keep(lines.begin(), lines.end());
    }
}

// The wall members' two crossing lines, by member storey in record order.
std::map<std::int32_t, Lines> ReadWallMembers() {
    const model::ProjectModel& m = model::Model;
    std::map<std::int32_t, Lines> ofStorey;
    if (m.Setting8_10 <= 0 || model::ResultFiles.WallMemberRecordCount <= 0) return ofStorey;
    using W = model::WallMemberRecord;
    for (std::int32_t k = 1; k <= model::ResultFiles.WallMemberRecordCount; ++k) {
        W r;
        if (!Read(model::WallMemberFileNo, k, r)) break;
        Lines& to = ofStorey[r.Get(W::MemberStorey)];
        const std::int16_t a = r.Get(W::FirstColumn), b = r.Get(W::SecondColumn);
        const P2 p1{r.Get(W::StartX), r.Get(W::StartY)};
        const P2 p2{r.Get(W::EndX), r.Get(W::EndY)};
        Add(to, r.Get(W::JointBottomA), r.Get(W::JointTopB), p1, p2, BottomLevel(a), TopLevel(b));
        Add(to, r.Get(W::JointTopA), r.Get(W::JointBottomB), p1, p2, TopLevel(a), BottomLevel(b));
    }
    return ofStorey;
}

}  // namespace

void BuildMemberLines() {
    FeaJoints.Lines.clear();
    // One pass per diaphragm row of the seismic results.
    const std::int32_t rows = std::clamp<std::int32_t>(common::NumberText.SeismicStoreyCount, 0, model::MaxDiaphragmRows);
    if (rows == 0) return;
    const BeamRows beams = ReadBeams(rows);
    const std::vector<std::vector<RowColumn>> columns = ReadColumns(rows);
    const std::map<std::int32_t, Lines> wallMembers = ReadWallMembers();
    for (std::int32_t s = 1; s <= rows; ++s) {
        for (const std::int32_t b : beams.ofRow[static_cast<std::size_t>(s)])
            Keep(beams.lines.begin() + static_cast<std::ptrdiff_t>(beams.first[static_cast<std::size_t>(b)]),
                 beams.lines.begin() + static_cast<std::ptrdiff_t>(beams.first[static_cast<std::size_t>(b) + 1]));
        std::int32_t columnStorey = -1;
        ColumnLines(columns[static_cast<std::size_t>(s)], columnStorey);
        const auto walls = wallMembers.find(columnStorey >= 0 ? columnStorey : beams.reference);
        if (walls != wallMembers.end()) Keep(walls->second.begin(), walls->second.end());
    }
}

}  // namespace dralip::fea
