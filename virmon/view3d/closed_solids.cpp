#include "virmon/view3d/closed_solids.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace virmon {

namespace {

using P3 = std::array<double, 3>;
// A corner by the bit patterns of its co-ordinates: edges meet where their
// corners are the very same floats.
using Corner = std::array<std::uint32_t, 3>;

double Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// x / n for a count n: for a power of two (the four corners of most faces)
// a product with its exact inverse, which rounds to the very same double.
class Share {
public:
    explicit Share(std::size_t n) : n_(static_cast<double>(n)), inverse_((n & (n - 1)) == 0 ? 1 / n_ : 0) {}
    double Of(double x) const { return inverse_ != 0 ? x * inverse_ : x / n_; }

private:
    double n_, inverse_;
};

// The corners of a solid by their bits: each corner's id is the first corner
// with the very same floats, found through a table of twice as many slots
// as corners. A solid of up to `Small` corners (a box, a prism) needs no
// memory of the heap.
class CornerIds {
public:
    static constexpr std::size_t Small = 64;
    CornerIds(std::span<const float> xyz, std::size_t corners) : xyz_(xyz) {
        std::size_t slots = 16;
        while (slots < 2 * corners) slots *= 2;
        std::uint32_t* table = smallTable_;
        if (corners > Small) {
            heap_.resize(2 * corners + slots);
            id_ = heap_.data();
            distinct_ = id_ + corners;
            table = distinct_ + corners;
        }
        std::fill(table, table + slots, Empty);
        for (std::size_t i = 0; i < corners; ++i) {
            const Corner c = Bits(i);
            std::size_t s = Hash(c) & (slots - 1);
            while (table[s] != Empty && !Same(Bits(table[s]), c)) s = (s + 1) & (slots - 1);
            if (table[s] == Empty) {
                table[s] = static_cast<std::uint32_t>(i);
                distinct_[distinctCount_++] = static_cast<std::uint32_t>(i);
            }
            id_[i] = table[s];
        }
    }
    CornerIds(const CornerIds&) = delete;
    CornerIds& operator=(const CornerIds&) = delete;
    std::uint32_t Of(std::size_t i) const { return id_[i]; }
    // The corners that come first with their bits.
    std::span<const std::uint32_t> Distinct() const { return {distinct_, distinctCount_}; }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    Corner Bits(std::size_t i) const {
        return Corner{std::bit_cast<std::uint32_t>(xyz_[3 * i]), std::bit_cast<std::uint32_t>(xyz_[3 * i + 1]),
                      std::bit_cast<std::uint32_t>(xyz_[3 * i + 2])};
    }
    static bool Same(const Corner& a, const Corner& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
    static std::size_t Hash(const Corner& c) {
        std::uint64_t h = (std::uint64_t{c[0]} << 32 | c[1]) * 0x9E3779B97F4A7C15ull + c[2] * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 32;
        h *= 0x165667B19E3779F9ull;
        h ^= h >> 29;
        return static_cast<std::size_t>(h);
    }
    std::span<const float> xyz_;
    std::uint32_t smallId_[Small], smallDistinct_[Small], smallTable_[2 * Small];
    std::vector<std::uint32_t> heap_;
    std::uint32_t* id_ = smallId_;
    std::uint32_t* distinct_ = smallDistinct_;
    std::size_t distinctCount_ = 0;
};

}  // namespace

bool OutwardPlane::FacesAway(const double eye[3]) const {
    const double along = N[0] * eye[0] + N[1] * eye[1] + N[2] * eye[2];
    return along - D < -1e-6 * (1 + std::fabs(along) + std::fabs(D));
}

std::vector<OutwardPlane> ClosedConvexSolidPlanes(std::span<const float> xyz, std::span<const std::uint32_t> starts) {
    if (starts.size() < 5) return {};  // a closed solid has four faces at least
    const std::size_t faces = starts.size() - 1;
    const std::size_t corners = starts.back();
    if (starts.front() != 0 || xyz.size() < 3 * corners) return {};
    auto at = [&](std::size_t i) { return P3{xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]}; };
    P3 lo = at(0), hi = lo, centre{0, 0, 0};
    const auto count = static_cast<double>(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        const P3 p = at(i);
        lo = {std::min(lo[0], p[0]), std::min(lo[1], p[1]), std::min(lo[2], p[2])};
        hi = {std::max(hi[0], p[0]), std::max(hi[1], p[1]), std::max(hi[2], p[2])};
        centre = {centre[0] + p[0] / count, centre[1] + p[1] / count, centre[2] + p[2] / count};
    }
    const double size = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                                  (hi[2] - lo[2]) * (hi[2] - lo[2]));
    if (!(size > 0)) return {};
    const double tolerance = 1e-5 * size;

    // Each corner as the first corner of the same bits: the faces of a solid
    // share their corners, and a point need be checked against the planes
    // once.
    const CornerIds ids(xyz, corners);
    std::vector<OutwardPlane> planes(faces);
    // Each edge as the ids of its ends, the lower one first (a face has as
    // many edges as corners at most).
    std::uint64_t smallEdges[CornerIds::Small];
    std::vector<std::uint64_t> heapEdges(corners > CornerIds::Small ? corners : 0);
    std::uint64_t* const edges = corners > CornerIds::Small ? heapEdges.data() : smallEdges;
    std::size_t edgeCount = 0;
    for (std::size_t f = 0; f < faces; ++f) {
        const std::size_t first = starts[f], last = starts[f + 1];
        if (last < first + 3) return {};
        // Newell's normal: sound for any flat polygon, whatever its corners.
        P3 n{0, 0, 0}, mid{0, 0, 0};
        const Share share(last - first);
        for (std::size_t i = first; i < last; ++i) {
            const std::size_t j = i + 1 < last ? i + 1 : first;
            const P3 a = at(i), b = at(j);
            n[0] += (a[1] - b[1]) * (a[2] + b[2]);
            n[1] += (a[2] - b[2]) * (a[0] + b[0]);
            n[2] += (a[0] - b[0]) * (a[1] + b[1]);
            mid = {mid[0] + share.Of(a[0]), mid[1] + share.Of(a[1]), mid[2] + share.Of(a[2])};
            const std::uint64_t ia = ids.Of(i), ib = ids.Of(j);
            if (ia != ib) edges[edgeCount++] = ia < ib ? ia << 32 | ib : ib << 32 | ia;
        }
        const double length = std::sqrt(Dot(n, n));
        if (!(length > tolerance * size)) return {};  // no area to speak of
        for (double& c : n) c /= length;
        double d = Dot(n, mid);
        for (std::size_t i = first; i < last; ++i)
            if (std::fabs(Dot(n, at(i)) - d) > tolerance) return {};  // not flat
        const double side = Dot(n, centre) - d;
        if (std::fabs(side) <= tolerance) return {};
        if (side > 0) {
            for (double& c : n) c = -c;
            d = -d;
        }
        OutwardPlane& p = planes[f];
        std::copy(n.begin(), n.end(), p.N);
        p.D = d;
    }
    // Convex: no corner in front of any face.
    for (const OutwardPlane& p : planes)
        for (const std::uint32_t i : ids.Distinct())
            if (Dot({p.N[0], p.N[1], p.N[2]}, at(i)) - p.D > tolerance) return {};
    // Closed: every edge is the edge of two faces.
    std::sort(edges, edges + edgeCount);
    for (std::size_t i = 0; i < edgeCount;) {
        std::size_t j = i;
        while (j < edgeCount && edges[j] == edges[i]) ++j;
        if (j - i != 2) return {};
        i = j;
    }
    return planes;
}

}  // namespace virmon
