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
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::seismic::syscheck {

using common::LangText;
using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

namespace {

// The highest storey below the first storey of several rows that has
// exactly one row.
long TopSingleStorey(const Run& r) {
    std::vector<long> count(static_cast<std::size_t>(std::max<long>(r.Storeys, 100)) + 2, 0);
    for (long d = 1; d <= r.Rows; ++d) {
        const long s = r.RowStorey(d);
        if (s >= 0 && static_cast<std::size_t>(s) < count.size()) ++count[static_cast<std::size_t>(s)];
    }
    long single = 0;
    for (long s = 1; s <= r.Storeys; ++s) {
        if (count[static_cast<std::size_t>(s)] == 1) single = s;
        else if (count[static_cast<std::size_t>(s)] > 1) break;
    }
    return single;
}

// A member crossing the block base adds its top row to the list unless an
// entry already stands for it.
void EnterBaseRow(Run& r, long top, long bottom, bool panel) {
    const long block = r.RowBlock(top);
    for (const auto& [row, b] : r.BaseRowList) {
        if (row == top) return;
        if (ReportInputs.BlockROption == 0 && b == block) return;
        if (!panel && ReportInputs.BlockROption == 1 && top > row && bottom < row && row >= 0 && row <= model::MaxDiaphragmRows &&
            model::SeismicResults.DiaphragmLinkB[row] == top)
            return;
    }
    r.BaseRowList.emplace_back(top, block);
}

bool CrossesBlockBase(const Run& r, const VM& rec, double lb) {
    const long top = rec.Get(VM::DiaphragmRow);
    const long sb = rec.Get(VM::BottomStorey);
    return r.RowLevel(top) > lb + 0.5 && (sb == 0 || r.StoreyLevel(sb) <= lb + 0.5);
}

}  // namespace

void BasesAndTotals(Run& r) {
    const model::SeismicResultsState& s = model::SeismicResults;
    // Rows of the row table: the count the results give after their rows.
    const long rowTable = s.AnalysisStoreyCount > 0 ? s.AnalysisStoreyCount : r.Rows;
    const long single = TopSingleStorey(r);
    double lb = r.V.BaseLevelX;
    if (lb < r.StoreyLevel(single) && r.Blocks > 1 && ReportInputs.KeepBaseLevelOption == 0 && rowTable > r.Rows) lb = r.StoreyLevel(single);
    VM rec;
    for (long j = 1; j <= r.ColumnRecords; ++j) {
        rt::Get(model::ColumnFileNo, j, rec);
        if (CrossesBlockBase(r, rec, lb)) EnterBaseRow(r, rec.Get(VM::DiaphragmRow), rec.Get(VM::SecondDiaphragmRow), false);
    }
    for (long i = 1; i <= r.PanelRecords; ++i) {
        rt::Get(model::PanelFileNo, i, rec);
        if (CrossesBlockBase(r, rec, lb)) EnterBaseRow(r, rec.Get(VM::DiaphragmRow), rec.Get(VM::SecondDiaphragmRow), true);
    }
    for (const auto& [row, b] : r.BaseRowList) r.BlockBaseRow[static_cast<std::size_t>(r.BlockIndex(b))] = row;
    // Without any crossing member there is no storey bound: no block gets a base row.
    const long bound = r.BaseRowList.empty() ? -1 : r.RowStorey(r.BaseRowList.back().first);
    for (long b = 1; b <= r.Blocks; ++b) {
        if (r.BlockBaseRow[static_cast<std::size_t>(b)] != 0) continue;
        for (long d = 1; d <= r.Rows; ++d)
            if (r.RowBlock(d) == b && r.RowStorey(d) <= bound) r.BlockBaseRow[static_cast<std::size_t>(b)] = d;
    }
    if (ReportInputs.BlockROption == 0 && static_cast<long>(r.BaseRowList.size()) > r.Blocks)
        r.BaseRowList.resize(static_cast<std::size_t>(std::max<long>(r.Blocks, 0)));

    r.Vtx = r.Vty = r.Mdev = r.Mox = r.Moy = 0;
    for (long d = 1; d <= r.Rows; ++d) {
        const long b = r.BlockIndex(r.RowBlock(d));
        if (r.RowLevel(d) > r.V.BaseLevelX + 0.5) {
            const double h = r.RowLevel(d) - r.V.BaseLevelX;
            r.Mox += h * s.DesignForceX[d];
            r.Vtx += s.DesignForceX[d];
            r.BlockMoX[static_cast<std::size_t>(b)] += h * s.DesignForceX[d];
        }
        if (r.RowLevel(d) > r.V.BaseLevelY + 0.5) {
            const double h = r.RowLevel(d) - r.V.BaseLevelY;
            r.Moy += h * s.DesignForceY[d];
            r.Vty += s.DesignForceY[d];
            r.BlockMoY[static_cast<std::size_t>(b)] += h * s.DesignForceY[d];
        }
    }

    // The end columns of the seismic wall panels, by the directions their
    // panels count in (an axis more than 0.5 rad off counts in both).
    BR beam;
    for (long i = 1; i <= r.PanelRecords; ++i) {
        rt::Get(model::PanelFileNo, i, rec);
        if (rec.Get(VM::ReachesWallHeight) <= 0) continue;
        const long pb = rec.Get(VM::PanelLink);
        if (pb < 1 || pb > r.BeamRecords) continue;
        rt::Get(model::BeamFileNo, pb, beam);
        const PanelAxis a = PanelAxisOf(pb);
        const bool inX = a.Family == 2 || std::fabs(a.Theta0) > 0.5, inY = a.Family == 1 || std::fabs(a.Theta0) > 0.5;
        for (const long c : {long(beam.Get(BR::StartColumn)), long(beam.Get(BR::EndColumn))}) {
            if (c < 1 || c > r.ColumnRecords) continue;
            if (inX) r.PanelEndX[static_cast<std::size_t>(c)] = 1;
            if (inY) r.PanelEndY[static_cast<std::size_t>(c)] = 1;
        }
    }
}

namespace {

std::string MomentPart(double level, double base, double force, double fu, double mu, bool isolated) {
    if (!(level >= base + 0.5)) {
        const std::string label = level == base && isolated ? "ISOLATOR" : LangText(" BODRUM ", "BASEMENT");
        return label + "¡      -    ¡       -     ¡";
    }
    const double h = level - base;
    return FieldNum(h, 7, 2) + " ¡" + FieldNum(force * fu, 10, 2) + " ¡" + FieldNum(force * h * mu, 12, 2) + " ¡";
}

}  // namespace

bool PrintMomentTable(Run& r) {
    const model::SeismicResultsState& s = model::SeismicResults;
    Engine.LineY += 5;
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
    for (long e = r.Rows; e >= 1; --e)
        Line("   ¡" + common::StoreyRowLabel(e, 6) + "¡" + MomentPart(r.RowLevel(e), r.V.BaseLevelX, s.DesignForceX[e], r.V.ForceUnit, r.MomentUnit, isolated) +
             MomentPart(r.RowLevel(e), r.V.BaseLevelY, s.DesignForceY[e], r.V.ForceUnit, r.MomentUnit, isolated));
    Line(Converted("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ"));
    Line(common::Blanks(18) + FieldNum(r.Vtx * r.V.ForceUnit, 12, 2) + "  " + FieldNum(r.Mox * r.MomentUnit, 12, 2) + common::Blanks(9) +
         FieldNum(r.Vty * r.V.ForceUnit, 12, 2) + "  " + FieldNum(r.Moy * r.MomentUnit, 12, 2));
    Engine.LineY += 3;
    WriteTextLine("");
    if (r.Vtx + r.Vty == 0) return false;
    if (PastPageBottom(100)) PrintPageHeader(1);
    return true;
}

namespace {

// The moment table's texts without the beam-moment columns.
std::string WithoutBeamMoments(const std::string& t) { return rt::Left(t, 32) + rt::Mid(t, 53, 19) + rt::Mid(t, 92, 10); }

std::string BlockPrefix(long b) {
    return "   " + std::to_string(b) + LangText(". Blok ", ". Block") + LangText("(Dyf:", "(Diap:");
}

}  // namespace

void PrepareHeadings(Run& r) {
    TableHeading& h = r.Heading;
    const bool multi = r.BaseRowList.size() > 1;
    if (r.MomentCode()) {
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
        if (r.ExcludeBeamMoments == 1)
            for (std::string* t : {&h.Top, &h.Header, &h.Separator, &h.Bottom}) *t = WithoutBeamMoments(*t);
        const std::string unit = r.MomentUnitText;
        for (long b = 1; b <= r.Blocks; ++b) {
            auto& lines = r.BlockLines[static_cast<std::size_t>(b)];
            if (r.Blocks > 1) lines.push_back("   " + std::to_string(b) + LangText(". BLOK PERDE TABAN MOMENTI", ". BLOCK SHEARWALL BASE MOMENT") + unit);
            if (b == 1) {
                std::string t = LangText("    Perde taban momenti ", "    Shearwall base moment") + unit;
                if (multi) t = BlockPrefix(b) + std::to_string(r.BlockBaseRow[static_cast<std::size_t>(b)]) + ") " + rt::LTrim(t);
                if (r.Blocks == 1) lines.push_back(t);
                lines.push_back(LangText("     M  : Perde ve Panel deprem momenti", "     M  : SWall and Panel seismic moment"));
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
    for (auto* v : {&t.X, &t.Y})
        for (auto& row : *v) row = {0, 1000, -1000, 0, 0};
    for (auto* v : {&t.MembersX, &t.MembersY})
        for (auto& row : *v) row = {0, 0, 0};
    std::fill(t.VerticalLoad.begin(), t.VerticalLoad.end(), 0.0);
}

}  // namespace dralip::seismic::syscheck
