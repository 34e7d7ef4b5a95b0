// The beam shear and torsion chapter on the demo building with its beam
// torsions and stirrups: one row per beam run, by TS500, ACI 318 and BS 8110,
// in Turkish, English and kN, against golden files reviewed by hand; the
// rows' values worked by hand for one beam; the chapter from its tab boxes.

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../../print_fixture.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "dralip/chapters/member_checks/beam_shear_torsion.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/chapters/member_checks/shear_torsion_row.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using member_checks::ShearTorsionRow;

class ShearTorsionTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamTorsion = s.beamDetails = s.shearTorsionRows = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintBeamShearTorsion")); }
    std::string Text() { return PrintText(Chapter); }
    static void UseAci() {
        model::Options.Value[22][2] = 3;
        common::Materials.DesignCodeIndex = 3;
    }
    static ShearTorsionRow Row(std::int32_t beam) {
        member_checks::LoadShearTorsionValues();
        return member_checks::BeamShearTorsionRow(beam);
    }
    // Rows of the table: the lines that begin with the rule and a beam letter.
    static std::vector<std::string> TableRows(const std::vector<std::string>& lines, char letter) {
        std::vector<std::string> rows;
        for (const std::string& l : lines)
            if (l.size() > 2 && l[0] == '\xA1' && l[1] == letter && l[2] != 'i' && l[2] != 'e') rows.push_back(l);
        return rows;
    }
};

TEST_F(ShearTorsionTest, TurkishTextFile) {
    const std::string path = dir.File("shear_torsion_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_tr.PRN");
}

TEST_F(ShearTorsionTest, EnglishKilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.StressUnitFactor = 0.1f;
    model::Options.StressUnitText = " (N/mm²)";
    model::Options.MomentUnitText = "(kNm)";
    const std::string path = dir.File("shear_torsion_en_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_en_kn.PRN");
}

TEST_F(ShearTorsionTest, AciTextFile) {
    UseAci();
    const std::string path = dir.File("shear_torsion_aci.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_aci.PRN");
}

TEST_F(ShearTorsionTest, GraphicPageFile) {
    Engine.CurrentTab = 2;
    const std::string path = dir.File("shear_torsion_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "member_checks", "shear_torsion_tr.GPR");
    EXPECT_EQ(ChapterIndexList[member_checks::ShearTorsionOtherTabChapter].StartPage, 1);
    EXPECT_EQ(ChapterIndexList[member_checks::ShearTorsionChapter].StartPage, 0);
    EXPECT_NE(ChapterIndexList[member_checks::ShearTorsionOtherTabChapter].Title.find("BURULMA"), std::string::npos);
}


// Storey 2's middle X line of the demo (30 × 50 cm, cover 2.5 cm, C25 with
// γc 1.5, stirrups ø8 S420 with γs 1.15) worked by hand: fctd =
// 1.106·√250/1.5 = 11.658, d = 47.5, Vcr = 0.65·11.658·30·47.5/1000 =
// 10.798 t, Vc = 0.8·Vcr, Asw = 2·8²/127.3 = 1.0055 cm², fywd = 3652.2.
TEST_F(ShearTorsionTest, Ts500RowsWorkedByHand) {
    struct Case {
        std::int32_t beam;
        double Vw, Vr, provided;
        bool passed;
    };
    const double Vcr = 10.798, Vc = 0.8 * Vcr, fywd = 4200 / 1.15;
    const std::vector<Case> cases = {
        {21, 1.0055 / 20 * fywd * 47.5 / 1000, Vc + 1.0055 / 20 * fywd * 47.5 / 1000, 1.0055 / 20, false},  // end shear beyond Vr
        {22, 1.0055 / 20 * fywd * 47.5 / 1000, Vc + 1.0055 / 20 * fywd * 47.5 / 1000, 1.0055 / 20, true},   // stirrups for shear
        {23, 1.0055 / 10 * fywd * 47.5 / 1000, Vc + 1.0055 / 10 * fywd * 47.5 / 1000, 1.0055 / 10, true},   // one spacing, s1 = 10
        {28, 1.0055 / 25 * fywd * 47.5 / 1000, Vc + 1.0055 / 25 * fywd * 47.5 / 1000, 1.0055 / 25, true},   // no spacing: 25 cm
    };
    for (const Case& c : cases) {
        const ShearTorsionRow r = Row(c.beam);
        EXPECT_NEAR(r.Vcr, Vcr, 0.005) << c.beam;
        EXPECT_NEAR(r.Vw, c.Vw, 0.005) << c.beam;
        EXPECT_NEAR(r.Vr, c.Vr, 0.01) << c.beam;
        EXPECT_NEAR(r.ProvidedSteel, c.provided, 1e-4) << c.beam;
        EXPECT_EQ(r.Passed, c.passed) << c.beam;
    }
    // The failing beam: the shear beyond the concrete's share needs
    // (Vd − Vc)·1000/(2·d·fywd) of stirrups, and the largest end shear is
    // beyond Vr whatever the stirrups.
    const ShearTorsionRow heavy = Row(21);
    EXPECT_GT(heavy.Vmax, heavy.Vr);
    EXPECT_NEAR(heavy.ShearSteel, (heavy.Vd - Vc) * 1000 / (2 * 47.5 * fywd), 1e-5);
    EXPECT_EQ(heavy.TorsionSteel, 0);
    // 72 t at the face less the load over the distance to the critical
    // section: below the end shear, above the shear of the next section.
    EXPECT_LT(heavy.Vd, 72);
    EXPECT_GT(heavy.Vd, 40);
    // No shear and no torsion: nothing required, the row passes.
    const ShearTorsionRow idle = Row(31);
    EXPECT_EQ(idle.Vd, 0);
    EXPECT_EQ(idle.Tr, 0);
    EXPECT_EQ(idle.RequiredSteel, 0);
    EXPECT_TRUE(idle.Passed);
}

// Under ACI 318: Vc = 0.5376·√fc·b·d, Vr = φ(Vc + Vw), Tc = φ(Vc/(b·d) +
// 2·√fc/1000) with the demo's shear factor 0.85.
TEST_F(ShearTorsionTest, AciCapacitiesWorkedByHand) {
    UseAci();
    const ShearTorsionRow r = Row(23);
    const double Vc = 0.5376 * std::sqrt(250.0) * 30 * 47.5 / 1000, Vw = 1.0055 / 10 * 4200 * 47.5 / 1000;
    EXPECT_NEAR(r.Vcr, Vc, 0.005);
    EXPECT_NEAR(r.Vw, Vw, 0.01);
    EXPECT_NEAR(r.Vr, 0.85 * (Vc + Vw), 0.01);
    EXPECT_NEAR(r.Tcr, 0.85 * (Vc / (30 * 47.5) + 2 * std::sqrt(250.0) / 1000), 1e-5);
}

// The three segments of storey 2's back line are one run and one row; the
// wall panels modelled as beams get none; every other run one.
TEST_F(ShearTorsionTest, OneRowPerRun) {
    const std::vector<std::string> rows = TableRows(Lines(Text()), 'K');
    int runs = 0;
    for (std::int32_t n = 1; n <= model::Model.BeamCount; ++n) {
        B r;
        rt::Get(model::BeamFileNo, n, r);
        if (r.Get(B::PanelRecord) > 0) continue;
        std::int32_t first = 0, last = 0;
        double a = 0, b = 0;
        member_checks::BeamRunEnds(n, first, last, a, b);
        ++runs;
        if (last > n) n = last;
    }
    EXPECT_EQ(static_cast<int>(rows.size()), runs);
    int k207 = 0, k208 = 0, panels = 0;
    for (const std::string& l : rows) {
        k207 += l.rfind("\xA1K207 ", 0) == 0;
        k208 += l.rfind("\xA1K208 ", 0) == 0;
        panels += l.rfind("\xA1K101 ", 0) == 0;
    }
    EXPECT_EQ(k207, 1);
    EXPECT_EQ(k208, 0);
    EXPECT_EQ(panels, 0);
}

// A project without beams prints nothing, not even a page.
TEST_F(ShearTorsionTest, NoBeamsNoChapter) {
    model::Model.BeamCount = 0;
    const std::int32_t pages = Engine.PageCounter;
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Engine.PageCounter, pages);
}

// EUROCODE takes the TS500 formulas and columns, without the TS500 mark.
TEST_F(ShearTorsionTest, EurocodeTakesTheTs500Path) {
    const std::string ts500 = Text();
    model::Options.Value[22][2] = 2;
    common::Materials.DesignCodeIndex = 2;
    const std::string euro = Text();
    EXPECT_NE(ts500.find("(TS500-8.2)"), std::string::npos);
    EXPECT_EQ(euro.find("(TS500-8.2)"), std::string::npos);
    EXPECT_NE(euro.find("Aov/s + Aot/s = Ao/s"), std::string::npos);
    EXPECT_EQ(TableRows(Lines(euro), 'K'), TableRows(Lines(ts500), 'K'));
}

// With the shears taken at the support axes the critical sections move a
// support further in and the load spreads over the axis span: the design
// shear of the heavy beam falls. The beam is given column faces 20 cm from
// its end points (the demo's beams run from axis to axis).
TEST_F(ShearTorsionTest, SectionsFromTheSupportAxes) {
    B r;
    rt::Get(model::BeamFileNo, 21, r);
    for (const auto field : {B::StartSupportOuter, B::StartSupportInner, B::EndSupportInner, B::EndSupportOuter}) r.Set(field, 0.2f);
    rt::Put(model::BeamFileNo, 21, r);
    ASSERT_EQ(model::Options.Value[2][1], 1);
    model::Options.Value[2][1] = 0;
    const double atFaces = Row(21).Vd;
    model::Options.Value[2][1] = 1;
    const double atAxes = Row(21).Vd;
    EXPECT_LT(atAxes, atFaces);
    EXPECT_GT(atAxes, 0);
}

// A text file runs the table on without page breaks; a graphic page file
// breaks it and prints the head again on the next page.
TEST_F(ShearTorsionTest, PageBreaksOutsideTheTextFile) {
    Engine.UsablePageHeight = 120;
    EXPECT_EQ(Count(Text(), "\xA1Kiri\xFE  \xA1"), 1);
    EXPECT_GT(Count(PrintGraphic(Chapter), "\xA1Kiri\xFE  \xA1"), 1);
}

// Member chapters box 16 and combined chapters box 9 print the chapter.
TEST_F(ShearTorsionTest, TabBoxesPrintTheChapter) {
    for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 16 ? 1 : 0;
    const std::string members = PrintText([] { PrintMemberChapters(); });
    EXPECT_NE(members.find("BURULMA KONTROLU"), std::string::npos);
    for (int i = 0; i <= 18; ++i) Choices.Check3[i] = i == 9 ? 1 : 0;
    Engine.CurrentTab = 2;
    const std::string combined = PrintGraphic([] { PrintCombinedChapters(); });
    EXPECT_NE(combined.find("BURULMA KONTROLU"), std::string::npos);
}

// The printed page (a PDF of the member chapters tab): the chapter picture
// below the formulas, the table beneath it.
TEST_F(ShearTorsionTest, PrintedPageHoldsThePictureAndTheTable) {
    const std::string pdf = dir.File("members.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    int page = 0;
    for (int p = 1; p <= 80 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("BURULMA KONTROLU") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("shear_torsion");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf +
                  "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) image.save(QString::fromUtf8(keep));
    const auto ink = [&](double x1, double x2, double y1, double y2) {
        for (int x = static_cast<int>(x1 * 10); x < static_cast<int>(x2 * 10); x += 2)
            for (int y = static_cast<int>(y1 * 10); y < static_cast<int>(y2 * 10); y += 2)
                if (x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    // The picture starts 30 mm from the left below the formula lines.
    EXPECT_TRUE(ink(35, 150, 25, 50)) << "the picture";
    const std::string text = CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("K204"), std::string::npos);
}
}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

class BritishShearTorsionTest : public ShearTorsionTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ShearTorsionTest::Spec();
        s.britishCode = true;
        return s;
    }
};

TEST_F(BritishShearTorsionTest, TextFile) {
    ASSERT_EQ(model::Options.DesignCodeIndex(), 5);
    const std::string path = dir.File("shear_torsion_bs.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_bs.PRN");
}

// The numbers of a row's cells, the label cell left out.
std::vector<double> CellValues(const std::string& row) {
    std::vector<double> v;
    std::size_t start = row.find('\xA1', 1);
    for (std::size_t at = row.find('\xA1', start + 1); at != std::string::npos; at = row.find('\xA1', start + 1)) {
        v.push_back(std::atof(row.substr(start + 1, at - start - 1).c_str()));
        start = at;
    }
    return v;
}

// With the N/mm² stress unit the stirrup cells go in mm² and mm: the
// spacing ten times, the stirrup area a hundred times and the areas per
// length ten times the values in cm.
TEST_F(BritishShearTorsionTest, StirrupCellsInMillimetresWithTheNewtonStressUnit) {
    model::Options.Value[3][3] = 0;
    const std::vector<double> cm = CellValues(Row(22).Text);
    model::Options.Value[3][3] = 1;
    const std::vector<double> mm = CellValues(Row(22).Text);
    model::Options.Value[3][3] = 0;
    ASSERT_GE(cm.size(), 9u);
    ASSERT_EQ(cm.size(), mm.size());
    EXPECT_DOUBLE_EQ(cm[7], 10);  // the dense spacing
    EXPECT_DOUBLE_EQ(mm[7], 100);
    EXPECT_NEAR(mm[6], 100 * cm[6], 100 * 0.05 + 0.05);
    for (int k : {2, 5, 8}) EXPECT_NEAR(mm[static_cast<std::size_t>(k)], 10 * cm[static_cast<std::size_t>(k)], 0.0105) << k;
    EXPECT_EQ(mm[0], cm[0]);  // the shear stresses keep their unit
}

// Under the working stress method the end shears are not factored: every
// row is the row of the ultimate method with both load factors 1, and the
// factors 1.4 and 1.6 change some row.
TEST_F(BritishShearTorsionTest, WorkingStressesLeaveTheEndShearsUnfactored) {
    model::CodeTableState& c = model::CodeTables;
    const float g = c.DesignDeadFactor, q = c.DesignLiveFactor;
    ASSERT_GT(g, 1);
    int differs = 0, rows = 0;
    for (std::int32_t n = 1; n <= model::Model.BeamCount; ++n) {
        common::Materials.DesignMethod = 1;
        const std::string factored = Row(n).Text;
        c.DesignDeadFactor = c.DesignLiveFactor = 1;
        const std::string unit = Row(n).Text;
        c.DesignDeadFactor = g;
        c.DesignLiveFactor = q;
        common::Materials.DesignMethod = 0;
        const std::string working = Row(n).Text;
        common::Materials.DesignMethod = 1;
        if (unit.empty()) continue;
        ++rows;
        EXPECT_EQ(working, unit) << n;
        if (factored != unit) ++differs;
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(differs, 0);
}

}  // namespace
}  // namespace dralip::test
