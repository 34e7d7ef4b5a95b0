// The equation solver of the wall analysis: Gauss elimination of the upper
// triangle within its row profile, which can stop before the last rows
// (static condensation), and the back substitution that can start below
// rows whose values are imposed.

#include <algorithm>

#include "virmon/infill/wall_model.h"

namespace virmon {

// Entry 0 of the input is ignored, so n is its size less one. For rows 1 to 4 reaching 3, 2, 0 and
// 4, the running maximum gives last columns 3, 3, 3 and 4, rows starting at 0, 3, 5 and 6, and 7
// stored entries.
WallProfileMatrix::WallProfileMatrix(const std::vector<int32_t>& lastNonZero) {
    n_ = lastNonZero.empty() ? 0 : static_cast<int32_t>(lastNonZero.size()) - 1;
    last_.assign(static_cast<std::size_t>(n_) + 1, 0);
    start_.assign(static_cast<std::size_t>(n_) + 2, 0);
    int32_t reach = 0;
    std::size_t at = 0;
    for (int32_t i = 1; i <= n_; ++i) {
        reach = std::max(reach, lastNonZero[static_cast<std::size_t>(i)]);
        // The inner maximum keeps the diagonal in the profile, the outer minimum cuts a reach
        // beyond the matrix.
        const int32_t last = std::min(n_, std::max(i, reach));
        last_[static_cast<std::size_t>(i)] = last;
        start_[static_cast<std::size_t>(i)] = at;
        at += static_cast<std::size_t>(last - i + 1);
    }
    start_[static_cast<std::size_t>(n_) + 1] = at;
    data_.assign(at, 0.0);
}

// Works in place on the matrix and its right sides. Stopping early leaves the remaining rows as
// the condensed system: for rows (4, 2) and (2, 3), eliminating row 1 alone leaves 3 - 2 * 2 / 4 =
// 1 * 2 = 2 in the second diagonal.
bool cDuvar::Indirgeme(WallProfileMatrix& Kats, WallMatrix& Son, int32_t Sat, int32_t SonSut,
                       std::vector<int32_t>& LastNonZero, int32_t IndirilecekSonSatir) {
    // A limit of 0 or beyond Sat means a full elimination.
    if (IndirilecekSonSatir <= 0 || IndirilecekSonSatir > Sat) IndirilecekSonSatir = Sat;
    // The caller's LastNonZero is made non-decreasing too, so that it covers the fill-in as the
    // matrix profile does.
    for (int32_t i = 2; i <= Sat; ++i) {
        auto& li = LastNonZero[static_cast<std::size_t>(i)];
        li = std::max(li, LastNonZero[static_cast<std::size_t>(i) - 1]);
    }
    for (int32_t i = 1; i <= IndirilecekSonSatir; ++i) {
        const double* ri = Kats.Row(i);
        const double pivot = ri[0];
        // An exactly zero pivot ends the work with both arrays partly reduced, so they cannot be
        // reused after false.
        if (pivot == 0) return false;
        // Entries of row i beyond its profile are 0: no multiplier there.
        const int32_t reach = std::min(Sat, Kats.Last(i));
        auto& si = Son[static_cast<std::size_t>(i)];
        for (int32_t j = i + 1; j <= reach; ++j) {
            // By symmetry this entry of row i also stands for the one below the diagonal at row j,
            // column i, which is not stored.
            const double a = ri[j - i];
            if (a == 0) continue;
            const double f = a / pivot;
            // Row i is 0 past its reach, so the update ends there, which also keeps it inside row
            // j. Both pointers start at column j.
            const int32_t top = std::min(LastNonZero[static_cast<std::size_t>(j)], reach);
            double* rj = Kats.Row(j);
            const double* from = ri + (j - i);
            for (int32_t k = 0; k <= top - j; ++k) rj[k] -= f * from[k];
            auto& sj = Son[static_cast<std::size_t>(j)];
            for (int32_t k = 1; k <= SonSut; ++k)
                if (si[static_cast<std::size_t>(k)] != 0) sj[static_cast<std::size_t>(k)] -= si[static_cast<std::size_t>(k)] * f;
        }
    }
    return true;
}

// Rows below the starting row are read from Sonuc, so the caller must have put their imposed
// values there. With row (4, 2), right side 8 and an imposed 1 below, the result is (8 - 2) / 4 =
// 1.5.
bool cDuvar::UstUcgenCozum(const WallProfileMatrix& UstUcgen, const WallMatrix& Son, WallMatrix& Sonuc,
                           int32_t IndirilecekSonSatir) {
    const int32_t n = UstUcgen.Size();
    if (n < 1) return true;
    const int32_t m = static_cast<int32_t>(Son[1].size()) - 1;
    if (IndirilecekSonSatir < 1 || IndirilecekSonSatir > n) IndirilecekSonSatir = n;
    // The last row has no unknowns to its right, so a division solves it. For n = 1 the loop below
    // then has nothing left.
    if (IndirilecekSonSatir == n) {
        for (int32_t c = 1; c <= m; ++c)
            Sonuc[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] =
                Son[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] / UstUcgen.Get(n, n);
        IndirilecekSonSatir = n - 1;
    }
    // Rows go upwards because each needs the unknowns of the rows after it.
    for (int32_t r = IndirilecekSonSatir; r >= 1; --r) {
        const double* row = UstUcgen.Row(r);
        const int32_t reach = UstUcgen.Last(r);
        for (int32_t c = 1; c <= m; ++c) {
            double s = 0;
            for (int32_t j = r + 1; j <= reach; ++j) {
                const double u = row[j - r];
                if (u != 0) s += u * Sonuc[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
            }
            Sonuc[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                (Son[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] - s) / row[0];
        }
    }
    return true;
}

}  // namespace virmon
