#include "dralip/performance/linear/wall_section_bars.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/plan/section_workspace.h"
#include "model/libraries/libraries.h"

namespace dralip::linear {

namespace {

using R = model::VerticalRebarRecord;
constexpr std::int32_t LastBarSlot = 10005;

void AddBar(double x, double y, double diameter) {
    SectionWorkspaceState& s = SectionWorkspace;
    if (s.SectionBarCount >= LastBarSlot) return;
    ++s.SectionBarCount;
    s.SectionBarX[s.SectionBarCount] = x;
    s.SectionBarY[s.SectionBarCount] = y;
    s.SectionBarDiameter[s.SectionBarCount] = diameter;
}

void RectangleOutline(double x, double y) {
    common::CentredRectangle(x, y);
    // Moments are taken about the centre, whatever section came before.
    common::PolygonSections.SectionCentroidX = common::PolygonSections.SectionCentroidY = 0;
}

}  // namespace

void WallCapacityRatios(double sizeX, double sizeY, const model::VerticalRebarRecord& bars) {
    RectangleOutline(sizeX, sizeY);
    SectionWorkspace.SectionBarCount = 0;
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    const double c = combined::ColumnBarCover();
    const double lw = std::max(sizeX, sizeY), bw = std::min(sizeX, sizeY);
    const double hx = (sizeX - 2 * c) / 2, hy = (sizeY - 2 * c) / 2;
    const std::int32_t ne = bars.Get(R::MainBarCount);
    const double de = bars.Get(R::MainBarDiameter);
    std::int32_t nw = bars.Get(R::WebBarCount);
    double dw = bars.Get(R::WebBarCode);

    double lu = 0;
    if (ne > 0 && de > 0) lu = std::max({o.EndZoneMinLength, o.EndZoneFactorT * bw, o.EndZoneFactorL * lw});

    if (dw > 10000) {
        const model::MeshEntry* mesh = model::MeshOfWebCode(static_cast<int>(dw));
        const double s = mesh ? mesh->MeshSpacing1 / 10.0 : 0;
        if (s > 0) {
            dw = mesh->MeshDiameter1;
            nw = static_cast<std::int32_t>(std::floor((lw - 2 * lu) / s)) * mesh->BarsPerPlace1;
        } else {
            nw = 0;
        }
    }

    std::int32_t r = ne / 2, extra = ne - 2 * r;
    if (lu == 0) {
        r = 1;
        extra = ne - 2;
    }
    extra = std::max(extra, 0);
    const bool alongY = sizeX < sizeY, alongX = sizeX > sizeY;
    for (std::int32_t k = 0; k < r; ++k) {
        const std::int32_t m = k == 0 ? 2 + extra : 2;
        const double a = lu > 0 && r > 1 ? lu / (r - 1) : 0;
        const double t = (bw - 2 * c) / (m - 1);
        for (std::int32_t i = 0; i < m; ++i) {
            if (alongY) {
                AddBar(-hx + i * t, -hy + k * a, de);
                AddBar(-hx + i * t, hy - k * a, de);
            } else if (alongX) {
                AddBar(-hx + k * a, -hy + i * t, de);
                AddBar(hx - k * a, -hy + i * t, de);
            }
        }
    }
    if (nw <= 0) return;
    const double w = (lw - 2 * c - 2 * lu) / (nw + 1);
    for (std::int32_t k = 1; k <= nw; ++k) {
        if (alongY) {
            AddBar(-hx, -hy + k * w + lu, dw);
            AddBar(hx, -hy + k * w + lu, dw);
        } else if (alongX) {
            AddBar(-hx + k * w + lu, -hy, dw);
            AddBar(-hx + k * w + lu, hy, dw);
        }
    }
}

}  // namespace dralip::linear
