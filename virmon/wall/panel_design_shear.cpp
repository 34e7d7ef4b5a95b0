#include "virmon/wall/panel_design_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;

// The value of largest magnitude among slots from..to, with its sign; of
// equal magnitudes the first wins.
float Largest(const VM& wall, rt::LoadCaseField block, int from, int to) {
    float best = wall.Get(block, from);
    for (int k = from + 1; k <= to; ++k) {
        const float v = wall.Get(block, k);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

}  // namespace

double PanelDesignShear(const VM& wall, std::int32_t panel, std::int32_t direction) {
    if (direction != 1 && direction != 2) return 0;
    const rt::LoadCaseField block = direction == 1 ? VM::ShearX : VM::ShearY;
    const float G = wall.Get(block, 1);
    const float Q = Largest(wall, block, 2, 7);
    const float H = wall.Get(block, 8);
    float E = std::fabs(Largest(wall, block, 9, 12));
    const float W = std::fabs(Largest(wall, block, 13, 14));
    const float Z = wall.Get(block, 15);

    const float own = model::Model.BeamTable.InRange(panel) ? model::Model.BeamTable[panel].BehaviourFactor : 0;
    const float R = direction == 1 ? common::MemberBehaviourFactorX(own) : common::MemberBehaviourFactorY(own);
    if (R > 0) {
        for (int slot : {21, 22}) {
            const float th = std::fabs(wall.Get(block, slot) / R);
            if (th > std::fabs(E)) E = th;
        }
    }

    const auto& c = model::CodeTables;
    const int n = std::min(c.CodeRowCount, 30);
    double result = 0;
    for (int i = 1; i <= n; ++i) {
        const auto& k = c.LoadFactorTable[i];
        const double base = static_cast<double>(k[1]) * G + static_cast<double>(k[2]) * Q +
                            static_cast<double>(k[3]) * H + static_cast<double>(k[6]) * Z;
        const double e = static_cast<double>(k[4]) * E, w = static_cast<double>(k[5]) * W;
        for (const double v : {base + e + w, base - e + w, base + e - w, base - e - w})
            if (std::fabs(v) > std::fabs(result)) result = v;
    }
    return result;
}

}  // namespace virmon
