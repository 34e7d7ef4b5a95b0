/*
 * Holds the one Services object the chapters share and forwards least thickness, deflection and
 * the precast report to other folders. It also tests points against outlines, by the slab sketch
 * for four corners and by counting edge crossings otherwise.
 */
#include "dralip/chapters/slab_beam/slab_beam_services.h"

#include <algorithm>

#include "dralip/chapters/combined/slab_sketch.h"
#include "dralip/chapters/layout/slab_deflection.h"
#include "dralip/chapters/wall_effect/precast_panel_report.h"
#include "engineering/design/slab_minimum_thickness.h"
#include "model/settings/options_file.h"

namespace dralip::slab_beam {

SlabBeamServices Services;

double MinimumSlabThickness(int slab, const model::SlabResultRecord& r) {
    const int code = model::Options.DesignCodeIndex();
    if (code != 0 && code != 1) return 0;
    engineering::SlabThicknessRules rules;
    rules.BeamlessOption = Services.SlabBeamlessOption;
    rules.PrintedChapterRules = true;
    return engineering::SlabMinimumThickness(slab, r, rules);
}

bool SlabDeflection(int slab, const model::SlabResultRecord& r, double& deflection, double& limit) {
    return layout::SlabDeflectionEstimate(slab, r, deflection, limit);
}

void PrecastPanelReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                        const std::vector<std::int16_t>& slabGroups) {
    wall_effect::PaneltonPrestressReport(groupCount, groups, slabGroups);
}

bool PointInOutline(const double* xs, const double* ys, int n, double x, double y) {
    if (n == 4) {
        // A slab's four corners: the outline test of the slab sketch.
        float X[6], Y[6];
        // The sketch test takes its corners from index 1, with the first one repeated at index 5
        // to close the ring.
        for (int k = 0; k < 4; ++k) X[k + 1] = static_cast<float>(xs[k]), Y[k + 1] = static_cast<float>(ys[k]);
        X[5] = X[1], Y[5] = Y[1];
        return combined::PointInQuadrilateral(X, Y, x, y) > 0;
    }
    if (n < 3) return false;
    double minX = xs[0], maxX = xs[0], minY = ys[0], maxY = ys[0];
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    if (x < minX || x > maxX || y < minY || y > maxY) return false;
    bool inside = false;
    // An edge counts only when its ends lie on different sides of y, so level edges never cause a
    // division by zero. Triangle (0,0), (4,0), (0,4) with point (1,1): the crossings are at x = 0
    // and x = 3, only the second is right of the point, so it is inside.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        if ((ys[i] > y) != (ys[j] > y)) {
            const double cx = xs[j] + (y - ys[j]) * (xs[i] - xs[j]) / (ys[i] - ys[j]);
            if (x < cx) inside = !inside;
        }
    }
    return inside;
}

}  // namespace dralip::slab_beam
