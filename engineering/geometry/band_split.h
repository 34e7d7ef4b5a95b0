#pragma once
// The filled-contour kernel of every finite-element stress picture: one
// polygon whose corners carry values, cut into sub-polygons that each lie in
// one band between two consecutive contour levels, the values interpolated
// linearly along the polygon's edges. Every point it returns is a position
// along an edge of the input polygon; the caller turns it into coordinates.
// The viewer's plate, stair and strip pictures and the printed stair
// pictures all cut their elements with it.

#include <cstdint>
#include <vector>

namespace engineering {

// A point of the splitter: a corner, an edge crossing or a closer.
struct BandPoint {
    float Value = 0;              // corner value, level value, or (closer) the band number
    std::int16_t BandBefore = 0;  // band on the side the point's edge comes from
    std::int16_t BandAfter = 0;   // band on the side it goes to
    float T = 0;                  // 0..1 along edge Edge (corner Edge to corner Edge + 1)
    std::int16_t Edge = 0;        // start corner of the point's edge; -1 closes a sub-polygon
};

// `levels` [1..n] ascending (entry 0 unused), `corners` [1..m] the corner
// values in drawing order (entry 0 unused; changed in place where a value
// sits exactly on a level). The result lists each sub-polygon's points in
// boundary order followed by its closer (Edge -1, Value its band 1..n-1),
// from index 1 (entry 0 unused).
std::vector<BandPoint> SplitPolygonIntoBands(const std::vector<float>& levels, std::vector<float>& corners);

}  // namespace engineering
