#pragma once
// The upper triangle of a symmetric matrix kept by rows within a profile:
// row i holds its columns i..Last(i), one contiguous run per row, equations
// numbered from 1. Entries outside the profile read as 0; the profile is
// made non-decreasing when the matrix is created, so the elimination's
// fill-in always stays inside it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace virmon {

class WallProfileMatrix {
public:
    WallProfileMatrix() = default;
    // lastNonZero[1..n]: the largest column of each row (0 or below the row:
    // the diagonal only).
    explicit WallProfileMatrix(const std::vector<int32_t>& lastNonZero);

    int32_t Size() const { return n_; }
    int32_t Last(int32_t row) const { return last_[static_cast<std::size_t>(row)]; }
    double Get(int32_t row, int32_t col) const {
        if (col < row || col > last_[static_cast<std::size_t>(row)]) return 0;
        return data_[start_[static_cast<std::size_t>(row)] + static_cast<std::size_t>(col - row)];
    }
    // Column col of row row; must lie in the profile.
    double& At(int32_t row, int32_t col) {
        return data_[start_[static_cast<std::size_t>(row)] + static_cast<std::size_t>(col - row)];
    }
    // The run of row row, entry 0 the diagonal.
    double* Row(int32_t row) { return data_.data() + start_[static_cast<std::size_t>(row)]; }
    const double* Row(int32_t row) const { return data_.data() + start_[static_cast<std::size_t>(row)]; }
    std::size_t StoredEntries() const { return data_.size(); }

private:
    int32_t n_ = 0;
    std::vector<int32_t> last_;        // 0..n
    std::vector<std::size_t> start_;   // 0..n
    std::vector<double> data_;
};

}  // namespace virmon
