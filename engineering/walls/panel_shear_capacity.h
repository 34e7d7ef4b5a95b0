#pragma once
// The shear capacity of a shear-wall panel's web: the concrete's share, the
// horizontal bars' share over both faces of the panel's length, and the
// section limit, under ACI 318 or the other codes. The viewer's panel
// reinforcement check and the printed panel capacity row take them alike;
// each gathers its own strengths and shear area.

namespace engineering {

struct PanelShearInputs {
    double Area = 0;          // shear area Ach, cm²
    double Length = 0;        // panel length, cm: the horizontal bars lie on both faces over it
    double BarDiameter = 0;   // horizontal bar, mm
    double Spacing = 0;       // horizontal bar spacing, cm
    double Fyd = 0;           // of the horizontal bars
    double Ft = 0;            // fctd; √fc′ under ACI 318
    double Fcd = 0;           // for the section limit 0.22·fcd·Ach
    double Fck = 0;           // for the limit 0.85·(fck)½·Ach of the codes with Sds
    double GravityAxial = 0;  // ACI 318: the factored gravity axial force Nu, t
    double Phi = 1;           // ACI 318: the shear strength reduction factor
    bool Aci = false;
    bool SqrtLimit = false;   // the codes with Sds (6, 8 and 9)
};

struct PanelShearCapacity {
    double Vc = 0, Vs = 0, Vr = 0, Vmax = 0;  // t
};

PanelShearCapacity PanelShearCapacityOf(const PanelShearInputs& in);

// The design shear (t, either sign) is carried: within the capacity and the section limit.
inline bool PanelShearPasses(const PanelShearCapacity& c, double vd) {
    const double v = vd < 0 ? -vd : vd;
    return !(v > c.Vr || v > c.Vmax);
}

}  // namespace engineering
