#pragma once
// The end of one precast prestressed panel trial: flexural strength of the
// composite section and the cracking-moment check (ACI 318), the shear table
// along the half span, the horizontal shear of the panel-topping joint, the
// deflections by the PCI long-term multipliers and the trial decision.
// Units as in prestressed_panel_losses.h.

#include <cstdint>
#include <vector>

#include "engineering/design/prestressed_panel_losses.h"

namespace engineering {

// One section of the shear table, x metres from the support.
struct PanelShearRow {
    double x = 0;                        // m
    double M[4] = {0, 0, 0, 0};          // t·m: panel, topping, covering, live
    double V[4] = {0, 0, 0, 0};          // t
    double TransferFactor = 1;
    double fpc = 0, fpe = 0, fd = 0;     // kg/cm²
    double Mcr = 0;                      // kg·cm
    double PhiVcw = 0, PhiVci = 0, Vc = 0;  // kg
    double Vd = 0, Md = 0, Vu = 0, Mu = 0, Vi = 0;  // t, t·m
    double Mmax = 0;                     // t·m, 0.001 in place of 0
    bool Passes = false;                 // Vc / 1000 > Vu
};

struct PanelDeflections {  // cm
    double Ongerme = 0, Panel = 0, TransferIlk = 0, TransferSon = 0;
    double ToppingAni = 0, ToppingSon = 0, TransferFinal = 0;
    double KaplamaIlk = 0, KaplamaSon = 0, HareketliAni = 0;
    double ServisIlk = 0, ServisUzunSure = 0, Final = 0;
};

struct PanelChecks {
    // Flexural strength and cracking moment.
    double Mu = 0, fcktop = 0, dpr = 0, rhoP = 0, fps = 0, ac = 0, PhiMn = 0;  // t·m, kg/cm², cm
    bool StrengthPasses = false;
    double Mcr = 0;  // t·m
    bool DuctilityPasses = false;  // 1.2·Mcr <= φMn
    // Shear.
    double fcs = 0, Lsol = 0, Vcmin = 0, Vcmax = 0, PhiVc = 0, dk = 0, PhiVcimin = 0;
    std::vector<PanelShearRow> Rows;
    // Horizontal shear of the joint.
    double dp = 0, fyd = 0, fctd = 0, minAsw = 0, Vr = 0, Vd1 = 0, As1 = 0;  // cm, MPa, cm², kg, t, cm²
    double AsAdopted = 0;  // As1, or minAsw when As1 is smaller
    bool HorizontalShearPasses = false;  // Vd1 < Vr / 1000
    PanelDeflections Deflection;
    double DeflectionLimit = 0;  // |lnet·100/360| cm
    std::int32_t FailureCode = 0;
    bool Accepted = false;  // no failed check and δfinal within the limit
};

// Most rows of the shear table (x up to 100 m).
constexpr std::int32_t kPanelShearRowLimit = 1000;

// failureCode is the trial's code after the stress checks; the result's code
// is the last failed check's number (12 strength, 13 cracking moment, 14 a
// table row, 15 horizontal shear), or kPanelUnusableTrial.
PanelChecks PanelStrengthChecks(const PanelTrial& t, const PanelLosses& l, const PanelStresses& s,
                                std::int32_t failureCode);

// A strand size of the strand table: diameter (cm), area of each grade
// (cm²) and the size in sixteenths of an inch.
struct PanelStrand {
    double d = 0, Area250 = 0, Area270 = 0;
    double Sixteenths = 0;
};

// The six sizes of the libraries' strand table, size 1 first.
void PanelStrands(PanelStrand (&strands)[6]);

constexpr double kPanelFpuGrade250 = 17200;    // kg/cm²
constexpr double kPanelFpuGrade270 = 18600.3;  // kg/cm²

// 1 (Grade250) for strand sizes 1 and 2, 2 (Grade270) for sizes 3 to 6.
std::int32_t PanelStrandGrade(std::int32_t size);

struct PanelDesign {
    std::int32_t Size = 7;   // the accepted strand size, 7 when every size tried failed
    std::int32_t Grade = 0;  // grade of the last size tried
    PanelTrial Trial;        // the last trial and its results
    PanelLosses Losses;
    PanelStresses Stresses;
    PanelChecks Checks;
};

// One trial with strand size `size`: its diameter, the area and fpu of its
// grade. A size outside 1 to 6 has no strand, and its trial is unusable.
PanelDesign DesignPanelSize(PanelTrialInput in, std::int32_t size, const PanelStrand (&strands)[6]);

// The first strand size tried from the project's strand option: 0 (or
// less) starts at size 3, a value above 6 at size 6.
std::int32_t PanelFirstStrandSize(std::int32_t option);

// Tries the strand sizes from firstSize (kept within 1 to 6) up to 6, each
// with its diameter, the area and fpu of its grade, until a trial is
// accepted. strands[0] is size 1.
PanelDesign DesignPanelStrands(PanelTrialInput in, std::int32_t firstSize, const PanelStrand (&strands)[6]);

// The deflection limit lnet/360 in tenths of a millimetre for the slab
// design record: |lnet·10000/360| rounded half to even, 0 from 30000 up.
std::int16_t PanelDeflectionLimitField(double lnet);

}  // namespace engineering
