#include "virmon/columns/section_clip.h"

#include <cmath>
#include <vector>

#include "common/geometry/work_polygon.h"

namespace virmon {

void ClipSectionOutline(int kind, double cut, std::int32_t& count, double& area, double& centroid) {
    count = 0;
    area = 0;
    centroid = 0;
    const common::WorkPolygonState& w = common::WorkPolygon;
    int n = w.WorkPolygonCount;
    if (n < 3 || kind < 1 || kind > 4) return;
    struct P {
        double x, y;
    };
    std::vector<P> in;
    in.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) in.push_back({w.WorkPolygonX[i], w.WorkPolygonY[i]});
    // Drop the closing copy; the clip closes the outline itself.
    if (in.size() > 1 && in.front().x == in.back().x && in.front().y == in.back().y) in.pop_back();
    const bool alongX = kind <= 2;
    const double sense = kind == 1 || kind == 3 ? 1 : -1;
    const auto side = [&](const P& p) { return ((alongX ? p.x : p.y) - cut) * sense; };
    std::vector<P> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const P& a = in[i];
        const P& b = in[(i + 1) % in.size()];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    if (out.size() < 3) return;
    double twice = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const P& a = out[i];
        const P& b = out[(i + 1) % out.size()];
        const double c = a.x * b.y - b.x * a.y;
        twice += c;
        cx += (a.x + b.x) * c;
        cy += (a.y + b.y) * c;
    }
    count = static_cast<std::int32_t>(out.size()) + 1;
    area = std::fabs(twice / 2);
    if (twice != 0) centroid = (alongX ? cx : cy) / (3 * twice);
}

}  // namespace virmon
