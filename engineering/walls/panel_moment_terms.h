#pragma once
// The moment capacities of a shear-wall panel with its boundary columns, as
// both programs' capacity tables hold them: the panel's plan (clear length,
// direction, section sides and centre), the axial capacities of its end
// columns (and their jackets) times their distances from that centre, and
// the four terms that add them to the panel's own section capacities
// projected on the building's X and Y. Moments in t·m, forces in t, plan
// distances in the project's unit (m), section sides in cm.

#include "model/project/project_model.h"
#include "model/results/records.h"

namespace engineering {

struct PanelPlan {
    double Length = 0;          // between the beam line's axis crossings
    double Theta = 0;           // direction of the beam line's own axis (rad)
    double SizeX = 0, SizeY = 0;  // the section along X and Y (cm)
    double CentreX = 0, CentreY = 0;  // middle of the clear length
    double AbsCos = 0, AbsSin = 0;    // of Theta
};

// The plan of the panel on beam line `line` with its ".BEA" record `beam`
// (the support offsets at both ends). An own axis above 2000 runs along X
// (θ from its slope, the clear length along X); otherwise along Y (θ a
// quarter turn more, the clear length along Y). A zero length leaves the
// centre at the middle of the axis crossings.
PanelPlan PanelPlanOf(const model::BeamEntry& line, const model::BeamRecord& beam);

// The column-side sums of one panel end: Σ|d|·(bar yield force) and
// Σ|d|·(squash load) for the distances along X and along Y.
struct EndColumnSums {
    double Tx = 0, Cx = 0, Ty = 0, Cy = 0;
};

// Adds a column (or jacket) at the plan distances dx, dy from the panel's
// centre with section area Ac and bar area As (cm²) and strengths fc, fy
// (kg/cm²): Ft = As·fy/1000, Fc = (0.85·fc·Ac + As·fy)/1000 (t).
void AddEndColumn(EndColumnSums& sums, double dx, double dy, double Ac, double As, double fc, double fy);

struct PanelMomentTerms {
    double Term[4] = {0, 0, 0, 0};  // +X, −X, +Y, −Y
    double AbsCos = 0, AbsSin = 0;
};

// The own capacities M1 (bending code −1) and M3 (−3) projected by the
// direction cosines, plus the two ends' sums, times the factor k:
// term 1 = (Ox + C1x + T2x)·k, term 2 = (Ox + T1x + C2x)·k,
// term 3 = (C1y + Oy + T2y)·k, term 4 = (T1y + Oy + C2y)·k, with
// Ox = a·M3 + b·M1, Oy = b·M3 + a·M1 (a, b the smaller and larger of
// |cos θ| and |sin θ|).
PanelMomentTerms PanelMomentTermsOf(double M1, double M3, double theta, const EndColumnSums& first,
                                    const EndColumnSums& second, double k);

// The factor on the bar diameters of an existing panel's section: (1 −
// wallLoss/100)·(1 − memberLoss/100) when the panel has its own material
// set, the project is a retrofit, the bars are the existing ones (mode above
// 0) and the two percentages add to more than 0; else 1.
double PanelBarLossFactor(bool ownMaterial, bool retrofit, int mode, double wallLoss, double memberLoss);

}  // namespace engineering
