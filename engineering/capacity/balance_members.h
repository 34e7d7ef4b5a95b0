#pragma once
// The balancing's view of a beam record and of a wall panel's records, one
// reading for the viewer's capacity run and the printed capacity chapters.

#include <cstdint>
#include <functional>

#include "engineering/capacity/capacity_balance.h"
#include "model/results/records.h"

namespace engineering {

// A beam: its panel link, the column and joint at its own start and at the
// end of the chain's last beam (a column beyond 1..columns read as none).
BalanceBeam BalanceBeamOf(const model::BeamRecord& head, const model::BeamRecord& chainEnd, std::int32_t columns);

// A wall panel: its beam's end joints, its own joints, its further joints
// (whole numbers of the record's floats) and whether the beam's material is
// that of each of the beam's end columns.
BalanceWall BalanceWallOf(const model::VerticalMemberRecord& panel, const model::BeamRecord& beam, std::int32_t beamMaterial,
                          const std::function<std::int32_t(std::int32_t column)>& columnMaterial);

}  // namespace engineering
