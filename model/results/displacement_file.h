#pragma once
// The displacement file ".DIS" of the analysis: one 32-bit real per 4-byte
// record, records from 1. Load case c occupies the records from
// (c - 1) * blockLength + 1; within its block joint j holds its three values
// at 3j - 2, 3j - 1 and 3j (the second rotation, the first rotation and the
// vertical displacement), then storey row r its X translation at 3J + r, its Y
// translation at 3J + S + r and its rotation about the vertical axis at
// 3J + 2S + r (J joints, S storey rows).
//
// The file is read once, read-only: a missing file is never created, and a
// record past its end reads as 0.

#include <cstdint>
#include <string>
#include <vector>

namespace model {

class DisplacementFile {
public:
    // Reads the file at `path`; Open() is false when it does not exist.
    explicit DisplacementFile(const std::string& path);

    bool Open() const { return open_; }
    // The value of record `record` (from 1); 0 outside the file.
    float Record(long long record) const;
    // The value at position `position` (from 1) of load case `loadCase`'s block.
    float CaseValue(int loadCase, long long blockLength, long long position) const;
    long long RecordCount() const { return static_cast<long long>(values_.size()); }

private:
    bool open_ = false;
    std::vector<float> values_;
};

}  // namespace model
