#pragma once
// Reading ".PDE": the column part holds one record per ".COL" record, the
// storey records follow it (record column count + storey row).

#include "model/results/records.h"

namespace model {

// The number of ".COL" records (its length / 900, at most 15001); 0 when the
// file is not open.
long ColumnRecordCount();

// Record `record` of ".PDE"; an empty record for a number below 1, when the
// file is not open or when the record cannot be read.
StoreyBucklingRecord ReadBucklingRecord(long record);

}  // namespace model
