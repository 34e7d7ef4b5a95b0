/*
 * Prints the table of slab strips and the table of slab properties, and supplies the kind and
 * thickness cells of the latter. Both tables are built as fixed-width text rows and sent through a
 * ChapterFrame: title, head lines and bottom rule are set first, then PrintHead, one Line per row
 * after a BreakTest, and Close. The property rows follow Engine.MemberOrderList, which
 * BuildMemberOrder has to fill beforehand. Each slab's result record is read from file for its
 * load share and its least thickness.
 */
#include "dralip/chapters/slab_beam/slab_data.h"

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/libraries/load_use.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::slab_beam {

using model::Model;

namespace {

const std::string V(1, BoxVertical);

// The conversion needs a variable for its offset; the value left in it is not used.
std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

}  // namespace

// This replaces in one direction and does not exchange the letters: in mode 0 "D101+S2" becomes
// "S101+S2", and mode 1 would then turn both into D. One letter stands for one letter, so padded
// cells keep their width.
void SwapSlabLetters(std::string& text, int mode) {
    if (!common::EnglishMemberLetters() || text.empty()) return;
    const char from = mode == 0 ? 'D' : 'S', to = mode == 0 ? 'S' : 'D';
    for (char& c : text)
        if (c == from) c = to;
}

void PrintContinuousSlabs() {
    constexpr long last = decltype(Model.ContinuousFloorTable)::Upper;
    // The strips are counted up to the first entry whose V1 is 0; entries behind such a gap are
    // not printed. The bound is tested before entry end + 1 is read. With no strip the function
    // returns before a page is started.
    long end = 0;
    while (end < last && Model.ContinuousFloorTable[end + 1].V1 != 0) ++end;
    if (end == 0) return;
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(Engine.CurrentTab == 1 ? 10 : 35);
    ChapterFrame f;
    f.Title = common::LangText("  DÖŞEME ŞERİT BİLGİLERİ", "  CONTINUOUS SLAB DATA  ");
    f.HeadLines = {Converted(TopRule(" ", {4, 50})),
                   common::LangText(" ¡YÖN ¡       DÖŞEME  ŞERİTİ                             ¡",
                                    " ¡DIR.¡       CONTINUOUS SLAB DATA                       ¡"),
                   SeparatorRule(" ", {4, 50})};
    f.Bottom = BottomRule(" ", {4, 50});
    f.PrintHead();
    for (long i = 1; i <= end; ++i) {
        f.BreakTest(10);
        const model::ContinuousFloorEntry& e = Model.ContinuousFloorTable[i];
        std::string strip = PadText(e.Text, 50);
        SwapSlabLetters(strip, 0);
        // A V1 up to 100 marks a strip in X, a larger one a strip in Y. The 50 padded characters
        // fill the second column of the rules.
        f.Line((e.V1 <= 100 ? " ¡ X  ¡" : " ¡ Y  ¡") + strip + V);
    }
    f.Close();
}

// A slab is beyond an axis only when both ends of its left edge (for X) or of its top edge (for Y)
// lie strictly past it. With the symmetry axis at 10, corners at 10 and 12 keep the slab, corners
// at 11 and 12 drop it. An axis number outside 1 to 1000 switches that direction off.
bool SlabBeyondSymmetry(std::int32_t s) {
    if (Engine.SymmetryOption <= 0) return false;
    const std::int32_t left = SlabLeftAxis(s), right = SlabRightAxis(s), top = SlabTopAxis(s), bottom = SlabBottomAxis(s);
    const std::int32_t ax = Model.Symmetry1, ay = Model.Symmetry2;
    if (ax > 0 && ax <= 1000) {
        const double p = common::Axes.XAxisTable[ax].Coefficient2;
        if (common::AxisCrossX(left, top) > p && common::AxisCrossX(left, bottom) > p) return true;
    }
    if (ay > 0 && ay <= 1000) {
        const double p = common::Axes.YAxisTable[ay].Coefficient2;
        if (common::AxisCrossY(left, top) > p && common::AxisCrossY(right, top) > p) return true;
    }
    return false;
}

namespace {

// The system code is 100 times the system plus the entry: 307 is entry 7 of system 3. Entry 0
// gives the title with 15 blanks; a system or entry outside the library gives an empty text.
std::string CatalogueText(std::int32_t slab) {
    const std::int32_t system = static_cast<std::int32_t>(rt::Int(SlabSystemCode(slab) / 100.0));
    const std::int32_t entry = SlabSystemCode(slab) - 100 * system;
    if (system < 1 || system > 20 || entry < 0 || entry > 20) return {};
    const model::SlabSystemLibrary& lib = model::LoadUse.SlabSystemLibraries[system];
    const std::string item = entry >= 1 ? PadText(lib.Items[entry].Name, 15) : std::string(15, ' ');
    return rt::RTrim(lib.Title) + " - " + item;
}

std::string ExternalRibbedName() {
    return model::LoadUse.SlabSystemLibraries[1].Items[1].Name;
}

}  // namespace

// Ribs count only when both width and spacing are at least 1. For a solid slab the later tests
// win: the direction gives the first text, kind code 1 replaces it, and a timber material replaces
// either. The suffix is "-X" or "-Y" for directions 1 and 2 and blank otherwise, so it survives
// these replacements.
std::string SlabKindText(std::int32_t s) {
    const bool ribbed = SlabRibWidth(s) >= 1 && SlabRibSpacing(s) >= 1;
    const int direction = SlabDirection(s);
    if (!ribbed) {
        std::string text, suffix = "  ";
        switch (direction) {
            case 1: text = common::LangText("¡ X-HURDI  ", "¡ X-1wSLAB "), suffix = "-X"; break;
            case 2: text = common::LangText("¡ Y-HURDI  ", "¡ Y-1wSLAB "), suffix = "-Y"; break;
            case 3: text = common::LangText("¡ KUBBE    ", "¡ DOME     "); break;
            case 4: text = common::LangText("¡ KONI     ", "¡ CONE     "); break;
            case 5: text = common::LangText("¡ TONOZ-X  ", "¡ ARCH-X   "); break;
            case 6: text = common::LangText("¡ TONOZ-Y  ", "¡ ARCH-Y   "); break;
            default: text = common::LangText("¡ PLAK     ", "¡ SLAB     "); break;
        }
        if (SlabKindCode(s) == 1) text = common::LangText("¡MERDIVEN", "¡LADDER  ") + suffix;
        const std::uint8_t m = SlabMaterial(s);
        if (m <= 10 && Model.MaterialTable[m].V5 == 5) text = common::LangText("¡ AHSAP  ", "¡ TIMBER ") + suffix;
        return PadText(text, 11);
    }
    std::string text;
    // The hundreds of the rib type code choose the name and the rest is the topping, so 307 is a
    // type 3 slab. Hundreds of 0 or above 8 leave the name empty.
    switch (static_cast<int>(rt::Int(SlabRibTypeCode(s) / 100.0))) {
        case 1: text = common::LangText("ASMOLEN", "RIBBED "); break;
        case 2: text = common::LangText("GazBeton", "GasConc."); break;
        case 3: text = common::LangText("KASET  ", "2wRIBBED"); break;
        case 4: text = ExternalRibbedName(); break;
        case 5: text = common::LangText("HNP+(monolitik beton)", "LGP+(monolithic concrete)"); break;
        case 6: text = common::LangText("HNP+(hafif beton)", "LGP+(lightweight concrete)"); break;
        case 7: text = common::LangText("HNP+(stropor)", "LGP+(polystyrene block)"); break;
        case 8: text = common::LangText("HNP+(tugla)", "LGP+(clay block)"); break;
        default: break;
    }
    // A slab from the system catalogue shows its catalogue name whatever its rib type gave.
    if (SlabKindCode(s) == 2) text = CatalogueText(s);
    // Every direction keeps the cell's leading bar, so the row stays aligned.
    const char* prefix = direction == 0 ? "¡XY-" : direction == 1 ? "¡ X-" : direction == 2 ? "¡ Y-" : "¡   ";
    return PadText(prefix + text, 11);
}

std::string ThicknessCell(std::int32_t s, bool check, double minimum) {
    const bool ribbed = SlabRibWidth(s) >= 1 && SlabRibSpacing(s) >= 1;
    std::string prefix = "  ";
    if (ribbed) {
        const long type = static_cast<long>(rt::Int(SlabRibTypeCode(s) / 100.0));
        // The last two digits of the rib type code are the topping, raised to at least 5: 312
        // gives 12, 303 gives 5.
        const long topping = std::max(5L, static_cast<long>(SlabRibTypeCode(s)) - 100 * type);
        prefix = std::to_string(topping) + "/";
    }
    const std::string thickness = common::FormatNum(static_cast<double>(SlabThickness(s)), "##0");
    if (check) {
        const std::string dtext = prefix + thickness;
        const std::string mark = SlabThickness(s) >= minimum ? "È" : "<";
        // The minimum gets 2 places behind a text longer than four characters and 3 otherwise, so
        // that 5 + 1 + 2 and 4 + 1 + 3 both fill the 8 places.
        const std::string dmin = FieldNum(minimum, rt::Len(dtext) > 4 ? 2 : 3, 0);
        return rt::Right(std::string(8, ' ') + dtext + mark + dmin, 8);
    }
    // Without the check, five right-aligned characters and three blanks keep the same width of 8.
    return rt::Right(std::string(8, ' ') + prefix + thickness, 5) + "   ";
}

void PrintSlabData() {
    BuildMemberOrder(OrderSlabs);
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(11);
    const bool ts500 = model::Options.DesignCodeIndex() <= 1;
    const bool t = model::Options.PressureUnitFactor == 1;
    const int decimals = t ? 3 : 2;
    const auto widths = {6, 5, 5, 5, 5, 10, 8, 4, 4, 7, 7, 7, 7, 7, 7};
    ChapterFrame f;
    f.XOffset = -3;
    f.Title = common::LangText("  DÖŞEME BİLGİLERİ", "  SLAB PROPERTIES ");
    std::string names = common::LangText(
        "¡Döşeme¡ Sol ¡ Sag ¡ Üst ¡ Alt ¡   yön    ¡ d, dmin¡  bo¡  bt¡   g   ¡   q   ¡   gx  ¡   gy  ¡   qx  ¡   qy  ¡",
        "¡ Slab ¡ Lft ¡ Rgt ¡ Top ¡ Bot ¡   dir.   ¡ d, dmin¡  bo¡  bt¡   g   ¡   q   ¡   gx  ¡   gy  ¡   qx  ¡   qy  ¡");
    // The replacement has the same 8 characters, as the unit text below has the same 7, so the
    // columns stay under the rules.
    if (!ts500) names = rt::Replace(names, " d, dmin", "   d    ");
    std::string units = common::LangText(
        "¡ no   ¡ Aks ¡ Aks ¡ Aks ¡ Aks ¡          ¡   cm   ¡  cm¡  cm¡  t/m² ¡  t/m² ¡  t/m² ¡  t/m² ¡  t/m² ¡  t/m² ¡",
        "¡ no   ¡ Axis¡ Axis¡ Axis¡ Axis¡          ¡   cm   ¡  cm¡  cm¡  t/m² ¡  t/m² ¡  t/m² ¡  t/m² ¡  t/m² ¡  t/m² ¡");
    if (!t) units = rt::Replace(units, "  t/m² ", " kN/m² ");
    f.HeadLines = {TopRule("", widths), names, units, SeparatorRule("", widths)};
    f.Bottom = BottomRule("", widths);
    f.PrintHead();
    const double k = model::Options.PressureUnitFactor;
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t s = Engine.MemberOrderList[i];
        // The first entry that is no valid slab ends the list; slabs that are merely not selected
        // are skipped by the tests below.
        if (s <= 0 || s > decltype(Model.FloorTable)::Upper || Slab(s).Number == 0) break;
        if (!StoreySelected(Slab(s).Number, Model.SlabDivisor)) continue;
        if (SlabBeyondSymmetry(s)) continue;
        f.BreakTest(10);
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, s, r);
        const double a = r.Get(model::SlabResultRecord::LoadShareX);
        const double g = SlabDeadLoad(s), q = SlabLiveLoad(s);
        std::string row = V + PadText(common::ElementLetter("D") + PadText(common::ElementName(Slab(s).Number, Model.SlabDivisor), 5), 6);
        for (const std::int32_t axis : {SlabLeftAxis(s), SlabRightAxis(s), SlabTopAxis(s), SlabBottomAxis(s)})
            row += V + PadText(" " + std::to_string(common::AxisIndex(axis)) + (axis <= 2000 ? "X" : "Y"), 5);
        const bool check = ts500 && SlabKindCode(s) != 4;
        // The minimum is rounded before the comparison, so the mark agrees with the printed
        // number: a minimum of 12.4 prints as 12 and a slab of 12 cm passes.
        const double minimum = check ? rt::CLng(MinimumSlabThickness(s, r)) : 0;
        row += SlabKindText(s) + V + ThicknessCell(s, check, minimum) + V + FieldNum(SlabRibWidth(s), 4, 0) + V + FieldNum(SlabRibSpacing(s), 4, 0);
        // The Y share is what the X share leaves, so the two add up to the load: g = 0.5 with a =
        // 0.6 gives 0.3 in X and 0.2 in Y. The unit factor is applied last, to all six values.
        for (const double v : {g, q, a * g, g - a * g, a * q, q - a * q}) row += V + FieldNum(v * k, 7, decimals);
        row += V;
        f.Line(row);
    }
    f.Close();
    if (ts500) {
        Engine.LineY += 3;
        // A local copy is passed, so PrintLine cannot move Engine.LineX through it.
        double x = Engine.LineX;
        PrintLine(PrintableText(common::LangText("Dmin: TS500 minimum yükseklik", "Dmin: TS500 minimum height")), x, Engine.LineY, 8, 0);
    }
}

}  // namespace dralip::slab_beam
