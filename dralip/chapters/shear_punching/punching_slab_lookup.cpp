#include "dralip/chapters/shear_punching/punching_slab_lookup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "common/geometry/beam_sides.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/punching/slab_quadrilateral.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::shear_punching {

namespace {

using SR = model::SlabResultRecord;
using common::LineValue;

std::unordered_map<std::int32_t, StoreyPunchingMembers> Built;

std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

// Corners C1 = edges 1 and 3, C2 = 2 and 3, C3 = 2 and 4, C4 = 1 and 4;
// false when two edges do not cross (the member is left out).
bool Corners(const std::array<LineValue, 5>& e, MemberQuad& q) {
    const int pairs[4][2] = {{1, 3}, {2, 3}, {2, 4}, {1, 4}};
    for (std::size_t k = 0; k < 4; ++k) {
        double x = 0, y = 0;
        if (!common::CrossLines(e[std::size_t(pairs[k][0])], e[std::size_t(pairs[k][1])], x, y)) return false;
        q.X[k] = static_cast<float>(x), q.Y[k] = static_cast<float>(y);
    }
    return true;
}

// The slab's quadrilateral: an edge along a further line member takes half
// its support's outer width; an edge with code 0 is moved off its axis (for
// the point look-up only when a further line member lies along it).
bool SlabQuad(std::int32_t slab, const SR& rec, bool marks, MemberQuad& q) {
    const engineering::SlabEdgeRules rules{.HalveFurtherLineEdges = true, .MoveOnlyFurtherLineEdges = !marks};
    std::array<double, 4> x{}, y{};
    if (!engineering::SlabQuadrilateral(slab, rec, model::Model.BeamCount, rules, x, y)) return false;
    for (std::size_t k = 0; k < 4; ++k) q.X[k] = static_cast<float>(x[k]), q.Y[k] = static_cast<float>(y[k]);
    return true;
}

// The strip of a further line member between its two faces.
bool StripQuad(std::int32_t b, MemberQuad& q) {
    const model::BeamEntry& e = model::Model.BeamTable[b];
    const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
    const double lo = sides.First, hi = sides.Second;
    const LineValue axis = common::AxisLine(e.LineAxis);
    std::array<LineValue, 5> l{};
    // C1 = (start, lo), C2 = (end, lo), C3 = (end, hi), C4 = (start, hi).
    l[1] = common::AxisLine(e.StartAxis), l[2] = common::AxisLine(e.EndAxis);
    l[3] = common::ParallelLine(axis, lo), l[4] = common::ParallelLine(axis, hi);
    return Corners(l, q);
}

StoreyPunchingMembers Build(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    StoreyPunchingMembers out;
    const bool records = rt::Files.IsOpen(model::SlabResultFileNo);
    SR rec;
    for (std::int32_t s = 1; s <= m.FloorCount && m.FloorTable.InRange(s); ++s) {
        if (StoreyOf(m.FloorTable[s].Number, m.SlabDivisor) != storey) continue;
        rec = SR{};
        if (records) rt::Get(model::SlabResultFileNo, s, rec);
        PerimeterMember p;
        p.Index = s, p.Kind = model::sheetfields::SlabKind(s);
        if (SlabQuad(s, rec, false, p.Quad)) out.Lookup.push_back(p);
        if (SlabQuad(s, rec, true, p.Quad)) out.Marks.push_back(p);
    }
    for (std::int32_t b = m.BeamCount + 1; b <= m.BeamTotal && m.BeamTable.InRange(b); ++b) {
        if (StoreyOf(m.BeamTable[b].Number, m.BeamDivisor) != storey) continue;
        PerimeterMember p;
        p.Index = b, p.Strip = true;
        if (!StripQuad(b, p.Quad)) continue;
        out.Lookup.push_back(p);
        out.Marks.push_back(p);
    }
    return out;
}

}  // namespace

const StoreyPunchingMembers& PunchingMembersOf(std::int32_t storey) {
    auto hit = Built.find(storey);
    if (hit == Built.end()) hit = Built.emplace(storey, Build(storey)).first;
    return hit->second;
}

void ForgetPunchingMembers() { Built.clear(); }

PointMember MemberAtPoint(const std::vector<PerimeterMember>& members, double x, double y) {
    // Slabs before further line members: the list holds them in that order.
    for (const PerimeterMember& p : members)
        if (PointInMemberQuad(p.Quad, x, y, false)) return {p.Index, p.Strip};
    return {};
}

std::int32_t SlabAtPoint(std::int32_t storey, double x, double y) {
    return MemberAtPoint(PunchingMembersOf(storey).Lookup, x, y).Index;
}

double PointMemberThickness(const PointMember& p) {
    const model::ProjectModel& m = model::Model;
    if (p.Index <= 0) return 0;
    if (p.Strip) return m.BeamTable.InRange(p.Index) ? m.BeamTable[p.Index].Depth : 0;
    return m.FloorTable.InRange(p.Index) ? m.FloorTable[p.Index].V2 : 0;
}

std::vector<PerimeterMember> MembersNear(const std::vector<PerimeterMember>& members, double cx, double cy,
                                         double radius) {
    std::vector<PerimeterMember> out;
    for (const PerimeterMember& p : members) {
        const auto [x0, x1] = std::minmax_element(p.Quad.X.begin(), p.Quad.X.end());
        const auto [y0, y1] = std::minmax_element(p.Quad.Y.begin(), p.Quad.Y.end());
        if (cx + radius < *x0 - 0.2 || cx - radius > *x1 + 0.2 || cy + radius < *y0 - 0.2 || cy - radius > *y1 + 0.2)
            continue;
        out.push_back(p);
    }
    return out;
}

}  // namespace dralip::shear_punching
