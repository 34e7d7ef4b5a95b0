#pragma once
// The values of the outside mat-foundation analysis file (<base>.SO1, else
// <base>#.SO1) that travel with the reinforcement backup: the count n of the
// records in use (S(1,0) of record 1), four values of record 1 (S(0,17) to
// S(0,20)) and sixteen values of each record 1..n (S(0,1) to S(0,8) and S(2,0)
// to S(9,0)). The viewer never creates the file; it only puts these values
// back into records that the file already holds, whole record by whole record.

#include <array>
#include <string>
#include <vector>

namespace model {

inline constexpr int MatFoundationRecordLimit = 20;

struct MatFoundationValues {
    std::array<float, 4> Head{};                  // S(0,17)..S(0,20) of record 1
    std::vector<std::array<float, 16>> Records;   // per record: S(0,1)..S(0,8), S(2,0)..S(9,0)
};

// The file of the project base path: ".SO1", else "#.SO1"; "" when neither exists.
std::string FindMatFoundationFile(const std::string& basePath);

enum class MatFoundationRead {
    Values,   // `values` holds the n records
    Empty,    // the count is 0: nothing to carry
    Damaged,  // the file is shorter than its count says, or the count is no whole number from 0 to 20
};

// Reads the values from the file at `path` (on a file number of its own).
MatFoundationRead ReadMatFoundationValues(const std::string& path, MatFoundationValues& values, std::string& message);

// Puts the values back: for each record j = 1..n the record is read, its
// sixteen values (and, for record 1, the count and the four values) set and
// the record written back whole. False with a message, and nothing written,
// when the file does not hold n whole records. `writeFailed`, when given, is
// set when the file itself could not be opened, read or written.
bool WriteMatFoundationValues(const std::string& path, const MatFoundationValues& values, std::string& message,
                              bool* writeFailed = nullptr);

}  // namespace model
