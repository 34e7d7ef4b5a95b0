// Needed over existing bending bars of the columns and wall panels of a
// retrofit project, storey by storey, with the storey index Ro.

#include <algorithm>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::retrofit {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The tests use a strict comparison, so a ratio of exactly 1.2 still passes, as the legend says.
constexpr double Limit = 1.2;
// One bar of d mm has 0.00785 d² cm²; 0.0157 counts both faces.
constexpr double BarArea = 0.00785;

// The joints are the character positions of the column bars, with cells of 5, 7, 19, 20, 12 and 8
// characters between them. The headings, the rows and the storey foot have to keep these widths or
// the frame breaks.
std::string Rule(const char* left, const char* joint, const char* right) { return RuleAt(78, {7, 15, 35, 56, 69}, left, joint, right); }

void TableHead() {
    PrintPlainLine(Rule("Ú", "Â", "¿"));
    PrintConvertedLine(Lang("¡ Kat ¡ Kolon ¡  Gerekli donatı   ¡   Mevcut donatı    ¡   Ri=      ¡ Yorum  ¡",
                            "¡Story¡ Column¡  Needed R/C bars  ¡ Existing R/C bars  ¡   Ri=      ¡ Comment¡"));
    PrintPlainLine("¡  no ¡   no  ¡      As (cm²)     ¡      Asm (cm²)     ¡  As/Asm    ¡        ¡");
    PrintPlainLine(Rule("Ã", "Å", "´"));
}

// Closes the table with the sums handed in. It runs at the end of a storey and also at a page
// break inside one, where the sums cover the rows printed so far. The 1.5 used without existing
// bars lies above Limit and so gives the failing verdict.
void StoreyFoot(double sumAs, double sumAsm) {
    PrintPlainLine(Rule("Ã", "Å", "´"));
    // A storey without existing bars reads as insufficient.
    const double ro = sumAsm > 0 ? sumAs / sumAsm : 1.5;
    PrintPlainLine("¡     ¡       ¡ äAs =" + FieldNum(sumAs, 10, 2) + "   ¡ äAsm= " + FieldNum(sumAsm, 10, 2) + "   ¡Ro= " + FieldNum(ro, 7, 4) + " ¡" +
                   StoreyVerdict(ro > Limit) + "¡");
    PrintPlainLine(Rule("À", "Á", "Ù"));
}

// 1 - p / 100 for a shortfall p above 0, else 1.
double Shortfall(bool wall) {
    // The flag picks the loss percentage for a wall or for a column. A loss of 15 percent leaves
    // the factor 0.85.
    const double p = model::VerticalRebarLossPercent(model::Model, wall);
    return p > 0 ? 1 - p / 100 : 1;
}

// n d² + nw dw² of a bar set; a welded-mesh web takes its mesh row's wire
// and the bars of its spacing over the larger section size.
double GroupSum(const VR& bars, double length) {
    int nw = 0;
    double dw = 0;
    WebBars(bars.Get(VR::WebBarCount), bars.Get(VR::WebBarCode), length, nw, dw);
    const double n = bars.Get(VR::MainBarCount), d = bars.Get(VR::MainBarDiameter);
    // The area constant is left out here; the callers multiply by it, along with the factor for
    // two faces.
    return n * d * d + nw * dw * dw;
}

// Both areas are in cm², from bar diameters in mm.
struct Areas {
    double Needed = 0, Existing = 0;
};

// Needed comes from the designed bars and Existing from the bars ApplyMedRecord delivers. Section
// kinds below 3 use the main and web sets of the two records; other kinds sum the single bars by
// diameter and by wall group, and there the record passed as designed is not read.
Areas ColumnAreas(std::int32_t c, const VR& designed) {
    const model::ProjectModel& m = model::Model;
    VM member;
    if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, member);
    // A column with a wall direction takes the loss percentage of walls.
    const double f = Shortfall(member.Get(VM::WallDirection) != 0);
    Areas a;
    // The existing bars of this column only: a cleared set, no groups left
    // by the member read before.
    VR existing;
    model::ExistingRebar.WallGroupCount = 0;
    if (ColumnSectionKind(c) < 3) {
        combined::ApplyMedRecord(1, c, nullptr, &existing);
        const double length = std::max(m.ColumnTable[c].SizeX, m.ColumnTable[c].SizeY);
        // With 4 main bars of 16 mm and 2 web bars of 12 mm, GroupSum is 4 · 256 + 2 · 144 = 1312,
        // and 1312 · 0.0157 gives 20.6 cm², the area of 8ø16 and 4ø12.
        a.Needed = 2 * BarArea * GroupSum(designed, length);
        a.Existing = 2 * BarArea * f * GroupSum(existing, length);
        return a;
    }
    std::string text;
    // This call has to come before the loop, which takes the counts from the shared MemberBars;
    // the text it returns is not needed here.
    ReadMemberRecords35(c, text);
    for (int k = 1; k <= 13; ++k) {
        // Index k stands for the diameter 2k + 4, so 8 bars at k = 6 are 8ø16 and add 256 ·
        // 0.00785 · 8 = 16.1 cm². These are full counts, hence no factor 2 for the faces.
        const double n = MemberBars.BarCountsByDiameter[k], d = 2 * k + 4;
        if (n > 0) a.Needed += d * d * BarArea * n;
    }
    combined::ApplyMedRecord(1, c, nullptr, &existing);
    const model::ExistingRebarState& x = model::ExistingRebar;
    for (int g = 1; g <= x.WallGroupCount; ++g) {
        const double d = x.WallGroups[g].Diameter;
        a.Existing += d * d * BarArea * x.WallGroups[g].BarCount;
    }
    return a;
}

// Compares the web bars of a wall panel. The designed set is stored under the panel record number,
// while the existing one is looked up by the number of the beam that carries the panel; swapping
// the two would read another member.
Areas PanelAreas(std::int32_t beam, std::int32_t panel) {
    VR designed;
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, panel, designed);
    model::BeamRebarRecord beamBars;
    VR existing;
    combined::ApplyMedRecord(0, beam, &beamBars, &existing);
    const double nw = designed.Get(VR::WebBarCount), dw = designed.Get(VR::WebBarCode);
    const double nx = existing.Get(VR::WebBarCount), dx = existing.Get(VR::WebBarCode);
    // The web bar code is used directly as a diameter in mm: 10 bars of 10 mm on two faces give 2
    // · 0.00785 · 10 · 100 = 15.7 cm².
    return {2 * BarArea * nw * dw * dw, 2 * BarArea * Shortfall(true) * nx * dx * dx};
}

}  // namespace

// Prints one table for each storey chosen for printing, columns first and then wall panels, and
// closes it with a ratio over both.
void PrintColumnWallBendingCheck() {
    const rt::HeldReads held = HoldMemberRecords();
    const model::ProjectModel& m = model::Model;
    PrintPageHeader(1);
    PrintChapterTitle("KOLON ve PERDELERİN EĞİLME KONTROLU", "COLUMN AND ShearWall BENDING CHECK ");
    const char* const box[5][2] = {
        {"¡ Açıklamalar:                                ¡RiË1.20 ise kolon/perde yeterlidir   (YL)        ¡",
         "¡ Explanation:                                ¡RiË1.20 column/Swall capable         (Ok)        ¡"},
        {"¡ As  : Tasarım yükleri altında kolon/perdede ¡Ri>1.20 ise kolon/perde yetersizdir  (YZ)        ¡",
         "¡ As  : if total Bending R/C bars for design     ¡Ri>1.20, then colum/Swall insufficient     (Not)        ¡"},
        {"¡       gerekli toplam eğilme donatısı        ¡Ro=Kat yeterlik endeksi = äAs / äAsm             ¡",
         "¡                                             ¡Ro=Story capacity index = äAs / äAsm             ¡"},
        {"¡ Asm : Kolon/perdenin mevcut toplam          ¡RoË1.20 ise bu katın kolon/perde yeterlidir (YL) ¡",
         "¡ Asm : if Column/Swall total bending R/C bars   ¡RoË1.20, then column/Swall at this story sufficient   (Ok) ¡"},
        {"¡       eğilme donatısı                       ¡Ro>1.20 ise yapının güçlendirilmesi gerekir (GG) ¡",
         "¡                                             ¡Ro>1.20 needed to resistance building       (RB) ¡"}};
    PrintPlainLine(RuleAt(97, {47}, "Ú", "Â", "¿"));
    for (const auto& line : box) PrintPlainLine(common::LangText(line[0], line[1]));
    PrintPlainLine(RuleAt(97, {47}, "À", "Á", "Ù"));
    // Storeys above 99 are left out.
    const std::int32_t storeys = std::min<std::int32_t>(m.StoreyCount, 99);
    // The members are grouped by storey once, before the loop, and the storey number is the index
    // into both lists.
    const std::vector<std::vector<std::int32_t>> beams = BeamsByStorey(), columns = ColumnsByStorey();
    for (std::int32_t s = 1; s <= storeys; ++s) {
        if (Engine.StoreyPrintFlags[s] == 0) continue;
        if (PageFull(100)) PrintPageHeader(1);
        PrintPlainLine(StoreyHeading(s, " KOLON ve PERDELERDE EĞİLME KONTROLU", " COLUMN and SHEARWALL BENDING CHECK "));
        TableHead();
        double sumAs = 0, sumAsm = 0;
        // The sums are captured by reference, so they run on over a page break and over both kinds
        // of member.
        const auto row = [&](const char* letter, std::int32_t number, const Areas& a) {
            // A member without existing bars has no ratio; 1.5 puts it above Limit.
            const double ri = a.Existing > 0 ? a.Needed / a.Existing : 1.5;
            // The break comes before the row is printed and added, so the foot on the old page
            // holds just the rows above it. The storey's last foot holds the whole storey.
            if (PageFull(18)) {
                StoreyFoot(sumAs, sumAsm);
                PrintPageHeader(1);
                TableHead();
            }
            PrintPlainLine("¡" + StoreyCell(s) + "¡" + MemberCell(letter, number, 7) + "¡    " + FieldNum(a.Needed, 12, 2) + "   ¡     " +
                           FieldNum(a.Existing, 12, 2) + "   ¡" + FieldNum(ri, 11, 4) + " ¡" + MemberVerdict(ri > Limit) + "¡");
            sumAs += a.Needed;
            sumAsm += a.Existing;
        };
        for (const std::int32_t c : columns[static_cast<std::size_t>(s)]) {
            VR designed;
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, designed);
            // A column without a material number gets no row and adds nothing to the sums.
            if (m.ColumnTable[c].MaterialNumber == 0) continue;
            row("S", m.ColumnTable[c].Number, ColumnAreas(c, designed));
        }
        for (const std::int32_t b : beams[static_cast<std::size_t>(s)]) {
            model::BeamRecord beam;
            if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, b, beam);
            const std::int32_t panel = beam.Get(model::BeamRecord::PanelRecord);
            // A beam takes part only if it carries a wall panel, which a nonzero panel record
            // tells.
            if (panel == 0) continue;
            row("P", m.BeamTable[b].Number, PanelAreas(b, panel));
        }
        StoreyFoot(sumAs, sumAsm);
    }
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::retrofit
