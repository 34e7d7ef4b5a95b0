/*
 * Carries the motion of a storey row, taken as rigid, from its centre to one plan point, reading
 * the shared seismic results that must already be loaded; rows outside the table give zero shift.
 */
#include "engineering/seismic/joint_plan_displacement.h"

#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace engineering::seismic {

namespace {
constexpr double ThermalCoefficient = 0.00001;  // per degree C
}  // namespace

JointPlanShift JointShiftOnRow(double x, double y, long row, double ux, double uy, double theta) {
    if (row < 1 || row > model::MaxDiaphragmRows) return {};
    const model::SeismicResultsState& s = model::SeismicResults;
    // A point 10 m from the centre in X alone, turned by 0.001, gets Y = -uy - 0.01.
    return {ux + (y - s.CentreY[row]) * theta, -uy - (x - s.CentreX[row]) * theta};
}

JointPlanShift JointThermalShiftOnRow(double x, double y, long row) {
    if (row < 1 || row > model::MaxDiaphragmRows) return {};
    const model::SeismicResultsState& s = model::SeismicResults;
    const model::ThermalRow& t = model::DiaphragmBlocks.ThermalTable[row];
    const double strain = t.ThermalStrain * ThermalCoefficient;
    return {(x - s.CentreX[row]) * strain + t.ThermalShiftX, (y - s.CentreY[row]) * strain + t.ThermalShiftY};
}

}  // namespace engineering::seismic
