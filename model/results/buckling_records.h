#pragma once
// Reading ".PDE": the column part holds one record per ".COL" record, the
// storey records follow it (record column count + storey row).

#include <cstdint>

#include "model/results/records.h"

namespace model {

// The number of ".COL" records (its length / 900, at most 15001); 0 when the
// file is not open.
long ColumnRecordCount();

// Record `record` of ".PDE"; an empty record for a number below 1, when the
// file is not open or when the record cannot be read.
StoreyBucklingRecord ReadBucklingRecord(long record);

// The record number of storey row `row`: the storey records follow every
// ".COL" record, the polygon columns appended after the plain ones
// included. The record after the last analysis storey row (row = analysis
// storey count + 1) is the relief record of the shear-wall web ratio.
long StoreyBucklingRecordNumber(long row);

// The storey record of storey row `row` (StoreyBucklingRecordNumber).
StoreyBucklingRecord ReadStoreyBucklingRecord(long row);

// The flag words of a column record (FlagsX, FlagsY) hold two marks of their
// direction: bit value 1, the column is too slender and is to be enlarged;
// bit value 2, its slenderness exceeds 35/√(Nd/(fck·Ac)), so its moments
// are magnified by βs as well.
inline constexpr std::int16_t TooSlenderBit = 1;
inline constexpr std::int16_t BeyondSlendernessLimitBit = 2;

// Column `column` (".COL" record number) is too slender in either direction
// by its ".PDE" record; without ".PDE", when a moment magnifier of its
// reinforcement record `bars` is 10 or more.
bool ColumnTooSlender(long column, const VerticalRebarRecord& bars);

// The slenderness of column record `r` exceeds the limit in the y (else x)
// direction.
bool BeyondSlendernessLimit(const StoreyBucklingRecord& r, bool y);

}  // namespace model
