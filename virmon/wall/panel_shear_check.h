#pragma once
// The shear check of a shear-wall panel: the shear capacity of its section
// with its horizontal web bars, the design shear of the code in force, a
// re-design of the horizontal web bars where the capacity falls short, and
// the friction shear of the working joint at its foot with a re-design of
// the vertical bars crossing it. Drawn as the panel shear sheet (command 27)
// or silent for the design run; both write the panel's ".SWX" record (web
// bars, shear-insufficient flag).

#include <cstdint>
#include <vector>

namespace virmon {

// The working values of the last check (t, cm, cm², kg/cm²).
struct PanelShearValues {
    bool Checked = false;          // past the material test
    std::int32_t Dir = 0;          // 2 on a first-family axis, 1 on a second-family one
    double k = 0;                  // share of the other direction's earthquake shear
    double L = 0, Lnet = 0, Ach = 0;
    std::int32_t n2L = 0;
    double fyd = 0, fcd = 0, fctd = 0, fck = 0;
    double Vc = 0, Vs = 0, Vr = 0, Vrh = 0, s = 0, Abar = 0;
    double dh = 0, ne = 0, de = 0, nv = 0, dv = 0;
    bool Mesh = false;
    bool NoShearArea = false;      // Ach 0: flagged insufficient without a division
    std::int32_t CaseX = 0, CaseY = 0;
    double HwLw = 0, Ratio = 1, BetaV = 1, Ved = 0, Xf = 0;
    // Design shear.
    double Vd = 0, Ve = 0, Veamp = 0, VRx = 0, VRy = 0, fx = 0, fy = 0;
    std::int32_t BasementFlags = 0;
    bool RuleA = false;
    bool WebRedesigned = false;
    // Working joint.
    double N = 0, As = 0, Vfr = 0, Vmax = 0, Mu = 0;
    bool DowelsRedesigned = false;
    bool Sufficient = false;
};

extern PanelShearValues PanelShear;

// mode 1 draws the sheet on the current result picture, 0 is silent.
void DrawPanelShearCapacityCheck(std::int32_t member, std::int32_t mode);

// The one horizontal-web-bar search of the wall shear checks: the first
// diameter of `diameters` (in table order, none below `from`) and spacing
// from `maxSpacing` down to 15 cm (below 12 mm) or 8 cm that carries Ve.
// phi 0 takes Vc + Vs, otherwise phi x (Vc + Vs). False when none does.
struct WebBarChoice {
    double Diameter = 0, Spacing = 0, Vr = 0;
};
bool SearchWebBars(const std::vector<double>& diameters, double from, std::int32_t maxSpacing, double n2L, double fyd,
                   double Vc, double Ve, double phi, WebBarChoice& out);

// The one friction resistance of a working joint: mu N (N above 0) plus the
// steel term and the further resistance X (t).
double JointFriction(double mu, double N, double steelTerm, double X);

// The vertical bars of a joint re-design: required area AsReq (cm²; 0 or
// below gives no bars, the end-zone bars carry it), current and next
// diameters (mm), net length (cm), spacing limit (cm). Returns the count
// and leaves the diameter taken.
std::int32_t DowelBars(double AsReq, double dv, double dNext, double Lnet, double limit, double& diameter);

}  // namespace virmon
