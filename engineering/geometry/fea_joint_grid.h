#pragma once
// The joints of the finite-element model in a plan grid, for the searches
// that place a frame joint on the finite-element joint at its point (the
// viewer's displaced frame and the printed drift chapters).
//
// A search gives what a scan of the joints in index order gives: with h the
// plan distance, a the level difference and d the distance in space, a
// joint whose h is below the rule's window and a below 2 m competes with
// its score (h + 2a, or h + a / 5), and under the distance rule also with
// d; the candidate is the joint of the least value below 1000, the lower
// index on ties; the first joint closer than 0.1 m ends the scan (only the
// joints up to it compete then). Through the grid a search visits only the
// joints near its point. Real is the type the distances are computed and
// compared in (the printing program's search works in 32-bit floats).

#include <cstdint>
#include <vector>

#include "model/results/fea_model_file.h"

namespace engineering {

struct FeaJointSearchRule {
    double Window = 2;          // m: the plan distance below which the score counts (at most 2)
    bool FifthOfLevel = false;  // the score is h + a / 5, else h + 2a
    bool Distance = false;      // the distance in space competes too
};

struct FeaJointFound {
    std::int32_t Exact = 0;      // the first joint closer than 0.1 m, 0 none
    std::int32_t Candidate = 0;  // the joint of the least value met until the scan ended, 0 none
};

template <typename Real>
class FeaJointGrid {
public:
    // Joints 1..count of the table (fewer when the table is shorter).
    FeaJointGrid(const std::vector<model::FeaJointRecord>& joints, std::int32_t count);
    FeaJointFound Search(Real x, Real y, Real z, const FeaJointSearchRule& rule) const;
    std::int32_t Count() const { return count_; }
    Real X(std::int32_t k) const { return xs_[static_cast<std::size_t>(k)]; }
    Real Y(std::int32_t k) const { return ys_[static_cast<std::size_t>(k)]; }
    Real Z(std::int32_t k) const { return zs_[static_cast<std::size_t>(k)]; }

private:
    std::vector<Real> xs_, ys_, zs_;
    double ox_ = 0, oy_ = 0, cell_ = 2;
    std::int64_t nx_ = 0, ny_ = 0;
    std::vector<std::int32_t> start_, items_;  // cell c holds items_[start_[c] .. start_[c + 1])
    std::int32_t count_ = 0;
};

extern template class FeaJointGrid<float>;
extern template class FeaJointGrid<double>;

}  // namespace engineering
