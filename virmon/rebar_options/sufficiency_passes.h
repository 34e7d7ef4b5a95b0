#pragma once
// The sufficiency passes that follow a restore of the reinforcement backup:
// each checks every member of its kind against the demands in its current
// records, writes one section mark per checked bar position (the design
// concrete strength of the member when the bars suffice, its characteristic
// strength when they fall short: the mark every reader of these records
// compares with the concrete strength) and, when RaiseInsufficient is on,
// raises the bars of short members (one more bar, or a redesign) and lists
// them in RebarBackups.RaisedMemberList.

#include <cstdint>

namespace virmon {

// All slabs up to the first empty slab-table entry.
void RecheckSlabBars();
// All beams up to the first empty beam-table entry (panel beams are left out).
void RecheckBeamBars();
// One column (position above 0) or all columns (0); only when the backup
// kinds name plain (4) or polygon (16) columns.
void RecheckColumnBars(std::int32_t column);
// All shear-wall panels; nothing is raised.
void RecheckPanelBars();
// All foundation records: continuous footings may get one more bar, single
// footings are only marked.
void RecheckFootingBars();

}  // namespace virmon
