/*
 * Finds which slab or slab beam holds a point and which beams meet at a joint. Outlines are built
 * per storey from the model and the slab result file, and PointInStoreySlab tests a point against
 * them. While a PunchingRunIndexScope lives, outlines and joint lists are kept in Run; outside
 * one, only the last storey and the last joint asked are held. The model must stay unchanged
 * during a run, because nothing kept there is refreshed.
 */
#include "virmon/punching/slab_lookup.h"

#include <algorithm>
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

namespace virmon {

namespace {

using common::LineValue;

// The storey is the whole part of number over divisor: 215 with 100 gives 2. A divisor of 0 or
// less puts everything in storey 0.
std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return divisor > 0 ? number / divisor : 0; }

// The point is zeroed first, so it is defined even where CrossLines writes nothing.
void Cross(const LineValue& a, const LineValue& b, double& x, double& y) {
    x = y = 0;
    common::CrossLines(a, b, x, y);
}

// Corner 5 repeats corner 1 so that edge k can run from k to k + 1 without wrapping. The box is
// 0.2 wider on each side, which keeps the quick rejection from dropping points on an edge.
void CloseOutline(SlabOutline& o) {
    o.X[5] = o.X[1];
    o.Y[5] = o.Y[1];
    o.MinX = std::min({o.X[1], o.X[2], o.X[3], o.X[4]}) - 0.2;
    o.MaxX = std::max({o.X[1], o.X[2], o.X[3], o.X[4]}) + 0.2;
    o.MinY = std::min({o.Y[1], o.Y[2], o.Y[3], o.Y[4]}) - 0.2;
    o.MaxY = std::max({o.Y[1], o.Y[2], o.Y[3], o.Y[4]}) + 0.2;
}

// The slab's outline by its edge rule; false when two edges do not cross
// (the slab is left out).
bool SlabCorners(std::int32_t slab, const model::SlabResultRecord& rec, const engineering::SlabEdgeRules& rules,
                 SlabOutline& o) {
    std::array<double, 4> x{}, y{};
    if (!engineering::SlabQuadrilateral(slab, rec, model::Model.BeamCount, rules, x, y)) return false;
    o.Entry = slab;
    for (std::size_t k = 0; k < 4; ++k) o.X[k + 1] = x[k], o.Y[k + 1] = y[k];
    CloseOutline(o);
    return true;
}

// Corners are the crossings of the beam's two faces with its start and end axes. They go out along
// one face and back along the other; another order would make the outline cross itself.
SlabOutline SlabBeamOutline(std::int32_t b) {
    const model::BeamEntry& e = model::Model.BeamTable[b];
    const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
    const double a = sides.First, bb = sides.Second;
    const LineValue axis = common::AxisLine(e.LineAxis);
    const LineValue fa = common::ParallelLine(axis, a), fb = common::ParallelLine(axis, bb);
    const LineValue s = common::AxisLine(e.StartAxis), t = common::AxisLine(e.EndAxis);
    SlabOutline o;
    o.Entry = b;
    Cross(fa, s, o.X[1], o.Y[1]);
    Cross(fa, t, o.X[2], o.Y[2]);
    Cross(fb, t, o.X[3], o.Y[3]);
    Cross(fb, s, o.X[4], o.Y[4]);
    CloseOutline(o);
    return o;
}

double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3) {
    return std::fabs((x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2);
}

struct RunIndex {
    bool active = false;
    std::unordered_map<std::int32_t, StoreySlabOutlines> storeys;
    // The beams of joint j (from lowest up) are beams[first[j - lowest] ..
    // first[j - lowest + 1] - 1], in table order.
    bool jointsBuilt = false;
    std::int32_t lowest = 0;
    std::vector<std::int32_t> first, beams;
};

// A counting sort: count the beams per joint, sum the counts to start positions, then fill. Beam 1
// from joint 3 to 5 and beam 2 from 5 to 4 give lowest 3, first 0, 1, 2, 4 and beams 1, 2, 1, 2.
void BuildJointLists(RunIndex& r, std::int32_t total) {
    using model::sheetfields::EndJoint;
    using model::sheetfields::StartJoint;
    // hi below lo means that no beam has been seen yet; the first usable one sets both.
    std::int32_t lo = 0, hi = -1;
    for (std::int32_t b = 1; b <= total; ++b) {
        const std::int32_t s = StartJoint(b), e = EndJoint(b);
        // A beam with the same joint at both ends is skipped in each pass; the passes must agree,
        // or the fill would overrun its counts.
        if (s == e) continue;
        if (hi < lo) lo = hi = s;
        lo = std::min({lo, s, e}), hi = std::max({hi, s, e});
    }
    r.lowest = lo;
    // One slot more than there are joints, so the last joint also has an end; with no beams a
    // single 0 remains.
    r.first.assign(hi >= lo ? static_cast<std::size_t>(hi - lo) + 2 : 1, 0);
    auto slot = [&](std::int32_t j) { return static_cast<std::size_t>(j - lo); };
    for (std::int32_t b = 1; b <= total; ++b) {
        const std::int32_t s = StartJoint(b), e = EndJoint(b);
        if (s == e) continue;
        ++r.first[slot(s) + 1];
        ++r.first[slot(e) + 1];
    }
    for (std::size_t j = 1; j < r.first.size(); ++j) r.first[j] += r.first[j - 1];
    r.beams.assign(static_cast<std::size_t>(r.first.back()), 0);
    // A separate copy of the starts moves forward during the fill, so first stays intact.
    std::vector<std::int32_t> next(r.first.begin(), r.first.end() - 1);
    for (std::int32_t b = 1; b <= total; ++b) {
        const std::int32_t s = StartJoint(b), e = EndJoint(b);
        if (s == e) continue;
        r.beams[static_cast<std::size_t>(next[slot(s)]++)] = b;
        r.beams[static_cast<std::size_t>(next[slot(e)]++)] = b;
    }
    r.jointsBuilt = true;
}
RunIndex Run;
StoreySlabOutlines LastCall;
std::vector<std::int32_t> LastJoint;  // the beams of the last joint asked outside a run

}  // namespace

// Collects the heights at which the vertical through x meets the edges. Two heights are compared
// with y directly; three or more, as when x falls on a corner shared by two edges, lead to an area
// comparison. Fewer than two count as outside.
bool PointInSlabOutline(const SlabOutline& o, double x, double y, bool snap) {
    if (snap) {
        if (std::fabs(x) < 0.0001) x = 0;
        if (std::fabs(y) < 0.0001) y = 0;
    }
    if (x < o.MinX || x > o.MaxX || y < o.MinY || y > o.MaxY) return false;
    double ky[5]{};
    int n = 0;
    for (int k = 1; k <= 4; ++k) {
        double x1 = o.X[static_cast<std::size_t>(k)], y1 = o.Y[static_cast<std::size_t>(k)];
        double x2 = o.X[static_cast<std::size_t>(k) + 1], y2 = o.Y[static_cast<std::size_t>(k) + 1];
        if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
        // Vertical edges are left out, since their slope would divide by zero.
        if (x1 <= x && x <= x2 && x2 != x1) ky[n++] = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
    // Between the two heights the distances add up to the gap. For 0 and 400, y = 100 gives 400
    // and is inside, y = -10 gives 420 and is not; the 0.1 admits points up to 0.05 outside.
    if (n == 2) return std::fabs(ky[1] - ky[0]) + 0.1 >= std::fabs(y - ky[0]) + std::fabs(y - ky[1]);
    if (n >= 3) {
        double area = 0, parts = 0;
        for (int k = 1; k <= 4; ++k) {
            const auto i = static_cast<std::size_t>(k);
            area += (o.X[i] * o.Y[i + 1] - o.X[i + 1] * o.Y[i]) / 2;
            parts += TriangleArea(x, y, o.X[i], o.Y[i], o.X[i + 1], o.Y[i + 1]);
        }
        // For a point inside a convex outline the four triangles fill its area exactly; outside
        // they exceed it. One percent is allowed for rounding.
        return 1.01 * std::fabs(area) > parts;
    }
    return false;
}

bool IsSlabBeamNumber(std::int32_t member) {
    return member > model::Model.BeamCount && member <= model::Model.BeamTotal;
}

// Takes an entry as PointInStoreySlab returns it, a slab or a slab beam; 0 for no hit gives
// thickness 0. The slab beam range is tested before the floor table.
double LookupThickness(std::int32_t found) {
    if (found < 1) return 0;
    if (IsSlabBeamNumber(found)) return model::Model.BeamTable[found].Depth;
    if (found <= model::Model.FloorCount) return model::Model.FloorTable[found].V2;
    return 0;
}

StoreySlabOutlines BuildStoreySlabOutlines(std::int32_t storey) {
    using SR = model::SlabResultRecord;
    const model::ProjectModel& m = model::Model;
    StoreySlabOutlines out;
    out.Storey = storey;
    SR rec;
    const bool haveRecords = rt::Files.IsOpen(model::SlabResultFileNo);
    for (std::int32_t s = 1; s <= m.FloorCount && s <= 15001; ++s) {
        if (StoreyOf(m.FloorTable[s].Number, m.SlabDivisor) != storey) continue;
        if (model::sheetfields::SlabKind(s) == 4) continue;
        // Cleared for each slab, so without an open result file no values of the previous slab
        // carry over.
        rec = SR{};
        if (haveRecords) rt::Get(model::SlabResultFileNo, s, rec);
        // The look-up moves only the edges a slab beam carries, by the whole
        // outer width; the tagging every edge without a neighbour slab, by
        // half the width on a slab beam.
        SlabOutline o;
        if (SlabCorners(s, rec, {.HalveFurtherLineEdges = false, .MoveOnlyFurtherLineEdges = true}, o))
            out.Slabs.push_back(o);
        if (SlabCorners(s, rec, {.HalveFurtherLineEdges = true, .MoveOnlyFurtherLineEdges = false}, o))
            out.Tagging.push_back(o);
    }
    for (std::int32_t b = m.BeamCount + 1; b <= m.BeamTotal; ++b)
        if (StoreyOf(m.BeamTable[b].Number, m.BeamDivisor) == storey) out.SlabBeams.push_back(SlabBeamOutline(b));
    return out;
}

// A reference obtained in a run stays valid until the run ends, as map entries do not move when
// others are added. Outside a run, asking for another storey overwrites what it refers to.
const StoreySlabOutlines& SlabOutlinesOf(std::int32_t storey) {
    if (Run.active) {
        auto hit = Run.storeys.find(storey);
        if (hit == Run.storeys.end()) hit = Run.storeys.emplace(storey, BuildStoreySlabOutlines(storey)).first;
        return hit->second;
    }
    if (LastCall.Storey != storey) LastCall = BuildStoreySlabOutlines(storey);
    return LastCall;
}

// Needed after a model change outside a run, because LastCall is otherwise compared by storey
// number alone. An active run keeps its outlines.
void ForgetSlabOutlines() { LastCall = StoreySlabOutlines{}; }

// The first hit wins and slabs come before slab beams, so a point in both is given to the slab.
// Returns 0 when nothing holds it.
std::int32_t PointInStoreySlab(std::int32_t storey, double x, double y) {
    const StoreySlabOutlines& o = SlabOutlinesOf(storey);
    for (const SlabOutline& s : o.Slabs)
        if (PointInSlabOutline(s, x, y)) return s.Entry;
    for (const SlabOutline& s : o.SlabBeams)
        if (PointInSlabOutline(s, x, y)) return s.Entry;
    return 0;
}

// Lists the beams in table order either way. In a run the span points into Run and lasts as long
// as the run; outside, the next call overwrites it.
std::span<const std::int32_t> BeamsAtJoint(std::int32_t joint) {
    using model::sheetfields::EndJoint;
    using model::sheetfields::StartJoint;
    const std::int32_t total = std::min<std::int32_t>(model::Model.BeamTotal, 30001);
    if (Run.active) {
        if (!Run.jointsBuilt) BuildJointLists(Run, total);
        // Computed in 64 bits so that a far-off joint number cannot overflow; joints outside the
        // indexed range give an empty span.
        const std::int64_t k = static_cast<std::int64_t>(joint) - Run.lowest;
        if (k < 0 || k + 1 >= static_cast<std::int64_t>(Run.first.size())) return {};
        const auto at = static_cast<std::size_t>(k);
        return std::span<const std::int32_t>(Run.beams).subspan(static_cast<std::size_t>(Run.first[at]),
                                                                static_cast<std::size_t>(Run.first[at + 1] - Run.first[at]));
    }
    std::vector<std::int32_t>& out = LastJoint;
    out.clear();
    for (std::int32_t b = 1; b <= total; ++b) {
        const std::int32_t s = StartJoint(b), e = EndJoint(b);
        if (s != e && (s == joint || e == joint)) out.push_back(b);
    }
    return out;
}

// Builds the joint lists ahead of use, so that later BeamsAtJoint calls in the run only read them.
// Returns false outside a run.
bool BuildRunJointLists() {
    if (!Run.active) return false;
    if (!Run.jointsBuilt) BuildJointLists(Run, std::min<std::int32_t>(model::Model.BeamTotal, 30001));
    return true;
}

// There is a single Run, so scopes must not be nested: an inner one would discard the outer one's
// index at its start and end the run when it closes.
PunchingRunIndexScope::PunchingRunIndexScope() { Run = RunIndex{}, Run.active = true; }
PunchingRunIndexScope::~PunchingRunIndexScope() { Run = RunIndex{}; }

}  // namespace virmon
