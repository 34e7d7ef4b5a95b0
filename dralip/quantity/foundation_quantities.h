#pragma once
// The foundation part of the printed quantity take-off: the collection pass
// that walks every foundation member before anything is printed (the rows
// of the formwork and concrete table, the bar groups of the rebar table and
// their weights, the foundation concrete, formwork and excavation), and the
// two foundation tables with the extra mat bars of ".MATBQF".

#include <array>
#include <cstdint>
#include <vector>

#include "engineering/quantity/column_dowel_bars.h"

namespace dralip::quantity {

// The whole pass: `concrete` starts at 0, `formwork` is added to, and
// `excavation` is set (m³, m², m³).
void CollectFoundationRebar(double& concrete, double& formwork, double& excavation);

// One continuous footing or tie beam (the run of records around `record`):
// its rows, bar groups, concrete and (tie beam) formwork.
void CollectContinuousFootingBars(std::int32_t record, std::int32_t& first, std::int32_t& last, double& concrete,
                                  double& formwork);
// One single footing: its row, its two bottom bar groups, concrete and formwork.
void CollectSingleFootingBars(std::int32_t record, std::int32_t& first, std::int32_t& last, double& concrete,
                              double& formwork);
// The dowels of every column standing on a foundation member.
void CollectColumnDowels(std::int32_t recordCount);
// The longitudinal bars of a column by diameter: slot k (1..20) holds the
// bars of 2k + 4 mm.
using DiameterSlots = engineering::ColumnBarSlots;
DiameterSlots CountColumnBarsByDiameter(std::int32_t column);
// The raft panels of the raft files: bars of both directions, concrete,
// formwork and a mat slab row each.
void CollectRaftBars(double& concrete, double& formwork);
// The concrete (and junction formwork) counted twice where continuous
// footings meet, taken off the two totals.
void DeductFootingJunctions(double& concrete, double& formwork);

// The formwork and concrete table, then the extra mat bars of ".MATBQF".
void PrintFoundationFormworkTable();
void RecordExtraMatBars();
// The rebar table; it then empties both foundation collections.
void PrintFoundationRebarTable();

}  // namespace dralip::quantity
