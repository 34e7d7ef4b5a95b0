/*
 * Computes eleven points along a column by adding magnified displacements to the straight line
 * between its ends. A cubic for X and another for Y are fitted to the end displacements and
 * slopes, eased if they bulge too far, and then sampled at tenths of the length. Z has no curve of
 * its own and runs evenly between the two displaced ends. The load case and the mode come from
 * FeaDisplay, the geometry and the joint results from FeaModel.
 */
#include "virmon/fea/column_deflected_line.h"

#include <cmath>

#include "model/results/fea_model_file.h"
#include "virmon/fea/fea_display_state.h"

namespace virmon {

namespace {

// u(x) = a3 x^3 + a2 x^2 + tI x + uI with value and slope given at both ends.
struct Cubic {
    // The order matters, because the cubics are filled by position: end values, end slopes, two
    // zeros for the coefficients, then the length.
    double uI = 0, uJ = 0, tI = 0, tJ = 0, a3 = 0, a2 = 0, L = 1;
    void Fit() {
        // L must not be 0. With uI = 0, uJ = 0.01, no slopes and L = 1 this gives a3 = -0.02 and
        // a2 = 0.03, so the middle lies at 0.005.
        a3 = 2 * (uI - uJ) / (L * L * L) + (tI + tJ) / (L * L);
        a2 = ((tJ - tI) - 3 * a3 * L * L) / (2 * L);
    }
    double At(double x) const { return a3 * x * x * x + a2 * x * x + tI * x + uI; }
    void Damp(double k) {
        // The coefficients start at 0, so the curve has to be fitted before At can be asked for
        // its middle.
        Fit();
        const double m = k * At(L / 2);
        if (std::fabs(m) > 0.2) {
            // Only the slopes shrink; the end displacements stay exact. With zero end values,
            // slopes of 0.004 and -0.004, L = 4 and k = 100 the middle is 0.4, so the slopes are
            // halved and it becomes 0.2.
            tI *= 0.2 / std::fabs(m);
            tJ *= 0.2 / std::fabs(m);
            Fit();
        }
    }
};

}  // namespace

void ColumnDeflectedLine(std::int32_t member, float k, std::array<FeaPoint, 11>& points) {
    using MR = model::FeaMemberRecord;
    const model::FeaModelTables& t = model::FeaModel;
    const MR& m = t.FeaMember.at(static_cast<std::size_t>(member));
    const std::int32_t I = m.Get(MR::I), J = m.Get(MR::J), column = m.Get(MR::Element);
    const bool wallMesh = column >= 1 && static_cast<std::size_t>(column) < t.ColumnWallMesh.size() &&
                          t.ColumnWallMesh[static_cast<std::size_t>(column)] != 0;
    double xi, yi, zi, xj, yj, zj;
    if (wallMesh) {
        xi = m.Get(MR::XI), yi = m.Get(MR::YI), zi = m.Get(MR::ZI);
        xj = m.Get(MR::XJ), yj = m.Get(MR::YJ), zj = m.Get(MR::ZJ);
    } else {
        const model::FeaJointRecord& a = t.KoorG.at(static_cast<std::size_t>(I));
        const model::FeaJointRecord& b = t.KoorG.at(static_cast<std::size_t>(J));
        xi = a.Get(model::FeaJointRecord::X), yi = a.Get(model::FeaJointRecord::Y), zi = a.Get(model::FeaJointRecord::Z);
        xj = b.Get(model::FeaJointRecord::X), yj = b.Get(model::FeaJointRecord::Y), zj = b.Get(model::FeaJointRecord::Z);
    }
    double L = std::sqrt((xi - xj) * (xi - xj) + (yi - yj) * (yi - yj) + (zi - zj) * (zi - zj));
    if (L == 0) L = 1;
    const int mode = FeaDisplay.FeaMode;
    // Weight of the end rotations: 1 up to mode 6, 0.5 for 7 to 12, 0.1 for 13 to 20, and 0 above,
    // where the ends keep zero slope.
    const double w = mode > 20 ? 0 : mode >= 13 ? 0.1 : mode >= 7 ? 0.5 : 1;
    const int c = FeaDisplay.FeaLoadCase;
    const model::FeaJointResultRecord& rI = t.FeaGdep.at(static_cast<std::size_t>(I));
    const model::FeaJointResultRecord& rJ = t.FeaGdep.at(static_cast<std::size_t>(J));
    Cubic ux{rI.Disp(c, 1), rJ.Disp(c, 1), -w * rI.Disp(c, 5), -w * rJ.Disp(c, 5), 0, 0, L};
    Cubic uy{rI.Disp(c, 2), rJ.Disp(c, 2), w * rI.Disp(c, 4), w * rJ.Disp(c, 4), 0, 0, L};
    ux.Damp(k);
    uy.Damp(k);
    const double zI = zi + k * rI.Disp(c, 3), zJ = zj + k * rJ.Disp(c, 3);
    for (int i = 0; i <= 10; ++i) {
        const double x = L * i / 10;
        FeaPoint& q = points[static_cast<std::size_t>(i)];
        q.X = static_cast<float>(xi + i * (xj - xi) / 10 + k * ux.At(x));
        q.Y = static_cast<float>(yi + i * (yj - yi) / 10 + k * uy.At(x));
        q.Z = static_cast<float>(zI + (zJ - zI) * i / 10);
    }
}

}  // namespace virmon
