#pragma once
// Routines of the column results the bar design calls. Until the column
// results are built the companion moment of a design case is the one its
// reinforcement record holds.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

// The moment about the other axis of design case 1..6 of the member in
// work (t·m), at the face of the rigid end zone.
void RigidZoneMoments(std::int32_t designCase, double& moment, std::string& text, double value, std::int32_t mode);

// Top-end moment of load case k (1..22) of a member record at the face of
// the rigid end zone, about x and about y; the stored top moment until the
// rigid zones are worked out.
double RigidZoneMomentX(const model::VerticalMemberRecord& rec, int k);
double RigidZoneMomentY(const model::VerticalMemberRecord& rec, int k);

}  // namespace virmon
