#pragma once
// Options of the beam checks that no other state keeps, loaded with the beam
// design values (named settings, the result files and the project). The
// values the beam design run already keeps (load factors, orthogonal
// earthquake bits, the Ve bound, the cantilever exemption, the stirrup
// zone limits) are read from virmon::BeamDesign.Options.
// Tests reset the state with `BeamChecks = BeamCheckOptions{}`.

#include <cstdint>

namespace virmon {

struct BeamCheckOptions {
    double ConcreteShareFactor = 1;     // factor on 0.65 fctd bw d of the concrete shear share
    std::int32_t WideNeighbourOption = 1;  // 0: no wide-neighbour bar shares
    double NeighbourSpanDivisor = 4;    // bars over a support reach 1/k of the neighbouring clear spans
    double LoadOptionBits = 0;          // value 4: live-load patterns 5 to 7 load no span
    double PointSupportOption = 0;      // 1: end supports taken as points (face moments at a/3)
    double FeaResultsFlag = 0;          // 1: the stored end moments are face moments
    std::int32_t NonlinearAnalysisFlag = 0;
    float ThermalTemperature = 0;       // °C of the thermal load case
    double FeaFloorSwitch = 0;          // above 0: the analysis carried a finite-element model of the floors
};

extern BeamCheckOptions BeamChecks;

}  // namespace virmon
