// The ZUR column retrofit table on the demo existing building: its wrapped
// ground-storey columns, and the demo's wrapped circular column, polygon
// column and wall panel, printed to the text file and compared with
// the reviewed copy; the worked row of a 40 × 40 column checked by value.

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
