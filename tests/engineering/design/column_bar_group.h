#pragma once
// The column bar group the column design tests lay bars from: rows 1..13.

#include <array>

namespace engineering::test {

inline constexpr std::array<double, 13> ColumnBarDiameters = {8, 10, 12, 14, 16, 18, 20, 22, 25, 26, 28, 30, 32};

// Rows 1..13 of `rows` (element 0 unused) from the group.
template <typename Rows>
void FillColumnBars(Rows& rows) {
    for (std::size_t k = 1; k <= 13; ++k) rows[k] = ColumnBarDiameters[k - 1];
}

}  // namespace engineering::test
