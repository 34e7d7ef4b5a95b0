// The member lines of the frame model that the finite-element joint map
// places: the beams with their wall panels, the columns (their long centre
// lines when wide, their outline corners when polygons) and the wall-effect
// members, storey by storey.

#include <algorithm>
#include <cmath>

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

void Add(std::int32_t a, std::int32_t b, P2 pa, P2 pb, double za, double zb) {
    std::vector<Line>& lines = FeaJoints.Lines;
    if (lines.size() >= MaxMemberLines) return;  // the list holds 100,000 lines
    lines.push_back({static_cast<std::int16_t>(std::clamp(a, -32768, 32767)), static_cast<std::int16_t>(std::clamp(b, -32768, 32767)),
                     static_cast<float>(pa.x), static_cast<float>(pb.x), static_cast<float>(pa.y), static_cast<float>(pb.y),
                     static_cast<float>(za), static_cast<float>(zb)});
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

void BeamLines(std::int32_t s, std::int32_t& lastStorey) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t beams = std::min<std::int32_t>(m.BeamTotal, 30001);
    for (std::int32_t b = 1; b <= beams; ++b) {
        BR r;
        if (!Read(model::BeamFileNo, b, r)) break;
        // The ends' diaphragm rows stand for their storeys here.
        if (r.Get(BR::DiaphragmRowA) != s && r.Get(BR::DiaphragmRowB) != s) continue;
        const std::int32_t j1 = r.Get(BR::StartNode), j2 = r.Get(BR::EndNode);
        if (j1 == 0 && j2 == 0) continue;
        const model::BeamEntry& e = m.BeamTable[b];
        const P2 p1{common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis)};
        const P2 p2{common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis)};
        if (std::hypot(static_cast<float>(p1.x - p2.x), static_cast<float>(p1.y - p2.y)) < 0.1f) continue;
        const double level = StoreyLevelOf(m.BeamDivisor > 0 ? e.Number / m.BeamDivisor : 0);
        const double z1 = level + e.StartLevel / 100.0, z2 = level + e.EndLevel / 100.0;
        Add(j1, j2, p1, p2, z1, z2);
        VM panel;
        const std::int16_t w = r.Get(BR::PanelRecord);
        if (w <= 0 || !Read(model::PanelFileNo, w, panel)) continue;
        double za = StoreyLevelOf(panel.Get(VM::BottomStorey)), zb = za;
        const std::int16_t c1 = r.Get(BR::StartColumn), c2 = r.Get(BR::EndColumn);
        const std::int16_t pc1 = panel.Get(VM::PanelLowerColumnA), pc2 = panel.Get(VM::PanelLowerColumnB);
        if (c1 > 0) za = TopLevel(pc1 != 0 ? pc1 : c1);
        if (c2 > 0) zb = TopLevel(pc2 != 0 ? pc2 : c2);
        const std::int32_t a = panel.Get(VM::TopJoint), bj = panel.Get(VM::BottomJoint);
        Add(j1, bj, p1, p2, z1, zb);
        Add(a, j2, p1, p2, za, z2);
        if (c1 == 0) Add(j1, a, p1, p1, z1, za);
        if (c2 == 0) Add(j2, bj, p2, p2, z2, zb);
        if (panel.Get(VM::MemberBelow) == 0 || panel.Get(VM::BottomStorey) == 0) Add(a, bj, p1, p2, za, zb);
    }
    if (beams >= 1 && m.BeamDivisor > 0) lastStorey = m.BeamTable[std::min<std::int32_t>(m.BeamTotal, 30001)].Number / m.BeamDivisor;
}

void ColumnLines(std::int32_t s, std::int32_t& lastStorey) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    for (std::int32_t c = 1; c <= columns; ++c) {
        VM r;
        if (!Read(model::ColumnFileNo, c, r)) break;
        const model::ColumnEntry& e = m.ColumnTable[c];
        // Pass s takes the columns of diaphragm row s, as it takes the beams.
        if (r.Get(VM::DiaphragmRow) != s) continue;
        const std::int32_t d = m.ColumnDivisor;
        const std::int32_t node = d > 0 ? e.Number - (e.Number / d) * d : 0;
        if (node < 1 || node > 10001) continue;
        lastStorey = e.Number / d;  // the wall members' reference: the storey of the member number
        const model::NodeEntry& n = m.NodeTable[node];
        const P2 N{common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId)};
        const double zb = BottomLevel(c), zt = TopLevel(c);
        // The top shift of a first-storey column and of the lowest column of a position.
        const bool lowest = model::sheetfields::FirstStoreyMark(c) == -1;
        const P2 o = lowest ? P2{n.V9 / 1000.0, n.V10 / 1000.0} : P2{};
        const auto plus = [&](P2 a) { return P2{a.x + o.x, a.y + o.y}; };
        const std::int32_t j1 = r.Get(VM::BottomJoint), j2 = r.Get(VM::TopJoint);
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
            Add(j1, j2, A, plus(A), zb, zt);
            Add(j1, j2, B, plus(B), zb, zt);
            Add(j1, j1, A, B, zb, zb);
            Add(j2, j2, plus(A), plus(B), zt, zt);
            continue;
        }
        if (kind <= 2) {
            Add(j1, j2, N, plus(N), zb, zt);
            continue;
        }
        const std::int32_t entry = c - m.ColumnCount;
        LoadElementPolygon(entry >= 1 && entry <= 4001 ? m.PolygonColumnTable[entry].OutlineTag : 0);
        common::PolygonExtents();
        const common::WorkPolygonState& w = common::WorkPolygon;
        const std::int32_t count = std::min<std::int32_t>(w.WorkPolygonCount, 150);  // the merge holds 150 corners
        if (w.PolygonMaxX - w.PolygonMinX <= 100 && w.PolygonMaxY - w.PolygonMinY <= 100 && count <= 5) {
            Add(j1, j2, N, plus(N), zb, zt);
            continue;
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
            Add(j1, j2, at(k), plus(at(k)), zb, zt);
            Add(j1, j1, at(k), at(k + 1), zb, zb);
            Add(j2, j2, plus(at(k)), plus(at(k + 1)), zt, zt);
        }
    }
}

void WallMemberLines(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    if (m.Setting8_10 <= 0 || model::ResultFiles.WallMemberRecordCount <= 0) return;
    for (std::int32_t k = 1; k <= model::ResultFiles.WallMemberRecordCount; ++k) {
        model::WallMemberRecord r;
        if (!Read(model::WallMemberFileNo, k, r)) break;
        if (r.Get(model::WallMemberRecord::MemberStorey) != storey) continue;
        const std::int16_t a = r.Get(model::WallMemberRecord::FirstColumn), b = r.Get(model::WallMemberRecord::SecondColumn);
        const P2 p1{r.Get(model::WallMemberRecord::StartX), r.Get(model::WallMemberRecord::StartY)};
        const P2 p2{r.Get(model::WallMemberRecord::EndX), r.Get(model::WallMemberRecord::EndY)};
        Add(r.Get(model::WallMemberRecord::JointBottomA), r.Get(model::WallMemberRecord::JointTopB), p1, p2, BottomLevel(a), TopLevel(b));
        Add(r.Get(model::WallMemberRecord::JointTopA), r.Get(model::WallMemberRecord::JointBottomB), p1, p2, TopLevel(a), BottomLevel(b));
    }
}

}  // namespace

void BuildMemberLines() {
    FeaJoints.Lines.clear();
    // One pass per diaphragm row of the seismic results.
    const std::int32_t storeys = std::clamp<std::int32_t>(common::NumberText.SeismicStoreyCount, 0, model::MaxDiaphragmRows);
    for (std::int32_t s = 1; s <= storeys; ++s) {
        std::int32_t reference = 0;
        BeamLines(s, reference);
        std::int32_t columnStorey = -1;
        ColumnLines(s, columnStorey);
        WallMemberLines(columnStorey >= 0 ? columnStorey : reference);
    }
}

}  // namespace dralip::fea
