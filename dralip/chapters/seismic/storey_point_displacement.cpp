/*
 * Holds the drift point tables and passes them, with the matching centre of rigidity, to one
 * displacement formula shared by X and Y.
 */
#include "dralip/chapters/seismic/storey_point_displacement.h"

#include "engineering/seismic/storey_point_displacement.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic {

DriftPointTables DriftPoints;

DriftPointTables::DriftPointTables() {
    const std::array<double, 5> initial = {0, 1000, -1000, 0, 0};
    // One entry more than the row limit, so that row numbers index the tables directly.
    X.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, initial);
    Y.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, initial);
    MembersX.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, {0, 0, 0});
    MembersY.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, {0, 0, 0});
    VerticalLoad.assign(static_cast<std::size_t>(model::MaxDiaphragmRows) + 1, 0.0);
}


// Takes the Y coordinates, since a rotation moves a point in X by its distance from the centre in
// Y.
double StoreyPointDisplacementX(long pointRow, long row, long point, long loadCase) {
    return engineering::seismic::DriftPointDisplacement(true, DriftPoints.Y, model::SeismicResults.CentreY, pointRow, row, point, loadCase);
}

double StoreyPointDisplacementY(long pointRow, long row, long point, long loadCase) {
    return engineering::seismic::DriftPointDisplacement(true, DriftPoints.X, model::SeismicResults.CentreX, pointRow, row, point, loadCase);
}

}  // namespace dralip::seismic
