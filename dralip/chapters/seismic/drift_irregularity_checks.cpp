/*
 * Prints three storey checks (drift limit, torsional irregularity, soft storey) as four tables
 * each, for the X and Y directions with plus and minus 5 % eccentricity. The row builders share
 * one path: the lower ends of the storey are found first, then the displacements at its two end
 * points, then the drifts, and from these the ratio of the check. While they build the text, they
 * also gather flags and maxima in the caller's results. The drift points, the displacement factor
 * and the analysis results are shared state that must be filled before printing.
 */
#include "dralip/chapters/seismic/drift_irregularity_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

using common::LangText;

namespace {

const model::SeismicResultsState& Results() { return model::SeismicResults; }
// Clamped to the table size, so loops over 1 to Rows() stay inside the diaphragm tables even with
// a bad count.
long Rows() { return std::clamp<long>(Results().DiaphragmCount, 0, model::MaxDiaphragmRows); }
// Row 0 is accepted, because a link of 0 leads there.
bool Row(long r) { return r >= 0 && r <= model::MaxDiaphragmRows; }
double Elevation(long r) { return Row(r) ? Results().DiaphragmLevel[r] : 0.0; }
// A link outside the model is clamped into 0 to Rows().
long Below(long r) { return Row(r) ? std::clamp<long>(Results().DiaphragmLinkA[r], 0, Rows()) : 0; }
// The row whose stiffness the soft storey check compares with; 0 means there is none and the ratio
// stays 0.
long Adjacent(long r) { return Row(r) ? std::clamp<long>(Results().DiaphragmLinkB[r], 0, Rows()) : 0; }

// The member number at end 1 or 2 of a row. Callers treat only a positive number as a member, so 0
// stands for an end without one.
double EndMember(bool y, long row, int end) {
    const auto& t = y ? DriftPoints.MembersY : DriftPoints.MembersX;
    return Row(row) ? t[static_cast<std::size_t>(row)][static_cast<std::size_t>(end)] : 0.0;
}

// The displacement of end e of row i's drift points, row k moving under case c.
double D(bool y, long i, long k, int e, int c) {
    // The factor applies to each displacement alike, so it cancels in the torsion ratio but not in
    // the drift ratio.
    const double d = y ? StoreyPointDisplacementY(i, k, e, c) : StoreyPointDisplacementX(i, k, e, c);
    return d * DisplacementFactor;
}

// Both ends start from the linked row below; an end with a member takes the row and elevation of
// that member's bottom instead. A row at 9.0 m whose ends reach down to 6.0 and 3.0 m gets heights
// 3 and 6 and a mean of 4.5. Index 0 of the arrays is unused, so that indices match the end
// numbers.
void EndHeights(bool y, long row, long& below1, long& below2, double& h1, double& h2, double& hm) {
    long below[3] = {0, Below(row), Below(row)};
    double z[3] = {0, Elevation(below[1]), Elevation(below[2])}, h[3] = {0, 0, 0};
    for (int e = 1; e <= 2; ++e) {
        const long m = static_cast<long>(EndMember(y, row, e));
        if (m > 0) DriftMemberBottom(m, below[e], z[e]);
        h[e] = Elevation(row) - z[e];
    }
    below1 = below[1], below2 = below[2], h1 = h[1], h2 = h[2];
    hm = (h1 + h2) / 2;
}

// The drifts of a row at its two ends under case c.
struct RowDrift {
    long Below[3] = {0, 0, 0};
    double H[3] = {0, 0, 0}, Hm = 0;
    double Top[3] = {0, 0, 0}, Bottom[3] = {0, 0, 0}, Delta[3] = {0, 0, 0}, Mean = 0;
};

RowDrift DriftOf(bool y, long i, int c) {
    RowDrift d;
    EndHeights(y, i, d.Below[1], d.Below[2], d.H[1], d.H[2], d.Hm);
    for (int e = 1; e <= 2; ++e) {
        d.Top[e] = D(y, i, i, e, c);
        // The same end point of row i, now moving with the row below, so that top and bottom are
        // compared at one place in plan even when the storeys differ in outline.
        d.Bottom[e] = D(y, i, d.Below[e], e, c);
        d.Delta[e] = std::fabs(d.Top[e] - d.Bottom[e]);
    }
    d.Mean = (d.Delta[1] + d.Delta[2]) / 2;
    return d;
}

// A right-aligned dash for a value that cannot be computed. The width must be at least 1.
std::string Dash(int width) { return std::string(static_cast<std::size_t>(width - 1), ' ') + "-"; }

// The top, separator and bottom rules of a section's tables.
struct Rules {
    std::string Top, Separator, Bottom;
};

// The widths must equal the field widths the row builders write, or the bars of rules and rows no
// longer line up.
Rules RulesOf(std::initializer_list<int> widths) { return {"   " + TopRule(widths), "   " + SeparatorRule(widths), "   " + BottomRule(widths)}; }

// Each text is ten characters long; with the blank before it, it fills the 11-wide last column.
std::string StoreyTypeText(bool basement) { return PrintableText(basement ? LangText("Bodrum kat", "  Basement") : LangText("Normal kat", "Normal sto")); }
// A storey exactly at the basement level counts as basement.
std::string StoreyType(double elevation, double basement) { return StoreyTypeText(!(elevation > basement)); }
// The torsion table compares the elevation as a single.
std::string SingleStoreyType(double elevation, double basement) { return StoreyTypeText(!(static_cast<float>(elevation) > basement)); }

// Each table stays whole on one page, in the text file too (there the new
// page only starts the line count again).
bool NoRoomFor(double margin) { return Engine.LineY > Engine.UsablePageHeight - margin; }

// The case numbers run from 1 to 4; 3 and 4 are the Y direction, which has a basement level of its
// own.
struct TableSettings {
    int Case = 1;
    bool Y = false;
    double Basement = 0;
};

struct Section {
    const char* TitleTr;
    const char* TitleEn;
    Rules Frame;
};

std::string DriftHeader() {
    std::string h = LangText("   ¡  Kat ¡(di)max(m)¡(ôi)max(m)¡(ôi)max/hi¡<veya>¡     Kontrol        ¡  kat tipi ¡",
                             "   ¡Story ¡(di)max(m)¡(ôi)max(m)¡(ôi)max/hi¡ <or> ¡     Check          ¡story type ¡");
    // Position 33 is 3 blanks, the columns of 6, 10 and 10 and their four bars. A change to an
    // earlier column moves it, and the new text must stay ten characters long.
    if (model::Options.SeismicCodeIndex() == 5) h.replace(33, 10, "  R·ôi/h  ");
    return h;
}

std::string DriftRow(const TableSettings& t, long i, double limit, DriftIrregularityResults& out) {
    const int code = model::Options.SeismicCodeIndex();
    const RowDrift d = DriftOf(t.Y, i, t.Case);
    const double R = code == 1 ? 1.0 : t.Y ? model::Model.BehaviourFactorY : model::Model.BehaviourFactorX;
    // The displacement columns show the end with the larger drift, while the ratio below comes
    // from the end with the larger drift per height. With drifts 0.004 over 3 m and 0.005 over 5 m
    // they show end 2, but the ratio is end 1's 0.00133 times R.
    const int m = d.Delta[2] > d.Delta[1] ? 2 : 1;
    double ratio = 0;
    bool defined = true;
    // Each end uses its own height only if both exceed 0.5; otherwise the mean height serves both.
    // If that is zero too, the ratio is undefined, prints as a dash and never counts as exceeded.
    if (d.H[1] > 0.5 && d.H[2] > 0.5) ratio = d.Delta[1] / d.H[1] > d.Delta[2] / d.H[2] ? R * d.Delta[1] / d.H[1] : R * d.Delta[2] / d.H[2];
    else if (d.Hm != 0) ratio = d.Delta[1] > d.Delta[2] ? R * d.Delta[1] / d.Hm : R * d.Delta[2] / d.Hm;
    else defined = false;
    const bool over = defined && ratio > limit;
    const bool basement = !(Elevation(i) > t.Basement);
    // A basement storey may print ">" but does not raise the flag; the maximum ratio below does
    // include it.
    if (over && !basement) out.DriftExceeded = 1;
    if (defined && out.MaxDriftRatio < ratio) out.MaxDriftRatio = ratio;
    const std::string check = code == 5 ? "   ¡        0.02        ¡ " : LangText("   ¡ 0.02/R veya 0.0035 ¡ ", "   ¡ 0.02/R  or  0.0035 ¡ ");
    return "   ¡" + common::StoreyRowLabel(i, 6) + "¡" + FieldNum(d.Top[m], 10, 7) + "¡" + FieldNum(d.Delta[m], 10, 7) + "¡" +
           (defined ? FieldNum(ratio, 10, 7) : Dash(10)) + "¡  " + (over ? ">" : "<") + PrintableText(check) + StoreyType(Elevation(i), t.Basement) + "¡";
}

std::string TorsionRow(const TableSettings& t, long i, DriftIrregularityResults& out, const std::vector<double>& shear) {
    RowDrift d = DriftOf(t.Y, i, t.Case);
    const double basementX = model::Model.SeismicLoadLevel;
    const double w = DriftPoints.VerticalLoad[static_cast<std::size_t>(i)], v = shear[static_cast<std::size_t>(i)];
    std::string theta = FieldNum(0.0, 8, 5);
    // Vertical load times mean drift over storey shear times height. Storeys up to 0.5 above the
    // level keep the printed zero, and a zero denominator gives a dash.
    if (Elevation(i) > basementX + 0.5) theta = v * d.Hm != 0 ? FieldNum(w * d.Mean / (v * d.Hm), 8, 5) : Dash(8);
    // Puts the end with the larger drift first, which both the ratio and the min/max columns rely
    // on. The displacements move along with their drifts and are not sorted by their own size.
    if (d.Delta[1] < d.Delta[2]) {
        std::swap(d.Delta[1], d.Delta[2]);
        std::swap(d.H[1], d.H[2]);
        std::swap(d.Top[1], d.Top[2]);
        std::swap(d.Bottom[1], d.Bottom[2]);
    }
    std::string eta = Dash(7), eccentricity = Dash(8);
    if (d.Mean != 0) {
        // Largest over mean drift, between 1 and 2: drifts of 0.006 and 0.004 have a mean of 0.005
        // and give 1.2.
        const double etaB = d.Delta[1] / d.Mean;
        if (out.MaxTorsionRatio < etaB && Elevation(i) > t.Basement) out.MaxTorsionRatio = etaB;
        eta = FieldNum(etaB, 7, 2);
        eccentricity = FieldNum(model::Model.Eccentricity / 100.0 * std::sqrt(etaB / 1.2), 8, 6);
    }
    return "   ¡" + common::StoreyRowLabel(i, 6) + "¡" + FieldNum(d.Top[2], 10, 7) + "¡" + FieldNum(d.Top[1], 10, 7) + "¡" + FieldNum(d.Delta[1], 10, 7) +
           "¡" + FieldNum(d.Mean, 10, 7) + "¡" + eta + "¡    " + eccentricity + "    ¡" + theta + "¡ " + SingleStoreyType(Elevation(i), basementX) + "¡";
}

// Code 1 compares mean drifts with a threshold of 1.5, the others drifts per height with 2.0. Mean
// drifts of 0.006 and 0.003 give 2.0 under code 1, which is flagged; with heights of 4 and 3 m the
// others get 0.0015 / 0.001 = 1.5, which is not.
std::string SoftStoreyRow(const TableSettings& t, long i, DriftIrregularityResults& out) {
    const int code = model::Options.SeismicCodeIndex();
    const RowDrift d = DriftOf(t.Y, i, t.Case);
    const double threshold = code == 1 ? 1.5 : 2.0;
    double eta = 0;
    bool defined = true;
    const long k = Adjacent(i);
    if (k > 0 && Elevation(i) > t.Basement) {
        long below[3] = {0, Below(k), Below(k)};
        double unused = 0, dk = 0;
        for (int e = 1; e <= 2; ++e) {
            const long m = static_cast<long>(EndMember(t.Y, k, e));
            // Only the row below is wanted here; the elevation that comes with it is dropped.
            if (m > 0) DriftMemberBottom(m, below[e], unused);
            dk += std::fabs(D(t.Y, k, k, e, t.Case) - D(t.Y, k, below[e], e, t.Case));
        }
        // Halves the sum of both ends and adds a tiny amount, so that an adjacent storey without
        // drift does not cause a division by zero.
        dk = dk / 2 + 1e-13;
        if (code == 1) {
            eta = d.Mean / dk;
        } else {
            double hk = (2 * Elevation(k) - Elevation(below[1]) - Elevation(below[2])) / 2;
            // Without a usable height of its own the adjacent storey borrows this one's, which
            // reduces the ratio to that of the plain drifts.
            if (hk == 0) hk = d.Hm;
            if (d.Hm != 0 && hk != 0) eta = (d.Mean / d.Hm) / (dk / hk);
            else defined = false;
        }
    }
    const bool over = defined && eta > threshold;
    if (over) out.SoftStoreyFound = 1;
    // The signed displacements are averaged before the absolute value, so ends moving in opposite
    // directions partly cancel.
    const double dm = std::fabs(d.Top[1] + d.Top[2]) / 2;
    return "   ¡" + common::StoreyRowLabel(i, 6) + "¡" + FieldNum(d.Hm, 7, 3) + "¡" + FieldNum(dm, 10, 7) + "¡" + FieldNum(d.Mean, 10, 7) + "¡" +
           (defined ? FieldNum(eta, 7, 2) : Dash(7)) + "¡  " + (over ? ">" : "<") + "   ¡  " + common::FormatNum(threshold, "0.0") + "  ¡ " +
           StoreyType(Elevation(i), t.Basement) + "¡";
}

}  // namespace

// Gives other chapters the same X-direction heights as these tables use.
void StoreyEndHeightsX(long row, long& below1, long& below2, double& height1, double& height2, double& mean) {
    EndHeights(false, row, below1, below2, height1, height2, mean);
}

void StoreyEndHeightsY(long row, long& below1, long& below2, double& height1, double& height2, double& mean) {
    EndHeights(true, row, below1, below2, height1, height2, mean);
}

// `out` is only ever raised, never reset, so the caller must pass it in cleared. `driftLimit` is
// used by the drift tables alone.
void PrintDriftIrregularityChecks(DriftIrregularityResults& out, double driftLimit) {
    const long n = Rows();
    // The order is that of the load cases 1 to 4 and must not change on its own.
    static const char* const directions[4][2] = {
        {"    X YÖNÜ  (+%5)", "    X DIR.  (+%5)"}, {"    X YÖNÜ  (-%5)", "    X DIR.  (-%5)"}, {"    Y YÖNÜ  (+%5)", "    Y DIR.  (+%5)"}, {"    Y YÖNÜ  (-%5)", "    Y DIR.  (-%5)"}};
    // Storey shears above each row, X and Y.
    std::vector<double> shearX(static_cast<std::size_t>(n) + 2, 0.0), shearY(static_cast<std::size_t>(n) + 2, 0.0);
    // Summed from the top row down, each row including its own force: forces 10, 20 and 30 give
    // shears 60, 50 and 30. The two extra elements let the top row read a zero above itself.
    for (long i = n; i >= 1; --i) {
        shearX[static_cast<std::size_t>(i)] = shearX[static_cast<std::size_t>(i) + 1] + Results().DesignForceX[i];
        shearY[static_cast<std::size_t>(i)] = shearY[static_cast<std::size_t>(i) + 1] + Results().DesignForceY[i];
    }
    const Section sections[3] = {
        {"    Göreli kat ötelenmesi kontrolu", "    Limitation of Story Drifts    ", RulesOf({6, 10, 10, 10, 6, 20, 11})},
        {"    A1 - Burulma düzensizliği kontrolu", "    A1 - Torsional irregularity       ", RulesOf({6, 10, 10, 10, 10, 7, 16, 8, 11})},
        {"    B2 - Komşu katlar arası dayanım düzensizliği kontrolu", "    B2 - Interstory Stiffness Irregularity (Soft Storey) ", RulesOf({6, 7, 10, 10, 7, 6, 7, 11})}};
    for (int s = 0; s < 3; ++s) {
        const Section& sec = sections[s];
        std::string header;
        if (s == 0) header = DriftHeader();
        else if (s == 1)
            header = LangText("   ¡  Kat ¡(di)min(m)¡(di)max(m)¡(ôi)max(m)¡(ôi)ort(m)¡   nbi ¡ek dış merkezlik¡   éi   ¡  kat tipi ¡",
                              "   ¡Story ¡(di)min(m)¡(di)max(m)¡(ôi)max(m)¡(ôi)ort(m)¡   nbi ¡¡  eccentricity ¡   éi   ¡story type ¡");
        else
            header = LangText("   ¡  Kat ¡ hi (m)¡(di)ort(m)¡(ôi)ort(m)¡   nki ¡<veya>¡kontrol¡  kat tipi ¡",
                              "   ¡Story ¡ hi (m)¡(di)ort(m)¡(ôi)ort(m)¡   nki ¡ <or> ¡ check ¡story type ¡");
        for (int c = 1; c <= 4; ++c) {
            const TableSettings t{c, c >= 3, c >= 3 ? model::Model.Setting7_6 : model::Model.SeismicLoadLevel};
            if (c == 1) {
                // Three per row plus a fixed part, which is larger here because the section title
                // stands above the first table: 10 rows need 60, and the later tables 50.
                if (NoRoomFor(3.0 * n + 30)) PrintPageHeader(1);
                Line(PrintableText(LangText(sec.TitleTr, sec.TitleEn)), 10, 0, 8);
                Line(PrintableText(LangText(directions[0][0], directions[0][1])), 8, 0, 5);
            } else {
                if (NoRoomFor(3.0 * n + 20)) PrintPageHeader(1);
                Line(PrintableText(LangText(directions[c - 1][0], directions[c - 1][1])), 8, 0, 8);
            }
            Line(Converted(sec.Frame.Top));
            Line(PrintableText(header));
            Line(Converted(sec.Frame.Separator));
            std::vector<std::string> rows(static_cast<std::size_t>(n) + 1);
            for (long i = 1; i <= n; ++i) {
                std::string& row = rows[static_cast<std::size_t>(i)];
                if (s == 0) row = DriftRow(t, i, driftLimit, out);
                else if (s == 1) row = TorsionRow(t, i, out, t.Y ? shearY : shearX);
                else row = SoftStoreyRow(t, i, out);
            }
            // Printed from the highest row number down, so that the rows read like the building,
            // although they were built upwards.
            for (long i = n; i >= 1; --i) Line(Converted(rows[static_cast<std::size_t>(i)]));
            Line(Converted(sec.Frame.Bottom));
            WriteTextLine("");
        }
    }
}

}  // namespace dralip::seismic
