/*
 * Reduces a panel's load-case shears in one direction to a single signed design shear.
 * PanelShearsOf copies the record's 22 cases into slots of the same numbers, and PanelDesignShear
 * condenses those slots into six group values. Each row of combination factors then weighs the
 * groups, and the variant of largest magnitude over the rows is returned with its sign.
 */
#include "engineering/walls/panel_design_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

// The value of largest magnitude among slots from..to, with its sign; of
// equal magnitudes the first wins.
float Largest(const PanelShears& F, int from, int to) {
    float best = F[static_cast<std::size_t>(from)];
    for (int k = from + 1; k <= to; ++k) {
        const float v = F[static_cast<std::size_t>(k)];
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

}  // namespace

// Any direction other than 1 reads the Y shears; slot 0 stays 0, so slot numbers equal case
// numbers.
PanelShears PanelShearsOf(const model::VerticalMemberRecord& wall, int direction) {
    const rt::LoadCaseField block =
        direction == 1 ? model::VerticalMemberRecord::ShearX : model::VerticalMemberRecord::ShearY;
    PanelShears F{};
    for (int k = 1; k <= 22; ++k) F[static_cast<std::size_t>(k)] = wall.Get(block, k);
    return F;
}

double PanelDesignShear(const PanelShears& F, double R, const CombinationFactorRows& factors, int combinations,
                        const PanelShearRules& rules) {
    const double G = F[1];
    const double Q = Largest(F, 2, 7);
    const double H = F[8];
    const double Z = F[15];
    double E, W;
    if (rules.MagnitudeGroups) {
        E = std::fabs(Largest(F, 9, 12));
        W = std::fabs(Largest(F, 13, 14));
    } else {
        E = std::fabs(F[9]);
        for (int k = 10; k <= 12; ++k)
            if (std::fabs(F[static_cast<std::size_t>(k)]) > std::fabs(E)) E = F[static_cast<std::size_t>(k)];
        W = Largest(F, 13, 14);
    }
    // The time-history slots, scaled to the behaviour factor, enter the
    // seismic group when larger; as magnitudes they compare as the singles
    // the shears are stored in.
    if (R > 0) {
        for (const int slot : {21, 22}) {
            double v = F[static_cast<std::size_t>(slot)] / R;
            if (rules.MagnitudeGroups) v = static_cast<float>(std::fabs(v));
            if (std::fabs(v) > std::fabs(E)) E = v;
        }
    }
    double result = 0;
    // Rows count from 1 and none past 30 is read; with a count of 0 or less the result stays 0.
    const int n = std::min(combinations, 30);
    for (int i = 1; i <= n; ++i) {
        const auto& k = factors[i];
        // The factor columns don't follow slot order: column 6 belongs to slot 15, while 4 and 5
        // are kept for E and W.
        const double base = static_cast<double>(k[1]) * G + static_cast<double>(k[2]) * Q +
                            static_cast<double>(k[3]) * H + static_cast<double>(k[6]) * Z;
        const double e = static_cast<double>(k[4]) * E, w = static_cast<double>(k[5]) * W;
        // With base -10, e 4 and w 3 these are -3, -11, -9 and -17: the last governs when
        // BothSubtracted is set, otherwise -11 does.
        const double variants[4] = {base + e + w, base - e + w, base + e - w, base - e - w};
        for (int j = 0; j < (rules.BothSubtracted ? 4 : 3); ++j)
            if (std::fabs(variants[j]) > std::fabs(result)) result = variants[j];
    }
    return result;
}

}  // namespace engineering
