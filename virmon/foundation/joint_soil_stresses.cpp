/*
 * Turns the sheets' project values into the settings of the shared soil stress calculation and
 * forwards to its two functions with the viewer's rules. Each call builds its settings afresh, so
 * the rows and the largest stress agree only when the caller passes the same values to both.
 */
#include "virmon/foundation/joint_soil_stresses.h"

#include <algorithm>

namespace virmon {

engineering::JointSoilSettings JointSoilSettingsOf(const FoundationSheetValues& v) {
    engineering::JointSoilSettings s;
    s.SubgradeModulus = v.SoilStressFactor;
    s.CombinationTable = v.UseLoadCombinationTable != 0;
    const auto count = static_cast<std::size_t>(std::clamp<std::int32_t>(v.CombinationCount, 0, 30));
    // The view starts after row 0, so combination 1 is element 0 of the span. The clamp keeps it
    // inside the 31 rows.
    s.Combinations = std::span<const std::array<double, 5>>(v.Combinations.data() + 1, count);
    s.SeismicIncrease = v.SeismicStressIncrease;
    s.WindIncrease = v.WindStressIncrease;
    s.TimeHistoryCases = v.AnalysisCaseMode == 2;
    s.VerticalSeismicMode = v.VerticalSeismicMode;
    s.SpectralSds = v.SpectralSds;
    return s;
}

JointSoilRows JointSoilStressRows(const model::SoilJointIndex& soil, std::int32_t joint, std::int32_t direction,
                                  double plate, const FoundationSheetValues& v) {
    return engineering::JointSoilStressRows(soil, joint, direction, plate, JointSoilSettingsOf(v),
                                            engineering::ViewerSoilRules);
}

double RaiseSoilStress(const JointSoilRows& r, const FoundationSheetValues& v, double sigmaMax) {
    return engineering::RaiseJointSoilStress(r, JointSoilSettingsOf(v), engineering::ViewerSoilRules, sigmaMax);
}

}  // namespace virmon
