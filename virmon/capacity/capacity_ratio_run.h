#pragma once
// The capacity ratio run of the capacity report: every column, shear wall
// and beam of the building judged by its demand/capacity ratio r, the storey
// drift check, the damage shares and the building performance level, with a
// damage code stored for every member.

#include <cstdint>

namespace virmon {

class ReportLines;

// The damage code of a storey drift R·δ/h: 4 from 0.04, 3 from 0.03, 2 from
// 0.01, else 1 (each limit included).
std::int16_t StoreyDriftCode(double drift);

// The storey drift codes of the run (all 1 in the nonlinear run); a row
// whose height is 0 keeps code 1.
void ComputeStoreyDriftCodes();

// The storey drift check: rows from the top storey row down.
void ReportStoreyDriftCheck(ReportLines& out);

// The whole run, mode as the capacity report's; writes into `out`.
void ReportCapacityRatios(ReportLines& out, std::int32_t mode);

}  // namespace virmon
