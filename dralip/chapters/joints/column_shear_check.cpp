/*
 * Compares, for each printed column and in four senses (+X, -X, +Y, -Y), the shear that goes with
 * its end moments with the shear its section resists. PrintColumnShearCheck walks the engine's
 * member order and handles pages, rules and the short-column count, while ColumnShearCheckRow
 * works one column and hands back six finished text lines with their numbers. The row function
 * reads into the first shared work buffers and switches the current element material, so a caller
 * cannot count on either surviving a call. A row can come back unprinted, and the loop then simply
 * goes on to the next column.
 */
#include "dralip/chapters/joints/column_shear_check.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/column_capacity_shear.h"
#include "dralip/chapters/joints/column_shear_picture.h"
#include "engineering/design/column_shear_strength.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/joints/column_clear_heights.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::joints {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// The chapter keeps its start page in this index entry on every tab; on the
// combined tab the confinement chapter before it keeps its own in entry 43.
constexpr int ChapterEntry = 25;

// The three rules and the row builders share one grid: a first cell of 9 characters and four cells
// of 22. Widening a cell means changing the rules, the head texts, CapacityLine, JointLine and the
// fixed columns used by Blank and Overwrite together.
const char* const TableTop =
    "ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const TableRule =
    "ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* const TableBottom =
    "ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

bool Aci() { return common::Materials.DesignCodeIndex == 3; }

// A line 3 mm down, size 8: through the Turkish-letter conversion, as
// printable text, or as built.
void Advance() { Engine.LineY += 3; }
// The step comes before the print, so LineY afterwards stands on the line just printed and the
// next call brings its own 3 mm.
void Converted(const std::string& text) {
    int offset = 0;
    Advance();
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, 0);
}
void Printable(const std::string& text) {
    Advance();
    PrintLine(PrintableText(text), Engine.LineX, Engine.LineY, 8, 0);
}
// Used for the finished rows, whose text reaches PrintLine unconverted, unlike the rules and heads
// around them.
void Raw(const std::string& text) {
    Advance();
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}

// The title is printed where LineY stands, without a step, so the caller has to leave the gap
// above it. The four lines after it step down by themselves, 12 mm in total.
void TableHead() {
    PrintLine(PrintableText(LangText(" KOLONLARIN KESME GUVENLİK KONTROLU", " SHEAR DESIGN CHECK FOR COLUMNS")), Engine.LineX,
              Engine.LineY, 10, 1);
    Converted(TableTop);
    Printable("¡         ¡          +X          ¡          -X          ¡          +Y          ¡          -Y          ¡");
    Printable(LangText("¡Kolon    ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc     Mr  ¡",
                       "¡Column   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc    Mr   ¡    Mp     Mc     Mr  ¡"));
    Converted(TableRule);
}

void TableBottomLine() { Converted(TableBottom); }

void HeadingPicture() {
    const bool aci = Aci();
    if (Engine.OutputMode == OutputPrinter && !aci) {
        print::ProgramPrinter().PaintPicture(ColumnShearHeadingPicture(false), Engine.PageOffsetX + 17, Engine.PageOffsetY + Engine.LineY,
                                             170.0, 36.0);
    } else if (Engine.OutputMode == OutputGraphicFile && !aci) {
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, 5);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The counter is raised first, so that the slot loaded, the code drawn and the image
        // stored belong to one number: the third picture uses slot 3 and code 104.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = ColumnShearHeadingPicture(true);
    }
    // The move is made in every output mode, whether or not a picture was placed, so the notes
    // start at the same height. It is the 36 mm of the picture plus 2 mm of space.
    Engine.LineY += 38;
}

// A note printed where the line stands, the line moving 3 mm down after it.
void Note(const std::string& text) {
    int offset = 0;
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, 0);
    Advance();
}

void Notes() {
    const int code = SeismicCodeIndex();
    // The same option makes ColumnShearCheckRow limit the shears, so note and numbers have to hang
    // on the same condition.
    if (JointSettings.ShearLimitOption == 1)
        Note(code < 6 ? " Ve>Vd(Ra=2,Bax+0.3×Bay) =>  Ve=Vd(Ra=2,Bax+0.3×Bay)" : " Ve>Vd(G+Q+D.E,Bax+0.3×Bay) =>  Ve=Vd(G+Q+D.E,Bax+0.3×Bay)");
    if (model::Model.SeismicLoadLevel > 0 || model::Model.Setting7_6 > 0) {
        std::string text = LangText(" Bodrum katlar; normal sünek kat olup, kesme güvenlik yeterliliği aranmaz.",
                                    " Basement story is low ductility class,  don't check column shear capacity.");
        // Only the Turkish text contains the replaced word; the English note passes through
        // unchanged.
        if (code == 6) text = rt::Replace(text, "normal", "sınırlı");
        Note(text);
    }
    // The option packs a switch and a width in cm: 1050 prints 50 cm. The test is strictly above
    // 1000, so 1000 itself gives the note that brick walls are left out.
    const int infill = JointSettings.InfillWallOption;
    if (infill > 1000)
        Note(rt::Str(infill - infill / 1000 * 1000) +
                  LangText("cm'den geniş tuğla duvarlar, kesme güvenliğinde dikkate alınmıştır.",
                           "cm enlarged brick wall takes into column shear check.              "));
    else
        Note(LangText(" Tuğla duvarlar, kesme güvenliğinde dikkate alınmamıştır.", " Brick wall dont't takes into column shear check."));
    if (code == 6) Note(" TBDY2018-7.3.7");
    // Note has already moved one line past the last note; this second step puts the table title 6
    // mm below it.
    Advance();
}

std::string F6(double v) { return FieldNum(v, 6, 2); }
std::string F5(double v) { return FieldNum(v, 5, 2); }

// Columns are counted from 1 and both ends are included. A line shorter than `to` is left as it
// is, and the length never changes, so the cell bars behind stay aligned.
void Blank(std::string& line, int from, int to) {
    if (static_cast<std::size_t>(to) <= line.size()) line.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1), std::string(static_cast<std::size_t>(to - from + 1), ' '));
}
// Writes the whole text or nothing: a text that would run past the end of the line is dropped
// rather than lengthening it.
void Overwrite(std::string& line, int from, const std::string& text) {
    if (static_cast<std::size_t>(from - 1) + text.size() <= line.size()) line.replace(static_cast<std::size_t>(from - 1), text.size(), text);
}

// A line of a capacity in each sense: "¡" label "¡" and four cells.
std::string CapacityLine(const std::string& head, const double (&v)[4]) {
    std::string s = head;
    // The value stands after six spaces and is followed by ten, 6 + 6 + 10 = 22 characters. In the
    // full line the four values therefore begin at columns 18, 41, 64 and 87.
    for (int i = 0; i < 4; ++i) s += "¡      " + F6(v[i]) + "          ";
    return s + "¡";
}
// Each cell is 1 + 6 + 5 + 2 + 1 + 6 + 1 = 22 characters, as in CapacityLine. The first cell
// brings no bar because the head has just been closed with one.
std::string JointLine(const std::string& head, const double (&beams)[4], const char* name, const double (&m)[4]) {
    std::string s = head + "¡";
    for (int i = 0; i < 4; ++i) s += std::string(i == 0 ? " " : "¡ ") + F6(beams[i]) + "  Å  " + name + "=" + F6(m[i]) + " ";
    return s + "¡";
}

bool Basement(std::int32_t storey) {
    using Storeys = decltype(model::Model.StoreyTable);
    // A storey outside the table counts as level 0. With SeismicLoadLevel 3, a storey at 3 lies
    // below 3.5 and is a basement, while one at 3.5 is not.
    const double level = Storeys::InRange(storey) ? model::Model.StoreyTable[storey].Level : 0.0;
    return level < model::Model.SeismicLoadLevel + 0.5 || level < model::Model.Setting7_6 + 0.5;
}

bool PanelColumn(std::int32_t column) {
    return model::PanelEndCountOf(column) > 0;
}

}  // namespace

// `column` indexes the table unchecked, so it must be a valid entry, as orderColumn in the print
// loop ensures. Each early return leaves Printed false; Wall tells the columns left to the other
// chapter from those merely skipped.
ColumnShearRow ColumnShearCheckRow(std::int32_t column) {
    ColumnShearRow row;
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[column];
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    // These are references into shared buffers, not copies: anything that reads another member
    // into slot 0 would change the values used further down.
    VM& col = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];
    // 1: the records, storey and position.
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    // With the divisor 1000, number 2015 is position 15 of storey 2.
    const std::int32_t storey = e.Number / divisor, position = e.Number - storey * divisor;
    // The column's height: its top level less its bottom level.
    const double H = e.V22 - e.V23;
    // 2: the section and the clear heights, lowered to the short lengths.
    const ColumnShearSectionValues section =
        ColumnShearSection(column, position, col, bars, JointSettings.ColumnCover, JointSettings.TieSpacingLimit, JointSettings.TieLegFactor);
    double lnX = 0, lnY = 0;
    float shortX = 0, shortY = 0;
    // The window piers beside the column are weighed against its own concrete.
    if (e.MaterialNumber <= 10) common::SetElementMaterial(e.MaterialNumber);
    // (The printed rule gives heights also for joints with more beams than its list holds.)
    if (!engineering::PrintedColumnClearHeights(column, JointSettings.InfillWallOption, lnX, lnY, shortX, shortY)) return row;
    const double hx = shortX, hy = shortY, hmax = std::max(hx, hy);
    // A short length can only lower the clear height, and 0 means there is none: with lnX 2.8, hx
    // 1.2 gives 1.2, while hx 0 or 3.0 leaves 2.8. This has to come before the capacity shears,
    // which take the lowered values.
    if (hx > 0 && hx < lnX) lnX = hx;
    if (hy > 0 && hy < lnY) lnY = hy;
    // 3: columns of steel or composite material sets; the columns between two wall panels.
    const int material = e.MaterialNumber;
    // Material 0 is let through without a look at its steel class, and numbers above 10 are caught
    // before they could index the table.
    if (material != 0 && (material > 10 || common::Materials.MaterialTable[material].SteelClass > 5)) return row;
    const std::int32_t wallNumber = col.Get(VM::PanelLink);
    const bool bothSides = decltype(model::PreparedMembers.Columns)::InRange(column) && model::PreparedMembers.Columns[column].PanelDirections == 3;
    // Returns with Wall still false, so unlike the wall-like columns below these do not raise
    // WallColumnsFound.
    if (hx + hy == 0 && bothSides && wallNumber > 0) return row;
    // 4: the wall-like columns go to the shear-wall chapter.
    if (section.WallFlag == 1 || (hmax < 0.1 && wallNumber >= 1)) {
        // Printed stays false, so the print loop only raises its flag for such a column. A linked
        // wall alone is not enough to get here: a short length of 0.1 or more keeps the column in
        // this chapter unless WallFlag is 1.
        row.Wall = true;
        return row;
    }
    // 5: moments, capacity shears, strengths, marks.
    const ColumnJointMoments j = ColumnJointMomentsOf(column);
    ColumnCapacityShears v = CapacityShearsOf(j, lnX, lnY, hx, hy);
    // Done before anything reads `v`, so the printed Ve, its mark and row.Ve agree.
    if (JointSettings.ShearLimitOption == 1) LimitToDesignShear(column, v);

    engineering::ColumnShearStrengthInput in;
    in.Aci = Aci();
    const int code = SeismicCodeIndex();
    in.Code2018 = code == 6 || code == 8 || code == 9;
    // The class numbers and factors read below are those of the current material, so the column's
    // own must be selected again here, after the calls in between. `mat` is a reference and shows
    // whatever is selected.
    common::SetElementMaterial(material);
    const common::MaterialState& mat = common::Materials;
    in.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    // The clamp keeps the lookup within entries 0 to 20.
    in.ClassValue = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    in.ConcreteFactor = common::MaterialFactor(3);
    in.TensionFactor = common::MaterialFactor(5);
    in.fywk = common::SteelStrength(mat.CurrentStirrupClass);
    in.SteelFactor = mat.CurrentSteelFactor;
    in.Area = section.Area;
    in.DepthX = section.Size1;
    in.DepthY = section.Size2;
    in.LegsX = section.Legs1;
    in.LegsY = section.Legs2;
    // For a rectangle the legs counted from the reinforcement record replace those of the section;
    // other shapes keep the section's legs.
    const bool rectangle = ColumnSectionKind(column) == 1;
    if (rectangle) {
        int legsX = 0, legsY = 0;
        engineering::RecordTieLegs(bars, e.SizeX, e.SizeY, legsX, legsY);
        in.LegsX = legsX;
        in.LegsY = legsY;
    }
    in.Diamond = rectangle && bars.Get(VR::TiePattern) == 3;
    in.Diameter = bars.Get(VR::TieDiameter);
    in.Spacing = engineering::GoverningTieSpacing(bars.Get(VR::TieSpacing), bars.Get(VR::TieSpacingConfined));
    // Only load cases 1 and 2 enter, no earthquake case. With factors 1.4 and 1.6, forces of 50
    // and 20 give 102.
    in.AxialForce = model::CodeTables.DesignDeadFactor * col.Get(VM::AxialForce, 1) + model::CodeTables.DesignLiveFactor * col.Get(VM::AxialForce, 2);
    in.SeismicGoverns = engineering::SeismicShearGoverns(col, engineering::PrinterColumnShearRules);
    in.FullConcreteShare = PanelColumn(column);
    const engineering::ColumnShearStrength r = engineering::ColumnShearStrengthOf(in, engineering::PrinterColumnShearRules);

    // Equality passes: \xF1 marks a strength below the shear, \xF2 one that reaches it.
    const auto mark = [](double Vr, double Ve) { return Vr < Ve ? std::string(" \xF1") : std::string(" \xF2"); };
    const std::string label = common::ElementLetter("S") + column_wall::MemberLabel(e.Number, divisor);
    // Padding and then cutting to 8 characters keeps the cell width for any label; a long one
    // loses its end instead of shifting the four cells.
    std::string l1 = CapacityLine(rt::Left("¡" + label + rt::Space(8), 8) + "  ", j.McAbove);
    std::string l2 = JointLine("¡         ", j.MbTop, "Mu", v.Mu);
    std::string l3 = CapacityLine("¡Lnx=" + F5(lnX), j.Mc);
    std::string l4 = JointLine("¡Lny=" + F5(lnY), j.MbBottom, "Ma", v.Ma);
    std::string below;
    // The basement word wins when a column is both in a basement and at a panel end.
    if (Basement(storey)) below = LangText("Bodrum", "Basement");
    else if (PanelColumn(column)) below = "Panel";
    std::string l5 = CapacityLine("¡" + rt::Left(below + rt::Space(9), 9), j.McBelow);
    std::string l6 = "¡         ¡";
    for (int s = 0; s < 4; ++s) {
        // Senses 0 and 1 are +X and -X, 2 and 3 are +Y and -Y, so one strength serves two senses.
        const double Vr = s < 2 ? r.VrX : r.VrY;
        l6 += "Ve=" + F6(v.Ve[s]) + "  Vr=" + F6(Vr) + mark(Vr, v.Ve[s]) + "¡";
    }
    // Short means below 0.6 of the full height: with H 3.0, a length of 1.5 is marked and one of
    // 2.0 is not, though 2.0 may still have lowered the clear height above.
    if (hx > 0 && hx < 0.6 * H) {
        // The words fill columns 16 to 25 and so cover the upper column capacity, which stands in
        // 18 to 23; the three other positions do the same in their cells.
        Overwrite(l1, 16, "Kisa kolon");
        Overwrite(l1, 39, "Kisa kolon");
        row.Short = true;
    }
    if (hy > 0 && hy < 0.6 * H) {
        Overwrite(l1, 62, "Kisa kolon");
        Overwrite(l1, 85, "Kisa kolon");
        row.Short = true;
    }
    // Any short length in a direction, marked short or not, takes the beam moments out of the
    // upper and lower joint lines. Columns 12 to 19 hold the first cell's beam value, and the Mu
    // and Ma values behind it stay.
    for (std::string* l : {&l2, &l4}) {
        if (hx > 0) {
            Blank(*l, 12, 19);
            Blank(*l, 35, 42);
        }
        if (hy > 0) {
            Blank(*l, 58, 65);
            Blank(*l, 81, 88);
        }
    }
    row.Printed = true;
    row.Lines = {l1, l2, l3, l4, l5, l6};
    for (int s = 0; s < 4; ++s) row.Ve[s] = v.Ve[s];
    row.VrX = r.VrX;
    row.VrY = r.VrY;
    row.LnX = lnX;
    row.LnY = lnY;
    row.hx = hx;
    row.hy = hy;
    return row;
}

void PrintColumnShearCheck() {
    // 1: only for a high-ductility building or under the newer codes.
    if (HighDuctilityChecks() == 0 && SeismicCodeIndex() < 6) return;
    const model::ProjectModel& m = model::Model;
    // The joints of the project as it stands now.
    ResetJointBeamIndex();
    // 2: the opening.
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    slab_beam::ChapterFrame::StoreStartPage(ChapterEntry);
    HeadingPicture();
    // 3, 4: the notes and the table head.
    Notes();
    TableHead();
    // 5: the columns in print order.
    const auto orderColumn = [&](long k) -> std::int32_t {
        // Gives 0 for a slot outside the list, an entry outside the table or a column without a
        // number, so the look ahead to i + 1 needs no check of its own.
        if (k < 1 || k > decltype(Engine.MemberOrderList)::Upper) return 0;
        const std::int32_t c = Engine.MemberOrderList[k];
        return c > 0 && c <= decltype(m.ColumnTable)::Upper && m.ColumnTable[c].Number != 0 ? c : 0;
    };
    long shortColumns = 0;
    const long count = std::min<long>(m.ColumnTotal, decltype(Engine.MemberOrderList)::Upper);
    for (long i = 1; i <= count; ++i) {
        const std::int32_t c = orderColumn(i);
        // The first unusable entry ends the chapter; later entries are not looked at.
        if (c == 0) break;
        const ColumnShearRow row = ColumnShearCheckRow(c);
        if (row.Wall) StartFlags.WallColumnsFound = 1;
        if (!row.Printed) continue;
        if (Engine.LineY > Engine.UsablePageHeight - 27 && Engine.OutputMode != OutputTextFile) {
            TableBottomLine();
            PrintPageHeader(1);
            TableHead();
        }
        for (const std::string& l : row.Lines) Raw(l);
        if (row.Short) ++shortColumns;
        // The rule needs a following column and, on paged output, more than 29 mm of room; after
        // the last column only the bottom line is printed.
        if (orderColumn(i + 1) != 0 && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 29))
            Converted(TableRule);
    }
    // 6: the bottom and the closing notes.
    TableBottomLine();
    // Columns are counted, not directions: one that is short in both X and Y adds 1.
    if (shortColumns < 1)
        Converted(LangText(" Kısa kolon bulunmamıştır.", " No short columns found"));
    else
        Converted(rt::Str(static_cast<double>(shortColumns)) + LangText(" adet kısa kolon bulunmuştur.", " number of short columns were found."));
    Converted(LangText(" Kısa kolonlar; kolon kenarındaki dolgu duvarlarında pencere boşluğu nedeni ile oluşabilirler.",
                       " Short columns may be formed due to window gaps in the infill walls at the edge of the column."));
    Converted(LangText(" Kısa kolon olması durumunda, kesme güvenlik hesabı kısa kolon yüksekliğine göre yapılmaktadır.",
                       " In case of short column, shear safety calculation is made according to the height of the short column."));
}

}  // namespace dralip::joints
