#include "virmon/fea/storey_point_displacement.h"

#include <array>
#include <vector>

#include "model/results/seismic_results.h"
#include "platform/rt/convert.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon {

namespace {

double PointDisplacement(const std::vector<std::array<double, 5>>& points, const model::DiaphragmDoubles& reference,
                         double p, double s, double k, double c) {
    const long storey = rt::CLng(s);
    if (storey == 0) return 0;
    const long point = rt::CLng(p), column = rt::CLng(k), kase = rt::CLng(c);
    if (storey < 0 || storey > 1111 || kase < 1 || kase > 4 || column < 0 || column > 4 || point < 0) return 0;
    const std::size_t row = static_cast<std::size_t>(point);
    if (row >= points.size()) return 0;
    const model::SeismicResultsState& r = model::SeismicResults;
    return r.SeismicDisp[kase][storey] +
           r.SeismicRot[kase][storey] * (points[row][static_cast<std::size_t>(column)] - reference[storey]);
}

}  // namespace

double StoreyPointDisplacement(double p, double s, double k, double c) {
    return PointDisplacement(StoreyForces.RowEdgeY, model::SeismicResults.CentreY, p, s, k, c);
}

double StoreyPointDisplacementB(double p, double s, double k, double c) {
    return PointDisplacement(StoreyForces.RowEdgeX, model::SeismicResults.CentreX, p, s, k, c);
}

}  // namespace virmon
