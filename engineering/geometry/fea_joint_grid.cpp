/*
 * Sorts the joints into square plan cells and answers a search by walking rings of cells outward
 * from the point's cell. The constructor counts the joints per cell, turns the counts into start
 * positions and fills the item list, so every search reads fixed arrays. Search collects the
 * joints that compete and settles the winner only after the walk, because cells are not met in
 * index order while the result must match a scan that is. Cell size, plan window and ring limit
 * depend on each other.
 */
#include "engineering/geometry/fea_joint_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engineering {

namespace {

// Values of 1000 or more never compete, so the candidate stays 0 when nothing lies below this.
constexpr double StartBest = 1000;
constexpr double ExactDistance = 0.1;  // m
constexpr double LevelWindow = 2;      // m
// Must not fall below the widest plan window: rings 0 and 1 then hold every joint a window can
// admit, which Search relies on when it stops.
constexpr double MinCell = 2;          // m: no plan window is wider
// Bounds the memory of a wide model by growing the cells: an extent of 10240 m gives cells of 10 m
// instead of 2 m.
constexpr double MaxCellsPerSide = 1024;

// The value a joint competes with (infinity when it does not), and its distance.
template <typename Real>
struct Measure {
    Real Value, Distance;
};

template <typename Real>
Measure<Real> MeasureOf(const FeaJointSearchRule& r, Real x, Real y, Real z, Real jx, Real jy, Real jz) {
    const Real dx = x - jx, dy = y - jy, dz = z - jz;
    const Real h = std::sqrt(dx * dx + dy * dy), a = std::fabs(dz), d = std::sqrt(dx * dx + dy * dy + dz * dz);
    Real v = std::numeric_limits<Real>::infinity();
    // Both limits are strict. With h = 1 and a = 0.5 the score is 2, or 1.1 under the
    // fifth-of-level rule; d is then about 1.118 and replaces the 2 but not the 1.1.
    if (h < static_cast<Real>(r.Window) && a < static_cast<Real>(LevelWindow)) v = r.FifthOfLevel ? a / 5 + h : 2 * a + h;
    if (r.Distance && d < v) v = d;
    return {v, d};
}

}  // namespace

template <typename Real>
FeaJointGrid<Real>::FeaJointGrid(const std::vector<model::FeaJointRecord>& joints, std::int32_t count) {
    // Entry 0 of the table is not a joint, so a table of n entries holds n - 1; an empty table
    // gives -1, raised to 0 here.
    count_ = std::max<std::int32_t>(0, std::min<std::int32_t>(count, static_cast<std::int32_t>(joints.size()) - 1));
    xs_.assign(static_cast<std::size_t>(count_) + 1, 0);
    ys_ = zs_ = xs_;
    double lx = 0, ly = 0, hx = 0, hy = 0;
    bool any = false;
    const auto finite = [&](std::size_t i) { return std::isfinite(xs_[i]) && std::isfinite(ys_[i]) && std::isfinite(zs_[i]); };
    for (std::int32_t k = 1; k <= count_; ++k) {
        const model::FeaJointRecord& j = joints[static_cast<std::size_t>(k)];
        const std::size_t i = static_cast<std::size_t>(k);
        xs_[i] = j.Get(model::FeaJointRecord::X);
        ys_[i] = j.Get(model::FeaJointRecord::Y);
        zs_[i] = j.Get(model::FeaJointRecord::Z);
        if (!finite(i)) continue;  // a joint no comparison can place
        if (!any) lx = hx = static_cast<double>(xs_[i]), ly = hy = static_cast<double>(ys_[i]), any = true;
        lx = std::min<double>(lx, xs_[i]), hx = std::max<double>(hx, xs_[i]);
        ly = std::min<double>(ly, ys_[i]), hy = std::max<double>(hy, ys_[i]);
    }
    cell_ = std::max(MinCell, std::max(hx - lx, hy - ly) / MaxCellsPerSide);
    ox_ = lx, oy_ = ly;
    // The added 1 gives joints of equal x one column. With no finite joint there are no cells and
    // Search returns at once.
    nx_ = any ? static_cast<std::int64_t>((hx - lx) / cell_) + 1 : 0;
    ny_ = any ? static_cast<std::int64_t>((hy - ly) / cell_) + 1 : 0;
    // Counts go one place up, so that the running sum leaves each cell's first position in its own
    // place: counts 2, 0, 3 become 0, 2, 2, 5.
    start_.assign(static_cast<std::size_t>(nx_ * ny_) + 1, 0);
    std::vector<std::int64_t> cellOf(static_cast<std::size_t>(count_) + 1, -1);
    for (std::int32_t k = 1; k <= count_; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (!finite(i)) continue;
        const std::int64_t cx = std::clamp<std::int64_t>(static_cast<std::int64_t>((xs_[i] - ox_) / cell_), 0, nx_ - 1);
        const std::int64_t cy = std::clamp<std::int64_t>(static_cast<std::int64_t>((ys_[i] - oy_) / cell_), 0, ny_ - 1);
        cellOf[i] = cy * nx_ + cx;
        ++start_[static_cast<std::size_t>(cellOf[i]) + 1];
    }
    for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    items_.assign(static_cast<std::size_t>(start_.back()), 0);
    // Next free position of each cell; a copy, since start_ must keep the cell bounds for Search.
    std::vector<std::int32_t> fill(start_.begin(), start_.end() - 1);
    // Joints in index order within each cell.
    for (std::int32_t k = 1; k <= count_; ++k)
        if (cellOf[static_cast<std::size_t>(k)] >= 0)
            items_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[static_cast<std::size_t>(k)])]++)] = k;
}

template <typename Real>
FeaJointFound FeaJointGrid<Real>::Search(Real x, Real y, Real z, const FeaJointSearchRule& r) const {
    FeaJointFound out;
    if (nx_ == 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return out;
    // The point's cell, which may lie outside the grid; clamped far away so
    // that the ring count stays finite.
    const double far = 4 * MaxCellsPerSide;
    // Rounded down, not cut toward zero, so that a point just left of the grid falls in cell -1
    // and not in cell 0.
    const std::int64_t px = static_cast<std::int64_t>(std::floor(std::clamp((x - ox_) / cell_, -far, far)));
    const std::int64_t py = static_cast<std::int64_t>(std::floor(std::clamp((y - oy_) / cell_, -far, far)));
    // Rings to go before the grid is touched: with 10 columns, cell 12 needs 3 and cell -2 needs
    // 2.
    const auto gap = [](std::int64_t p, std::int64_t n) { return p < 0 ? -p : p >= n ? p - n + 1 : 0; };
    const std::int64_t first = std::max(gap(px, nx_), gap(py, ny_));
    const std::int64_t last = std::max({px, nx_ - 1 - px, py, ny_ - 1 - py, std::int64_t{0}}) + 1;
    std::int32_t exact = 0;
    Real best = static_cast<Real>(StartBest);
    // Candidates are kept as the scan would keep them: the lowest value, the
    // lower index on ties; an exact joint bounds the indices that count.
    struct Seen {
        std::int32_t k;
        Real v;
    };
    std::vector<Seen> seen;
    // From ring 2 on an exact joint ends the walk, since anything farther lies over 2 m away and
    // cannot beat it; without the distance rule nothing there can compete at all.
    for (std::int64_t ring = first; ring <= last; ++ring) {
        // Ring k holds no joint nearer in plan than (k - 1) cells, and every
        // plan window and exact match lies within ring 1.
        if (ring >= 2 && (exact != 0 || !r.Distance || static_cast<double>(ring - 1) * cell_ > static_cast<double>(best))) break;
        for (std::int64_t j = py - ring; j <= py + ring; ++j) {
            if (j < 0 || j >= ny_) continue;
            const bool edgeRow = j == py - ring || j == py + ring;
            // Inner rows of a ring touch only its two end columns, as the cells between belong to
            // smaller rings.
            for (std::int64_t i = px - ring; i <= px + ring; i += edgeRow ? 1 : 2 * ring) {
                if (i >= 0 && i < nx_) {
                    const std::size_t c = static_cast<std::size_t>(j * nx_ + i);
                    for (std::int32_t s = start_[c]; s < start_[c + 1]; ++s) {
                        const std::int32_t k = items_[static_cast<std::size_t>(s)];
                        const std::size_t q = static_cast<std::size_t>(k);
                        const Measure<Real> m = MeasureOf(r, x, y, z, xs_[q], ys_[q], zs_[q]);
                        // The lowest index wins, not the nearest joint, as the scan would stop at
                        // the first.
                        if (m.Distance < static_cast<Real>(ExactDistance) && (exact == 0 || k < exact)) exact = k;
                        if (m.Value < static_cast<Real>(StartBest)) {
                            seen.push_back({k, m.Value});
                            best = std::min(best, m.Value);
                        }
                    }
                }
                if (ring == 0) break;
            }
        }
    }
    Real least = static_cast<Real>(StartBest);
    for (const Seen& s : seen) {
        // Joints after the exact one would not have been reached. With joint 7 exact at value 0.09
        // and joint 9 at 0.02, joint 7 is the candidate.
        if (exact != 0 && s.k > exact) continue;
        if (s.v < least || (s.v == least && s.k < out.Candidate)) least = s.v, out.Candidate = s.k;
    }
    out.Exact = exact;
    return out;
}

// The template bodies live here, so another Real type needs its own line here and in the header.
template class FeaJointGrid<float>;
template class FeaJointGrid<double>;

}  // namespace engineering
