// The ZUR column retrofit table on the demo existing building: its wrapped
// ground-storey columns, and the demo's wrapped circular column, polygon
// column and wall panel, printed to the text file and compared with
// the reviewed copy; the worked rows of the rectangle, the long rectangle
// and the circle checked by value; the viewer's table and hinge-section
// confinement against the printer's on the same members.

#include <string>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/performance/nonlinear/zur_column_table.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "engineering/design/bar_area.h"
#include "virmon/performance/confinement_inputs.h"
#include "virmon/performance/hinge_performance_zur.h"
#include "virmon/seismic/report_lines.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

class ZurColumnTableOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.polygonColumns = true;  // a circular and a polygon column on the top storey
        s.rebarLibraries = true;  // "ZUR.LIB" with its built-in products
        s.zurWraps = true;        // and the circular, polygon and panel wraps
        return s;
    }
    // One layer of product 1 on record i of the open rebar file `file`.
    static void Wrap(int file, std::int32_t i, int layers) {
        VR r;
        rt::Get(file, i, r);
        r.Set(VR::ZurProduct, std::uint8_t{1});
        r.Set(VR::ZurLayers, static_cast<std::uint8_t>(layers));
        rt::Put(file, i, r);
    }
};

TEST_F(ZurColumnTableOnDemo, RowsOfEveryKindAgainstTheReviewedFile) {
    const model::ProjectModel& m = model::Model;
    std::int32_t circle = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount && circle == 0; ++i) {
        const std::int32_t p = model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor);
        if (m.NodeTable.InRange(p) && m.NodeTable[p].Kind == 2) circle = i;
    }
    ASSERT_GT(circle, 0);
    ASSERT_GT(m.ColumnTotal, m.ColumnCount);  // the polygon column
    for (int english = 0; english <= 1; ++english) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        const std::string text = PrintText([] {
            Engine.LineY = 20;
            PrintZurColumnTables();
        });
        const std::string name = english ? "zur_columns_en.PRN" : "zur_columns_tr.PRN";
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "performance/nonlinear", name);
        // Every table line is 108 characters.
        for (const std::string& line : Lines(text)) {
            if (!line.empty() && (line[0] == '\xA1' || line[0] == '\xDA' || line[0] == '\xC0' || line[0] == '\xC3')) {
                EXPECT_EQ(line.size(), 108u) << line;
            }
        }
    }
}

// The English table as a graphic page file against its reviewed copy.
TEST_F(ZurColumnTableOnDemo, GraphicPageFile) {
    common::Language.EnglishFlag = 1;
    const std::string page = PrintGraphic([] {
        Engine.LineY = 20;
        PrintZurColumnTables();
    });
    const std::string path = dir.File("zur_columns_en.GPR");
    testing_support::WriteFile(path, page);
    ExpectGoldenFile(path, "performance/nonlinear", "zur_columns_en.GPR");
    EXPECT_NE(page.find("ZUR FEATURES USED IN COLUMNS"), std::string::npos);
}

// A concrete without strength prints "-" for fcc instead of dividing by it;
// a product number above the library's 50 gives no row.
TEST_F(ZurColumnTableOnDemo, ZeroStrengthAndUnknownProduct) {
    for (long k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = 0;
    VR r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    r.Set(VR::ZurProduct, std::uint8_t{60});
    rt::Put(model::VerticalRebarFileNo, 1, r);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintZurColumnTables(); });
    EXPECT_EQ(text.find("\xA1" "C101"), std::string::npos);
    const std::size_t row = text.find("\xA1" "C102");
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(row, 108);
    EXPECT_EQ(line.substr(91, 8), "\xA1      -") << line;  // the fcc cell
    EXPECT_EQ(line.substr(21, 7), "\xA1      ");  // fcm 0: the blank field of 0 decimals
}

// The worked rows, by hand from the table's formulas, with a product of
// tf 0.166 mm, Ef 230000 MPa and εfu 2.1 on concrete of 250 kg/cm² (also
// the default class), strip wf = sf = 1, corner radius 1 cm:
//  - 40 × 40, one layer: εf = min(0.5 · 2.1, 0.004) = 0.004;
//    Ka = 1 − (38² + 38²) / (3 · 1600) = 0.3983; ρf = 0.166 · 1 · 160 / 1600
//    = 0.0166; f1 = 0.5 · 0.3983 · 0.0166 · 230000 · 10 · 0.004 = 30.42;
//    fcc = 250 · (1 + 2.4 · 30.42 / 250) = 323.00;
//    Vf = 2 · 0.166 · 10 · 230000 · 0.004 · 40 / 10000 = 12.22;
//  - the same wrap on a circle of D = 50: A = 1963.5, p = 157.08,
//    ρf = 0.01328, Ka 1, f1 = 61.09, fcc = 396.61, Vf = 15.27;
//  - two layers on 40 × 40: ρf = 0.0332, f1 = 60.83, Vf = 24.44, fcc =
//    250 · (1 + 2.4 · 2 · 60.83 / 250) = 541.98 above 2 · 250: 500.00;
//  - 25 × 80, one layer: ratio 3.2 (">3"), Ka = 1 − (23² + 78²) / 6000 =
//    −0.1022, raised to 0.1000; ρf = 0.166 · 210 / 2000 = 0.01743;
//    f1 = 0.5 · 0.1 · 0.01743 · 230000 · 0.04 = 8.02; Vf from the 80 cm side
//    24.44; fcc the concrete's own 250.00.
TEST_F(ZurColumnTableOnDemo, WorkedRowsByHand) {
    model::ProjectModel& m = model::Model;
    std::int32_t rect = 0, circle = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        const std::int32_t p = model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor);
        const std::int32_t kind = m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0;
        model::VerticalMemberRecord col;
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(model::VerticalMemberRecord::WallDirection) > 0) continue;
        if (kind == 1 && rect == 0) rect = i;
        if (kind == 2 && circle == 0) circle = i;
    }
    ASSERT_GT(rect, 0);
    ASSERT_GT(circle, 0);
    for (long k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = 250;
    model::ZurEntry& product = model::BarLibraries.ZurTable[1];
    product.Thickness = 0.166f;
    product.Modulus = 230000;
    product.Elongation = 2.1f;
    m.ColumnTable[circle].SizeX = m.ColumnTable[circle].SizeY = 50;
    const struct {
        std::int16_t b, h;
        int layers;
        bool circular;
        const char *size, *rho, *ka, *f1, *fcc, *vf;
    } cases[] = {{40, 40, 1, false, "40/40=1.0 <3", "0.01660", "0.3983", "30.42", "323.00", "12.22"},
                 {40, 40, 2, false, "40/40=1.0 <3", "0.03320", "0.3983", "60.83", "500.00", "24.44"},
                 {25, 80, 1, false, "80/25=3.2 >3", "0.01743", "0.1000", "8.02", "250.00", "24.44"},
                 {50, 50, 1, true, "D=50 \xF2", "0.01328", "1.0000", "61.09", "396.61", "15.27"}};
    common::Language.EnglishFlag = 1;
    for (const auto& c : cases) {
        const std::int32_t i = c.circular ? circle : rect;
        if (!c.circular) {
            m.ColumnTable[i].SizeX = c.b;
            m.ColumnTable[i].SizeY = c.h;
        }
        for (std::int32_t j = 1; j <= m.ColumnTotal; ++j) Wrap(model::VerticalRebarFileNo, j, j == i ? c.layers : 0);
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) Wrap(model::PanelRebarFileNo, w, 0);
        const std::string text = PrintText([] { PrintZurColumnTables(); });
        std::vector<std::string> row;
        for (const std::string& line : Lines(text)) {
            if (line.rfind("\xA1" "C", 0) != 0) continue;
            std::size_t from = 1;
            for (std::size_t to = line.find('\xA1', from); to != std::string::npos; from = to + 1, to = line.find('\xA1', from)) {
                const std::string cell = line.substr(from, to - from);
                const std::size_t a = cell.find_first_not_of(' '), z = cell.find_last_not_of(' ');
                row.push_back(a == std::string::npos ? std::string() : cell.substr(a, z - a + 1));
            }
        }
        ASSERT_EQ(row.size(), 11u) << c.b << "x" << c.h << " layers " << c.layers << "\n" << text;
        EXPECT_EQ(row[1], c.size);
        EXPECT_EQ(row[2], "250");
        EXPECT_EQ(row[4], c.layers == 1 ? "1 \xD7 0.1660" : "2 \xD7 0.1660");
        EXPECT_EQ(row[5], "0.0040");
        EXPECT_EQ(row[6], c.rho) << c.b << "x" << c.h << " layers " << c.layers;
        EXPECT_EQ(row[7], c.ka) << c.b << "x" << c.h << " layers " << c.layers;
        EXPECT_EQ(row[8], c.f1) << c.b << "x" << c.h << " layers " << c.layers;
        EXPECT_EQ(row[9], c.fcc) << c.b << "x" << c.h << " layers " << c.layers;
        EXPECT_EQ(row[10], c.vf) << c.b << "x" << c.h << " layers " << c.layers;
    }
}

// The viewer's and the printer's ZUR tables give one row for one member.
// Column 1 loses its section kind: a kind the wrap has no rule for shows the
// polygon wording and "-" for ρf, Ka, f1, fcc and Vf in both, after its two
// layers and εf = min(0.5·0.013, 0.004) = 0.0040. The one-layer rows of the
// circle, the polygon and the panel (where the printed table's layer factor
// in fcc is 1 or plays no part) are the same text in both.
TEST_F(ZurColumnTableOnDemo, TheViewerAndThePrinterGiveOneRowPerMember) {
    model::ProjectModel& m = model::Model;
    m.NodeTable[model::MemberInStorey(m.ColumnTable[1].Number, m.ColumnDivisor)].Kind = 0;
    Wrap(model::VerticalRebarFileNo, 1, 2);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintZurColumnTables(); });
    virmon::ReportLineList shown;
    virmon::ReportZurColumnRetrofit(shown);
    const auto rowOf = [](const std::vector<std::string>& lines, const std::string& cell) {
        for (const std::string& line : lines)
            if (line.size() == 108 && line.rfind(cell, 0) == 0) return line;
        return std::string();
    };
    std::vector<std::string> viewerLines;
    for (const auto& [line, colour] : shown.lines) viewerLines.push_back(line);
    const std::vector<std::string> printedLines = Lines(text);
    const auto cellOf = [](const std::string& letter, std::int32_t number, std::int32_t divisor) {
        return ("\xA1" + common::ElementLetter(letter) + common::ElementName(number, divisor) + std::string(8, ' ')).substr(0, 8);
    };
    const std::string first = cellOf("S", m.ColumnTable[1].Number, m.ColumnDivisor);
    const std::string row = rowOf(printedLines, first);
    ASSERT_FALSE(row.empty()) << text;
    EXPECT_EQ(rowOf(viewerLines, first), row);
    EXPECT_EQ(row.substr(8, 8), "\xA1Polygon") << row;
    EXPECT_NE(row.find("\xA1 2 \xD7 0.5334\xA1" "0.0040\xA1      -\xA1     -\xA1      -\xA1      -\xA1      -\xA1"), std::string::npos)
        << row;
    std::vector<std::string> cells = {cellOf("S", m.ColumnTable[m.ColumnCount].Number, m.ColumnDivisor),
                                      cellOf("S", m.ColumnTable[m.ColumnTotal].Number, m.ColumnDivisor)};
    VM wall;
    rt::Get(model::PanelFileNo, 1, wall);
    cells.push_back(cellOf("P", m.BeamTable[wall.Get(VM::PanelLink)].Number, m.BeamDivisor));
    for (const std::string& cell : cells) {
        ASSERT_FALSE(rowOf(printedLines, cell).empty()) << cell << "\n" << text;
        EXPECT_EQ(rowOf(viewerLines, cell), rowOf(printedLines, cell)) << cell;
    }
}

// The confinement of the hinge sections, the viewer's and the printer's, on
// the demo's wrapped columns with product 1 at Ef = 25000 MPa (tf 0.5334 mm,
// εfu 0.013: εf = 0.004), fcm 160 and the project's 250 (cap 500):
//  - the circle D = 40, one layer: ρf = 4·0.5334/40 = 0.05334, f1 = 0.5·1·
//    0.05334·25000·10·0.004 = 26.67, fcc = 160·(1 + 2.4·26.67/160) = 224.01
//    in both (the layer factor is 1); εcc = 0.002·(1 + 15·0.16669^0.75) =
//    0.00983: the ties stay;
//  - a 30/30 column, two layers: Ka = 1 − 2·28²/2700 = 0.41926, ρf =
//    0.5334·2·120/900 = 0.14224, f1 = 0.5·0.41926·0.14224·1000 = 29.818;
//    the viewer's law fcc = 160 + 2.4·29.818 = 231.56 with εcc = 0.002·(1 +
//    15·0.18636^0.75) = 0.01051 (the ties stay), the printer's law counts
//    the layers again: fcc = 160 + 2·2.4·29.818 = 303.13, εcc = 0.02102
//    above 0.018, so its ties become equivalent ties (their area changes).
TEST_F(ZurColumnTableOnDemo, TheViewerAndThePrinterConfineOneSectionByOneLaw) {
    model::ProjectModel& m = model::Model;
    model::BarLibraries.ZurTable[1].Modulus = 25000;
    std::int32_t circle = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount && circle == 0; ++i)
        if (m.NodeTable[model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor)].Kind == 2) circle = i;
    ASSERT_GT(circle, 0);
    Wrap(model::VerticalRebarFileNo, circle, 1);
    Wrap(model::VerticalRebarFileNo, 1, 2);
    struct Case {
        std::int32_t column;
        int kind;
        double viewerFcc, printerFcc;
        bool printerTies;
    };
    for (const Case& c : {Case{circle, 2, 224.01, 224.01, false}, Case{1, 1, 231.56, 303.13, true}}) {
        VM col;
        VR bars;
        rt::Get(model::ColumnFileNo, c.column, col);
        rt::Get(model::VerticalRebarFileNo, c.column, bars);
        common::SetElementMaterial(m.ColumnTable[c.column].MaterialNumber);
        ASSERT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 160);
        const double b = m.ColumnTable[c.column].SizeX, h = c.kind == 2 ? b : m.ColumnTable[c.column].SizeY;
        ASSERT_EQ(b, c.kind == 2 ? 40 : 30);
        const virmon::ColumnConfinement shown =
            virmon::ColumnConfinementInputs(c.column, c.kind, b, h, bars, col, virmon::WrapLaw::HingeTable);
        VR printedBars = bars;
        const ColumnHingeSection printed = ColumnHingeSectionValues(c.column, col, printedBars);
        EXPECT_NEAR(shown.Fcc, c.viewerFcc, 0.01) << c.column;
        EXPECT_NEAR(printed.Fcc, c.printerFcc, 0.01) << c.column;
        const double diameter = bars.Get(VR::TieDiameter);
        EXPECT_DOUBLE_EQ(shown.TieAreaX, engineering::BarArea(shown.LegsCountX, diameter)) << c.column;
        EXPECT_EQ(printed.Aswx != engineering::BarArea(printed.Legs1, diameter), c.printerTies) << c.column;
    }
}

// No wrapped member: the title, the legend, the head and the closing line;
// y grows by 1 + 34 + 4·3 + 3 + 5.
TEST_F(ZurColumnTableOnDemo, EmptyTableKeepsItsFrame) {
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) Wrap(model::VerticalRebarFileNo, i, 0);
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) Wrap(model::PanelRebarFileNo, w, 0);
    const std::string text = PrintText([] {
        Engine.LineY = 20;
        PrintZurColumnTables();
        EXPECT_DOUBLE_EQ(Engine.LineY, 20 + 34 + 12 + 3 + 5);
    });
    EXPECT_EQ(Count(text, "\xA1S"), 0);
    EXPECT_NE(text.find("KOLONLARDA KULLANILAN ZUR"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
