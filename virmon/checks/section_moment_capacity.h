#pragma once
// Moment capacity of a column or wall section in one direction under an
// axial force: an axial force / moment table of forty neutral-axis steps,
// read at the force by linear interpolation. ColumnMomentCapacity works on
// the section outline in the work polygon with the section bars in work
// (engineering::MemberSection); CircularMomentCapacity on a circle with its
// bars evenly on a ring. Forces kg (compression positive), lengths cm, bar
// diameters mm, strengths kg/cm²; the capacities come back in t·m.
// Both leave the table of their last call and the strengths they used here.
// Tests reset the state with `CapacityWork = CapacityWorkState{}`.

#include <cstdint>
#include <vector>

#include "engineering/capacity/section_moment_table.h"
#include "platform/rt/table.h"

namespace common {
struct WorkPolygonState;
}

namespace virmon {

struct CapacityWorkState {
    // Strengths of the last call: the class strengths and the ones the
    // table took (design values, or the class values when asked for).
    float CharConcreteStrength = 0;
    float CharSteelStrength = 0;
    float DesignConcreteStrength = 0;
    float DesignSteelStrength = 0;
    // Section in work, filled by the caller from the outline (cm², 10^4 cm^4).
    float SectionArea = 0;
    float SectionInertiaX = 0;
    float SectionInertiaY = 0;
    // The interaction table of the last call, points 1..41.
    rt::Table<float, 1, 50> CapacityTableN;
    rt::Table<float, 1, 50> CapacityTableM;
    std::int32_t CapacityPointCount = 0;
    // Per section bar: its coordinate along the direction in work and its
    // uncapped stress at the last neutral-axis step.
    rt::Table<float, 1, 10005> BarCoordinate;
    rt::Table<float, 1, 10005> BarStress;
    // Bar coordinates of the last circular table.
    rt::Table<float, 1, 10005> RingCoordinate;
};

extern CapacityWorkState CapacityWork;

// direction 1 compressed face at the largest X of the outline, 2 at the
// smallest X, 3 the largest Y, 4 the smallest Y; negative: the same face with
// the class strengths (and, for an existing member of its own material, the
// bar areas reduced by the missing share). axial kg; moment t·m, 0 when the
// force lies outside the section's range.
void ColumnMomentCapacity(std::int32_t member, std::int32_t direction, double axial, double& moment);

// The section in work as ColumnMomentCapacity reads it, copied, with the
// strengths of the member in work: a table of it computes on any thread.
struct CapacitySection {
    std::vector<float> X, Y;  // the work polygon's points 1..count at 0..count-1
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    double CentroidX = 0, CentroidY = 0;
    double Area = 0, InertiaX = 0, InertiaY = 0;
    std::vector<float> BarX, BarY, BarDiameter;  // the section bars 1..count at 0..count-1
};

CapacitySection CapacitySectionInWork();
// The same into `into`, every value of it written (its storage reused).
void CapacitySectionInWork(CapacitySection& into);
// The outline part of a section from outline `w` (its points, extents) and
// its measures: centroid and inertias as the section takes them.
void OutlineIntoSection(const common::WorkPolygonState& w, double centroidX, double centroidY, double inertiaX,
                        double inertiaY, CapacitySection& into);

// The table material of ColumnMomentCapacity's `direction` for member
// `member` with the material in work (reads its ".COL" record for an
// existing member's bar share); the strengths are not kept.
engineering::MomentTableMaterial CapacityTableMaterial(std::int32_t member, std::int32_t direction);

// ColumnMomentCapacity's moment (t·m) on a copied section; touches no
// shared state.
double SectionCapacityOf(const CapacitySection& section, std::int32_t direction,
                         const engineering::MomentTableMaterial& material, double axial);
// The same with the tables kept on the calling thread for run `run` (a
// number above 0 that the caller makes afresh for each run; a thread meeting
// a new one drops the tables of the last): sections alike in every byte the
// table reads (outline, bars, direction, strengths) share one table, the
// moment read off it at each one's force. Run 0 keeps nothing.
double SectionCapacityOf(const CapacitySection& section, std::int32_t direction,
                         const engineering::MomentTableMaterial& material, double axial, std::uint64_t run);

// radius cm; barCount 0 becomes 4 (written back); barDiameter mm; axial kg;
// moment t·m (never negative); basis 1 the class strengths, else the design
// strengths; innerRadius cm the hole of a hollow section (0 solid). Forces
// past the table are extrapolated from its last points.
void CircularMomentCapacity(double radius, std::int32_t& barCount, double barDiameter, double axial, double& moment,
                            std::int32_t& basis, double innerRadius = 0);

// The moment read off points 1..last of the table in CapacityWork at force
// `axial` (kg·cm): the segment whose ends bracket the force (the last such
// one; 39 when none), linear within it.
double CapacityTableMoment(double axial, std::int32_t last);

}  // namespace virmon
