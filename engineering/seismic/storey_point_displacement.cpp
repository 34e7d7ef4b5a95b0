#include "engineering/seismic/storey_point_displacement.h"

#include "model/passes/seismic_pass.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include <vector>

#include "platform/rt/errors.h"

namespace engineering::seismic {

namespace {

constexpr double ThermalCoefficient = 0.00001;  // per degree C

// The motion of diaphragm d under a case: the translation along the asked
// direction, the rotation and the reference coordinate of the lever arm
// (the other direction's).
struct Motion {
    double u = 0, r = 0, reference = 0;
};

// A mode the modal results do not hold has no shape: its values are 0.
const std::vector<double>& ModeShape(std::int32_t mode) {
    static const std::vector<double> none;
    const auto& shapes = model::SeismicResults.Shape;
    if (mode < 1 || static_cast<std::size_t>(mode) >= shapes.size()) return none;
    return shapes[static_cast<std::size_t>(mode)];
}

double ShapeValue(const std::vector<double>& shape, std::int64_t k) {
    if (k < 1 || static_cast<std::size_t>(k) >= shape.size()) return 0;
    return shape[static_cast<std::size_t>(k)] / 10;
}

// alongX: the X displacement (lever arm from the Y reference), else the Y one.
Motion MotionOf(double x, double y, std::int32_t d, std::int32_t c, bool alongX) {
    const model::SeismicResultsState& s = model::SeismicResults;
    Motion m;
    m.reference = alongX ? s.CentreY[d] : s.CentreX[d];
    if (c >= 1 && c <= 8) {
        m.u = alongX ? s.CaseDispX[static_cast<std::size_t>(c)][d] : s.CaseDispY[static_cast<std::size_t>(c)][d];
        m.r = s.CaseRot[static_cast<std::size_t>(c)][d];
    } else if (c >= 9 && c <= 12) {
        const bool xQuake = c <= 10;
        m.u = alongX == xQuake ? s.SeismicDisp[c - 8][d] : 0.0;
        m.r = s.SeismicRot[c - 8][d];
    } else if (c == 13 || c == 14) {
        const int k = c - 12;
        m.u = alongX == (c == 13) ? s.WindDisp[k][d] : 0.0;
        m.r = s.WindRot[k][d];
    } else if (c == 15) {
        const model::ThermalRow& t = model::DiaphragmBlocks.ThermalTable[d];
        m.u = alongX ? (x - s.CentreX[d]) * t.ThermalStrain * ThermalCoefficient + t.ThermalShiftX
                     : (y - s.CentreY[d]) * t.ThermalStrain * ThermalCoefficient + t.ThermalShiftY;
    } else if (c >= 17 && c <= 20) {
        const int k = c - 16;
        m.u = alongX ? s.InfillDispX[k][d] : s.InfillDispY[k][d];
        m.r = s.InfillRot[k][d];
        // The wall cases turn about the rigidity centre (Xr, Yr) that the
        // analysis with the walls found for the diaphragm's row and the
        // case's direction (the wall-direction file ".Wdrc").
        const model::ResultFileState& w = model::ResultFiles;
        m.reference = alongX ? w.WallDirectionTable2[d][k] : w.WallDirectionTable1[d][k];
    } else if (c >= 25) {
        const std::vector<double>& shape = ModeShape(c - 24);
        const std::int64_t n = s.DiaphragmCount;
        m.u = ShapeValue(shape, alongX ? d : d + n);
        m.r = ShapeValue(shape, d + 2 * n);
    }
    return m;
}

}  // namespace

float StoreyPointDisplacementX(double x, double y, std::int32_t diaphragm, std::int32_t displacementCase) {
    if (diaphragm == 0) return 0;
    const Motion m = MotionOf(x, y, diaphragm, displacementCase, true);
    return static_cast<float>(m.u + (y - m.reference) * m.r);
}

float StoreyPointDisplacementY(double x, double y, std::int32_t diaphragm, std::int32_t displacementCase) {
    if (diaphragm == 0) return 0;
    const Motion m = MotionOf(x, y, diaphragm, displacementCase, false);
    return static_cast<float>(m.u + (x - m.reference) * m.r);
}

double DriftPointDisplacement(bool raiseOutOfRange, const std::vector<std::array<double, 5>>& points,
                              const model::DiaphragmDoubles& reference, long pointRow, long row, long point, long loadCase) {
    if (row == 0) return 0;
    if (row < 0 || row > model::MaxDiaphragmRows || loadCase < 0 || loadCase > 4 || point < 0 || point > 4 || pointRow < 0 ||
        static_cast<std::size_t>(pointRow) >= points.size()) {
        if (!raiseOutOfRange) return 0;
        rt::Raise(rt::ErrSubscript);
    }
    if (loadCase == 0) return 0;
    const model::SeismicResultsState& s = model::SeismicResults;
    return s.SeismicDisp[loadCase][row] +
           s.SeismicRot[loadCase][row] * (points[static_cast<std::size_t>(pointRow)][static_cast<std::size_t>(point)] - reference[row]);
}

}  // namespace engineering::seismic
