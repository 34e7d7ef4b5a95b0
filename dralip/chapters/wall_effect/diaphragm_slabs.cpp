#include "dralip/chapters/wall_effect/diaphragm_slabs.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "engineering/design/slab_links.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"

namespace dralip::wall_effect {

namespace {

struct Crossing {
    double x = 0, y = 0;
};

double Distance(double ax, double ay, double bx, double by) { return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)); }

// The plan area of a slab's four corners (shoelace over C1, C2, C3, C4, C1).
double SlabArea(std::int32_t s) {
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
    const double tol = mode == 1 ? 0.1 : 0.001;
    std::vector<Crossing> c;
    for (int i = 2; i <= count; ++i) {
        double x1 = xs[i - 1], y1 = ys[i - 1], x2 = xs[i], y2 = ys[i];
        if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
        if (x1 <= px && px <= x2 && x2 - x1 != 0) c.push_back({px, y1 + (y2 - y1) * (px - x1) / (x2 - x1)});
    }
    const std::size_t n = c.size();
    if (n < 2) return 0;
    if (n > 2) {
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                if (c[j].y > c[k].y) std::swap(c[j], c[k]);
        // The pair that brackets the point, the last one of them, comes first.
        for (std::size_t p = 0; p + 1 < n; p += 2)
            if (c[p].y <= py && c[p + 1].y >= py) std::swap(c[0], c[p]), std::swap(c[1], c[p + 1]);
    }
    const double through = Distance(px, py, c[0].x, c[0].y) + Distance(px, py, c[1].x, c[1].y);
    return through <= Distance(c[0].x, c[0].y, c[1].x, c[1].y) + tol ? 1 : 0;
}

std::int32_t SlabDiaphragmAreaReached(std::int32_t slab, double storeyMassValue) {
    double threshold = storeyMassValue / 10;
    if (threshold == 0) threshold = 20;
    using Floors = decltype(model::Model.FloorTable);
    std::vector<std::int32_t> list;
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
    while (!(sum > threshold) && static_cast<std::size_t>(expanded) < list.size() && expanded < kMostExpanded) {
        const engineering::SlabLinkEntry& links = engineering::SlabLinks.Slabs[list[static_cast<std::size_t>(expanded)]];
        ++expanded;
        for (engineering::SlabEdge edge : {engineering::EdgeX1, engineering::EdgeX2, engineering::EdgeY1, engineering::EdgeY2})
            if (links.Neighbour[edge] > 0) admit(links.Neighbour[edge]);
    }
    return expanded >= kMostExpanded || sum >= threshold ? 1 : 0;
}

}  // namespace dralip::wall_effect
