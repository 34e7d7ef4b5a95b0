/*
 * Prints the beam table and then the column table of one ground-motion level, two rows per member.
 * Each table first collects the rows to print, so that the last member is known and can close the
 * table with the bottom rule. For each member it then selects the material, gathers bars, ties and
 * section sizes, gets the confinement term and joins it with the strains of the member's result
 * record. The material selection and the section in work are shared state: they must be set for
 * the member before its confinement terms and text cells are made. Results are found by table row,
 * not by member number.
 */
#include "dralip/performance/outside/perform_member_tables.h"
#include "engineering/design/bar_area.h"
#include "engineering/performance/perform_member_ties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/outside/strain_zone_codes.h"
#include "dralip/performance/strain/polygon_column_section.h"
#include "dralip/plan/section_workspace.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"

namespace dralip::outside {

namespace {

using common::LangText;
using quantity::PadPrintText;
using seismic::Line;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using V = model::VerticalMemberRecord;
using X = model::VerticalRebarRecord;

// Cell widths for the drawn rules. They must match the header texts and the width of the row
// cells, or the vertical lines no longer meet. The beam list has one 6-wide cell more than the
// column list, because beams show top and bottom steel apart.
constexpr std::initializer_list<int> BeamWidths = {13, 5, 6, 6, 6, 6, 13, 13, 13, 13, 6};
constexpr std::initializer_list<int> ColumnWidths = {13, 5, 6, 6, 6, 13, 13, 13, 13, 6};

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// Members use their existing reinforcement unless the project has no
// measured member data.
bool ExistingRebar(int material) { return model::ExistingBarsUsed() && material > 0; }

// The fixed texts of one table, kept together so that the head can be repeated on a new page.
// Widths is only a view of the lists above, which live as long as the program; a list built on the
// spot would be gone after the statement that made it.
struct TableTexts {
    std::string Title, Header, Units;
    std::initializer_list<int> Widths;
};

void PrintHead(const TableTexts& t, bool title) {
    if (title) Line(t.Title, 10, 1, 0);
    Line(seismic::TopRule(t.Widths), 8, 0, title ? 5 : 3);
    Line(t.Header);
    Line(t.Units);
    Line(seismic::SeparatorRule(t.Widths));
}

// After a member's two rows: the separator, the bottom rule after the last
// member, or at the page's end the bottom rule and the head on a new page.
void CloseMember(const TableTexts& t, bool last) {
    // The test comes after both rows of a member are out, so a page change never parts the two
    // rows.
    if (seismic::PastPageBottom(20)) {
        Line(seismic::BottomRule(t.Widths));
        PrintPageHeader(1);
        // The left edge of the performance tables is set again after the page head, here and at
        // the start of the column table.
        Engine.LineX = linear::LinearCapacity.PerformanceLineX;
        // After the last member the table is already closed by the bottom rule above, so no new
        // head is opened that would stay empty.
        if (!last) {
            Line(seismic::TopRule(t.Widths));
            Line(t.Header);
            Line(t.Units);
            Line(seismic::SeparatorRule(t.Widths));
        }
        return;
    }
    // A member in the middle gets the separator, the last one the bottom rule, and both come from
    // the same widths.
    Line(last ? seismic::BottomRule(t.Widths) : seismic::SeparatorRule(t.Widths));
}

// The end values of a member's result record; a member the file has no
// record for shows blank cells.
struct EndResults {
    bool Present = false;
    float MinConcrete = 0, MaxConcrete = 0, MinSteel = 0, MaxSteel = 0;
    int Zone = 0;
    float ShearRatio = 0;
};

// Index counts from 1 and entry 0 is never read. An index below 1 or past the end of the set
// returns Present false, which the cell functions turn into blanks instead of zeros. End 1 is the
// left or top end; any other value takes the second end.
EndResults EndOf(const std::vector<common::PerformanceMemberRecord>& records, std::int32_t index, int end) {
    EndResults e;
    if (index < 1 || static_cast<std::size_t>(index) >= records.size()) return e;
    const common::PerformanceMemberRecord& m = records[static_cast<std::size_t>(index)];
    e.Present = true;
    if (end == 1) {
        e.MinConcrete = m.MinConcreteStrain1, e.MaxConcrete = m.MaxConcreteStrain1;
        e.MinSteel = m.MinSteelStrain1, e.MaxSteel = m.MaxSteelStrain1;
        // The record holds the shear ratio in hundredths: 85 becomes 0.85. This value is both
        // printed and passed on to the concrete damage code.
        e.Zone = m.DamageLevel1, e.ShearRatio = static_cast<float>(m.ShearRatio1) / 100.0f;
    } else {
        e.MinConcrete = m.MinConcreteStrain2, e.MaxConcrete = m.MaxConcreteStrain2;
        e.MinSteel = m.MinSteelStrain2, e.MaxSteel = m.MaxSteelStrain2;
        e.Zone = m.DamageLevel2, e.ShearRatio = static_cast<float>(m.ShearRatio2) / 100.0f;
    }
    return e;
}

std::string ShearRatioCell(const EndResults& e) { return (e.Present ? FieldNum(e.ShearRatio, 5, 2) : std::string(5, ' ')) + " ¡"; }

// The four strain cells and the damage cell of an end.
std::string StrainCells(const EndResults& e, float confinement) {
    // The blank cells keep the widths of the filled ones: 13 is 8 for the number, 2 blanks, a
    // two-letter code and 1 blank; the damage cell is 2 + 2 + 2 = 6.
    if (!e.Present) {
        std::string s;
        for (int k = 0; k < 4; ++k) s += std::string(13, ' ') + "¡";
        return s + std::string(6, ' ') + "¡";
    }
    // The strain is printed with its sign in thousandths but classified by its size. A strain of
    // -0.00235 prints as -2.350 and is judged as 0.00235.
    const auto concrete = [&](float strain) {
        return FieldNum(strain * 1000.0f, 8, 3) + "  " + ConcreteStrainCode(std::fabs(strain), confinement, e.ShearRatio) + " ¡";
    };
    const auto steel = [&](float strain) { return FieldNum(strain * 1000.0f, 8, 3) + "  " + SteelStrainCode(std::fabs(strain)) + " ¡"; };
    return concrete(e.MinConcrete) + concrete(e.MaxConcrete) + steel(e.MinSteel) + steel(e.MaxSteel) + "  " + ResultZoneCode(e.Zone) + "  ¡";
}

// Reads the concrete and steel class last selected, so SetElementMaterial must have run for the
// member. A class outside the table counts as strength 0; a strength of 250 prints as C25. The
// text is padded to 10, so that with the five characters of the end text it fills the first cell
// and its two rules.
std::string MaterialText() {
    const common::MaterialState& s = common::Materials;
    const float fck = s.ConcreteClassStrength.InRange(s.CurrentConcreteClass) ? s.ConcreteClassStrength[s.CurrentConcreteClass] : 0.0f;
    return PadPrintText("¡C" + common::FormatNum(fck / 10, "###") + "/" + common::SteelClassName(s.CurrentSteelClass), 10);
}

// Builds the first row's counterpart of the material text. The blanks added to the label let the
// padding to 8 work for short numbers.
std::string MemberCell(const std::string& letter, std::int32_t number, std::int32_t divisor) {
    return "¡" + common::ElementLetter(letter) + PadPrintText(seismic::MemberLabel(number, divisor) + "       ", 8);
}

void PrintBeamTable(int level, const common::PerformResults& r) {
    const model::ProjectModel& m = model::Model;
    const TableTexts t{" DD" + std::to_string(level) +
                           LangText("-KİRİŞ ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU", " BEAMS STRAIN CHORDS PERFORMANCE REPORT"),
                       LangText("¡ KİRİŞ       ¡ Bw/D¡ Asw/s¡  Asu ¡  Asa ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡ Hasar¡",
                                "¡ BEAM        ¡ Bw/D¡ Asw/s¡  Asu ¡  Asa ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡Damage¡"),
                       "¡             ¡  cm ¡cm²/cm¡  cm² ¡  cm² ¡      ¡             ¡             ¡             ¡             ¡      ¡",
                       BeamWidths};
    Engine.LineY += 6;
    PrintHead(t, true);
    // The count is capped here, and entries run from 1.
    const std::int32_t beams = std::min<std::int32_t>(m.BeamCount, 30001);
    // The rows printed: a member once, no wall-panel lines.
    std::vector<std::int32_t> printed;
    // Starting from 0 also leaves out leading rows whose number is 0.
    std::int32_t lastNumber = 0;
    for (std::int32_t b = 1; b <= beams; ++b) {
        // A number is printed once, from its first row. The test looks at the previous kept number
        // alone, so rows of one member must be adjacent. A wall-panel line does not change
        // lastNumber, so a later row of the same number that is no panel line can still be
        // printed.
        if (m.BeamTable[b].Number == lastNumber) continue;
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        if (rec.Get(B::PanelRecord) > 0) continue;
        printed.push_back(b);
        lastNumber = m.BeamTable[b].Number;
    }
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const std::int32_t b = printed[k];
        const model::BeamEntry& row = m.BeamTable[b];
        // Sets the current classes that the material text reads; it has to come before the rows
        // are built.
        common::SetElementMaterial(row.MaterialNumber);
        const bool existing = ExistingRebar(row.MaterialNumber);
        double asbI = 0, astI = 0, asbJ = 0, astJ = 0, span = 0, bw = 0, hI = 0, hJ = 0;
        std::int32_t startSupport = 0, endSupport = 0;
        // Besides the bar areas this call leaves the first and last beam of the span in the shared
        // BeamSpan, which the next line reads. Another call in between would replace them.
        shear_punching::BeamSpanRebarAreas(b, existing ? 1 : 0, asbI, astI, asbJ, astJ, span, bw, hI, hJ, startSupport, endSupport);
        std::int32_t first = shear_punching::BeamSpan.SpanFirstBeam, last = shear_punching::BeamSpan.SpanLastBeam;
        // An empty span range falls back to the beam itself, so that the stirrup record below is
        // read for a valid row.
        if (first > last) first = last = b;
        K bars;
        rt::Get(model::BeamRebarFileNo, last, bars);
        // The stirrup data come from the last beam of the span. With existing reinforcement the
        // record goes through ApplyMedRecord first, before spacing, diameter and leg count are
        // taken from it.
        if (existing) combined::ApplyMedRecord(0, last, &bars, nullptr);
        const double s = engineering::PerformBeamStirrupSpacing(bars, engineering::PrintedPerformStirrupRules);
        // The area of two stirrup legs, about 1.01 cm² for 8 mm bars. The leg count times this
        // area goes into the confinement term as a value of its own.
        const double asw = BarArea(2, bars.Get(K::StirrupDiameter));
        const std::int32_t legs = bars.Get(K::StirrupSets);
        // One term is made per beam, from the depth and steel of the start end, and is used for
        // the codes of both rows.
        const float omega = BeamConfinementTerm(row.MaterialNumber, bw, hI, astI, asbI, asw, legs * asw, s, legs);
        // The results are looked up with the table row b, as the label number may be shared by
        // several rows.
        const EndResults left = EndOf(r.Beams, b, 1), right = EndOf(r.Beams, b, 2);
        // The two rows share their headings: the left row shows Bw and Asw, the right row D and s,
        // as in "Bw/D" and "Asw/s". The steel columns hold the areas of the row's own end.
        Line(MemberCell("K", row.Number, m.BeamDivisor) + LangText(" Sol¡", " Lft¡") + FieldNum(bw, 4, 0) + " ¡" + FieldNum(asw, 5, 2) +
             " ¡" + FieldNum(astI, 5, 1) + " ¡" + FieldNum(asbI, 5, 1) + " ¡" + ShearRatioCell(left) + StrainCells(left, omega));
        Line(MaterialText() + LangText(" Sag¡", " Rgt¡") + FieldNum(row.Depth, 4, 0) + " ¡" + FieldNum(s, 5, 0) + " ¡" +
             FieldNum(astJ, 5, 1) + " ¡" + FieldNum(asbJ, 5, 1) + " ¡" + ShearRatioCell(right) + StrainCells(right, omega));
        CloseMember(t, k + 1 == printed.size());
    }
}

void PrintColumnTable(int level, const common::PerformResults& r) {
    const model::ProjectModel& m = model::Model;
    const TableTexts t{" DD" + std::to_string(level) +
                           LangText("-KOLON ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU", " COLUMS STRAIN CHORDS PERFORMANCE REPORT"),
                       LangText("¡ KOLON       ¡Bx/By¡ Asw/s¡ äAs  ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡ Hasar¡",
                                "¡ COLUMN      ¡Bx/By¡ Asw/s¡ äAs  ¡ Ve/Vr¡ minêc×10³   ¡ maxêc×10³   ¡ minês×10³   ¡ maxês×10³   ¡Damage¡"),
                       "¡             ¡  cm ¡cm²/cm¡  cm² ¡      ¡             ¡             ¡             ¡             ¡      ¡",
                       ColumnWidths};
    PrintPageHeader(1);
    Engine.LineX = linear::LinearCapacity.PerformanceLineX;
    Engine.LineY += 3;
    PrintHead(t, true);
    // The total also takes in the rows after ColumnCount, which are treated as polygon columns
    // below.
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15001);
    // The divisor splits a member number into storey and member; a missing one becomes 1 so that
    // it is never zero.
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    std::vector<std::int32_t> printed;
    std::int32_t lastNumber = 0;
    for (std::int32_t c = 1; c <= columns; ++c) {
        if (m.ColumnTable[c].Number == lastNumber) continue;
        printed.push_back(c);
        lastNumber = m.ColumnTable[c].Number;
    }
    // Section values stay from the previous column for a section kind
    // without a rule.
    double bx = 0, by = 0, sumAs = 0;
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const std::int32_t c = printed[k];
        const model::ColumnEntry& row = m.ColumnTable[c];
        V rec;
        X bars;
        rt::Get(model::ColumnFileNo, c, rec);
        rt::Get(model::VerticalRebarFileNo, c, bars);
        const std::int32_t p = model::MemberInStorey(row.Number, divisor);
        // Rows past ColumnCount are polygon columns whatever the node table says. For the others
        // the kind comes from the node with the member's number within the storey; a number
        // outside the node table gives 0, for which no section branch applies.
        const std::int32_t kind = c > m.ColumnCount ? 3 : (m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0);
        common::SetElementMaterial(row.MaterialNumber);
        const bool existing = ExistingRebar(row.MaterialNumber);
        // The surveyed bars must be in the record before the section is laid out, since layout,
        // steel sum and tie data all read it.
        if (existing) combined::ApplyMedRecord(1, c, nullptr, &bars);
        // The section in work is the column's own (its bars give the
        // confinement terms below), never the one an earlier member left.
        if (kind == 1) {
            combined::ColumnSectionLayout(p, c, 1, rec, bars);
            // The total steel is main bars plus web bars, with WebBarCode taken as the web bars'
            // diameter.
            sumAs = BarArea(bars.Get(X::MainBarCount), bars.Get(X::MainBarDiameter)) + BarArea(bars.Get(X::WebBarCount), bars.Get(X::WebBarCode));
            bx = row.SizeX;
            by = row.SizeY;
        } else if (kind == 2) {
            // CircleSection is given just the column index, so the record, with any surveyed bars
            // in it, is put into the work buffer before the call.
            model::WorkBuffers.Rebar[0] = bars;
            CircleSection(c);
            sumAs = BarArea(bars.Get(X::MainBarCount), bars.Get(X::MainBarDiameter));
            // A circle has one size, which stands for both directions in the rows and the
            // confinement terms.
            bx = by = row.SizeX;
        } else if (kind == 3) {
            // The surveyed bars when the column takes them and the survey
            // holds them, else its design bars.
            strain::LoadPolygonColumnSection(c, existing ? row.MaterialNumber : 0);
            sumAs = 0;
            SectionWorkspaceState& list = SectionWorkspace;
            // The steel is summed bar by bar, as the bars of a polygon section may differ in
            // diameter.
            for (std::int32_t e = 1; e <= std::min<std::int32_t>(list.SectionBarCount, 10005); ++e) {
                // A bar without a diameter counts as 12 mm, and the value is written back, so the
                // section in work and the printed sum agree. Three 16 mm bars and one without a
                // diameter give about 3 × 2.01 + 1.13 = 7.16 cm². Bars with a negative diameter
                // are left out of the sum.
                if (list.SectionBarDiameter[e] == 0) list.SectionBarDiameter[e] = 12;
                if (list.SectionBarDiameter[e] > 0) sumAs += BarArea(1, list.SectionBarDiameter[e]);
            }
            bx = by = row.SizeX;
        }
        std::int32_t a = 0, b = 0;
        // Gives the leg counts of the two directions: a is used for the top row's term, b for the
        // bottom row's.
        PerformColumnTieLegs(kind, rec, bars, bx, by, a, b);
        const double s = engineering::PerformColumnTieSpacing(bars);
        const double asw = BarArea(2, bars.Get(X::TieDiameter));
        // The two rows stand for two bending directions as well as two ends. Code 1 takes by
        // across and bx along the bending, code 3 the reverse; sizes and leg count have to be
        // swapped together.
        const float omegaTop = ColumnConfinementTerm(row.MaterialNumber, 1, by, bx, asw, s, a);
        const float omegaBottom = ColumnConfinementTerm(row.MaterialNumber, 3, bx, by, asw, s, b);
        const EndResults top = EndOf(r.Columns, c, 1), bottom = EndOf(r.Columns, c, 2);
        // The top row shows bx and Asw, the bottom row by and s. The steel sum belongs to the
        // whole section and is repeated in both.
        Line(MemberCell("S", row.Number, divisor) + LangText(" üst¡", " top¡") + FieldNum(bx, 4, 0) + " ¡" + FieldNum(asw, 5, 2) + " ¡" +
             FieldNum(sumAs, 5, 1) + " ¡" + ShearRatioCell(top) + StrainCells(top, omegaTop));
        Line(MaterialText() + LangText(" alt¡", " bot¡") + FieldNum(by, 4, 0) + " ¡" + FieldNum(s, 5, 0) + " ¡" + FieldNum(sumAs, 5, 1) +
             " ¡" + ShearRatioCell(bottom) + StrainCells(bottom, omegaBottom));
        CloseMember(t, k + 1 == printed.size());
    }
}

}  // namespace

std::string ResultZoneCode(int zone) {
    static constexpr const char* Codes[4] = {"MH", "BH", "IH", "GB"};
    // A negative zone also ends as the worst code, so the array is never read outside its bounds.
    return common::DamageCodeText(zone >= 0 && zone <= 2 ? Codes[zone] : Codes[3]);
}

// The order matters for the paging: the beam table goes on from the current line, while the column
// table begins a page of its own.
void PrintPerformMemberTables(int level, const common::PerformResults& r) {
    PrintBeamTable(level, r);
    PrintColumnTable(level, r);
}

}  // namespace dralip::outside
