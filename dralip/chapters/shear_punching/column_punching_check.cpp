/*
 * Judges whether the slab at one column resists punching and turns the result into the lines of
 * its printed block. PunchingCaseSums gathers the force and moments of the load cases;
 * DecideColumnPunching combines them, compares demand with resistance and, on failure, either
 * designs punching bars or scales up the slab thickness. ColumnPunchingBlock then formats that
 * outcome. The bar codes have to be decoded with DecodePunchingBars beforehand, since the design
 * reads the bar count and zone length from its input. No state is kept here, but the block reads
 * the project's global unit factors and texts.
 */
#include "dralip/chapters/shear_punching/column_punching_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/punching/punching_case_forces.h"
#include "model/settings/options_file.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::shear_punching {

namespace {

using common::LangText;

// Shortest text of v with a leading blank when v is not negative.
std::string Num(double v) { return (v >= 0 ? " " : "") + common::StrDot(v); }

// Shortest text of v without leading blanks.
std::string Plain(double v) { return rt::LTrim(rt::Str(v)); }

std::string Fn(double v, const char* pattern) { return common::FormatNum(v, pattern); }

// Cut (not rounded) to two decimals when above 0.
double CutTwo(double v) { return v > 0 ? std::floor(v * 100) / 100 : v; }

}  // namespace

// Splits the two packed codes by division and remainder. Bar code 1510 gives spacing 15 and
// diameter 10; zone code 2060 gives 2 rows and a length of 60. A bar code under 100 carries no
// spacing, so 20 cm is taken, which also keeps a zero out of the division for the count.
PunchingBars DecodePunchingBars(std::int32_t barCode, std::int32_t zoneCode) {
    PunchingBars b;
    const std::int32_t hundreds = barCode / 100;
    b.Spacing = hundreds == 0 ? 20 : hundreds;
    b.Diameter = barCode - 100 * hundreds;
    b.Rows = zoneCode / 1000;
    b.ZoneLength = zoneCode - 1000 * b.Rows;
    // Spacing is a double, so the floor drops an incomplete last step, and the added 1 is the bar
    // at the start of the row: 60 / 15 gives 5 bars a row, 10 in 2 rows.
    b.Count = (static_cast<std::int32_t>(std::floor(b.ZoneLength / b.Spacing)) + 1) * b.Rows;
    return b;
}

engineering::PunchingCaseForces PunchingCaseSums(float finiteElementFlag, const model::VerticalMemberRecord& column,
                                                 const model::VerticalMemberRecord* upper,
                                                 std::span<const FramingEnds> members) {
    // The two sources exclude each other: with the column's own forces the members are not read at
    // all, otherwise column and upper are ignored. If no member adds, the sums stay at their
    // initial values.
    if (engineering::PunchingTakesColumnForces(finiteElementFlag)) return engineering::ColumnCaseForces(column, upper);
    engineering::PunchingCaseForces sums;
    for (const FramingEnds& m : members)
        if (m.Adds && m.Record != nullptr) engineering::AddMemberEndForces(*m.Record, m.AtStart, m.AtEnd, m.CosB, m.SinB, sums);
    return sums;
}

// Element 0 stays false, so the array is indexed by the side number itself. PunchingZonePerimeter
// pairs sides 4 and 2 along b, and 1 and 3 along hc.
std::array<bool, 5> OpenPunchingSides(const ColumnPunchingInput& in) {
    std::array<bool, 5> open{};
    for (std::size_t s = 1; s <= 4; ++s) open[s] = in.RealBeamSideMember[s] <= 0 && in.SideMember[s] > 0;
    return open;
}

double PunchingZonePerimeter(std::int32_t wallDirections, double b, double hc, double z, const std::array<bool, 5>& open) {
    if (hc == 0) hc = b;
    if (wallDirections == 0) {
        // The zone edge is a run of diagonals joined by 25 cm straight pieces, hence the 12.5 and
        // 25 taken off the reaches. With all sides open, b = 45, hc = 85 and z = 50 give xo = 60,
        // yo = 80, a diagonal of 100 and Ub = 4 * 100 + 100 = 500 cm.
        const int nx = int(open[4]) + int(open[2]), ny = int(open[1]) + int(open[3]);
        const double xo = nx == 2 ? b / 2 + z - 12.5 : nx == 1 ? b + z - 25 : 0;
        const double yo = ny == 2 ? hc / 2 + z - 12.5 : ny == 1 ? hc + z - 25 : 0;
        const double diag = std::hypot(xo, yo);
        if (nx == 2) return ny == 2 ? 4 * diag + 100 : 2 * diag + 75;
        if (nx == 1) return ny == 2 ? 2 * diag + 75 : diag + 50;
        if (ny == 2) return 4 * z + 2 * hc + 50;
        if (ny == 1) return 2 * z + 2 * hc + b + 25;
        return 0;
    }
    const double diag = std::nearbyint(std::hypot(z, z));  // halves to even
    double Ub = 50;
    // Each open long side adds its strip and two ends; an end is the diagonal when the
    // neighbouring side is open too, else plain z. With hc = 25, z = 50 and all sides open the
    // diagonal 70.71 rounds to 71, so each side adds 150 + 142 = 292 and Ub is 634.
    if (wallDirections == 1) {
        const double a = open[4] ? diag : z, c = open[2] ? diag : z;
        for (const std::size_t s : {1u, 3u})
            if (open[s]) Ub += 6 * hc + a + c;
    } else {
        const double a = open[1] ? diag : z, c = open[3] ? diag : z;
        for (const std::size_t s : {4u, 2u})
            if (open[s]) Ub += 6 * b + a + c;
    }
    return Ub;
}

ColumnPunchingOutcome DecideColumnPunching(const ColumnPunchingInput& in, const engineering::PunchingCaseForces& sums) {
    ColumnPunchingOutcome out;
    const engineering::PunchingSection& s = in.Section;
    // cm times kgf/cm² times cm gives kgf, and the 1000 turns it into t: Up = 200, fctd = 10 and d
    // = 25 give 50 t.
    out.Vp = s.Up * in.fctd * in.d / 1000;
    out.Rows = engineering::PunchingCombinations(sums, in.Factors, s.Angle);
    out.Verdict = engineering::GoverningPunching(out.Rows, s, out.Vp, in.Factors);
    const engineering::PunchingVerdict& v = out.Verdict;
    // A section without resistance is never reported as passing.
    out.NoResistance = !(out.Vp > 0);
    // Demand equal to resistance passes, as in the printed verdict lines. One failing direction is
    // enough to fail the column.
    const bool fails = out.NoResistance || v.Vdx > v.Vpx || v.Vdy > v.Vpy;
    out.Result = fails ? 1 : 0;
    if (!fails) return out;
    // Bars are considered only if the slab is at least 25 cm thick, both directions stay under 1.5
    // times their resistance, and the column carries a bar area and a bar code. If one condition
    // is missing, Result stays 1 and the thickness branches below apply.
    out.DesignRebar = !out.NoResistance && in.h >= 25 && v.Vdx < 1.5 * v.Vpx && v.Vdy < 1.5 * v.Vpy &&
                      in.PunchingRebarArea > 0 && (s.NodeKind == 1 || s.NodeKind == 2) && in.PunchingBarCode > 0;
    if (out.DesignRebar) {
        out.Result = 0;
        const double ex = v.Vdx - v.Vpx, ey = v.Vdy - v.Vpy;
        out.DeltaV = ey >= ex ? ey : ex;
        const double fd = in.fctd * in.d / 1000;
        out.DesignValid = in.fyd > 0 && fd > 0;
        if (out.DesignValid) {
            // fd is the resistance of one cm of perimeter. With fctd = 10 and d = 25 it is 0.25 t,
            // so an excess of 5 t asks for 20 cm more perimeter, and at fyd = 4000 for 1.25 cm² of
            // steel.
            out.UpRequired = s.Up + out.DeltaV / fd;
            out.Asb = out.DeltaV * 1000 / in.fyd;
        }
        out.Ub = PunchingZonePerimeter(s.DirectionCode, s.ColumnWidth, in.ColumnDepth, in.Bars.ZoneLength,
                                       OpenPunchingSides(in));
        out.VpxR = v.GammaX * in.fctd * out.Ub * in.d / 1000;
        out.VpyR = v.GammaY * in.fctd * out.Ub * in.d / 1000;
        if (in.Factors.Aci) out.VpxR *= v.BetaX, out.VpyR *= v.BetaY;
        // Squared mm over 127.3 is the bar's area in cm² (10 mm gives 0.79), and each bar counts
        // twice: 10 such bars provide 15.7 cm².
        out.Provided = 2 * in.Bars.Count * in.Bars.Diameter * in.Bars.Diameter / 127.3;
    } else if (v.Vdy > v.Vpy && v.Vpy > 0) {
        // The thickness grows in proportion to the overload: 20 cm with Vd = 24 and Vp = 20 gives
        // 24 cm. The test on the resistance keeps a zero out of the division.
        out.Hrequired = in.h * v.Vdy / v.Vpy;
    } else if (v.Vdx > v.Vpx && v.Vpx > 0) {
        out.Hrequired = in.h * v.Vdx / v.Vpx;
    }
    return out;
}

std::vector<std::string> ColumnPunchingBlock(const std::string& title, const ColumnPunchingInput& in,
                                             const ColumnPunchingOutcome& out) {
    const engineering::PunchingSection& s = in.Section;
    const engineering::PunchingVerdict& v = out.Verdict;
    const bool aci = in.Factors.Aci;
    const double F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor,
                 S = model::Options.StressUnitFactor;
    const std::string& fu = model::Options.ForceUnitText;
    // Element 0 is unused so that the index is the line number. The highest line written is 18,
    // the seismic note after a reinforcement design, so 19 entries just suffice.
    std::vector<std::string> L(19);  // lines 1..18
    L[1] = title;
    L[2] = "D=" + Num(in.h) + " cm  d=" + Num(in.d) + " cm  Up=" + Fn(s.Up, "###0.0#") + " cm";
    L[3] = "Ac =" + Fn(in.Ac / 10000, "###0.0###") + "m²  Ex =" + Fn(s.Xc, "###0.0") + "cm  Ey =" + Fn(s.Yc, "###0.0") + "cm";
    L[4] = "Ex =" + Fn(s.Xc, "###0.0") + "cm  Ey =" + Fn(s.Yc, "###0.0") + "cm" + " fctd =" + Fn(S * in.fctd, "###0.0") +
           model::Options.StressUnitText;
    L[5] = "Ix =" + Fn(s.Ix / 1e8, "####0.0#####") + "m4   Iy =" + Fn(s.Iy / 1e8, "####0.0#####") + "m4";
    L[6] = "Xt=" + Num(CutTwo(std::fabs(s.Xt - s.Xc))) + " cm    Yt=" + Num(CutTwo(std::fabs(s.Yt - s.Yc))) + " cm" +
           "  \xE2x=" + Plain(v.BetaX) + ",  \xE2y=" + Plain(v.BetaY);
    if (aci)
        L[7] = "Vd =" + Fn(F * (v.Vdy >= v.Vdx ? v.Vdy : v.Vdx), "#####0.0#") + fu;
    else
        L[7] = "Vdx=" + Fn(F * v.Vdx, "#####0.0#") + "  Vdy=" + Fn(F * v.Vdy, "#####0.0#") + fu;
    L[8] = "Mx =" + Fn(M * v.MomentX, "#####0.0#") + "  My =" + Fn(M * v.MomentY, "#####0.0#") +
           model::Options.MomentUnitText;
    L[9] = "Yx=" + Fn(v.GammaX, "#0.0##") + "   Yy=" + Fn(v.GammaY, "#0.0##");
    // The literals are split before "d" and "fctd" because these letters are hex digits and would
    // otherwise be read as part of the escape in front of them.
    L[10] = aci ? "Vxd = Vd + Y\xB7(Mx\xB7Xt/Ix)\xB7Up\xB7" "d < Vp = \xE2\xB7" "fctd\xB7Up\xB7" "d" : "Vp = Y \xB7 fctd \xB7 Up \xB7 d > Vd";
    const std::string failText = out.DesignRebar ? LangText(" ZIM. Don. Gerekli", " Punching ReBar required")
                                                 : LangText(" ZIM. YETERSIZ !!", " PUNCH NOT OK.!!");
    const auto verdict = [&](const char* name, double Vd, double Vpv) {
        std::string t = std::string(name) + common::FieldNum(F * Vd, 7, 2) + fu;
        if (out.NoResistance) return t + "  Vp=      -";  // no resistance: no verdict
        if (Vd > Vpv) return t + "> Vp=" + common::FieldNum(F * Vpv, 7, 2) + fu + failText;
        return t + "< Vp=" + common::FieldNum(F * Vpv, 7, 2) + fu + LangText(" ZIM. YETERLI.", " PUNCH OK.");
    };
    L[11] = verdict("Vxd=", v.Vdx, v.Vpx);
    L[12] = verdict("Vyd=", v.Vdy, v.Vpy);
    int last = 14;
    if (out.DesignRebar) {
        last = 17;
        // Without valid design strengths UpRequired and Asb were never computed; a dash is printed
        // in place of their initial 0.
        const auto orDash = [&](double value, const char* pattern) {
            return out.DesignValid ? Fn(value, pattern) : std::string("-");
        };
        L[13] = LangText("ZIMBALAMA DAYANIMI, ZIMBALAMA DONATISI ILE SAGLANMISTIR.",
                         "THE PUNCHING STRENGTH IS PROVIDED BY THE PUNCHING REBAR");
        L[14] = LangText("Zimbalama donatisi:", "Punching rebar :   ") + Plain(in.Bars.Count) + "\xF8" +
                Plain(in.Bars.Diameter) + "/" + Plain(in.Bars.Spacing) + "=" + Fn(out.Provided, "###0.#") + "> Asb=" +
                (out.DesignValid ? common::FieldNum(out.Asb, 6, 2) : std::string("     -")) + " cm²";
        L[15] = LangText("Zimbalama cevresi: Up=", "Around of punching: Up=") + Fn(out.Ub, "###0.#") + "> " +
                orDash(out.UpRequired, "###0.#") + " cm";
        const auto design = [&](const char* name, double phi, double gamma, double VpR, const char* tail) {
            std::string t = name;
            if (aci) t += Fn(phi, "#0.##") + "×";
            return t + Fn(gamma, "#0.##") + "×" + Fn(in.fctd, "###0.#") + "×" + Fn(out.Ub, "###0.#") + "×" +
                   Fn(in.d, "###0.#") + "/1000 =" + Fn(VpR, "####0.##") + tail;
        };
        L[16] = design("Vpx=", v.BetaX, v.GammaX, out.VpxR, " > Vdx");
        L[17] = design("Vpy=", v.BetaY, v.GammaY, out.VpyR, " > Vdy");
    } else if (out.Result == 1) {
        std::string advice = " Vd > 1.5 * Vp ";
        // Below 25 cm the advice is the scaled thickness, but at most 25 cm, where
        // DecideColumnPunching begins to admit punching bars: a computed 30 prints as 25.
        if (in.h < 25) advice = out.Hrequired >= 25 ? "  H>=25cm" : "  H>=" + Fn(out.Hrequired, "##0.0") + "cm";
        L[14] = LangText("PLAK YUKSEKLIGINI ARTIRIN.", "1-INCREASE SLAB THICKNESS") + advice;
    }
    int count = 17;
    if (in.D > 0 && in.StrengthSeismicCode) {
        // D is stored in single precision: its text is the single's.
        const std::string d = rt::LTrim(rt::Str(static_cast<float>(in.D)));
        L[std::size_t(last + 1)] = LangText("Deprem tesirleri, D=" + d + " ile çarpılmaktadır.",
                                            "Seismic effects are multiplied by D=" + d);
        count = std::max(count, last + 1);
    }
    L.resize(std::size_t(count) + 1);
    return L;
}

}  // namespace dralip::shear_punching
