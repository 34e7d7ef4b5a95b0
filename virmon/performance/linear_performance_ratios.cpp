/*
 * Builds the text report that compares design moments with capacities, first for beams, then for
 * columns, and ends with either a storey control or the largest ratio. The project values are
 * loaded into one input structure, and one EkoRun carries the stage, the earthquake factors, the
 * storey averages and the running maximum through the tables. The beam and column tables must both
 * run before the closing part, which reads what they left in that run. Lines are collected in a
 * vector and go to the output list only at the end.
 */
#include "virmon/performance/linear_performance_ratios.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/capacity/beam_section_capacity.h"
#include "model/passes/member_preparation.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/eko_column_ratios.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/risk/beam_capacity.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/sheets/report_fields.h"

namespace virmon {

namespace {

using common::Blanks;
using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;

// A beam-table member's name in the first 6 characters of name + 4 blanks.
std::string NameCell(const std::string& letter, std::int32_t number, std::int32_t divisor) {
    // The appended blanks fill short names and the cut trims long ones. With a one-character
    // letter the cell is then 7 wide, the width of the first heading column.
    return letter + (common::ElementName(number, divisor) + "    ").substr(0, 6);
}

// The fixed lines of one table, built once and repeated for each storey.
struct TableLines {
    std::string Formula, Top, Heading, Middle, Bottom;
};

// The three rules are derived from the heading, so a change of column widths in the heading text
// carries over to them. The data rows have their own fixed widths and must be changed along with
// it.
TableLines LinesOf(std::string formula, std::string heading) {
    TableLines t;
    t.Formula = std::move(formula);
    t.Heading = std::move(heading);
    t.Top = EkoRuleLine(t.Heading, "Ú", "Â", "¿");
    t.Middle = EkoRuleLine(t.Heading, "Ã", "Å", "´");
    t.Bottom = EkoRuleLine(t.Heading, "À", "Á", "Ù");
    return t;
}

// The storeys of the tables: 1 .. count − 1, or 1 alone.
std::int32_t LastTableStorey(const LinearRatioInputs& in) { return in.StoreyCount >= 2 ? in.StoreyCount - 1 : 1; }

// Appends one row for beam b and adds its share to the storey sums sx, sy and counts nx, ny. A
// beam that fails one of the checks returns before any of these change, so it affects neither the
// average nor the maximum.
void WriteBeam(std::vector<std::pair<std::string, int>>& lines, const LinearRatioInputs& in, EkoRun& run,
               std::int32_t b, double& sx, double& sy, int& nx, int& ny) {
    const model::BeamEntry& e = model::Model.BeamTable[b];
    const std::int32_t set = e.MaterialNumber;
    common::SetElementMaterial(set);
    // CurrentSteelClass is shared state, so it has to be read after SetElementMaterial has been
    // called for this beam.
    if (common::Materials.CurrentSteelClass == 7) return;
    B own;
    rt::Get(model::BeamFileNo, b, own);
    if (own.Get(B::PanelRecord) != 0) return;
    // Material set 0 keeps its full capacity; the data level factor reduces other sets only. It
    // multiplies the finished moment capacities below, not the demands.
    const double kappa = set != 0 ? in.DataLevelFactor : 1.0;
    double bottomI = 0, topI = 0, bottomJ = 0, topJ = 0, clear = 0;
    std::int16_t bw = 0, hi = 0, hj = 0, colI = 0, colJ = 0;
    BeamCapacity(b, set != 0 ? 1 : 0, bottomI, topI, bottomJ, topJ, clear, bw, hi, hj, colI, colJ);
    const double corrosion = model::ExistingRebar.CorrosionPercent;
    // The chain is shared state and is read only after BeamCapacity has run for b. When first lies
    // after last there is no usable chain and the beam stands alone.
    std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    if (first > last) first = last = b;
    B F, L;
    rt::Get(model::BeamFileNo, first, F);
    rt::Get(model::BeamFileNo, last, L);
    const double ai = (F.Get(B::StartSupportOuter) + F.Get(B::StartSupportInner)) / 2;
    const double aj = (L.Get(B::EndSupportInner) + L.Get(B::EndSupportOuter)) / 2;
    // The columns are looked for at the outer ends of the whole chain, so a beam divided into
    // several entries still counts as one frame beam.
    if (F.Get(B::StartColumn) == 0 || L.Get(B::EndColumn) == 0) return;

    const model::BeamEntry& ef = model::Model.BeamTable[first];
    const model::BeamEntry& el = model::Model.BeamTable[last];
    const double x0 = common::AxisCrossX(ef.StartAxis, e.LineAxis), y0 = common::AxisCrossY(ef.StartAxis, e.LineAxis);
    const double x1 = common::AxisCrossX(el.EndAxis, e.LineAxis), y1 = common::AxisCrossY(el.EndAxis, e.LineAxis);
    double len = std::hypot(x1 - x0, y1 - y0);
    // Coinciding end points would divide by zero. With 0.1 both direction shares become 0, so the
    // beam still gets a row but adds nothing to the storey averages.
    if (len == 0) len = 0.1;
    // Absolute direction cosines: an offset of 3 by 4 m gives 0.6 and 0.8, whichever end comes
    // first.
    const double cx = std::fabs((x1 - x0) / len), cy = std::fabs((y1 - y0) / len);

    if (in.ExistingBuilding != 0 && set != 0 && corrosion + in.ProjectBeamCorrosion > 0) {
        // The two losses act one after the other: 10 % and 5 % leave 0.90 × 0.95 = 0.855, not
        // 0.85.
        const double f = (1 - corrosion / 100) * (1 - in.ProjectBeamCorrosion / 100);
        bottomI *= f;
        topI *= f;
        bottomJ *= f;
        topJ *= f;
    }
    double zero = 0;
    const double mri = kappa * engineering::BeamEndMomentCapacity(set, bw, hi, 0, zero, topI, bottomI, in.BeamCover,
                                                                  engineering::PrintedBeamEndCap);
    // Reset so that the second end starts from 0 whatever the first call leaves in the variable.
    zero = 0;
    const double mrj = kappa * engineering::BeamEndMomentCapacity(set, bw, hj, 0, zero, topJ, bottomJ, in.BeamCover,
                                                                  engineering::PrintedBeamEndCap);

    const engineering::EkoRules& rules = engineering::ViewerEkoRules;
    const engineering::EkoEnd endI = engineering::EkoEndOf(F, B::LeftMoment, B::LeftShear, ai);
    // The rule decides whether the right end's moment and shear come from the last or the first
    // beam of the chain. The distance aj comes from the last one in both cases.
    const engineering::EkoEnd endJ = engineering::EkoEndOf(rules.LastBeamAtSecondEnd ? L : F, B::RightMoment, B::RightShear, aj);
    // Each end is passed as a list of one, so the demand is the largest of that end alone and the
    // two ratios stay separate.
    const double mdi = engineering::EkoEndsDemand({&endI, 1}, nullptr, run.Ra, 0, rules).Md;
    const double mdj = engineering::EkoEndsDemand({&endJ, 1}, nullptr, run.Ra, 0, rules).Md;
    const double ekoI = EkoRatio(mdi, mri), ekoJ = EkoRatio(mdj, mrj);
    const double eko = engineering::EkoBeamRatio(ekoI, ekoJ, mri, mrj);
    const std::string label = common::ElementLetter("K") + common::ElementName(e.Number, in.BeamDivisor);
    // The maximum follows the single end ratios, not the combined one. Only a strictly larger
    // value replaces it, so on a tie the label of the earlier member stays.
    for (double v : {ekoI, ekoJ})
        if (v > run.MaxEko) {
            run.MaxEko = v;
            run.MaxEkoLabel = label;
        }
    std::string row = "   ¡" + NameCell(common::ElementLetter("K"), e.Number, in.BeamDivisor) + "¡";
    row += EkoCell(mdi, mri, ekoI, in.MomentUnit, run.Stage) + "¡";
    row += EkoCell(mdj, mrj, ekoJ, in.MomentUnit, run.Stage) + "¡";
    // The stage 1 heading has no x and y columns, so these cells would break the alignment there.
    if (run.Stage == 0) row += FieldNum(eko * cx, 10, 3) + "¡" + FieldNum(eko * cy, 10, 3) + "¡";
    lines.emplace_back(row, 0);
    // A skew beam shares its ratio between the directions: a ratio of 2 at cosines 0.6 and 0.8
    // adds 1.2 to x and 1.6 to y.
    sx += eko * cx;
    sy += eko * cy;
    // A beam can count in both directions, as 0.6 and 0.8 do. At 0.5 or less it is left out of the
    // divisor although its share stays in the sum.
    if (cx > 0.5) ++nx;
    if (cy > 0.5) ++ny;
}

}  // namespace

// Walks the heading from its first to its last separator, so text after the last one gets no rule.
// A heading without separators comes back unchanged. If there is just one, it counts as the first
// and takes `left`.
std::string EkoRuleLine(const std::string& heading, const char* left, const char* tee, const char* right) {
    const std::size_t first = heading.find('\xA1'), lastBar = heading.rfind('\xA1');
    if (first == std::string::npos) return heading;
    std::string s(first, ' ');
    for (std::size_t i = first; i <= lastBar; ++i) {
        if (heading[i] != '\xA1') s += "Ä";
        else s += i == first ? left : i == lastBar ? right : tee;
    }
    return s;
}

std::string EkoCell(double md, double mr, double eko, double momentUnit, int stage) {
    const std::string c = PadText(FormatNum(md * momentUnit, "####0.0#") + "/" + FormatNum(mr * momentUnit, "####0.0#"), 15) +
                          "=" + FormatNum(eko, "##0.0##");
    std::string cell = PadText(c, 22);
    // Both alternatives are 6 characters wide, which makes each stage 1 cell 28 wide like its
    // heading column. A ratio of exactly 1.5 is not marked.
    if (stage == 1) cell += eko > 1.5 ? ">1.5 ñ" : "      ";
    return cell;
}

// Wraps bare moments into an end record, so these demands go through the same routine and rules as
// the beam ends.
double EkoDemand(double mgq, const std::array<double, 4>& me, double ra) {
    engineering::EkoEnd e;
    e.M[1] = mgq;
    // The earthquake cases sit at 9 to 12 of the end record: k = 3 fills M[12].
    for (std::size_t k = 0; k < 4; ++k) e.M[9 + k] = me[k];
    return engineering::EkoEndsDemand({&e, 1}, nullptr, ra, 0, engineering::ViewerEkoRules).Md;
}

LinearRatioInputs LinearRatioInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    LinearRatioInputs in;
    // Storey numbers index StoreyEko, which has rows 0 to 99, so the limit keeps each storey of
    // the tables inside it.
    in.StoreyCount = std::clamp<std::int32_t>(m.StoreyCount, 0, 99);
    in.BeamCount = m.BeamCount;
    in.BeamEntries = m.BeamTotal;
    in.PanelCount = model::ResultFiles.PanelRecordCount;
    in.ColumnCount = m.ColumnTotal;
    in.OrdinaryColumns = m.ColumnCount;
    in.BuildingTypeClass = model::BuildingClass.MasonryClass;
    // A factor of 0 would remove the earthquake share from the demands, so it is read as 1.
    in.Rx = m.BehaviourFactorX != 0 ? m.BehaviourFactorX : 1.0;
    in.ExistingBuilding = model::RetrofitProject(m);
    // The completion of the model raises a factor below 0.75 to 1.
    in.DataLevelFactor = model::KnowledgeLevelFactor(m);
    in.ProjectBeamCorrosion = model::BeamRebarLossPercent(model::Model);
    in.BeamCover = PerformanceInputs.BeamCover;
    in.MomentUnit = common::NumberText.MomentUnitFactor;
    in.GroundLevel = m.SeismicLoadLevel;
    // A setting of 1 or more names the roof storey; otherwise the top storey is taken.
    in.RoofStorey = m.Setting4_7 >= 1 ? m.Setting4_7 : m.StoreyCount;
    // Member numbers are divided by these values to find the storey, so they must not be 0. With
    // 1000, number 3012 lies on storey 3.
    in.BeamDivisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    in.ColumnDivisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    for (int s = 0; s <= 99; ++s) in.StoreyLevel[s] = m.StoreyTable[s].Level;
    const SeismicReportInputs seismic = SeismicReportInputsOfProject();
    // The height class is taken from shared state, so this report has to run before
    // PerformanceTargets is read.
    PerformanceTargetsReport(seismic, 0);
    in.HeightClass = PerformanceTargets.Classes.Height;
    return in;
}

// Produces the whole report for one stage. The two building type checks come before any output, so
// those buildings leave the list untouched.
void WriteLinearPerformanceRatios(ReportLines& out, const LinearRatioInputs& in, std::int32_t& stage) {
    if (in.BuildingTypeClass == 2) return;
    if (in.BuildingTypeClass == 1 && in.BeamEntries <= in.PanelCount) return;
    // The lines are gathered first: a failed control replaces the report's first line.
    std::vector<std::pair<std::string, int>> lines;
    lines.emplace_back("", 0);
    // A second stage asked for outside the tall class gives just the one blank line. This test
    // comes before the switch below, which changes the stage.
    if (stage == 1 && in.HeightClass > 1) {
        for (const auto& l : lines) out.AddItem(l.first, l.second);
        return;
    }
    // The caller's variable changes too. From here the run is a stage 1 run, so a class 1 building
    // asked for at stage 0 gets no storey control.
    if (stage == 0 && in.HeightClass == 1) stage = 1;
    EkoRun run;
    run.Stage = stage;
    // Must follow the switch above. At stage 0 with Rx = 8, Ra is 8 and RaN is 2; at stage 1 both
    // are 1.
    run.Ra = stage == 0 ? in.Rx : 1.0;
    run.RaN = stage == 0 ? run.Ra / 4 : 1.0;

    if (stage == 0)
        lines.emplace_back("    " + LangText("LİNEER PERFORMANS HESABI ETKİ/KAPASİTE ORANI KONTROLU",
                                             "LINEAR PERFORMANCE CALCULATION IMPACT/CAPACITY RATIO CONTROL"), 4);
    else
        lines.emplace_back("    " + LangText("YÜKSEK YAPILARDA 2. AŞAMA ETKİ/KAPASİTE ORANI KONTROLU",
                                             "2. STAGE IMPACT/CAPACITY RATIO CONTROL IN TALL BUILDING") + "   (BYS=1)", 4);
    lines.emplace_back("    Ra=" + FormatNum(run.Ra, "#0.0#") + LangText(" alınmıştır.", " has been taken"), 0);
    lines.emplace_back("", 0);
    lines.emplace_back("    " + LangText("KIRIS EKO HESABI", "BEAMS EKO ACCOUNT"), 12);
    lines.emplace_back("    " + LangText("İki ucunda kolon olan çerçeve kirişleri dikkate alınmaktadır.",
                                         "Frame beams with columns at both ends are taken into account."), 0);
    lines.emplace_back("", 0);
    const TableLines t =
        stage == 0 ? LinesOf("    Mdi=Mgi+Mqi+R×Mei, Mdj=Mgj+Mqj+R×Mej, EKO=Md/Mr",
                             LangText("   ¡ Kiriş ¡    EKOi = Mdi/Mri    ¡    EKOj = Mdj/Mrj    ¡   EKO x  ¡   EKO y  ¡",
                                      "   ¡ Beams ¡    EKOi = Mdi/Mri    ¡    EKOj = Mdj/Mrj    ¡   EKO x  ¡   EKO y  ¡"))
                   : LinesOf("    Mdi=Mgi+Mqi+Mei, Mdj=Mgj+Mqj+Mej, EKO=Md/Mr",
                             LangText("   ¡ Kiriş ¡       EKOi = Mdi/Mri       ¡       EKOj = Mdj/Mrj       ¡",
                                      "   ¡ Beams ¡       EKOi = Mdi/Mri       ¡       EKOj = Mdj/Mrj       ¡"));
    const std::int32_t lastStorey = LastTableStorey(in);
    // The beams of each storey, gathered once.
    std::vector<std::vector<std::int32_t>> byStorey(static_cast<std::size_t>(lastStorey) + 1);
    // Storey numbers outside 1 to lastStorey are dropped, which also keeps the index inside
    // byStorey. Its element 0 stays empty so that the index equals the storey.
    for (std::int32_t b = 1; b <= in.BeamCount && model::Model.BeamTable.InRange(b); ++b) {
        const std::int32_t s = model::Model.BeamTable[b].Number / in.BeamDivisor;
        if (s >= 1 && s <= lastStorey) byStorey[static_cast<std::size_t>(s)].push_back(b);
    }
    for (std::int32_t s = 1; s <= lastStorey; ++s) {
        lines.emplace_back("    " + std::to_string(s) + LangText(". KAT KIRIS EKO HESABI", ". STORY BEAMS EKO ACCOUNT"), 4);
        for (const std::string* l : {&t.Formula, &t.Top, &t.Heading, &t.Middle}) lines.emplace_back(*l, 0);
        double sx = 0, sy = 0;
        int nx = 0, ny = 0;
        for (std::int32_t b : byStorey[static_cast<std::size_t>(s)]) WriteBeam(lines, in, run, b, sx, sy, nx, ny);
        lines.emplace_back(t.Bottom, 0);
        // Without a beam counted in a direction the plain sum is kept, which avoids a division by
        // zero. Ratios 2 at cosine 1 and 3 at cosine 0.1 give (2 + 0.3) / 1 = 2.3, since only the
        // first one counts. A storey without beams gives 0.
        const double ax = nx > 0 ? sx / nx : sx, ay = ny > 0 ? sy / ny : sy;
        if (stage == 0)
            lines.emplace_back(Blanks(48) + LangText("Ortalama  EKO=", "Average  EKO=") + FieldNum(ax, 6, 3) + "     " +
                                   FieldNum(ay, 6, 3), 0);
        // Kept at both stages, though only the storey control of stage 0 reads them, against the
        // column values at indices 2 and 3.
        run.StoreyEko[static_cast<std::size_t>(s)][0] = ax;
        run.StoreyEko[static_cast<std::size_t>(s)][1] = ay;
        lines.emplace_back("", 0);
    }

    // Called once, ahead of the storey loop that writes the column tables.
    PrepareEkoColumnTables(in);
    lines.emplace_back("", 0);
    lines.emplace_back("    " + LangText("KOLON EKO HESABI", "COLUMN EKO ACCOUNT"), 12);
    for (std::int32_t s = 1; s <= lastStorey; ++s) WriteEkoColumnTable(lines, in, run, s);
    lines.emplace_back("", 0);

    if (stage == 0) {
        std::int32_t basement = 0;
        for (std::int32_t s = 1; s <= in.StoreyCount; ++s)
            if (in.StoreyLevel[s] - 0.5 < in.GroundLevel) basement = s;
        lines.emplace_back("    " + LangText("KAT EKO KONTROLU", "STORY EKO CONTROL"), 12);
        const std::string head =
            LangText("   ¡ Kat   ¡Kiris EKOx <5 ¡Kiris EKOy <5 ¡Kolon EKOx <3 ¡Kolon EKOy <3 ¡Kir.EKO È Kol.EKO¡",
                     "   ¡ Story ¡Beam  EKOx <5 ¡Beam  EKOy <5 ¡Column EKOx <3¡Column EKOy <3¡Bea.EKO È Col.EKO¡");
        lines.emplace_back(EkoRuleLine(head, "Ú", "Â", "¿"), 0);
        lines.emplace_back(head, 0);
        lines.emplace_back(EkoRuleLine(head, "Ã", "Å", "´"), 0);
        int fail = 0;
        // In the order of StoreyEko: beams x and y, then columns x and y. A value equal to its
        // limit passes.
        const double limits[4] = {5, 5, 3, 3};
        const bool english = LangText("0", "1") == "1";
        for (std::int32_t s = 1; s <= lastStorey; ++s) {
            const auto& T = run.StoreyEko[static_cast<std::size_t>(s)];
            std::string row = "   ¡" + FieldNum(static_cast<double>(s), 5, 0) + "  ¡  ";
            for (int i = 0; i < 4; ++i) {
                const bool over = T[static_cast<std::size_t>(i)] > limits[i];
                // One excess anywhere fails the whole control, roof and basement storeys included;
                // those are excused only from the comparison below.
                if (over) fail = 1;
                row += FieldNum(T[static_cast<std::size_t>(i)], 8, 3) + (over ? " ñ" : " ò") + "  ¡  ";
            }
            std::string x;
            // The roof test comes first, so a storey that is both roof and basement is treated as
            // roof. Neither kind can fail the beam to column comparison.
            if (s >= in.RoofStorey) x = english ? "" : "UST KAT";
            else if (s <= basement) x = english ? "" : "BODRUM KAT";
            else if (T[0] >= T[2] && T[1] >= T[3]) x = "      ò       ";
            else {
                x = "      ñ       ";
                fail = 1;
            }
            row += common::PadRight(x, 15) + "¡";
            lines.emplace_back(row, 0);
        }
        lines.emplace_back(EkoRuleLine(head, "À", "Á", "Ù"), 0);
        if (fail == 0) {
            lines.emplace_back("    " + LangText("DOĞRUSAL HESAP YÖNTEMİ SINIRLARI SAĞLANMIŞTIR.",
                                                 "LINEAR CALCULATION METHOD LIMITS PROVIDED"), 0);
        } else if (in.ExistingBuilding != 0) {
            lines.emplace_back("    " + LangText("DOĞRUSAL HESAP YÖNTEMİ SINIRLARI SAĞLANMAMIŞTIR.",
                                                 "LINEAR CALCULATION METHOD LIMITS NOT PROVIDED"), 0);
            // Overwrites the blank line stored first, which puts the warning at the head of the
            // report. This works only while that line is the first one added and nothing has been
            // sent to the list yet.
            lines.front() = {LangText(" EKO KONTROLUNDA YETERLİLİK SAĞLANMADIĞI İÇİN, LINEER ANALİZ SONUÇLARI DOĞRULANMAMIŞTIR",
                                      " THE ECO CONTROL IS NOT ENOUGH, THE LINEAR ANALYSIS RESULTS WERE NOT CONFIRMED"),
                             4};
            lines.emplace_back("    " + LangText("PERFORMANS ANALİZİNİ, DOĞRUSAL OLMAYAN (NONLINEER) ANALİZ YÖNTEMİYLE YAPMALISINIZ.",
                                                 "YOU MUST DO YOUR PERFORMANCE ANALYSIS BY USING NONLINEAR ANALYSIS."), 0);
        } else {
            lines.emplace_back("    " + LangText("DOĞRUSAL HESAP YÖNTEMİ SINIRLARI SAĞLANMAMIŞTIR.",
                                                 "LINEAR CALCULATION METHOD LIMITS NOT PROVIDED") +
                                   LangText(" YENİ YAPILARDA ZORUNLU DEĞİLDİR.", " NOT MANDATORY IN NEW BUILDINGS."), 0);
        }
    } else {
        lines.emplace_back("    Max. EKO =" + FormatNum(run.MaxEko, "##0.##") + (run.MaxEko > 1.5 ? " > 1.5 ñ" : " < 1.5 ò") +
                               "  (" + run.MaxEkoLabel + ")" + "    TBDY 2018-13.5.5.2a", 0);
    }
    // The only output of a full run; up to here the list has not been touched.
    for (const auto& l : lines) out.AddItem(l.first, l.second);
}

// Runs the report on the current project and counts the run even when it ends early. The stage is
// passed by reference, so a switch to 1 reaches the caller.
void ReportLinearPerformanceRatios(int32_t& stage) {
    ++PerformanceReports.RatioRuns;
    const LinearRatioInputs in = LinearRatioInputsOfProject();
    ZovMain* w = MainWindow();
    // Without a main window the lines go to a local list that ends with this call, but the
    // calculation still runs and can still change the stage.
    if (w == nullptr) {
        ReportLineList lines;
        WriteLinearPerformanceRatios(lines, in, stage);
        return;
    }
    ZovListLines lines(w->ZovList1);
    WriteLinearPerformanceRatios(lines, in, stage);
}

}  // namespace virmon
