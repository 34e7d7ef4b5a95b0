#pragma once
// The plastic-rotation upper-limit check of the nonlinear assessment: for
// every beam end and every column axis, in each earthquake direction, the
// ultimate and yield curvatures, the plastic rotation the analysis left and
// the capacity θp(CP) = 2/3·(|φu − φy|·Lp·(1 − 0.5·Lp/Ls) + 4.5·φu·db); the
// check holds while 0.75·θp(CP) exceeds the demand.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

class ReportLines;

struct PlasticRotationInputs {
    // Bit value 8 switches the report on.
    std::int32_t PerformanceCheckOptions = 0;
    std::int32_t RetrofitProject = 0, RiskyBuildingRules = 0;
    double LiveLoadFactor = 1;
    double BeamCover = 0;  // cm
    std::int32_t BeamCount = 0, LineMemberCount = 0, PanelCount = 0, ColumnSetOffset = 0;
    std::int32_t BeamDivisor = 100, ColumnDivisor = 100;
};

PlasticRotationInputs LoadPlasticRotationInputs();

// The clear span Ln and the shear span Ls (m) of a beam run of axis length
// L from the records of its first and last pieces: Ln less the inner
// offset of each end with a column, Ls = (Ln + the mean offset of each such
// end) / 2.
struct BeamRunSpans {
    double Clear = 0, Shear = 0;
};
BeamRunSpans PlasticRotationSpans(const model::BeamRecord& first, const model::BeamRecord& last, double L);

// Sets PlasticRotationExceeded (never clears it) when a check fails.
void WritePlasticRotationLimits(ReportLines& out, const PlasticRotationInputs& in);
void ReportPlasticRotationLimits(ReportLines& out);

// 1 after a failed check; the caller clears it before the report.
extern std::int32_t PlasticRotationExceeded;

}  // namespace virmon
