#pragma once
// The capacity terms of one shear-wall panel: its own section capacity
// under its axial force projected on the building's X and Y, plus the axial
// capacities of the columns at its two ends (and of their jackets) times
// their distances from the panel's centre: the column on the compression
// side with its squash load, the one on the tension side with the yield
// force of its bars. Moments in t·m, forces in t, plan distances in the
// project's unit (m).

#include <cstdint>
#include <vector>

#include "engineering/walls/panel_moment_terms.h"

namespace virmon {

// One panel's entry (60 bytes in the stored layout).
struct PanelCapacityEntry {
    float Term[4] = {0, 0, 0, 0};   // 1, 2: X direction; 3, 4: Y direction
    float Reserved[4] = {0, 0, 0, 0};  // set to 0 here
    float Others[4] = {0, 0, 0, 0};    // of other assessment routines; not written here
    float AbsCos = 0, AbsSin = 0;      // of the panel's direction
    std::uint8_t CloseTies = 0;        // 1: tie spacing of its wall record 15 cm or less
};

// Entries 1..panel count (0 not used), dimensioned by the callers of
// PanelCapacityTerms before use.
extern std::vector<PanelCapacityEntry> PanelCapacityTable;

using engineering::AddEndColumn;
using engineering::EndColumnSums;

// The own capacities M1 (bending code −1) and M3 (−3) projected by the
// direction cosines, plus the two ends' sums, times the factor k:
// term 1 = (Ox + C1x + T2x)·k, term 2 = (Ox + T1x + C2x)·k,
// term 3 = (C1y + Oy + T2y)·k, term 4 = (T1y + Oy + C2y)·k, with
// Ox = a·M3 + b·M1, Oy = b·M3 + a·M1 (a, b the smaller and larger of
// |cos θ| and |sin θ|; engineering::PanelMomentTermsOf). Fills the terms,
// the cosines and the reserved zeros.
void SetPanelTerms(PanelCapacityEntry& e, double M1, double M3, double theta, const EndColumnSums& first,
                   const EndColumnSums& second, double k);

// Works out panel's entry of PanelCapacityTable from its records (".SWL",
// ".SWX", its beam line's ".BEA", its end columns' ".COL"). mode 0: the
// designed bars, factor 1; 1: the existing bars, the data level factor;
// 2: the existing bars and the factor when the beam line has its own
// material set, else as mode 0. beamLineOut receives the beam line.
void PanelCapacityTerms(std::int32_t panel, std::int32_t& beamLineOut, int mode);

}  // namespace virmon
