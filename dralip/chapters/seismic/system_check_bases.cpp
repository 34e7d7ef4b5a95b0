// The preparation of the structural-system checks: the level the blocks rise
// from, the analysis row at the base of each block, the storey force totals
// and overturning moments, the end columns of the wall panels; then the
// titles, the storey seismic moment table and the wall table headings.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/chapters/seismic/system_check_run.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/block_bases.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::seismic::syscheck {

using common::LangText;
using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

// Needs the sizes set by SizeTables, and must run before PrintMomentTable and PrepareHeadings,
// which print the totals and the base rows found here.
void BasesAndTotals(Run& r) {
    const model::SeismicResultsState& s = model::SeismicResults;
    engineering::BlockBaseInputs in = engineering::BlockBaseRowsOfProject();
    in.BaseLevel = r.V.BaseLevelX;
    in.BlockCount = static_cast<int32_t>(r.Blocks);
    in.BlockMode = ReportInputs.BlockROption;
    in.KeepBaseLevel = ReportInputs.KeepBaseLevelOption;
    in.Members = engineering::BaseRowMembersOfFiles(model::ColumnFileNo, r.ColumnRecords, model::PanelFileNo, r.PanelRecords);
    const engineering::BlockBases bases = engineering::FindBlockBases(in);
    r.BaseRowList.assign(bases.BaseRows.begin(), bases.BaseRows.end());
    // Entries 0..200 are copied. The target has at least 256 entries, so blocks above 200 keep
    // base row 0, which BlockChecks takes as "no base row".
    for (long b = 0; b <= 200 && static_cast<std::size_t>(b) < r.BlockBaseRow.size(); ++b)
        r.BlockBaseRow[static_cast<std::size_t>(b)] = bases.BlockBaseRow[static_cast<std::size_t>(b)];

    r.Vtx = r.Vty = r.Mdev = r.Mox = r.Moy = 0;
    for (long d = 1; d <= r.Rows; ++d) {
        const long b = r.BlockIndex(r.RowBlock(d));
        // A row counts when it lies more than 0.5 above the base level. With the base at 3.0, a
        // row at 6.0 with a force of 100 adds 100 to Vtx and 3.0 x 100 = 300 to Mox and to its
        // block's moment, while a row at 3.4 adds nothing.
        if (r.RowLevel(d) > r.V.BaseLevelX + 0.5) {
            const double h = r.RowLevel(d) - r.V.BaseLevelX;
            r.Mox += h * s.DesignForceX[d];
            r.Vtx += s.DesignForceX[d];
            r.BlockMoX[static_cast<std::size_t>(b)] += h * s.DesignForceX[d];
        }
        // Y is tested against its own base level, so with different basements in the two
        // directions a row can count in one direction and not in the other.
        if (r.RowLevel(d) > r.V.BaseLevelY + 0.5) {
            const double h = r.RowLevel(d) - r.V.BaseLevelY;
            r.Moy += h * s.DesignForceY[d];
            r.Vty += s.DesignForceY[d];
            r.BlockMoY[static_cast<std::size_t>(b)] += h * s.DesignForceY[d];
        }
    }

    // The end columns of the seismic wall panels, by the directions their
    // panels count in (an axis more than 0.5 rad off counts in both).
    VM rec;
    BR beam;
    for (long i = 1; i <= r.PanelRecords; ++i) {
        rt::Get(model::PanelFileNo, i, rec);
        // Panels without this mark are passed over, so their end columns are not flagged by them.
        if (rec.Get(VM::ReachesWallHeight) <= 0) continue;
        const long pb = rec.Get(VM::PanelLink);
        // PanelLink is used as the beam number of the panel. A link outside the beam table is
        // skipped before the beam record and the axis are read with it.
        if (pb < 1 || pb > r.BeamRecords) continue;
        rt::Get(model::BeamFileNo, pb, beam);
        const long axis = model::Model.BeamTable[pb].LineAxis;
        const engineering::PanelDirections d = engineering::PanelEndColumnDirections(static_cast<int32_t>(axis), common::AxisLine(axis).Slope);
        for (const long c : {long(beam.Get(BR::StartColumn)), long(beam.Get(BR::EndColumn))}) {
            // The flag tables hold ColumnRecords + 1 entries and are indexed by column number, so
            // a missing end column (0) or one past the records must not reach them.
            if (c < 1 || c > r.ColumnRecords) continue;
            if (d.X) r.PanelEndX[static_cast<std::size_t>(c)] = 1;
            if (d.Y) r.PanelEndY[static_cast<std::size_t>(c)] = 1;
        }
    }
}

namespace {

// Builds the cells of one direction for one storey row; PrintMomentTable joins an X part and a Y
// part. With level 6.5, base 3.5, force 10 and both unit factors 1, the cells read 3.00, 10.00 and
// 30.00. The force factor scales the shear cell alone and the moment factor the moment cell alone.
std::string MomentPart(double level, double base, double force, double fu, double mu, bool isolated) {
    // Rows below the base zone get a label and dashes in place of numbers. The label is ISOLATOR
    // just when the row lies exactly at the base level of an isolated building, and BASEMENT
    // otherwise. The negated comparison also sends a level that is not a number here.
    if (!(level >= base + 0.5)) {
        const std::string label = level == base && isolated ? "ISOLATOR" : LangText(" BODRUM ", "BASEMENT");
        return label + "¡      -    ¡       -     ¡";
    }
    const double h = level - base;
    return FieldNum(h, 7, 2) + " ¡" + FieldNum(force * fu, 10, 2) + " ¡" + FieldNum(force * h * mu, 12, 2) + " ¡";
}

}  // namespace

// Prints the storey forces and moments with their totals, and tells the caller whether there is
// any seismic force to check the walls against.
bool PrintMomentTable(Run& r) {
    const model::SeismicResultsState& s = model::SeismicResults;
    Engine.LineY += 5;
    // The space asked for grows with the table: 10 rows need 3 x 10 + 30 = 60. This keeps the
    // table from starting where it would run off the page.
    if (PastPageBottom(3.0 * r.Rows + 30)) PrintPageHeader(1);
    std::string title;
    if (r.MomentCode()) title = LangText("    DEPREM PERDELERİ TABAN MOMENT KONTROLU", "    SHEARWALLS BASE MOMENT CHECK");
    else if (r.Code == 5) title = LangText("    DEPREM PERDELERİ TABAN KESME KONTROLU", "    SHEARWALLS BASE SHEAR CHECK");
    Line(title, 10, 1);
    Line(Converted(LangText("    Kat deprem momenti", "    Story seismic moment") + r.MomentUnitText), 8, 1, 5);
    Line(Converted("   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
    Line(LangText("   ¡  Kat ¡  H (m) ¡     Fx    ¡     Fx . H  ¡  H (m) ¡     Fy    ¡     Fy . H  ¡",
                  "   ¡Story ¡  H (m) ¡     Fx    ¡     Fx . H  ¡  H (m) ¡     Fy    ¡     Fy . H  ¡"));
    Line(Converted("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´"));
    const bool isolated = r.V.IsolatorCount > 0;
    // Rows run from the top down to 1, so the printed table reads like the building.
    for (long e = r.Rows; e >= 1; --e)
        Line("   ¡" + common::StoreyRowLabel(e, 6) + "¡" + MomentPart(r.RowLevel(e), r.V.BaseLevelX, s.DesignForceX[e], r.V.ForceUnit, r.MomentUnit, isolated) +
             MomentPart(r.RowLevel(e), r.V.BaseLevelY, s.DesignForceY[e], r.V.ForceUnit, r.MomentUnit, isolated));
    Line(Converted("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ"));
    Line(common::Blanks(18) + FieldNum(r.Vtx * r.V.ForceUnit, 12, 2) + "  " + FieldNum(r.Mox * r.MomentUnit, 12, 2) + common::Blanks(9) +
         FieldNum(r.Vty * r.V.ForceUnit, 12, 2) + "  " + FieldNum(r.Moy * r.MomentUnit, 12, 2));
    Engine.LineY += 3;
    WriteTextLine("");
    // Tested after the table is printed, so a building without seismic force still shows its
    // storey rows before the checks end.
    if (r.Vtx + r.Vty == 0) return false;
    if (PastPageBottom(100)) PrintPageHeader(1);
    return true;
}

namespace {

// The moment table's texts without the beam-moment columns.
std::string WithoutBeamMoments(const std::string& t) { return rt::Left(t, 32) + rt::Mid(t, 53, 19) + rt::Mid(t, 92, 10); }

// The bracket is left open: the caller appends the base row and ") ". Block 2 on row 5 becomes "
// 2. Block(Diap:5) " in English.
std::string BlockPrefix(long b) {
    return "   " + std::to_string(b) + LangText(". Blok ", ". Block") + LangText("(Dyf:", "(Diap:");
}

}  // namespace

// Stores the headings in front of the wall lines that the passes add later, so it must run before
// them. BlockChecks compares the number of stored lines with 5 to tell whether a block has walls,
// so adding or dropping a heading line here shifts that decision.
void PrepareHeadings(Run& r) {
    TableHeading& h = r.Heading;
    const bool multi = r.BaseRowList.size() > 1;
    if (r.MomentCode()) {
        // Code 6 has one more column in each direction, for the M/Mo<1/3 check. The four strings
        // of a table must keep the same column widths.
        if (r.Code == 6) {
            h.Top = "   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿";
            h.Header = LangText("   ¡Perde            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡M/Mo<1/3¡    My   ¡  ä Myk =¡  ä Myr  ¡M/Mo<1/3¡",
                                "   ¡SWall            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡M/Mo<1/3¡    My   ¡  ä Myk =¡  ä Myr  ¡M/Mo<1/3¡");
            h.Separator = "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´";
            h.Bottom = "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ";
        } else {
            h.Top = "   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿";
            h.Header = LangText("   ¡Perde            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡    My   ¡  ä Myk =¡  ä Myr  ¡",
                                "   ¡SWall            ¡    Mx   ¡  ä Mxk =¡  ä Mxr  ¡    My   ¡  ä Myk =¡  ä Myr  ¡");
            h.Separator = "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´";
            h.Bottom = "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ";
        }
        // The beam-moment columns are cut at fixed character positions. In the code 6 table the
        // kept middle piece, 19 characters from position 53, is the M/Mo column followed by My, so
        // a changed column width has to be followed in WithoutBeamMoments.
        if (r.ExcludeBeamMoments == 1)
            for (std::string* t : {&h.Top, &h.Header, &h.Separator, &h.Bottom}) *t = WithoutBeamMoments(*t);
        const std::string unit = r.MomentUnitText;
        for (long b = 1; b <= r.Blocks; ++b) {
            auto& lines = r.BlockLines[static_cast<std::size_t>(b)];
            if (r.Blocks > 1) lines.push_back("   " + std::to_string(b) + LangText(". BLOK PERDE TABAN MOMENTI", ". BLOCK SHEARWALL BASE MOMENT") + unit);
            // The legend is stored once, with block 1. The general title joins it just for a
            // single block, because with several blocks the line above already names the block.
            if (b == 1) {
                std::string t = LangText("    Perde taban momenti ", "    Shearwall base moment") + unit;
                if (multi) t = BlockPrefix(b) + std::to_string(r.BlockBaseRow[static_cast<std::size_t>(b)]) + ") " + rt::LTrim(t);
                if (r.Blocks == 1) lines.push_back(t);
                lines.push_back(LangText("     M  : Perde ve Panel deprem momenti", "     M  : SWall and Panel seismic moment"));
                // The legend for the beam moments is left out together with their columns.
                if (r.ExcludeBeamMoments != 1) {
                    lines.push_back(LangText("    äMk : Perdelerde; bağlı olduğu kirişlerin deprem momentlerinin toplamı",
                                             "    äMk : for SWall; sum of seismic moments of beams that connect to it "));
                    lines.push_back(LangText("          Panellerde ise; başlık kolonlarından oluşan deprem momentlerinin toplamıdır.",
                                             "          for Panel; sum of seismic moments at end columns "));
                }
            }
            lines.push_back(h.Top);
            lines.push_back(h.Header);
            lines.push_back(h.Separator);
        }
        return;
    }
    const std::string title = LangText("    Perde taban kesme kuvveti   ", "    Shearwall Base Shear      ") + r.V.ForceUnitText;
    h.Top = "   ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿";
    h.Header = LangText("   ¡Perde ¡     Vx   ¡     Vy   ¡", "   ¡S.Wall¡     Vx   ¡     Vy   ¡");
    h.Separator = "   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´";
    h.Bottom = "   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";
    // Unlike the moment tables, the shear tables also give block 0 its headings, so lines stored
    // for members without a block have a table to stand in.
    for (long b = 0; b <= r.Blocks; ++b) {
        auto& lines = r.BlockLines[static_cast<std::size_t>(b)];
        lines.push_back(multi ? BlockPrefix(b) + std::to_string(r.BlockBaseRow[static_cast<std::size_t>(b)]) + ") " + rt::LTrim(title) : title);
        lines.push_back(h.Top);
        lines.push_back(h.Header);
        lines.push_back(h.Separator);
    }
}

void ClearRowTables(Run&) {
    DriftPointTables& t = DriftPoints;
    // Must run before the column and panel passes. The starts 1000 and -1000 are an empty range: a
    // first value between them replaces both the lowest and the highest.
    for (auto* v : {&t.X, &t.Y})
        for (auto& row : *v) row = {0, 1000, -1000, 0, 0};
    for (auto* v : {&t.MembersX, &t.MembersY})
        for (auto& row : *v) row = {0, 0, 0};
    std::fill(t.VerticalLoad.begin(), t.VerticalLoad.end(), 0.0);
}

}  // namespace dralip::seismic::syscheck
