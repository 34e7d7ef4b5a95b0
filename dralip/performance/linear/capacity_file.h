#pragma once
// The column capacity file ".CAP": one 244-byte record per column record,
// written whole (a new file renamed over the old, so a failed write leaves
// the old file as it was and no record of a removed column stays behind),
// then open on its file number for the capacity chapters.

#include <string>
#include <vector>

#include "model/results/records.h"

namespace dralip::linear {

// records[c] is record c (index 0 is not written). False, with the message
// in the current language and ".CAP" closed, when the file cannot be written.
bool WriteCapacityFile(const std::vector<model::ColumnCapacityRecord>& records, std::string& message);

}  // namespace dralip::linear
