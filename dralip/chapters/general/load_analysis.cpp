// The load analysis chapter: slab load types, ribbed floors, catalogue ribbed
// systems and beam (wall) load types, in t and m whatever the unit system.

#include "dralip/chapters/general/load_analysis.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

// Prints slab load boxes, ribbed floor weights, catalogue systems and wall loads as framed text
// lines. PrintLoadAnalysis drives it: the slab loads come first, then CollectRibbedFloors scans
// the floor table once and its two lists decide whether the ribbed and catalogue sections appear,
// and the beam loads close the chapter. Sections work on a Writer, a private copy of the engine's
// line position, so a section has to call Keep before the next one can start below it. Weights are
// computed apart from printing, in FillUnitWeight and RibbedFloorWeight.
constexpr int BoxWidth = 63;
constexpr int SlabLoadTypes = 10;

// The width excludes the two corner characters, so a border is 65 characters long, the same as a
// line from Framed.
std::string Border(char left, char right) { return left + std::string(BoxWidth, '\xC4') + right; }
std::string TopBorder() { return Border('\xDA', '\xBF'); }
std::string JointBorder() { return Border('\xC3', '\xB4'); }
std::string BottomBorder() { return Border('\xC0', '\xD9'); }

// The text cut or padded with blanks to the width.
std::string Fit(const std::string& text, std::size_t width) {
    // Cutting first means the resize can only pad, so the result has exactly the asked width:
    // "abc" in 5 becomes "abc" and two blanks.
    std::string s = text.substr(0, std::min(text.size(), width));
    s.resize(width, ' ');
    return s;
}

// The text right-aligned in the width; a longer text keeps its first characters.
std::string RightAligned(const std::string& text, std::size_t width) {
    // The early return also keeps the subtraction below from wrapping round, as both sizes are
    // unsigned. "10/50" in 6 gets one leading blank.
    if (text.size() >= width) return text.substr(0, width);
    return std::string(width - text.size(), ' ') + text;
}

std::string Framed(const std::string& text) { return "\xA1" + Fit(text, BoxWidth) + "\xA1"; }

// The chapter's own running line position, handed to the line writer, which
// moves it to a new page when it makes one.
struct Writer {
    // The position is copied when the Writer is made. Later changes to Engine.LineY are not seen,
    // which is why code that prints a page header assigns y again afterwards.
    double x = Engine.LineX;
    double y = Engine.LineY;
    // The step is added before printing, so y stays on the line just printed and the first line
    // falls one step below the starting position.
    void Line(const std::string& text, double step = 3, double size = 8, int bold = 0) {
        y += step;
        PrintLine(text, x, y, size, bold);
    }
    // Hands the position back to the engine; without it the next Writer would start at the old
    // line and print over this section.
    void Keep() { Engine.LineY = y; }
    // Printer output only: past the page bottom less the reserve a new printer
    // page begins at the top, without a page header.
    void PrinterPageRule(double reserve) {
        // The limit itself still fits: with a usable height of 280 and a reserve of 20, y = 260
        // stays and 261 starts a new page. The next default step then prints at 6. Engine.LineY is
        // left alone until Keep.
        if (Engine.OutputMode != OutputPrinter || y <= Engine.UsablePageHeight - reserve) return;
        y = 3;
        print::ProgramPrinter().NewPage();
    }
};

std::string Number(double value, int width) { return FieldNum(value, width, 3); }

// A load line of the slab load types: the text, then the product; only
// printed when the product is above 0.
void LoadLine(Writer& w, const std::string& text, double product) {
    // A layer with no thickness or no unit weight gives 0 and leaves no line. The frame is padded
    // before conversion, so the width applies to the unconverted text.
    if (product > 0) w.Line(Converted(Framed(text + Number(product, 7))));
}

// Ends at the colon because LoadLine appends the product. The name is fitted to 12 characters to
// keep the number columns aligned.
std::string MaterialLine(const std::string& label, const std::string& name, float unitWeight, float thickness) {
    return label + Fit(name, 12) + ")     " + Number(unitWeight, 7) + " t/m³ ×  " + Number(thickness, 5) + " m   :";
}

std::string FixedWeightLine(const std::string& label, float thickness) {
    return label + Number(thickness, 5) + " m   :";
}

// Prints one box: the type's title, up to six layer lines and their total. The values are used in
// pairs of unit weight and thickness, except for the three layers whose unit weight is fixed.
void PrintSlabLoadType(Writer& w, long type) {
    const model::UseRecord& u = model::LoadUse.UseRecords[type];
    const auto& v = u.Values;
    w.Line(type == 1 ? TopBorder() : JointBorder());
    w.Line(Framed(u.Text1));
    // Unit weight (t/m3) times thickness (m) gives t/m2: 0.05 m of mortar cover is 0.05 × 2.2 =
    // 0.110. The constants 2.2, 2.0 and 2.2 are repeated as text in the labels below, so a change
    // must be made in both places.
    const float products[6] = {v[1] * v[2], v[3] * 2.2f, v[4] * 2.0f, v[5] * 2.2f, v[6] * v[7], v[8] * v[9]};
    LoadLine(w, MaterialLine(Text("Kaplama  (", "Cover    ("), u.Text2, v[1], v[2]), products[0]);
    LoadLine(w, FixedWeightLine(Text("Kaplama harcı                 2.200 t/m³ ×  ", "Mortar cover                  2.200 t/m² ×  "), v[3]),
             products[1]);
    LoadLine(w, FixedWeightLine(Text("Tesviye betonu                2.000 t/m³ ×  ", "Lining concrete               2.000 t/m³ ×  "), v[4]),
             products[2]);
    LoadLine(w, FixedWeightLine(Text("Sıva                          2.200 t/m³ ×  ", "Mortar                        2.200 t/m³ ×  "), v[5]),
             products[3]);
    LoadLine(w,
             Text("Dolgu                       ", "Fill                        ") + Number(v[6], 7) + " t/m³ ×  " + Number(v[7], 5) +
                 " m   :",
             products[4]);
    LoadLine(w, MaterialLine(Text("İlave    (", "Add      ("), u.Text3, v[8], v[9]), products[5]);
    // The total adds the whole array, not the printed lines; layers left out for a zero product
    // add nothing.
    float sum = 0;
    for (float p : products) sum += p;
    w.Line(Converted(Framed(Text("TOPLAM................................................:",
                                 "TOTAL ................................................:") +
                            Number(sum, 7))));
    w.Keep();
}

void PrintSlabLoads(Writer& w) {
    // Records are numbered from 1, and a type counts as defined when its first text is not blank.
    for (long type = 1; type <= SlabLoadTypes; ++type)
        if (!rt::RTrim(model::LoadUse.UseRecords[type].Text1).empty()) PrintSlabLoadType(w, type);
    w.Line(Converted(BottomBorder()));
    w.Line(Converted(Text(" (Döşeme zatileri, döşeme yük hesabında ilave edilecek)",
                          "Slab selfweight (will be included in the load analysis)")));
    w.PrinterPageRule(20);
    WriteTextLine("");
    // Sets the engine back to the writer's own position after the blank line, so the next section
    // starts from y.
    w.Keep();
}

// The stored value is a hundred times the unit weight in t/m3: 2.5 stands for 0.025.
float Styrofoam() { return model::LoadUse.LoadUseValueD / 100; }

// Top, separator and bottom rules of the ribbed table. Their inner columns of 35, 13, 6, 6 and 13
// characters must match the heading text and RibbedFloorRow.
const char* const RibbedTableLines[3] = {
    "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
    "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄ´",
    "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÙ",
};

// Starts where the slab loads left Engine.LineY. For each kind the fill unit weight feeds the self
// weight, which feeds the table row.
void PrintRibbedFloors(const std::vector<RibbedKind>& kinds) {
    Writer w;
    w.Line(PrintableText(Text(" NERVÜRLÜ DÖŞEME", " RIBBED FLOOR  ")), 10, 8, 1);
    for (const char* sketch : {"       ÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "       Ä¿ ÚÄÄÄÄÄÄ¿ ÚÄ ", "        ¡ ¡      ¡ ¡ ", "       ÄÁÄÁÄÄÄÄÄÄÁÄÁÄ"})
        w.Line(sketch);
    const model::LoadUseState& u = model::LoadUse;
    w.Line(Text(" Tugla=", "Brick=") + common::FormatNum(u.LoadUseValueA, "#0.0##") + " t/m3" + Text(" GazBeton=", "GasConc.") +
               common::FormatNum(u.LoadUseValueB, "#0.0##") + " t/m3" + Text(" Stropor=", "Styrofoam=") +
               common::FormatNum(Styrofoam(), "#0.0##") + " t/m3",
           5);
    w.Line(RibbedTableLines[0]);
    w.Line(Text("¡    Dolgu, Yön                     ¡ Dolgu Ebadı ¡Bo/Bt ¡ Do/D ¡     G       ¡",
                "¡    Fill, Direction                ¡ Fill Size   ¡Bo/Bt ¡ Do/D ¡     G       ¡"));
    w.Line(RibbedTableLines[1]);
    const double gc = model::Options.ConcreteUnitWeight();
    for (const RibbedKind& k : kinds) {
        w.Line(RibbedFloorRow(k, RibbedFloorWeight(k, FillUnitWeight(k), gc)));
        w.Keep();
    }
    w.Line(RibbedTableLines[2]);
    w.Keep();
}

// Drawn to the right of the catalogue box, one string per line, so the sketch shares lines with
// the rows.
const char* const CatalogueSketch[4] = {"       ÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "       Ä¿ ÚÄÄÄÄÄÄ¿ ÚÄ", "        ¡ ¡ O  O ¡ ¡ ",
                                        "       ÄÁÄÁÄÄÄÄÄÄÁÄÁÄ"};

// A code is 100 times the catalogue number plus the entry: 305 is catalogue 3, entry 5. The item
// is read only for a catalogue in range, of kind 0, with an entry from 1 to 20; otherwise the row
// shows a default-constructed item.
std::string CatalogueRow(std::int32_t code) {
    const std::int32_t catalogue = code / 100;
    const std::int32_t entry = code - 100 * catalogue;
    model::SlabSystemItem item;
    const auto& libraries = model::LoadUse.SlabSystemLibraries;
    if (libraries.InRange(catalogue) && libraries[catalogue].Kind == 0 && entry >= 1 && entry <= 20)
        item = libraries[catalogue].Items[entry];
    return "  B =" + common::FormatNum(double(item.Int36), "####") + " cm  Bo=" + common::FormatNum(double(item.Int38), "####") +
           " cm  D =" + common::FormatNum(double(item.Int42), "####") + " cm  Dt=" + common::FormatNum(double(item.Int40), "####") +
           " cm  G=" + common::FormatNum(item.Weight, "####.##") + " kg/m";
}

void PrintCatalogueSystems(const std::vector<std::int32_t>& codes) {
    Writer w;
    // The caption the model keeps for the catalogues is never filled.
    w.Line(PrintableText(Text(" HAZIR DİŞLİ DÖŞEME", " EXTERNAL RIBBED FLOOR")) + "   (" + ")", 10, 8, 1);
    w.Line(TopBorder());
    int printed = 0;
    for (std::int32_t code : codes) {
        if (code <= 0) continue;
        // Closes the box on the old page and reopens it on the new one. y must be taken from the
        // engine after the header, and the top border is printed right there without a step.
        if (Engine.OutputMode != OutputTextFile && w.y > Engine.UsablePageHeight - 15) {
            w.Line(BottomBorder());
            PrintPageHeader(1);
            w.y = Engine.LineY;
            PrintLine(TopBorder(), w.x, w.y, 8, 0);
        }
        // The first four rows carry the sketch lines; printed counts only rows really written, so
        // skipped codes leave no gap in the drawing.
        const std::string sketch = printed < 4 ? CatalogueSketch[printed] : "";
        w.Line(Converted(Framed(CatalogueRow(code)) + sketch));
        ++printed;
    }
    if (printed > 3) {
        w.Line(BottomBorder());
        return;
    }
    // The sketch is always four lines high.
    w.Line(Converted(BottomBorder() + CatalogueSketch[printed]));
    for (int k = printed + 1; k < 4; ++k) w.Line(Converted(std::string(BoxWidth + 2, ' ') + CatalogueSketch[k]));
}

// Prints weight × height as a load per metre of beam: 0.25 t/m2 × 2.80 m = 0.700. A part with a
// zero product has no line.
void WallLine(Writer& w, const std::string& label, float weight, float height) {
    const float product = weight * height;
    if (product > 0)
        w.Line(Converted(Framed(label + Number(weight, 5) + " t/m² ×  " + Number(height, 5) + " m:" + Number(product, 7))));
}

void PrintBeamLoads() {
    Writer w;
    // Printer and graphic output start a new page, so y is read again from the engine; text output
    // simply runs on.
    if (Engine.OutputMode != OutputTextFile) {
        PrintPageHeader(1);
        w.y = Engine.LineY;
    }
    w.Line(PrintableText(Text(" KİRİŞ YÜK ANALİZİ", " BEAM LOAD ANALYSIS")), 5, 10, 1);
    if (Engine.OutputMode != OutputTextFile)
        ChapterIndexList[BeamLoadAnalysisChapter].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
    // Taken right below the title, before the table moves y, so the picture's height does not
    // depend on the number of types.
    const double pictureY = w.y + 20;
    const model::LoadUseState& u = model::LoadUse;
    // The record count may exceed the array, so the loop stops at whichever ends first.
    const long count = std::min<long>(u.SlabTypeRecordCount, decltype(u.SlabTypeRecords)::Upper);
    for (long type = 1; type <= count; ++type) {
        const model::SlabTypeRecord& r = u.SlabTypeRecords[type];
        if (rt::RTrim(r.Text).empty()) continue;
        // Wall weight per area and height, window weight per area and height.
        const float wall = r.Values[2], wallHeight = r.Values[3], window = r.Values[4], windowHeight = r.Values[5];
        w.PrinterPageRule(20);
        w.Line(type == 1 ? TopBorder() : JointBorder());
        w.Line(Converted(Framed(r.Text)));
        WallLine(w, Text("Duvar  yükü (", "Wall load   (") + Fit(r.Caption, 14) + ")   ", wall, wallHeight);
        WallLine(w, Text("Pencere                        ", "Window                         "), window, windowHeight);
        const float a = wall * wallHeight, b = window * windowHeight;
        // A total appears only when both lines were printed; with one of them the total would
        // repeat it. Example: 0.700 + 0.060 = 0.760.
        if (a > 0 && b > 0)
            w.Line(Converted(Framed(Text("TOPLAM..............................................:",
                                         "TOTAL ..............................................:") +
                                    Number(a + b, 7))));
    }
    w.Line(Converted(BottomBorder()));
    w.Line(Converted(Text(" (Kiriş zati, Kiriş yük hesabında ilave edilecek)", " Beam selfweight (will be included in load analysis)")));
    if (Engine.OutputMode == OutputPrinter) {
        const QImage& picture = ReportPictures.BeamLoad[common::Language.EnglishFlag != 0 ? 1 : 0];
        // Painting goes straight to the printer, so the page offsets are added here by hand. A
        // missing picture is skipped.
        if (!picture.isNull())
            print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + 150, Engine.PageOffsetY + pictureY);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(150, pictureY, 0, 0, 0, -3, 0, 1);
    }
    WriteTextLine("");
}

}  // namespace

// Scans the floor table up to the first entry numbered 0, so entries after such a gap are not
// seen. Linear searches drop duplicates and keep the order of first use.
RibbedFloors CollectRibbedFloors() {
    RibbedFloors found;
    const auto& slabs = model::Model.FloorTable;
    for (long s = 1; s <= decltype(model::Model.FloorTable)::Upper && slabs[s].Number != 0; ++s) {
        const model::FloorEntry& e = slabs[s];
        const int type = static_cast<int>(std::floor(e.V13 / 100.0));
        // Catalogue slabs are sorted out before the type test, so V13 plays no part for them; V30
        // is their catalogue code.
        if (e.V25 == 2) {
            if (std::find(found.CatalogueCodes.begin(), found.CatalogueCodes.end(), e.V30) == found.CatalogueCodes.end())
                found.CatalogueCodes.push_back(e.V30);
            continue;
        }
        // Only types 1 to 3 go on, and a positive V8 becomes Bt, the divisor in RibbedFloorWeight.
        if (type <= 0 || type >= 4 || e.V8 <= 0 || e.V7 <= 0) continue;
        // V13 packs type and topping: 207 gives type 2 and a topping of 7 cm. Rounding the
        // thickness first lets slabs of 31.9 and 32.1 cm count as one kind.
        const RibbedKind kind{type, e.V5 != 0 ? 1 : 2, e.V7, e.V8, e.V13 - 100 * type, static_cast<int>(std::nearbyint(e.V2))};
        if (std::find(found.Kinds.begin(), found.Kinds.end(), kind) == found.Kinds.end()) found.Kinds.push_back(kind);
    }
    return found;
}

double FillUnitWeight(const RibbedKind& kind) {
    const model::LoadUseState& u = model::LoadUse;
    switch (kind.Type) {
        case 1: return u.LoadUseValueA;
        case 2: return u.LoadUseValueB;
        // A waffle floor without styrofoam has empty voids, so its fill weighs nothing.
        case 3: return u.LoadUseMode != 0 ? Styrofoam() : 0;
        default: return 0;
    }
}

// Lengths are in cm and unit weights in t/m3. The fill depth is the slab depth less the topping,
// and Bt must not be 0.
double RibbedFloorWeight(const RibbedKind& k, double w, double gc) {
    const double t = w / 100;
    const long fill = k.Depth - k.Topping;
    if (k.Direction == 2) {
        // Concrete volume in cm3 of one Bt × Bt module: two crossing ribs less the crossing
        // counted twice, plus the topping. Bo 10, Bt 80, depth 35 and topping 10 give 1500 × 25 +
        // 6400 × 10 = 101500.
        const long concrete = (2L * k.Bo * k.Bt - long(k.Bo) * k.Bo) * fill + long(k.Bt) * k.Bt * k.Topping;
        const double vc = concrete * 1e-6;
        // The factor 1e-4 and the division by 100 inside t together make the 1e-6 that turns cm3
        // into m3.
        const double vf = double(long(k.Bt - k.Bo) * (k.Bt - k.Bo) * fill) * 1e-4;
        return (vf * t + vc * gc) * 10000 / k.Bt / k.Bt;
    }
    // One-way case per unit of width. Bo 10, Bt 50, depth 32, topping 7, w 0.6 and gc 2.5 give 25
    // × 40 / 50 × 0.006 = 0.12 for the fill and (5 + 7) × 0.025 = 0.30 for the concrete, 0.42 t/m2
    // in all. The casts to double prevent integer division.
    return double(fill) * (k.Bt - k.Bo) * t / k.Bt + (double(fill) * k.Bo / k.Bt + k.Topping) * gc / 100;
}

std::string RibbedFloorRow(const RibbedKind& k, double weight) {
    static const char* const Names[2][3] = {{"¡ ASMOLEN ", "¡ GazBeton", "¡ KASET   "}, {"¡ RIBBED  ", "¡ GasConc.", "¡ WAFFLE  "}};
    const int english = common::Language.EnglishFlag != 0 ? 1 : 0;
    std::string name = k.Type >= 1 && k.Type <= 3 ? Names[english][k.Type - 1] : "";
    // The blanks are as long as the styrofoam text, so the direction starts in the same column
    // either way.
    const std::string fill = k.Type == 3 && model::LoadUse.LoadUseMode != 0 ? Text("Stropor dolgu ", "Fill Styrofoam")
                                                                            : std::string(14, ' ');
    const std::string direction = k.Direction == 1 ? Text("-Tek yön", "-One way") : Text("-Çift yön", "-Two way ");
    const auto n = [](long v) { return std::to_string(v); };
    // The left frame character is part of the name and counts in the 36. Bo 10, Bt 50, topping 7
    // and depth 32 print as 40 × 25, 10/50 and 7/32.
    return Fit(name + fill + direction, 36) + "¡" +
           RightAligned(n(k.Bt - k.Bo) + " × " + n(k.Depth - k.Topping), 12) + " ¡" + RightAligned(n(k.Bo) + "/" + n(k.Bt), 6) + "¡" +
           RightAligned(n(k.Topping) + "/" + n(k.Depth), 6) + "¡" + RightAligned(FieldNum(weight, 8, 3), 10) + "   ¡";
}

void PrintLoadAnalysis() {
    PrintPageHeader(0);
    {
        Writer w;
        // Printed without a step, so the first slab border falls 3 below the title.
        PrintLine(PrintableText(Text(" DÖŞEME YÜK ANALİZİ", " SLAB LOAD ANALYSIS")), w.x, w.y, 10, 1);
        if (Engine.OutputMode != OutputTextFile)
            ChapterIndexList[SlabLoadAnalysisChapter].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
        PrintSlabLoads(w);
    }
    const RibbedFloors floors = CollectRibbedFloors();
    if (!floors.Kinds.empty()) PrintRibbedFloors(floors.Kinds);
    if (!floors.CatalogueCodes.empty()) PrintCatalogueSystems(floors.CatalogueCodes);
    PrintBeamLoads();
}

}  // namespace dralip
