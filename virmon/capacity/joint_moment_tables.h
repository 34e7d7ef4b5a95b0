#pragma once
// The joint tables of the existing-building capacity run, filled before the
// member checks and read by the column-end beam moment share: per joint,
// slot k (1..4, the direction cases −X, +X, −Y, +Y) of the first holds the
// sum of the capacity moments of the columns and walls meeting there, slots
// k and k + 4 of the second two sums of the beams' moments; slot 0 of each a
// label number and a counter.
// Tests reset the state with `JointMoments = JointMomentTableState{}`.

#include "platform/rt/table.h"

namespace virmon {

struct JointMomentTableState {
    rt::Table<rt::Table<float, 0, 4>, 0, 20000> JointColumnMomentTable;
    rt::Table<rt::Table<float, 0, 8>, 0, 30000> JointBeamMomentTable;
};

extern JointMomentTableState JointMoments;

}  // namespace virmon
