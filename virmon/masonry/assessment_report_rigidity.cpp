// The assessment's first section: per storey row the piers' areas,
// stiffnesses and slenderness factors and the storey's shear rigidity
// centre.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/masonry/assessment_report_run.h"
#include "virmon/masonry/rigidity_centre_report_walls.h"
#include "virmon/masonry/storey_pictures.h"
#include "model/settings/option_flags.h"

namespace virmon::masonry_assessment {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::Model;

// Counts the characters between one \xA1 separator and the next, so the frame lines take their
// column widths from the header text itself. The count n starts at -1 so that the separator
// opening the header pushes no width: "¡ab¡c¡" gives {2, 1}. The header has to begin and end with
// a separator, since characters after the last one are not counted.
std::vector<int> WidthsOf(const std::string& header) {
    std::vector<int> w;
    int n = -1;
    for (const char c : header) {
        if (c == '\xA1') {
            if (n >= 0) w.push_back(n);
            n = 0;
        } else {
            ++n;
        }
    }
    return w;
}

// Swaps one byte for another, so the text keeps its length and its column widths.
std::string Replace(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

// The edge concrete text of a row: three places.
std::string BcText(const Run& run, std::int32_t bc) {
    // Keeps the last two characters of the padded number: 5 gives " 5+" and 12 gives "12+". Three
    // blanks stand in when there is no jacket, so the dimensions that follow stay aligned.
    if (run.Risk || bc < 1) return "   ";
    const std::string t = "   " + std::to_string(bc);
    return t.substr(t.size() - 2) + "+";
}

// Only the low two bits count: 1 draws a corner at the start, 2 at the end, 3 at both, 0 a plain
// bar. They are the EndFlags bits set when the wall was cut.
const char* EndPictogram(std::uint8_t flags) {
    switch (flags & 3) {
        case 1: return "ÚÄÄÄÄ";
        case 2: return "ÄÄÄÄ¿";
        case 3: return "ÚÄÄÄ¿ ";
        default: return "ÄÄÄÄÄ";
    }
}

}  // namespace

// Splits each pier's stiffness K into Kx = K·cos and Ky = K·sin of its axis angle, sums them per
// storey row and divides the moments by the sums to get the centre. Besides the printed lines it
// leaves results in shared state: WallK per pier, area and length sums and the centre per row, and
// Bc, TooShort and SlenderFactor in the pier table. The area and length sums are added to, not
// cleared here, so they must be zero on entry.
void RigidityCentre(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    MasonryReportState& s = MasonryReport;
    const bool newer = run.Code == 6 || run.Code == 8;
    const double u = run.ForceFactor;
    run.Add("");
    run.Add(LangText("YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ", "MASONRY WALL SHEAR RIGIDITY CENTER"), 12);
    WriteStoreyWallPictures();
    std::string header =
        newer ? LangText("¡   DUVAR    ¡(Bc+Bw)×Lw ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡    Kx    ¡    Ky    ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  è  ¡",
                         "¡    WALL    ¡(Bc+Bw)×Lw ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡    Kx    ¡    Ky    ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  è  ¡")
              : LangText("¡   DUVAR    ¡(Bc + Bw) × Lw   k ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡  Kx  ¡  Ky  ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  Ca ¡",
                         "¡    WALL    ¡(Bc + Bw) × Lw   k ¡  Ab ¡  Hw ¡   Ng  ¡   Nq ¡  Kx  ¡  Ky  ¡  X  ¡  Y  ¡  Kx·Y  ¡  Ky·X  ¡  Ca ¡");
    // Both replacements keep the length of the header, so the widths measured from it below are
    // unaffected.
    if (newer && run.Risk) {
        header = Replace(header, '\xE8', '\xCC');
        const std::size_t hw = header.find("Hw");
        if (hw != std::string::npos) header.replace(hw, 2, "Hd");
    }
    const std::vector<int> widths = WidthsOf(header);
    const bool endFactor = model::MasonryWallEndAreaFactor(run.Options);
    for (std::int32_t n = 1; n <= run.Rows; ++n) {
        // A row without masonry walls prints nothing, and its centre entries are left untouched.
        if (s.StoreyMasonryWallCount[static_cast<std::size_t>(n)] == 0) continue;
        run.Out.push_back({"", 0, n, 0});
        double sumKx = 0, sumKy = 0, sumKxY = 0, sumKyX = 0;
        run.Add(" " + std::to_string(n) + LangText(". kat kayma rijitlik merkezi", ". story shear rigidity center"));
        const std::string kT = endFactor ? "1.2" : "";
        if (run.Code > 5) {
            std::string t = LangText("    è: Kapasite azaltma katsayısı", "    è: Capacity reduction factor");
            run.Add(a.RiskRulesTbdy ? Replace(t, '\xE8', '\xCC') : t);
        } else {
            run.Add(LangText("    Ca: Duvar Narinligi (H/t)", "    Ca: Wall Slender (H/t)"));
        }
        if (run.Code < 6) {
            run.Add(LangText("    Duvar rijitligi           :", "     Wall rigidity             :") +
                    " K=k×A/H      ÄÄÄÄÄ : k=1,  ÚÄÄÄÄ, ÄÄÄÄ¿, ÚÄÄÄÄ¿ : k=" + kT);
            if (run.MinSizeCheck)
                run.Add(LangText("    Duvar min. boyut kontrolu :  >ÄÄÄ< K=0 (L > Lmin=", "    Wall minimum size check   :  >ÄÄÄ< K=0 (L > Lmin=") +
                        std::to_string(a.Lmin.Corner) + "," + std::to_string(a.Lmin.Pier) + ")");
        }
        run.Add(Frame(widths, "Ú", "Â", "¿"));
        run.Add(header);
        run.Add(Frame(widths, "Ã", "Å", "´"));
        for (const std::int32_t w : run.PiersOfRow[static_cast<std::size_t>(n)]) {
            MasonryWallSegment& p = run.Pier(w);
            // Written through the reference into the shared pier table, so whatever reads the pier
            // afterwards also sees no jacket.
            if (run.Risk) p.Bc = 0;
            const double th = p.Angle;
            double c = std::cos(th), sn = std::sin(th);
            // The angle is a float, so the cosine of a right angle comes out near -4e-8 instead of
            // 0. Clearing it keeps a wall along Y from adding a tiny Kx, which would defeat the
            // test for a zero sum further down.
            if (std::fabs(c) < 1e-7) c = 0;
            if (std::fabs(sn) < 1e-7) sn = 0;
            // Length goes from cm to m: a 250 cm pier at angle 0 adds 2.5 to the X sum and nothing
            // to the Y sum.
            a.StoreyLengthSums[static_cast<std::size_t>(n)][0] += c * p.Lw / 100;
            a.StoreyLengthSums[static_cast<std::size_t>(n)][1] += sn * p.Lw / 100;
            // The end factor needs both the option and a joined end; the "1.2" printed in the
            // older layout tests the same two conditions.
            const double A = SegmentArea(p.Bw, p.Bc, p.Lw, p.EndFlags != 0 && endFactor);
            double K;
            const model::BeamEntry& e = Model.BeamTable[p.BeamNo];
            if (newer) {
                // Material classes above 10 are not looked up and get a modulus of 0.
                const double modulus = p.MatClass <= 10 ? Model.MaterialTable[p.MatClass].ElasticModulus : 0;
                // Each cm of jacket counts as five cm of wall thickness here: Bw 20 with Bc 10
                // gives 70.
                K = PierStiffness(p.Hs / 100.0, 10 * modulus, p.Lw, p.Bw + 5.0 * p.Bc, A, run.Risk);
            } else {
                K = AreaOverHeight(A, p.Hs);
            }
            // Added before the minimum size test, so a pier that is too short still counts in the
            // storey's wall area although its stiffness becomes 0.
            a.SumAtx[static_cast<std::size_t>(n)] += c * A;
            a.SumAty[static_cast<std::size_t>(n)] += sn * A;
            // A link of 0 marks the first pier of a wall that no other wall continues, which is
            // held to the corner limit; other piers use the pier limit. The mark is only ever set
            // here, never cleared.
            if (run.MinSizeCheck && p.Lw < (p.ContinuationLink == 0 ? a.Lmin.Corner : a.Lmin.Pier)) p.TooShort = 1;
            if (p.TooShort == 1) K = 0;
            const double kx = K * c, ky = K * sn;
            sumKxY += kx * p.Y;
            sumKyX += ky * p.X;
            sumKx += kx;
            sumKy += ky;
            // Indexed by the pier's table row w, with the values in places 1 to 4.
            auto& k = a.WallK[static_cast<std::size_t>(w)];
            k[1] = kx, k[2] = ky, k[3] = p.X, k[4] = p.Y;
            // The slenderness factor.
            const double t = p.Bw + p.Bc;
            // Height over total thickness: 280 cm over 20 cm gives 14. A pier without thickness
            // gets 0 instead of a division by zero.
            const double hdt = t > 0 ? p.Hs / t : 0;
            bool slabsBoth = false;
            // The beam record is read from the result file only where the slab sides matter; in
            // the other cases slabsBoth is passed as false.
            if (newer && !a.RiskRulesTbdy) {
                model::BeamRecord bea;
                rt::Get(model::BeamFileNo, p.BeamNo, bea);
                slabsBoth = bea.Get(model::BeamRecord::LeftSlab) > 0 && bea.Get(model::BeamRecord::RightSlab) > 0;
            }
            p.SlenderFactor = static_cast<float>(SlenderFactor(run.Code, a.RiskRulesTbdy, hdt, slabsBoth, engineering::masonry::ViewerSlendernessRules));
            // The row.
            std::string label = "W" + FieldNum(static_cast<double>(p.SegNo), 3, 0);
            // Pads or cuts to five places so that the direction letter stays in its column.
            label.resize(5, ' ');
            // The four added blanks guarantee that substr(0, 4) below yields four places even for
            // a short name.
            std::string name = common::ElementName(e.Number, Model.BeamDivisor) + "    ";
            std::string row = "¡" + common::ElementLetter("P") + name.substr(0, 4) + label + (p.Dir == 1 ? " X" : " Y") + "¡";
            row += BcText(run, p.Bc) + masonry_report::Dimensions(p.Bw, p.Lw);
            if (newer) {
                // 25 places are the opening separator, the 12 of the wall column, its separator
                // and the 11 of the size column. The older layout fits to 30 and adds three for
                // the factor, which fills its 19-place size column.
                row = masonry_report::Fit(row, 25) + "¡";
            } else {
                std::string pict = EndPictogram(p.EndFlags);
                // Keeps the two end characters between the marks, so "ÚÄÄÄÄ" becomes ">ÚÄÄ<",
                // still five places.
                if (p.TooShort == 1) pict = ">" + pict.substr(0, 1) + "Ä" + pict.substr(pict.size() - 1, 1) + "<";
                row = masonry_report::Fit(row + pict, 30) + (p.EndFlags != 0 && endFactor ? "1.2" : "1.0") + "¡";
            }
            row += FieldNum(A, 5, 2) + "¡" + FieldNum(p.Hs / 100.0, 5, 2) + "¡" + FieldNum(u * p.Ng, 7, 3) + "¡" +
                   FieldNum(u * p.Nq, 6, 3) + "¡";
            if (newer)
                row += FieldNum(kx, 10, 1) + "¡" + FieldNum(ky, 10, 1) + "¡";
            else
                row += FieldNum(kx, 6, 3) + "¡" + FieldNum(ky, 6, 3) + "¡";
            row += FieldNum(static_cast<double>(p.X), 5, 2) + "¡" + FieldNum(static_cast<double>(p.Y), 5, 2) + "¡";
            const int dec = newer ? 0 : 4;
            row += FieldNum(kx * p.Y, 8, dec) + "¡" + FieldNum(ky * p.X, 8, dec) + "¡" +
                   FieldNum(static_cast<double>(p.SlenderFactor), 5, 2) + "¡";
            run.Add(row);
        }
        run.Add(Frame(widths, "À", "Á", "Ù"));
        std::string total = LangText("   Kat toplamı", "   Story total");
        // The padding sets the totals under their columns: in the newer layout Kx starts after 53
        // places, and the 11 places of the second number take in the separator before Ky. A change
        // of column width must be carried over here.
        if (newer)
            total = masonry_report::Fit(total, 53) + FieldNum(u * sumKx, 10, 1) + FieldNum(u * sumKy, 11, 1);
        else
            total = masonry_report::Fit(total, 58) + FieldNum(u * sumKx, 9, 3) + FieldNum(u * sumKy, 7, 3);
        run.Add(total + std::string(12, ' ') + FieldNum(u * sumKxY, 9, 0) + FieldNum(u * sumKyX, 9, 0));
        // Done after the totals are printed, so they still show 0. With no stiffness in a
        // direction the moment is 0 too, and the centre coordinate becomes 0 instead of an
        // undefined quotient.
        if (sumKx == 0) sumKx = 1;
        if (sumKy == 0) sumKy = 1;
        // Ky weighs X and Kx weighs Y: Kx of 3 at Y = 0 and 1 at Y = 4 give 4 / 4, so yr = 1 m.
        const double xr = sumKyX / sumKy, yr = sumKxY / sumKx;
        s.RigidityCentreX[static_cast<std::size_t>(n)] = xr;
        s.RigidityCentreY[static_cast<std::size_t>(n)] = yr;
        const double area = a.StoreyArea[static_cast<std::size_t>(n)];
        const double atx = a.SumAtx[static_cast<std::size_t>(n)], aty = a.SumAty[static_cast<std::size_t>(n)];
        run.Add(LangText("   äAkat=", "   äAsto=") + FieldNum(area, 7, 2) + "m²  äAtx=" + FieldNum(atx, 6, 2) + "m²  äAty=" +
                FieldNum(aty, 6, 2) + "m²      Xr=äKy·X/äKy=" + FieldNum(xr, 7, 2) + "m       Yr=äKx·Y/äKx=" + FieldNum(yr, 7, 2) +
                "m");
        // The ratios below divide by the storey area, so they are left out when it is not
        // positive.
        if (area > 0) {
            if (run.Code == 5) {
                std::string line;
                for (int d = 0; d < 2; ++d) {
                    const double L = a.StoreyLengthSums[static_cast<std::size_t>(n)][static_cast<std::size_t>(d)];
                    const double ratio = L / area;
                    line += d == 0 ? LangText("   äLx/Akat=", "   äLx/Asto=") : LangText("     äLy/Akat=", "     äLy/Asto=");
                    // With L = 12 m, 100 m² and an importance factor of 1 the ratio is 0.12, below
                    // 0.2, so the "<" text is printed. A ratio equal to the limit gets the ">"
                    // text.
                    line += FormatNum(L, "####0.0#") + "/" + FormatNum(area, "####0.0#") + "=" + FormatNum(ratio, "##0.000") +
                            (0.2 * Model.ImportanceFactor > ratio ? " < 0.2×I ñ" : " > 0.2×I ò");
                }
                run.Add(line);
            }
            run.Add(LangText("   äAtx/Akat=", "   äAtx/Asto=") + FormatNum(atx / area, "###0.0##") +
                    LangText("    äAty/Akat=", "    äAty/Asto=") + FormatNum(aty / area, "###0.0##"));
        }
        run.Add("");
        run.Add("");
    }
}

}  // namespace virmon::masonry_assessment
