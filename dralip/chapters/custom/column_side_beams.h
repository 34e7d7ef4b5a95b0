#pragma once
// The beams framing into a column on its right, left, upper and bottom
// side, with the beam width bw and the width bc of the column face the
// beam's centre line meets (plan geometry in metres on the project's axes).

#include <array>
#include <cstdint>
#include <vector>

#include "model/results/records.h"

namespace dralip {

// The beam records of ".BEA", read once, and the beams at each column.
class BeamIndex {
public:
    // Reads every beam record of the open ".BEA" file (beam count of the model).
    void Build();
    long Count() const { return static_cast<long>(records_.size()) - 1; }
    const model::BeamRecord& Record(long beam) const { return records_[static_cast<std::size_t>(beam)]; }
    // The beams with column `column` at one of their ends, in beam order.
    const std::vector<long>& BeamsAt(long column) const;

    // For tests: the records as given (entry 0 unused).
    void Take(std::vector<model::BeamRecord> records);

private:
    void IndexColumns();
    std::vector<model::BeamRecord> records_;
    std::vector<std::vector<long>> atColumn_;
};

struct SideBeam {
    long Beam = 0;  // 0: no beam
    float Bw = 0;   // cm, one decimal
    float Bc = 0;   // cm, one decimal
};

// Sides 1 right, 2 left, 3 upper, 4 bottom (entry 0 unused).
using ColumnSideTable = std::array<SideBeam, 5>;

// The side table of column `column` (its ".COL" record gives the joint the
// beams meet). A column whose outline cannot be built (a polygon without
// points, a shape above 3) has no side beams.
ColumnSideTable FindColumnSideBeams(const BeamIndex& beams, long column, std::int16_t jointKey);

// The side of a beam leaving the column in direction a (degrees, 0..360).
int SideOfDirection(double a);

}  // namespace dralip
