#pragma once
// The whole-building checks the start-up runs: the member check that fills
// the insufficient-member list, the finite-beam name check and the update of
// the beam and shear-wall records. Until they are built they are stand-ins
// of the registry (common/helpers/stand_ins.h) that also count their runs.
// Tests reset the state with `BuildingChecks = BuildingCheckState{}`.

#include <cstdint>

namespace virmon {

struct BuildingCheckState {
    int32_t MemberSectionRuns = 0;
    int32_t FiniteBeamNameRuns = 0;
    int32_t BeamWallUpdateRuns = 0;
    // Gzmax: the largest soil stress of the foundations that the member
    // section check found (t/m²); 0 until it has run.
    double MaxSoilStress = 0;
};

extern BuildingCheckState BuildingChecks;

// Every member's pass or fail into the design records and the
// insufficient-member list (mode 0 silent, 1 also shows the list window).
// Its full form empties InsufficientList, fills it member by member with
// AddInsufficientEntry and, with mode 1, ends by calling
// OpenInsufficientMembersWindow (insufficient_list.h). Until the checks are
// built it is a stand-in: it counts its runs and opens nothing.
void CheckAllMemberSections(int16_t mode);
// The finite-beam name check (finite_beam_names.h).
void CheckFiniteBeamNames();
void UpdateBeamWallRecords();

}  // namespace virmon
