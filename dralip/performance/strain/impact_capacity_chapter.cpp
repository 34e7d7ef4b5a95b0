/*
 * Works through the storeys twice, first for the beams and then for the columns with the wall
 * panels, printing one table per storey. The functions of impact_capacity_ratios work out the
 * member ratios; the code here groups members by storey, lays out the rows and reduces them to
 * four figures per storey: beam averages and shear-weighted column ratios in x and y. Those four
 * feed the storey control at stage 0, while the largest single ratio decides the verdict at stage
 * 1. The order of steps matters, because the current material, the print position and the wall
 * capacity table are shared state.
 */
#include "dralip/performance/strain/impact_capacity_chapter.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/strain/impact_capacity_ratios.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/passes/member_preparation.h"
#include "common/helpers/number_text_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::strain {

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

// The fixed lines around one table, kept together so that a page break can close the table and
// open it again with the same rules and titles.
struct Head {
    std::string Formula, Top, Titles, Separator, Bottom;
};

// The titles bring their own three leading blanks, so only the rules get the lead added here. The
// widths must match the cells of the rows printed below them.
Head MakeHead(std::string formula, std::string titles, std::initializer_list<int> widths) {
    const std::string lead = "   ";
    return {std::move(formula), lead + seismic::TopRule(widths), std::move(titles), lead + seismic::SeparatorRule(widths),
            lead + seismic::BottomRule(widths)};
}

// Left-aligns a number: leading blanks go, then the text is filled or cut to exactly width
// characters. Blank input gives a blank cell of full width, and a text that is too long loses its
// tail, which keeps the columns in line.
std::string PadNumber(const std::string& text, int width) {
    std::string s = text;
    const std::size_t start = s.find_first_not_of(' ');
    s = start == std::string::npos ? std::string() : s.substr(start);
    s.resize(static_cast<std::size_t>(width), ' ');
    return s;
}

// A ratio cell: Md/Mr=EKO padded, and at stage 1 its 1.5 mark.
std::string RatioCell(float md, float mr, float eko, int stage, float unit) {
    // Both moments are scaled by the same unit factor, so their quotient still agrees with eko,
    // which is passed in and not worked out again. Md/Mr takes 15 characters, the equals sign one
    // and the ratio the remaining 6 of the 22.
    const std::string b = common::FormatNum(md * unit, "####0.0#") + "/" + common::FormatNum(mr * unit, "####0.0#");
    std::string cell = PadNumber(PadNumber(b, 15) + "=" + common::FormatNum(eko, "##0.0##"), 22);
    // The mark or its blanks add six places, which is why the stage 1 tables have cells 28 wide
    // and the stage 0 tables 22. A ratio of exactly 1.5 is not marked, in agreement with the
    // closing line.
    if (stage == 1) cell += eko > 1.5f ? ">1.5 ñ" : "      ";
    return cell;
}

// The comparison is strict, so among equal ratios the first member keeps its label. With nothing
// above 0 the value stays 0 and the label empty.
struct Largest {
    float Value = 0;
    std::string Label;
    void Take(float v, const std::string& label) {
        if (v > Value) Value = v, Label = label;
    }
};

std::int32_t StoreyOf(std::int32_t number, std::int32_t divisor) { return model::MemberStorey(number, divisor > 0 ? divisor : 1); }

std::string Label(const char* letter, std::int32_t number, std::int32_t divisor) {
    return common::ElementLetter(letter) + seismic::MemberLabel(number, divisor);
}

}  // namespace

void PrintLinearPerformanceRatios(int& stage) {
    const model::ProjectModel& m = model::Model;
    const int buildingKind = model::BuildingClass.MasonryClass;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    // For building kind 1 the wall panels are taken off the beam total: 12 beam rows with 12 panel
    // records leave 0, and nothing is printed.
    if (buildingKind == 2 || (buildingKind == 1 && m.BeamTotal - panels < 1)) return;
    int designClass = 0, heightClass = 0, useClass = 0;
    seismic::PerformanceTargetsReport(designClass, heightClass, useClass, 0);
    if (stage == 1 && heightClass >= 2) return;
    // Has to come before r, r4 and the headings, which are all chosen by the stage that is finally
    // printed.
    if (stage == 0 && heightClass == 1) stage = 1;
    const float r = stage == 0 ? m.BehaviourFactorX : 1.0f;
    // r multiplies the seismic moments and r4 the seismic axial forces. A behaviour factor of 8
    // gives 8 and 2 at stage 0; at stage 1 both are 1.
    const float r4 = stage == 0 ? m.BehaviourFactorX / 4 : 1.0f;
    const float unit = common::NumberText.MomentUnitFactor;

    const std::int32_t storeys = m.StoreyCount;
    // The top storey is left out when there are two or more: 5 storeys give 4, a single storey
    // gives 1, and 0 keeps the loops from running. The cap of 99 fits the 100 rows of
    // storeyRatios, whose row 0 stays unused.
    const std::int32_t last = std::min<std::int32_t>(storeys >= 2 ? storeys - 1 : storeys, 99);
    // Columns 0 and 1 hold the beam averages in x and y, columns 2 and 3 the column ratios in x
    // and y.
    std::array<std::array<float, 4>, 100> storeyRatios{};
    Largest largest;

    PrintPageHeader(0);
    Line("    " + (stage == 0 ? LangText("LİNEER PERFORMANS HESABI ETKİ/KAPASİTE ORANI KONTROLU", "LINEAR PERFORMANCE CALCULATION IMPACT/CAPACITY RATIO CONTROL")
                                : LangText("YÜKSEK YAPILARDA 2. AŞAMA ETKİ/KAPASİTE ORANI KONTROLU", "2. STAGE IMPACT/CAPACITY RATIO CONTROL IN TALL BUILDING") +
                                      "   (BYS=1)"),
         10, 1);
    Line("    " + LangText("KIRIS EKO HESABI", "BEAMS EKO ACCOUNT"), 8, 1, 5);
    Line("    " + LangText("İki ucunda kolon olan çerçeve kirişleri dikkate alınmaktadır.", "Frame beams with columns at both ends are taken into account."));
    Engine.LineY += 2;

    const Head beamHead =
        stage == 0 ? MakeHead("    Mdi=Mgi+Mqi+R×Mei, Mdj=Mgj+Mqj+R×Mej, EKO=Md/Mr",
                              LangText("   ¡ Kiriş ¡    EKOi = Mdi/Mri    ¡    EKOj = Mdj/Mrj    ¡   EKO x  ¡   EKO y  ¡",
                                       "   ¡ Beams ¡    EKOi = Mdi/Mri    ¡    EKOj = Mdj/Mrj    ¡   EKO x  ¡   EKO y  ¡"),
                              {7, 22, 22, 10, 10})
                   : MakeHead("    Mdi=Mgi+Mqi+Mei, Mdj=Mgj+Mqj+Mej, EKO=Md/Mr",
                              LangText("   ¡ Kiriş ¡       EKOi = Mdi/Mri       ¡       EKOj = Mdj/Mrj       ¡",
                                       "   ¡ Beams ¡       EKOi = Mdi/Mri       ¡       EKOj = Mdj/Mrj       ¡"),
                              {7, 28, 28});
    const auto headLines = [](const Head& h) {
        Line(h.Formula);
        Line(h.Top);
        Line(h.Titles);
        Line(h.Separator);
    };
    // Called before a row is written, so that the row lands under the repeated titles. The formula
    // line is not repeated.
    const auto pageBreak = [](const Head& h, double margin) {
        if (!seismic::PastPageBottom(margin)) return;
        Line(h.Bottom);
        PrintPageHeader(0);
        Line(h.Top);
        Line(h.Titles);
        Line(h.Separator);
    };

    // The members of each storey of the range, in table order (one pass
    // over each table).
    const std::int32_t beams = std::min<std::int32_t>(m.BeamCount, 30001);
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    std::vector<std::vector<std::int32_t>> beamsOf(static_cast<std::size_t>(last) + 1), columnsOf(beamsOf.size()), panelsOf(beamsOf.size());
    const auto inRange = [&](std::int32_t k) { return k >= 1 && k <= last; };
    for (std::int32_t i = 1; i <= beams; ++i)
        if (const std::int32_t k = StoreyOf(m.BeamTable[i].Number, m.BeamDivisor); inRange(k)) beamsOf[static_cast<std::size_t>(k)].push_back(i);
    for (std::int32_t j = 1; j <= columns; ++j)
        if (const std::int32_t k = StoreyOf(m.ColumnTable[j].Number, m.ColumnDivisor); inRange(k)) columnsOf[static_cast<std::size_t>(k)].push_back(j);
    for (std::int32_t p = 1; p <= panels; ++p) {
        V rec;
        rt::Get(model::PanelFileNo, p, rec);
        // A panel is placed by the number of the beam row it is linked to, hence the beam divisor
        // below. A link outside the beam table drops the panel.
        const std::int32_t b = rec.Get(V::PanelLink);
        if (!m.BeamTable.InRange(b)) continue;
        if (const std::int32_t k = StoreyOf(m.BeamTable[b].Number, m.BeamDivisor); inRange(k)) panelsOf[static_cast<std::size_t>(k)].push_back(p);
    }
    for (std::int32_t k = 1; k <= last; ++k) {
        if (seismic::PastPageBottom(40)) PrintPageHeader(0);
        Line("    " + std::to_string(k) + LangText(". KAT KIRIS EKO HESABI", ". STORY BEAMS EKO ACCOUNT"));
        headLines(beamHead);
        int countX = 0, countY = 0;
        float sumX = 0, sumY = 0;
        for (const std::int32_t i : beamsOf[static_cast<std::size_t>(k)]) {
            const model::BeamEntry& row = m.BeamTable[i];
            // Makes this beam's material the current one. The steel class tested next is read from
            // that shared state, so the two lines must stay in this order.
            common::SetElementMaterial(row.MaterialNumber);
            if (common::Materials.CurrentSteelClass == 7) continue;
            B rec;
            rt::Get(model::BeamFileNo, i, rec);
            // Such a row stands for a wall panel, which is listed with the columns through
            // panelsOf.
            if (rec.Get(B::PanelRecord) > 0) continue;
            const double kc = row.MaterialNumber != 0 ? model::KnowledgeLevelFactor(m) : 1.0;
            const FrameBeamRatio f = FrameBeamRatios(i, r, kc);
            if (f.Skip) continue;
            const std::string label = Label("K", row.Number, m.BeamDivisor);
            largest.Take(f.EkoI, label);
            largest.Take(f.EkoJ, label);
            std::string text = "   ¡" + common::ElementLetter("K") + (seismic::MemberLabel(row.Number, m.BeamDivisor) + "    ").substr(0, 6) +
                               "¡" + RatioCell(f.Mdi, f.Mri, f.EkoI, stage, unit) + "¡" + RatioCell(f.Mdj, f.Mrj, f.EkoJ, stage, unit) + "¡";
            if (stage == 0) text += FieldNum(f.Eko * f.Cx, 10, 3) + "¡" + FieldNum(f.Eko * f.Cy, 10, 3) + "¡";
            pageBreak(beamHead, 15);
            Line(text);
            // A skewed beam is split by its direction cosines and can count in both directions: at
            // 45 degrees both are 0.707, so with Eko 2 each sum grows by 1.41 and both counts go
            // up.
            sumX += static_cast<float>(f.Eko * f.Cx);
            sumY += static_cast<float>(f.Eko * f.Cy);
            if (f.Cx > 0.5) ++countX;
            if (f.Cy > 0.5) ++countY;
        }
        Line(beamHead.Bottom);
        // With no counted beam the sum is taken undivided, which avoids a division by zero; a
        // storey without beams gets 0.
        const float avgX = countX >= 1 ? sumX / static_cast<float>(countX) : sumX;
        const float avgY = countY >= 1 ? sumY / static_cast<float>(countY) : sumY;
        if (stage == 0)
            Line(std::string(48, ' ') + LangText("Ortalama  EKO=", "Average  EKO=") + FieldNum(avgX, 6, 3) + "     " + FieldNum(avgY, 6, 3));
        Engine.LineY += 3;
        storeyRatios[static_cast<std::size_t>(k)][0] = avgX;
        storeyRatios[static_cast<std::size_t>(k)][1] = avgY;
    }

    // Columns and panels.
    auto& walls = linear::LinearCapacity.WallCapacityTable;
    // Must precede the panel rows: WallPanelRatios reads its capacities from this table and takes
    // none for a panel beyond its end. Panels are numbered from 1, hence the extra row.
    walls.assign(static_cast<std::size_t>(std::max<std::int32_t>(panels, 0)) + 1, linear::WallCapacityRow{});
    Engine.LineY += 5;
    Line("    " + LangText("KOLON EKO HESABI", "COLUMN EKO ACCOUNT"), 8, 1);
    const Head columnHead =
        stage == 0 ? MakeHead("    Mdi=Mgi+Mqi+R×Mei, Mdj=Mgj+Mqj+R×Mej, Nd=Ng+Nq+R/4×Ne,  Mr(Nd) EKO=Md/Mr",
                              LangText("   ¡ Kolon ¡    EKOx = Mdx/Mrx    ¡    EKOy = Mdy/Mry    ¡",
                                       "   ¡ Column¡    EKOx = Mdx/Mrx    ¡    EKOy = Mdy/Mry    ¡"),
                              {7, 22, 22})
                   : MakeHead("    Mdi=Mgi+Mqi+Mei, Mdj=Mgj+Mqj+Mej, Nd=Ng+Nq+Ne,  Mr(Nd) EKO=Md/Mr",
                              LangText("   ¡ Kolon ¡       EKOx = Mdx/Mrx       ¡       EKOy = Mdy/Mry       ¡",
                                       "   ¡ Column¡       EKOx = Mdx/Mrx       ¡       EKOy = Mdy/Mry       ¡"),
                              {7, 28, 28});
    for (std::int32_t k = 1; k <= last; ++k) {
        if (seismic::PastPageBottom(40)) PrintPageHeader(0);
        Line("    " + std::to_string(k) + LangText(". KAT KOLON EKO HESABI", ". STORY COLUMN EKO ACCOUNT"));
        headLines(columnHead);
        float vx = 0, vy = 0, vex = 0, vey = 0;
        // Shared by columns and panels, so that both enter the same storey sums and the same
        // building maximum.
        const auto row = [&](const char* letter, std::int32_t number, std::int32_t divisor, const VerticalRatio& v) {
            const std::string label = Label(letter, number, divisor);
            largest.Take(v.EkoX, label);
            largest.Take(v.EkoY, label);
            const std::string text = "   ¡" + common::ElementLetter(letter) + (seismic::MemberLabel(number, divisor) + "    ").substr(0, 6) +
                                     "¡" + RatioCell(v.Mdx, v.Mrx, v.EkoX, stage, unit) + "¡" + RatioCell(v.Mdy, v.Mry, v.EkoY, stage, unit) + "¡";
            pageBreak(columnHead, 10);
            Line(text);
            // Weights each ratio by the member's seismic shear. Shears 10 and 30 with ratios 2 and
            // 1 give (20 + 30) / 40 = 1.25.
            vx += v.Vwx, vy += v.Vwy, vex += v.Vwx * v.EkoX, vey += v.Vwy * v.EkoY;
        };
        for (const std::int32_t j : columnsOf[static_cast<std::size_t>(k)]) {
            const model::ColumnEntry& c = m.ColumnTable[j];
            common::SetElementMaterial(c.MaterialNumber);
            if (common::Materials.CurrentSteelClass == 7) continue;
            const double kc = c.MaterialNumber != 0 ? model::KnowledgeLevelFactor(m) : 1.0;
            row("S", c.Number, m.ColumnDivisor, ColumnRatios(j, r, r4, kc));
        }
        for (const std::int32_t p : panelsOf[static_cast<std::size_t>(k)]) {
            V rec;
            rt::Get(model::PanelFileNo, p, rec);
            const std::int32_t b = rec.Get(V::PanelLink);
            const VerticalRatio v = WallPanelRatios(p, r, r4);
            if (v.Skip) continue;
            row("P", m.BeamTable[b].Number, m.BeamDivisor, v);
        }
        Line(columnHead.Bottom);
        // Without any shear the weighted sum is 0 as well, so a divisor of 1 gives a storey ratio
        // of 0.
        if (vx == 0) vx = 1;
        if (vy == 0) vy = 1;
        const float x = std::fabs(vex / vx), y = std::fabs(vey / vy);
        Line(std::string(7, ' ') + LangText(" EKO=ä(Vi×EKOi)/äVi=", " EKO=äVi×EKOi/äVi=") + FieldNum(x, 6, 3) + std::string(stage == 0 ? 17 : 23, ' ') +
             FieldNum(y, 6, 3));
        Engine.LineY += 3;
        storeyRatios[static_cast<std::size_t>(k)][2] = x;
        storeyRatios[static_cast<std::size_t>(k)][3] = y;
    }
    Engine.LineY += 6;

    bool failed = false;
    if (stage == 0) {
        int basements = 0;
        // The highest matching storey wins, as the loop runs on without a break. With a load level
        // of 3 and storeys at levels 3 and 6, 2.5 < 3 holds and 5.5 < 3 does not, so basements
        // becomes 1.
        for (int k = 1; k <= std::min<int>(storeys, 99); ++k)
            if (m.StoreyTable[k].Level - 0.5f < m.SeismicLoadLevel) basements = k;
        if (seismic::PastPageBottom(100)) PrintPageHeader(0);
        const std::initializer_list<int> widths = {7, 14, 14, 14, 14, 17};
        Line("    " + LangText("KAT EKO KONTROLU", "STORY EKO CONTROL"), 10, 1);
        Line("   " + seismic::TopRule(widths));
        Line(LangText("   ¡ Kat   ¡Kiris EKOx <5 ¡Kiris EKOy <5 ¡Kolon EKOx <3 ¡Kolon EKOy <3 ¡Kir.EKO È Kol.EKO¡",
                      "   ¡ Story ¡Beam  EKOx <5 ¡Beam  EKOy <5 ¡Column EKOx <3¡Column EKOy <3¡Bea.EKO È Col.EKO¡"));
        Line("   " + seismic::SeparatorRule(widths));
        // Without the setting, top is the storey count, which a building of two or more storeys
        // does not reach because last stops below it. A setting of 4 in a building of 6 exempts
        // storeys 4 and 5 from the beam-column comparison.
        const int top = m.Setting4_7 > 0 ? m.Setting4_7 : storeys;
        for (std::int32_t k = 1; k <= last; ++k) {
            const auto& v = storeyRatios[static_cast<std::size_t>(k)];
            std::string text = "   ¡" + FieldNum(k, 5, 0) + "  ¡  ";
            for (int kind = 0; kind < 4; ++kind) {
                const float limit = kind < 2 ? 5.0f : 3.0f;
                // The limits of 5 and 3 hold for each storey listed, basements and top storeys
                // included. A ratio equal to its limit passes.
                const bool over = v[static_cast<std::size_t>(kind)] > limit;
                failed = failed || over;
                text += FieldNum(v[static_cast<std::size_t>(kind)], 8, 3) + (over ? " ñ" : " ò") + "  ¡  ";
            }
            std::string tail;
            if (k >= top) tail = LangText("UST KAT", "");
            else if (k > basements) {
                // Both directions must hold: beams at 2.0 and 1.5 against columns at 1.2 and 1.6
                // fail through y alone, and one such storey fails the building.
                const bool ok = v[0] >= v[2] && v[1] >= v[3];
                tail = ok ? "      ò     " : "      ñ     ";
                failed = failed || !ok;
            } else {
                tail = LangText("BODRUM KAT", "");
            }
            Line(text + PadPrintText(tail, 15) + "¡");
        }
        Line("   " + seismic::BottomRule(widths));
    }
    std::string verdict;
    if (stage == 1) {
        // Stage 1 judges by the largest member ratio; failed is set only by the storey control and
        // plays no part here.
        verdict = "Max. EKO =" + common::FormatNum(largest.Value, "##0.##") + (largest.Value <= 1.5f ? " < 1.5 ò" : " > 1.5 ñ") + "  (" +
                  largest.Label + ")" + "    TBDY 2018-13.5.5.2a";
    } else if (failed) {
        verdict = LangText("DOĞRUSAL HESAP YÖNTEMİ SINIRLARI SAĞLANMAMIŞTIR.", "LINEAR CALCULATION METHOD LIMITS NOT PROVIDED");
        if (model::RetrofitProject(m) == 0) verdict += LangText(" YENİ YAPILARDA ZORUNLU DEĞİLDİR.", " NOT MANDATORY IN NEW BUILDINGS.");
    } else {
        verdict = LangText("DOĞRUSAL HESAP YÖNTEMİ SINIRLARI SAĞLANMIŞTIR.", "LINEAR CALCULATION METHOD LIMITS PROVIDED");
    }
    Line("    " + verdict);
}

}  // namespace dralip::strain
