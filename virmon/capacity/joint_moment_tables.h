#pragma once
// The joint tables of the existing-building capacity run, filled before the
// member checks and read by the column-end beam moment share: per joint,
// slot k (1..4, the direction cases −X, +X, −Y, +Y) of the first holds the
// sum of the capacity moments of the columns and walls meeting there, slots
// k and k + 4 of the second two sums of the beams' moments (after and before
// the joint balancing); slot 0 of the first the label (member number of the
// first column met there), of the second a count code of the beam ends.
// Each capacity run sizes the tables by the largest joint number its
// records name, so every joint of a large building has its row; a joint
// past the rows raises error 9.
// Tests reset the state with `JointMoments = JointMomentTableState{}`.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/rt/errors.h"

namespace virmon {

template <std::size_t Slots>
class JointRows {
public:
    using Row = std::array<float, Slots>;
    explicit JointRows(std::size_t rows = 0) : rows_(rows, Row{}) {}
    Row& operator[](long j) { return rows_[Slot(j)]; }
    const Row& operator[](long j) const { return rows_[Slot(j)]; }
    // Rows 0..lastJoint, all zero.
    void Resize(long lastJoint) { rows_.assign(static_cast<std::size_t>(lastJoint < 0 ? 0 : lastJoint) + 1, Row{}); }
    long LastJoint() const { return static_cast<long>(rows_.size()) - 1; }

private:
    std::size_t Slot(long j) const {
        if (j < 0 || static_cast<std::size_t>(j) >= rows_.size()) rt::Raise(rt::ErrSubscript);
        return static_cast<std::size_t>(j);
    }
    std::vector<Row> rows_;
};

struct JointMomentTableState {
    // Before the first run the tables hold the rows the project files may
    // name at most.
    JointRows<5> JointColumnMomentTable{20001};
    JointRows<9> JointBeamMomentTable{30001};
};

extern JointMomentTableState JointMoments;

}  // namespace virmon
