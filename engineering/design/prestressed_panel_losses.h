#pragma once
// One trial of a precast prestressed panel with a cast-in-place topping:
// the section and load values of the trial, the prestress losses (PCI:
// elastic shortening, creep, shrinkage, strand relaxation) and the concrete
// stress checks at transfer and in service, at the support and at mid-span.
// Units: cm, m for spans, t/m² for loads, t·m for moments, kg for forces,
// kg/cm² for stresses (compression positive), the losses in ksi.

#include <array>
#include <cstdint>

namespace engineering {

// Failure code of a trial whose inputs cannot form a section (a zero or
// negative area, inertia, centroid height, span, strand or strength): the
// trial fails instead of dividing by zero. The checks use 1 to 15.
constexpr std::int32_t kPanelUnusableTrial = 16;

// What the panel report knows before a trial: catalogue entry, slab loads,
// materials and one strand size.
struct PanelTrialInput {
    double H = 0;            // panel height (cm)
    double htop = 0;         // topping thickness (cm)
    double B = 0;            // panel width (m)
    double PanelWeight = 0;  // kg/m²
    double Ay = 0, Iy = 0, Yalt = 0;  // panel area (cm²), inertia (cm⁴), centroid above the soffit (cm)
    double G = 0, Q = 0;     // dead load (panel, topping and covering) and live load (t/m²)
    double L = 0, a = 0;     // span and support length (m)
    double W = 0;            // clear width (m)
    double fc = 0;           // concrete class value, 300 for 30 MPa
    double Es = 2000000;     // kg/cm²
    double fpu = 0;          // kg/cm²
    double d = 0, A = 0;     // strand diameter (cm) and area (cm²)
    double GammaG = 1.4, GammaQ = 1.6;  // load factors of the shear table
    // Project classes for the horizontal shear of the joint.
    double ProjectSteelStrength = 0;     // kg/cm² (4200 for S420)
    double ProjectConcreteStrength = 0;  // kg/cm² (250 for C25)
    double SteelFactor = 1.15, ConcreteFactor = 1.5;
    // The printed report takes the one composite inertia Ik for the service
    // stresses at mid-span, the cracking moments and the deflections under
    // covering and live load; the viewer's sheet takes Ik2 there.
    bool SingleCompositeInertia = false;
};

// The values of one trial in the names of the formula sheet.
struct PanelTrial {
    PanelTrialInput In;
    bool Usable = false;     // false: a value below would divide by zero
    double lnet = 0;
    double Gpanel = 0, Gbeton = 0, Gkaplama = 0;
    double hpas = 0;
    double fci = 0;          // MPa
    double Eci = 0, Ec = 0;  // MPa
    double Syalt = 0, Syust = 0;
    double At = 0, Ykalt = 0, ytop = 0, Ik = 0, Skalt = 0, Skust = 0, Ik2 = 0;
    double Mzati = 0, Mp = 0, Mt = 0, Mk = 0, Mh = 0;
    double Msunme = 0, Mmontaj = 0, Mservis = 0, Mdes = 0;
    double ft = 0, ef = 0, D = 0;
    double Ff = 0, F01 = 0, F0i = 0, Ff17 = 0;
    std::int32_t n = 0;      // strands, at least 8
};

// Forms the trial's section, load and strand values; Usable is false (and
// nothing is divided) when an area, inertia, centroid height (from either
// face), strand depth, span, clear span, panel width, strand size, fpu or a concrete
// strength at transfer is zero or negative, or when the strand count
// needed is beyond a whole number.
PanelTrial FormPanelTrial(const PanelTrialInput& in);

struct PanelLosses {
    double Ffson = 0, Ffi = 0;      // kg
    double fcir = 0, ES = 0, fcds = 0, CR = 0;  // ksi
    double Kv = 0;                  // inch
    double SH = 0, RE = 0, TOK = 0; // ksi
    double loss = 0;                // fraction, at least 0.10
    double Ffl = 0, Ps = 0, P0 = 0; // kg
    double lt = 0;                  // transfer length (m)
};

// The losses; all zero for a trial that is not usable.
PanelLosses PanelPrestressLosses(const PanelTrial& t);

// Outcome of one stress check: the first line (0 < f <= upper), the second
// line (lower < f <= 0), or failed (f above the upper limit or at or below
// the lower one).
enum class PanelStressOutcome : std::int32_t { WithinUpper = 0, AboveLower = 1, Failed = 2 };

PanelStressOutcome ClassifyPanelStress(double f, double upper, double lower);

struct PanelStressCheck {
    std::int32_t Number = 0;  // 1 to 11, the failure code it sets
    double Stress = 0, Upper = 0, Lower = 0;
    bool Service = false;     // service limits, else transfer limits
    PanelStressOutcome Outcome = PanelStressOutcome::Failed;
};

// Texts of one check's three lines; a line ending in "=" is followed by the
// limit compared with and " kg/cm² ò".
struct PanelStressCheckText {
    const char* FirstLine;
    const char* SecondLine;
    const char* FailureLine;
};
const PanelStressCheckText& PanelStressCheckLines(std::int32_t number);

struct PanelStresses {
    double TransferUpper = 0, TransferLower = 0, ServiceUpper = 0, ServiceLower = 0;
    std::array<double, 4> w{}, R{};   // loads per metre (t/m) and support reactions (t): panel, topping, covering, live
    double MzatiMesnet = 0;           // kg·cm
    double fusto = 0, falto = 0, fust = 0, falt = 0, fuston = 0, falton = 0;
    std::array<double, 4> Mlt{};      // moments at x = lt (t·m)
    double fusts = 0, falts = 0;
    double fusta = 0, falta = 0;
    double fustss = 0, faltss = 0;
    double ftopu = 0;
    std::array<PanelStressCheck, 11> Checks{};
    std::int32_t FailureCode = 0;     // the last failed check's number
};

// Moment Rj·x − wj·x²/2 (t·m) and shear Rj − wj·x (t) of a simply supported load.
double PanelLoadMoment(double R, double w, double x);
double PanelLoadShear(double R, double w, double x);

// The stresses and checks 1 to 11; an unusable trial fails with
// kPanelUnusableTrial and no check passes.
PanelStresses PanelStressChecks(const PanelTrial& t, const PanelLosses& l);

}  // namespace engineering
