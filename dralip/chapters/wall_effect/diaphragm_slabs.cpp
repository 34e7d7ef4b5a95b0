/*
 * Decides whether a slab belongs to a large enough connected floor area, and tests points against
 * a polygon. The area test spreads from the starting slab through the neighbours held in
 * engineering::SlabLinks, which must be filled beforehand. Plan areas come from the crossings of
 * the slab's four axes.
 */
#include "dralip/chapters/wall_effect/diaphragm_slabs.h"

#include "common/geometry/point_in_closed_polygon.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "engineering/design/slab_links.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"

namespace dralip::wall_effect {

namespace {

// The plan area of a slab's four corners (shoelace over C1, C2, C3, C4, C1).
double SlabArea(std::int32_t s) {
    // The result is signed: its sign follows the direction in which the corners run, so the caller
    // takes the absolute value.
    const model::FloorEntry& e = model::Model.FloorTable[s];
    double x[5], y[5];
    const std::int16_t a[4][2] = {{e.V9, e.V11}, {e.V10, e.V11}, {e.V10, e.V12}, {e.V9, e.V12}};
    for (int k = 0; k < 4; ++k) {
        common::CrossLines(common::AxisLine(a[k][0]), common::AxisLine(a[k][1]), x[k], y[k]);
        x[k] = static_cast<float>(x[k]), y[k] = static_cast<float>(y[k]);
    }
    x[4] = x[0], y[4] = y[0];
    double sum = 0;
    for (int k = 0; k < 4; ++k) sum += x[k] * y[k + 1] - x[k + 1] * y[k];
    return sum / 2;
}

constexpr std::size_t kMostGathered = 10000;
constexpr int kMostExpanded = 5;

}  // namespace

std::int32_t PointInPolygon(double px, double py, const float* xs, const float* ys, int count, int mode) {
    return common::PointInClosedPolygon(px, py, xs, ys, count, mode == 1 ? 0.1 : 0.001);
}

std::int32_t SlabDiaphragmAreaReached(std::int32_t slab, double storeyMassValue) {
    double threshold = storeyMassValue / 10;
    if (threshold == 0) threshold = 20;
    using Floors = decltype(model::Model.FloorTable);
    std::vector<std::int32_t> list;
    // Marks slabs already gathered, so one reached from two neighbours adds its area once.
    std::vector<char> listed(static_cast<std::size_t>(Floors::Upper) + 1, 0);
    double sum = 0;
    auto admit = [&](std::int32_t c) {
        if (!Floors::InRange(c) || c < 1 || model::sheetfields::SlabKind(c) != 0 || listed[static_cast<std::size_t>(c)]) return;
        if (list.size() >= kMostGathered) return;
        const double a = SlabArea(c);
        if (std::fabs(a) <= 15 && std::abs(model::sheetfields::LevelOffsetA(c) - model::sheetfields::LevelOffsetB(c)) > 100 && model::sheetfields::SlopeCode(c) > 0)
            return;
        listed[static_cast<std::size_t>(c)] = 1;
        list.push_back(c);
        sum += std::fabs(a);
    };
    admit(slab);
    int expanded = 0;
    // The count of expanded slabs is also the index of the next one, so slabs are expanded in the
    // order they were found. A value of 300 sets a threshold of 30 m²: a 12 m² slab with two 12 m²
    // neighbours reaches 36 after one expansion and stops.
    while (!(sum > threshold) && static_cast<std::size_t>(expanded) < list.size() && expanded < kMostExpanded) {
        const engineering::SlabLinkEntry& links = engineering::SlabLinks.Slabs[list[static_cast<std::size_t>(expanded)]];
        ++expanded;
        for (engineering::SlabEdge edge : {engineering::EdgeX1, engineering::EdgeX2, engineering::EdgeY1, engineering::EdgeY2})
            if (links.Neighbour[edge] > 0) admit(links.Neighbour[edge]);
    }
    // An area equal to the threshold does not stop the loop but still counts as reached. The
    // answer is 0 when the slabs run out first.
    return expanded >= kMostExpanded || sum >= threshold ? 1 : 0;
}

}  // namespace dralip::wall_effect
