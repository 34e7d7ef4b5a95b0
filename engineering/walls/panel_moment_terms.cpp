/*
 * Works out a panel's plan and combines its own section capacities with the couples of its end
 * columns. The plan centre is the origin for the column distances, so it is needed first. Each end
 * then gathers its columns in its own sums, and only complete sums may go into the four terms.
 */
#include "engineering/walls/panel_moment_terms.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"

namespace engineering {

namespace {

constexpr double HalfPi = 1.5707963267948966;

// An axis index outside the table counts as slope 0.
double SlopeAngle(const decltype(common::AxisState::XAxisTable)& axes, std::int32_t k) {
    return std::atan(axes.InRange(k) ? axes[k].Coefficient1 : 0.0f);
}

}  // namespace

PanelPlan PanelPlanOf(const model::BeamEntry& line, const model::BeamRecord& beam) {
    using B = model::BeamRecord;
    PanelPlan p;
    const double x1 = common::AxisCrossX(line.LineAxis, line.StartAxis);
    const double y1 = common::AxisCrossY(line.LineAxis, line.StartAxis);
    const double x2 = common::AxisCrossX(line.LineAxis, line.EndAxis);
    const double y2 = common::AxisCrossY(line.LineAxis, line.EndAxis);
    p.Length = std::hypot(x2 - x1, y2 - y1);
    const double off1 = beam.Get(B::StartSupportInner), off2 = beam.Get(B::EndSupportInner);
    // Metres to centimetres: 5 m between crossings with offsets 0.3 and 0.2 leaves 450 cm.
    const double clear = 100 * (p.Length - off1 - off2);
    if (line.LineAxis > 2000) {
        p.Theta = SlopeAngle(common::Axes.YAxisTable, line.LineAxis - 2000);
        p.SizeX = clear;
        p.SizeY = line.Width;
    } else {
        p.Theta = SlopeAngle(common::Axes.XAxisTable, line.LineAxis - 1000) + HalfPi;
        p.SizeX = line.Width;
        p.SizeY = clear;
    }
    const double ux = p.Length > 0 ? (x2 - x1) / p.Length : 0, uy = p.Length > 0 ? (y2 - y1) / p.Length : 0;
    // Unequal offsets shift the centre along the line by half their difference: 0.3 and 0.2 move
    // it 0.05 m towards the end axis.
    p.CentreX = ((x1 + off1 * ux) + (x2 - off2 * ux)) / 2;
    p.CentreY = ((y1 + off1 * uy) + (y2 - off2 * uy)) / 2;
    p.AbsCos = std::fabs(std::cos(p.Theta));
    p.AbsSin = std::fabs(std::sin(p.Theta));
    return p;
}

// Absolute distances let columns on either side of the centre add up instead of cancelling. With
// As 20 and fy 4200, Ft is 84 t, so dx = 2 adds 168 t·m to Tx.
void AddEndColumn(EndColumnSums& sums, double dx, double dy, double Ac, double As, double fc, double fy) {
    const double Ft = As * fy / 1000;
    const double Fc = (0.85 * fc * Ac + As * fy) / 1000;
    sums.Tx += std::fabs(dx) * Ft;
    sums.Cx += std::fabs(dx) * Fc;
    sums.Ty += std::fabs(dy) * Ft;
    sums.Cy += std::fabs(dy) * Fc;
}

PanelMomentTerms PanelMomentTermsOf(double M1, double M3, double theta, const EndColumnSums& first,
                                    const EndColumnSums& second, double k) {
    PanelMomentTerms t;
    t.AbsCos = std::fabs(std::cos(theta));
    t.AbsSin = std::fabs(std::sin(theta));
    const double a = std::min(t.AbsCos, t.AbsSin), b = std::max(t.AbsCos, t.AbsSin);
    const double Ox = a * M3 + b * M1, Oy = b * M3 + a * M1;
    // Each pair of terms swaps which end is compressed and which is in tension, giving both senses
    // of the moment.
    t.Term[0] = (Ox + first.Cx + second.Tx) * k;
    t.Term[1] = (Ox + first.Tx + second.Cx) * k;
    t.Term[2] = (first.Cy + Oy + second.Ty) * k;
    t.Term[3] = (first.Ty + Oy + second.Cy) * k;
    return t;
}

double PanelBarLossFactor(bool ownMaterial, bool retrofit, int mode, double wallLoss, double memberLoss) {
    // Past this test the losses compound: 10 and 20 percent give 0.9 · 0.8 = 0.72.
    if (!ownMaterial || !retrofit || mode <= 0 || !(wallLoss + memberLoss > 0)) return 1;
    return (1 - wallLoss / 100) * (1 - memberLoss / 100);
}

}  // namespace engineering
