#pragma once
// Moment capacities of a column or wall-like column about the two plan
// directions, the section model chosen by the member's section kind
// (rectangle, circle, polygon outline), with the member's axial-load ratios.
// Both routines read the member's ".COL" and ".SMX" records into the shared
// work buffers (model::WorkBuffers Vertical[0] and Rebar[0]) and overwrite
// the section in work; a caller reads its own records again afterwards.
// Tests reset the state with `ColumnCapacities = ColumnCapacityState{}`.

#include <cstdint>
#include <vector>

#include "engineering/capacity/section_moment_table.h"
#include "platform/rt/table.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/column_results/column_bar_layout.h"

namespace virmon {

struct ColumnCapacityState {
    // Axial forces (kg) of the governing seismic combination of X and Y of
    // the last member.
    double SeismicAxialX = 0;
    double SeismicAxialY = 0;
    // The result sheet's tables [case 1..3][1 force kg, 2 capacity t·m, 3 design moment t·m].
    rt::Table<rt::Table<double, 0, 3>, 0, 5> ColumnCapacityTableX;
    rt::Table<rt::Table<double, 0, 3>, 0, 5> ColumnCapacityTableY;
    // 2 while the risky-building or the performance report runs (those
    // reports set it), else 0.
    std::int32_t RiskyBuildingRun = 0;
};

extern ColumnCapacityState ColumnCapacities;

// The section kind of column `column`: 1 rectangle, 2 circle, 3 polygon.
std::int32_t ColumnSectionKindOf(std::int32_t column);

// Capacities +X, -X, +Y, -Y (t·m) of column |member| and its axial-load
// ratios X and Y; basis 1 the class strengths, 0 the design strengths. A
// negative member takes its existing bars and the governing seismic forces
// for -X and -Y. A polygon outline without area writes nothing.
void JointColumnCapacities(std::int32_t member, double& x1, double& x2, double& y1, double& y2, double& ratioX,
                           double& ratioY, std::int32_t basis);

// JointColumnCapacities of a member (not negative) in two halves: the
// preparation reads its records and lays out its section in work, as
// JointColumnCapacities does, and copies what its rectangle or polygon
// tables read (a circle's capacities, or a polygon without area, are final
// at once); the computation works the tables out on the copy, touching no
// shared state, so jobs compute side by side. The values equal those of
// JointColumnCapacities; the preparation leaves the governing seismic
// forces (which only a negative member's capacities take) unworked.
struct JointCapacityJob {
    struct Ask {
        std::int32_t Direction = 1;
        double Axial = 0;
        engineering::MomentTableMaterial Material;
    };
    CapacitySection Section;
    std::vector<Ask> Asks;
    int Slot[4] = {0, 0, 0, 0};  // the ask of each capacity +X, -X, +Y, -Y
    double Values[4] = {0, 0, 0, 0};
    double RatioX = 0, RatioY = 0;
    double ExtentX = 0, ExtentY = 0;  // the work polygon's, after the preparation
    // A rectangle's layout input. Set by
    // PrepareJointColumnCapacitiesLaidOutLater for a rectangle: its bars are
    // laid out from `Layout` by the computation, on an outline and
    // bars of its own, which fills the section (but for its area), the
    // extents and the end-zone bar length the layout leaves.
    bool LaidOutLater = false;
    BarLayoutInput Layout;
    double EndZoneBarLength = 0;
};

JointCapacityJob PrepareJointColumnCapacities(std::int32_t member, std::int32_t basis);
// The same into `job`, as a job made afresh but for the storage of its
// vectors, which is reused (a run's jobs kept for the next run).
void PrepareJointColumnCapacities(std::int32_t member, std::int32_t basis, JointCapacityJob& job);
// The same, but a rectangle's bars and outline are left to the computation:
// the preparation of a rectangle leaves the work polygon, the column bars
// and the section bars in work as they were (the section area set as the
// layout sets it), and the job computed equals the one prepared in full.
// Should the preparation fail after the point where the layout is made,
// the layout is made in work first.
void PrepareJointColumnCapacitiesLaidOutLater(std::int32_t member, std::int32_t basis, JointCapacityJob& job);
// What the preparation of `job` wrote and its computation does not: a job
// to compute again in storage of one's own while a late thread may still be
// computing `job`.
JointCapacityJob PreparedPartOf(const JointCapacityJob& job);
// The layout in work that the preparation in full of a job laid out later
// makes (outline, column bars, section bars, the section's measures).
void LayOutJobInWork(const JointCapacityJob& job);
// The section of a job laid out later and the end-zone bar length its
// layout leaves, laid out here as its computation lays them out.
void LaidOutLaterSectionBars(const JointCapacityJob& job, CapacitySection& bars, double& endZoneBarLength);
void ComputeJointCapacityJob(JointCapacityJob& job);
// The same with the tables of sections alike kept on this thread for run
// `run` (SectionCapacityOf's).
void ComputeJointCapacityJob(JointCapacityJob& job, std::uint64_t run);

// The result sheet's capacity tables of column `member` (three cases per
// direction) and its axial-load ratios; the ".SMX" buffer holds the member's
// designed record again on return.
void ColumnCapacitiesXY(std::int32_t member, double& ratioX, double& ratioY);

}  // namespace virmon
