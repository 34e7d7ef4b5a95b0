// The block part of the structural-system checks: each block's wall table
// with its TOTAL row and notices, the wall share ratios, the structural
// system selection of TBDY2018 and the behaviour-factor lines of TDY97 and
// TDY2007.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/behaviour_factor_proposals.h"
#include "engineering/seismic/wall_share_ratios.h"
#include "model/passes/seismic_pass.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic::syscheck {

using common::FormatNum;
using common::LangText;

// The caption is padded to 49 characters so that the ratios start in the same column in both
// languages.
std::string SingleModeLine(double ax, double ay) {
    return Pad(Converted(LangText("Vperde/Vdeprem", "Vwall/Vseismic") + "  (TBDY 2018-5.6.2.2) "), 49) + "X / Y : " + FormatNum(ax, "#0.00") + " / " +
           FormatNum(ay, "#0.00") + LangText("   Tek modlu nonlineer analiz kontrolu", "   Single mode nonlinear analysis control");
}

namespace {

std::string Num(long v) { return std::to_string(v); }

// The wall share ratios of a block (the block's TOTAL row follows).
void ShareRatios(Run& r, long b) {
    // Sets AlphaX and AlphaY from the wall sums and the matching base values: shears for the shear
    // table, moments otherwise. It also writes to the run, so the lines printed afterwards show
    // the same sums and base moments the ratios were made from.
    r.AlphaX = r.AlphaY = 0;
    if (r.ShearTable()) {
        const engineering::WallShares s =
            engineering::WallSharesOf(r.SumVx, r.SumVy, r.Vtx, r.Vty, true, engineering::PrintedBlockWallShareRules);
        r.AlphaX = s.X;
        r.AlphaY = s.Y;
        return;
    }
    if (r.Blocks > 1) {
        r.SumMx = r.BlockWallMx[static_cast<std::size_t>(b)];
        r.SumMy = r.BlockWallMy[static_cast<std::size_t>(b)];
        // A block moment of 0 or less does not replace the base moment already in the run, so the
        // ratio keeps the earlier denominator.
        if (r.BlockMoX[static_cast<std::size_t>(b)] > 0) r.Mox = r.BlockMoX[static_cast<std::size_t>(b)];
        if (r.BlockMoY[static_cast<std::size_t>(b)] > 0) r.Moy = r.BlockMoY[static_cast<std::size_t>(b)];
    }
    const engineering::WallShares s =
        engineering::WallSharesOf(r.SumMx, r.SumMy, r.Mox, r.Moy, false, engineering::PrintedBlockWallShareRules);
    r.AlphaX = s.X;
    r.AlphaY = s.Y;
    // WallSharesOf hands back the base moments it used. Storing them keeps the printed quotient,
    // and later the behaviour factors, in line with the ratios.
    r.Mox = s.BaseX;
    r.Moy = s.BaseY;
}

void NoWallLine(const Run& r, long b) {
    // BlockTitle leaves its bracket open, and the text added here closes it.
    Line(Converted(BlockTitle(b, r.BlockBaseRow[static_cast<std::size_t>(r.BlockIndex(b))]) + LangText(") Perde bulunmamıştır.", ") ShearWall not found.")), 8, 1);
}

// The stored lines of a block, the headings repeated after a page break.
void PrintBlockLines(const Run& r, long b, bool stopOnZeroSums) {
    if (PastPageBottom(60)) PrintPageHeader(1);
    const auto& lines = r.BlockLines[static_cast<std::size_t>(b)];
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Tested before each line. The open table is closed with its bottom border and the
        // headings are printed again on the new page, so a long wall list stays readable across
        // pages.
        if (PastPageBottom(12)) {
            Line(Converted(r.Heading.Bottom));
            PrintPageHeader(1);
            Line(r.Heading.Top);
            Line(r.Heading.Header);
            Line(r.Heading.Separator);
        }
        Line(Converted(lines[k]), 8, k == 0 ? 1 : 0);
        // The sums do not change inside the loop, so with zero wall moments the first stored line
        // is printed and the rest of the table is dropped.
        if (stopOnZeroSums && r.SumMx + r.SumMy == 0) break;
    }
}

// The overturning moments of the rows of one block.
void BlockMoments(Run& r, long b) {
    // Replaces the run's base moments by those of one block, using the same 0.5 margin above the
    // base levels as BasesAndTotals. A block whose rows all lie lower ends with 0.
    const model::SeismicResultsState& s = model::SeismicResults;
    r.Mox = r.Moy = 0;
    for (long d = 1; d <= r.Rows; ++d) {
        if (r.RowBlock(d) != b) continue;
        if (r.RowLevel(d) > r.V.BaseLevelX + 0.5) r.Mox += (r.RowLevel(d) - r.V.BaseLevelX) * s.DesignForceX[d];
        if (r.RowLevel(d) > r.V.BaseLevelY + 0.5) r.Moy += (r.RowLevel(d) - r.V.BaseLevelY) * s.DesignForceY[d];
    }
}

}  // namespace

std::string BlockTitle(long b, long baseRow) {
    return "   " + Num(b) + LangText(". Blok ", ". Block") + LangText("(Dyf:", "(Diap:") + Num(baseRow);
}

// Prints the wall table, TOTAL row and share lines block by block. The sums and base values in the
// run are overwritten on the way, so after the loop they belong to the last block handled. Returns
// true when the single-mode control has ended the checks.
bool BlockChecks(Run& r) {
    // The connected beam moments join the wall moments here, once and before the loop. A second
    // call on the same run would add them again.
    if (r.ExcludeBeamMoments != 1) r.SumMx += r.SumMkx, r.SumMy += r.SumMky;
    long n = r.BaseRowList.size() < 2 ? 1 : r.Blocks;
    const bool blockZeroFull = r.BlockLines[0].size() > 5;
    // Block 0 counts as filled with more than 5 stored lines. If the building also has one base
    // row, row 1 names no block and row 0 does, n becomes 0 and the loop is skipped. More than one
    // block overrides this on the next line.
    if (blockZeroFull && r.BaseRowList.size() == 1 && r.RowBlock(1) == 0 && r.RowBlock(0) >= 1) n = 0;
    if (r.Blocks > 1) n = r.Blocks;
    // False just when the one block is handled while the stored lines sit in block 0 and row 1
    // names no block. The count of block 1's own lines then says nothing about walls, so the
    // no-wall test below is switched off.
    const bool real = r.RowBlock(1) != 0 || r.RowBlock(0) < 1 || !(blockZeroFull && n == 1);
    for (long b = 1; b <= n; ++b) {
        const std::size_t i = static_cast<std::size_t>(r.BlockIndex(b));
        const bool noWall = real && r.BlockLines[i].size() <= 5;
        if (r.MomentCode() && r.Mode != 1) {
            // The block's sums have to be in place before PrintBlockLines, which reads them to
            // decide whether to stop after the first line.
            if (r.Blocks > 1) r.SumMx = r.BlockWallMx[i], r.SumMy = r.BlockWallMy[i];
            if (noWall) {
                // The single-mode control stores no headings and no wall
                // lines of its own: its block keeps the walls' sums.
                if (r.Mode != 2) {
                    NoWallLine(r, b);
                    r.SumMx = r.SumMy = r.Mox = r.Moy = r.AlphaX = r.AlphaY = 0;
                }
            } else {
                PrintBlockLines(r, b, true);
                // With the block option on, the denominator becomes the moment of this block's own
                // rows in place of the building's.
                if (ReportInputs.BlockROption > 0 && r.BlockBaseRow[i] > 0) BlockMoments(r, b);
            }
        } else if (r.ShearTable() && r.Mode == 0) {
            if (noWall) {
                NoWallLine(r, b);
                r.SumVx = r.SumVy = r.Vtx = r.Vty = r.AlphaX = r.AlphaY = 0;
            } else {
                PrintBlockLines(r, b, false);
                if (ReportInputs.BlockROption > 0) {
                    r.SumVx = r.BlockWallVx[i];
                    r.SumVy = r.BlockWallVy[i];
                    const long row = r.BlockBaseRow[i];
                    // Columns 3 and 4 hold the shear of all vertical members at the base row. With
                    // walls carrying 300 of a row shear of 400, the share becomes 300 / 400 =
                    // 0.75. The row is checked against the table first, and row 0 leaves the
                    // earlier base shears in place.
                    if (row > 0 && static_cast<std::size_t>(row) < SystemTables.RowWallShear.size())
                        r.Vtx = SystemTables.RowWallShear[static_cast<std::size_t>(row)][3], r.Vty = SystemTables.RowWallShear[static_cast<std::size_t>(row)][4];
                }
            }
        }
        // Capped at 1 and set to 0 without a positive base moment: 450 over 600 gives 0.75, and
        // 700 over 600 gives 1.
        if (r.Mode == 1) {
            // The building's shares for the risky-building form.
            r.ShareX = r.Mox > 0 ? std::min(1.0, r.SumMx / r.Mox) : 0;
            r.ShareY = r.Moy > 0 ? std::min(1.0, r.SumMy / r.Moy) : 0;
        }
        ShareRatios(r, b);
        // The ratios printed here are not passed through RoundedWallShare, and no TOTAL row or
        // share line follows.
        if (r.Mode == 2) {
            Line(SingleModeLine(r.AlphaX, r.AlphaY));
            return true;
        }
        if (r.ShearTable()) {
            Line(LangText("    TOPLAM", "     TOTAL") + FieldNum(r.SumVx * r.V.ForceUnit, 11, 2) + FieldNum(r.SumVy * r.V.ForceUnit, 11, 2));
        } else if (r.SumMx + r.SumMy > 0) {
            // The blanks keep the totals under their columns. Dropping two 9-character columns
            // with their borders removes 20 blanks (30 to 10, and 28 to 8), and the M/Mo column of
            // code 6 adds its 8 characters and a border (19 to 28).
            const bool cut = r.ExcludeBeamMoments == 1;
            Line(LangText("    TOPLAM", "     TOTAL") + common::Blanks(cut ? 10 : 30) + FieldNum(r.SumMx * r.MomentUnit, 11, 2) +
                 common::Blanks(cut ? 8 : r.Code == 6 ? 28 : 19) + FieldNum(r.SumMy * r.MomentUnit, 11, 2));
        } else {
            r.AlphaX = r.AlphaY = 0;
        }
        ShareLinesOfBlock(r, b, false);
    }
    return false;
}

// The counterpart of BlockChecks for a building without walls. The sums are cleared so that the
// share lines have no ratio to print, while the system selection and the behaviour factors still
// appear, based on shares of 0.
bool NoWallBlock(Run& r) {
    r.AlphaX = r.AlphaY = 0;
    r.SumMx = r.SumMy = r.SumVx = r.SumVy = 0;
    if (r.Mode == 2) {
        Line(SingleModeLine(0, 0));
        return true;
    }
    // The true flag skips the rounding and the setting of Mdev, since the shares are plain zeros.
    ShareLinesOfBlock(r, 1, true);
    return false;
}

namespace {

std::string Ratio(double v) { return FieldNum(v, 5, 2); }

}  // namespace

// The verdict and advice lines of the TBDY2018 system selection.
Selection SystemSelection(int cls, int bys, int limit, int limitOfCheck, double mdev, double amax, float sds, float wallSystem, const std::string& p) {
    // The tests run from the most specific to the general and the first match returns, so their
    // order is part of the rule. Classes below 1 and from 10 up return an empty Selection, and the
    // caller then prints no verdict.
    Selection s;
    const bool holds = bys >= limit;
    const std::string b = " BYS=" + Num(bys) + (holds ? " È " : " < ") + Num(limit);
    const std::string t1 = LangText("koşulu sağlanmaktadır.", "condition provided."), t2 = LangText("koşulunu sağlamamaktadır.", "condition not provided.");
    if (cls >= 10 || cls < 1) return s;
    // Class 1 is judged by the height class alone; the wall shares play no part.
    if (cls == 1) {
        s.Verdict = "TBDY2018 4.3.4.3 " + (holds ? t1 + b + "  ò" : t2 + b + "  ñ");
        return s;
    }
    if ((cls == 4 || cls == 5) && amax > 0.75) {
        s.Verdict = "TBDY2018 4.3.4.5    Mdev/Mo =" + Ratio(amax) + " > 0.75 ñ  >>  " + b + " ò  " + t1;
        return s;
    }
    // The margin fits the two printed decimals: a share of 0.746 passes and prints as 0.75, while
    // 0.74 goes on to the tests below.
    if (mdev > 0.745) {
        s.Verdict = holds ? "TBDY2018 4.3.4.6 Mdev/Mo=" + Ratio(mdev) + " È 0.75 " + t1 + b + "  ò"
                          : "TBDY2018 4.3.4.6 " + b + LangText(" koşulunu sağlamamaktadır.", " condition not provided.") + "  ñ";
        if (cls <= 5 && wallSystem == 0) s.Advice = LangText("    Süneklilik düzeyi Karma taşıyıcı sistem yapabilirsiniz", "    The level of ductility can be karma system");
        return s;
    }
    // From 0.4 up to that limit the smaller share is enough by itself as long as the larger one is
    // at most 0.75. Above 0.75 the height class decides: shares of 0.50 and 0.70 pass outright,
    // 0.50 and 0.80 pass only with BYS at or over the limit.
    if (cls <= 5 && mdev >= 0.4) {
        const std::string head = "TBDY2018 4.3.4.5    Mdev/Mo =" + Ratio(mdev) + " È 0.4 ";
        if (amax <= 0.75) s.Verdict = head + t1 + "  ò";
        else s.Verdict = head + (holds ? t1 + b + "  ò" : t2 + b + "  ñ");
        return s;
    }
    // What arrives here has too small a share: below 0.4 for classes 2 to 5, and not above 0.745
    // for classes 6 to 9. The branches below look for a height class that still allows the system.
    const std::string q = p + "   Mdev/Mo =" + Ratio(mdev) + (cls >= 6 ? " < 0.75 " : " < 0.4 ");
    const std::string due = LangText("koşulu nedeniyle, ", "due to condition, ");
    // The low share costs one height class: with a limit of 3, BYS=4 passes and BYS=3 falls
    // through to the advice.
    if (cls <= 5 && bys >= limit + 1) {
        s.Verdict = "TBDY2018 4.3.4.5 " + q + due + "   BYS=" + Num(bys) + " È " + Num(limit) + " + 1  ò";
    } else if ((cls == 8 || cls == 9) && sds <= 0.5f && bys >= limitOfCheck) {
        // Classes 8 and 9 get this way out just with Sds up to 0.5; classes 6 and 7 in the next
        // branch do not depend on Sds. Both compare with limitOfCheck, which the caller takes from
        // class 10.
        s.Verdict = "TBDY2018 4.3.4.5 " + q + due + " => TBDY2018 4.3.4.6 (A23)  BYS=" + Num(bys) + " È " + Num(limitOfCheck) + " ò";
    } else if ((cls == 6 || cls == 7) && bys >= limitOfCheck) {
        s.Verdict = "TBDY2018 4.3.4.5 " + q + " => TBDY2018 4.3.4.6 (A22)  BYS=" + Num(bys) + " È " + Num(limitOfCheck) + " ò";
    } else {
        // The failed condition goes into Before, which the caller prints ahead of the verdict, so
        // the advice can take the verdict line.
        s.Before.push_back("    TBDY 2018 4.3.4.6 " + q + t2 + "  ñ");
        if (cls >= 6) {
            const std::string advice = LangText("Perdelerinizi artırıp, Mdev/Mo>0.75 koşulunu sağlayın veya süneklilik düzeyi sınırlı taşıyıcı",
                                                "Increase your ShearWalls and provide conditions of Movtr> 0.75 or select nominal ductility level");
            if (common::Language.EnglishFlag) {
                s.Verdict = advice;
            } else {
                // The Turkish sentence is split over two lines, the first stored in Before and its
                // end in the verdict. The English one stays in one piece.
                s.Before.push_back("    " + advice);
                s.Verdict = "sistem olarak seçin.";
            }
        } else {
            // Names the next height class as the way out: at BYS=3 the text asks for BYS=4 and
            // gives the height from HeightClassLimit(3).
            s.Verdict = LangText("Perdelerinizi artırıp, Mdev/Mo>0.4 koşulunu sağlayın veya BYS=", "Increase your ShearWalls and provide conditions of Movtr> 0.4 or BYS=") +
                        Num(bys + 1) + " (Hn Ë" + FormatNum(HeightClassLimit(bys), "##0.0#") + LangText(") yükseklik sınırına göre yapın", ") Do according to height limit");
        }
    }
    return s;
}

// Prints the ratios of one block, then the system selection or the behaviour factors, depending on
// the code. BlockChecks calls it with fresh shares that still need rounding, NoWallBlock with
// zeros.
void ShareLinesOfBlock(Run& r, long b, bool fromRatioLines) {
    if (!fromRatioLines) {
        if (PastPageBottom(20)) PrintPageHeader(1);
        // Rounded in the run itself, so the printed ratio, Mdev and the limits tested below work
        // from the same number.
        r.AlphaX = engineering::RoundedWallShare(r.AlphaX, engineering::PrintedBlockWallShareRules);
        r.AlphaY = engineering::RoundedWallShare(r.AlphaY, engineering::PrintedBlockWallShareRules);
        // Overwritten for each block, so the value the whole check returns is that of the last
        // block printed.
        r.Mdev = std::min(r.AlphaX, r.AlphaY);
        if (r.UpperBaseRow[static_cast<std::size_t>(r.BlockIndex(b))] > 0) {
            Line(Converted(LangText("    Diğer blokların rijitliği nedeniyle, bu bloktaki perde kesmeleri negatif olmaktadır.",
                                    "    Due to the rigidity of the other blocks, shearwall shear force in this block is to be negative.")));
            Line(Converted(LangText("    Bu nedenle, bir üst kat, blok tabanı alınmıştır.", "    Therefore, the upper floor is taken block base.")));
        }
    }
    const double amax = std::max(r.AlphaX, r.AlphaY);
    if (r.Code == 6 && r.Sds < 0.5f) Line(Converted("    Sds<0.5 >> " + LangText("Perdelerde, M/Mo<1/3 kontrolu yapılmaz.", "ShearWall are not controlled M/Mo<1/3")));
    Engine.LineY += 3;
    if (PastPageBottom(20)) PrintPageHeader(1);
    const double fu = r.V.ForceUnit, mu = r.MomentUnit;
    if (r.ShearTable()) {
        Line(Converted(LangText("    Perde taban kesme kuvveti oranı :", "    ShearWall bottom shear force ratio :")));
        Line(Converted(LangText("    X yönü  às =", "    X dir.  às =") + FormatNum(r.SumVx * fu, "#######0.##") + " / " + FormatNum(r.Vtx * fu, "########.##") + " = " +
                       FormatNum(r.AlphaX, "#0.00")));
        Line(Converted(LangText("    Y yönü  às =", "    Y dir.  às =") + FormatNum(r.SumVy * fu, "#######0.##") + " / " + FormatNum(r.Vty * fu, "########.##") + " = " +
                       FormatNum(r.AlphaY, "#0.00")));
        // BehaviourFactorTexts reads its base values from Mox and Moy, so under the shear table
        // the base shears are put there. From here on the two fields no longer hold moments.
        r.Mox = r.Vtx;
        r.Moy = r.Vty;
    } else if (r.SumMx + r.SumMy > 0) {
        Line(Converted(LangText("    Perde taban moment oranı :", "    ShearWall bottom moment ratio :")));
        Line(Converted(LangText("    X yönü  àm =", "    X dir.  àm =") + FormatNum(r.SumMx * mu, "#######0.##") + " / " + FormatNum(r.Mox * mu, "########.##") + " = " +
                       FormatNum(r.AlphaX, "#0.00")));
        Line(Converted(LangText("    Y yönü  àm =", "    Y dir.  àm =") + FormatNum(r.SumMy * mu, "#######0.##") + " / " + FormatNum(r.Moy * mu, "########.##") + " = " +
                       FormatNum(r.AlphaY, "#0.00")));
    }
    bool mdevLine = false;
    // Skipped for retrofit projects. Code 8 gets just the Mdev/Mo line, code 6 the whole system
    // selection.
    if ((r.Code == 6 || r.Code == 8) && r.V.Retrofit == 0) {
        int dts = 0, bys = 0, bks = 0;
        // Block 0 stands for the whole building, and a real number is passed when there are
        // several blocks. The call fills bys, which the tests below depend on.
        PerformanceTargetsReport(dts, bys, bks, r.Blocks > 1 ? b : 0);
        long top = 0;
        const long ns = r.V.TopStoreyForHeight;
        if (r.Blocks > 1) {
            // Each block is measured to its own highest storey, with TopStoreyForHeight as the
            // upper cap. In the single-block case, 8 storeys with a setting of 7 give storey 7,
            // and a setting of 0 gives storey 8.
            for (long d = 1; d <= r.Rows; ++d)
                if (r.RowBlock(d) == b) top = std::max(top, r.RowStorey(d));
            if (ns > 0 && top > ns) top = ns;
        } else {
            top = ns > 0 && ns < r.V.StoreyCount ? ns : r.V.StoreyCount;
        }
        // The height is counted from the top of the basement: 24.0 above a basement level of 3.0
        // gives hn = 21.0.
        const double h = r.StoreyLevel(top), hbase = r.V.MaxBasementLevel(), hn = h - hbase;
        const int cls = r.V.StructuralSystemClass;
        // A class outside 1..12 has limit 0, which any height class of 0 or more meets; the bounds
        // test also keeps the table index in range.
        const auto limitOf = [](int c) { return c >= 1 && c <= 12 ? PerformanceTargets.MinimumHeightClassBySystem[c] : 0; };
        const int limit = limitOf(cls);
        const bool holds = bys >= limit;
        Line("    " + std::string(LangText("Deprem perde taban devrilme oranı  Mdev/Mo=", "Seismic shearWall bottom turn over ratio  Mdev/Mo=")) + FieldNum(r.Mdev, 5, 2));
        Engine.LineY += 3;
        mdevLine = true;
        const std::string p = "BYS=" + Num(bys) + (holds ? " È " : " < ") + Num(limit) + "   ";
        if (r.Code == 6) {
            std::string ductility;
            if (cls >= 1 && cls <= 5) ductility = LangText("Süneklilik düzeyi Yüksek taşıyıcı sistem", "The ductility level is High structure system.");
            else if (cls >= 6 && cls <= 9) ductility = LangText("Süneklilik düzeyi Karma taşıyıcı sistem", "The ductility level is Karma structure system.");
            else if (cls >= 10 && cls <= 12) ductility = LangText("Süneklilik düzeyi sınırlı taşıyıcı sistem", "The ductility level is Limited structure system.");
            else if (cls == 13) ductility = LangText("Yığma Yapılar", "Masonry building");
            Line(LangText("    Bina Taşıyıcı Sistem seçimi : ", "    Structure System Selection :") + ductility);
            // A basement level under 0.2 is treated as none, and the height is printed without the
            // subtraction.
            if (hbase < 0.2) Line("    Hn= " + FormatNum(h, "##0.0#") + "m   >>   BYS=" + Num(bys));
            else
                Line(LangText("    Hn=H-Hbodrum = ", "    Hn=H-Hbase = ") + FormatNum(h, "##0.0#") + " - " + FormatNum(hbase, "##0.0#") + " = " + FormatNum(hn, "##0.0#") +
                     "m   >>   BYS=" + Num(bys));
            // Classes 6 to 9 are also measured against the limit of class 10, which
            // SystemSelection uses for its fallback branches.
            const Selection s = SystemSelection(cls, bys, limit, limitOf(cls >= 6 && cls <= 9 ? 10 : cls), r.Mdev, amax, r.Sds, ReportInputs.WallSystemFlag, p);
            for (const std::string& l : s.Before) Line(l);
            if (!s.Verdict.empty()) Line("    " + s.Verdict);
            if (!s.Advice.empty()) Line(s.Advice);
        }
    }
    // Under code 8 the Mdev/Mo line has already added its spacing, so the blank line is left out.
    if (!(r.Code == 8 && mdevLine)) {
        Engine.LineY += 3;
        WriteTextLine("");
    }
    if (r.Code == 1 || r.Code == 5) BehaviourFactorLines(r, b);
    Engine.LineY += 3;
    WriteTextLine("");
}

// Returns the lines instead of printing them: one for a retrofit project, otherwise the high
// ductility line followed by the normal one.
std::vector<std::string> BehaviourFactorTexts(const Run& r, long block) {
    const std::string ending = LangText(" olmalıdır.", " shall be taken.");
    if (r.V.Retrofit == 1)
        return {LangText("    Guçlendirme projesınde R=4 alınabilir. R, yeni güçlendirme elemanı tasarımı içindir.",
                         "    R=4 may be in retrofiting project for new members design.                           ")};
    const double ax = r.AlphaX, ay = r.AlphaY;
    const std::string tailEnd = LangText(" alınmıştır.", " has been.  ");
    // The tail states the factor actually used. It is joined further down to the line that matches
    // the project's ductility class, so the reader can set it against the proposal.
    std::string tail;
    // With several base rows each block states its own factor.
    if (r.BaseRowList.size() >= 2) tail = "   R=" + FormatNum(model::DiaphragmBlocks.BlockR[std::clamp(block, 0L, 200L)], "#0.0#") + tailEnd;
    else if (r.V.Rx == r.V.Ry) tail = "   R=" + FormatNum(r.V.Rx, "#0.0#") + tailEnd;
    else tail = "   Rx=" + FormatNum(r.V.Rx, "#0.0#") + ", Ry=" + FormatNum(r.V.Ry, "#0.0#") + tailEnd;
    // Works from the shares and base values left in the run, so it must follow the rounding and
    // the assignment of Mox and Moy in ShareLinesOfBlock.
    const engineering::BehaviourFactorProposal pr =
        engineering::BehaviourFactorsOf(ax, ay, r.Mox, r.Moy, engineering::PrintedBehaviourFactorRules);
    std::string high;
    if (!pr.HighFromShare) {
        high = LangText("    Yüksek Sünek Yapılarda;  R=", "    High Ductility Class;    R=") + (pr.High == 7 ? "7" : "8") + ending;
    } else {
        // The printed formula with a share of 0.8 reads 10 - 4 x 0.8 = 6.8.
        high = LangText("    Yüksek Sünek Yapılarda;  R=10-4×", "    High Ductility Class;    R=10-4×") + FormatNum(pr.HighShare, "#0.0#") + "=" +
               FormatNum(static_cast<float>(pr.High), "#0.0#") + ending;
    }
    // Option 1 marks the high class here and option 0 the normal class below; with another value
    // neither line gets the tail.
    if (ReportInputs.DuctilityClassOption == 1) high += tail;
    std::string normal;
    if (pr.NominalCase == 2) {
        normal = LangText("    Normal Sünek Karma Yapı için  àm =", "    Normal ductile for mixed building  àm =");
        // Code 5 works with shears, so the symbol changes from moment to shear. Both language
        // texts must keep "àm", because replace throws when find returns no position.
        if (r.Code == 5) normal.replace(normal.find("àm"), 2, "às");
        normal += FormatNum(std::round(pr.NominalShare * 100) / 100, "#0.0##") + LangText(" >0.67,  R=6 alınabilir.", " >0.67,  R=6  may be.   ");
    } else if (pr.NominalCase == 1) {
        // With a share of 0.5 the printed formula gives 4 + 1.5 x 0.5 x 2 = 5.5.
        normal = LangText("    Normal Sünek Karma Yapılarda; R=4+1.5×", "    Medium ductility dual systems; R=4+1.5×") + FormatNum(pr.NominalShare, "#0.0#") + "×(6-4)=" +
                 FormatNum(static_cast<float>(pr.Nominal), "#0.0##") + ending;
    } else {
        normal = LangText("    Normal Sünek Yapılarda;  R=4 olmalıdır.", "    Medium ductility class;  R=4  shall be taken.");
    }
    if (ReportInputs.DuctilityClassOption == 0) normal += tail;
    return {high, normal};
}

void BehaviourFactorLines(Run& r, long block) {
    for (const std::string& l : BehaviourFactorTexts(r, block)) Line(Converted(l));
}

}  // namespace dralip::seismic::syscheck
