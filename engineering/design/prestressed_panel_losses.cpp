/*
 * Sizes one trial of a prestressed panel with its topping, then finds how much strand force is
 * lost and whether the concrete stresses stay inside their limits. FormPanelTrial runs first, its
 * result feeds PanelPrestressLosses, and PanelStressChecks needs both results from the same trial.
 * Usable guards the chain: when it is false the losses stay zero and the checks return early with
 * a failure code. The trial's moments are held in t·m, so the factor 100000 turns them to kg·cm
 * wherever they meet section values in cm.
 */
#include "engineering/design/prestressed_panel_losses.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/number_text.h"

namespace engineering {

namespace {

constexpr double kKsi = 0.014219;     // ksi per kg/cm²
constexpr double kMpa = 0.0980665;    // MPa per kg/cm²
constexpr double kInch = 2.54;        // cm
// The strand count, the elastic loss and the loss fraction all use this ratio; the formula sheet
// writes 0.65 as plain text, so a new value has to be carried into those texts too.
constexpr double kStressRatio = 0.65; // strand stress at tensioning / fpu

}  // namespace

PanelTrial FormPanelTrial(const PanelTrialInput& in) {
    PanelTrial t;
    t.In = in;
    t.lnet = in.L - in.a;
    t.hpas = in.H >= 30 ? 2.5 : 2.0;
    // Strength at transfer is 50 kg/cm² below the class, in MPa: fc = 300 gives 25. A class under
    // 50 turns it negative and is refused below, since Eci takes its root.
    t.fci = (in.fc - 50) / 10;
    // Every quotient below has one of these as its divisor (or under a root).
    t.Usable = in.H > 0 && in.htop >= 0 && in.B > 0 && in.Ay > 0 && in.Iy > 0 && in.Yalt > 0 && in.H - in.Yalt > 0 &&
               in.H + in.htop - t.hpas - in.d / 2 > 0 && in.L > 0 && t.lnet > 0 && in.fc > 0 && t.fci >= 0 &&
               in.fpu > 0 && in.d > 0 && in.A > 0 && in.ProjectSteelStrength > 0 &&
               in.ProjectConcreteStrength >= 0 && in.SteelFactor > 0 && in.ConcreteFactor > 0;
    if (!t.Usable) return t;

    const double B = in.B, H = in.H, htop = in.htop;
    t.Gpanel = in.PanelWeight / 1000;
    t.Gbeton = htop * 2.4 / 100;
    t.Gkaplama = in.G - t.Gpanel - t.Gbeton;
    t.Eci = 3250 * std::sqrt(t.fci) + 14000;
    t.Ec = 3250 * std::sqrt(in.fc / 10) + 14000;
    t.Syalt = in.Iy / in.Yalt;
    t.Syust = in.Iy / (H - in.Yalt);
    t.At = 100 * B * htop;
    t.Ykalt = ((htop / 2 + H) * t.At + in.Yalt * in.Ay) / (t.At + in.Ay);
    t.ytop = H + htop - t.Ykalt;
    t.Ik = t.At * std::pow(htop / 2 + H - t.Ykalt, 2) + 100 * B * std::pow(htop, 3) / 12 +
           in.Ay * std::pow(t.Ykalt - in.Yalt, 2) + in.Iy;
    t.Skalt = t.Ik / t.Ykalt;
    // Without a topping the composite top is the panel top, above the centroid.
    t.Skust = t.Ik / t.ytop;
    t.Ik2 = 100 * B * std::pow(htop, 3) / 12 + in.Ay * std::pow(htop + (H - in.Yalt) - t.Ykalt, 2) + in.Iy +
            t.At * std::pow(t.ytop - htop / 2, 2);
    // Has to follow the Ik2 formula: PanelStressChecks reads Ik2 for the service stresses at
    // mid-span, so the switch reaches them only through this value.
    if (in.SingleCompositeInertia) t.Ik2 = t.Ik;

    // Common part of w·l²/8 for loads on the clear span; Mzati alone uses the full span. With lnet
    // = 8 and B = 1.2 it is 9.6, so Q = 0.5 gives 4.8 t·m.
    const double l2 = t.lnet * t.lnet / 8 * B;
    t.Mzati = t.Gpanel * B * in.L * in.L / 8;
    t.Mp = t.Gpanel * l2;
    t.Mt = t.Gbeton * l2;
    t.Mk = t.Gkaplama * l2;
    t.Mh = in.Q * l2;
    t.Msunme = t.Mt + t.Mk;
    t.Mmontaj = t.Mt + t.Mp;
    t.Mservis = t.Mk + t.Mh;
    t.Mdes = t.Mservis + t.Mmontaj;

    t.ft = 1.6 * std::sqrt(in.fc);
    t.ef = in.Yalt - t.hpas - in.d / 2;
    t.D = H - t.hpas - in.d / 2;
    // Soffit compression gained per kilogram of prestress. With the strand above the panel
    // centroid ef is negative and the two terms can cancel, hence the zero test below.
    const double perForce = t.ef / t.Syalt + 1 / in.Ay;
    t.Ff = ((t.Mmontaj / t.Syalt + t.Mservis / t.Skalt) * 100000 - t.ft) / perForce;
    t.F01 = kStressRatio * in.A * in.fpu;
    t.F0i = 0.9 * t.F01;
    t.Ff17 = 0.83 * t.F01;
    // A strand at the one height where prestress leaves the soffit unstressed
    // cannot be counted: the minimum count stands. A count beyond a whole
    // number (a strand of next to no area) fails the trial.
    const double strands = perForce != 0 ? t.Ff / t.Ff17 : 8;
    // The negated comparison also catches NaN, which a plain >= would let through to the integer
    // conversion.
    if (!(strands < 2147483647.0)) {
        t.Usable = false;
        return t;
    }
    t.n = std::max<std::int32_t>(8, common::RoundUp(strands));
    return t;
}

PanelLosses PanelPrestressLosses(const PanelTrial& t) {
    PanelLosses l;
    if (!t.Usable) return l;
    const PanelTrialInput& in = t.In;
    const double n = t.n;
    l.Ffson = in.A * n * in.fpu;
    l.Ffi = kStressRatio * l.Ffson;
    // Elastic shortening, Kcir = 0.90, Kes = 1.
    l.fcir = (0.9 * (l.Ffi * t.ef * t.ef / in.Iy + l.Ffi / in.Ay) - t.Mzati * 100000 / in.Iy * t.ef) * kKsi;
    // kMpa brings Es to MPa, so the ratio to Eci has no unit: 196133 / 30250 is about 6.48 and ES
    // stays in ksi like fcir.
    l.ES = l.fcir * in.Es * kMpa / t.Eci;
    // Creep, Kcr = 2.
    l.fcds = t.Msunme * 100000 / in.Iy * t.ef * kKsi;
    l.CR = kMpa * in.Es * 2 / t.Ec * (l.fcir - l.fcds);
    // Shrinkage: volume-to-surface ratio, Ksh = 1, RH = 55 %.
    l.Kv = in.Ay / (2 * (100 * in.B + in.H)) / kInch;
    l.SH = (1 - 0.06 * l.Kv) * (in.Es * 0.0000082 * 45) * kKsi;
    // Relaxation of low-relaxation strand: Kre = 5 ksi, J = 0.04, C = 0.53.
    l.RE = (5 - (l.SH + l.CR + l.ES) * 0.04) * 0.53;
    l.TOK = l.ES + l.CR + l.SH + l.RE;
    // Turns ksi back to kg/cm² and relates it to the tensioning stress: 30 ksi with fpu = 19000 is
    // 2110 / 12350, about 0.17.
    l.loss = l.TOK / kStressRatio / in.fpu / kKsi;
    // The floor keeps Ps from exceeding P0, which is F01 · n less exactly a tenth.
    if (l.loss < 0.10) l.loss = 0.10;
    l.Ffl = (1 - l.loss) * t.F01;
    l.Ps = l.Ffl * n;
    l.P0 = 0.9 * t.F01 * n;
    l.lt = 50 * in.d / 100;
    return l;
}

// A stress of exactly zero goes to the lower test, one equal to the lower limit fails, and NaN
// fails every comparison and so ends as Failed.
PanelStressOutcome ClassifyPanelStress(double f, double upper, double lower) {
    if (f > 0 && f <= upper) return PanelStressOutcome::WithinUpper;
    // A compression above the upper limit fails; it is not a tension within
    // the lower limit.
    if (f > upper) return PanelStressOutcome::Failed;
    if (f > lower) return PanelStressOutcome::AboveLower;
    return PanelStressOutcome::Failed;
}

const PanelStressCheckText& PanelStressCheckLines(std::int32_t number) {
    static const PanelStressCheckText kLines[11] = {
        {"0< falton <  0.60·fck_transfer  >> fealton=", "   falton > -1.6·ûfck_transfer  >> fealton=",
         "Transferde mesnet alt gerilmesi sınırı geçiyor ñ"},
        {"0< fuston <  0.60·fck_transfer  >> feuston=", "   fuston > -1.6·ûfck_transfer  >> feuston=",
         "Transferde mesnet ust gerilmesi sınırı geçiyor ñ"},
        {"0< falts <  0.45·fck_servis      ò", "   falts > -1.6·ûfck_servis      ò",
         "Serviste mesnet alt gerilmesi sınırı geçiyor ñ"},
        {"0< falts <  0.60·fck_transfer  >> fealts=", "   falts > -1.6·ûfck_transfer  >> fealts=",
         "Transferde mesnet alt gerilmesi sınırı geçiyor ñ"},
        {"0< fusts <  0.45·fck_servis      ò", "   fusts > -1.6·ûfck_servis      ò",
         "Serviste mesnet ust gerilmesi sınırı geçiyor ñ"},
        {"0< fusts <  0.60·fck_transfer  >> feusts=", "   fusts > -1.6·ûfck_transfer  >> feusts=",
         "Transferde mesnet ust gerilmesi sınırı geçiyor ñ"},
        {"0< falts <  0.60·fck_transfer  >> fealta=", "   falts > -1.6·ûfck_transfer  >> fealta=",
         "Transferde açıklık alt gerilmesi sınırı geçiyor ñ"},
        {"0< fusta <  0.60·fck_transfer  >> feusta=", "   fusta > -1.6·ûfck_transfer  >> feusta=",
         "Transferde açıklık ust gerilmesi sınırı geçiyor ñ"},
        {"0< fustss <  0.45·fck_servis  >> feustss=", "   fustss > -1.6·ûfck_servis  >> feustss=",
         "Serviste açıklık ust gerilmesi sınırı geçiyor ñ"},
        {"0< faltss <  0.45·fck_servis  >> fealtss=", "   faltss > -1.6·ûfck_servis  >> fealtss=",
         "Serviste açıklık alt gerilmesi sınırı geçiyor ñ"},
        {"0< ftopu <  0.45·fck_servis  >> fetopu=", "   ftopu > -1.6·ûfck_servis  >> fetopu=",
         "Serviste topping ust gerilmesi sınırı geçiyor ñ"},
    };
    // Numbers out of range land on the nearest check, 0 on the first and 12 on the last. The table
    // order has to match the stress array in PanelStressChecks.
    return kLines[std::clamp(number, 1, 11) - 1];
}

double PanelLoadMoment(double R, double w, double x) { return R * x - w * x * x / 2; }
double PanelLoadShear(double R, double w, double x) { return R - w * x; }

PanelStresses PanelStressChecks(const PanelTrial& t, const PanelLosses& l) {
    PanelStresses s;
    // Numbered before the early return, so an unusable trial still hands back numbered checks, all
    // left at their default of Failed.
    for (std::size_t i = 0; i < s.Checks.size(); ++i) s.Checks[i].Number = static_cast<std::int32_t>(i) + 1;
    if (!t.Usable) {
        s.FailureCode = kPanelUnusableTrial;
        return s;
    }
    const PanelTrialInput& in = t.In;
    // Dividing by kMpa gives kg/cm², the unit of the stresses: fci = 25 sets the transfer limits
    // to about 153 and -25.5.
    s.TransferUpper = 0.60 * t.fci / kMpa;
    s.TransferLower = -1.6 * std::sqrt(t.fci / kMpa);
    s.ServiceUpper = 0.45 * (in.fc / 10) / kMpa;
    s.ServiceLower = -1.6 * std::sqrt((in.fc / 10) / kMpa);
    s.w = {t.Gpanel * in.B, t.Gbeton * in.B, t.Gkaplama * in.B, in.Q * in.B};
    for (std::size_t j = 0; j < 4; ++j) s.R[j] = t.lnet * s.w[j] / 2;

    const double P0 = l.P0, Ps = l.Ps, lt = l.lt, ef = t.ef, Ay = in.Ay;
    // Support at transfer, at x = lt on the full span.
    s.MzatiMesnet = t.Gpanel * in.B * lt / 2 * (in.L - lt) * 100000;
    s.fusto = P0 / Ay - P0 * ef / t.Syust;
    s.falto = P0 * ef / t.Syalt + P0 / Ay;
    s.fust = s.MzatiMesnet / t.Syust;
    s.falt = -s.MzatiMesnet / t.Syalt;
    s.fuston = s.fust + s.fusto;
    s.falton = s.falt + s.falto;
    // Support in service, at x = lt on the clear span.
    for (std::size_t j = 0; j < 4; ++j) s.Mlt[j] = PanelLoadMoment(s.R[j], s.w[j], lt);
    // The split follows the section that carries the load: panel and topping weight act on the
    // bare panel, covering and live load on the composite section. It relies on the order of the
    // loads in w.
    const double Mself = (s.Mlt[0] + s.Mlt[1]) * 100000, Madded = (s.Mlt[2] + s.Mlt[3]) * 100000;
    s.fusts = Ps / Ay - Ps * ef / t.Syust + Mself / t.Syust + Madded / t.Skust;
    s.falts = Ps / Ay + Ps * ef / t.Syalt - Mself / t.Syalt - Madded / t.Skalt;
    // Mid-span at transfer and in service.
    s.fusta = P0 / Ay - P0 * ef / t.Syust + t.Mp * 100000 / t.Syust;
    s.falta = P0 / Ay + P0 * ef / t.Syalt - t.Mp * 100000 / t.Syalt;
    const double Mpt = (t.Mp + t.Mt) * 100000, Mkh = (t.Mk + t.Mh) * 100000;
    // The top of the panel lies htop below the top of the composite section, so its distance from
    // the composite centroid is ytop - htop.
    s.fustss = Ps / Ay - Ps * ef / t.Syust + Mpt / t.Syust + Mkh / t.Ik2 * (t.ytop - in.htop);
    s.faltss = Ps / Ay + Ps * ef / t.Syalt - Mpt / t.Syalt - Mkh / t.Ik2 * t.Ykalt;
    s.ftopu = t.Mservis * 100000 / t.Skust;

    // Position i belongs to check i + 1. falts and fusts appear twice because each is tested
    // against the service limits first and the transfer limits next, as the service flags below
    // select.
    const double stress[11] = {s.falton, s.fuston, s.falts, s.falts, s.fusts, s.fusts,
                               s.falta,  s.fusta,  s.fustss, s.faltss, s.ftopu};
    const bool service[11] = {false, false, true, false, true, false, false, false, true, true, true};
    for (std::size_t i = 0; i < 11; ++i) {
        PanelStressCheck& c = s.Checks[i];
        c.Stress = stress[i];
        c.Service = service[i];
        c.Upper = service[i] ? s.ServiceUpper : s.TransferUpper;
        c.Lower = service[i] ? s.ServiceLower : s.TransferLower;
        c.Outcome = ClassifyPanelStress(c.Stress, c.Upper, c.Lower);
        // A later failure overwrites an earlier one: if checks 3 and 9 fail, the code is 9. The
        // single outcomes stay in Checks.
        if (c.Outcome == PanelStressOutcome::Failed) s.FailureCode = c.Number;
    }
    return s;
}

}  // namespace engineering
