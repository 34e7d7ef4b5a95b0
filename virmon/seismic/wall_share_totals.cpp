/*
 * Closes the storey force pass by turning the wall sums left in the shared StoreyForces and
 * PanelPass into wall shares, then printing them for the building or for each block.
 * WallShareTotals drives it: coupled-wall rows go first into the per-block line lists, building
 * shares follow, and the block loop then overwrites the same StoreyForces fields with block
 * figures. Later steps therefore read whatever the last step left there, and the order of calls
 * matters. The member list from ArrangementMembersOfProject gives the mean R per block, kept in
 * the shared BehaviourArrangement table during the proposals.
 */
#include "virmon/seismic/wall_share_totals.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/wall_share_ratios.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/seismic/behaviour_factor_rules.h"
#include "virmon/seismic/edge_axis_walls.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/shear_participation.h"
#include "virmon/seismic/wall_panel_base_check.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::DiaphragmBlocks;
using model::SeismicResults;

namespace virmon {

BehaviourArrangementState BehaviourArrangement;

namespace {

constexpr int MaxRows = model::MaxDiaphragmRows;

// Clamped because the result bounds loops that index the per-block arrays of the storey force
// state.
int BlockCount() { return std::clamp(DiaphragmBlocks.BlockCount, 0, MaxStoreyBlocks); }
// A row outside the table reads its nearest end entry, so a negative row gives the entry of row 0.
int BlockOfRow(int row) { return DiaphragmBlocks.BlockOf[std::clamp(row, 0, MaxRows)]; }

// Positions count from 1. In a row with ratio cells, 1-32 hold the label and the X wall moment,
// 53-71 the X ratio and the Y wall moment, 92 onward the Y ratio. What drops out is 33-52 and
// 72-91, the end-column and sum cells of each direction, 2 x 10 positions.
std::string CutWithoutBeamColumns(const std::string& line) {
    return rt::Mid(line, 1, 32) + rt::Mid(line, 53, 19) + rt::Mid(line, 92, 10);
}

// The rows of the coupled-wall groups, into the tables of their blocks.
void CoupledGroupRows(const SeismicReportInputs& in, const BaseCheckInputs& bc, StoreyForceWork& w) {
    PanelPassState& p = PanelPass;
    const int code = in.SeismicCode;
    const double mu = in.MomentUnit;
    for (int u = 1; u <= p.CoupledGroupCount; ++u) {
        CoupledGroup& g = p.Groups[static_cast<std::size_t>(u)];
        // A group number without panels leaves no row and adds nothing to the totals.
        if (g.Panels.empty()) continue;
        std::string line1, line2;
        // Every label but the group's first is joined with "+", on either line.
        for (std::size_t k = 0; k < g.Labels.size(); ++k) {
            const std::string part = (k > 0 ? "+" : "") + g.Labels[k];
            // The first line takes up to 17 characters. Once a label has gone to the second line
            // all later ones follow it, which keeps the order. With three labels of 6 characters
            // the first line reaches 6, then 13; the third would make 20 and moves down.
            if (line2.empty() && static_cast<long>(line1.size() + part.size()) < 18)
                line1 += part;
            else
                line2 += part;
        }
        line1 = common::PadRight(line1, 17);
        line2 = line2.empty() ? "" : common::PadRight(line2, 17);
        auto& t = g.Table;
        // The end columns may not lift a group above the building's base moment. With 600 from the
        // walls, 500 from the columns and a base of 1000, the column part becomes 0 and the row
        // shows 600. The shared column moment is zeroed too, so WallShareTotals adds none in this
        // direction later.
        if (std::fabs(t[5] + t[7]) > w.BaseMomentX) {
            t[7] = 0;
            w.CoupledColumnMomentX = 0;
        }
        if (std::fabs(t[6] + t[8]) > w.BaseMomentY) {
            t[8] = 0;
            w.CoupledColumnMomentY = 0;
        }
        // A first row that belongs to no block falls back on the block byte of the group's first
        // panel. The clamp keeps the result a valid index into BlockLines.
        int e = BlockOfRow(g.FirstRow);
        if (e == 0) e = g.FirstBlockByte;
        e = std::clamp(e, 0, MaxStoreyBlocks);
        std::string row = "   ¡" + line1 + "¡";
        // Prints one direction: wall part, end-column part and their sum, and for code 6 the ratio
        // to the base moment. The moment unit scales only the printed moments; the ratio is formed
        // from unscaled values.
        const auto cells = [&](double wall, double end, double base) {
            row += FieldNum(mu * wall, 9, 2) + "¡" + FieldNum(mu * end, 9, 2) + "¡" + FieldNum(mu * (wall + end), 9, 2) + "¡";
            if (code != 6) return;
            // No ratio without a base moment.
            if (base == 0) {
                row += "    -   ¡";
                return;
            }
            const double r = std::fabs(wall + end) / base;
            row += FieldNum(r, 6, 3) + (r <= 1.0 / 3.0 ? " ò¡" : " ñ¡");
            // Records the block as having a group above one third, but only from an SdsDD2 of 0.5
            // upward. For example 200 + 150 over 1000 gives 0.35 and sets bit e. The test on e
            // limits the mask to blocks 0 to 16.
            if (bc.SdsDD2 >= 0.5f && r > 1.0 / 3.0 && e < 17) w.BlockMoverMoMask |= 1u << e;
        };
        // X must come before Y, since both calls append to the same row and the cut below works by
        // position.
        cells(t[5], t[7], w.BaseMomentX);
        cells(t[6], t[8], w.BaseMomentY);
        if (w.WallMomentBeamsOmitted == 1) row = CutWithoutBeamColumns(row);
        auto& lines = w.BlockLines[static_cast<std::size_t>(e)];
        // A block's list stops growing at 500 lines, but the moments below are still added for a
        // group whose row no longer fits.
        if (lines.size() < 500) lines.push_back(row);
        if (!line2.empty() && lines.size() < 500)
            lines.push_back("   ¡" + line2 + "¡         ¡         ¡         ¡        ¡         ¡         ¡         ¡        ¡");
        // Only the walls' own moments go in here. The end-column part is added once for the whole
        // building in WallShareTotals, unless those columns are omitted.
        w.WallBaseMomentX += t[5];
        w.WallBaseMomentY += t[6];
    }
}

std::string ShearTotalLine(const SeismicReportInputs& in, double x, double y) {
    return LangText("    TOPLAM", "     TOTAL") + FieldNum(in.ForceUnit * x, 11, 2) + FieldNum(in.ForceUnit * y, 11, 2);
}

// The number of wall-like column positions and wall panels at the base.
int WallMemberCount(const StoreyForceWork& w) {
    // Entry 0 is a ready count; the entries after it are marks, each adding one when positive.
    int n = w.MemberMarks[0];
    for (std::size_t k = 1; k < w.MemberMarks.size(); ++k)
        if (w.MemberMarks[k] > 0) ++n;
    return n;
}

// The R in use per block: the mean own R of the members above the basement.
void BlockBehaviourFactors(const SeismicReportInputs& in, const BaseCheckInputs& bc,
                           const std::vector<ArrangementMember>& members) {
    auto& t = BehaviourArrangement.Table;
    // Clears the proposals along with the counts and means, so nothing from an earlier run is left
    // when the block loop starts.
    for (auto& row : t) row = {0, 0, 0, 0};
    const float rmin = std::min(in.Rx, in.Ry);
    const int b = static_cast<int>(std::max(bc.BasementTopRowX, bc.BasementTopRowY));
    for (const ArrangementMember& m : members) {
        // Leaves out members at or below the higher of the two basement tops, and those without a
        // diaphragm row, such as a beam whose ends lie in different rows.
        if (m.Storey <= b || m.Row <= 0) continue;
        const int block = BlockOfRow(m.Row);
        if (block <= 0) continue;
        // A member without its own R counts with the smaller project value. With Rx 7, Ry 6 and
        // own values 7, 0, 0 the block mean is (7 + 6 + 6) / 3 = 6.33.
        const float r = m.OwnR != 0 ? m.OwnR : rmin;
        if (r <= 0) continue;
        t[static_cast<std::size_t>(block)][0] += 1;
        t[static_cast<std::size_t>(block)][1] += r;
    }
    for (int k = 1; k <= BlockCount(); ++k) {
        auto& row = t[static_cast<std::size_t>(k)];
        const int n = static_cast<int>(row[0]);
        // Dividing by 1 for a block without members avoids a division by zero. Its mean stays 0
        // and is then replaced by the project's Rx.
        row[1] = row[1] / static_cast<float>(n == 0 ? 1 : n);
        row[2] = 0;
        if (row[1] == 0) row[1] = in.Rx;
    }
}

}  // namespace

std::string BehaviourFactorSummaryLine(float r, double eccentricity) {
    // A number as the line writer prints it: a blank (or the sign) before, a blank after.
    const auto number = [](float v) { return rt::Str(v) + " "; };
    // The eccentricity arrives as a ratio and is printed as a percentage, so 0.05 becomes 5.
    return "R=" + number(r) + LangText(", Deprem eksantirisitesi= %", ", seismic load eccentricity %") +
           number(static_cast<float>(100 * eccentricity)) + LangText(" alinmistir.", " taken.     ");
}

// Mode 2 prints one control line and returns; mode 1 returns from the first pass of the block loop
// with the building's shares. Codes without a block check also return early when walls are found.
// On these paths the hand-back of the base shears, the row adjustment and the ShearTablesDue flag
// at the end are not reached.
void WallShareTotals(ReportLines& out, const SeismicReportInputs& in, const BaseCheckInputs& bc,
                     const std::vector<ArrangementMember>& members, StoreyForceResults& result, int mode) {
    StoreyForceWork& w = StoreyForces;
    const int code = in.SeismicCode;
    // These codes measure the wall share by base overturning moment. The others use base shear,
    // and of those only code 5 goes on to the block loop.
    const bool momentCode = code == 1 || code == 6 || code == 8;
    const bool checkCode = momentCode || code == 5;
    const double mu = in.MomentUnit, fu = in.ForceUnit;

    // A -1 is carried over and keeps the proposals disabled; any other earlier state is reset.
    BehaviourArrangement.ArrangementNeeded = w.BaseRowsMatchBlocks == -1 ? -1 : 0;
    // Has to run before the closing border is added and before the shares are formed, because it
    // appends rows to the block lists and adds to the wall moments.
    if (PanelPass.CoupledGroupCount >= 1 && momentCode) CoupledGroupRows(in, bc, w);
    // Block 0, for rows without a block, gets the closing border too. The border counts in the
    // line-number test of the block loop.
    if (checkCode)
        for (int b = 0; b <= BlockCount(); ++b) w.BlockLines[static_cast<std::size_t>(b)].push_back(w.BlockBottomLine);

    // Whole-building totals and shares.
    w.WallShareX = w.WallShareY = 0;
    // Follows the group rows because they may have set these column moments to zero.
    if (w.WallMomentBeamsOmitted != 1) {
        w.WallBaseMomentX += w.CoupledColumnMomentX;
        w.WallBaseMomentY += w.CoupledColumnMomentY;
    }
    const int wallMembers = WallMemberCount(w);
    if (momentCode) {
        if (w.BaseMomentX > 0) {
            w.WallShareX = w.WallBaseMomentX / w.BaseMomentX;
            // Walls carrying more than the base moment raise it to their own value, so share and
            // quotient still agree: 1200 over 1000 gives share 1 with a base of 1200. The group
            // rows were already formed with the base moment before this change.
            if (w.WallShareX > 1) {
                w.WallShareX = 1;
                w.BaseMomentX = w.WallBaseMomentX;
            }
        }
        if (w.BaseMomentY > 0) {
            w.WallShareY = w.WallBaseMomentY / w.BaseMomentY;
            if (w.WallShareY > 1) {
                w.WallShareY = 1;
                w.BaseMomentY = w.WallBaseMomentY;
            }
        }
    } else {
        // The absolute value keeps the share between 0 and 1 even when the wall shear is negative:
        // -300 over 1000 reads 0.30. The sign is reported separately below.
        if (result.BaseShearX > 0) w.WallShareX = std::min(1.0, std::fabs(w.WallBaseShearX / result.BaseShearX));
        if (result.BaseShearY > 0) w.WallShareY = std::min(1.0, std::fabs(w.WallBaseShearY / result.BaseShearY));
        if (mode != 2) {
            out.AddItem(ShearTotalLine(in, w.WallBaseShearX, w.WallBaseShearY));
            // The note also appears when the two sums add to zero although wall members stand at
            // the base.
            if (w.WallBaseShearX < 0 || w.WallBaseShearY < 0 ||
                (w.WallBaseShearX + w.WallBaseShearY == 0 && wallMembers >= 1)) {
                out.AddItem(LangText("    Bodrum perdelerinden dolayı, perde taban kesme kuvvet toplamı negatif çıkmaktadır.",
                                     "    ShearWall base shear to be negative for basement walls."));
                out.AddItem(LangText("    Deprem yükü alt yüksekliğini kontrol edin.", "    Check effective seismic height."));
            }
        }
    }
    // The weaker direction is the result; the stronger one is kept beside it.
    result.WallShare = std::min(w.WallShareX, w.WallShareY);
    w.WallShareMax = static_cast<float>(std::max(w.WallShareX, w.WallShareY));
    // Keeps the building's base moments, as the block loop writes block values into BaseMomentX
    // and BaseMomentY.
    w.BuildingBaseMomentX = w.BaseMomentX;
    w.BuildingBaseMomentY = w.BaseMomentY;

    if (mode == 2) {
        out.AddItem(common::PadRight(LangText("Vperde/Vdeprem", "Vwall/Vseismic"), 49) + "X / Y : " +
                    FormatNum(w.WallShareX, "#0.00") + " / " + FormatNum(w.WallShareY, "#0.00") + "    TBDY 2018-5.6.2.2 " +
                    LangText("Tek modlu nonlineer analiz kontrolu", "Single mode nonlinear analysis control"));
        return;
    }
    // The high-ductility requirement follows the lines noted here: the
    // lines the checks below take away are those before it, so it is kept
    // aside and put back after each of them.
    ReportLineList requirement;
    HighDuctilityRequirement(requirement, in);
    // Keeps each line's colour and empties the list, so a second call would add nothing twice.
    const auto addRequirement = [&] {
        for (const auto& [text, colour] : requirement.lines) out.AddItem(text, colour);
        requirement.lines.clear();
    };

    // Moment codes need a wall moment. Code 5 needs a wall shear or at least one wall member. With
    // bit value 2 of MasonryKind set, a building with neither members nor wall moment also counts
    // as having no walls.
    const bool walls = (w.WallBaseMomentX + w.WallBaseMomentY != 0 || !momentCode) &&
                       (w.WallBaseShearX + w.WallBaseShearY != 0 || code != 5 || wallMembers != 0) &&
                       !(wallMembers + w.WallBaseMomentX + w.WallBaseMomentY == 0 && (in.MasonryKind & 2));
    if (!walls) {
        out.RemoveFrom(w.ListStart);
        addRequirement();
        out.AddItem((in.MasonryKind & 2) ? std::string()
                                         : LangText("    Yapıda Deprem Perdesi bulunamadı.", "    ShearWall not found in building. "));
        out.AddItem("");
    } else {
        if (w.BlockLineTotal == 0 && checkCode) out.RemoveFrom(w.ListAfterTable);
        if (!checkCode) {
            addRequirement();
            return;
        }
        BlockBehaviourFactors(in, bc, members);
        int nb = 1;
        w.PerBlockReport = 0;
        const int baseRows = static_cast<int>(w.BaseRows.size());
        // One base row in one block gives 1 + 1 = 2 and a single pass with the building's figures.
        // A second base row, a second block or a coupled-wall group switches to block reporting;
        // the list is then cut back to the mark and the loop writes the tables from BlockLines.
        if (baseRows + BlockCount() > 2 || PanelPass.CoupledGroupCount > 0) {
            nb = BlockCount();
            w.PerBlockReport = baseRows;
            out.RemoveFrom(w.ListAfterTable);
        }
        // Comes after the last removal and before the first block table, so the requirement is
        // neither removed nor placed between blocks.
        addRequirement();
        const bool several = BlockCount() > 1;
        // The counter lives in the shared state, where code called from the loop can read the
        // current block without being passed it.
        for (w.Block = 1; w.Block <= nb; ++w.Block) {
            const int b = w.Block;
            const auto bi = static_cast<std::size_t>(b);
            // These two result fields carry moment shares here, not areas. The return comes on the
            // first pass, while the wall and base moments are still those of the whole building.
            if (mode == 1) {
                result.BasementWallAreaX = w.BaseMomentX > 0 ? std::min(1.0, w.WallBaseMomentX / w.BaseMomentX) : 0;
                result.BasementWallAreaY = w.BaseMomentY > 0 ? std::min(1.0, w.WallBaseMomentY / w.BaseMomentY) : 0;
                return;
            }
            const auto& lines = w.BlockLines[bi];
            // Fewer than six lines means a table without wall rows. The exception is a single pass
            // whose rows were collected under block 0: row 1 has no block, entry 0 of BlockOf
            // names one, and the list of block 0 has more than five lines.
            if (lines.size() < 6 &&
                (DiaphragmBlocks.BlockOf[1] != 0 || !(w.BlockLines[0].size() > 5 && nb == 1) || DiaphragmBlocks.BlockOf[0] < 1)) {
                out.AddItem("   " + rt::Str(b) + LangText(". Blok ", ". Block") + LangText("(Dyf:", "(Diap:") +
                            rt::Trim(rt::Str(w.BlockBaseRow[b])) + LangText(") Perde bulunmamıştır.", ") ShearWall not found."));
                // Zeroing both sides of the quotient makes the ratio lines further down skip this
                // block.
                if (code == 5) {
                    w.WallBaseShearX = w.WallBaseShearY = 0;
                    result.BaseShearX = result.BaseShearY = 0;
                } else {
                    w.WallBaseMomentX = w.WallBaseMomentY = 0;
                    w.BaseMomentX = w.BaseMomentY = 0;
                }
                w.WallShareX = w.WallShareY = 0;
            } else if (code == 5) {
                // With a single base row and a table already counted in BlockLineTotal, the
                // building's wall and base shears stand for the block and nothing is printed
                // again.
                if (baseRows > 1 || w.BlockLineTotal == 0) {
                    for (const std::string& l : lines) out.AddItem(l);
                    w.WallBaseShearX = w.BlockWallShearX[b];
                    w.WallBaseShearY = w.BlockWallShearY[b];
                    const auto base = static_cast<std::size_t>(std::clamp(w.BlockBaseRow[b], 0, MaxRows));
                    result.BaseShearX = w.RowWallShear[base][3];
                    result.BaseShearY = w.RowWallShear[base][4];
                    out.AddItem(ShearTotalLine(in, w.WallBaseShearX, w.WallBaseShearY));
                }
                const engineering::WallShares shares = engineering::WallSharesOf(
                    w.WallBaseShearX, w.WallBaseShearY, result.BaseShearX, result.BaseShearY, true,
                    engineering::ScreenBlockWallShareRules);
                w.WallShareX = shares.X;
                w.WallShareY = shares.Y;
            } else {
                // With a single block the building total stays in use, including the end-column
                // moments added above.
                if (several) {
                    w.WallBaseMomentX = w.BlockWallMomentX[b];
                    w.WallBaseMomentY = w.BlockWallMomentY[b];
                }
                for (const std::string& l : lines) {
                    out.AddItem(l);
                    // A block without wall moment shows just the first line of its table.
                    if (w.WallBaseMomentX + w.WallBaseMomentY == 0) break;
                }
                // Replaces the building's base moment, including one raised to the wall moment
                // above, by the block's own.
                w.BaseMomentX = w.BlockBaseMomentX[b];
                w.BaseMomentY = w.BlockBaseMomentY[b];
                if (w.WallBaseMomentX + w.WallBaseMomentY > 0) {
                    const bool cut = w.WallMomentBeamsOmitted == 1;
                    // The gaps shrink by 20 when the beam columns are omitted (30 to 10, 28 to 8),
                    // matching the two cells of 10 that CutWithoutBeamColumns takes from each
                    // direction.
                    out.AddItem(LangText("    TOPLAM", "     TOTAL") + std::string(cut ? 10 : 30, ' ') +
                                FieldNum(mu * w.WallBaseMomentX, 11, 2) + std::string(cut ? 8 : 28, ' ') +
                                FieldNum(mu * w.WallBaseMomentY, 11, 2));
                }
                const engineering::WallShares shares = engineering::WallSharesOf(
                    w.WallBaseMomentX, w.WallBaseMomentY, w.BaseMomentX, w.BaseMomentY, false,
                    engineering::ScreenBlockWallShareRules);
                w.WallShareX = shares.X;
                w.WallShareY = shares.Y;
                w.CheckedBaseMomentX = w.BaseMomentX;
                w.CheckedBaseMomentY = w.BaseMomentY;
            }
            // Formed again from the block's shares, so each pass replaces the result of the one
            // before.
            result.WallShare = std::min(w.WallShareX, w.WallShareY);
            w.WallShareMax = static_cast<float>(std::max(w.WallShareX, w.WallShareY));
            if (w.NegativeShearUpperRow[b] != 0) {
                out.AddItem(LangText("    Diğer blokların rijitliği nedeniyle, bu bloktaki perde kesmeleri negatif olmaktadır.",
                                     "    Due to the rigidity of the other blocks, shearwall shear force in this block is to be negative."));
                out.AddItem(LangText("    Bu nedenle, bir üst kat, blok tabanı alınmıştır.",
                                     "    Therefore, the upper floor is taken block base."));
            }
            if (code == 6 && bc.SdsDD2 < 0.5f)
                out.AddItem("    Sds<0.5 >> " + LangText("Perdelerde, M/Mo<1/3 kontrolu yapılmaz.", "ShearWall are not controlled M/Mo<1/3"));
            if (momentCode) {
                // Loaded again because a block reported without walls has just had these moments
                // set to zero.
                if (several) {
                    w.WallBaseMomentX = w.BlockWallMomentX[b];
                    w.WallBaseMomentY = w.BlockWallMomentY[b];
                }
                if (w.WallBaseMomentX + w.WallBaseMomentY == 0) result.WallShare = 0;
                if (result.WallShare != 0) {
                    // Near 0.75 a third decimal is shown, so 0.748 is not printed as 0.75. The
                    // smaller share decides the pattern for both directions.
                    const std::string pattern = result.WallShare > 0.74 && result.WallShare < 0.77 ? "#0.00#" : "#0.00";
                    out.AddItem(LangText("    Perde taban moment oranı :", "    ShearWall bottom moment ratio :"));
                    out.AddItem(LangText("    X yönü  àm =", "    X dir.  àm =") + FormatNum(mu * w.WallBaseMomentX, "#######0.##") +
                                " / " + FormatNum(mu * w.BaseMomentX, "########.##") + " = " + FormatNum(w.WallShareX, pattern));
                    out.AddItem(LangText("    Y yönü  àm =", "    Y dir.  àm =") + FormatNum(mu * w.WallBaseMomentY, "#######0.##") +
                                " / " + FormatNum(mu * w.BaseMomentY, "########.##") + " = " + FormatNum(w.WallShareY, pattern));
                }
                HeightClassAndSystemConditions(out, in, result.WallShare);
            }
            if (code == 5 && result.BaseShearX + result.BaseShearY > 0) {
                out.AddItem("");
                out.AddItem(LangText("    Perde taban kesme kuvveti oranı :", "    ShearWall bottom shear force ratio :"));
                const std::string x = LangText("    X yönü  às =", "    X dir.  às =") + FormatNum(fu * w.WallBaseShearX, "#######0.##") +
                                      " / " + FormatNum(fu * result.BaseShearX, "########.##") + " = " + FormatNum(w.WallShareX, "#0.00");
                const std::string y = LangText("    Y yönü  às =", "    Y dir.  às =") + FormatNum(fu * w.WallBaseShearY, "#######0.##") +
                                      " / " + FormatNum(fu * result.BaseShearY, "########.##") + " = " + FormatNum(w.WallShareY, "#0.00");
                // Block reports put both directions on one line to stay short.
                if (w.PerBlockReport != 0) {
                    out.AddItem(x + y);
                } else {
                    out.AddItem(x);
                    out.AddItem(y);
                    out.AddItem("");
                }
                // From here on the base moment fields hold base shears under code 5, and whatever
                // reads them later gets shears.
                w.BaseMomentX = result.BaseShearX;
                w.BaseMomentY = result.BaseShearY;
            }
            // Rounding waits until the ratio lines are written. The result's WallShare and
            // WallShareMax keep the values from before this step.
            w.WallShareX = engineering::RoundedWallShare(w.WallShareX, engineering::ScreenBlockWallShareRules);
            w.WallShareY = engineering::RoundedWallShare(w.WallShareY, engineering::ScreenBlockWallShareRules);
            // The summary gets one entry, from block 1, however many blocks are reported.
            if (ReportRun.SummaryMode == 1 && b == 1) {
                if (momentCode)
                    SummaryLine(LangText("Perde taban moment orani Cmx=", "Shear wall base moment ratio Cmx=") +
                                FormatNum(w.WallShareX, "##0.00") + "  Cmy=" + FormatNum(w.WallShareY, "##0.00"));
                else
                    SummaryLine(LangText("Perde taban kesme orani Csx=", "Shear wall base shear ratio Csx=") +
                                FormatNum(w.WallShareX, "##0.00") + "  Csy=" + FormatNum(w.WallShareY, "##0.00"));
                SummaryLine(BehaviourFactorSummaryLine(in.Rx, in.Eccentricity));
            }
            BehaviourFactorProposals(out, in);
            ArrangementProposal(out, in);
        }
        // Clears the entry that stands for an R for the whole building once the proposals of all
        // blocks have been made.
        BehaviourArrangement.Table[0][1] = 0;
        PerformanceTargetsReport(in, 0);
        if (code == 6 || code == 8) BehaviourArrangement.ArrangementNeeded = 0;
        EdgeAxisWalls(out, in, bc);
    }
    WallsAboveOneThird(out, in);
    out.AddItem("");
    ArrangementButton(in);

    // The base shears handed back: the column shears of all base rows.
    result.BaseShearX = result.BaseShearY = 0;
    for (int row : w.BaseRows) {
        const auto ri = static_cast<std::size_t>(std::clamp(row, 0, MaxRows));
        result.BaseShearX += w.RowWallShear[ri][3];
        result.BaseShearY += w.RowWallShear[ri][4];
    }
    // A negative BlockMode means not given; the mode is then derived from the rows.
    const float blockMode = in.BlockMode >= 0 ? in.BlockMode : static_cast<float>(model::BlockModeOfRows());
    if (blockMode == 0) {
        const auto& s = SeismicResults;
        const int storeys = std::clamp(in.StoreyCount, 0, MaxRows);
        double vx = 0, vy = 0;
        std::vector<double> shearX(static_cast<std::size_t>(storeys) + 2), shearY(static_cast<std::size_t>(storeys) + 2);
        // Runs from the top down so that each storey's shear includes all forces above it. Design
        // forces of 50, 80 and 100 at storeys 1, 2 and 3 give shears of 230, 180 and 100.
        for (int i = storeys; i >= 1; --i) {
            vx += s.DesignForceX[i];
            vy += s.DesignForceY[i];
            shearX[static_cast<std::size_t>(i)] = vx;
            shearY[static_cast<std::size_t>(i)] = vy;
        }
        for (int i = 1; i <= storeys; ++i) {
            auto& row = w.RowWallShear[static_cast<std::size_t>(i)];
            // A row value above 90 % of the storey shear is set to that shear, whether it lay
            // above or below it. With a storey shear of 100, both 95 and 120 become 100, while 85
            // stays. The base shears handed back were summed before this and keep the unadjusted
            // values.
            if (0.9 * shearX[static_cast<std::size_t>(i)] < row[3]) row[3] = shearX[static_cast<std::size_t>(i)];
            if (0.9 * shearY[static_cast<std::size_t>(i)] < row[4]) row[4] = shearY[static_cast<std::size_t>(i)];
        }
    }
    if (mode == 0) ShearParticipationTable(out, in);
    w.ShearTablesDue = mode == 0;
}

std::vector<ArrangementMember> ArrangementMembersOfProject() {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    std::vector<ArrangementMember> members;
    // A missing divisor counts as 100, so member number 312 stands in storey 3.
    const int cd = m.ColumnDivisor > 0 ? m.ColumnDivisor : 100, bd = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    // If a record file is not open, its members are left out and the mean R is formed without
    // them.
    if (rt::Files.IsOpen(model::ColumnFileNo)) {
        VM rec;
        for (long c = 1; c <= std::min<long>(m.ColumnTotal, 15000); ++c) {
            rt::Get(model::ColumnFileNo, c, rec);
            members.push_back({m.ColumnTable[c].Number / cd, rec.Get(VM::DiaphragmRow), m.ColumnTable[c].BehaviourFactor});
        }
    }
    if (rt::Files.IsOpen(model::BeamFileNo)) {
        BR rec;
        for (long b = 1; b <= std::min<long>(m.BeamTotal, 30000); ++b) {
            rt::Get(model::BeamFileNo, b, rec);
            const int a = rec.Get(BR::DiaphragmRowA), z = rec.Get(BR::DiaphragmRowB);
            // A beam between two diaphragm rows gets row 0, which BlockBehaviourFactors skips.
            members.push_back({m.BeamTable[b].Number / bd, a == z ? a : 0, m.BeamTable[b].BehaviourFactor});
        }
    }
    return members;
}

}  // namespace virmon
