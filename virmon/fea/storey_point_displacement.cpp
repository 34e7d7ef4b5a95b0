/*
 * Both entry points hand their own pair of point table and reference centres to one helper, which
 * converts the double arguments to integer indices for the shared engineering formula.
 */
#include "virmon/fea/storey_point_displacement.h"

#include <array>
#include <vector>

#include "engineering/seismic/storey_point_displacement.h"
#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon {

namespace {

double PointDisplacement(const std::vector<std::array<double, 5>>& points, const model::DiaphragmDoubles& reference,
                         double p, double s, double k, double c) {
    return engineering::seismic::DriftPointDisplacement(false, points, reference, rt::CLng(p), rt::CLng(s), rt::CLng(k), rt::CLng(c));
}

}  // namespace

double StoreyPointDisplacement(double p, double s, double k, double c) {
    // The point table and the centre must belong to the same axis, since the distance is measured
    // between them.
    return PointDisplacement(StoreyForces.RowEdgeY, model::SeismicResults.CentreY, p, s, k, c);
}

double StoreyPointDisplacementB(double p, double s, double k, double c) {
    return PointDisplacement(StoreyForces.RowEdgeX, model::SeismicResults.CentreX, p, s, k, c);
}

}  // namespace virmon
