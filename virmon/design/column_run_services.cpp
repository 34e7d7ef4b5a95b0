#include "virmon/design/column_run_services.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"

namespace virmon {

void ColumnShearText(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void PanelWebDesign(std::string& text, double b, double h, double AsX, double AsY, std::int32_t& nE,
                    std::int32_t& dE, std::int32_t& nW, std::int32_t& dW, double, std::int32_t, std::int32_t,
                    std::int32_t) {
    text.clear();
    const auto& r = model::BarLibraries;
    const std::int32_t count = std::clamp(r.BarGroupCount[3], 1, 13);
    std::int32_t row = count;
    for (std::int32_t k = 1; k <= count; ++k) {
        if (r.BarTable[3][k] >= 14) {
            row = k;
            break;
        }
    }
    const double d = r.BarTable[3][row];
    const double a = d > 0 ? d * d / 127.3 : 1;
    // Edge bars across the short face, long-face bars beyond the two corners.
    const double edge = b > h ? AsX : AsY;
    const double web = b > h ? AsY : AsX;
    nE = std::max(2, static_cast<std::int32_t>(std::ceil(edge / a - 1e-9)));
    nW = std::max(0, static_cast<std::int32_t>(std::ceil(web / a - 1e-9)) - 2);
    dE = row;
    dW = row;
}

void PanelSectionDesign(std::int32_t, double, double, double, double, double, double& strength, double& work,
                        double& As, double, double) {
    strength = 0;
    work = 0;
    As = 0;
}
void BeamDesignPass() {}
void DesignPanels() {}
void DesignPanelRods() {}
void CheckColumnUpDownBars() {}
void RunJointChecks() {}

}  // namespace virmon
