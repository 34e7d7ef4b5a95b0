// The shear-wall shear check of the member chapters tab on the demo project
// (column-type walls of a rectangle and an L-shaped polygon, and the wall
// panels of the frame), to the text file and the graphic page file, checked
// against golden files reviewed by hand.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <string>

#include "beam_shear_fixture.h"
#include "named_setting_store.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_check.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/chapters/shear_punching/wall_shear_rows.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/page_file_texts.h"

namespace dralip::test {
namespace {

class GoldenWallShearTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallShearSpec(BeamShearFixture::Spec());
        return s;
    }
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        // Only the shear-wall chapter of the module: the beam shear chapter
        // of the same box group has its own golden files.
        ClearChapterRegistry();
        RegisterChapter("PrintWallShearCheck", [](double) { shear_punching::PrintWallShearCheck(); });
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
    static void ExpectWallGolden(const std::string& actualPath, const std::string& name) {
        ExpectGoldenFile(actualPath, "shear_punching", name);
    }
};

TEST_F(GoldenWallShearTest, TurkishTextFile) { ExpectWallGolden(Print("WALL.PRN"), "wall_shear_tr.PRN"); }

TEST_F(GoldenWallShearTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectWallGolden(Print("WALL.PRN"), "wall_shear_en.PRN");
}

TEST_F(GoldenWallShearTest, GraphicPageFile) { ExpectWallGolden(Print("WALL.GPR"), "wall_shear_tr.GPR"); }

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A kN project: every force column is 10 × its value in t, the head's unit
// " (kN)", the verdicts those of the same project in t.
TEST_F(GoldenWallShearTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.ForceUnitText = " (kN)";
    ExpectWallGolden(Print("KN.PRN"), "wall_shear_kn_en.PRN");
}

// The capacity-shear bound on, the collapse ratios in use with the capacity
// floor, the dynamic magnification as H1/H2 and the basement rule: the
// heading's option lines and the capped rows.
TEST_F(GoldenWallShearTest, TurkishTextFileWithTheBoundAndTheDynamicFactor) {
    auto& o = shear_punching::ShearPunchingSettings;
    o.WallShearCapOption = 1;
    o.CollapseFlags = 3;
    o.CollapseRatioX = 2.5;
    o.CollapseRatioY = 2.2;
    o.DynamicOptionCode = 3;
    o.BasementRuleCount = 1;
    o.BasementR = 1.5;
    ExpectWallGolden(Print("BOUND.PRN"), "wall_shear_bound_tr.PRN");
}

// ACI 318 in English: the code's formulas and its picture loaded into the
// page file (the Turkish version).
TEST_F(GoldenWallShearTest, AciGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    common::Materials.DesignCodeIndex = 3;
    ExpectWallGolden(Print("ACI.GPR"), "wall_shear_aci_en.GPR");
}

// Where the table breaks its page: before a wall's rows the chapter breaks
// when the line position lies less than 14 mm above the page bottom; a
// separator needs more than 16 mm.
using testing_support::PageFileText;

// The demo's chapter in the page file.
class WallShearPageBreakTest : public GoldenWallShearTest {
protected:
    // The chapter's texts in the page file on a page `height` mm high.
    std::vector<PageFileText> PrintPages(const std::string& name, double height) {
        const std::string path = dir.File(name);
        Engine.OutputMode = OutputGraphicFile;
        BeginNewOutputFile(path);
        Engine.UsablePageHeight = height;
        shear_punching::PrintWallShearCheck();
        FlushGraphicPage();
        rt::Close(OutputFileNumber);
        return testing_support::PageFileTexts(testing_support::ReadFile(path));
    }
    static bool Starts(const PageFileText& l, const std::string& head) { return l.Text.rfind(head, 0) == 0; }
};

// The Y row of the second wall ends at y; with the page bottom 13 mm below
// it no separator fits (13 < 16) and the next wall's page check finds
// y = bottom - 13, beyond bottom - 14: the bottom line, the page header, the
// table head (top line, header row, separator), then that wall's rows. With
// the bottom 14 mm below it the check finds y = bottom - 14, not beyond: no
// break, and still no room for the separator.
TEST_F(WallShearPageBreakTest, ThePageBreaksWithinFourteenMillimetresOfTheBottom) {
    const std::string yRow = "\xA1Hw/Lw";
    const std::vector<PageFileText> free = PrintPages("free.GPR", 10000);
    std::size_t second = 0, seen = 0;
    for (std::size_t i = 0; i < free.size() && seen < 2; ++i)
        if (Starts(free[i], yRow) && ++seen == 2) second = i;
    ASSERT_EQ(seen, 2u) << "the demo has fewer than three walls held as vertical members";
    ASSERT_LT(second + 2, free.size());
    ASSERT_TRUE(Starts(free[second + 1], "\xC3")) << "a separator between walls on a free page";
    const std::string nextRow = free[second + 2].Text;
    ASSERT_EQ(free[second + 2].Y, free[second].Y + 60);
    const double y = free[second].Y / 10.0;

    const std::vector<PageFileText> broken = PrintPages("broken.GPR", y + 13);
    std::size_t at = 0;
    while (at < broken.size() && broken[at].Text != free[second].Text) ++at;
    ASSERT_LT(at + 1, broken.size());
    EXPECT_EQ(broken[at].Y, free[second].Y);
    EXPECT_TRUE(Starts(broken[at + 1], "\xC0")) << broken[at + 1].Text;  // the bottom line
    std::size_t top = at + 2;
    while (top < broken.size() && !Starts(broken[top], "\xDA")) ++top;
    ASSERT_LT(top + 3, broken.size());
    EXPECT_NE(broken[top + 1].Text.find("Perde"), std::string::npos) << broken[top + 1].Text;
    EXPECT_TRUE(Starts(broken[top + 2], "\xC3"));
    EXPECT_EQ(broken[top + 3].Text, nextRow);
    bool header = false;
    for (std::size_t i = at + 2; i < top; ++i) header = header || Starts(broken[i], "SAYFA:");
    EXPECT_TRUE(header) << "the next page's header";
    EXPECT_LT(broken[top + 3].Y, broken[at].Y);

    const std::vector<PageFileText> kept = PrintPages("kept.GPR", y + 14);
    at = 0;
    while (at < kept.size() && kept[at].Text != free[second].Text) ++at;
    ASSERT_LT(at + 1, kept.size());
    EXPECT_EQ(kept[at + 1].Text, nextRow);
    EXPECT_EQ(kept[at + 1].Y, kept[at].Y + 30);
}

// The dispatchers reach the chapter itself.
TEST_F(GoldenWallShearTest, TheDispatchersReachTheChapter) {
    RegisterChapter("PrintWallShearCheck", [](double) { shear_punching::PrintWallShearCheck(); });
    const std::string text = testing_support::ReadFile(Print("DISPATCH.PRN"));
    EXPECT_NE(text.find("PERDELERİN KESME GÜVENLİK KONTROLU"), std::string::npos);
}

// The start-up registers the chapter under the name the dispatchers call.
TEST_F(SlabBeamFixture, StartUpRegistersTheWallShearChapter) { EXPECT_TRUE(ChapterRegistered("PrintWallShearCheck")); }

// Bv = H1/H2 between 1.3 and 2: the sign change of the storey forces (a
// storey's shear less the shear above) gives z.
TEST(WallDynamicMagnificationTest, TheRatioIsKeptBetweenTheBounds) {
    struct Case {
        std::vector<double> v;  // storeys 1..
        std::int32_t k;
        double expected;
    };
    model::Model = model::ProjectModel{};
    model::Model.StoreyCount = 4;
    for (int j = 0; j <= 4; ++j) model::Model.StoreyTable[j].Level = static_cast<float>(3 * j);
    // H1 = 2 × 12 / 3 = 8. Shears 5, 3, 2, 4 give the forces 2, 1, -2, 4:
    // they turn negative above storey 2, z = 6 + 3 × 1 / (1 + 2) = 7.
    const Case cases[] = {
        {{0, 0, 0, 0}, 1, 1.3},    // no sign change, k = 1: H2 = 0
        {{5, 3, 2, 4}, 1, 2.0},    // H2 = 3.5, 2.29 -> 2
        {{5, 3, 2, 4}, 4, 1.3},    // H2 = (9 + 7) / 2 = 8, 1 -> 1.3
        {{5, 3, 2, 4}, 3, 1.3},    // H2 = (6 + 7) / 2 = 6.5, 1.23 -> 1.3
        // H2 = (3 + 7) / 2 = 5, 8 / 5 = 1.6. The values themselves below
        // storey 3 (5, 3, -2, 4) would turn above storey 2 at
        // z = 6 + 3 x 3 / 5 = 7.8: H2 = 5.4 and 1.48.
        {{5, 3, 2, 4}, 2, 1.6},
    };
    for (const Case& c : cases) {
        std::vector<double> v(102, 0.0);
        for (std::size_t j = 0; j < c.v.size(); ++j) v[j + 1] = c.v[j];
        EXPECT_NEAR(shear_punching::DynamicMagnification(v.data(), nullptr, 4, c.k, false), c.expected, 1e-4) << c.k;
    }
    // H1 = 2/3 of the building height: in single precision for a panel's
    // stack only. With the top floor at 12.4 m, z = 6.2 + 3.1 / 3 and k = 2,
    // H2 = (3.1 + z) / 2 and Bv = H1 / H2 = 1.6 either way, but the wall held
    // as a vertical member keeps the double 2/3 × 12.4.
    for (int j = 0; j <= 4; ++j) model::Model.StoreyTable[j].Level = 3.1f * static_cast<float>(j);
    std::vector<double> v(102, 0.0);
    const double shears[] = {5, 3, 2, 4};
    for (std::size_t j = 0; j < 4; ++j) v[j + 1] = shears[j];
    const auto level = [](int j) { return static_cast<double>(model::Model.StoreyTable[j].Level); };
    const double z = level(2) + (level(3) - level(2)) * 1.0 / 3.0, H2 = (level(1) + z) / 2;
    EXPECT_DOUBLE_EQ(shear_punching::DynamicMagnification(v.data(), nullptr, 4, 2, false), 2.0 / 3.0 * level(4) / H2);
    EXPECT_DOUBLE_EQ(shear_punching::DynamicMagnification(v.data(), nullptr, 4, 2, true),
                     static_cast<float>(2.0 * level(4) / 3.0) / H2);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The printed page (a PDF of the member chapters tab): the heading, the
// wide figure below it, the tall figure at the right and the table.
TEST_F(GoldenWallShearTest, PrintedPageHoldsTheFiguresAndTheTable) {
    const std::string pdf = dir.File("walls.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    const std::string text = CommandOutput("pdftotext -f 1 -l 1 '" + pdf + "' - 2>/dev/null");
    ASSERT_NE(text.find("KESME G"), std::string::npos);
    const std::string png = dir.File("walls");
    CommandOutput("pdftoppm -f 1 -l 1 -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) image.save(QString::fromUtf8(keep));
    // Ink somewhere in a band of the page (mm), 10 pixels a millimetre.
    const auto ink = [&](double x1, double x2, double y1, double y2) {
        for (int x = static_cast<int>(x1 * 10); x < static_cast<int>(x2 * 10); x += 2)
            for (int y = static_cast<int>(y1 * 10); y < static_cast<int>(y2 * 10); y += 2)
                if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(ink(30, 100, 62, 85)) << "the wide figure";
    EXPECT_TRUE(ink(172, 196, 40, 90)) << "the tall figure";
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// A TBDY2018 project: the heading's friction formula with its clause, Vrh
// of the strength-based codes, Vfr with fctd·Ac and no µ·N, panels with N 0
// and the limit factors 1.2 D (walls) and D (panels).
class GoldenWallShearNewCodeTest : public GoldenWallShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenWallShearTest::Spec();
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(GoldenWallShearNewCodeTest, TurkishTextFileWithTheBound) {
    ASSERT_EQ(SeismicCodeIndex(), 6);
    shear_punching::ShearPunchingSettings.WallShearCapOption = 1;
    ExpectWallGolden(Print("TBDY.PRN"), "wall_shear_tbdy_tr.PRN");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The printed row: widths of the cells and the verdict marks; a wall
// without a shear area (no concrete bound, Vrh = 0) prints its zero
// strengths as numbers and fails when its shear exceeds them.
TEST(WallShearRowTextTest, CellsAndMarks) {
    model::Options.ForceUnitFactor = 1;
    shear_punching::WallShearRow r;
    r.Label = "\xA1P101   ";
    r.Direction = "\xA1 X  \xA1";
    r.Ln = 3, r.Bv = 1.5, r.Alpha = 1.25, r.N = 10, r.Ve = 20, r.Vr = 30, r.Vrh = 40, r.Vd = 15, r.Vfr = 50;
    EXPECT_EQ(shear_punching::WallShearRowText(r),
              "\xA1P101   \xA1 X  \xA1 3.00\xA1 1.50\xA1 1.25\xA1    10.000\xA1    20.000\xA1    30.000\xA1    40.000\xA1"
              "    15.000\xA1    50.000\xA1  \xF2 \xA1");
    r.Failed = true;
    EXPECT_NE(shear_punching::WallShearRowText(r).find("\xA1  \xF1 \xA1"), std::string::npos);
    r.Ln = 0.6, r.Vr = 0, r.Vrh = 0;
    EXPECT_EQ(shear_punching::WallShearRowText(r),
              "\xA1P101   \xA1 X  \xA1 0.60\xA1 1.50\xA1 1.25\xA1    10.000\xA1    20.000\xA1     0.000\xA1     0.000\xA1"
              "    15.000\xA1    50.000\xA1  \xF1 \xA1");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The combined tab's column punching box prints the chapter; no stand-in
// is reached.
TEST_F(GoldenWallShearTest, TheColumnPunchingBoxPrintsTheChapter) {
    shear_punching::RegisterShearPunchingChapters();
    std::filesystem::create_directories(dir.File("out"));
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(dir.File("out/COMBINED.GPR"), 2, message)) << message;
    EXPECT_NE(testing_support::ReadFile(dir.File("out/COMBINED.GPR")).find("KOLON ZIMBALAMA KONTROLU"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The factored gravity shear of a column-type wall takes the design's load
// factors under ultimate strength and 1 and 1 under working stresses, as the
// viewer's wall check does. X shears 10 t (G) and 5 t (Q), nothing else:
// VGQ = 15, VF = 1.4 x 10 + 1.6 x 5 = 22 (ultimate) or 15 (working
// stresses), and the row's Vd = max(VGQ, VF).
class WallShearGravityFactorsTest : public GoldenWallShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenWallShearTest::Spec();
        s.workingStress = WorkingStress();
        return s;
    }
    virtual bool WorkingStress() const { return false; }
    // Vd of the X row of the first rectangular wall that works in X.
    double GravityOnlyDesignShear() {
        using VM = model::VerticalMemberRecord;
        const auto& pm = model::Model;
        for (std::int32_t m = 1; m <= pm.ColumnCount; ++m) {
            VM r;
            rt::Get(model::ColumnFileNo, m, r);
            const std::int32_t divisor = std::max(pm.ColumnDivisor, 1);
            const std::int32_t n = pm.ColumnTable[m].Number % divisor;
            if ((r.Get(VM::WallDirection) & 1) == 0 || pm.NodeTable[n].Kind != 1) continue;
            for (int k = 1; k <= 22; ++k) {
                r.Set(VM::ShearX, k, 0.0f);
                r.Set(VM::ShearY, k, 0.0f);
            }
            r.Set(VM::ShearX, 1, 10.0f);
            r.Set(VM::ShearX, 2, 5.0f);
            rt::Put(model::ColumnFileNo, m, r);
            return shear_punching::ColumnWallShearRows(m).X.Vd;
        }
        ADD_FAILURE() << "no rectangular wall in X";
        return 0;
    }
};

class WallShearGravityFactorsWorkingStressTest : public WallShearGravityFactorsTest {
protected:
    bool WorkingStress() const override { return true; }
};

TEST_F(WallShearGravityFactorsTest, UltimateStrengthTakesTheDesignsLoadFactors) {
    ASSERT_EQ(common::Materials.DesignMethod, 1);
    EXPECT_NEAR(GravityOnlyDesignShear(), 22.0, 1e-4);
}

TEST_F(WallShearGravityFactorsWorkingStressTest, WorkingStressesTakeOneAndOne) {
    ASSERT_EQ(common::Materials.DesignMethod, 0);
    // The design's load factors stay those of ultimate strength.
    ASSERT_FLOAT_EQ(model::CodeTables.DesignDeadFactor, 1.4f);
    ASSERT_FLOAT_EQ(model::CodeTables.DesignLiveFactor, 1.6f);
    EXPECT_NEAR(GravityOnlyDesignShear(), 15.0, 1e-4);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The basement storeys' rule is the modal analysis's (the options' 29.10:
// its thousands switch it on, the rest / 10 is Rb, 1.5 when 0): with Rb
// below 2 the first storey's panels below the basement level take Bv = 1
// and α = 1, and the chapter's head says so.
struct BasementRuleCase {
    const char* name;
    const char* option;
    const char* headLine;  // "" when the rule is off
    const char* firstPanelFactors;
};

class BasementRuleWallShearTest : public GoldenWallShearTest, public ::testing::WithParamInterface<BasementRuleCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenWallShearTest::Spec();
        s.optionValues = std::string("29.10=") + GetParam().option;
        return s;
    }
};

TEST_P(BasementRuleWallShearTest, TheFirstPanelsFactorsAndTheHeadLine) {
    const BasementRuleCase& c = GetParam();
    common::Language.EnglishFlag = 1;
    const std::string text = testing_support::ReadFile(Print("RULE.PRN"));
    if (*c.headLine)
        EXPECT_NE(text.find(c.headLine), std::string::npos);
    else
        EXPECT_EQ(text.find("Base stories"), std::string::npos);
    const std::size_t row = text.find("\xA1P101   \xA1 X  \xA1 3.00\xA1");
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(text.substr(row + 20, 12), c.firstPanelFactors);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, BasementRuleWallShearTest,
    ::testing::Values(BasementRuleCase{"rb_not_given", "25000", " Base stories, Rb=   1.5  >> Bv=1", " 1.00\xA1 1.00\xA1"},
                      BasementRuleCase{"rb_1_2", "1012", " Base stories, Rb=   1.2  >> Bv=1", " 1.00\xA1 1.00\xA1"},
                      BasementRuleCase{"rb_2", "25020", "", " 1.50\xA1" "10.00\xA1"},
                      BasementRuleCase{"switched_off", "15", "", " 1.50\xA1" "10.00\xA1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// The demo's column-type walls and their stacks, with the earthquake end
// moments of every vertical member set to 0 unless a case names them.
class WallShearFactorsTest : public GoldenWallShearTest {
protected:
    void SetUp() override {
        GoldenWallShearTest::SetUp();
        if (HasFatalFailure()) return;
        saved = shear_punching::ShearPunchingSettings;
        for (std::int32_t r = 1; r <= model::Model.ColumnTotal; ++r) {
            VM v;
            rt::Get(model::ColumnFileNo, r, v);
            for (int c = 9; c <= 12; ++c)
                for (const model::CaseArray f : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY})
                    v.Set(f, c, 0.0f);
            rt::Put(model::ColumnFileNo, r, v);
        }
    }
    void TearDown() override {
        shear_punching::ShearPunchingSettings = saved;
        GoldenWallShearTest::TearDown();
    }
    // The first column-type wall that works in X only.
    std::int32_t WallInX() {
        for (std::int32_t m = 1; m <= model::Model.ColumnCount; ++m) {
            VM v;
            rt::Get(model::ColumnFileNo, m, v);
            if (v.Get(VM::WallDirection) == 1) return m;
        }
        return 0;
    }
    void Factors(std::int32_t m, double& aX, double& aY, double& Bv) {
        rt::Get(model::ColumnFileNo, m, model::WorkBuffers.Vertical[0]);
        shear_punching::WallShearFactors(m, aX, aY, Bv);
    }
    shear_punching::ShearPunchingSettingValues saved;
};

// Without earthquake moments a wall in X takes the overstrength 1.4 in X and
// 1 in Y and no limit shear; the collapse-load ratio lowers the 1.4 only
// when its flag is set and it is smaller.
TEST_F(WallShearFactorsTest, WithoutEarthquakeMomentsTheOverstrengthIsOnePointFour) {
    const std::int32_t m = WallInX();
    ASSERT_GT(m, 0);
    struct Case {
        int flags;
        double ratioX, alphaX;
    };
    const Case cases[] = {{0, 1.2, 1.4}, {1, 1.2, 1.2}, {1, 1.6, 1.4}, {1, 0, 1.4}, {2, 1.2, 1.4}};
    for (const Case& c : cases) {
        shear_punching::ShearPunchingSettings.CollapseFlags = c.flags;
        shear_punching::ShearPunchingSettings.CollapseRatioX = c.ratioX;
        double aX = 0, aY = 0, Bv = 0;
        Factors(m, aX, aY, Bv);
        EXPECT_DOUBLE_EQ(aX, c.alphaX) << c.flags << " " << c.ratioX;
        EXPECT_DOUBLE_EQ(aY, 1.0);
        EXPECT_EQ(shear_punching::WallShearFactorResult.LimitX, 0.0);
        EXPECT_EQ(shear_punching::WallShearFactorResult.LimitY, 0.0);
    }
}

// The limit shear at the storey of the largest moment: the earthquake of the
// wall's direction scaled by kX, the gravity shears as they are and 30 % of
// the other direction by kY when the wall takes the orthogonal share; the
// second-stage case replaces a smaller earthquake when its option is on.
TEST_F(WallShearFactorsTest, TheLimitShearAtTheStoreyOfTheLargestMoment) {
    const std::int32_t m = WallInX();
    ASSERT_GT(m, 0);
    VM v;
    rt::Get(model::ColumnFileNo, m, v);
    v.Set(VM::BottomMomentX, 9, 100.0f);
    const float shears[] = {0, 10, 5, 0, 0, 0, 0, 0, 0, 20, -30, 4, -6, 0, 0, 0, 50};
    for (int c = 1; c <= 16; ++c) v.Set(VM::ShearX, c, shears[c]);
    rt::Put(model::ColumnFileNo, m, v);
    const model::ColumnEntry& e = model::Model.ColumnTable[m];
    double kX = 1.2 * shear_punching::ShearPunchingSettings.OverstrengthD, kY = kX;
    if (SeismicCodeIndex() <= 5) {
        kX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0;
        kY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
    }
    const double orth = e.OrthogonalFlag != 0 ? 0.3 : 0;
    for (const int stage : {0, 1}) {
        shear_punching::ShearPunchingSettings.SecondStage = stage;
        double aX = 0, aY = 0, Bv = 0;
        Factors(m, aX, aY, Bv);
        // EX = |-30| (or |50|), |10 + 5| = 15, EY = |-6|.
        const double EX = stage == 1 ? 50 : 30;
        EXPECT_NEAR(shear_punching::WallShearFactorResult.LimitX, kX * EX + 15 + kY * orth * 6, 1e-4) << stage;
        EXPECT_EQ(shear_punching::WallShearFactorResult.LimitY, 0.0);
    }
}

// The friction steel of a panel is the longitudinal bars of the members at
// its two ends and the members tied to them, each As fy / 1000 / gamma s:
// three bars of 20 mm on each of two faces give 2 x 3 x 20² x 0.00785 =
// 18.84 cm² per member, whatever total the design record keeps.
TEST_F(GoldenWallShearTest, APanelsFrictionSteelIsTheBarsOfItsBoundaryMembers) {
    using B = model::BeamRecord;
    const model::ProjectModel& pm = model::Model;
    const std::int32_t divisor = std::max(pm.ColumnDivisor, 1);
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        VM pan;
        rt::Get(model::PanelFileNo, p, pan);
        B br;
        rt::Get(model::BeamFileNo, pan.Get(VM::PanelLink), br);
        std::vector<std::int32_t> members;
        for (const std::int32_t s : {std::int32_t(br.Get(B::StartColumn)), std::int32_t(br.Get(B::EndColumn))}) {
            if (s <= 0) continue;
            members.push_back(s);
            VM c;
            rt::Get(model::ColumnFileNo, s, c);
            if (c.Get(VM::LinkedMember) > 0) members.push_back(c.Get(VM::LinkedMember));
        }
        const auto rectangle = [&](std::int32_t c) { return pm.NodeTable[pm.ColumnTable[c].Number % divisor].Kind == 1; };
        if (members.empty() || !std::all_of(members.begin(), members.end(), rectangle)) continue;
        double expected = 0;
        for (const std::int32_t c : members) {
            VR r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            r.Set(VR::MainBarCount, std::int16_t{3});
            r.Set(VR::MainBarDiameter, std::int16_t{20});
            r.Set(VR::WebBarCount, std::int16_t{0});
            r.Set(VR::CaseSteelAreaX(1), 1.0f);
            rt::Put(model::VerticalRebarFileNo, c, r);
            common::SetElementMaterial(pm.ColumnTable[c].MaterialNumber);
            const auto& mat = common::Materials;
            expected += 18.84 * mat.SteelClassStrength[mat.CurrentSteelClass] / 1000 / mat.CurrentSteelFactor;
        }
        double alpha = 1, Bv = 1, hwlw = 1;
        std::int16_t cx = 9, cy = 11;
        shear_punching::PanelShearFactors(p, 0, alpha, Bv, cx, cy, hwlw);
        EXPECT_NEAR(shear_punching::WallShearFactorResult.PanelFriction, expected, 1e-3) << "panel " << p;
        return;
    }
    FAIL() << "no panel between rectangular columns";
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

// One panel row worked by hand: a slender demo panel above the basement
// storeys with its shears, axial forces and bars set, the capacity-design
// shear and the orthogonal share of every member on.
//   Vd  = |S1| + |S2| + |S(kS)| + 0.3 |O(kO)|
//   Vlim = |S1| + |S2| + kS |S(kS)| + 0.3 kO |O(kO)| (k = R / 2 of each direction)
//   Ve  = min(Vd α Bv, Vlim), Vlim raised to half the stack's limit shear
//         by the capacity floor (the other earthquake case's -60 in it)
//   Vr  = 0.65 fctd Ac / 1000 + fyd 0.00785 × 10² × ΣL / 20 / 1000,
//         ΣL = 200 (L + the outer support sizes), Ac = bw ΣL / 2
//   N   = 100 + 40 - 50 = 90 (the service combination's factors 1)
//   As  = 2 (6 × 16² + 10 × 10²) / 127.3, Vfr = Cf + µ (As fyd / 1000 + N)
TEST_F(GoldenWallShearTest, APanelRowWorkedByHand) {
    using B = model::BeamRecord;
    const model::ProjectModel& pm = model::Model;
    shear_punching::ShearPunchingSettingValues& o = shear_punching::ShearPunchingSettings;
    const shear_punching::ShearPunchingSettingValues saved = o;
    // The capacity-shear option and the collapse flags are the engineer's
    // named settings "ColumnWallShearFactorOption" and
    // "PanelWallShearOptionBits" in the settings store.
    NamedSettingStore store;
    const auto settings = [&](int flags) {
        store.Set("ColumnWallShearFactorOption", "1");
        store.Set("PanelWallShearOptionBits", std::to_string(flags));
        ASSERT_EQ(o.WallShearCapOption, 1);
        ASSERT_EQ(o.CollapseFlags, flags);
        o.OrthogonalComboBits = 128;
    };
    settings(0);
    ASSERT_LE(SeismicCodeIndex(), 5);
    ASSERT_EQ(o.ServiceDead, 1);
    ASSERT_EQ(o.ServiceLive, 1);
    ASSERT_EQ(o.ServiceSeismic, 1);
    bool checked = false;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount && !checked; ++p) {
        VM pan;
        rt::Get(model::PanelFileNo, p, pan);
        const std::int32_t line = pan.Get(VM::PanelLink);
        const model::BeamEntry& e = pm.BeamTable[line];
        const bool inX = e.LineAxis >= 2001;
        const model::CaseArray S = inX ? VM::ShearX : VM::ShearY, O = inX ? VM::ShearY : VM::ShearX;
        const float storeyLevel = pm.StoreyTable[e.Number / std::max(pm.BeamDivisor, 1)].Level;
        if ((inX ? pm.SeismicLoadLevel : pm.Setting7_6) + 0.5 > storeyLevel) continue;
        // The governing cases come from the stack's moments, which stay.
        double alpha = 1, Bv = 1, hwlw = 1;
        std::int16_t kEX = 9, kEY = 11;
        shear_punching::PanelShearFactors(p, 0, alpha, Bv, kEX, kEY, hwlw);
        if (hwlw <= 2) continue;
        const int kS = inX ? kEX : kEY, kO = inX ? kEY : kEX;
        // Own shears 5 (G), 3 (Q), 2 in the governing case and -60 in the
        // other; across 8 in the governing case and -12 in the other.
        const auto partner = [](int c) { return c % 2 == 1 ? c + 1 : c - 1; };
        for (int c = 1; c <= 22; ++c) pan.Set(S, c, 0.0f), pan.Set(O, c, 0.0f);
        pan.Set(S, 1, 5.0f), pan.Set(S, 2, 3.0f), pan.Set(S, kS, 2.0f), pan.Set(S, partner(kS), -60.0f);
        pan.Set(O, kO, 8.0f), pan.Set(O, partner(kO), -12.0f);
        // The earthquake axial forces of the panel's own direction.
        const int e1 = inX ? 9 : 11;
        for (int c = 1; c <= 12; ++c) pan.Set(VM::AxialForce, c, 0.0f);
        pan.Set(VM::AxialForce, 1, 100.0f);
        pan.Set(VM::AxialForce, 2, 40.0f);
        pan.Set(VM::AxialForce, e1, 30.0f);
        pan.Set(VM::AxialForce, e1 + 1, -50.0f);
        rt::Put(model::PanelFileNo, p, pan);
        VR bars;
        rt::Get(model::PanelRebarFileNo, p, bars);
        bars.Set(VR::TieDiameter, std::int16_t{10});
        bars.Set(VR::TieSpacing, std::int16_t{20});
        bars.Set(VR::TieSpacingConfined, std::int16_t{10});
        bars.Set(VR::MainBarCount, std::int16_t{6});
        bars.Set(VR::MainBarDiameter, std::int16_t{16});
        bars.Set(VR::WebBarCount, std::int16_t{10});
        bars.Set(VR::WebBarCode, std::int16_t{10});
        rt::Put(model::PanelRebarFileNo, p, bars);
        // The factors of the panel (their own Part), read as given.
        shear_punching::PanelShearFactors(p, 0, alpha, Bv, kEX, kEY, hwlw);
        ASSERT_EQ(kS, inX ? kEX : kEY);
        const double Cf = shear_punching::WallShearFactorResult.PanelFriction;
        const double LimP = shear_punching::WallShearFactorResult.LimitX;
        const double own = 2, cross = 8;
        const double Vd = 5 + 3 + own + 0.3 * cross;
        const double RX = common::MemberBehaviourFactorX(e.BehaviourFactor) / 2.0,
                     RY = common::MemberBehaviourFactorY(e.BehaviourFactor) / 2.0;
        const double kOwn = inX ? RX : RY, kOther = inX ? RY : RX;
        const double Vlim = 5 + 3 + kOwn * own + 0.3 * kOther * cross;
        B br;
        rt::Get(model::BeamFileNo, line, br);
        const double L = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                    common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
        const double whole = L + br.Get(B::StartSupportOuter) + br.Get(B::EndSupportOuter);
        double Ac = e.Width * whole * 100;
        for (long k = 1; pm.OpeningTable[k].V1 != 0; ++k)
            if (pm.OpeningTable[k].V2 == 2 && pm.OpeningTable[k].V1 == line) Ac -= e.Width * pm.OpeningTable[k].V4;
        common::SetElementMaterial(e.MaterialNumber);
        const auto& mat = common::Materials;
        const double fctd = 1.106 * std::sqrt(common::ConcreteStrength(mat.CurrentConcreteClass)) / common::MaterialFactor(5);
        const double fyd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
        const double Vr = 0.65 * fctd * Ac / 1000 + fyd * 0.00785 * 100 * std::nearbyint(whole * 200) / 20 / 1000;
        const double As = 2 * (6 * 256 + 10 * 100) / 127.3;
        const double Vfr = Cf + o.Friction * (As * fyd / 1000 + 90);

        // Bit value 2 of the collapse flags raises the limit to half the
        // limit shear of the panel's stack.
        double shown[3] = {0, 0, 0};
        for (const int flags : {0, 2}) {
            settings(flags);
            const double Ve = std::min(Vd * alpha * Bv, flags == 2 ? std::max(Vlim, LimP / 2) : Vlim);
            shear_punching::WallShearRow row;
            std::int32_t next = p;
            ASSERT_TRUE(shear_punching::PanelShearRow(p, next, row)) << p;
            EXPECT_NEAR(row.Vd, Vd, 1e-4) << p;
            EXPECT_NEAR(row.Ve, Ve, 1e-4) << p << " " << flags;
            shown[flags] = row.Ve;
            EXPECT_NEAR(row.Vr, Vr, 1e-3) << p;
            EXPECT_NEAR(row.N, 90, 1e-4) << p;
            EXPECT_NEAR(row.Vfr, Vfr, 1e-3) << p;
            EXPECT_EQ(row.Failed, Ve > Vr || Vd > Vfr) << p;
            EXPECT_DOUBLE_EQ(row.Alpha, alpha);
            EXPECT_DOUBLE_EQ(row.Bv, Bv);
        }
        EXPECT_GT(shown[2], shown[0]) << "the floor takes no part";
        // Without the capacity-shear option: Ve = max(Vd, 5 + 3 + γ 2 +
        // 0.3 × 8) = 12.4 (γ = 1 above Hw/Lw 2); bit value 1 of the collapse
        // flags caps it at |S(kS)| è = 2 × 3 = 6 with the collapse-load
        // ratio è = 3.
        for (const int flags : {0, 1}) {
            store.Set("ColumnWallShearFactorOption", "0");
            store.Set("PanelWallShearOptionBits", std::to_string(flags));
            ASSERT_EQ(o.WallShearCapOption, 0);
            o.OrthogonalComboBits = 128;
            o.CollapseRatioX = o.CollapseRatioY = 3;
            shear_punching::WallShearRow row;
            std::int32_t next = p;
            ASSERT_TRUE(shear_punching::PanelShearRow(p, next, row)) << p;
            EXPECT_NEAR(row.Vd, 12.4, 1e-4) << p;
            EXPECT_NEAR(row.Ve, flags == 1 ? 6 : 12.4, 1e-4) << p << " " << flags;
        }
        checked = true;
    }
    o = saved;
    EXPECT_TRUE(checked) << "no slender panel above the basement storeys";
}

// A panel whose opening runs its whole length has no shear area: no
// concrete share (0.65 fctd x 0 = 0) and no concrete bound (0.22 fcd x 0 =
// 0), so its strength is the web bars' alone, fyd x 0.00785 x 10² x
// (2 x the length in cm) / 20 / 1000 with bars of 10 mm every 20 cm. The row
// prints those strengths as numbers and its verdict like any other.
TEST_F(GoldenWallShearTest, APanelWithoutShearAreaPrintsItsStrengthsAndVerdict) {
    using B = model::BeamRecord;
    model::ProjectModel& pm = model::Model;
    std::int32_t p = 1;
    for (; p <= model::ResultFiles.PanelRecordCount; ++p) {
        shear_punching::WallShearRow row;
        std::int32_t next = p;
        if (shear_punching::PanelShearRow(p, next, row)) break;
    }
    ASSERT_LE(p, model::ResultFiles.PanelRecordCount) << "no panel with a row";
    VM pan;
    rt::Get(model::PanelFileNo, p, pan);
    const std::int32_t line = pan.Get(VM::PanelLink);
    const model::BeamEntry& e = pm.BeamTable[line];
    VR bars;
    rt::Get(model::PanelRebarFileNo, p, bars);
    bars.Set(VR::TieDiameter, std::int16_t{10});
    bars.Set(VR::TieSpacing, std::int16_t{20});
    bars.Set(VR::WebBarCode, std::int16_t{10});
    rt::Put(model::PanelRebarFileNo, p, bars);
    // Without outer support sizes the panel is its span between the axes,
    // a whole number of metres in the demo, so the opening takes all of it.
    B br;
    rt::Get(model::BeamFileNo, line, br);
    br.Set(B::StartSupportOuter, 0.0f);
    br.Set(B::EndSupportOuter, 0.0f);
    rt::Put(model::BeamFileNo, line, br);
    const double whole = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                    common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    ASSERT_EQ(whole, std::nearbyint(whole));
    long k = 1;
    while (pm.OpeningTable[k].V1 != 0) ++k;
    model::OpeningEntry& opening = pm.OpeningTable[k];
    opening.V1 = static_cast<std::int16_t>(line);
    opening.V2 = 2;
    opening.V4 = static_cast<std::int16_t>(std::nearbyint(whole * 100));
    shear_punching::WallShearRow row;
    std::int32_t next = p;
    ASSERT_TRUE(shear_punching::PanelShearRow(p, next, row));
    opening = model::OpeningEntry{};
    common::SetElementMaterial(e.MaterialNumber);
    const auto& mat = common::Materials;
    const double fyd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
    const double Vr = fyd * 0.00785 * 100 * std::nearbyint(whole * 200) / 20 / 1000;
    EXPECT_NEAR(row.Vr, Vr, 1e-3);
    EXPECT_EQ(row.Vrh, 0);
    EXPECT_EQ(row.Failed, row.Ve > row.Vr || row.Vd > row.Vfr);
    model::Options.ForceUnitFactor = 1;
    const std::string text = shear_punching::WallShearRowText(row);
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
    EXPECT_NE(text.find("\xA1     0.000\xA1"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 6), row.Failed ? "\xA1  \xF1 \xA1" : "\xA1  \xF2 \xA1") << text;
}

// The collapse-load ratio caps a slender panel's overstrength ratio only when
// it is given (above 0), as it does a vertical-member wall's: a ratio of 0
// with its flag set leaves â as it is instead of making it 0. The flag is
// bit value 1 of the named setting "PanelWallShearOptionBits" in the
// settings store.
TEST_F(GoldenWallShearTest, APanelsCollapseRatioCapsOnlyWhenGiven) {
    shear_punching::ShearPunchingSettingValues& o = shear_punching::ShearPunchingSettings;
    const shear_punching::ShearPunchingSettingValues saved = o;
    NamedSettingStore store;
    bool checked = false;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount && !checked; ++p) {
        store.Set("PanelWallShearOptionBits", "0");
        double alpha = 1, Bv = 1, hwlw = 1;
        std::int16_t kEX = 9, kEY = 11;
        shear_punching::PanelShearFactors(p, 0, alpha, Bv, kEX, kEY, hwlw);
        if (hwlw < 2 || alpha <= 1.05) continue;
        const double free = alpha;
        struct Case {
            double ratio, alpha;
        };
        for (const Case& c : {Case{0, free}, Case{1.05, 1.05}, Case{free + 1, free}}) {
            store.Set("PanelWallShearOptionBits", "1");
            ASSERT_EQ(o.CollapseFlags, 1);
            o.CollapseRatioX = o.CollapseRatioY = c.ratio;
            alpha = 1;
            shear_punching::PanelShearFactors(p, 0, alpha, Bv, kEX, kEY, hwlw);
            EXPECT_DOUBLE_EQ(alpha, c.alpha) << "panel " << p << " ratio " << c.ratio;
        }
        checked = true;
    }
    o = saved;
    EXPECT_TRUE(checked) << "no slender panel with a ratio above 1.05";
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

// Hw/Lw of a panel: Hw the level of its stack's top storey above the lower
// basement level (raised to Lw), Lw the longest line of the stack, its axis
// crossings plus its outer support sizes; mode 2 publishes both.
TEST_F(GoldenWallShearTest, APanelsHeightOverLengthIsThatOfItsStack) {
    using B = model::BeamRecord;
    const model::ProjectModel& pm = model::Model;
    const auto lengthOf = [&](std::int32_t r) {
        VM v;
        rt::Get(model::PanelFileNo, r, v);
        const std::int32_t line = v.Get(VM::PanelLink);
        const model::BeamEntry& e = pm.BeamTable[line];
        B br;
        rt::Get(model::BeamFileNo, line, br);
        return std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                          common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis)) +
               br.Get(B::StartSupportOuter) + br.Get(B::EndSupportOuter);
    };
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    const std::int32_t p = 1;
    double Lw = lengthOf(p);
    std::int32_t top = p;
    for (std::int32_t r = p, steps = 0; r > 0 && steps < 100; ++steps) {
        VM v;
        rt::Get(model::PanelFileNo, r, v);
        Lw = std::max<double>(Lw, lengthOf(r));
        top = r;
        r = v.Get(VM::MemberAbove);
    }
    for (std::int32_t r = p, steps = 0; r > 0 && steps < 100; ++steps) {
        VM v;
        rt::Get(model::PanelFileNo, r, v);
        Lw = std::max<double>(Lw, lengthOf(r));
        r = v.Get(VM::MemberBelow);
    }
    VM t;
    rt::Get(model::PanelFileNo, top, t);
    const std::int32_t topStorey = pm.BeamTable[t.Get(VM::PanelLink)].Number / std::max(pm.BeamDivisor, 1);
    const double basement = std::min(pm.SeismicLoadLevel, pm.Setting7_6);
    const double Hw = std::max<double>(pm.StoreyTable[topStorey].Level - basement, Lw);
    double alpha = 0, Bv = 0, hwlw = 0;
    std::int16_t cx = 0, cy = 0;
    shear_punching::PanelShearFactors(p, 2, alpha, Bv, cx, cy, hwlw);
    EXPECT_NEAR(hwlw, Hw / Lw, 1e-6);
    EXPECT_NEAR(shear_punching::WallShearFactorResult.LimitY, Lw, 1e-6);
    if (hwlw < 2) {
        EXPECT_NEAR(shear_punching::WallShearFactorResult.LimitX, Hw, 1e-6);
    }
}

// Without a seismic zone coefficient a panel keeps the values it starts
// with and a column-type wall its factors 1.
TEST_F(GoldenWallShearTest, WithoutAZoneCoefficientTheFactorsStayOne) {
    model::ProjectModel& pm = model::Model;
    const float zone = pm.ZoneCoefficient;
    pm.ZoneCoefficient = 0;
    double alpha = 0, Bv = 0, hwlw = 0;
    std::int16_t cx = 0, cy = 0;
    shear_punching::PanelShearFactors(1, 2, alpha, Bv, cx, cy, hwlw);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(hwlw, 1);
    EXPECT_EQ(cx, 9);
    EXPECT_EQ(cy, 11);
    EXPECT_EQ(shear_punching::WallShearFactorResult.LimitX, 1);
    EXPECT_EQ(shear_punching::WallShearFactorResult.LimitY, 1);
    bool wall = false;
    for (std::int32_t m = 1; m <= pm.ColumnTotal && !wall; ++m) {
        VM v;
        rt::Get(model::ColumnFileNo, m, v);
        if (v.Get(VM::WallDirection) == 0) continue;
        const shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
        EXPECT_EQ(rows.X.Alpha, 1);
        EXPECT_EQ(rows.Y.Alpha, 1);
        EXPECT_EQ(rows.X.Bv, 1);
        EXPECT_EQ(rows.Y.Bv, 1);
        wall = true;
    }
    EXPECT_TRUE(wall);
    pm.ZoneCoefficient = zone;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class WallShearOptionTest : public GoldenWallShearTest {
protected:
    void SetUp() override {
        GoldenWallShearTest::SetUp();
        saved = shear_punching::ShearPunchingSettings;
    }
    void TearDown() override {
        shear_punching::ShearPunchingSettings = saved;
        GoldenWallShearTest::TearDown();
    }
    // The lowest rectangular wall along X of the slender wall line (its
    // ".HCR" record names a critical height of two storeys above the
    // seismic base, which the lowest wall storey lies within).
    std::int32_t SlenderWallInX() {
        const model::ProjectModel& pm = model::Model;
        const std::int32_t divisor = std::max(pm.ColumnDivisor, 1);
        for (std::int32_t m = 1; m <= pm.ColumnCount; ++m) {
            VM v;
            rt::Get(model::ColumnFileNo, m, v);
            const model::ColumnEntry& e = pm.ColumnTable[m];
            if (v.Get(VM::WallDirection) != 1 || e.SizeY >= e.SizeX) continue;
            if (pm.NodeTable[e.Number % divisor].Kind != 1) continue;
            if (shear_punching::ColumnWallShearRows(m).Y.Label == "\xA1Hw/Lw>2") return m;
        }
        return 0;
    }
    shear_punching::ShearPunchingSettingValues saved;
};

// The shear-area option (the named setting "WallShearAreaOption", the
// engineer's value in the settings store) gives a rectangular wall 5/6 of
// its area: Vrh = 0.22 fcd b h / 1000 without it, 5/6 of that with it.
TEST_F(WallShearOptionTest, TheShearAreaOptionTakesFiveSixthsOfARectangle) {
    ASSERT_LE(SeismicCodeIndex(), 5);
    ASSERT_NE(common::Materials.DesignCodeIndex, 3);
    const std::int32_t m = SlenderWallInX();
    ASSERT_GT(m, 0);
    const model::ColumnEntry& e = model::Model.ColumnTable[m];
    common::SetElementMaterial(e.MaterialNumber);
    const double fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3);
    const double whole = 0.22 * fcd * e.SizeX * e.SizeY / 1000;
    NamedSettingStore store;
    for (const int option : {0, 1}) {
        store.Set("WallShearAreaOption", std::to_string(option));
        ASSERT_EQ(shear_punching::ShearPunchingSettings.WallShearAreaOption, option);
        const shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
        const double expected = option == 1 ? whole * 5 / 6 : whole;
        EXPECT_NEAR(rows.X.Vrh, expected, 1e-4) << option;
        EXPECT_NEAR(rows.Y.Vrh, expected, 1e-4) << option;
    }
}

// A node of section kind 0 is the plain rectangle: its wall takes the
// rectangle's bar counts and, under the shear-area option, 5/6 of its area,
// exactly as the same wall of kind 1 does (0.22 fcd b h / 1000 x 5/6).
TEST_F(WallShearOptionTest, AKindZeroWallIsTheRectangle) {
    const std::int32_t m = SlenderWallInX();
    ASSERT_GT(m, 0);
    model::ProjectModel& pm = model::Model;
    const model::ColumnEntry& e = pm.ColumnTable[m];
    const std::int32_t n = e.Number % std::max(pm.ColumnDivisor, 1);
    common::SetElementMaterial(e.MaterialNumber);
    const double fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass) / common::MaterialFactor(3);
    const double expected = 0.22 * fcd * e.SizeX * e.SizeY / 1000 * 5 / 6;
    NamedSettingStore store;
    store.Set("WallShearAreaOption", "1");
    const shear_punching::ColumnWallRows rectangle = shear_punching::ColumnWallShearRows(m);
    pm.NodeTable[n].Kind = 0;
    const shear_punching::ColumnWallRows kindZero = shear_punching::ColumnWallShearRows(m);
    pm.NodeTable[n].Kind = 1;
    EXPECT_NEAR(rectangle.X.Vrh, expected, 1e-4);
    EXPECT_NEAR(kindZero.X.Vrh, expected, 1e-4);
    EXPECT_NEAR(kindZero.Y.Vrh, expected, 1e-4);
    EXPECT_DOUBLE_EQ(kindZero.X.Vr, rectangle.X.Vr);
    EXPECT_DOUBLE_EQ(kindZero.Y.Vr, rectangle.Y.Vr);
    EXPECT_DOUBLE_EQ(kindZero.X.Vfr, rectangle.X.Vfr);
    EXPECT_DOUBLE_EQ(kindZero.Y.Vfr, rectangle.Y.Vfr);
}

// The shear-area option on the demo's L-shaped polygon wall (legs of 300
// and 200 cm, 25 cm thick: Ac = 300 x 25 + 175 x 25 = 11875 cm², 0.7 Ac =
// 8312.5), with the web shear areas of its ".COL" record set here. With the
// option on (the settings store's "WallShearAreaOption") and the two areas
// together above 0.7 Ac, each positive area is its direction's shear area;
// at or below 0.7 Ac, or with the option off, both keep Ac. The wall is
// C25 with the material factors 1.5: fcd = 250 / 1.5 = 166.667, fctd =
// 1.106 x √250 / 1.5 = 11.6583, so Vrh = 0.22 x 166.667 x A / 1000 and the
// concrete share of Vr, against the wall without the option, changes by
// 0.65 x 11.6583 x (A - 11875) / 1000:
//   A      7500     5000     3313     9000    11875
//   Vrh    275      183.3333 121.4767 330     435.4167
//   dVr   -33.1532 -52.0979 -64.8817 -21.7864  0
TEST_F(WallShearOptionTest, APolygonWallTakesItsWebShearAreasAboveSevenTenthsOfItsArea) {
    ASSERT_LE(SeismicCodeIndex(), 5);
    ASSERT_NE(common::Materials.DesignCodeIndex, 3);
    const model::ProjectModel& pm = model::Model;
    const std::int32_t divisor = std::max(pm.ColumnDivisor, 1);
    std::int32_t m = 0;
    // The polygon columns follow the plain ones in the column table.
    for (std::int32_t k = 1; k <= pm.ColumnTotal && m == 0; ++k) {
        VM v;
        rt::Get(model::ColumnFileNo, k, v);
        if (v.Get(VM::WallDirection) != 0 && pm.NodeTable[pm.ColumnTable[k].Number % divisor].Kind == 3) m = k;
    }
    ASSERT_GT(m, 0);
    common::SetElementMaterial(pm.ColumnTable[m].MaterialNumber);
    ASSERT_DOUBLE_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 250);
    ASSERT_DOUBLE_EQ(common::MaterialFactor(3), 1.5);
    ASSERT_DOUBLE_EQ(common::MaterialFactor(5), 1.5);
    VM stored;
    rt::Get(model::ColumnFileNo, m, stored);
    NamedSettingStore store;
    store.Set("WallShearAreaOption", "0");
    const shear_punching::ColumnWallRows whole = shear_punching::ColumnWallShearRows(m);
    struct Case {
        const char* option;
        float wx, wy;
        double VrhX, VrhY, dVrX, dVrY;
    };
    const Case cases[] = {
        {"1", 7500, 5000, 275, 183.3333, -33.1532, -52.0979},            // 12500 > 8312.5: the legs' areas
        {"1", 5000, 3312.5f, 435.4167, 435.4167, 0, 0},                  // 8312.5 = 0.7 Ac: kept
        {"1", 5000, 3313, 183.3333, 121.4767, -52.0979, -64.8817},       // 8313 > 8312.5
        {"1", 9000, 0, 330, 435.4167, -21.7864, 0},                      // Y not positive: keeps Ac
        {"0", 7500, 5000, 435.4167, 435.4167, 0, 0},                     // the option off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + std::to_string(c.wx) + " " + std::to_string(c.wy));
        store.Set("WallShearAreaOption", c.option);
        VM v = stored;
        v.Set(VM::TransferValue1, c.wx);
        v.Set(VM::TransferValue2, c.wy);
        rt::Put(model::ColumnFileNo, m, v);
        const shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
        rt::Put(model::ColumnFileNo, m, stored);
        EXPECT_NEAR(rows.X.Vrh, c.VrhX, 1e-4);
        EXPECT_NEAR(rows.Y.Vrh, c.VrhY, 1e-4);
        EXPECT_NEAR(rows.X.Vr - whole.X.Vr, c.dVrX, 1e-4);
        EXPECT_NEAR(rows.Y.Vr - whole.Y.Vr, c.dVrY, 1e-4);
    }
}

// Inside the critical height the end-zone hoops of a wall stand at
// min(10, B / 2); the 6Φ option (the named setting "WallSixPhiOption" in
// the settings store) lowers that to the whole part of 0.6 times
// the end bar diameter: 14 mm bars give 8 cm, and the end legs across the
// wall (4 (B - c), the only end legs that count with a zone coefficient)
// gain fyd Ah (1/8 - 1/10) of their length.
TEST_F(WallShearOptionTest, TheSixPhiOptionTightensTheEndHoopsInsideTheCriticalHeight) {
    const std::int32_t m = SlenderWallInX();
    ASSERT_GT(m, 0);
    ASSERT_NE(model::Model.ZoneCoefficient, 0);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, m, bars);
    bars.Set(VR::MainBarDiameter, std::int16_t{14});
    rt::Put(model::VerticalRebarFileNo, m, bars);
    const model::ColumnEntry& e = model::Model.ColumnTable[m];
    ASSERT_GE(e.SizeY / 2.0, 10.0);
    double VrY[2] = {0, 0};
    NamedSettingStore store;
    for (const int option : {0, 1}) {
        store.Set("WallSixPhiOption", std::to_string(option));
        ASSERT_EQ(shear_punching::ShearPunchingSettings.SixPhiOption, option);
        VrY[option] = shear_punching::ColumnWallShearRows(m).Y.Vr;
    }
    common::SetElementMaterial(e.MaterialNumber);
    const auto& mat = common::Materials;
    const double fyd = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
    const double dh = bars.Get(VR::TieDiameter);
    const double legs = 4 * (e.SizeY - shear_punching::ShearPunchingSettings.LongitudinalCover);
    EXPECT_NEAR(VrY[1] - VrY[0], fyd * 0.00785 * dh * dh * legs * (1.0 / 8 - 1.0 / 10) / 1000, 1e-6);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

// The first column-type wall working in X only that takes its factors
// (Hw/Lw above 2 by its ".HCR" record).
std::int32_t SlenderWallOfX() {
    const model::ProjectModel& pm = model::Model;
    for (std::int32_t m = 1; m <= pm.ColumnTotal; ++m) {
        VM v;
        rt::Get(model::ColumnFileNo, m, v);
        if (v.Get(VM::WallDirection) != 1) continue;
        if (shear_punching::ColumnWallShearRows(m).Y.Label == "\xA1Hw/Lw>2") return m;
    }
    return 0;
}

// The demo with the second-mode member values in its seismic results and
// option 30.3 set: the seismic option code 3 takes Bv as H1/H2 of the
// wall's stack from the storey values of case 21.
class GoldenWallShearSecondModeTest : public GoldenWallShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenWallShearTest::Spec();
        s.secondModeResults = true;
        s.optionValues = "30.3=1";
        return s;
    }
};

// The slender X wall of the demo stands in all five storeys, floors 3 m
// apart. Its storey values of case 21, bottom to top, are set to 40, 30, 20,
// 5, 10: the storey forces (a storey's value less the one above, the top's
// alone) are 10, 10, 15, -5, 10, which turn negative only above storey 3:
// z = 9 + 3 x 15 / (15 + 5) = 11.25. The largest value stands in storey 1,
// so H2 = (level 0 + z) / 2 = 5.625; H1 = 2 x 15 / 3 = 10 and
// Bv = 10 / 5.625 = 16 / 9 = 1.7778, within 1.3 and 2. (Taking the values
// themselves below storey 4, 40, 30, 20, -5, 10, would give z = 11.4 and
// Bv = 1.7544.)
TEST_F(GoldenWallShearSecondModeTest, TheSeismicOptionCodeTakesBvFromTheStack) {
    const shear_punching::ShearPunchingSettingValues& o = shear_punching::ShearPunchingSettings;
    ASSERT_EQ(o.DynamicOptionCode, 3);
    const int system = o.StructuralSystemCode;
    ASSERT_TRUE(system != 2 && system != 3 && system != 11);
    ASSERT_EQ(o.ExistingMode, 0);
    ASSERT_EQ(o.PerformanceRun, 0);
    ASSERT_LE(o.MinDynamicFactor, 1.3);
    const std::int32_t m = SlenderWallOfX();
    ASSERT_GT(m, 0);
    const model::ProjectModel& pm = model::Model;
    ASSERT_EQ(pm.StoreyCount, 5);
    for (int j = 0; j <= 5; ++j) ASSERT_FLOAT_EQ(pm.StoreyTable[j].Level, 3.0f * static_cast<float>(j)) << j;
    const std::int32_t divisor = std::max(pm.ColumnDivisor, 1);
    std::vector<std::int32_t> stack;
    {
        std::int32_t r = m;
        for (std::int32_t steps = 0; steps < 100; ++steps) {
            VM v;
            rt::Get(model::ColumnFileNo, r, v);
            if (v.Get(VM::MemberBelow) <= 0) break;
            r = v.Get(VM::MemberBelow);
        }
        for (std::int32_t steps = 0; r > 0 && steps < 100; ++steps) {
            stack.push_back(r);
            VM v;
            rt::Get(model::ColumnFileNo, r, v);
            r = v.Get(VM::MemberAbove);
        }
    }
    ASSERT_EQ(stack.size(), 5u);
    const float values[] = {40, 30, 20, 5, 10};
    for (std::size_t i = 0; i < stack.size(); ++i) {
        ASSERT_EQ(pm.ColumnTable[stack[i]].Number / divisor, static_cast<std::int32_t>(i) + 1);
        VM v;
        rt::Get(model::ColumnFileNo, stack[i], v);
        v.Set(VM::ShearX, 21, values[i]);
        rt::Put(model::ColumnFileNo, stack[i], v);
    }
    const shear_punching::ColumnWallRows rows = shear_punching::ColumnWallShearRows(m);
    EXPECT_NEAR(rows.X.Bv, 16.0 / 9.0, 1e-9);
    EXPECT_EQ(rows.Y.Bv, 1);
    EXPECT_NE(testing_support::ReadFile(Print("MODE.PRN")).find(" Bv=H1/H2 "), std::string::npos);
}

// The demo whose seismic report found the web-ratio relief condition (bit
// value 2 of the design flags word): walls take the least dynamic
// magnification in place of 1.5, as the viewer's wall checks do.
class GoldenWallShearReliefTest : public GoldenWallShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenWallShearTest::Spec();
        s.webRatioRelief = true;
        return s;
    }
};

TEST_F(GoldenWallShearReliefTest, TheReliefFlagTakesTheLeastDynamicMagnification) {
    const shear_punching::ShearPunchingSettingValues& o = shear_punching::ShearPunchingSettings;
    ASSERT_EQ(o.PerformanceRun, 1);
    ASSERT_LT(o.DynamicOptionCode, 3);
    ASSERT_NE(o.MinDynamicFactor, 1.5);
    const std::int32_t m = SlenderWallOfX();
    ASSERT_GT(m, 0);
    EXPECT_EQ(shear_punching::ColumnWallShearRows(m).X.Bv, o.MinDynamicFactor);
}

// Without the flag the same wall takes 1.5.
TEST_F(GoldenWallShearTest, WithoutTheReliefFlagAWallTakesOnePointFive) {
    ASSERT_EQ(shear_punching::ShearPunchingSettings.PerformanceRun, 0);
    const std::int32_t m = SlenderWallOfX();
    ASSERT_GT(m, 0);
    EXPECT_EQ(shear_punching::ColumnWallShearRows(m).X.Bv, 1.5);
}

}  // namespace
}  // namespace dralip::test

#include "dralip/startup/project_values.h"

namespace dralip::test {
namespace {

// Rows of the printed wall table whose label starts with `letter` ("S" a
// column-type wall's X row, "P" a panel's row).
int RowsOf(const std::string& text, char letter) {
    int n = 0;
    const std::string mark = std::string("\n\xA1") + letter;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++n;
    return n;
}

// The demo's ".COL" records with wall directions.
int ColumnWallRecords() {
    int n = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(VM::WallDirection) != 0) ++n;
    }
    return n;
}

struct ConcreteGateCase {
    const char* name;
    bool steelColumnWalls;
    bool steelPanels;
};
void PrintTo(const ConcreteGateCase& c, std::ostream* os) { *os << c.name; }

// The chapter walks the column-type walls only when the start-up counted a
// wall of concrete, of either kind. Material set 10 is made a steel set
// (kind 4: steel class 9), so a member of it is no concrete wall.
// - column walls and panels of steel: both counts 0, the walk goes straight
//   to the panels, and no panel of steel gets a row: no "S" and no "P" row;
// - column walls of steel, panels of concrete: the panel count is above 0,
//   so every wall record is walked as before and prints its X row;
// - both of concrete: the demo as it is.
class WallShearConcreteGateTest : public GoldenWallShearTest, public ::testing::WithParamInterface<ConcreteGateCase> {};

TEST_P(WallShearConcreteGateTest, TheChapterReadsTheCountsOfConcreteWalls) {
    const int walls = ColumnWallRecords();
    ASSERT_GT(walls, 0);
    const int concretePanels = StartFlags.ConcreteWallPanels;
    ASSERT_GT(concretePanels, 0);
    EXPECT_EQ(StartFlags.ConcreteWallColumns, walls);
    const int panelRows = RowsOf(testing_support::ReadFile(Print("ASIS.PRN")), 'P');
    ASSERT_GT(panelRows, 0);

    common::Materials.MaterialTable[10].V5 = 4;
    model::ProjectModel& pm = model::Model;
    if (GetParam().steelColumnWalls)
        for (std::int32_t c = 1; c <= pm.ColumnTotal; ++c) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            if (r.Get(VM::WallDirection) != 0) pm.ColumnTable[c].MaterialNumber = 10;
        }
    if (GetParam().steelPanels)
        for (std::int32_t p = 1; p <= static_cast<std::int32_t>(rt::LOF(model::PanelFileNo) / 900); ++p) {
            VM r;
            rt::Get(model::PanelFileNo, p, r);
            const std::int32_t line = r.Get(VM::PanelLink);
            if (pm.BeamTable.InRange(line)) pm.BeamTable[line].MaterialNumber = 10;
        }
    SetWallShearFlags();
    EXPECT_EQ(StartFlags.ConcreteWallColumns, GetParam().steelColumnWalls ? 0 : walls);
    EXPECT_EQ(StartFlags.ConcreteWallPanels, GetParam().steelPanels ? 0 : concretePanels);

    const std::string text = testing_support::ReadFile(Print("GATE.PRN"));
    const bool anyConcrete = !GetParam().steelColumnWalls || !GetParam().steelPanels;
    EXPECT_EQ(RowsOf(text, 'S'), anyConcrete ? walls : 0);
    EXPECT_EQ(RowsOf(text, 'P'), GetParam().steelPanels ? 0 : panelRows);
}

INSTANTIATE_TEST_SUITE_P(Demo, WallShearConcreteGateTest,
                         ::testing::Values(ConcreteGateCase{"AllOfSteel", true, true},
                                           ConcreteGateCase{"SteelColumnWalls", true, false},
                                           ConcreteGateCase{"AllOfConcrete", false, false}),
                         [](const ::testing::TestParamInfo<ConcreteGateCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The head's friction line and collapse-load line, with the engineer's values
// of the named settings "DesignConcreteFrictionFactor" and
// "PanelWallShearOptionBits" in the store. The demo's default concrete is
// C25 (250 kgf/cm²) with the material factor 1.5: fctd = 1.106·√250/1.5 =
// 17.487/1.5 = 11.658, printed "11.66". µ is written with a leading blank
// and no zero before the point; the collapse ratios (1.25 in X, 0.8 in Y)
// by "###0.0#".
struct HeadLineCase {
    const char* name;
    const char* friction;
    const char* bits;
    const char* frictionLine;
    bool collapseLine;
};
void PrintTo(const HeadLineCase& c, std::ostream* os) { *os << c.name; }

class WallShearHeadLineTest : public GoldenWallShearTest, public ::testing::WithParamInterface<HeadLineCase> {};

TEST_P(WallShearHeadLineTest, TheStoresFrictionAndCollapseBitsPickTheLines) {
    const HeadLineCase& c = GetParam();
    ASSERT_DOUBLE_EQ(common::ConcreteStrength(common::Materials.BeamColumnConcreteClass), 250);
    ASSERT_DOUBLE_EQ(common::MaterialFactor(5), 1.5);
    common::Language.EnglishFlag = 1;
    model::ResultFiles.PackedFactorB = 1.25;
    model::ResultFiles.PackedFactorA = 0.8;
    NamedSettingStore store;
    store.Set("DesignConcreteFrictionFactor", c.friction);
    store.Set("PanelWallShearOptionBits", c.bits);
    const std::string text = testing_support::ReadFile(Print("HEAD.PRN"));
    EXPECT_NE(text.find(std::string("\n") + c.frictionLine + "    fctd=11.66(kg/cm\xB2)\r\n"), std::string::npos);
    const std::size_t collapse = text.find("\n Buildings Collapse Load:\xE8=(Vu/Ve)x=1.25  \xE8=(Vu/Ve)y=0.8\r\n");
    EXPECT_EQ(collapse != std::string::npos, c.collapseLine);
    EXPECT_EQ(text.find("Collapse Load") != std::string::npos, c.collapseLine);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, WallShearHeadLineTest,
    ::testing::Values(HeadLineCase{"smooth", "0.8", "0", " \xB5 = .8 (smooth surface)", false},
                      HeadLineCase{"rough_from_0_9", "0.9", "1", " \xB5 = .9 (rought surface \xC8" "5mm)", true},
                      HeadLineCase{"rough_at_1", "1", "2", " \xB5 = 1 (rought surface \xC8" "5mm)", false},
                      HeadLineCase{"special_from_1_1", "1.1", "3", " \xB5 = 1.1 (special roughness)", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The ".SWL" records of panel p's stack, bottom to top.
std::vector<std::int32_t> PanelStack(std::int32_t p) {
    std::int32_t r = p;
    for (std::int32_t steps = 0; steps < 100; ++steps) {
        VM v;
        rt::Get(model::PanelFileNo, r, v);
        if (v.Get(VM::MemberBelow) <= 0) break;
        r = v.Get(VM::MemberBelow);
    }
    std::vector<std::int32_t> stack;
    for (std::int32_t steps = 0; r > 0 && steps < 100; ++steps) {
        stack.push_back(r);
        VM v;
        rt::Get(model::PanelFileNo, r, v);
        r = v.Get(VM::MemberAbove);
    }
    return stack;
}

// The first demo panel whose Hw/Lw is at least 2 and whose stack holds two
// storeys or more (slender), or whose Hw/Lw is below 2 (squat).
std::int32_t DemoPanel(bool slender) {
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        double alpha = 1, Bv = 1, hwlw = 1;
        std::int16_t cx = 9, cy = 11;
        shear_punching::PanelShearFactors(p, 0, alpha, Bv, cx, cy, hwlw);
        if (slender ? hwlw >= 2 && PanelStack(p).size() >= 2 : hwlw < 2) return p;
    }
    return 0;
}

// Writes the earthquake values of record r: cases 9 and 10 of `x`, 11 and
// 12 of `y`.
void SetEarthquakeCases(std::int32_t r, rt::LoadCaseField x, rt::LoadCaseField y, const float (&v)[4]) {
    VM rec;
    rt::Get(model::PanelFileNo, r, rec);
    rec.Set(x, 9, v[0]);
    rec.Set(x, 10, v[1]);
    rec.Set(y, 11, v[2]);
    rec.Set(y, 12, v[3]);
    rt::Put(model::PanelFileNo, r, rec);
}

// A slender panel takes its earthquake cases from the bottom moments of its
// stack: the running maxima start at 0, a case is taken only when its
// magnitude is strictly above the maximum so far, 9 tested before 10 and 11
// before 12, storey by storey from the bottom.
// - bottom 50/−80 (X), −60/60 (Y), the others 0: |−80| > 50 gives 10; 60 is
//   not above 60, so Y keeps 11;
// - bottom 100/10 and 5/7, top 20/90 and 30/30: X 100 first, then nothing
//   above it: 9; Y 5, then 7 (12), then 30 at the top (11), 30 again not
//   above: 11;
// - every moment 0: nothing is above 0, the cases stay 9 and 11.
struct MomentCase {
    const char* name;
    float bottom[4], top[4];
    std::int16_t caseX, caseY;
};
void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class PanelMomentCaseTest : public GoldenWallShearTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(PanelMomentCaseTest, TheLargestBottomMomentOfTheStackGoverns) {
    const MomentCase& c = GetParam();
    const std::int32_t p = DemoPanel(true);
    ASSERT_GT(p, 0) << "no slender panel of two storeys";
    const std::vector<std::int32_t> stack = PanelStack(p);
    const float zero[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < stack.size(); ++i)
        SetEarthquakeCases(stack[i], VM::BottomMomentX, VM::BottomMomentY,
                           i == 0 ? c.bottom : i + 1 == stack.size() ? c.top : zero);
    double alpha = 1, Bv = 1, hwlw = 1;
    std::int16_t cx = 0, cy = 0;
    shear_punching::PanelShearFactors(p, 0, alpha, Bv, cx, cy, hwlw);
    ASSERT_GE(hwlw, 2);
    EXPECT_EQ(cx, c.caseX);
    EXPECT_EQ(cy, c.caseY);
}

INSTANTIATE_TEST_SUITE_P(Demo, PanelMomentCaseTest,
                         ::testing::Values(MomentCase{"one_storey", {50, -80, -60, 60}, {0, 0, 0, 0}, 10, 11},
                                           MomentCase{"running_maximum", {100, 10, 5, 7}, {20, 90, 30, 30}, 9, 11},
                                           MomentCase{"no_moment", {0, 0, 0, 0}, {0, 0, 0, 0}, 9, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

// A squat panel takes its cases from the shears of its own record, case 10
// (12) when its magnitude is at least that of case 9 (11), whatever the
// moments: every bottom moment of the stack is set so that they alone would
// give 9 and 11 (100 against 1).
// - 3/−5 and 4/−4: 5 ≥ 3 gives 10, the tie 4 ≥ 4 gives 12;
// - −5/5 and −7/1: the tie gives 10, 1 < 7 gives 11;
// - 6/2 and 0/0: 2 < 6 gives 9, 0 ≥ 0 gives 12.
struct ShearCase {
    const char* name;
    float shears[4];
    std::int16_t caseX, caseY;
};
void PrintTo(const ShearCase& c, std::ostream* os) { *os << c.name; }

class PanelShearCaseTest : public GoldenWallShearTest, public ::testing::WithParamInterface<ShearCase> {};

TEST_P(PanelShearCaseTest, ASquatPanelTakesTheLargerShearTiesToTheSecondCase) {
    const ShearCase& c = GetParam();
    const std::int32_t p = DemoPanel(false);
    ASSERT_GT(p, 0) << "no squat panel";
    const float moments[4] = {100, 1, 100, 1};
    for (const std::int32_t r : PanelStack(p)) SetEarthquakeCases(r, VM::BottomMomentX, VM::BottomMomentY, moments);
    SetEarthquakeCases(p, VM::ShearX, VM::ShearY, c.shears);
    double alpha = 1, Bv = 1, hwlw = 1;
    std::int16_t cx = 0, cy = 0;
    shear_punching::PanelShearFactors(p, 0, alpha, Bv, cx, cy, hwlw);
    ASSERT_LT(hwlw, 2);
    EXPECT_EQ(cx, c.caseX);
    EXPECT_EQ(cy, c.caseY);
    EXPECT_EQ(alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Demo, PanelShearCaseTest,
                         ::testing::Values(ShearCase{"second_larger_and_tie", {3, -5, 4, -4}, 10, 12},
                                           ShearCase{"tie_and_first_larger", {-5, 5, -7, 1}, 10, 11},
                                           ShearCase{"first_larger_and_zero", {6, 2, 0, 0}, 9, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The table's header row as it stands under either printer font: the
// Turkish row keeps the "ö" (0xF6) of "Yön" even with the English font,
// whose conversion would turn it into "o"; the English row has no letter to
// convert. Each ends with the project's force unit text " (t)".
struct HeaderRowCase {
    const char* name;
    int english;
    int fontRow;
    const char* row;
};
void PrintTo(const HeaderRowCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* TurkishHeaderRow =
    "\xA1 Perde \xA1 Y\xF6n\xA1  Ln \xA1  Bv \xA1  \xE2  \xA1     N    \xA1     Vd   \xA1     Vr   \xA1    Vrh   "
    "\xA1    Vfd   \xA1    Vfr   \xA1    \xA1 (t)";
constexpr const char* EnglishHeaderRow =
    "\xA1S. Wall\xA1" "Dir.\xA1  Ln \xA1  Bv \xA1  \xE2  \xA1     N    \xA1     Vd   \xA1     Vr   \xA1    Vrh   "
    "\xA1    Vfd   \xA1    Vfr   \xA1    \xA1 (t)";

class WallShearHeaderRowTest : public GoldenWallShearTest, public ::testing::WithParamInterface<HeaderRowCase> {};

TEST_P(WallShearHeaderRowTest, TheHeaderRowIsPrintedAsItStands) {
    const HeaderRowCase& c = GetParam();
    common::Language.EnglishFlag = c.english;
    ASSERT_EQ(model::Options.ForceUnitText, " (t)");
    // The job picks the font of the language; the chapter runs under the
    // case's font instead.
    const int fontRow = c.fontRow;
    ClearChapterRegistry();
    RegisterChapter("PrintWallShearCheck", [fontRow](double) {
        Engine.PrinterFontRow = fontRow;
        shear_punching::PrintWallShearCheck();
    });
    const std::string text = testing_support::ReadFile(Print("HEADER.PRN"));
    Engine.PrinterFontRow = 0;
    EXPECT_NE(text.find(std::string("\n") + c.row + "\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\xA1 Yon\xA1"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, WallShearHeaderRowTest,
    ::testing::Values(HeaderRowCase{"turkish_turkish_font", 0, 0, TurkishHeaderRow},
                      HeaderRowCase{"turkish_english_font", 0, 1, TurkishHeaderRow},
                      HeaderRowCase{"english_turkish_font", 1, 0, EnglishHeaderRow},
                      HeaderRowCase{"english_english_font", 1, 1, EnglishHeaderRow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dralip::test
