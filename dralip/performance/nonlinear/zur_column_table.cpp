/*
 * Prints one table with a row per wrapped member, first from the column records and then from the
 * wall panel records. A member's rebar record gives product and layers, the engineering functions
 * give shape, ratios and shear share, and the numbers pass through ZurRowValues to Row, which
 * makes the text. The order inside the loops matters: SetElementMaterial comes before the current
 * material classes are read, and a polygon outline is loaded before its shape is asked for. One
 * Table object serves both loops, so page breaks and the legend are handled across them.
 */
#include "dralip/performance/nonlinear/zur_column_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/outline_points.h"
#include "engineering/nonlinear/zur_wrap.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::nonlinear {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

constexpr int LastZurProduct = 50;

// Cuts a longer text as well as padding a shorter one, so the result has exactly `width`
// characters. A product name of 25 characters loses its last 5 in the 20-wide column.
std::string Fit(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

// A text of blanks only has no first character to start from, and substr at npos would throw, so
// it becomes an empty text.
std::string LeftTrimmed(std::string_view text) {
    const std::size_t a = text.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(text.substr(a));
}

void Line(const std::string& text, int bold = 0) {
    PrintEngineState& e = Engine;
    e.LineY += 3;
    PrintLine(text, e.LineX, e.LineY, 8, bold);
}

// The widths between the bars must equal those that Row fills: 7, 12, 6, 20, 11, 6, 7, 6, 7, 7 and
// 7 characters. A change to one column has to be made in the five head lines and in Row.
const char* HeadLine1 =
    "ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿";
const char* HeadLine3 =
    "¡       ¡     cm     ¡kg/cm²¡                    ¡        mm ¡      ¡       ¡      ¡ kg/cm²¡ kg/cm²¡    t  ¡";
const char* HeadLine4 =
    "ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´";
const char* HeadLine5 =
    "ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ";

// Built at each call, so its words follow the language in use when the table is printed.
std::string HeadLine2() {
    return LangText("¡ KOLON ¡    Boyut   ¡  fcm ¡      Zur adı       ¡  nf    tf ¡  êf  ¡   ïf  ¡  Ka  ¡   f1  ¡   fcc ¡   Vf  ¡",
                    "¡ COLUMN¡    Size    ¡  fcm ¡     Zur name       ¡  nf    tf ¡  êf  ¡   ïf  ¡  Ka  ¡   f1  ¡   fcc ¡   Vf  ¡");
}

// A legend line is a left and a right part, each in two languages. The left parts are padded with
// blanks so that the right parts start at the same position, and `step` is the gap above the line.
void Legend() {
    struct L {
        double step;
        const char *tr1, *en1, *tr2, *en2;
    };
    // Padded to the length of the Turkish text so that the right part lines up. The string must
    // outlive `lines`, which holds only a pointer to its characters.
    const std::string e6 = Fit("êf=LP effective strain limit", std::string_view("êf=LP etkin birim uzama sınırını                 ").size());
    const L lines[] = {
        {3, "Kolonların ZUR ile kesme dayanımı              :", "Shear strength of columns with ZUR             :",
         " Vf=(2·nf·tf·wf·Ef·êf·d) / sf", " Vf=(2·nf·tf·wf·Ef·êf·d) / sf"},
        {3, "Kolonların ZUR ile eksenel basınç dayanımı     :", "Axial compressive strength of columns with ZUR :",
         " fcc=fcm[1+2.4·(f1/fcm)] > 1.2·fcm,   f1=0.5·Ka·ïf·êf·Ef", " fcc=fcm[1+2.4·(f1/fcm)] > 1.2·fcm,   f1=0.5·Ka·ïf·êf·Ef"},
        {6, "nf=tek yüzdeki LP sargı tabaka sayısını          ", "nf=number of LP wrap layers on one side          ",
         "tf=bir tabaka LP için etkili kalınlığı           ", "tf=effective thickness for a sheet LP            "},
        {3, "wf=LP şeridinin genişliğini                      ", "wf=Width of LP strip", "Ef=LP elastisite modulünü",
         "Ef=LP modulus of elasticity"},
        {3, "sf=LP şeritlerin eksenden eksene aralıkları      ", "sf=Axis to axis spacing of LP strips             ",
         "d=eleman faydalı yüksekliğini", "d=element useful height"},
        {3, "êf=LP etkin birim uzama sınırını                 ", e6.c_str(), "êf < min (0.004, 0.50·êfu)",
         "êf < min (0.004, 0.50·êfu)"},
        {3, "Ka=kesit şekil etkinlik katsayısı                ", "Ka=section shape efficiency coefficient          ",
         "êfu=LP kopma birim uzaması", "êfu=LP elongation at break"},
        {3, "f1=LP sargının sağladığı yanal basınç miktarı    ", "f1=The amount of lateral pressure provided by the LP wrap",
         "ïf=LP hacimsel oranı", "ïf=LP volumetric ratio"},
        {3, "fcc=LP sargılı beton basınç dayanımı             ", "fcc=Compressive strength of LP wrapped concrete  ",
         "Vf=Kesme kuvveti dayanımına LP sargının katkısı  ", "Vf=Contribution of LP winding to shear strength  "},
        {3, "Sargılamanın sürekli yapılması durumunda wf=sf alınacaktır.", "In case of continuous winding, wf=sf will be taken.",
         "", ""},
    };
    PrintEngineState& e = Engine;
    for (const L& l : lines) {
        e.LineY += l.step;
        const std::string text = LangText(l.tr1, l.en1) + LangText(l.tr2, l.en2);
        PrintLine(text, e.LineX, e.LineY, 8, 0);
    }
}

// Carries the legend flag from page to page: the first head prints the legend, and heads repeated
// after a page break leave it out.
struct Table {
    bool legendDone = false;
    void Head() {
        PrintEngineState& e = Engine;
        // The title goes to LineY as it stands, unlike Line, which steps before it prints.
        PrintLine(LangText("KOLONLARDA KULLANILAN ZUR ÖZELLİKLERİ", "ZUR FEATURES USED IN COLUMNS"), e.LineX, e.LineY, 8, 1);
        e.LineY += 1;
        if (!legendDone) {
            legendDone = true;
            Legend();
        }
        Line(HeadLine1);
        Line(HeadLine2());
        Line(HeadLine3);
        Line(HeadLine4);
    }
    // Runs after a row has been printed. With less than 30 left it closes the table and opens it
    // again on a new page, so the next row always finds a head above it. Text file output has no
    // page breaks here.
    void PageCheck() {
        PrintEngineState& e = Engine;
        if (e.OutputMode == OutputTextFile || !(e.LineY > e.UsablePageHeight - 30)) return;
        Line(HeadLine5);
        PrintPageHeader(1);
        Head();
    }
};

// A missing value keeps the column width: for a width of 7 it is six blanks and a dash, which
// tells it apart from a computed 0.
std::string Cell(bool valid, float value, int width, int decimals) {
    if (!valid) return std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
    return FieldNum(value, width, decimals);
}

// `size` must bring its own leading bar, while the other cells get theirs here. Area governs the
// ratio and the pressure, shape governs Ka and Vf, and fcc has its own flag because it also needs
// a concrete strength.
std::string Row(const std::string& member, const std::string& size, const model::ZurEntry& product, int nf,
                float strain, const ZurRowValues& v, bool fccValid) {
    std::string row = Fit("¡" + member, 8);
    row += Fit(LeftTrimmed(size), 13);
    row += "¡" + FieldNum(v.Fcm, 5, 0) + " ";
    row += "¡" + Fit(LeftTrimmed(product.Name), 20);
    row += "¡" + FieldNum(static_cast<float>(nf), 2, 0) + " × " + FieldNum(product.Thickness, 6, 4);
    row += "¡" + FieldNum(strain, 6, 4);
    row += "¡" + Cell(v.HasArea, v.RhoF, 7, 5);
    row += "¡" + Cell(v.HasShape, v.Ka, 6, 4);
    row += "¡" + Cell(v.HasArea, v.F1, 7, 2);
    row += "¡" + Cell(fccValid, v.Fcc, 7, 2);
    row += "¡" + Cell(v.HasShape, v.Vf, 7, 2) + "¡";
    return row;
}

// The product of a rebar record; nullptr when it names none of the products
// 1..50 or no layers.
const model::ZurEntry* WrapOf(const VR& bars, int& nf) {
    const int product = bars.Get(VR::ZurProduct);
    nf = bars.Get(VR::ZurLayers);
    if (product == 0 || nf == 0 || product > LastZurProduct) return nullptr;
    // The result points into the shared library table and is not the caller's to free. nf is
    // written in either case but is of use only with a non-null result.
    return &model::BarLibraries.ZurTable[product];
}

// Entries after ColumnCount are polygon columns, kind 3. For the others the kind is read from the
// node table, and a position outside that table gives 0, which leads to a row without shape
// values.
std::int32_t SectionKind(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    if (c > m.ColumnCount) return 3;
    const std::int32_t p = model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
    return m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0;
}

}  // namespace

// Members without a wrap are skipped in both loops, but the head and the bottom rule are printed
// even if no row comes between them.
void PrintZurColumnTables() {
    const model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    // The first head takes 46 in all: 1 after the title, 33 for the legend and 12 for the head
    // lines. Asking for 100 leaves space for rows below it.
    if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 100) PrintPageHeader(1);
    Table table;
    table.Head();
    // This has to be a reference: the classes set for each member by SetElementMaterial are read
    // through it, and a copy would keep the old ones.
    const common::MaterialState& mat = common::Materials;
    const double fcDefault = mat.ConcreteClassStrength[mat.BeamColumnConcreteClass];

    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        V rec;
        VR bars;
        rt::Get(model::ColumnFileNo, i, rec);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        int nf = 0;
        const model::ZurEntry* product = WrapOf(bars, nf);
        if (product == nullptr) continue;
        const model::ColumnEntry& c = m.ColumnTable[i];
        common::SetElementMaterial(c.MaterialNumber);
        // The class belongs to this column only after SetElementMaterial, so the test cannot move
        // up. Columns of steel class 7 get no row; the panel loop has no such test.
        if (mat.CurrentSteelClass == 7) continue;
        // Half the elongation, at most 0.004: an elongation of 0.015 gives 0.004, and one of 0.006
        // gives 0.003.
        const float strain = std::min(0.5f * product->Elongation, 0.004f);
        const std::int32_t kind = SectionKind(i);
        const double b = c.SizeX, h = c.SizeY;
        if (kind == 3) {
            // Polygon entries are numbered from 1 after the ordinary columns, so with ColumnCount
            // 40 column 42 is entry 2. The outline must be in WorkPolygon before ZurColumnShape
            // reads it below.
            const std::int32_t entry = i - m.ColumnCount;
            dralip::LoadElementPolygon(m.PolygonColumnTable.InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
        }
        // A section kind outside 1..3 has no shape: no values, and the
        // polygon wording.
        const engineering::ZurShape shape = engineering::ZurColumnShape(kind, b, h, common::WorkPolygon);
        std::string size;
        if (kind == 1) {
            // The larger side comes first whatever the orientation. A column of 30 by 120 gives
            // "120/30=4.0" followed by ">3". The first part is held to 11 characters with its bar,
            // so the mark ends the 13-character cell. A smaller side of 0 gives a dash instead of
            // a division by zero.
            const double bmax = std::max(b, h), bmin = std::min(b, h);
            const std::string ratio = bmin > 0 ? FormatNum(bmax / bmin, "#0.0") : "-";
            size = Fit("¡" + FormatNum(bmax, "####") + "/" + FormatNum(bmin, "####") + "=" + Fit(ratio, 3) + "   ", 11) +
                   (bmax > 3 * bmin ? ">3" : "<3");
        } else if (kind == 2) {
            size = "¡ D=" + FormatNum(std::max(b, h), "####") + " ò";
        } else {
            size = "¡" + LangText("Poligon", "Polygon");
        }
        ZurRowValues v;
        v.Fcm = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        v.HasShape = shape.Defined;
        v.HasArea = shape.Defined && shape.Area > 0;
        // The fcc formula in the legend divides by fcm, so the concrete strength must be above 0
        // as well.
        const bool fccValid = v.HasArea && v.Fcm > 0;
        if (shape.Defined) {
            v.Ka = static_cast<float>(shape.Ka);
            // One Vf is printed for both directions, the larger of the shares for the two depths.
            v.Vf = static_cast<float>(std::max(engineering::ZurShearShare(*product, nf, strain, shape.DepthX),
                                               engineering::ZurShearShare(*product, nf, strain, shape.DepthY)));
        }
        engineering::ZurWrapRules printed;
        printed.SingleRatios = true;
        // Called even when the shape is undefined; its results reach the row only under the two
        // flags tested below.
        const engineering::ZurWrap wrap =
            engineering::ZurWrappedConcrete(*product, nf, shape.Ka, shape.Area, shape.Perimeter, v.Fcm, fcDefault, printed);
        if (v.HasArea) {
            v.RhoF = static_cast<float>(wrap.RhoF);
            v.F1 = static_cast<float>(wrap.Fl);
        }
        if (fccValid) {
            double fcc = wrap.Fcc;
            // Polygons and rectangles with a side ratio above 3 show the plain concrete strength
            // without an increase. A column of 30 by 120 falls under this, while 30 by 90, exactly
            // 3, keeps the wrapped value.
            if ((kind == 1 && (b > 3 * h || h > 3 * b)) || kind == 3) fcc = v.Fcm;
            // Comes after the shape rule because it overrides it: a record with a wall direction
            // prints 0 for any section kind.
            if (rec.Get(V::WallDirection) > 0) fcc = 0;
            v.Fcc = static_cast<float>(fcc);
        }
        const std::string member = common::ElementLetter("S") + column_wall::MemberLabel(c.Number, m.ColumnDivisor);
        Line(Row(member, size, *product, nf, strain, v, fccValid));
        table.PageCheck();
    }

    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    for (std::int32_t w = 1; w <= panels; ++w) {
        V rec;
        VR bars;
        rt::Get(model::PanelFileNo, w, rec);
        // `bars` is new in each pass, so when the panel rebar file is not open it does not carry
        // over the product of the panel before.
        if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, w, bars);
        const std::int32_t bi = rec.Get(V::PanelLink);
        if (bi < 1 || bi > m.BeamTotal) continue;  // no beam entry: no row
        const model::BeamEntry& be = m.BeamTable[bi];
        B beam;
        rt::Get(model::BeamFileNo, bi, beam);
        common::SetElementMaterial(be.MaterialNumber);
        int nf = 0;
        const model::ZurEntry* product = WrapOf(bars, nf);
        if (product == nullptr) continue;
        const float strain = std::min(0.5f * product->Elongation, 0.004f);
        const double dx = common::AxisCrossX(be.LineAxis, be.EndAxis) - common::AxisCrossX(be.LineAxis, be.StartAxis);
        const double dy = common::AxisCrossY(be.LineAxis, be.EndAxis) - common::AxisCrossY(be.LineAxis, be.StartAxis);
        // Clear length: the distance between the points where the start and end axes cross the
        // beam's line axis, less the inner support parts. Crossings 5.00 apart with supports of
        // 0.25 and 0.30 leave 4.45, so lc is 445.
        const double L = std::sqrt(dx * dx + dy * dy) - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner);
        const double lc = 100 * L;
        const engineering::ZurShape shape = engineering::ZurPanelShape(lc, be.Width);
        ZurRowValues v;
        v.Fcm = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        // Panels have no separate area test, so a defined shape turns on the ratio and pressure
        // cells too.
        v.HasShape = v.HasArea = shape.Defined;
        if (v.HasShape) {
            v.Ka = static_cast<float>(shape.Ka);
            engineering::ZurWrapRules printed;
            printed.SingleRatios = true;
            const engineering::ZurRatios r =
                engineering::ZurWrapRatios(*product, nf, shape.Ka, shape.Area, shape.Perimeter, printed);
            v.RhoF = static_cast<float>(r.RhoF);
            v.F1 = static_cast<float>(r.Fl);
            // Uses the X depth alone, where columns take the larger of two directions.
            v.Vf = static_cast<float>(engineering::ZurShearShare(*product, nf, strain, shape.DepthX));
        }
        // Row is told that fcc is valid, so panels print a 0 here and not a dash.
        v.Fcc = 0;
        const std::string member = common::ElementLetter("P") + column_wall::MemberLabel(be.Number, m.BeamDivisor);
        Line(Row(member, "¡Panel", *product, nf, strain, v, true));
        table.PageCheck();
    }
    Line(HeadLine5);
    WriteTextLine("");
    e.LineY += 5;
}

}  // namespace dralip::nonlinear
