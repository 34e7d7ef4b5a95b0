#pragma once
// The seismic load reduction factor Ra(T), one routine for the viewer and
// the printed seismic chapters.
//
// Under TBDY 2018 (spectrum option 5, or seismic codes 6, 8 and 9) both take
// D + (R / I - D) T / TB up to TB = Sd1 / Sds of earthquake level 2 and R / I
// beyond, with R = BehaviourFactorX and D = Setting11_1, the system
// overstrength factor; Sds and the stored importance factor become 1 when
// they are 0 and stay so in the project. Under the older codes (spectrum
// option 1 or 4) the factor is 1.5 + (R - 1.5) T / Tc over a period range;
// any other option gives R. The rules say what the two programs take
// differently.

namespace model {
struct ProjectModel;
}

namespace engineering {

struct SeismicReductionRules {
    // TBDY 2018: the viewer stores 1 into EffectiveImportance and divides by
    // it; the printer stores 1 into ImportanceFactor and divides by the
    // spectrum's importance factor (SpectrumImportanceFactor).
    bool SpectrumImportance = false;
    // Older codes: the corner period Tc, the upper one (SpectrumPeriodB) or
    // the lower one (SpectrumPeriodA), and the least period of the range;
    // the formula holds for LeastPeriod <= T <= Tc.
    bool UpperCornerPeriod = true;
    double LeastPeriod = 1.5;
};

// The viewer's rule: I = EffectiveImportance; the older codes from 1.5 s up
// to SpectrumPeriodB (an empty range for corner periods below 1.5 s).
inline constexpr SeismicReductionRules ViewerSeismicReduction{false, true, 1.5};
// The printer's rule: I the spectrum's; the older codes from 0 up to
// SpectrumPeriodA.
inline constexpr SeismicReductionRules PrinterSeismicReduction{true, false, 0.0};

// Ra at period T (s). A corner period of 0 leaves only R / I under TBDY 2018
// and R under the older codes.
double SeismicReduction(model::ProjectModel& p, double T, const SeismicReductionRules& rules);

}  // namespace engineering
