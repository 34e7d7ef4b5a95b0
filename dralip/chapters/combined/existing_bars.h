#pragma once
// The bars found in an existing member (".MED") put over the designed bars a
// combined chapter has read, when the project assesses an existing building.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::combined {

// True when the chapters print the existing bars of members with a material
// of their own: the project is an existing building and its ".MED" is linked.
// Either alone leaves the designed bars and their label.
bool ExistingBarsInForce();

// Puts member `index`'s existing bars (kind 0 a beam or the beam line of a
// panel, 1 a column) over the records the caller has read: `beamBars` and
// `bars` may be null. A member without records keeps its bars; nothing is
// written to a file and the shared work buffers are left as they were, but
// for a work buffer handed in as `beamBars` or `bars`, which keeps the
// existing bars as any other target does.
void ApplyMedRecord(int kind, int index, model::BeamRebarRecord* beamBars, model::VerticalRebarRecord* bars);

// The bar arrangement of the ".MED" record that ApplyMedRecord reads for
// column `index` (kind 1): the column's own record's value, 0 when it reads
// none (no record, or the existing bars not in force). A column never takes
// the record of a member read before it.
std::int32_t AppliedColumnArrangement(int index);

}  // namespace dralip::combined
