/*
 * Checks one panel trial for strength, cracking, shear, joint shear and deflection, and searches
 * the strand sizes for one that passes. A trial is formed first, then its losses, then its
 * stresses, and the checks read all three. A failed check only overwrites the failure code and the
 * calculation goes on, so the later figures are still filled in and the code names the last
 * failure. The search moves up one size at a time and stops at the first accepted trial.
 */
#include "engineering/design/prestressed_panel_checks.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"
#include "platform/rt/convert.h"

namespace engineering {

namespace {

constexpr double kMpa = 0.0980665;  // MPa per kg/cm²

// Mid-span deflection (cm) of a simply supported strip of width B (m) under
// a load q (t/m²): q·B t/m is 10·q·B kg/cm.
double UniformLoadDeflection(double lc, double B, double q, double E, double I) {
    const double w = 100 * B * q / 10;
    return std::pow(lc, 4) * (5 * w) / 384 / (E * I);
}

}  // namespace

PanelChecks PanelStrengthChecks(const PanelTrial& t, const PanelLosses& l, const PanelStresses& s,
                                std::int32_t failureCode) {
    PanelChecks c;
    c.FailureCode = failureCode;
    // An unusable trial leaves here, before the divisions by its section properties, with the
    // other results at their defaults.
    if (!t.Usable) {
        c.FailureCode = kPanelUnusableTrial;
        return c;
    }
    const PanelTrialInput& in = t.In;
    const double B = in.B, n = t.n, A = in.A, fpu = in.fpu;

    // Flexural strength of the composite section (low-relaxation strand γp = 0.28, β1 = 0.85).
    c.Mu = 1.4 * (t.Mp + t.Mt + t.Mk) + 1.6 * t.Mh;
    // in.fc / 10 is in MPa, so 250 gives 25 MPa or about 254.9 kg/cm².
    c.fcktop = in.fc / kMpa / 10;
    c.dpr = in.H + in.htop - t.hpas - in.d / 2;
    c.rhoP = A * n / (c.dpr * 100 * B);
    // The strand stress at failure drops below fpu as the steel ratio grows. With rhoP = 0.002,
    // fpu = 18600.3 and fcktop = 254.9 the bracket is about 0.952 and fps about 17706 kg/cm².
    c.fps = (1 - 0.28 / 0.85 * c.rhoP * fpu / c.fcktop) * fpu;
    c.ac = A * n * c.fps / 0.85 / c.fcktop / (100 * B);
    // The lever arm reaches from the strand to the middle of the compression block; 100000 turns
    // kg·cm into t·m.
    c.PhiMn = (c.dpr - c.ac / 2) * 0.9 * c.fps * n * A / 100000;
    c.StrengthPasses = c.PhiMn > c.Mu;
    if (!c.StrengthPasses) c.FailureCode = 12;

    // Cracking moment: the modulus of rupture 0.62276·√fc (MPa) in kg/cm².
    const double rupture = 0.62276 * std::sqrt(in.fc / 10) / kMpa;
    c.Mcr = (l.Ps * t.ef / t.Syalt + l.Ps / in.Ay + rupture) * t.Ik2 / t.Ykalt / 100000;
    // The strength must exceed the cracking moment by a fifth so that the panel does not fail as
    // soon as it cracks. Exact equality passes.
    c.DuctilityPasses = !(1.2 * c.Mcr > c.PhiMn);
    if (!c.DuctilityPasses) c.FailureCode = 13;

    // Shear.
    c.fcs = (in.fc / 10) / kMpa;
    const double rootFcs = std::sqrt(c.fcs);
    c.Lsol = in.a * 100;
    c.Vcmin = 0.166 * rootFcs * 100 * B * t.D;
    c.Vcmax = 0.415 * rootFcs * 100 * B * t.D;
    c.PhiVc = (0.05 * rootFcs + 700) * 0.85 * 100 * B * t.D;
    c.dk = std::max(0.8 * in.H, t.D + in.htop);
    c.PhiVcimin = 0.141 * rootFcs * 100 * B * c.dk;

    const double ltc = l.lt * 100;
    const double crackingStress = 0.5 * std::sqrt(in.fc / 10) / kMpa;
    // Rows start at 0.1 m, not at the support. A net span of 7.5 m ends at x = 3.7, and one below
    // 0.2 m gives no rows, which leaves Vd1 at zero.
    for (std::int32_t i = 1; i <= kPanelShearRowLimit; ++i) {
        const double x = i / 10.0;  // exact tenths, so x = lnet/2 is a row
        if (x > t.lnet / 2) break;
        PanelShearRow r;
        r.x = x;
        const double xc = x * 100;
        for (std::size_t j = 0; j < 4; ++j) {
            r.M[j] = PanelLoadMoment(s.R[j], s.w[j], x);
            r.V[j] = PanelLoadShear(s.R[j], s.w[j], x);
        }
        // Within the transfer length the prestress grows from the panel end.
        r.TransferFactor = ltc - c.Lsol >= xc ? (xc + c.Lsol) / ltc : 1;
        // The distance from the panel end is xc + Lsol. With ltc = 75 and Lsol = 10, x = 0.2 m
        // gives a factor of 30/75 = 0.4, and it reaches 1 at x = 0.65 m. fpc is the prestress at
        // the composite centroid, where the eccentricity reduces it.
        r.fpc = (1 / in.Ay - t.ef / in.Iy * (t.Ykalt - in.Yalt)) * l.Ps * r.TransferFactor;
        r.fpe = (t.ef * in.Yalt / in.Iy + 1 / in.Ay) * l.Ps * r.TransferFactor;
        // Panel and topping weigh on the bare panel, so their moments use its modulus; the
        // covering comes later and acts on the composite section.
        r.fd = (r.M[0] + r.M[1]) * 100000 / t.Syalt + r.M[2] * 100000 / t.Skalt;
        r.Mcr = (crackingStress + r.fpe - r.fd) * t.Ik2 / t.Ykalt;
        r.PhiVcw = (0.3 * r.fpc + 0.29 * rootFcs) * 0.85 * 100 * B * c.dk;
        r.Vd = r.V[0] + r.V[1] + r.V[2];
        r.Md = r.M[0] + r.M[1] + r.M[2];
        r.Vu = r.Vd * in.GammaG + in.GammaQ * r.V[3];
        r.Mu = r.Md * in.GammaG + in.GammaQ * r.M[3];
        r.Vi = r.Vu - r.Vd;
        r.Mmax = r.Mu - r.Md;
        // The next line divides by Mmax.
        if (r.Mmax == 0) r.Mmax = 0.001;
        // Vi·Mcr/Mmax comes out in kg·cm per metre, and the factor 0.01 turns that into kg.
        r.PhiVci = (0.05 * rootFcs * 100 * B * c.dk + r.Vd * 1000 + r.Vi * 0.01 * r.Mcr / r.Mmax) * 0.85;
        if (r.Vi * 1000 <= c.PhiVcimin)
            r.Vc = c.PhiVcimin;
        else if (r.Vi * 1000 > r.PhiVcw)
            r.Vc = r.PhiVcw;
        else
            r.Vc = r.PhiVci;
        r.Passes = r.Vc / 1000 > r.Vu;
        if (!r.Passes) c.FailureCode = 14;
        // The largest factored shear of the rows is what the joint check below uses.
        c.Vd1 = std::max(c.Vd1, r.Vu);
        c.Rows.push_back(r);
    }

    // Horizontal shear of the joint between panel and topping.
    c.dp = in.H + in.htop - t.hpas;
    c.fyd = in.ProjectSteelStrength / 10 / in.SteelFactor;
    c.fctd = 0.35 * std::sqrt(in.ProjectConcreteStrength / 10) / in.ConcreteFactor;
    c.minAsw = B * 25 * 60 * c.fctd / c.fyd;
    c.Vr = in.W * 100 * c.dp * 0.5 / kMpa;
    // Multiplying by kMpa reconciles kg with a steel stress in MPa: 10 t at 365.2 MPa needs about
    // 2.69 cm².
    c.As1 = c.Vd1 * 1000 / c.fyd * kMpa;
    c.AsAdopted = c.As1 < c.minAsw ? c.minAsw : c.As1;
    c.HorizontalShearPasses = !(c.Vd1 >= c.Vr / 1000);
    if (!c.HorizontalShearPasses) c.FailureCode = 15;

    // Deflections by the PCI multipliers; negative is upward.
    PanelDeflections& d = c.Deflection;
    const double lc = t.lnet * 100, Eik = t.Eci / kMpa, Eck = t.Ec / kMpa;
    // The prestress moment bends the panel upward, hence the minus sign. The force and modulus are
    // those at transfer.
    d.Ongerme = lc * lc * (-l.P0 * t.ef) / 8 / (Eik * in.Iy);
    d.Panel = UniformLoadDeflection(lc, B, t.Gpanel, Eik, in.Iy);
    d.TransferIlk = d.Ongerme + d.Panel;
    d.TransferSon = 1.85 * d.Panel + 1.8 * d.Ongerme;
    // The wet topping adds no stiffness, so its deflection uses the panel's own inertia; the
    // covering and live load below use Ik2.
    d.ToppingAni = UniformLoadDeflection(lc, B, t.Gbeton, Eck, in.Iy);
    d.ToppingSon = 2.3 * d.ToppingAni;
    d.TransferFinal = 2.2 * d.Ongerme + 2.4 * d.Panel + d.ToppingSon;
    d.KaplamaIlk = UniformLoadDeflection(lc, B, t.Gkaplama, Eck, t.Ik2);
    d.KaplamaSon = 3 * d.KaplamaIlk;
    d.HareketliAni = UniformLoadDeflection(lc, B, in.Q, Eck, t.Ik2);
    d.ServisIlk = d.TransferSon + d.ToppingAni + d.KaplamaIlk;
    d.ServisUzunSure = d.TransferFinal + d.KaplamaSon;
    // Only the movement after the covering is placed counts, plus the live load: 1.0 long-term
    // less 0.4 initial plus 0.3 live gives 0.9 cm.
    d.Final = d.ServisUzunSure - d.ServisIlk + d.HareketliAni;

    c.DeflectionLimit = std::fabs(t.lnet * 100 / 360);
    // Excess deflection sets no failure code, so a rejected trial can still carry code 0; Accepted
    // is the field to test.
    c.Accepted = c.FailureCode == 0 && !(d.Final > c.DeflectionLimit);
    return c;
}

std::int32_t PanelStrandGrade(std::int32_t size) { return size <= 2 ? 1 : 2; }

void PanelStrands(PanelStrand (&strands)[6]) {
    for (int k = 1; k <= 6; ++k) {
        const auto& s = model::BarLibraries.StrandTable[k];
        strands[k - 1] = {s[0], s[1], s[2], s[3]};
    }
}

PanelDesign DesignPanelSize(PanelTrialInput in, std::int32_t size, const PanelStrand (&strands)[6]) {
    PanelDesign design;
    design.Grade = PanelStrandGrade(size);
    // Clearing these first keeps strand values passed in by the caller from standing in for a size
    // outside the table.
    in.d = in.A = in.fpu = 0;
    if (size >= 1 && size <= 6) {
        const PanelStrand& strand = strands[size - 1];
        in.d = strand.d;
        in.A = design.Grade == 1 ? strand.Area250 : strand.Area270;
        in.fpu = design.Grade == 1 ? kPanelFpuGrade250 : kPanelFpuGrade270;
    }
    design.Trial = FormPanelTrial(in);
    design.Losses = PanelPrestressLosses(design.Trial);
    design.Stresses = PanelStressChecks(design.Trial, design.Losses);
    design.Checks = PanelStrengthChecks(design.Trial, design.Losses, design.Stresses, design.Stresses.FailureCode);
    design.Size = design.Checks.Accepted ? size : 7;
    return design;
}

std::int32_t PanelFirstStrandSize(std::int32_t option) {
    if (option <= 0) return 3;
    return std::min<std::int32_t>(option, 6);
}

PanelDesign DesignPanelStrands(PanelTrialInput in, std::int32_t firstSize, const PanelStrand (&strands)[6]) {
    PanelDesign design;
    // The clamp ensures at least one trial. If none is accepted, the returned design holds the
    // figures of size 6 but reports Size 7.
    for (std::int32_t k = std::clamp(firstSize, 1, 6); k <= 6; ++k) {
        design = DesignPanelSize(in, k, strands);
        if (design.Checks.Accepted) return design;
    }
    return design;
}

std::int16_t PanelDeflectionLimitField(double lnet) {
    const double tenths = rt::RoundEven(std::fabs(lnet * 10000 / 360));
    // The bound keeps the value within 16 bits, and the negated test also sends a NaN to 0. A 6 m
    // span gives 166.67, stored as 167.
    if (!(tenths < 30000)) return 0;
    return static_cast<std::int16_t>(tenths);
}

}  // namespace engineering
