// The ZUR column retrofit table on the demo existing building: its wrapped
// ground-storey columns, and the demo's wrapped circular column, polygon
// column and wall panel, printed to the text file and compared with
// the reviewed copy; the worked rows of the rectangle, the long rectangle
// and the circle checked by value.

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

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using VR = model::VerticalRebarRecord;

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
