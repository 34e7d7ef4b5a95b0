#pragma once
// The whole-building checks the start-up runs: the member check that fills
// the insufficient-member list, the finite-beam name check and the update of
// the wall panels' soil results in their beam records; each counts its runs.
// Tests reset the state with `BuildingChecks = BuildingCheckState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace virmon {

struct BuildingCheckState {
    int32_t MemberSectionRuns = 0;
    int32_t FiniteBeamNameRuns = 0;
    int32_t BeamWallUpdateRuns = 0;
    // Gzmax: the largest soil stress of the foundations that the member
    // section check found (t/m²); 0 until it has run.
    double MaxSoilStress = 0;
    // The member check's status of every floor, beam row and column-table
    // row (0 sufficient; the bits of its failures), rewritten by every run;
    // the plan marks the members whose status is not 0. The foundation and
    // pile statuses are kept in their own tables.
    rt::Table<std::int16_t, 0, 15001> FloorStatus;
    rt::Table<std::int16_t, 0, 30001> BeamStatus;
    rt::Table<std::int16_t, 0, 15001> ColumnStatus;
    // The member check judges the beams side by side (off: one after another,
    // for comparison).
    bool MemberCheckSideBySide = true;
    // Beam rows the last run judged side by side.
    int32_t BeamsJudgedApart = 0;
    // With the beams side by side, the columns are judged beside them too
    // (off: at their turn, after the beams).
    bool MemberCheckColumnsSideBySide = true;
    // Columns the last run judged side by side.
    int32_t ColumnsJudgedApart = 0;
    // With the beams side by side, the floors' required thicknesses are
    // worked out side by side too (off: each at its floor's turn).
    bool MemberCheckFloorsSideBySide = true;
    // Floors whose required thickness the last run worked out side by side.
    int32_t FloorsJudgedApart = 0;
};

extern BuildingCheckState BuildingChecks;

// The whole-building member check (member_check.h): every member's pass
// or fail into its status, the insufficient-member list and the few design
// records it corrects; mode 1 also opens the list window over the list
// (OpenInsufficientMembersWindow, insufficient_list.h). Counts its runs.
void CheckAllMemberSections(int16_t mode);
// The finite-beam name check (finite_beam_names.h).
void CheckFiniteBeamNames();
// The start-up pass that stores the wall panels' out-of-plane soil results
// in their beam records (panel_soil_results.cpp, strip_analysis.h).
void UpdateBeamWallRecords();

}  // namespace virmon
