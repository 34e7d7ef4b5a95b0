/*
 * Walks outward from one slab in breadth-first order; one growing list is both the queue and the
 * record of slabs already counted. TakeIn filters each candidate and adds its area, and the main
 * loop expands the entries in turn until the area is enough, six entries are done or the list runs
 * out.
 */
#include "virmon/design/connected_slab_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "virmon/design/slab_links.h"

namespace virmon {

namespace {

constexpr std::size_t ListLimit = 10000;
constexpr std::size_t ExpandedLimit = 6;  // entries 0 to 5

// Signed shoelace sum over the four axis crossings, the fifth corner repeating the first to close
// the outline. A 4 by 5 panel gives 20 or -20 by its turning direction, so TakeIn takes the
// magnitude.
double PlanArea(const model::FloorEntry& f) {
    const std::int32_t ax[5] = {f.V9, f.V10, f.V10, f.V9, f.V9};
    const std::int32_t ay[5] = {f.V11, f.V11, f.V12, f.V12, f.V11};
    double area = 0;
    for (int j = 0; j < 4; ++j) {
        const double x1 = common::AxisCrossX(ax[j], ay[j]), y1 = common::AxisCrossY(ax[j], ay[j]);
        const double x2 = common::AxisCrossX(ax[j + 1], ay[j + 1]), y2 = common::AxisCrossY(ax[j + 1], ay[j + 1]);
        area += (x1 * y2 - x2 * y1) / 2;
    }
    return area;
}

struct Walk {
    // Entry 0 stands for no slab. The walk stops after six entries, so the
    // list stays short and is searched as it is.
    std::vector<std::int32_t> list{0};
    std::int32_t slabCount = 0;
    double total = 0;

    void TakeIn(std::int32_t h) {
        if (h < 1 || h > slabCount || list.size() > ListLimit) return;
        const model::FloorEntry& f = model::Model.FloorTable[h];
        if (f.V25 != 0) return;
        const double area = std::fabs(PlanArea(f));
        if (static_cast<float>(area) <= 15.0f && std::abs(f.V6 - f.V16) > 100 && f.V15 > 0) return;
        if (std::find(list.begin(), list.end(), h) != list.end()) return;
        list.push_back(h);
        total += area;
    }
};

}  // namespace

std::int32_t ConnectedSlabAreaReached(std::int32_t slab, std::int32_t storey) {
    double threshold = 0;
    if (storey >= 0 && storey <= 1111) threshold = model::SeismicResults.StoreyArea[storey] / 10.0;
    if (threshold == 0) threshold = 20;
    const std::int32_t n = std::clamp<std::int32_t>(model::Model.FloorCount, 0, 15001);
    Walk w;
    w.slabCount = n;
    w.TakeIn(slab);
    std::size_t stepped = 0;
    for (std::size_t at = 0; at < w.list.size(); ++at) {
        const std::int32_t s = w.list[at];
        if (s > 0) {
            const model::FloorEntry& f = model::Model.FloorTable[s];
            if (std::abs(f.V6 - f.V16) < 2 || f.V25 == 0)
                for (SlabEdge k : {EdgeX1, EdgeX2, EdgeY1, EdgeY2}) w.TakeIn(SlabLinks.Slabs[s].Neighbour[k]);
        }
        stepped = at + 1;
        if (w.total > threshold || stepped >= ExpandedLimit) break;
    }
    // An area equal to the threshold does not stop the loop above but still answers 1, and so does
    // reaching the sixth entry, whatever the area.
    return stepped >= ExpandedLimit || w.total >= threshold ? 1 : 0;
}

}  // namespace virmon
