/*
 * Prints, storey by storey, a table of the existing columns with section, existing and needed bar
 * area, axial capacity and limit, and the largest design axial force and shear. The member order
 * is built once into the shared Engine state, and the list is then scanned again for each printed
 * storey to pick out its columns. Bar data come from ReadExistingColumnBars and strengths from
 * common::Materials, which has to be set to the column's own material before they are read. Once a
 * storey's frame is closed, PrintStoreyColumnCapacity adds its part for the same storey. Forces
 * are computed in one internal unit and scaled as they are printed.
 */
#include "dralip/retrofit/existing_column_capacity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// Cell widths in characters for the frame lines. The headings and the row are laid out by hand to
// the same widths, so a change here needs the same change there.
const std::vector<int> Widths = {7, 8, 8, 17, 7, 6, 6, 9, 8, 8, 8};

// Explains the symbols of the table and shows on the same lines the project settings that shape
// it, among them the minimum bar ratio and the corrosion percentage.
void PrintLegend() {
    PrintPlainLine(common::LangText("  GÜÇLENDİRME PROJESİ MEVCUT KOLON KAPASİTE TABLOSU",
                                    "  REINFORCED PROJECT- EXISTING COLUMN CAPACITY TABLE"),
                   10, 1);
    PrintConvertedLine(" No     = 0,85 . fcd . b . d +fyd . As");
    // The factor shown comes from AxialLimitText, the one used in the calculation from
    // AxialLimitFactor; the two must describe the same limit.
    PrintConvertedLine(" Nmax   = " + AxialLimitText() + " . fck . Ac");
    PrintPlainLine(Lang(" Nd,max = Tüm yük kombinasyonları altında elde edilen en yüksek tasarım eksenel yükü",
                        " Nd,max = max. design axial load among all load combinations                        "));
    PrintPlainLine(Lang(" Nd,x/y = x/y yönünde en büyük momente (Md,x/y) sahip kombinasyonun eksenel yükü",
                        " Nd,x/y = axial load for maximum moment (Md,x/y) in x/y dir.                    "));
    PrintPlainLine(Lang(" Md,x/y = x/y yönünde en büyük kombinasyonun momenti", " Md,x/y = maximum moment in x/y direction           "));
    PrintPlainLine(Lang(" Mr,x/y = x/y yönünde (Nd,x/y) eksenel yük seviyesindeki kapasite momenti",
                        " Mr,x/y = column capacity moment in x/y dir. (Nd,x/y)                    "));
    PrintPlainLine(Lang(" Vd,max = Tüm yük kombinasyonları içinde elde oluşan en büyük kesme kuvveti",
                        " Vd,max = max. column shear force among all combinations                   "));
    PrintConvertedLine(" Vr,max = 2 . fck½ . Ac");
    PrintPlainLine(Lang(" Ac     = Kolon kesit alanı", " Ac     = Column section area"));
    PrintPlainLine(Lang(" As,g   = Gerekli donatı alanı", " As,g   = Calculated rebar area"));
    PrintPlainLine(Lang(" As,m   = Mevcut  donatı alanı            ", " As,m   = Existing rebar area             ") +
                   Lang("Mevcut kolon  min. boyuna donatı oranı   : ", "Exist column  min. section rebar percent.: ") +
                   common::FormatNum(model::ExistingColumnMinRebarRatio(model::Model), "0.####"));
    PrintPlainLine(Lang(" rm     = Mevcut  donatı oranı            ", " rm     = Exising rebar ratio             ") +
                   Lang("Mevcut kolon donatı  korozyon oranı   %  : ", "Exist column section rebar ratio      %  : ") +
                   common::FormatNum(model::ColumnRebarLossPercent(model::Model), "##0"));
    PrintPlainLine(Lang(" Mevcut Eleman yeterlilik opsiyonu        : ", " Exist members checking option            : ") + "  Mr>Md", 8,
                   0, 70);
    Engine.LineY += 3;
}

// Runs at the start of a storey and again after a page break inside it, so that a continued table
// repeats the storey name and the units.
void PrintTableHead(std::int32_t s) {
    const std::string& f = model::Options.ForceUnitText;
    WriteTextLine("");
    PrintConvertedLine("  " + rt::RTrim(model::Model.StoreyTable[s].Name) + "." +
                           common::LangText(" KAT MEVCUT KOLON BİLGİLERİ TABLOSU", " STORY EXIST COLUMN DATA TABLE     "),
                       10, 1);
    PrintConvertedLine(FrameLine("Ú", "Â", "¿", Widths));
    PrintPlainLine(Lang("¡KOLON  ¡ BOYUT  ¡   Ac   ¡ MEVCUT DONATI   ¡   Asm ¡  Asg ¡  rm  ¡    No   ¡   Nmax ¡ Nd,max ¡ Vd,max ¡",
                        "¡COLUMN ¡  SIZE  ¡   Ac   ¡EXISTING REBAR   ¡   Asm ¡  Asg ¡  rm  ¡    No   ¡   Nmax ¡ Nd,max ¡ Vd,max ¡"));
    // The blanks around the unit fill the cells of 9 and 8 characters if the unit text is 4
    // characters long; another length would shift the bars.
    PrintPlainLine(Lang("¡  NO   ¡        ¡   cm²  ¡ baslik   gövde  ¡   cm² ¡  cm² ¡  %   ¡  ",
                        "¡  NO   ¡        ¡   cm²  ¡  end       web  ¡   cm² ¡  cm² ¡  %   ¡  ") +
                   f + "   ¡  " + f + "  ¡  " + f + "  ¡  " + f + "  ¡");
    PrintConvertedLine(FrameLine("Ã", "Å", "´", Widths));
}

// The largest design shear of one direction.
double LargestShear(const VM& col, const rt::LoadCaseField& shear) {
    const double g = model::CodeTables.DesignDeadFactor, q = model::CodeTables.DesignLiveFactor;
    const double s1 = col.Get(shear, 1), s2 = col.Get(shear, 2), s8 = col.Get(shear, 8);
    // The vertical load cases are added with their signs and then made positive, so opposite
    // shears reduce each other. With factors 1.4 and 1.6 and shears of 10, 5 and 0 this gives 22.
    double v = std::fabs(g * s1 + q * s2 + q * s8);
    // Cases 9 to 16 are added by size, as they may act either way, to the unfactored vertical
    // shear: -12 with 10, 5 and 0 gives 12 + 15 = 27, which replaces the 22.
    for (int j = 9; j <= 16; ++j) v = std::max(v, std::fabs(col.Get(shear, j)) + std::fabs(s1 + s2 + s8));
    return v;
}

}  // namespace

void PrintExistingColumnCapacity() {
    const rt::HeldReads held = HoldMemberRecords();
    const model::ProjectModel& m = model::Model;
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    // The chapter index gets its start page except when the output goes to a text file.
    if (Engine.OutputMode != OutputTextFile)
        ChapterIndexList[ExistingColumnCapacityChapter].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
    PrintLegend();
    // One factor for the whole report, made from the column loss percentage and handed to
    // ReadExistingColumnBars for each column.
    const float f = CorrosionFactor(model::ColumnRebarLossPercent(model::Model));
    const double kf = model::Options.ForceUnitFactor;
    const double factor = AxialLimitFactor();
    const int storeys = std::min(StoreyCount(), 99);
    for (std::int32_t s = 1; s <= storeys; ++s) {
        // The bound is tested first, so the flag is not read outside its array.
        if (s > decltype(Engine.StoreyPrintFlags)::Upper || Engine.StoreyPrintFlags[s] == 0) continue;
        if (PageFull(40)) PrintPageHeader(1);
        PrintTableHead(s);
        for (int k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
            const std::int32_t c = Engine.MemberOrderList[k];
            // The range test stands before the table lookup, since the entry that ends the list
            // need not be a valid column number.
            if (c < 1 || c > 15001 || m.ColumnTable[c].Number == 0) break;  // the end entry
            const model::ColumnEntry& e = m.ColumnTable[c];
            // The list holds columns of other storeys too, so this has to skip and not stop.
            if (ColumnStorey(c) != s || e.MaterialNumber == 0) continue;
            // The open frame is closed on the old page before the heading is repeated on the new
            // one.
            if (PageFull(10)) {
                PrintConvertedLine(FrameLine("À", "Á", "Ù", Widths));
                PrintPageHeader(1);
                PrintTableHead(s);
            }
            VM col;
            VR bars;
            if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, c, col);
            if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
            const ExistingColumnBars v = ReadExistingColumnBars(c, bars, f);
            // A column without existing bars gets no row.
            if (!v.HasBars) continue;
            // Selects the classes that the strengths below are read from; without it they would
            // belong to whichever material was set last.
            common::SetElementMaterial(e.MaterialNumber);
            const common::MaterialState& ms = common::Materials;
            const double fck = ms.ConcreteClassStrength[ms.CurrentConcreteClass];
            const double fyd = ms.SteelClassStrength[ms.CurrentSteelClass] / ms.SteelMaterialFactor;
            const double fcd = fck / common::MaterialFactor(3);
            // Concrete and steel share at full compression. Fcd 130, area 1800, fyd 3650 and 20
            // cm² of bars give (198900 + 73000) / 1000 = 271.9.
            const double no = (0.85 * fcd * v.Area + fyd * v.ExistingArea) / 1000;
            // Uses the characteristic strength fck, not fcd: a factor of 0.5 with fck 200 and area
            // 1800 gives 180.
            const double nmax = factor * fck * v.Area / 1000;
            // The largest of three stored axial forces, compared with their signs.
            const double nd = std::max({static_cast<double>(bars.Get(VR::CaseAxialForceX(1))),
                                        static_cast<double>(bars.Get(VR::CaseAxialForceX(2))),
                                        static_cast<double>(bars.Get(VR::CaseAxialForceY(2)))});
            const double vd = std::max(LargestShear(col, VM::ShearX), LargestShear(col, VM::ShearY));
            // A section without area has no bar ratio.
            const std::string rm = v.Area > 0 ? FieldNum(v.ExistingArea / v.Area, 5, 3) : "    -";
            // Each part fills its cell to the width in Widths. The label is padded with three
            // blanks and cut to 6, so a label of 3 or more characters comes out exactly 6 wide.
            const std::string row = "¡" + common::ElementLetter("S") + (column_wall::MemberLabel(e.Number, m.ColumnDivisor) + "   ").substr(0, 6) +
                                    "¡" + common::PadRight(v.SectionText, 8) + "¡ " + FieldNum(v.Area, 7, 0) + "¡" +
                                    common::PadRight(v.BarText, 17) + "¡ " + FieldNum(v.ExistingArea, 6, 2) + "¡" +
                                    FieldNum(v.DesignedArea, 6, 2) + "¡ " + rm + "¡ " + FieldNum(no * kf, 8, 1) + "¡" +
                                    FieldNum(nmax * kf, 8, 1) + "¡" + FieldNum(nd * kf, 8, 1) + "¡" + FieldNum(vd * kf, 8, 1) + "¡";
            PrintConvertedLine(row);
        }
        PrintConvertedLine(FrameLine("À", "Á", "Ù", Widths));
        // Comes after the frame is closed, so that its output stands below the finished table of
        // the same storey.
        PrintStoreyColumnCapacity(s);
    }
    WriteTextLine("");
}

}  // namespace dralip::retrofit
