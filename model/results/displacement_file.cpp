/*
 * Holds the whole displacement file in memory and answers lookups by record number or by load case
 * and position.
 */
#include "model/results/displacement_file.h"

#include <cstring>

#include "model/results/result_bytes.h"

namespace model {

DisplacementFile::DisplacementFile(const std::string& path) {
    std::string bytes;
    if (!ReadResultBytes(path, bytes)) return;
    // A remainder of fewer than 4 bytes at the end is dropped.
    values_.resize(bytes.size() / 4);
    if (!values_.empty()) std::memcpy(values_.data(), bytes.data(), values_.size() * 4);
    open_ = true;
}

float DisplacementFile::Record(long long record) const {
    if (record < 1 || record > static_cast<long long>(values_.size())) return 0.0f;
    return values_[static_cast<std::size_t>(record - 1)];
}

float DisplacementFile::CaseValue(int loadCase, long long blockLength, long long position) const {
    if (position < 1) return 0.0f;
    // Case 3, block length 50, position 7 is record 107.
    return Record((static_cast<long long>(loadCase) - 1) * blockLength + position);
}

}  // namespace model
