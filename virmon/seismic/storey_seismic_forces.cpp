/*
 * Finds the base rows of the building blocks, sums the storey forces into base shears and
 * overturning moments, and runs the wall and column checks at the base. The working state is the
 * global StoreyForces, which StoreySeismicForces replaces at its start and then fills in order:
 * base rows, storey table, check heads, checks. Later steps depend on that order, because the
 * heads print the base rows and the checks are skipped when the table gives no shear.
 * DriftSourceOfStoreyForces then turns the row extremes and gravity loads left in that state into
 * the input of the drift tables, so it has to be called after a storey force run.
 */
#include "virmon/seismic/storey_seismic_forces.h"

#include "engineering/seismic/block_bases.h"

#include "virmon/fea/storey_point_displacement.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/seismic/wall_shear_share.h"

#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/element_lower_end.h"
#include "virmon/seismic/storey_drift_table.h"
#include "virmon/seismic/wall_panel_base_check.h"
#include "virmon/seismic/wall_share_totals.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/member_record_holds.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

using common::FieldNum;
using common::LangText;
using model::DiaphragmBlocks;
using model::SeismicResults;

namespace virmon {

// One run's results stay here until the next run starts, so anything still needed has to be read
// or copied before then.
StoreyForceWork StoreyForces;

namespace {

constexpr int MaxRows = model::MaxDiaphragmRows;

// A row outside 0..MaxRows gives block 0, which the per-block arrays hold as a slot of its own
// beside blocks 1 to MaxStoreyBlocks.
int RowBlock(int row) { return row >= 0 && row <= MaxRows ? DiaphragmBlocks.BlockOf[row] : 0; }

int BlockCount() { return std::clamp(DiaphragmBlocks.BlockCount, 0, MaxStoreyBlocks); }

// This count bounds the storey table and the drift source, while DiaphragmRows comes from a
// different field and bounds the base row positions. The two need not be equal.
int RowCount() { return std::clamp<int>(SeismicResults.AnalysisStoreyCount, 0, MaxRows); }

int DiaphragmRows() { return std::clamp(SeismicResults.DiaphragmCount, 0, MaxRows); }

// A storey outside 0..100 reads the nearest end of the level array instead of running past it.
float StoreyLevelOf(const SeismicReportInputs& in, int storey) { return in.StoreyLevel[std::clamp(storey, 0, 100)]; }

// A negative BlockMode means no mode was given, and the mode is then worked out from the rows.
// Other values are rounded to the nearest whole number, so 0.6 gives 1.
int BlockModeOf(const SeismicReportInputs& in) {
    if (in.BlockMode >= 0) return static_cast<int>(std::lround(in.BlockMode));
    return model::BlockModeOfRows();
}

// The block base level and the base rows of the blocks; then the position
// of each base row in the list, by row.
void FindBaseRows(const SeismicReportInputs& in, const std::vector<BaseRowMember>& members, StoreyForceWork& w) {
    // The project supplies the starting values, and the report's own inputs then replace the
    // fields set below. Fields not assigned here keep the project's values.
    engineering::BlockBaseInputs bi = engineering::BlockBaseRowsOfProject();
    bi.BaseLevel = in.RigidBaseX;
    bi.BlockCount = BlockCount();
    bi.BlockMode = BlockModeOf(in);
    bi.KeepBaseLevel = in.SingleBaseOption;
    bi.StoreyCount = in.StoreyCount;
    for (int st = 0; st <= 100 && static_cast<std::size_t>(st) < bi.StoreyLevel.size(); ++st)
        bi.StoreyLevel[static_cast<std::size_t>(st)] = StoreyLevelOf(in, st);
    bi.Members = members;
    const engineering::BlockBases bases = engineering::FindBlockBases(bi);
    w.LastCommonStorey = bases.LastSingleStorey;
    w.BlockBaseLevel = bases.BaseLevel;
    // BaseRows and BaseRowBlock are parallel lists: entry i of one belongs to entry i of the
    // other, so they must grow and shrink together.
    for (const auto& [row, block] : bases.BaseRows) {
        w.BaseRows.push_back(row);
        w.BaseRowBlock.push_back(block);
    }
    for (int b = 0; b <= MaxStoreyBlocks; ++b) w.BlockBaseRow[b] = bases.BlockBaseRow[static_cast<std::size_t>(b)];
    // Positions in the list before any cut; with one base row per block
    // every row counts in the first.
    for (std::size_t i = 0; i < w.BaseRows.size(); ++i) w.RowBaseIndex[w.BaseRows[i]] = static_cast<int32_t>(i + 1);
    // Mode 0 overwrites the positions just stored with 1 for each diaphragm row. It has to come
    // before the next test, which may give the base rows their block numbers instead.
    if (bi.BlockMode == 0)
        for (int d = 1; d <= DiaphragmRows(); ++d) w.RowBaseIndex[d] = 1;
    // With as many base rows as blocks, a base row is numbered by its block and not by its place
    // in the list. If the list holds a row of block 2 first and a row of block 1 second, their
    // positions 1 and 2 become 2 and 1.
    if (static_cast<int>(w.BaseRows.size()) == BlockCount()) {
        for (int row : w.BaseRows) w.RowBaseIndex[row] = RowBlock(row);
    } else {
        w.BaseRowsMatchBlocks = -1;
    }
}

// One direction of a storey row: the basement label or the level, force and
// moment fields; the sums in the analysis unit.
std::string RowPart(const SeismicReportInputs& in, int row, double basement, double force, double& moment,
                    float& blockMoment, double& shear) {
    // Returns the three cells of one direction and adds the row to the running sums passed by
    // reference. With the basement at 3.00 and the row at 9.00, a force of 100 adds 100 to the
    // shear and 600 to the moment.
    const double level = SeismicResults.DiaphragmLevel[row];
    // A row less than half a metre above the basement level, or below it, gets a label and adds
    // nothing to the sums. With the basement at 0, a row at 0.45 is left out and a row at 0.50
    // counts with h = 0.50.
    if (basement + 0.5 > level) {
        // Both levels are compared as floats so that a difference beyond float precision does not
        // hide a row lying exactly on the isolator level.
        const bool isolator =
            static_cast<float>(level) == static_cast<float>(basement) && in.IsolatorCount >= 1;
        // The label is eight characters, the width of the H cell, and the dashes fill the 11 and
        // 13 character cells of force and moment, so the columns still line up.
        return (isolator ? std::string("ISOLATOR") : LangText(" BODRUM ", "BASEMENT")) + "¡      -    ¡       -     ¡";
    }
    const double h = level - basement;
    moment += force * h;
    // The block sum is kept in float and each product is rounded before it is added, so the block
    // moments may differ in the last digits from the double total.
    blockMoment += static_cast<float>(force * h);
    shear += force;
    return FieldNum(h, 7, 2) + " ¡" + FieldNum(in.ForceUnit * force, 10, 2) + " ¡" +
           FieldNum(in.ForceUnit * force * h, 12, 2) + " ¡";
}

// Mode 2 adds no text, but the sums and the row lines are still formed. ListStart and
// ListAfterTable mark the range of the report list the table takes up, and they are equal in mode
// 2.
void StoreyTable(ReportLines& out, const SeismicReportInputs& in, StoreyForceResults& result, int mode,
                 StoreyForceWork& w) {
    const auto& s = SeismicResults;
    const bool lines = mode != 2;
    w.ListStart = out.Count();
    if (lines) {
        const int code = in.SeismicCode;
        // Codes 1, 6 and 8 get the moment check title and code 5 the shear check title; other
        // codes get none. StoreySeismicForces chooses the check heads by the same split.
        if (code == 1 || code == 6 || code == 8)
            out.AddItem(LangText("    DEPREM PERDELERİ TABAN MOMENT KONTROLU", "    SHEARWALLS BASE MOMENT CHECK"), 12);
        else if (code == 5)
            out.AddItem(LangText("    DEPREM PERDELERİ TABAN KESME KONTROLU", "    SHEARWALLS BASE SHEAR CHECK"), 12);
        out.AddItem(LangText("    Kat deprem yük ve momenti", "    Story seismic shear and moment") + in.MomentUnitText);
        // The frame cells are 6, 8, 11, 13, 8, 11 and 13 characters wide. They must match the row
        // label and the field widths in RowPart.
        out.AddItem("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡  Kat ¡  H (m) ¡     Fx    ¡     Fx . H  ¡  H (m) ¡     Fy    ¡     Fy . H  ¡",
                             "   ¡Story ¡  H (m) ¡     Fx    ¡     Fx . H  ¡  H (m) ¡     Fy    ¡     Fy . H  ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    }
    // The totals are reset here, but the block moments are not: they rely on the caller passing a
    // fresh work object.
    w.BaseMomentX = w.BaseMomentY = 0;
    result.BaseShearX = result.BaseShearY = 0;
    const int rows = RowCount();
    for (int r = 1; r <= rows; ++r) {
        // Rows without a block add their moment to slot 0, so the sum over blocks 1 and up can be
        // less than the total.
        const int block = std::clamp(RowBlock(r), 0, MaxStoreyBlocks);
        std::string line = "   ¡" + common::StoreyRowLabel(r, 6) + "¡";
        line += RowPart(in, r, in.RigidBaseX, s.DesignForceX[r], w.BaseMomentX, w.BlockBaseMomentX[block],
                        result.BaseShearX);
        line += RowPart(in, r, in.RigidBaseY, s.DesignForceY[r], w.BaseMomentY, w.BlockBaseMomentY[block],
                        result.BaseShearY);
        w.RowLines[r] = line;
    }
    if (!lines) {
        w.ListAfterTable = out.Count();
        return;
    }
    // Rows were computed from the lowest up and are listed from the highest down, as the storeys
    // stand.
    for (int r = rows; r >= 1; --r) out.AddItem(w.RowLines[r]);
    out.AddItem("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    // The padding puts each total under its column. The Fx cell ends at character 30, which is 18
    // blanks plus a field of 12; the nine blanks later step over the second H column.
    out.AddItem(std::string(18, ' ') + FieldNum(in.ForceUnit * result.BaseShearX, 12, 2) + "  " +
                FieldNum(in.MomentUnit * w.BaseMomentX, 12, 2) + std::string(9, ' ') +
                FieldNum(in.ForceUnit * result.BaseShearY, 12, 2) + "  " +
                FieldNum(in.MomentUnit * w.BaseMomentY, 12, 2));
    // A zero moment in one direction is enough for this message, and the run goes on. What stops
    // the checks is the test on the base shears in StoreySeismicForces.
    if (w.BaseMomentX == 0 || w.BaseMomentY == 0) {
        if (ReportRun.SummaryMode == 1 && rt::Files.IsOpen(SummaryFileNumber))
            rt::Print(SummaryFileNumber, LangText("Deprem momenti yok", "No Seismic moments"));
    }
    out.AddItem("");
    w.ListAfterTable = out.Count();
}

// Lines are collected per block, not written to the report here. A block number outside
// 1..MaxStoreyBlocks drops its line silently.
void StoreBlockLine(StoreyForceWork& w, int block, std::string line) {
    if (block < 1 || block > MaxStoreyBlocks) return;
    w.BlockLines[block].push_back(std::move(line));
}

// The moment-check head of the codes TDY97, TBDY2018 and IBC2015.
void MomentHeads(const SeismicReportInputs& in, StoreyForceWork& w) {
    std::vector<std::string> head;
    // Code 6 has a ratio column after each direction, giving nine columns; the other codes have
    // seven. The four entries are top frame, captions, separator and bottom frame, and the code
    // below relies on that order.
    if (in.SeismicCode == 6) {
        head = {"   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿",
                LangText("   ¡Perde            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡M/Mo<1/3¡    My   ¡  ä Myk =¡  ä Myr  ¡M/Mo<1/3¡",
                         "   ¡SWall            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡M/Mo<1/3¡    My   ¡  ä Myk =¡  ä Myr  ¡M/Mo<1/3¡"),
                "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´",
                "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ"};
        // Without the beam columns the line is cut by character position: 1 to 32 keeps the wall
        // name and Mx, 53 to 71 the first ratio and My, and from 92 on the second ratio. Changing
        // a column width above means changing these positions too.
        if (w.WallMomentBeamsOmitted == 1)
            for (std::string& line : head)
                line = rt::Mid(line, 1, 32) + rt::Mid(line, 53, 19) + rt::Mid(line, 92, 10);
    } else {
        head = {"   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿",
                LangText("   ¡Perde            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡    My   ¡  ä Myk =¡  ä Myr  ¡",
                         "   ¡SWall            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡    My   ¡  ä Myk =¡  ä Myr  ¡"),
                "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´",
                "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ"};
        // Without the beam columns the seven-column head keeps the wall,
        // Mx and My columns, closed.
        if (w.WallMomentBeamsOmitted == 1)
            for (std::string& line : head)
                line = rt::Mid(line, 1, 32) + rt::Mid(line, 53, 9) + rt::Right(line, 1);
    }
    const std::string heading = LangText("    Perde taban momenti ", "    Shearwall base moment") + in.MomentUnitText;
    const int blocks = BlockCount();
    // With several blocks each one gets a numbered title, but the explanation of the symbols goes
    // to the first block alone. The general heading is stored only when there is a single block.
    for (int u = 1; u <= blocks; ++u) {
        if (blocks > 1)
            StoreBlockLine(w, u, "   " + rt::Str(u) + LangText(". BLOK PERDE TABAN MOMENTI", ". BLOCK SHEARWALL BASE MOMENT"));
        if (u == 1) {
            std::string line = heading;
            // A single block can still have several base rows; its heading then also names the
            // block and its base row.
            if (w.BaseRows.size() > 1)
                line = "   " + rt::Str(u) + LangText(". Blok ", ". Block") + LangText("(Dyf:", "(Diap:") +
                       rt::Trim(rt::Str(w.BlockBaseRow[u])) + ") " + rt::LTrim(heading);
            if (blocks == 1) StoreBlockLine(w, u, line);
            StoreBlockLine(w, u, LangText("     M  : Perde ve Panel deprem momenti", "     M  : SWall and Panel seismic moment"));
            if (w.WallMomentBeamsOmitted != 1) {
                StoreBlockLine(w, u,
                               LangText("    äMk : Perdelerde; bağlı olduğu kirişlerin deprem momentlerinin toplamı",
                                        "    äMk : for SWall; sum of seismic moments of beams that connect to it "));
                StoreBlockLine(w, u,
                               LangText("          Panellerde ise; başlık kolonlarından oluşan deprem momentlerinin toplamıdır.",
                                        "          for Panel; sum of seismic moments at end columns "));
            }
        }
        for (int i = 0; i < 3; ++i) StoreBlockLine(w, u, head[i]);
    }
    // The closing frame is kept apart because the member rows have to come between the head and
    // it.
    w.BlockBottomLine = head[3];
}

// The shear-check head of TDY2007.
void ShearHeads(const SeismicReportInputs& in, StoreyForceWork& w) {
    // Unlike the moment heads, the heading is repeated for each block here, and it names the block
    // and its base row as soon as there is more than one base row.
    const std::string heading = LangText("    Perde taban kesme kuvveti ", "    Shearwall Base Shear      ") + in.ForceUnitText;
    for (int u = 1; u <= BlockCount(); ++u) {
        std::string line = heading;
        if (w.BaseRows.size() > 1)
            line = "   " + rt::Str(u) + LangText(". Blok ", ". Block") + LangText("(Dyf:", "(Diap:") +
                   rt::Trim(rt::Str(w.BlockBaseRow[u])) + ") " + rt::LTrim(heading);
        StoreBlockLine(w, u, line);
        StoreBlockLine(w, u, "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
        StoreBlockLine(w, u, LangText("   ¡Perde ¡     Vx   ¡     Vy   ¡", "   ¡S.Wall¡     Vx   ¡     Vy   ¡"));
        StoreBlockLine(w, u, "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
    }
    w.BlockBottomLine = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";
}

}  // namespace

// The loop is limited by the size of the plan table as well as by the column total, so a larger
// model cannot write past the table.
void ClearColumnPlanMarks() {
    const int columns = std::clamp<int>(model::Model.ColumnTotal, 0, decltype(PlanMembers.Columns)::Upper);
    for (int c = 1; c <= columns; ++c) PlanMembers.Columns[c].EdgeMark = 0;
}

// Mode 0 writes the table and the check heads, mode 1 the table without the heads, and mode 2
// neither. The base rows and sums are worked out in all three.
void StoreySeismicForces(ReportLines& out, const SeismicReportInputs& in, const StoreyForceSource& source,
                         StoreyForceResults& result, int mode) {
    StoreyForces = StoreyForceWork{};
    StoreyForceWork& w = StoreyForces;
    // Zeroed before anything can return, so a run without seismic shear leaves no share from an
    // earlier run in the caller's result.
    result.WallShare = 0;
    w.WallMomentBeamsOmitted = in.WallMomentBeamsOmitted;
    // The shear check of code 5 has no beam columns to omit, so the option is turned off in the
    // work copy. Code after this point should read the flag from w, not from the inputs.
    if (in.SeismicCode == 5 && w.WallMomentBeamsOmitted == 1) w.WallMomentBeamsOmitted = 0;

    const auto& s = SeismicResults;
    FindBaseRows(in, source.Members, w);
    // The base-row scan leaves no column highlighted on the plan.
    ClearColumnPlanMarks();

    StoreyTable(out, in, result, mode, w);
    // When the two base shears sum to zero the run ends here: the table is already written, but no
    // heads, checks or wall shares follow.
    if (result.BaseShearX + result.BaseShearY == 0) return;
    const int code = in.SeismicCode;
    if (mode == 0 && (code == 1 || code == 6 || code == 8)) MomentHeads(in, w);
    if (mode == 0 && code == 5) ShearHeads(in, w);
    // The checks need both the columns and the check inputs. Panels and arrangement are optional,
    // and a null pointer skips just the step that uses it.
    if (source.Columns != nullptr && source.Check != nullptr) {
        ColumnBaseCheck(in, *source.Check, *source.Columns, result, mode);
        if (source.Panels != nullptr)
            WallPanelBaseCheck(in, *source.Check, *source.Columns, *source.Panels, result, mode);
        if (source.Arrangement != nullptr)
            WallShareTotals(out, in, *source.Check, *source.Arrangement, result, mode);
        // The share of all walls in the shear of all vertical members.
        if (w.ShearTablesDue) {
            // Stands in for a null panel list so that the column shear sums can still be formed.
            // As both choices are const vectors, the expression passes a reference and copies
            // nothing.
            static const std::vector<BasePanel> noPanels;
            AllWallsShearShare(out, in,
                               StoreyColumnShearSums(in, *source.Columns, source.Panels ? *source.Panels : noPanels,
                                                     PanelPass.WallEndMarkX, PanelPass.WallEndMarkY, s.EarValue1));
        }
    }
}

// Numbers above 10000 are panels, found in the beam table at the number less 10000; others are
// columns. The name is padded and cut to seven characters after the mark, so "S12" gets four
// blanks in front, and a longer label loses its first characters.
std::string ReportMemberLabel(int member) {
    const model::ProjectModel& m = model::Model;
    std::string label;
    if (member > 10000)
        label = "P" + common::ElementName(m.BeamTable[std::clamp(member - 10000, 1, 30001)].Number, m.BeamDivisor > 0 ? m.BeamDivisor : 100);
    else
        label = "S" + common::ElementName(m.ColumnTable[std::clamp(member, 1, 15001)].Number, m.ColumnDivisor > 0 ? m.ColumnDivisor : 100);
    return "»" + rt::Right(std::string(6, ' ') + label, 7);
}

// Extremes and weights are copied now and no longer follow StoreyForces. The functions stored in
// the source read the project and ReportRun when they are called, so those must still hold the
// same model then.
DriftTableSource DriftSourceOfStoreyForces() {
    const StoreyForceWork& w = StoreyForces;
    DriftTableSource source;
    const int rows = RowCount();
    // One extra entry lets the lists be indexed by row number. Entry 0 keeps element number 0,
    // which means none.
    source.X.resize(static_cast<std::size_t>(rows) + 1);
    source.Y.resize(static_cast<std::size_t>(rows) + 1);
    // Takes rows 0 to rows inclusive, so 5 rows give 6 values.
    source.Weight.assign(w.RowGravityAxialLoad.begin(), w.RowGravityAxialLoad.begin() + rows + 1);
    // No element gives eight blanks, the same width as a real label, so the table columns do not
    // shift.
    source.Label = [](int element) { return element > 0 ? ReportMemberLabel(element) : std::string(8, ' '); };
    // Each element's record is read once for all the tables' cases and points.
    struct LowerEndOf {
        bool Found = false;
        std::string Label;
        int Row = 0;
        double Level = 0;
    };
    // The map is shared by pointer because the functions that use it are copied into the source
    // and outlive this call.
    auto known = std::make_shared<std::unordered_map<int, LowerEndOf>>();
    const auto lowerEnd = [known](int element, int lowerRow, double lowerLevel) -> const LowerEndOf& {
        auto it = known->find(element);
        if (it == known->end()) {
            // The caller's row and level are the starting values handed to ElementLowerEnd. The
            // cache key is the element alone, so the answer of the first call serves all later
            // ones.
            LowerEndOf e{false, std::string(), lowerRow, lowerLevel};
            e.Found = ElementLowerEnd(element, e.Label, e.Row, e.Level);
            it = known->emplace(element, e).first;
        }
        // Returning a reference is sound because an unordered_map keeps its elements in place when
        // later entries are added.
        return it->second;
    };
    source.LowerEnd = [lowerEnd](int element, int& lowerRow, double& lowerLevel) {
        const LowerEndOf& e = lowerEnd(element, lowerRow, lowerLevel);
        // A failed lookup is cached as well. The caller's row and level are then left untouched,
        // so the table can fall back on the row's own lower link.
        if (!e.Found) return false;
        lowerRow = e.Row;
        lowerLevel = e.Level;
        return true;
    };
    source.LowerEndLabel = [lowerEnd](int element) { return lowerEnd(element, 0, 0).Label; };
    // The displacement factor is read at each call and not captured, so it has to be set before
    // the drift table runs.
    source.EndDrift = [](int element, int caseNo) {
        return ElementCaseDisplacements(element, caseNo, ReportRun.DisplacementFactor);
    };
    source.ColumnHeight = [](int column) { return ColumnOwnHeight(column); };
    // X drifts at the rows' Y extremes, Y drifts at their X extremes.
    source.PointDisplacement = [](int row, int below, int point, int caseNo, bool x) {
        return x ? StoreyPointDisplacement(row, below, point, caseNo) : StoreyPointDisplacementB(row, below, point, caseNo);
    };
    source.ColumnCount = model::Model.ColumnTotal;
    // A separate cache from the one above, since this holds the lower row field as the column
    // record has it, not the result of ElementLowerEnd.
    auto lowerRows = std::make_shared<std::unordered_map<int, int>>();
    source.ColumnLowerRow = [lowerRows](int column) {
        auto it = lowerRows->find(column);
        if (it == lowerRows->end()) it = lowerRows->emplace(column, ColumnLowerRowField(column)).first;
        return it->second;
    };
    // The X drifts are measured at the rows' least and greatest Y, the Y
    // drifts at their least and greatest X.
    for (int r = 1; r <= rows; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        // The A members go with the Y coordinates and the B members with the X coordinates.
        // Exchanging them would pair the elements with the wrong axis.
        source.X[ri] = {static_cast<double>(w.RowEdgeMemberA[ri][1]), static_cast<double>(w.RowEdgeMemberA[ri][2]),
                        w.RowEdgeY[ri][1], w.RowEdgeY[ri][2]};
        source.Y[ri] = {static_cast<double>(w.RowEdgeMemberB[ri][1]), static_cast<double>(w.RowEdgeMemberB[ri][2]),
                        w.RowEdgeX[ri][1], w.RowEdgeX[ri][2]};
    }
    return source;
}

std::vector<BaseRowMember> BaseRowMembersOfProject() {
    return engineering::BaseRowMembersOfFiles(model::ColumnFileNo, model::Model.ColumnTotal, model::PanelFileNo,
                                              model::ResultFiles.PanelRecordCount);
}

// Reads the members from the project and runs the overload above on them.
void StoreySeismicForces(ReportLines& out, const SeismicReportInputs& in, StoreyForceResults& result, int mode) {
    // The base, row and arrangement passes each read every column and panel record.
    const rt::HeldReads held = model::HoldMemberRecordFiles();
    std::vector<BaseColumn> columns = BaseColumnsOfProject(in);
    const BaseCheckInputs check = BaseCheckInputsOfProject(in);
    const std::vector<BasePanel> panels = BasePanelsOfProject(in);
    const std::vector<ArrangementMember> arrangement = ArrangementMembersOfProject();
    // The source holds pointers to these local lists, so it must not be kept beyond this function.
    StoreyForceSource source{BaseRowMembersOfProject(), &columns, &check, &panels, &arrangement};
    // The members as their records give them, for the wall shear sums of
    // the checks after the storey forces.
    std::vector<engineering::WallShearMember> members =
        WallShearMembersOf(columns, panels, std::clamp(in.StoreyCount, 0, 100), model::SeismicResults.EarValue1);
    StoreySeismicForces(out, in, source, result, mode);
    // Stored after the run because the run replaces StoreyForces at its start and would discard
    // the list. It is stored even when the run ends early for lack of shear.
    StoreyForces.WallShearMembers = std::move(members);
}

}  // namespace virmon
