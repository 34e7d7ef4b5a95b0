#pragma once
// The working joint at the foot of a shear wall: the wall's shear passes the
// joint by friction on the axial compression and by the vertical bars that
// cross it. Checked in X and in Y after the wall's shear check; when the
// joint is short and the design options ask for it, vertical bars are added
// (a rectangle's web bars, a polygon's bar lines) and stored. A failing
// joint raises the member's shear-insufficient mark and the count of
// failing joints.

#include <cstdint>
#include <vector>

namespace virmon {

// The joint compressions of the two directions (t), before a value at most 0
// counts as 0: the gravity force of combination 0 less its earthquake factor
// times the larger X earthquake force (X), less the larger Y force (Y);
// both 0 under the 2018 seismic code.
void JointAxialForces(const double N[23], double dead, double live, double quake, bool code2018, double& Nx,
                      double& Ny);

// The joint capacity (t): mu N + As fyd, or under the 2018 seismic code the
// concrete term Ach fctd plus mu As fyd.
double JointFrictionCapacity(bool code2018, double mu, double N, double As, double fyd, double Ach, double fctd);

// The 2018 code's upper limit (t) of the joint capacity, fck in kg/cm².
double JointFrictionLimit(double fck, double Ach);

// One bar line of a polygon's joint design.
struct JointBarLine {
    double Diameter = 0;  // mm
    std::int32_t Bars = 0;
};

// Grows the lines of diameter D by one ratio until nAdd bars are gained (at
// most six tries), step p the member's bar count of its first bar size.
// Returns the bars gained.
std::int32_t GrowBarLines(std::vector<JointBarLine>& lines, double D, double p, std::int32_t nAdd);

// What the last check worked out (t, cm²), for the sheet.
struct JointFrictionValues {
    double VfdX = 0, VfdY = 0;
    double Nx = 0, Ny = 0;        // as computed, before the 0 floor
    double VrX = 0, VrY = 0;      // the capacities compared
    double VrBeforeX = 0, VrBeforeY = 0;  // before the 2018 code's limit
    double Vcap = 0;
    double As = 0;
    double Mu = 0;
    bool Dowels = false;          // bars were added
    bool Failed = false;
};

extern JointFrictionValues WallJoint;

// The check of the member of the wall shear check in work (its records in
// the shared ".COL" and ".SMX" buffers, its bar lines loaded for a polygon).
// fctd: the tensile value of the wall check (its r under ACI).
void WorkingJointCheck(std::int32_t member, std::int32_t kind, double VfdX, double VfdY, double Ach, double fyd,
                       double fctd, std::int32_t mode);

}  // namespace virmon
