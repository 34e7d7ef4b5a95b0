// The code spectrum table of the seismic report heading. Each code fills
// its first rows at the corner periods, then steps a running period (kept in
// single precision, as the tables hold it) along the falling branch; the
// printed period of a stepped row is rounded to 0.001 s. At the end every
// value is scaled by the code's factor and rounded to 0.001 of it.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/design_curve_table.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/seismic_formulas.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic {

// These tables outlive a build: BuildSpectrumTable rewrites rows 1 to 50 of Periods and Values and
// leaves the vertical tables as they are.
DesignCurvePoints CurvePoints;

namespace {

// The project values one table is built from.
struct TableInputs {
    // A TA of zero makes several builders derive their own corner period. TB is not zero here,
    // because BuildSpectrumTable puts 0.4 into the project before the inputs are read.
    float TA = 0, TB = 0;
    // The negative start value means that no builder set the period, so the project keeps its own.
    double StoredTB = -1;  // the upper corner period a code sets (UBC97)
    double Ca = 0;
    double A = 0;
    double I = 1;
    double R = 0;
    double Ko = 0, Kw = 0;
    double T1 = 0;
    double TL = 6;
    int Level = 0;
    model::GroundMotionSpectra Levels;
};

// Copies the project into a working set that the builders may change; BuildSpectrumTable later
// writes the corner periods, Ca and R back.
TableInputs InputsOfProject() {
    const model::ProjectModel& p = model::Model;
    TableInputs in;
    in.TA = p.SpectrumPeriodA;
    in.TB = static_cast<float>(p.SpectrumPeriodB);
    in.Ca = p.ZoneCoefficientCa;
    in.A = p.ZoneCoefficient;
    // The importance factor of the analysis, as the rest of the report.
    const float projectI = p.ImportanceFactor != 0 ? p.ImportanceFactor : 1.0f;
    // An effective importance above zero wins, then a nonzero project factor, then 1, so a missing
    // importance cannot turn the scale into zero.
    in.I = p.EffectiveImportance > 0 ? p.EffectiveImportance : projectI;
    in.R = p.BehaviourFactorX;
    in.Ko = p.Setting8_1;
    in.Kw = p.Setting8_2;
    const model::SeismicResultsState& sr = model::SeismicResults;
    // Without modes T1 is 0, which makes the 1.5 T1 test of the stepping loops true at once and
    // leaves the end of the curve to the spectral value.
    in.T1 = sr.ModeCount >= 1 ? sr.Period[1] : 0;
    in.TL = ChapterInputs.TransitionPeriodTL;
    in.Level = p.Setting11_6Tens;
    in.Levels = model::GroundMotionSpectraOf(p);
    return in;
}

// Repeated single-precision additions drift: three steps of 0.1 from 0.4 give about 0.70000005,
// which this brings back to 0.7.
float RoundedPeriod(float t) { return static_cast<float>(std::nearbyint(1000.0 * static_cast<double>(t)) / 1000.0); }

void Row(int i, double period, double value) {
    CurvePoints.Periods[i] = static_cast<float>(period);
    CurvePoints.Values[i] = static_cast<float>(value);
}

// A stepped row: its period rounded to 0.001 s.
void SteppedRow(int i, float t, double value) { Row(i, RoundedPeriod(t), value); }

// Returns the engine's own lines, so an assignment goes straight into the report text. The index
// is the table line a formula is printed beside, and lines a builder does not assign keep their
// content.
rt::Table<std::string, 0, 5000>& Lines() { return Engine.ReportTextLines; }

// The only builder that sets `count`. At least 18 rows are stepped, so the earliest stop is row 21
// (TB + 1.8 s) and the latest row 30; with the closing row at 5 s, `count` lies between 22 and 31.
double Tdy(TableInputs& in, int& count) {
    if (in.TA == 0) in.TA = static_cast<float>(engineering::TdyDefaultCornerA(in.TB));
    const double tb = in.TB;
    Row(1, 0, 1.0);
    Row(2, in.TA, 2.5);
    Row(3, in.TB, 2.5);
    float t = in.TB;
    int n = 3;
    for (int i = 4; i <= 30; ++i) {
        t += 0.1f;
        const double s = engineering::TdyFallingBranch(tb, t);
        SteppedRow(i, t, s);
        n = i;
        // All three conditions must hold: enough rows, a period past 1.5 times the first mode so
        // that the building's period lies on the curve, and a low spectral value.
        if (i > 20 && t > 1.5 * in.T1 && s < 0.7) break;
    }
    Row(n + 1, 5.0, engineering::TdyFallingBranch(tb, 5.0));
    count = n + 1;
    Lines()[17] = "Ta> T        Sa=1+1.5 T/Ta";
    Lines()[19] = "Ta< T < Tb   Sa=2.5";
    // This is the exponent of the formula on the next line, so its blanks must keep it above the
    // closing bracket.
    Lines()[20] = "                            0.8 ";
    Lines()[21] = "    T > Tb   Sa=2.5 (Tb / T)";
    return in.I * in.A;
}

// Here the zone coefficient A serves as Cv. With Ca = 0.4 and Cv = 0.4 the corners are TB = 0.4 /
// 0.4 / 2.5 = 0.4 s and TA = 0.08 s.
double Ubc(TableInputs& in) {
    if (in.Ca == 0) in.Ca = 0.4;
    const double ca = in.Ca, cv = in.A;
    // At this period Cv / T equals the plateau 2.5 Ca, so the falling branch joins it without a
    // jump. The double is kept apart for the project, while the rows use the single.
    in.StoredTB = cv / ca / 2.5;
    in.TB = static_cast<float>(in.StoredTB);
    in.TA = 0.2f * in.TB;
    Row(1, 0, ca);
    Row(2, in.TA, 2.5 * ca);
    Row(3, in.TB, 2.5 * ca);
    float t = in.TB;
    for (int i = 4; i <= 30; ++i) {
        t += 0.1f;
        SteppedRow(i, t, cv / t);
    }
    // The last row carries the value of the last step on to 5 s.
    Row(31, 5.0, cv / t);
    Lines()[17] = "Ts= Cv / (2.5 Ca), To=0.2 Ts";
    Lines()[19] = "To > T        Sa=Ca (1+1.5 T/Ta)";
    Lines()[21] = "To < T < Ts   Sa=2.5 Ca";
    Lines()[23] = "     T > Ts   Sa= (Cv / T)";
    // Ca and Cv are already in the values, so only the importance is left to scale by.
    return in.I;
}

double Eurocode(TableInputs& in) {
    if (in.R == 0) in.R = 5;
    // A reference, so the default of 0.05 stays in ChapterInputs itself and needs no write-back at
    // the end of the build.
    double& damping = ChapterInputs.SpectrumDampingRatio;
    if (damping == 0) damping = 0.05;
    const double eta = engineering::EurocodeEta(damping);
    const engineering::EurocodeSoil soil = engineering::EurocodeSoilOf(in.TB);
    if (in.TA == 0) in.TA = static_cast<float>(soil.DefaultTB);
    const double s = soil.S, tc = in.TB, td = 3.0, plateau = 2.5 * s * eta;
    Row(1, 0, s);
    // The midpoint of the rising branch: with S = 1 and eta = 1 the first three values are 1, 1.75
    // and 2.5.
    Row(2, in.TA / 2, s * (1 + 0.5 * (2.5 * eta - 1)));
    Row(3, in.TA, plateau);
    Row(4, in.TB, plateau);
    float t = in.TB;
    for (int i = 5; i <= 30; ++i) {
        t += 0.1f;
        // Unlike the other stepped tables, the value is computed from the rounded period too, so a
        // printed row agrees with its own formula. Only the choice of branch looks at the
        // unrounded t.
        const double p = RoundedPeriod(t);
        Row(i, p, t < td ? plateau * tc / p : plateau * (tc / td) * (td / p) * (td / p));
    }
    // Past td the curve falls with the square of the period. With tc = 0.6 this row is 0.2 · 0.36
    // = 0.072 of the plateau.
    Row(31, 5.0, plateau * (tc / td) * (td / 5.0) * (td / 5.0));
    Lines()[17] = "0  < T < Ta   Sd= S1 * (1 + T / Ta * (N1 * 2.5 - 1))";
    Lines()[19] = "Ta < T < Tb   Sd=2.5";
    Lines()[20] = "                                                    K2 ";
    Lines()[21] = "    Tb < T    Sd=2.5 * S1 * N1 * (Tb / Td) * (Td / T)";
    return in.I * in.A;
}

// A single zero factor makes the product zero; BuildSpectrumTable then falls back to 0.1 and the
// table shows the unscaled spectrum.
double SnipScale(const TableInputs& in) { return in.R * in.A * in.I * in.Ko * in.Kw; }

double Snip1991(TableInputs& in) {
    if (in.TA == 0) in.TA = static_cast<float>(engineering::SnipDefaultCornerA(5, in.TB));
    // The start value rises with TA and is capped at the plateau: TA = 0.05 gives 1.75, and from
    // TA = 0.08 on the curve starts flat at 2.2.
    Row(1, 0, std::min(1 + 15.0 * in.TA, 2.2));
    Row(2, in.TA, 2.2);
    Row(3, in.TB, 2.2);
    float t = in.TB;
    int n = 3;
    for (int i = 4; i <= 40; ++i) {
        t += 0.05f;
        const double s = 0.7 / t;
        SteppedRow(i, t, s);
        n = i;
        // 0.7 / t drops below 0.8 after 0.875 s. With TB = 0.4 and a short first mode the loop
        // stops at 0.9 s in row 13.
        if (t > 1.5 * in.T1 && s < 0.8) break;
    }
    // The closing row falls on a whole second more than one second past the last step: 0.9 s gives
    // 2 s and a value of 0.35.
    const double end = std::floor(t) + 2;
    Row(n + 1, end, 0.7 / end);
    return SnipScale(in);
}

double Snip2001(TableInputs& in) {
    if (in.TA == 0) in.TA = static_cast<float>(engineering::SnipDefaultCornerA(6, in.TB));
    Row(1, 0, std::min(1 + 15.0 * in.TA, 2.5));
    Row(2, in.TA, 2.5);
    // The plateau ends at a fixed 0.4 s whatever TB is; TB only enters through the default TA.
    Row(3, 0.4, 2.5);
    float t = 0.4f;
    int n = 3;
    for (int i = 4; i <= 40; ++i) {
        t += 0.1f;
        const double s = 2.5 * std::sqrt(0.4 / t);
        SteppedRow(i, t, s);
        n = i;
        if (t > 1.5 * in.T1 && s < 0.8) break;
    }
    // Repeats the last point up to row 40, so no zero row ends the table early. With a short first
    // mode the loop stops at row 39 (4.0 s, value 0.79) and only row 40 is a repeat.
    for (int i = n + 1; i <= 40; ++i) Row(i, CurvePoints.Periods[n], CurvePoints.Values[n]);
    Lines()[5] = "T  < Tb       Sa=2.5";
    Lines()[6] = "                             0.5 ";
    Lines()[7] = "Tb < T        Sa=2.5 (0.4 / T)";
    return SnipScale(in);
}

double Snip2006(TableInputs& in) {
    // This spectrum starts on its plateau and has no lower corner. The zero is also written back
    // to the project, so a later build of another kind derives its own TA.
    in.TA = 0;
    const double tc = in.TB, floor = engineering::Snip2006Floor(in.TB);
    Row(1, 0, 2.5);
    Row(2, in.TB, 2.5);
    float t = in.TB;
    int n = 2;
    for (int i = 3; i <= 40; ++i) {
        t += 0.1f;
        const double s = 2.5 * tc / t;
        n = i;
        if (t > 1.5 * in.T1 && s < floor) {
            // The curve ends on the floor value, and the closing row after the loop carries that
            // level on as a horizontal line.
            SteppedRow(i, t, floor);
            break;
        }
        SteppedRow(i, t, s);
    }
    Row(n + 1, std::floor(t) + 2, floor);
    Lines()[5] = "0 <T<Tb  Sd=2.5";
    // Sd = 2.5·TC/T on the falling branch.
    Lines()[7] = "  Tb<T   Sd=2.5·(" + common::FormatNum(tc, "0.0##") + "/T)";
    return SnipScale(in);
}

void Azerbaijan(TableInputs& in) {
    if (in.TA == 0) in.TA = 0.1f;
    const double tb = in.TB;
    Row(1, 0, 1.0);
    Row(2, in.TA, 2.5);
    Row(3, in.TB, 2.5);
    float t = in.TB;
    for (int i = 4; i <= 40; ++i) {
        t += 0.1f;
        const double s = 2.5 * std::sqrt(tb / t);
        if (s < 0.7) {
            // The floor 0.7 is placed half a second past the step that fell below it. With TB =
            // 0.3 that step is 3.9 s (value 0.693), so the last row stands at 4.4 s; with TB = 0.4
            // the 37 steps never get that low.
            SteppedRow(i, t + 0.5f, 0.7);
            break;
        }
        SteppedRow(i, t, s);
    }
    Lines()[17] = "T  < Ta       Sa=1+1.5 T/Ta";
    Lines()[19] = "Ta < T < Tb   Sa=2.5";
    Lines()[20] = "                             0.5 ";
    Lines()[21] = "Tb < T        Sa=2.5 (Tb / T)";
}

void Tbdy(TableInputs& in) {
    const bool known = in.Level >= 1 && in.Level <= 4;
    float sds = known ? in.Levels.Sds[in.Level] : 0, sd1 = known ? in.Levels.Sd1[in.Level] : 0;
    // Both values are replaced together, so the corner periods come from a matching pair: 0.08 s
    // and 0.4 s for the defaults 1.0 and 0.4.
    if (sds == 0) {
        sds = 1.0f;
        sd1 = 0.4f;
    }
    const float ta = 0.2f * sd1 / sds, tb = sd1 / sds;
    Row(1, 0, 0.4 * sds);
    Row(2, ta, sds);
    Row(3, tb, sds);
    Row(4, tb + 0.05f, sd1 / (tb + 0.05f));
    float t = tb + 0.1f;
    Row(5, t, sd1 / t);
    float step = 0.1f;
    for (int i = 6; i <= 40; ++i) {
        t += step;
        Row(i, t, sd1 / t);
        // The exact comparison works because `step` holds the same literal until it is widened.
        // The row that passes 2 s only widens the step; other rows are tested against TL, and the
        // first one beyond it is the last.
        if (step == 0.1f && t > 2.0f) step = 0.2f;
        else if (t > in.TL) break;
    }
    const std::string lead(15, ' ');
    Lines()[2] = lead + "T  < Ta       Sae=(0.4 + 0.6·T/Ta)·Sds";
    Lines()[3] = lead + "Ta < T < Tb   Sae=Sds";
    Lines()[4] = lead + "Tb < T < Tl=" + common::FormatNum(in.TL, "#0.#") + " Sae=Sdı/T";
    Lines()[5] = lead + "     T > Tl   Sae=Sdı·Tl/T²";
    Lines()[6] = lead + "Ta=0.2·Sdı/Sds=" + common::FormatNum(ta, "##0.0##") + ", Tb=Sdı/Sds=" + common::FormatNum(tb, "##0.0##");
}

void Iran(TableInputs& in) {
    // A lower limit, not just a default: it also raises a small nonzero TA, and the raised value
    // is kept in the project.
    if (in.TA < 0.1f) in.TA = 0.1f;
    const double ts = in.TB;
    const engineering::IranCoefficients c = engineering::IranCoefficientsOf(static_cast<float>(in.A), in.TB);
    Row(1, 0, c.S0);
    Row(2, in.TA, c.S + 1);
    Row(3, in.TB, c.S + 1);
    float t = in.TB;
    for (int i = 4; i <= 40; ++i) {
        t += 0.1f;
        // N grows with the period as the formula lines below state, so this branch falls more
        // slowly than Ts / T alone. There is no early stop; all rows up to 40 are filled.
        SteppedRow(i, t, engineering::IranFactorN(c, ts, t) * (c.S + 1) * ts / t);
    }
    const std::string zone = common::Language.EnglishFlag == 1 ? "ZONE" : "BOLGE";
    Lines()[17] = "              S= " + common::FormatNum(c.S, "#0.0#") + ", So= " + common::FormatNum(c.S0, "#0.0#");
    Lines()[18] = "T  < To       B= N·(So + (S - So + 1))·(T/To)";
    Lines()[19] = "To < T < Ts   B= N·(S + 1)";
    Lines()[20] = "     T > Ts   B= N·(S + 1)·(Ts/T)";
    Lines()[21] = "I. ve II. " + zone + "   : T<Ts => N=1";
    Lines()[22] = "T>Ts & T<4s. => N= 0.7×(T-Ts)/(4-Ts)+1";
    Lines()[23] = "T>Ts & T>4s  => N=1.7";
    Lines()[24] = "III. ve IV. " + zone + " : T<Ts => N=1";
    Lines()[25] = "T>Ts & T<4s. => N= 0.4×(T-Ts)/(4-Ts)+1";
    Lines()[26] = "T>Ts & T>4s  => N=1.4";
}

}  // namespace

// The order matters: clear the rows, make sure of TB, read the inputs, let one builder fill the
// rows, scale them, and store the defaults last.
void BuildSpectrumTable(int kind, int& count) {
    // A shorter table would otherwise show rows of the previous one behind its end.
    for (int i = 1; i <= 50; ++i) Row(i, 0, 0);
    count = 40;
    model::ProjectModel& p = model::Model;
    if (static_cast<float>(p.SpectrumPeriodB) == 0) p.SpectrumPeriodB = 0.4;
    TableInputs in = InputsOfProject();
    double scale = 0;
    switch (kind) {
        case 2: scale = Ubc(in); break;
        case 3: scale = Eurocode(in); break;
        case 4: scale = Snip1991(in); break;
        case 5: scale = Snip2001(in); break;
        case 6: scale = Snip2006(in); break;
        case 7: Azerbaijan(in); break;
        case 8:
        case 10: Tbdy(in); break;
        case 9: Iran(in); break;
        default: scale = Tdy(in, count); break;
    }
    // Kinds 7 to 10 return no scale. Since the loop below multiplies by 1000 and divides by 100,
    // 0.1 leaves the rounded value itself, while a scale of 0.4 turns a plateau of 2.5 into 10.
    if (scale == 0) scale = 0.1;
    for (int i = 1; i <= count; ++i)
        CurvePoints.Values[i] = static_cast<float>(scale * std::nearbyint(1000.0 * CurvePoints.Values[i]) / 100.0);
    // The defaults the code took stay for the rest of the run.
    p.SpectrumPeriodA = in.TA;
    // Only the UBC97 builder sets this period; otherwise the project's value stays untouched.
    if (in.StoredTB >= 0) p.SpectrumPeriodB = in.StoredTB;
    p.ZoneCoefficientCa = in.Ca;
    p.BehaviourFactorX = static_cast<float>(in.R);
}

}  // namespace dralip::seismic
