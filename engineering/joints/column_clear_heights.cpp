#include "engineering/joints/column_clear_heights.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/line_foot.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/geometry/column_axis_points.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/window_piers.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

std::int32_t ColumnStoreyDivisor() {
    const std::int32_t d = model::Model.ColumnDivisor;
    return d > 0 ? d : 1000;
}

double StoreyLevelOf(std::int32_t k) {
    using Storeys = decltype(model::Model.StoreyTable);
    return Storeys::InRange(k) ? model::Model.StoreyTable[k].Level : 0.0;
}

struct ListEntry {
    std::int32_t beam = 0;
    float top = 0;        // the beam's top level at the joint, m
    int direction = 0;    // 1 or 2
    int end = 1;          // the beam's end at the joint: 1 start, 2 end
    bool atBottom = false;
};

int DirectionOf(const model::BeamEntry& e) { return e.LineAxis >= 2001 ? 1 : 2; }

float BeamTopLevel(const model::BeamEntry& e, int end) {
    const std::int32_t divisor = model::Model.BeamDivisor > 0 ? model::Model.BeamDivisor : 1000;
    return static_cast<float>((end == 1 ? e.StartLevel : e.EndLevel) / 100.0 + StoreyLevelOf(e.Number / divisor));
}

// The level of slab `slab` (m): its level offset over its storey's level.
float SlabLevel(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab)) return 0;
    const model::FloorEntry& f = model::Model.FloorTable[slab];
    const std::int32_t divisor = model::Model.SlabDivisor > 0 ? model::Model.SlabDivisor : 100;
    return static_cast<float>(f.V6 / 100.0 + StoreyLevelOf(f.Number / divisor));
}

double RoundedToMm(double v) { return std::nearbyint(v * 1000) / 1000; }

// The switches of the infill option: walls that stop below the beam count
// (thousands digit 1), and the least thickness code (last three digits).
struct InfillSwitches {
    std::int32_t Infill = 0, MinThickness = 0;
    std::int32_t Openings = 0;  // the ten-thousands part: windows in infill walls count
};
InfillSwitches InfillSwitchesOf(std::int32_t v) { return {(v / 1000) % 10, v % 1000, v / 10000}; }

// The height (m) of the wall of the wall table standing on a foundation
// under a member that is no wall: a solid wall thick enough, with the
// infill switch on; else 0.
float FoundationWallHeight(std::int32_t member, std::int32_t wallRow, const InfillSwitches& sw) {
    const auto& walls = model::Model.WallTable;
    if (model::PreparedMembers.Columns[member].WallDirection != 0 || wallRow < 1 || !walls.InRange(wallRow)) return 0;
    const model::WallEntry& w = walls[wallRow];
    if (w.V4 % 1000 < sw.MinThickness || w.V5 / 10000 != 0 || sw.Infill != 1) return 0;
    return static_cast<float>((w.V5 % 10000) / 100.0);
}

// lastDepth: the depth of the last foundation member handled (0 for a tie
// beam; left as it was when none).
void FoundationBands(std::int32_t member, const InfillSwitches& sw, const float clearTop[3], float clearBottom[3],
                     float bandBottom[3], bool bandFlag[3], float& lastDepth) {
    if (!rt::Files.IsOpen(model::FoundationFileNo)) return;
    using FR = model::FoundationRecord;
    FR& f = model::WorkBuffers.Foundation[0];
    const auto& m = model::Model;
    const auto& footings = JointIndex.FoundationsOfMember;
    if (member < 1 || static_cast<std::size_t>(member) >= footings.size()) return;
    for (const std::int32_t k : footings[static_cast<std::size_t>(member)]) {
        rt::Get(model::FoundationFileNo, k, f);
        const std::int32_t kind = f.Get(FR::FoundationKind), row = f.Get(FR::FoundationNumber);
        std::int32_t axis = 0;
        float level = 0, depth = 0;
        if (kind == model::ContinuousFootingKind) {
            if (!m.ContinuousFootingTable.InRange(row)) continue;
            const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[row];
            axis = e.V5;
            level = static_cast<float>(e.V2 / 100.0 + e.V11);
            depth = static_cast<float>(e.V13 / 100.0);
        } else {
            if (!m.TieBeamTable.InRange(row)) continue;
            const model::TieBeamEntry& e = m.TieBeamTable[row];
            axis = e.V3;
            level = static_cast<float>(e.V2 / 100.0 + e.V7);
        }
        const float wall = FoundationWallHeight(member, f.Get(FR::WallEntry), sw);
        lastDepth = depth;
        const int d = axis >= 2001 ? 1 : 2;
        if ((clearTop[d] - level - depth) - wall > 0.6f) level += wall;
        clearBottom[d] = level + depth;
        if (bandBottom[d] < clearBottom[d]) {
            bandBottom[d] = clearBottom[d];
            if (wall + depth > 0.2f) bandFlag[d] = true;
        }
    }
}

// 1 when (x, y) lies inside the polygon: the crossings of the horizontal
// line through it with the edges (flat edges and those not spanning y left
// out), sorted and without repeats, taken in pairs.
bool InsideByCrossings(double x, double y, const double px[], const double py[], int n) {
    std::vector<double> cuts;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double dy = py[j] - py[i];
        if (std::fabs(dy) < 0.01) continue;
        if ((y < std::min(py[i], py[j])) || (y > std::max(py[i], py[j]))) continue;
        cuts.push_back(px[i] + (y - py[i]) / dy * (px[j] - px[i]));
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<double> kept;
    for (const double c : cuts)
        if (kept.empty() || c - kept.back() >= 1e-7) kept.push_back(c);
    for (std::size_t k = 0; k + 1 < kept.size(); k += 2)
        if (kept[k + 1] - kept[k] > 0.001 && x >= kept[k] && x <= kept[k + 1]) return true;
    return false;
}

// The ground slabs (storey 0) whose corners hold the member's position
// raise its clear bottoms and band bottoms to their level.
void GroundSlabBands(const VM& col, float clearBottom[3], float bandBottom[3]) {
    const auto& m = model::Model;
    const double x = col.Get(VM::PlanX), y = col.Get(VM::PlanY);
    for (const std::int32_t i : JointIndex.GroundSlabs) {
        const model::FloorEntry& f = m.FloorTable[i];
        const std::int32_t a[4][2] = {{f.V9, f.V11}, {f.V10, f.V11}, {f.V10, f.V12}, {f.V9, f.V12}};
        double px[4], py[4];
        for (int c = 0; c < 4; ++c) {
            px[c] = common::AxisCrossX(a[c][0], a[c][1]);
            py[c] = common::AxisCrossY(a[c][0], a[c][1]);
        }
        if (!InsideByCrossings(x, y, px, py, 4)) continue;
        const float L = static_cast<float>(f.V6 / 100.0 + StoreyLevelOf(0));
        for (int d = 1; d <= 2; ++d) {
            if (bandBottom[d] < L) bandBottom[d] = L;
            if (clearBottom[d] < L) clearBottom[d] = L;
        }
    }
}

// The free lengths that the wall-panel beams at the member's top joint
// leave (a member that carries a panel beam): each panel beam's level against
// its linked beam's underside and the openings under it; the saved lengths
// of the panel-beam directions.
void PanelBeamLengths(std::int32_t member, float memberTop, std::int32_t topJoint, const ListEntry* list,
                      std::int32_t count, bool printed, float shortLength[3], float saved[3]) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    const std::int32_t beamsInTable = std::min<std::int32_t>(m.BeamTotal, 30001);
    const auto inTable = [&](std::int32_t b) { return b >= 1 && b <= beamsInTable; };
    double taken[3] = {0, 0, 0}, kept[3] = {0, 0, 0};
    std::int32_t counted[3] = {0, 0, 0};
    std::int32_t mask = 0, keptStorey = 0;
    BR& rec = model::WorkBuffers.Beam[0];
    BR& rec2 = model::WorkBuffers.Beam[1];
    for (std::int32_t k = 1; k <= count; ++k) {
        const ListEntry& l = list[k];
        const model::BeamEntry& e = m.BeamTable[l.beam];
        // The panels of the top joint: a panel at the member's foot frees no
        // length of it (its level is the member's own bottom).
        if (e.V15 == 0 || l.atBottom) continue;
        const int d = l.direction;
        const std::int32_t storey = e.Number / divisor;
        // The candidate: the linked beam (through its own link when it lies
        // in another storey), else the beam itself.
        std::int32_t candidate = l.beam;
        const std::int32_t linked = model::PreparedMembers.Beams[l.beam].LinkedBeam;
        const bool hasLinked = inTable(linked);
        if (hasLinked) {
            candidate = linked;
            if (m.BeamTable[linked].Number / divisor != storey) {
                rt::Get(model::BeamFileNo, linked, rec2);
                candidate = rec2.Get(BR::LinkedBeam);
            }
        }
        float limit = memberTop, base = l.top;
        if (candidate != l.beam && inTable(candidate)) {
            const model::BeamEntry& c = m.BeamTable[candidate];
            const auto& pc = model::PreparedMembers.Beams[candidate];
            float underside = memberTop;
            if (pc.StartNode == topJoint) underside = static_cast<float>(BeamTopLevel(c, 1) - c.Depth / 100.0);
            else if (pc.EndNode == topJoint) underside = static_cast<float>(BeamTopLevel(c, 2) - c.Depth / 100.0);
            if (underside < limit) limit = underside;
            const float dz = underside - base;
            if (dz > 0.3f && dz < limit) saved[d] = dz;
            else if (!(base < underside)) base = limit;
        }
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double span = length - e.V35 - e.V36;
        // Openings under the panel beam near the member, or nearly as wide as
        // its span, leave the member free over the opening's height.
        const std::vector<std::int32_t>* openings =
            static_cast<std::size_t>(l.beam) < JointIndex.PanelBeamOpenings.size()
                ? &JointIndex.PanelBeamOpenings[static_cast<std::size_t>(l.beam)]
                : nullptr;
        if (openings != nullptr && !openings->empty()) {
            rt::Get(model::BeamFileNo, l.beam, rec);
            for (const std::int32_t w : *openings) {
                const model::OpeningEntry& o = m.OpeningTable[w];
                double distance = 10.0;
                if (member == rec.Get(BR::StartColumn)) distance = o.V3 / 100.0 - e.V35;
                else if (member == rec.Get(BR::EndColumn)) distance = length - (o.V3 + o.V4) / 100.0 - e.V36;
                if ((distance < 0.9 || o.V4 / 100.0 > 0.9 * span) && shortLength[d] == 0) {
                    base = 0;
                    limit = static_cast<float>(o.V6 / 100.0);
                }
            }
        }
        std::int32_t compared = keptStorey;
        if (hasLinked) {
            // The printed rule keeps the linked beam's storey when the
            // candidate came back to the beam itself.
            const bool other = inTable(candidate) && (!printed || candidate != l.beam);
            compared = other ? m.BeamTable[candidate].Number / divisor : m.BeamTable[linked].Number / divisor;
            keptStorey = compared;
        }
        if (limit - base > 0.1f && storey < compared) base = limit;
        const float v = std::fabs(limit - base);
        const double weight = e.Width / 100.0 * span;
        if (shortLength[d] < v) {
            shortLength[d] = v;
            taken[d] += weight;
        } else {
            kept[d] += weight;
        }
        ++counted[d];
        mask |= d;
    }
    for (int d = 1; d <= 2; ++d) {
        if (taken[d] > 0 && kept[d] > 0) shortLength[d] = 0;
        if ((mask & d) != 0 && counted[d] >= 2 && kept[d] == 0 && shortLength[d] > 0) shortLength[d] = 0;
    }
}

// The window pier of an infill wall standing on a beam at the member's foot:
// the beam's clear length between the supports' faces, narrowed by each
// window of the infill to the distance between the window and the face at
// the member's end; the last window's sill and height.
WindowPierWall InfillOnBeamPier(const ListEntry& l) {
    const model::BeamEntry& e = model::Model.BeamTable[l.beam];
    BR& rec = model::WorkBuffers.Beam[0];
    rt::Get(model::BeamFileNo, l.beam, rec);
    const double L = common::Hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                   common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    const double a = rec.Get(BR::StartSupportInner), c = rec.Get(BR::EndSupportInner);
    WindowPierWall w;
    w.GapCm = (L - c - a) * 100;
    w.LengthM = L;
    w.Thickness = e.V17 % 1000;
    w.Material = e.V26;
    w.Level = l.top;
    const auto& windows = JointIndex.InfillBeamOpenings;
    if (static_cast<std::size_t>(l.beam) >= windows.size()) return w;
    for (const std::int32_t k : windows[static_cast<std::size_t>(l.beam)]) {
        const model::OpeningEntry& o = model::Model.OpeningTable[k];
        w.Sill = static_cast<float>(o.V5 / 100.0);
        w.Height = static_cast<float>(o.V6 / 100.0);
        const double atStart = std::fabs(o.V3 - a * 100), atEnd = std::fabs(o.V3 + o.V4 - (L - c) * 100);
        if (l.end == 1 && atStart < w.GapCm) w.GapCm = atStart;
        if (l.end == 2 && atEnd < w.GapCm) w.GapCm = atEnd;
    }
    return w;
}

// The member's outline about its node point for the wall search: a polygon
// section (kinds 3 and above) turned by the node angle alone, its offsets
// being the search origin's; other sections as the column outline builds them.
void MemberOutlineAtNode(std::int32_t n, std::int32_t member) {
    const model::ProjectModel& m = model::Model;
    if (m.NodeTable[n].Kind < 3) {
        model::BuildColumnOutline(n, member, 0, 37);
        return;
    }
    using Polygons = decltype(m.PolygonColumnTable);
    const std::int32_t entry = member > m.ColumnCount ? member - m.ColumnCount : member;
    common::LoadElementPolygon(Polygons::InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
    common::RotatePolygon(m.NodeTable[n].Angle / 57.29578);
    common::WorkPolygonState& w = common::WorkPolygon;
    if (w.WorkPolygonCount >= 1) {
        w.WorkPolygonX[w.WorkPolygonCount] = w.WorkPolygonX[1];
        w.WorkPolygonY[w.WorkPolygonCount] = w.WorkPolygonY[1];
    }
}

// The walls of the wall table beside a member that is no wall, those the
// joint index files under `wallStorey` (the storey a wall stands on, plus
// 1): a solid wall whose end stands at the member holds it over the wall's
// height in the wall's direction; a wall with windows whose pier
// at the member is weaker than the member's concrete shear vc, the wall
// being stronger, leaves the member free over a window's height. The
// one-fifth test of direction 2 weighs the depth of the last foundation
// member at the member's foot.
void WallsBeside(std::int32_t member, std::int32_t storey, std::int32_t wallStorey, const InfillSwitches& sw, double vc,
                 float foundationDepth, bool printed, float bandTop[3], float bandBottom[3], bool bandFlag[3]) {
    const model::ProjectModel& m = model::Model;
    if (wallStorey < 0 || wallStorey > 100 || static_cast<std::size_t>(wallStorey) >= JointIndex.WallsOfStorey.size())
        return;
    const std::int32_t divisor = ColumnStoreyDivisor();
    const std::int32_t n = divisor > 0 ? m.ColumnTable[member].Number - storey * divisor : 0;
    if (n < 1 || n > 10000) return;
    const model::NodeEntry& node = m.NodeTable[n];
    const double px = common::AxisCrossX(node.XAxisId, node.YAxisId), py = common::AxisCrossY(node.XAxisId, node.YAxisId);
    const bool solidCounts = model::PreparedMembers.Columns[member].WallDirection == 0 && sw.Infill == 1;
    bool outline = false;
    for (const std::int32_t w : JointIndex.WallsOfStorey[static_cast<std::size_t>(wallStorey)]) {
        const model::WallEntry& e = m.WallTable[w];
        const std::int32_t withOpenings = e.V5 / 10000;
        if (e.V4 % 1000 < sw.MinThickness || (withOpenings == 1 && sw.Openings == 0)) continue;
        const double ax = common::AxisCrossX(e.V6, e.V7), ay = common::AxisCrossY(e.V6, e.V7);
        const double bx = common::AxisCrossX(e.V6, e.V8), by = common::AxisCrossY(e.V6, e.V8);
        const double length = std::hypot(bx - ax, by - ay);
        if (length < 0.5) continue;
        double fx = px, fy = py;
        if (common::ProjectPointOnLine(ax, ay, bx, by, fx, fy) > 1.5f) continue;
        const bool nearA = std::fabs(px - ax) <= 1.5 && std::fabs(py - ay) <= 1.5;
        const bool nearB = std::fabs(px - bx) <= 1.5 && std::fabs(py - by) <= 1.5;
        if (!nearA && !nearB) continue;
        if (!outline) {
            MemberOutlineAtNode(n, member);
            outline = true;
        }
        std::int32_t found = 0;
        AxisFacePoints faces{};
        NodeAxisGeometry(n, e.V6, 0, node.XAxisId, node.YAxisId, found, faces);
        if (found == 0) continue;
        const int d = e.V6 >= 2001 ? 1 : 2;
        float level = static_cast<float>(e.V10 / 100.0 + StoreyLevelOf(e.V1));
        if (withOpenings == 1) {
            if (sw.Openings < 1) continue;
            // The narrowest pier: each window's two ends against the two
            // points where the wall's axis meets the member's outline.
            WindowPierWall pier;
            pier.GapCm = length * 100;
            pier.LengthM = length;
            pier.Thickness = e.V4 % 1000;
            pier.Material = e.V11;
            pier.Level = level;
            const auto nearer = [&](double x, double y) {
                return std::min(common::Hypot(x - faces[0], y - faces[1]), common::Hypot(x - faces[2], y - faces[3]));
            };
            if (static_cast<std::size_t>(w) < JointIndex.WallOpenings.size()) {
                for (const std::int32_t k : JointIndex.WallOpenings[static_cast<std::size_t>(w)]) {
                    const model::OpeningEntry& o = m.OpeningTable[k];
                    pier.Sill = static_cast<float>(o.V5 / 100.0);
                    pier.Height = static_cast<float>(o.V6 / 100.0);
                    const double s = o.V3 / 100.0 / length, t = (o.V3 + o.V4) / 100.0 / length;
                    const double toStart = nearer(ax + s * (bx - ax), ay + s * (by - ay)) * 100;
                    const double toEnd = nearer(ax + t * (bx - ax), ay + t * (by - ay)) * 100;
                    if (toStart < pier.GapCm) pier.GapCm = toStart;
                    if (toEnd < pier.GapCm) pier.GapCm = toEnd;
                }
            }
            const float reference = printed ? bandTop[d] - bandBottom[d] : d == 2 ? foundationDepth : 0.0f;
            WindowPierBand(vc, pier, reference, bandTop[d], bandBottom[d], bandFlag[d]);
            continue;
        }
        if (!solidCounts) continue;
        const float wall = static_cast<float>((e.V5 % 10000) / 100.0);
        if (bandTop[d] - level - wall > 0.6f) level += wall;
        if (bandBottom[d] < level) {
            bandBottom[d] = level;
            bandFlag[d] = true;
        }
    }
}

bool ClearHeightsOf(std::int32_t member, std::int32_t infillOption, bool printed, double& clearHeight1, double& clearHeight2,
                    float& shortLength1, float& shortLength2);

}  // namespace

void LowerToShortLengths(double& clearHeight1, double& clearHeight2, float shortLength1, float shortLength2) {
    if (shortLength1 > 0 && static_cast<float>(clearHeight1) > shortLength1) clearHeight1 = shortLength1;
    if (shortLength2 > 0 && static_cast<float>(clearHeight2) > shortLength2) clearHeight2 = shortLength2;
}

bool ColumnClearHeights(std::int32_t member, std::int32_t infillOption, double& clearHeight1, double& clearHeight2,
                        float& shortLength1, float& shortLength2) {
    return ClearHeightsOf(member, infillOption, false, clearHeight1, clearHeight2, shortLength1, shortLength2);
}

bool PrintedColumnClearHeights(std::int32_t member, std::int32_t infillOption, double& clearHeight1, double& clearHeight2,
                               float& shortLength1, float& shortLength2) {
    return ClearHeightsOf(member, infillOption, true, clearHeight1, clearHeight2, shortLength1, shortLength2);
}

namespace {

bool ClearHeightsOf(std::int32_t member, std::int32_t infillOption, bool printed, double& clearHeight1, double& clearHeight2,
                    float& shortLength1, float& shortLength2) {
    const VM& col = model::WorkBuffers.Vertical[0];
    // The member's storey, and its own top and bottom levels.
    using Columns = decltype(model::Model.ColumnTable);
    const std::int32_t divisor = ColumnStoreyDivisor();
    const std::int32_t memberNumber = Columns::InRange(member) ? model::Model.ColumnTable[member].Number : 0;
    const std::int32_t storey = memberNumber / divisor;
    double topLevel = 0, bottomLevel = 0;
    if (Columns::InRange(member)) {
        topLevel = model::Model.ColumnTable[member].V22;
        bottomLevel = model::Model.ColumnTable[member].V23;
    }
    const float memberTop = static_cast<float>(topLevel), memberBottom = static_cast<float>(bottomLevel);
    float clearTop[3] = {0, memberTop, memberTop};
    float clearBottom[3] = {0, memberBottom, memberBottom};

    // 1. The beams at the member's two joints.
    EnsureJointIndex();
    const std::int32_t topJoint = col.Get(VM::TopJoint), bottomJoint = col.Get(VM::BottomJoint);
    ListEntry list[MaxClearHeightBeams + 1];
    std::int32_t count = 0;
    BR& rec = model::WorkBuffers.Beam[0];
    auto add = [&](std::int32_t joint, bool atBottom) {
        const auto& s = JointIndex.JointStart;
        if (joint < 1 || static_cast<std::size_t>(joint) + 1 >= s.size()) return true;
        for (std::int32_t q = s[static_cast<std::size_t>(joint)]; q < s[static_cast<std::size_t>(joint) + 1]; ++q) {
            const std::int32_t i = JointIndex.BeamsOfJoint[static_cast<std::size_t>(q)];
            // The viewer's checks leave the slab beams out; the printed
            // chapters take them like the frame beams.
            if (!printed && i > model::Model.BeamCount) continue;
            // A full list: the viewer leaves the member out, the printed
            // chapters go on with the beams the list holds.
            if (count == MaxClearHeightBeams) return printed;
            const model::BeamEntry& e = model::Model.BeamTable[i];
            const int end = model::PreparedMembers.Beams[i].StartNode == joint ? 1 : 2;
            rt::Get(model::BeamFileNo, i, rec);
            ListEntry& l = list[++count];
            l.beam = i;
            l.top = BeamTopLevel(e, end);
            l.direction = DirectionOf(e);
            l.end = end;
            l.atBottom = atBottom;
            const bool ordinary = rec.Get(BR::EndCondition) < 3;
            const int d = l.direction;
            if (!atBottom) {
                const float underside = static_cast<float>(l.top - e.Depth / 100.0);
                const std::int16_t side = d == 1 ? e.V10 : e.V11;
                if (e.V15 == 0 && clearTop[d] > underside && side != -1 && ordinary) clearTop[d] = underside;
            } else if (ordinary && clearBottom[d] < l.top) {
                clearBottom[d] = l.top;
            }
        }
        return true;
    };
    // The storey on whose level the member stands, from its record: the
    // printed chapters take the bottom joint's beams, and the foundations,
    // ground slabs and walls at the member's foot, by it; the viewer's checks
    // by the member's own storey.
    const std::int32_t standsOn = col.Get(VM::BottomStorey);
    const bool bottomJointCounts = printed ? standsOn > 0 : storey >= 1;
    bool complete = add(topJoint, false);
    if (complete && bottomJointCounts && bottomJoint >= 1) complete = add(bottomJoint, true);
    if (!complete) {
        clearHeight1 = clearHeight2 = topLevel - bottomLevel;
        shortLength1 = shortLength2 = 0;
        return false;
    }
    float shortLength[3] = {0, 0, 0};

    // 2. Stepped beams at the top joint of an ordinary column.
    const std::int32_t panelBeam = col.Get(VM::PanelLink);
    if (panelBeam < 1) {
        float highest[3] = {0, -1000.0f, 0.0f}, lowest[3] = {0, 1000.0f, 1000.0f};
        std::int32_t high[3] = {0, 0, 0}, low[3] = {0, 0, 0};
        for (std::int32_t k = 1; k <= count; ++k) {
            const ListEntry& l = list[k];
            if (l.atBottom) continue;
            if (l.top > highest[l.direction]) {
                highest[l.direction] = l.top;
                high[l.direction] = l.beam;
            }
            if (l.top < lowest[l.direction]) {
                lowest[l.direction] = l.top;
                low[l.direction] = l.beam;
            }
        }
        for (int d = 1; d <= 2; ++d) {
            const float spread = highest[d] - lowest[d];
            if (!(spread > 0.1f && high[d] >= 1 && low[d] >= 1 && high[d] != low[d])) continue;
            const float free = static_cast<float>(spread - model::Model.BeamTable[high[d]].Depth / 100.0);
            if (free > 0.45f) shortLength[d] = free;
            // A sloped beam of the other direction alone at the joint: the
            // member is held between the slabs beside the beams of this one.
            BR& highRec = model::WorkBuffers.Beam[0];
            BR& lowRec = model::WorkBuffers.Beam[1];
            rt::Get(model::BeamFileNo, high[d], highRec);
            rt::Get(model::BeamFileNo, low[d], lowRec);
            const int o = 3 - d;
            const std::int32_t sloped = high[o];
            if (sloped < 1 || sloped != low[o]) continue;
            const model::BeamEntry& se = model::Model.BeamTable[sloped];
            if (!(std::fabs(se.StartLevel - se.EndLevel) > 50)) continue;
            float hi = (highest[d] + lowest[d]) / 2, lo = hi;
            const float mean = hi;
            if (const std::int32_t slab = highRec.Get(BR::LeftSlab); slab >= 1) {
                const float L = SlabLevel(slab);
                if (L > mean) hi = L;
                if (L < mean) lo = L;
            }
            if (highRec.Get(BR::RightSlab) >= 1) {
                const float L = SlabLevel(lowRec.Get(BR::RightSlab));
                if (L > hi) hi = L;
                if (L > lo) lo = L;
            }
            highest[d] = hi;
            lowest[d] = lo;
            shortLength[o] = static_cast<float>(hi - lo - se.Depth / 100.0);
        }
    }
    // 3. The panel beams at the top joint of a member that carries one; then
    // the saved lengths of the panel-beam directions.
    float saved[3] = {0, 0, 0};
    if (panelBeam >= 1) PanelBeamLengths(member, memberTop, topJoint, list, count, printed, shortLength, saved);
    for (int d = 1; d <= 2; ++d) {
        if (shortLength[d] > 0.4f) saved[d] = shortLength[d];
        if (shortLength[d] < 0.1f) shortLength[d] = 0;
    }

    // The member's concrete shear, which the window piers of infill walls
    // are weighed against (needed only while windows count).
    const InfillSwitches infill = InfillSwitchesOf(infillOption);
    const double concreteShear = infill.Openings >= 1 ? MemberConcreteShear(member, memberNumber - storey * divisor) : 0;

    // Bands of a possible short column start anew over the clear height.
    float bandTop[3] = {0, std::min(clearTop[1], memberTop), std::min(clearTop[2], memberTop)};
    float bandBottom[3] = {0, memberBottom, memberBottom};
    bool bandFlag[3] = {false, false, false};

    // Infill walls on the beams at the member's foot: the window piers of
    // walls with windows; solid walls hold a column over their height.
    const bool solidInfill = model::PreparedMembers.Columns[member].WallDirection == 0 && infill.Infill == 1;
    {
        for (std::int32_t k = 1; k <= count; ++k) {
            const ListEntry& l = list[k];
            if (!l.atBottom) continue;
            const model::BeamEntry& b = model::Model.BeamTable[l.beam];
            if (b.V17 % 1000 < infill.MinThickness) continue;
            const std::int32_t withOpenings = b.V18 / 10000;
            const int d = l.direction;
            // The viewer weighs the window's height in the one-fifth test
            // against a band not yet worked out (a length of 0); the printed
            // chapters against the band's length as it stands.
            if (withOpenings == 1 && infill.Openings >= 1) {
                const float reference = printed ? bandTop[d] - bandBottom[d] : 0.0f;
                WindowPierBand(concreteShear, InfillOnBeamPier(l), reference, bandTop[d], bandBottom[d], bandFlag[d]);
            }
            if (!solidInfill || withOpenings != 0) continue;
            const float wall = static_cast<float>((b.V18 % 10000) / 100.0);
            float level = l.top;
            if (bandTop[d] - level - wall > 0.6f) {
                bandFlag[d] = true;
                level += wall;
            }
            if (bandBottom[d] < level) bandBottom[d] = level;
        }
    }

    // Foundation beams and tie beams at the foot of a member without one
    // below; in the printed chapters the ground slabs and the walls beside
    // such a member too, the viewer's checks taking those for every member.
    const bool atFoot = col.Get(VM::MemberBelow) < 1 || (printed ? standsOn < 1 : storey < 1);
    float foundationDepth = 0;
    if (atFoot) FoundationBands(member, infill, clearTop, clearBottom, bandBottom, bandFlag, foundationDepth);

    // Ground slabs round the member's position.
    if (atFoot || !printed) GroundSlabBands(col, clearBottom, bandBottom);

    // The walls of the wall table beside a member that is no wall.
    if ((atFoot || !printed) && model::PreparedMembers.Columns[member].WallDirection < 1 && infill.Infill != 0)
        WallsBeside(member, storey, printed ? standsOn + 1 : storey, infill, concreteShear, foundationDepth, printed,
                    bandTop, bandBottom, bandFlag);

    // 4. Results.
    const float height = memberTop - memberBottom;
    double clear[3] = {0, 0, 0};
    for (int d = 1; d <= 2; ++d) {
        clear[d] = RoundedToMm(clearTop[d] - clearBottom[d]);
        double band = RoundedToMm(bandTop[d] - bandBottom[d]);
        if (band > clear[d] - 0.1) band = 0;
        if (clear[d] < 0.2) clear[d] = height;
        if (clear[d] < 0.6) clear[d] = 0.6;
        if (bandFlag[d] && (shortLength[d] == 0 || shortLength[d] > static_cast<float>(band)))
            shortLength[d] = static_cast<float>(band);
        if (shortLength[d] < 0.2f) shortLength[d] = 0;
    }
    if (panelBeam >= 1 && member <= 15001) {
        const std::uint8_t dirs = model::PreparedMembers.Columns[member].PanelDirections;
        if ((dirs & 1) != 0) shortLength[1] = saved[1];
        if ((dirs & 2) != 0) shortLength[2] = saved[2];
    }
    for (int d = 1; d <= 2; ++d)
        if (shortLength[d] > height - 0.2f) shortLength[d] = 0;
    clearHeight1 = clear[1];
    clearHeight2 = clear[2];
    shortLength1 = shortLength[1];
    shortLength2 = shortLength[2];
    return true;
}

}  // namespace

}  // namespace engineering
