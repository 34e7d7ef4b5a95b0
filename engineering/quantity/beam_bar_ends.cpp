/*
 * Works out the bar lengths and counts of one beam run. BeamBarLengthsOf first gets both end
 * allowances from BeamRunBarEnd, adds them to the run's length for each bar line, and then counts
 * stirrups and web-bar ties, with a BeamBarRules value choosing where the two take-offs differ.
 * Lengths along the run are in m, section sizes and spacings in cm and main bar diameters in mm,
 * so most constants also convert units.
 */
#include "engineering/quantity/beam_bar_ends.h"

#include <algorithm>
#include <cmath>

namespace engineering {

BeamBarEnd BeamRunBarEnd(bool continues, double outer, double inner, double lap, double depth, double cover, double d2,
                         bool confined) {
    BeamBarEnd e;
    e.WebPart = std::min(outer, 0.7);
    if (continues) {
        e.Lap = lap + outer;
        e.Extension = outer;
    } else if (outer + inner > 1.5 && confined) {
        // 0.05 * d2 is fifty diameters turned from mm into m: d2 = 20 and inner = 0.8 leave 1.0 -
        // 0.8 = 0.2 beyond the face.
        e.Lap = e.Extension = e.WebPart = 0.05 * d2 - inner;
    } else {
        e.Lap = e.Extension = depth - 3 * cover / 100 + std::min(outer, 0.7);
    }
    return e;
}

const BeamBarRules& ScreenBeamBarRules() {
    // The values are positional and follow the order of the fields in BeamBarRules.
    static const BeamBarRules rules{false, false, true};
    return rules;
}

const BeamBarRules& PrintedBeamBarRules() {
    static const BeamBarRules rules{true, true, false};
    return rules;
}

namespace {

constexpr double LengthTolerance = 1e-5;  // m
constexpr double CountTolerance = 1e-4;   // spacings

// A length of 4.6999998 m at 10 cm gives 46.999998 spacings, which floor alone would cut to 46;
// the tolerance makes it 47.
double WholeSpacings(double lengthM, double spacingCm) { return std::floor(lengthM * 100 / spacingCm + CountTolerance); }

}  // namespace

double BeamStirrupCount(double L, double h, double se, double sm) {
    if (se > 0) {
        // For h = 50 and se = 10, E is 22 and the end zones take 2.2 m. A run of 5 m leaves 2.8 m,
        // which at sm = 20 adds 14, so the count is 36.
        const double E = 2 * std::floor(2 * h / se) + 2;
        if (L - se * E / 100 >= 0.5 - LengthTolerance) return E + WholeSpacings(L - se * E / 100, sm);
        return WholeSpacings(L, se);
    }
    return sm > 0 ? WholeSpacings(L, sm) : 0;
}

BeamBarLengths BeamBarLengthsOf(const BeamBarInput& in, const BeamBarRules& rules) {
    BeamBarLengths out;
    const double c = in.Cover, phi = in.SpanDiameter;
    double eWeb[2], eSpan[2], eTop[2];
    for (int i = 0; i < 2; ++i) {
        // The anchorage in diameters times phi in mm needs the 0.001 to become m: 40 diameters of
        // 16 mm are 0.64 m.
        const BeamBarEnd e = BeamRunBarEnd(in.Neighbour[i], in.W[i], in.O[i], in.Anchorage * 0.001 * phi, in.H / 100, c,
                                           phi, in.ColumnFlag[i]);
        eWeb[i] = e.WebPart;
        eSpan[i] = e.Lap;
        eTop[i] = e.Extension;
    }
    const double NL1 = in.NeighbourLength[0], NL2 = in.NeighbourLength[1];
    out.Montage = in.L + eTop[0] + eTop[1];
    out.Span = in.L + eSpan[0] + eSpan[1];
    out.Web = in.L + eWeb[0] + eWeb[1] - 2 * c / 100;
    out.Bent = NL1 / 4 + in.L + NL2 / 4 + 0.0082 * in.H;
    if (rules.BentBarsOverTheEndExtensions) out.Bent += eTop[0] + eTop[1];
    // The test must follow the end extensions, since they can carry the length past 12 m.
    if (out.Bent > 12) out.Bent += in.H / 100;
    out.Left = in.Ln / 4 + in.O[0] + NL1 / 4 + eTop[0];
    out.Right = in.Ln / 4 + in.O[1] + NL2 / 4 + eTop[1];
    if (in.LineMember) return out;
    const double sEnd = in.SpacingEnd, sMid = in.SpacingMiddle == 0 ? 30 : in.SpacingMiddle;
    double T = 0;
    if (!rules.CountsToTheNearest) {
        T = BeamStirrupCount(in.Ln, in.H, sEnd, sMid);
    } else {
        double nEnd = 0, z = 0;
        if (sEnd > 0) {
            nEnd = 2 * std::floor(2 * in.H / sEnd) + 2;
            z = sEnd * nEnd / 100;
        }
        if (in.Ln - z >= 0.5) T = std::nearbyint((in.Ln - z) * 100 / sMid) + nEnd;
        else T = std::nearbyint(in.Ln * 100 / (sEnd > 0 ? sEnd : sMid));
    }
    out.StirrupCount = in.StirrupSets * (T + 2);
    const double hook = std::max(0.1, in.StirrupDiameter * in.HookFactor / 100);
    const double cp = c - 1.5, sets = in.StirrupSets;
    // One set goes round the whole section; with more, each set spans sets / (sets + 1) of the
    // inner width. For H = 50, bw = 30 and c = 3, cp is 1.5 and two sets give 2 * (47 + 18) / 100
    // = 1.30 m each, plus hooks.
    if (sets < 2) out.Stirrup = 2 * ((in.H + in.bw) - 4 * cp) / 100 + 2 * hook;
    else out.Stirrup = 2 * ((in.H - 2 * cp) + sets * (in.bw - 2 * cp) / (sets + 1)) / 100 + 2 * hook;
    if (in.TieSpacing >= 1 && in.WebCount * in.WebDiameter > 0 && !(!in.AnyColumn && in.TieSuppressed)) {
        const double width = rules.TieWidthInWholeCentimetres ? std::floor(in.bw - 2 * cp) : in.bw - 2 * cp;
        // The finished length is cut to whole centimetres under both rules; the rule only decides
        // whether the width is cut beforehand.
        out.Tie = std::floor(width + 2 * in.HookFactor * in.StirrupDiameter) / 100;
        out.TieCount = rules.CountsToTheNearest ? std::nearbyint(in.WebCount * (std::nearbyint(in.Ln * 100 / in.TieSpacing) + 2))
                                                : in.WebCount * (WholeSpacings(in.Ln, in.TieSpacing) + 2);
    }
    return out;
}

double BeamBarCount(const BeamBarInput& in, double value) {
    return in.LineMember && value > 0 ? in.bw / value : value;
}

}  // namespace engineering
