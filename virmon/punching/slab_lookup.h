#pragma once
// The slabs of a storey as the punching checks see them: the clear outline
// of each floor slab (its edges on slab beams or without a member of their
// own moved inward by the edge width), the outline of each slab beam, and
// the test whether a plan point (m) lies in one.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace virmon {

// Four corners C1..C4 (C5 = C1), m, and the box of the corners widened by
// 0.2 m on every side.
struct SlabOutline {
    std::int32_t Entry = 0;  // slab table number, or beam table number of a slab beam
    std::array<double, 6> X{}, Y{};
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Inside test of a plan point: the widened box, the crossings of the
// vertical line through the point (two: between them with 0.1 m of
// tolerance; three or more: the areas of the four triangles against 1.01
// times the outline's area). `snap` takes a coordinate below 0.0001 m in
// magnitude as 0.
bool PointInSlabOutline(const SlabOutline& o, double x, double y, bool snap = false);

struct StoreySlabOutlines {
    std::int32_t Storey = -1;
    std::vector<SlabOutline> Slabs;    // clear outlines of the slab lookup, table order
    std::vector<SlabOutline> Tagging;  // the outlines of the perimeter tagging, table order
    std::vector<SlabOutline> SlabBeams;
};

// The outlines of storey `storey`, each slab's ".FLO" record read once.
StoreySlabOutlines BuildStoreySlabOutlines(std::int32_t storey);

// The outlines of the storey: from the run's index while a
// PunchingRunIndexScope lives, else built once for the check in work (kept
// until ForgetSlabOutlines or a look-up on another storey).
const StoreySlabOutlines& SlabOutlinesOf(std::int32_t storey);

// Drops the outlines kept outside a run's index: each check outside a run
// starts from the project as it is then (slabs edited between two checks
// show).
void ForgetSlabOutlines();

// The slab of storey `storey` whose clear outline holds the plan point (x,
// y in m): its table number; failing that the beam-table number of the first
// slab beam whose outline holds it; 0 none.
std::int32_t PointInStoreySlab(std::int32_t storey, double x, double y);

// True for a beam-table number of a slab beam (after the beams).
bool IsSlabBeamNumber(std::int32_t member);

// The slab thickness (cm) a lookup result stands for: the slab's thickness,
// the depth of a slab beam, 0 for none.
double LookupThickness(std::int32_t found);

// While one lives (the run over every column), the slab outlines of each
// storey and the beams at each joint are built once and shared by every
// column's check. Outside one each check builds what it needs itself; the
// results are the same.
class PunchingRunIndexScope {
public:
    PunchingRunIndexScope();
    ~PunchingRunIndexScope();
    PunchingRunIndexScope(const PunchingRunIndexScope&) = delete;
    PunchingRunIndexScope& operator=(const PunchingRunIndexScope&) = delete;
};

// While a PunchingRunIndexScope lives: its beams at each joint built now,
// so that BeamsAtJoint reads them on any thread till the scope ends; false
// outside one.
bool BuildRunJointLists();

// The beam-table entries (beams and slab beams, table order) with a joint
// `joint` at one end and different joints at the two ends. Valid until the
// next call outside a run, or the run's end.
std::span<const std::int32_t> BeamsAtJoint(std::int32_t joint);

}  // namespace virmon
