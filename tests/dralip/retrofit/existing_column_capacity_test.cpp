// The existing column capacity chapter on the retrofit demo: its storey
// tables and capacity tables against golden files reviewed by hand, the
// values worked by hand, and the rules of the capacity table.

#include <cmath>
#include <tuple>

#include "../chapters/golden_files.h"
#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/retrofit/existing_column_capacity.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/retrofit_capacity_services.h"
#include "dralip/chapters/joints/joint_column_capacities.h"
#include "platform/print/printer.h"
#include "retrofit_fixture.h"
#include <filesystem>

namespace dralip::test {
namespace {

class ExistingColumnCapacityTest : public RetrofitFixture {
protected:
    std::string Chapter(const std::string& name) {
        const std::string path = dir.File(name);
        const bool text = name.size() > 4 && name.substr(name.size() - 4) == ".PRN";
        testing_support::WriteFile(path, text ? PrintText([] { retrofit::PrintExistingColumnCapacity(); })
                                              : PrintGraphic([] { retrofit::PrintExistingColumnCapacity(); }));
        return path;
    }
    static std::string Row(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(ExistingColumnCapacityTest, TurkishTextFile) { ExpectGoldenFile(Chapter("ECC.PRN"), "retrofit", "existing_columns_tr.PRN"); }

TEST_F(ExistingColumnCapacityTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGoldenFile(Chapter("ECC.PRN"), "retrofit", "existing_columns_en.PRN");
}

TEST_F(ExistingColumnCapacityTest, TurkishGraphicPageFile) {
    ExpectGoldenFile(Chapter("ECC.GPR"), "retrofit", "existing_columns_tr.GPR");
    EXPECT_GT(ChapterIndexList[retrofit::ExistingColumnCapacityChapter].StartPage, 0);
}

// Column 1 of the demo: 30 x 50 with 4 bars of 16 mm per face, no web bars:
// Ac = 1500, As,m = 0.00785 x 2 x 4 x 256 = 16.08, bar text 2x4ø16; the
// largest shear |V9| + |V1 + V2 + V8| = 3 + 1.5 = 4.5 t beats
// |1.4 x 1 + 1.6 x 0.5| = 2.2. The circular column R=40: Ac = 1256.64.
TEST_F(ExistingColumnCapacityTest, HandWorkedRows) {
    const std::string text = testing_support::ReadFile(Chapter("ECC.PRN"));
    const std::string s101 = Row(text, "¡S101");
    EXPECT_NE(s101.find("30×50   ¡    1500¡2×4ø16           ¡  16.08¡"), std::string::npos) << s101;
    EXPECT_NE(s101.find("¡     4.5¡\r"), std::string::npos) << s101;
    const std::string circle = Row(text, "R=40");
    EXPECT_NE(circle.find("¡    1257¡2ø12"), std::string::npos) << circle;
    // A new column (material 0) and a column without its survey record
    // (never the bars of the column read before) are left out.
    EXPECT_TRUE(Row(text, "¡S102").empty());
    EXPECT_TRUE(Row(text, "¡S105").empty());
    EXPECT_FALSE(Row(text, "¡S106").empty());
    EXPECT_NE(text.find("¡Polygon ¡"), std::string::npos);
}

// A section without area prints no bar ratio ("-"), never an error (its
// zero width and area print as blanks, as the number patterns print 0).
TEST_F(ExistingColumnCapacityTest, ASectionWithoutAreaHasNoRatio) {
    model::Model.ColumnTable[1].SizeX = 0;
    const std::string text = testing_support::ReadFile(Chapter("ECC.PRN"));
    const std::string s101 = Row(text, "¡S101");
    EXPECT_NE(s101.find("¡×50     ¡        ¡2×4ø16           ¡  16.08¡  9.23¡     -¡     30.8¡     0.0¡"), std::string::npos) << s101;
}

// An order list filled to its last position without an end entry: the
// storey table stops there, after 30,000 rows.
TEST_F(ExistingColumnCapacityTest, AnOrderListWithoutItsEndStopsAtItsLastPosition) {
    for (int k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) Engine.MemberOrderList[k] = 1;
    const std::string text = PrintText([] { retrofit::PrintStoreyColumnCapacity(1); });
    std::size_t rows = 0;
    for (std::size_t at = text.find("¡S101"); at != std::string::npos; at = text.find("¡S101", at + 1)) ++rows;
    EXPECT_EQ(rows, 30000u);
    EXPECT_NE(text.find("Nmax="), std::string::npos);
}

// On the printer, through the tab's dispatcher with box 12 ticked (as the
// select-all button ticks it while hidden): the chapter's tables in the PDF.
TEST_F(ExistingColumnCapacityTest, ThePrinterPageThroughTheTab) {
    const std::string pdf = dir.File("RETROFIT.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    Choices.Check4[12] = 1;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJob(4));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("MEVCUT DONATI"), std::string::npos) << text;
    EXPECT_NE(text.find("16.08"), std::string::npos) << text;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

// The project's corrosion of the existing column bars (25 %, header value
// 6.6 of the project text): column 1's 2 x 4 bars of 16 mm give As,m =
// 0.00785 x 2 x 0.75 x 4 x 256 = 12.06 cm²; a polygon column's bar groups
// are not reduced.
class ExistingColumnsCorrodedTest : public ExistingColumnCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = ExistingColumnCapacityTest::Spec();
        spec.headerValues = "6.6=25";
        return spec;
    }
};

TEST_F(ExistingColumnsCorrodedTest, TheCorrosionReducesTheBarsOfRectangularColumnsOnly) {
    const std::string text = testing_support::ReadFile(Chapter("ECC.PRN"));
    EXPECT_NE(text.find("korozyon oran\xFD   %  : 25"), std::string::npos);
    const std::string s101 = Row(text, "\xA1S101");
    EXPECT_NE(s101.find("\xA1" "2\xD7" "4\xF8" "16           \xA1  12.06\xA1"), std::string::npos) << s101;
    const std::string polygon = Row(text, "\xA1Polygon \xA1");
    ASSERT_FALSE(polygon.empty());
    model::Model.Setting6_6 = 0;
    const std::string plain = testing_support::ReadFile(Chapter("ECC0.PRN"));
    EXPECT_NE(Row(plain, "\xA1S101").find("  16.08\xA1"), std::string::npos);
    EXPECT_EQ(Row(plain, "\xA1Polygon \xA1"), polygon);
}

TEST(ExistingColumnRules, CorrosionAndAxialLimit) {
    EXPECT_EQ(retrofit::CorrosionFactor(0), 1.0f);
    EXPECT_EQ(retrofit::CorrosionFactor(-5), 1.0f);
    EXPECT_FLOAT_EQ(retrofit::CorrosionFactor(25), 0.75f);
}

// The governing combination: the largest |Md / Mr|, 10 where Mr is not
// above 0, the earlier one on a tie, the first when all are 0.
TEST(ExistingColumnRules, GoverningCombination) {
    const std::tuple<std::array<double, 3>, std::array<double, 3>, int> cases[] = {
        {{10, 10, 10}, {1, 5, 5}, 2},    // 0.1, 0.5, 0.5: the earlier of the tie
        {{0, 0, 0}, {0, 0, 0}, 1},       // every capacity 0: 10 each, the first
        {{10, 0, 10}, {20, 1, 30}, 2},   // no capacity: 10 beats 2 and 3
        {{10, 10, 10}, {0, 0, 0}, 1},    // all ratios 0
        {{10, 10, -4}, {1, 2, 1}, 3},    // a negative capacity competes with 10
    };
    for (const auto& [mr, md, expected] : cases) {
        retrofit::ColumnCapacityTable t;
        for (int k = 1; k <= 3; ++k) {
            t.Value[2][k] = mr[static_cast<std::size_t>(k - 1)];
            t.Value[3][k] = md[static_cast<std::size_t>(k - 1)];
        }
        EXPECT_EQ(retrofit::GoverningCombination(t), expected) << mr[0] << " " << md[0];
    }
}

// The guarded ratios print 0 for a numerator of 0 and 100 for a divisor of
// 0; the axial ratio keeps its sign (tension raises no flag).
TEST(ExistingColumnRules, GuardedRatiosAndExplanation) {
    EXPECT_EQ(retrofit::GuardedRatio(0, 0, true), 0);
    EXPECT_EQ(retrofit::GuardedRatio(3, 0, true), 100);
    EXPECT_EQ(retrofit::GuardedRatio(-3, 2, true), 1.5);
    EXPECT_EQ(retrofit::GuardedRatio(-3, 2, false), -1.5);
    common::Language = common::LanguageState{};
    const std::tuple<double, double, double, std::string> cases[] = {
        {0.5, 0.5, 0.5, "      ò         ¡"},
        {1.2, 0.5, 0.5, "N       YETERSIZ¡"},
        {0.5, 1.0, 1.01, "Mr      YETERSIZ¡"},
        {1.01, 100, 0, "N,Mr    YETERSIZ¡"},
        {-2, 0.5, 0.5, "      ò         ¡"},
    };
    for (const auto& [n, x, y, expected] : cases)
        EXPECT_EQ(retrofit::CapacityExplanation(n, x, y), expected) << n << " " << x << " " << y;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The storey capacity table with the existing columns' capacity tables:
// S101 (30 x 50, 4 bars of 16 mm per face, fcd 106.7, fyd 1913) at its
// governing force 15.0 t (the load cases hold the analysis cases alone, no
// design combination): about As fyd (d - d') + N (h/2 - a/2) = 8.04 x 1913
// x 44 + 15000 x 22 = 10.1 t·m bending over its 50 cm, 5.4 over its 30 cm;
// the tables hold the existing column's work records row by row.
TEST_F(ExistingColumnCapacityTest, TheCapacityColumnsComeFromTheExistingColumn) {
    const std::string text = testing_support::ReadFile(Chapter("ECC.PRN"));
    const std::size_t table = text.find("KAT MEVCUT KOLON KAPAS");
    ASSERT_NE(table, std::string::npos);
    const std::string s101 = Row(text.substr(table), "¡S101");
    EXPECT_NE(s101.find("¡    15.1¡     0.0¡     5.4¡    15.0¡     0.0¡    10.1¡  0.164¡"), std::string::npos) << s101;
    retrofit::ColumnCapacityTable x, y;
    double area = -1;
    retrofit::StrongColumnRatioExisting(1, x, y, area);
    EXPECT_EQ(area, -1);  // a rectangle leaves the caller's area
    const auto& X = joints::JointCapacityWork.ExistingCapacityX;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(x.Value[1][k], X[6 + k]);
        EXPECT_EQ(x.Value[2][k], X[12 + k]);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(x.Value[3][k], X[18 + k]);
    const int j = retrofit::GoverningCombination(y);
    EXPECT_NEAR(y.Value[1][j] / 1000, 15.04, 0.05);
    EXPECT_NEAR(y.Value[2][j], 10.11, 0.05);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's third storey holds the failing rows of the capacity table:
// S306 with design moments of 20 t·m over Mr 3.1 (20 / 3.1027 = 6.446:
// "Mr"), S307 at 88 t over Nmax 0.6 x 160 x 900 / 1000 = 86.4 (1.019: "N"),
// S308 both (20 / 0.2977 = 67.17); the storey's moment sums then fall short
// ("<": 22.0 against 40.1) while its axial sum does not (">").
TEST_F(ExistingColumnCapacityTest, FailingRowsAndStoreySums) {
    const std::string text = testing_support::ReadFile(Chapter("ECC.PRN"));
    const std::size_t table = text.find("3. KAT MEVCUT KOLON KAPAS");
    ASSERT_NE(table, std::string::npos);
    const std::string part = text.substr(table);
    EXPECT_NE(Row(part, "¡S306").find("  0.293¡   6.446¡   6.447¡Mr      YETERSIZ¡"), std::string::npos) << Row(part, "¡S306");
    EXPECT_NE(Row(part, "¡S307").find("¡    88.0¡     0.0¡     0.3¡    88.0¡     0.0¡     0.3¡  1.019¡"), std::string::npos)
        << Row(part, "¡S307");
    EXPECT_NE(Row(part, "¡S307").find("¡N       YETERSIZ¡"), std::string::npos) << Row(part, "¡S307");
    EXPECT_NE(Row(part, "¡S308").find("  1.019¡  67.174¡  67.174¡N,Mr    YETERSIZ¡"), std::string::npos) << Row(part, "¡S308");
    EXPECT_NE(part.find("   Nmax=  1243.8> Nd,max=   303.0"), std::string::npos);
    EXPECT_NE(part.find("   Mr,x=    22.0< Md,x=    40.1"), std::string::npos);
    EXPECT_NE(part.find("   Mr,y=    22.5< Md,y=    40.3"), std::string::npos);
}

// The retrofit building under TDY97: the axial limit is half the concrete
// force (legend "0,5"; S101 Nmax = 0.5 x 160 x 1500 / 1000 = 120.0, S307
// 88 / (0.5 x 160 x 900 / 1000) = 88 / 72 = 1.222), and the tab shows the
// member performance report's box in the colour of box 0.
class ExistingColumnsTdy97Test : public ExistingColumnCapacityTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = ExistingColumnCapacityTest::Spec();
        spec.seismicCode = 1;
        return spec;
    }
};

TEST_F(ExistingColumnsTdy97Test, HalfTheConcreteForceLimitsTheAxialForce) {
    ASSERT_EQ(retrofit::AxialLimitFactor(), 0.5);
    const std::string text = testing_support::ReadFile(Chapter("ECC.PRN"));
    EXPECT_NE(text.find(" Nmax   = 0,5 . fck . Ac"), std::string::npos);
    EXPECT_EQ(text.find("0,6 . fck"), std::string::npos);
    EXPECT_NE(Row(text, "¡S101").find("¡    166.8¡   120.0¡"), std::string::npos) << Row(text, "¡S101");
    const std::size_t table = text.find("3. KAT MEVCUT KOLON KAPAS");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(Row(text.substr(table), "¡S307").find("  1.222¡"), std::string::npos) << Row(text.substr(table), "¡S307");
    ShowPrintSelection();
    PRNSEC& d = SelectionDialog();
    d.SetTab(4);
    EXPECT_TRUE(d.Check4[12].Visible());
    EXPECT_EQ(d.Check4[12].ForeColor(), d.Check4[0].ForeColor());
    d.Hide();
}

}  // namespace
}  // namespace dralip::test
