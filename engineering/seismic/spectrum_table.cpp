/*
 * Builds a design spectrum as rows of period and value. The entry point clears the rows, settles
 * the second corner period and hands over to one branch per code family, which writes the unscaled
 * curve, its labels and the defaults it had to take. Branches that need a scale return it, and the
 * entry point applies it to the finished rows in one pass. Rows are written from index 1 upwards
 * without gaps, because a zero row marks the end for readers.
 */
#include "engineering/seismic/spectrum_table.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "platform/rt/strings.h"

namespace engineering {

namespace {

// Periods are built by repeated addition of 0.1 or 0.05, which binary fractions can't hold
// exactly; rounding to three decimals removes the drift.
float Round3(double t) { return static_cast<float>(std::nearbyint(t * 1000.0) / 1000.0); }

// The value is stored as computed from the unrounded period; its own rounding comes with the final
// scaling.
void Row(SpectrumTable& tb, int i, double t, double s, bool roundPeriod = true) {
    tb.T[i] = roundPeriod ? Round3(t) : static_cast<float>(t);
    tb.S[i] = static_cast<float>(s);
}

double Tdy(int& count, SpectrumInputs& in, SpectrumTable& tb) {
    // The thresholds are singles because TB is one: a TB of 0.6 is then not above 0.6f, whereas it
    // would be above the double 0.6.
    if (in.TA == 0) in.TA = in.TB > 0.6f ? 0.2 : (in.TB > 0.3f ? 0.15 : 0.1);
    const double tB = in.TB;
    Row(tb, 1, 0, 1.0);
    Row(tb, 2, in.TA, 2.5);
    Row(tb, 3, tB, 2.5);
    double t = tB;
    int i = 4;
    for (; i <= 50; ++i) {
        t += 0.1;
        const double s = 2.5 * std::pow(tB / t, 0.8);
        Row(tb, i, t, s);
        // Stops only when the curve is well past the first mode, has dropped under 0.7 and has at
        // least 24 rows. With TB 0.4 and T1 0 that is row 24 at 2.5 s, and the 5 s row becomes row
        // 25.
        if (t > 1.2 * in.T1 && s < 0.7 && i >= 24) break;
    }
    // When the loop runs out i is 51, so the minimum keeps the closing row directly after row 50.
    const int last = std::min(i, 50) + 1;
    Row(tb, last, 5.0, 2.5 * std::pow(tB / 5.0, 0.8));
    count = last;
    tb.L[5] = "Ta> T        Sa=1+1.5 T/Ta";
    tb.L[7] = "Ta< T < Tb   Sa=2.5";
    tb.L[8] = "                            0.8 ";
    tb.L[9] = "    T > Tb   Sa=2.5 (Tb / T)";
    return in.I * in.A;
}

double Ubc(SpectrumInputs& in, SpectrumTable& tb) {
    if (in.Ca == 0) in.Ca = 0.4;
    const double cv = in.A;
    // Overwrites any given TB: Cv / T must equal 2.5 Ca where the plateau ends. Cv 0.4 and Ca 0.4
    // give TB 0.4 and TA 0.08.
    in.TB = static_cast<float>(cv / (2.5 * in.Ca));
    in.TA = 0.2 * in.TB;
    Row(tb, 1, 0, in.Ca);
    Row(tb, 2, in.TA, 2.5 * in.Ca);
    Row(tb, 3, in.TB, 2.5 * in.Ca);
    double t = in.TB;
    for (int i = 4; i <= 30; ++i) {
        t += 0.1;
        Row(tb, i, t, cv / t);
    }
    Row(tb, 31, 5.0, cv / 5.0);
    tb.L[3] = "Ts= Cv / (2.5 Ca), To=0.2 Ts";
    tb.L[5] = "To > T        Sa=Ca (1+1.5 T/Ta)";
    tb.L[7] = "To < T < Ts   Sa=2.5 Ca";
    tb.L[9] = "     T > Ts   Sa= (Cv / T)";
    return in.I;
}

double Eurocode(SpectrumInputs& in, SpectrumTable& tb) {
    // Rx is only filled in for later readers; no row of this branch uses it.
    if (in.Rx == 0) in.Rx = 5.0;
    if (in.Damping == 0) in.Damping = 0.05;
    const double eta = std::nearbyint(std::sqrt(7.0 / (2.0 + 100.0 * in.Damping)));
    double sf = 1.0, ta = 0.1;
    if (in.TB > 0.6f) {
        sf = 0.9;
        ta = 0.2;
    } else if (in.TB > 0.4f) {
        ta = 0.15;
    }
    if (in.TA == 0) in.TA = ta;
    const double tB = in.TB, td = 3.0, plateau = 2.5 * sf * eta;
    Row(tb, 1, 0, sf);
    // Half-way point of the rising line between S at period 0 and the plateau at TA.
    Row(tb, 2, in.TA / 2, sf * (1 + 0.5 * (2.5 * eta - 1)));
    Row(tb, 3, in.TA, plateau);
    Row(tb, 4, tB, plateau);
    double t = tB;
    for (int i = 5; i <= 30; ++i) {
        t += 0.1;
        // Falls with 1/T up to 3 s and with 1/T² beyond; both forms give plateau · tB / td at 3 s,
        // so the curve has no jump. A plateau of 2.5 with tB 0.4 gives 0.333 there and 0.12 at 5
        // s.
        Row(tb, i, t, t < td ? plateau * tB / t : plateau * (tB / td) * (td / t) * (td / t));
    }
    Row(tb, 31, 5.0, plateau * (tB / td) * (td / 5.0) * (td / 5.0));
    tb.L[5] = "0 <T<Ta  Sd=S1·(1+T/Ta·(N1·2.5-1))";
    tb.L[7] = "Ta<T<Tb  Sd=2.5";
    tb.L[8] = "                                   K2";
    tb.L[9] = "  Tb<T   Sd=2.5·S1·N1·(Tb/Td)·(Td/T)";
    return in.I * in.A;
}

// A zero in any of the five inputs makes all scaled values zero while the periods remain.
double SnipFactor(const SpectrumInputs& in) { return in.Rx * in.A * in.I * in.Ko * in.Kw; }

double Snip1991(SpectrumInputs& in, SpectrumTable& tb) {
    if (in.TA == 0) in.TA = in.TB > 0.6f ? 0.2 : (in.TB > 0.3f ? 0.1 : 0.08);
    // The start value is capped at the plateau: TA 0.05 gives 1.75, while 0.1 would give 2.5 and
    // is held at 2.2.
    Row(tb, 1, 0, std::min(1 + 15 * in.TA, 2.2));
    Row(tb, 2, in.TA, 2.2);
    Row(tb, 3, in.TB, 2.2);
    double t = in.TB;
    int i = 4;
    for (; i <= 40; ++i) {
        t += 0.05;
        const double s = 0.7 / t;
        Row(tb, i, t, s);
        if (t > 1.5 * in.T1 && s < 0.8) break;
    }
    // The closing row stands at a whole second more than 1 s past the last point: a stop at 0.9 s
    // gives 2 s and the value 0.35.
    const double tn = std::floor(t) + 2;
    Row(tb, std::min(i, 40) + 1, tn, 0.7 / tn);
    return SnipFactor(in);
}

double Snip2001(SpectrumInputs& in, SpectrumTable& tb) {
    if (in.TA == 0) in.TA = 0.1;
    Row(tb, 1, 0, std::min(1 + 15 * in.TA, 2.5));
    Row(tb, 2, in.TA, 2.5);
    // The corner is fixed at 0.4 s in this branch; in.TB plays no part.
    Row(tb, 3, 0.4, 2.5);
    double t = 0.4;
    int i = 4;
    for (; i <= 40; ++i) {
        t += 0.1;
        const double s = 2.5 * std::pow(0.4 / t, 0.5);
        Row(tb, i, t, s);
        if (t > 1.5 * in.T1 && s < 0.8) break;
    }
    // Repeats the last point up to row 40, so no zero row ends the table early. With a small T1
    // the loop stops at row 39, at 4.0 s.
    for (int k = i + 1; k <= 40; ++k) {
        tb.T[k] = tb.T[i];
        tb.S[k] = tb.S[i];
    }
    tb.L[5] = "T  < Tb       Sa=2.5";
    tb.L[6] = "                             0.5 ";
    tb.L[7] = "Tb < T        Sa=2.5 (0.4 / T)";
    return SnipFactor(in);
}

double Snip2006(SpectrumInputs& in, SpectrumTable& tb) {
    // This shape has no rising branch; the plateau starts at period 0, so a given TA is cleared.
    in.TA = 0;
    const double m = in.TB > 0.9f ? 1.2 : (in.TB > 0.7f ? 1.0 : 0.8);
    Row(tb, 1, 0, 2.5);
    Row(tb, 2, in.TB, 2.5);
    double t = in.TB;
    int i = 3;
    for (; i <= 40; ++i) {
        t += 0.1;
        double s = 2.5 * in.TB / t;
        // From here the curve stays flat at the floor m. TB 0.4 and T1 0 reach it at 1.3 s, since
        // 1.0 / 1.3 is below 0.8, and the closing row repeats it at 3 s.
        if (t > 1.5 * in.T1 && s < m) {
            Row(tb, i, t, m);
            break;
        }
        Row(tb, i, t, s);
    }
    Row(tb, std::min(i, 40) + 1, std::floor(t) + 2, m);
    tb.L[5] = "0 <T<Tb  Sd=2.5";
    tb.L[7] = "  Tb<T   Sd=2.5·(" + rt::LTrim(common::StrDot(static_cast<float>(2.5 * in.TB))) + "/T)";
    return SnipFactor(in);
}

void Azerbaijan(SpectrumInputs& in, SpectrumTable& tb) {
    if (in.TA == 0) in.TA = 0.1;
    const double tB = in.TB;
    Row(tb, 1, 0, 1.0);
    Row(tb, 2, in.TA, 2.5);
    Row(tb, 3, tB, 2.5);
    double t = tB;
    int i = 4;
    bool stopped = false;
    for (; i <= 40; ++i) {
        t += 0.1;
        const double s = 2.5 * std::pow(tB / t, 0.5);
        if (s < 0.7) {
            // The floor row is set half a second later than the point that fell below 0.7; tB 0.2
            // falls below at 2.6 s and gets its row at 3.1 s.
            Row(tb, i, t + 0.5, 0.7);
            stopped = true;
            break;
        }
        Row(tb, i, t, s);
    }
    if (!stopped) Row(tb, 41, t + 0.5, 0.7);
    tb.L[5] = "T  < Ta       Sa=1+1.5 T/Ta";
    tb.L[7] = "Ta < T < Tb   Sa=2.5";
    tb.L[8] = "                             0.5 ";
    tb.L[9] = "Tb < T        Sa=2.5 (Tb / T)";
}

void Iran(SpectrumInputs& in, SpectrumTable& tb) {
    if (in.TA < 0.1) in.TA = 0.1;
    const double tB = in.TB;
    const bool high = in.A > 0.27;
    double s = 1.5;
    if (tB >= 0.6) s = high ? 1.75 : (tB < 0.8 ? 1.75 : 2.25);
    double so = 1.0;
    if (tB >= 0.6) so = tB < 0.9 ? 1.1 : (in.A < 0.3 ? 1.3 : 1.1);
    auto factor = [&](double t) {
        if (t <= tB) return 1.0;
        // The divisor can't be zero, as t lies strictly between tB and 4 here. In a high zone with
        // tB 0.5, t 2.25 gives 1 + 0.7 · 1.75 / 3.5 = 1.35.
        if (t < 4) return 1 + (high ? 0.7 : 0.4) * (t - tB) / (4 - tB);
        return high ? 1.7 : 1.4;
    };
    Row(tb, 1, 0, so);
    Row(tb, 2, in.TA, s + 1);
    Row(tb, 3, tB, s + 1);
    double t = tB;
    for (int i = 4; i <= 40; ++i) {
        t += 0.1;
        Row(tb, i, t, tB / t * factor(t) * (s + 1));
    }
    const bool english = common::Language.EnglishFlag != 0;
    const std::string zone = english ? "ZONE" : "BOLGE";
    tb.L[17] = "              S= " + common::FormatNum(s, "#0.0#") + ", So= " + common::FormatNum(so, "#0.0#");
    tb.L[18] = "T  < To       B= N·(So + (S - So + 1))·(T/To)";
    tb.L[19] = "To < T < Ts   B= N·(S + 1)";
    tb.L[20] = "     T > Ts   B= N·(S + 1)·(Ts/T)";
    tb.L[21] = "I. ve II. " + zone + "   : T<Ts => N=1";
    tb.L[22] = "T>Ts & T<4s. => N= 0.7×(T-Ts)/(4-Ts)+1";
    tb.L[23] = "T>Ts & T>4s  => N=1.7";
    tb.L[24] = "III. ve IV. " + zone + " : T<Ts => N=1";
    tb.L[25] = "T>Ts & T<4s. => N= 0.4×(T-Ts)/(4-Ts)+1";
    tb.L[26] = "T>Ts & T>4s  => N=1.4";
}

void NewCodes(SpectrumInputs& in, SpectrumTable& tb) {
    // A level outside 1 to 4 becomes 0 and so takes the default pair below, without reading the
    // tables.
    const int level = (in.Level >= 1 && in.Level <= 4) ? in.Level : 0;
    double sds = level ? in.Sds[level] : 0, sd1 = level ? in.Sd1[level] : 0;
    // Sds is a divisor, so a zero replaces both values, even a given Sd1; the defaults give
    // corners of 0.08 s and 0.4 s.
    if (sds == 0) {
        sds = 1.0;
        sd1 = 0.4;
    }
    const double ta = 0.2 * sd1 / sds, tB = sd1 / sds;
    Row(tb, 1, 0, 0.4 * sds);
    Row(tb, 2, ta, sds);
    Row(tb, 3, tB, sds);
    Row(tb, 4, tB + 0.05, sd1 / (tB + 0.05));
    Row(tb, 5, tB + 0.10, sd1 / (tB + 0.10));
    double t = tB + 0.10, step = 0.1;
    for (int i = 6; i <= 40; ++i) {
        t += step;
        Row(tb, i, t, sd1 / t, false);
        // The step doubles once past 2 s, so that 40 rows reach about 6 s. The exact comparison
        // works because step only ever holds these two literals. The first row beyond TL is still
        // written before the loop ends.
        if (t > 2.0 && step == 0.1) {
            step = 0.2;
        } else if (t > in.TL) {
            break;
        }
    }
    tb.L[3] = "T  < Ta       Sae=(0.4 + 0.6· T/Ta)·Sds";
    tb.L[5] = "Ta < T < Tb   Sae=Sds";
    tb.L[7] = "Tb < T < Tl=" + common::FormatNum(in.TL, "#0.#") + " Sae=Sdı/T";
    tb.L[9] = "     T > Tl   Sae=Sdı·Tl/T²";
    tb.L[11] = "Ta=0.2·Sdı/Sds, Tb=Sdı/Sds";
}

}  // namespace

void SpectrumFormulaText(int kind, int& count, SpectrumInputs& in, SpectrumTable& tb) {
    for (int i = 1; i <= 50; ++i) {
        tb.T[i] = 0;
        tb.S[i] = 0;
    }
    count = 40;
    // Must precede the dispatch, since the branches step from TB and several divide by it.
    if (in.TB == 0) in.TB = 0.4f;
    // With 0.1 the scaling below only rounds to three decimals; the branches without a return
    // value rely on this.
    double f = 0.1;
    switch (kind) {
        case 2: f = Ubc(in, tb); break;
        case 3: f = Eurocode(in, tb); break;
        case 4: f = Snip1991(in, tb); break;
        case 5: f = Snip2001(in, tb); break;
        case 6: f = Snip2006(in, tb); break;
        case 7: Azerbaijan(in, tb); break;
        case 9: Iran(in, tb); break;
        case 8:
        case 10:
        case 11: NewCodes(in, tb); break;
        default: f = Tdy(count, in, tb); break;
    }
    // Rounds the raw value before scaling: 2.5 becomes 2500, then f 0.1 gives 2.5 and f 0.4 gives
    // 10.
    for (int i = 1; i <= count; ++i)
        tb.S[i] = static_cast<float>(f * std::nearbyint(1000.0 * tb.S[i]) / 100.0);
    if (in.MasonryFlag >= 1)
        tb.L[11] = common::LangText("Yığma yapılarda Sa=2.5 alınmıştır.", "Masonry building accept Sa=2.5 ");
}

// Takes the type, one more than the kind above. An unlisted type gets no title, although an
// unlisted kind is still filled as TDY.
std::string SpectrumTitleSuffix(int type) {
    using common::LangText;
    switch (type) {
        case 2: return " (TDY SPECTRUM)";
        case 3: return " (UBC97 SPECTRUM)";
        case 4: return " (EUROCODE SPECTRUM)";
        case 5: return " (SNIP 1991 SPECTRUM)";
        case 6: return " (SNIP 2001 SPECTRUM)";
        case 7: return " (SNIP 2006 SPECTRUM)";
        case 8: return " (" + LangText("AZERBAYCAN CODE 2010 SPEKTRUM", "AZERBAYCAN CODE 2010 SPECTRUM") + ")";
        case 9: return " (" + LangText("TBDY 2018 SPEKTRUM", "TBDY CODE 2018 SPECTRUM") + ")";
        case 10: return " (" + LangText("IRAN 2018 SPEKTRUM", "IRANIAN CODE 2018 SPECTRUM") + ")";
        case 11: return " (" + LangText("IBC 2015 SPEKTRUM", "IBC CODE 2015 SPECTRUM") + ")";
        case 12: return " (" + LangText("ASCE7 SPEKTRUM", "ASCE7 CODE SPECTRUM") + ")";
        default: return "";
    }
}

}  // namespace engineering
