/*
 * Works out, for beams, columns and wall panels, how far the shear stress ratio of each earthquake
 * direction lowers the concrete strain limits, and prints the result as bordered tables.
 * PrintConcreteDamageLimitReduction checks the seismic code and the chosen member groups, then
 * hands the live load and earthquake factors to the table printers. These read the result records,
 * choose the member's material, and pass each shear through Cell, which yields the force, its
 * ratio and Cb. Page position, the current material and the work polygon are shared state, so each
 * must be set before the step that reads it. The last function registers this chapter and its
 * neighbours by name.
 */
#include "dralip/performance/strain/concrete_damage_limit.h"
#include "dralip/performance/strain/strain_report.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/nonlinear/hinge_forces.h"
#include "dralip/performance/strain/impact_capacity_chapter.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/plastic_rotation_limit.h"
#include "dralip/performance/strain/shear_ductility_check.h"
#include "dralip/plan/outline_points.h"
#include "dralip/quantity/quantity_lines.h"
#include "engineering/performance/damage_limit_reduction.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::strain {

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;

// Column widths in characters, which the header texts and CellText must match. A beam shear column
// of 12, for example, is a number of 10 plus two blanks; the column table uses 11, a number of 10
// plus one.
constexpr std::initializer_list<int> BeamWidths = {7, 5, 12, 20, 7, 12, 20, 7};
constexpr std::initializer_list<int> ColumnWidths = {7, 5, 11, 20, 7, 5, 11, 20, 7};
// Entry 0 is blank so that directions 1 to 4 can index the array directly.
constexpr const char* Directions[5] = {"", "-X", "+X", "-Y", "+Y"};

// The rules of the last head printed.
struct TableRules {
    // The strings outlive the printer that filled them: after a page break the same head is
    // repeated, and panel rows go on under the head of the column table.
    std::string Top, Middle, Bottom, Header;
};

void PrintHead(const TableRules& t) {
    Line(t.Top);
    Line(t.Header);
    Line(t.Middle);
}

void PageTest(double margin) {
    if (seismic::PastPageBottom(margin)) PrintPageHeader(1);
}

// Square root of the strength of the current concrete class. It reads shared material state, so
// SetElementMaterial must have run for the member first. A class outside the table gives 0.
float ConcreteRoot() {
    const common::MaterialState& s = common::Materials;
    const float fck = s.ConcreteClassStrength.InRange(s.CurrentConcreteClass) ? s.ConcreteClassStrength[s.CurrentConcreteClass] : 0.0f;
    return static_cast<float>(std::sqrt(fck));
}

// One shear cell of a row: |n·V(Q) + V(G) + R·V(E)|, its ratio, class and Cb.
struct ShearCell {
    float V = 0, Ratio = 0;
    double Cb = 1;
};

// The absolute value is taken after the sum, so parts of opposite sign cancel. With n = 0.3, q =
// 10, g = 20, r = 4 and e = -15 the sum is 3 + 20 - 60 = -37, and V is 37. Cb is derived from the
// stored float ratio, the same value that is printed and classified.
ShearCell Cell(float n, float r, float g, float q, float e, double area, float root) {
    ShearCell c;
    c.V = std::fabs(n * q + g + r * e);
    c.Ratio = static_cast<float>(engineering::ShearStressRatio(c.V, area, root, engineering::PrintedShearStressRatioRules));
    c.Cb = engineering::DamageLimitReduction(c.Ratio);
    return c;
}

std::string CellText(const ShearCell& c, int vWidth, const char* afterV) {
    return FieldNum(c.V, vWidth, 3) + afterV + FieldNum(c.Ratio, 6, 4) + engineering::DamageLimitClassText(c.Ratio) + "   ¡" +
           FieldNum(c.Cb, 6, 3) + " ¡";
}

// Blanks are appended before the cut to six characters, so short labels still fill the cell and
// keep the borders aligned, while longer ones lose their end.
std::string MemberCell(const char* letter, std::int32_t number, std::int32_t divisor) {
    return "¡" + common::ElementLetter(letter) + PadPrintText(seismic::MemberLabel(number, divisor) + "    ", 8).substr(0, 6);
}

// Prints four rows per beam number, one for each earthquake direction, with the left end of the
// span in the first half and the right end in the second.
void PrintBeams(float n, float r, int resultSet, TableRules& rules) {
    const model::ProjectModel& m = model::Model;
    rules = {seismic::TopRule(BeamWidths), seismic::SeparatorRule(BeamWidths), seismic::BottomRule(BeamWidths),
             LangText("¡ KİRİŞ ¡Komb.¡Vel=Vg+Vq+Ve¡Vel/(bw×d×fctm)<0.65¡  Cbl  ¡Ver=Vg+Vq+Ve¡Ver/(bw×d×fctm)<0.65¡  Cbr  ¡",
                      "¡ BEAM  ¡Comb.¡Vel=Vg+Vq+Ve¡Vel/(bw×d×fctm)<0.65¡  Cbl  ¡Ver=Vg+Vq+Ve¡Ver/(bw×d×fctm)<0.65¡  Cbr  ¡")};
    Line(LangText("KİRİŞLERİN KESME GERİLMESİNE GÖRE BETON HASAR ÜST SINIR AZALTMASI KONTROLU",
                  "CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE BEAMS") +
             "  TBDY2018- 15.7.1.4)",
         10, 1, 5);
    Engine.LineY += 1;
    PrintHead(rules);
    const std::int32_t beams = std::min<std::int32_t>(m.BeamCount, 30001), lineMembers = m.BeamTotal;
    std::int32_t lastNumber = 0;
    bool open = true;  // a head printed and not yet closed
    for (std::int32_t i = 1; i <= beams; ++i) {
        const model::BeamEntry& row = m.BeamTable[i];
        // Consecutive entries with one number are segments of one beam and print once. lastNumber
        // changes only after rows are printed, so a segment skipped below does not suppress the
        // next one with the same number.
        if (row.Number == lastNumber) continue;
        B rec;
        rt::Get(model::BeamFileNo, i, rec);
        // Beam entries tied to a panel record are left out here; panels get their rows from the
        // panel file in PrintColumnsAndPanels.
        if (rec.Get(B::PanelRecord) > 0) continue;
        // Must come before the steel class test and ConcreteRoot, which both read the material it
        // selects.
        common::SetElementMaterial(row.MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) continue;
        const float root = ConcreteRoot();
        const double area = static_cast<double>(row.Width) * row.Depth;
        double a1 = 0, a2 = 0, a3 = 0, a4 = 0, span = 0, bw = 0, h1 = 0, h2 = 0;
        std::int32_t s1 = 0, s2 = 0;
        // What is needed from this call is the first and last beam of the span, read from the
        // shared BeamSpan directly afterwards, before another call can change it.
        shear_punching::BeamSpanRebarAreas(i, 1, a1, a2, a3, a4, span, bw, h1, h2, s1, s2);
        std::int32_t left = shear_punching::BeamSpan.SpanFirstBeam, right = shear_punching::BeamSpan.SpanLastBeam;
        // Without a valid span the beam stands for both of its ends.
        if (left < 1 || right < 1) left = right = i;
        // The second result set follows the first in the same file, shifted by the total beam
        // count: with 120 beams, record 7 becomes 127.
        if (resultSet != 0) {
            left += lineMembers;
            right += lineMembers;
        }
        B l, rr;
        rt::Get(model::BeamFileNo, left, l);
        rt::Get(model::BeamFileNo, right, rr);
        // Shear entries 1 and 2 are the dead and live load, and 8 + j runs over 9 to 12 for -X,
        // +X, -Y and +Y. The left shear comes from the first beam of the span and the right shear
        // from the last, but both are divided by the area of this entry.
        for (int j = 1; j <= 4; ++j) {
            const ShearCell cl = Cell(n, r, l.Get(B::LeftShear, 1), l.Get(B::LeftShear, 2), l.Get(B::LeftShear, 8 + j), area, root);
            const ShearCell cr = Cell(n, r, rr.Get(B::RightShear, 1), rr.Get(B::RightShear, 2), rr.Get(B::RightShear, 8 + j), area, root);
            const std::string member = j == 1 ? MemberCell("K", row.Number, m.BeamDivisor) : "¡" + std::string(7, ' ');
            Line(member + "¡ " + Directions[j] + "  ¡" + CellText(cl, 10, "  ¡   ") + CellText(cr, 10, "  ¡   "));
        }
        // The table is closed before the page changes. A new head follows only while entries
        // remain; after the last one open turns false, which holds back the closing rule below.
        if (seismic::PastPageBottom(25)) {
            Line(rules.Bottom);
            PrintPageHeader(1);
            open = i < beams;
            if (open) PrintHead(rules);
        } else {
            Line(rules.Middle);
        }
        lastNumber = row.Number;
    }
    // The table closed at the foot of the page its last row ends gets no
    // second bottom rule on the new page.
    if (open) Line(rules.Bottom);
    Engine.LineY += 5;
}

// The two rows of a column or panel: -X and +X, then -Y and +Y.
void PrintVerticalRows(const std::string& member, float n, float r, const V& first, const V& seismic, double area, float root) {
    // Load cases are numbered from 1 (G 1, Q 2, the seismic entries 8..11 cases 9..12).
    const auto row = [&](model::CaseArray list, int e1) {
        // Dead and live load shears are always taken from the first result set; only the
        // earthquake part comes from the record passed as seismic.
        const ShearCell a = Cell(n, r, first.Get(list, 1), first.Get(list, 2), seismic.Get(list, e1 + 1), area, root);
        const ShearCell b = Cell(n, r, first.Get(list, 1), first.Get(list, 2), seismic.Get(list, e1 + 2), area, root);
        // The label index follows e1: 8 gives labels 1 and 2 (-X, +X) beside cases 9 and 10, and
        // 10 gives labels 3 and 4 (-Y, +Y) beside cases 11 and 12.
        return "¡ " + std::string(Directions[e1 - 7]) + "  ¡" + CellText(a, 10, " ¡   ") + " " + Directions[e1 - 6] + "  ¡" +
               CellText(b, 10, " ¡   ");
    };
    Line(member + row(V::ShearX, 8));
    Line("¡" + std::string(7, ' ') + row(V::ShearY, 10));
}

// Columns come first and panels continue the same table. The column head is printed whenever
// columns exist, even if only panels are selected, because the panel rows stand under it.
void PrintColumnsAndPanels(float n, float r, int resultSet, TableRules& rules) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t options = PerformanceOptions.DamageLimitOptions;
    Engine.LineY += 6;
    PageTest(100);
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (columns > 0) {
        rules = {seismic::TopRule(ColumnWidths), seismic::SeparatorRule(ColumnWidths), seismic::BottomRule(ColumnWidths),
                 LangText("¡ KOLON ¡Komb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡Komb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡",
                          "¡ COLUMN¡Comb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡Comb.¡Ve=Vg+Vq+Ve¡ Ve/(Ac×fctm)<0.65  ¡   Cb  ¡")};
        Line(LangText("KOLONLARIN KESME GERİLMESİNE GÖRE BETON HASAR ÜST SINIR AZALTMASI KONTROLU",
                      "CONCRETE DAMAGE UPPER LIMIT REDUCTION CONTROL ACCORDING TO THE SHEAR STRESS OF THE COLUMNS") +
                 "  TBDY2018- 15.7.1.4)",
             10, 1, 5);
        Engine.LineY += 1;
        PrintHead(rules);
    }
    // A missing divisor is replaced by 1 before member numbers are split with it.
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    bool open = true;  // a head (or the earlier table's) not yet closed
    if (columns > 0 && model::ShearRatioReducesColumnDamageLimits(options)) {
        for (std::int32_t i = 1; i <= columns; ++i) {
            const model::ColumnEntry& row = m.ColumnTable[i];
            V first;
            rt::Get(model::ColumnFileNo, i, first);
            common::SetElementMaterial(row.MaterialNumber);
            if (common::Materials.CurrentSteelClass == 7) continue;
            const float root = ConcreteRoot();
            const std::int32_t p = model::MemberInStorey(row.Number, divisor);
            // Entries beyond ColumnCount are polygon columns, kind 3. The others take their kind
            // from the node at their place in the storey, and a place outside the node table gives
            // 0, which ends in no rows.
            const std::int32_t kind = i > m.ColumnCount ? 3 : (m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0);
            double area = 0;
            // Kind 1 is a rectangle. Kind 2 is a circle with SizeX as diameter, where 4·atan(1) is
            // π: a diameter of 50 gives about 1963.5.
            if (kind == 1) area = static_cast<double>(row.SizeX) * row.SizeY;
            else if (kind == 2) area = 4 * std::atan(1.0) * row.SizeX * row.SizeX / 4;
            else if (kind == 3) {
                // Polygon columns are numbered from 1 after the ordinary ones: with ColumnCount
                // 40, entry 43 is polygon 3.
                const std::int32_t entry = i - m.ColumnCount;
                // The outline has to be loaded into the shared work polygon before its extents and
                // area are computed. Of the values returned, only the area is used.
                dralip::LoadElementPolygon(m.PolygonColumnTable.InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
                common::PolygonExtents();
                float a = 0, iy = 0, ix = 0, ixy = 0;
                common::PolygonAreaCentroid(a, iy, ix, ixy);
                area = a;
            } else {
                continue;  // a section kind without an area rule gets no rows
            }
            V seismic = first;
            // The earthquake shears are replaced by those of the second result set, whose record
            // number is looked up rather than taken as i.
            if (resultSet != 0) rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(model::Model, i), seismic);
            PrintVerticalRows(MemberCell("S", row.Number, divisor), n, r, first, seismic, area, root);
            if (seismic::PastPageBottom(15)) {
                Line(rules.Bottom);
                PrintPageHeader(1);
                // Panels count as rows still to come: with 20 columns and 3 panels, a page break
                // after column 20 still prints a head, since 20 < 23.
                open = i < columns + panels;
                if (open) PrintHead(rules);
            } else {
                Line(rules.Middle);
                open = true;
            }
        }
    }
    if (model::ShearRatioReducesPanelDamageLimits(options)) {
        for (std::int32_t i = 1; i <= panels; ++i) {
            V first;
            rt::Get(model::PanelFileNo, i, first);
            const std::int32_t k = first.Get(V::PanelLink);
            // A panel takes its number, width, axes and material from its linked beam entry, so
            // one without a valid link is skipped.
            if (!m.BeamTable.InRange(k)) continue;
            const model::BeamEntry& row = m.BeamTable[k];
            B rec;
            rt::Get(model::BeamFileNo, k, rec);
            common::SetElementMaterial(row.MaterialNumber);
            const float root = ConcreteRoot();
            // The clear length is the distance between the two axis crossings less the support
            // parts at both ends, times 100. With dx = 4, dy = 3 and 0.25 at each end it is (5 -
            // 0.5)·100 = 450, and a width of 25 gives an area of 11250.
            const double dx = common::AxisCrossX(row.LineAxis, row.EndAxis) - common::AxisCrossX(row.LineAxis, row.StartAxis);
            const double dy = common::AxisCrossY(row.LineAxis, row.EndAxis) - common::AxisCrossY(row.LineAxis, row.StartAxis);
            double clear = (std::sqrt(dx * dx + dy * dy) - rec.Get(B::StartSupportInner) - rec.Get(B::EndSupportInner)) * 100;
            // Written as a negated test so that a length that is not a number is caught along with
            // zero and negative ones.
            if (!(clear > 0)) clear = 10;
            double area = row.Width * clear;
            // A zero width would leave nothing to divide the shear by, so a fixed area stands in.
            if (area == 0) area = 100;
            V seismic = first;
            // For panels the second result set is a separate file with the same record numbers,
            // unlike beams and columns.
            if (resultSet != 0) rt::Get(model::Panel2FileNo, i, seismic);
            PrintVerticalRows(MemberCell("P", row.Number, m.BeamDivisor), n, r, first, seismic, area, root);
            if (seismic::PastPageBottom(15)) {
                Line(rules.Bottom);
                PrintPageHeader(1);
                // Panels are the last rows of the table, so only further panels call for a new
                // head.
                open = i < panels;
                if (open) PrintHead(rules);
            } else {
                Line(rules.Middle);
                open = true;
            }
        }
    }
    if (open) Line(rules.Bottom);
    Engine.LineY += 5;
}

}  // namespace

// Entry point of the chapter; a nonzero resultSet takes the earthquake shears from the second
// result set.
void PrintConcreteDamageLimitReduction(int resultSet) {
    const int code = SeismicCodeIndex();
    if (!(code == 6 || code == 8 || code == 9)) {
        // The options are shared, so under any other code later readers find them cleared as well,
        // not just this chapter.
        PerformanceOptions.DamageLimitOptions = 0;
        return;
    }
    const model::ProjectModel& m = model::Model;
    const float n = static_cast<float>(nonlinear::HingeLiveLoadFactor());
    const float r = m.BehaviourFactorX;
    TableRules rules;
    // BeamTotal includes the entries that belong to panels. If nothing is left after subtracting
    // them, the legend and the beam table are both omitted, while columns and panels are still
    // considered below.
    if (m.BeamTotal - model::ResultFiles.PanelRecordCount >= 1) {
        Engine.LineY += 3;
        PageTest(100);
        Line(LangText("Cb : Kesme gerilme oranına göre beton hasar üst sınır azaltma çarpanı",
                      "Concrete damage upper limit reduction factor based on shear stress ratio"));
        Line(LangText("êc(GO) = Cb·( 0.0035 + 0.04·ûì ), êc(KH) = Cb·( 0.75·êc(GO) ),     êc(SH) = Cb·0.0025",
                      "êc(CP) = Cb·( 0.0035 + 0.04·ûì ), êc(LS) = Cb·( 0.75·êc(CP) ),     êc(IO) = Cb·0.0025"));
        Engine.LineY += 3;
        if (model::ShearRatioReducesBeamDamageLimits(PerformanceOptions.DamageLimitOptions)) PrintBeams(n, r, resultSet, rules);
    }
    const std::int32_t groups = PerformanceOptions.DamageLimitOptions;
    if (model::ShearRatioReducesColumnDamageLimits(groups) || model::ShearRatioReducesPanelDamageLimits(groups))
        PrintColumnsAndPanels(n, r, resultSet, rules);
}

// Options are loaded before the chapters are registered. The registry passes each argument as a
// double, so every wrapper casts it to the type its chapter takes, dropping any fraction.
void RegisterStrainPerformanceChapters() {
    LoadPerformanceOptions();
    RegisterChapter("PrintConcreteDamageLimitReduction", [](double a) { PrintConcreteDamageLimitReduction(static_cast<int>(a)); });
    RegisterChapter("PrintPlasticRotationLimitCheck", [](double) { PrintPlasticRotationLimitCheck(); });
    RegisterChapter("PrintShearDuctilityCheck", [](double kind) { PrintShearDuctilityCheck(static_cast<std::int32_t>(kind)); });
    RegisterChapter("PrintStrainPerformanceReport", [](double mode) { PrintStrainPerformanceReport(static_cast<std::int16_t>(mode)); });
    RegisterChapter("PrintLinearPerformanceRatios", [](double a) {
        int stage = static_cast<int>(a);
        PrintLinearPerformanceRatios(stage);
    });
}

}  // namespace dralip::strain
