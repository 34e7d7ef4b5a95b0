#include "virmon/design/capacity_iteration.h"

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "virmon/checks/section_moment_capacity.h"

namespace virmon {

namespace {

struct Clip {
    int direction = 1;
    double cut = 0;
    bool started = false;
    double firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    double twiceArea = 0, sumX = 0, sumY = 0;

    bool Inside(double x, double y) const {
        switch (direction) {
        case 1: return x >= cut;
        case 2: return x <= cut;
        case 3: return y >= cut;
        default: return y <= cut;
        }
    }
    double Along(double x, double y) const { return direction <= 2 ? x : y; }
    void Emit(double x, double y) {
        if (!started) {
            started = true;
            firstX = lastX = x;
            firstY = lastY = y;
            return;
        }
        Accumulate(lastX, lastY, x, y);
        lastX = x;
        lastY = y;
    }
    void Accumulate(double x0, double y0, double x1, double y1) {
        const double c = x0 * y1 - x1 * y0;
        twiceArea += c;
        sumX += (x0 + x1) * c;
        sumY += (y0 + y1) * c;
    }
    // The crossing of the segment with the cut line.
    void EmitCrossing(double x0, double y0, double x1, double y1) {
        const double a0 = Along(x0, y0), a1 = Along(x1, y1);
        const double t = a1 != a0 ? (cut - a0) / (a1 - a0) : 0;
        Emit(x0 + t * (x1 - x0), y0 + t * (y1 - y0));
    }
};

}  // namespace

void CapacityIteration(std::int32_t direction, double cut, double& area, double& centroid) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    Clip c;
    c.direction = direction < 1 || direction > 4 ? 1 : direction;
    c.cut = cut;
    const std::int32_t n = w.WorkPolygonCount;
    for (std::int32_t i = 1; i < n; ++i) {
        const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
        const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
        const bool in0 = c.Inside(x0, y0), in1 = c.Inside(x1, y1);
        if (in0) c.Emit(x0, y0);
        if (in0 != in1) c.EmitCrossing(x0, y0, x1, y1);
    }
    area = 0;
    centroid = 0;
    if (c.started) {
        c.Accumulate(c.lastX, c.lastY, c.firstX, c.firstY);
        if (c.twiceArea != 0) {
            area = std::fabs(c.twiceArea) / 2;
            centroid = (c.direction <= 2 ? c.sumX : c.sumY) / (3 * c.twiceArea);
        }
    }
    const auto& s = engineering::MemberSection;
    for (std::int32_t j = 1; j <= s.SectionBarCount; ++j)
        CapacityWork.BarCoordinate[j] = c.direction <= 2 ? s.SectionBars[j].X : s.SectionBars[j].Y;
}

}  // namespace virmon
