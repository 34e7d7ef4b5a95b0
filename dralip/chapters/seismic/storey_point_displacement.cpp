#include "dralip/chapters/seismic/storey_point_displacement.h"

#include "model/results/seismic_results.h"

namespace dralip::seismic {

DriftPointTables DriftPoints;

DriftPointTables::DriftPointTables() {
    const std::array<double, 5> initial = {0, 1000, -1000, 0, 0};
    X.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, initial);
    Y.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, initial);
    MembersX.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, {0, 0, 0});
    MembersY.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, {0, 0, 0});
    VerticalLoad.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, 0.0);
}

namespace {

bool Within(long v, long last) { return v >= 0 && v <= last; }

double PointDisplacement(const std::vector<std::array<double, 5>>& coordinate, const model::DiaphragmDoubles& centre, long pointRow,
                         long row, long point, long loadCase) {
    if (row == 0) return 0;
    if (!Within(row, model::MaxDiaphragmRows) || !Within(pointRow, model::MaxDiaphragmRows) || !Within(point, 4) || !Within(loadCase, 4))
        return 0;
    const model::SeismicResultsState& s = model::SeismicResults;
    // Case 0 has no motion (the cases of the result tables are 1..4).
    const double t = loadCase >= 1 ? s.SeismicDisp[loadCase][row] : 0.0;
    const double r = loadCase >= 1 ? s.SeismicRot[loadCase][row] : 0.0;
    const double d = coordinate[static_cast<std::size_t>(pointRow)][static_cast<std::size_t>(point)] - centre[row];
    return t + r * d;
}

}  // namespace

double StoreyPointDisplacementX(long pointRow, long row, long point, long loadCase) {
    return PointDisplacement(DriftPoints.Y, model::SeismicResults.CentreY, pointRow, row, point, loadCase);
}

double StoreyPointDisplacementY(long pointRow, long row, long point, long loadCase) {
    return PointDisplacement(DriftPoints.X, model::SeismicResults.CentreX, pointRow, row, point, loadCase);
}

}  // namespace dralip::seismic
