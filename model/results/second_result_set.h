#pragma once
// The analysis writes the results of its second run (the nonlinear run, or
// the existing building's) behind the first in the same member files: the
// second record of line member n (a beam, a slab strip or slab beam) follows
// the first records of every line member, at `BeamTotal` + n of ".BEA"; that
// of vertical member n (a column, a polygon column at `ColumnCount` + its
// entry, a wall) the first records of every vertical member, at
// `ColumnTotal` + n of ".COL". The wall panels keep theirs in a file of their
// own (".SW2") under the panel's own record number.
//
// Every reader of a second record takes its number from here.

#include <cstdint>

#include "model/project/project_model.h"

namespace model {

inline std::int32_t SecondSetBeamRecord(const ProjectModel& m, std::int32_t beam) { return m.BeamTotal + beam; }

inline std::int32_t SecondSetColumnRecord(const ProjectModel& m, std::int32_t column) { return m.ColumnTotal + column; }

}  // namespace model
