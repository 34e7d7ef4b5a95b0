#include "dralip/chapters/capacity/capacity_curve.h"

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::capacity {

CapacityCurveState CapacityCurves;

void ReadColumnCapacityCurves(std::int32_t column) {
    CapacityCurves = CapacityCurveState{};
    if (!rt::Files.IsOpen(model::ColumnCapacityFileNo)) return;
    model::ColumnCapacityRecord r;
    rt::Get(model::ColumnCapacityFileNo, column, r);
    using C = model::ColumnCapacityRecord;
    for (int i = 0; i <= 29; ++i) {
        CapacityCurves.N[i] = r.Get(C::CurveAxialForce(i));
        CapacityCurves.M[i] = r.Get(C::CurveMoment(i));
    }
}

double InterpolateCurve10(int row, double n, int& outside) {
    outside = 0;
    const auto N = [&](int k) { return CapacityCurves.N[10 * row + k]; };
    const auto M = [&](int k) { return CapacityCurves.M[10 * row + k]; };
    int hi = -1, lo = 10;
    for (int k = 0; k <= 9; ++k) {
        if (N(k) > n) hi = k;
        if (N(9 - k) < n) lo = 9 - k;
    }
    if (hi == -1 || lo == 10) {
        outside = 1;
        return 0;
    }
    const double span = N(hi) - N(lo);
    if (span == 0) return M(lo);
    return M(lo) + (M(hi) - M(lo)) * (n - N(lo)) / span;
}

}  // namespace dralip::capacity
