// The plastic rotation workbook on the demo existing building assessed by
// plastic rotations (second result sets of the beams and columns, ZUR
// wraps on a circular and a polygon column), started through the printing
// program's start-up and written beside the project when the chapter
// dialog's box asks for it; read back by openpyxl and compared with a
// reviewed copy. A beam's and a column's values worked by hand from the
// member records; the skip rules, the steel class 7 write-back and a
// workbook that cannot be written failing the tab; the section in work of square columns
// oriented by their own existing-bar records.

#include "dralip/office_export/plastic_rotation_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "../chapters/golden_files.h"
#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/plastic_rotation_values.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/plan/section_workspace.h"
#include "dralip/retrofit/retrofit_tab_layout.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/codepage.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using ::office_export::ColumnRotationBlock;
using ::office_export::BeamRotationBlock;

class PlasticRotationExportTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.memberHinges = true;
        s.nonlinear = true;
        s.capacityCurves = true;
        s.rebarLibraries = true;
        s.polygonColumns = true;
        s.zurWraps = true;
        s.steelMember = true;
        s.plasticRotationMembers = true;
        return s;
    }

    // "row,column" -> the value openpyxl reads, for every cell of the
    // written workbook; the reader's lines (UTF-8) into `lines`.
    std::map<std::string, std::string> ReadBack(const std::string& file, std::string* lines = nullptr) {
        const std::string script = dir.File("read.py"), out = dir.File("cells.txt");
        std::ofstream(script) << "import openpyxl,sys\n"
                                 "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for row in ws.iter_rows():\n"
                                 "  for c in row:\n"
                                 "    if c.value is not None: print('%d,%d\\t%r\\t%s' % (c.row, c.column, c.value, c.font.name))\n";
        EXPECT_EQ(std::system(("/usr/bin/python3 " + script + " '" + file + "' > " + out).c_str()), 0);
        const std::string utf8 = testing_support::ReadFile(out);
        if (lines) *lines = utf8;
        std::map<std::string, std::string> cells;
        std::istringstream in(rt::FromUtf8(utf8, rt::SystemCodePage()));
        std::string line;
        while (std::getline(in, line)) {
            const auto a = line.find('\t'), b = line.rfind('\t');
            cells[line.substr(0, a)] = line.substr(a + 1, b - a - 1);
        }
        return cells;
    }
    static std::string At(const std::map<std::string, std::string>& cells, int row, int column) {
        const auto it = cells.find(std::to_string(row) + "," + std::to_string(column));
        return it == cells.end() ? std::string("None") : it->second;
    }

    // The export as the dispatcher runs it, with the dialog's box ticked.
    std::string Export() {
        Choices.PlasticRotationWorkbook = 1;
        EXPECT_TRUE(RunChapter("ExportPlasticRotationsToExcel"));
        return ::office_export::PlasticRotationWorkbookPath();
    }

    static B Beam(std::int32_t record) {
        B r;
        rt::Get(model::BeamFileNo, record, r);
        return r;
    }
    static V Column(std::int32_t record) {
        V r;
        rt::Get(model::ColumnFileNo, record, r);
        return r;
    }
    // The first beam-table row of a concrete beam, not of a wall.
    static std::int32_t FirstOrdinaryBeam() {
        for (std::int32_t r = 1; r <= model::Model.BeamTotal; ++r) {
            common::SetElementMaterial(model::Model.BeamTable[r].MaterialNumber);
            if (Beam(r).Get(B::PanelRecord) == 0 && common::Materials.CurrentSteelClass != 7) return r;
        }
        return 0;
    }
};

// Unticked, the export starts nothing and writes nothing.
TEST_F(PlasticRotationExportTest, NothingWithoutTheBox) {
    Choices.PlasticRotationWorkbook = 0;
    ASSERT_TRUE(RunChapter("ExportPlasticRotationsToExcel"));
    EXPECT_FALSE(std::filesystem::exists(::office_export::PlasticRotationWorkbookPath()));
}

// The whole sheet, Turkish and English, against the reviewed copies.
TEST_F(PlasticRotationExportTest, AgainstTheReviewedFiles) {
    for (int english = 0; english <= 1; ++english) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        std::string lines;
        ReadBack(Export(), &lines);
        const std::string name = english ? "plastic_rotations_en.txt" : "plastic_rotations_tr.txt";
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, lines);
        ExpectGoldenFile(path, "office_export", name);
    }
}

// The first ordinary beam worked by hand: its line's ends, the clear span,
// the yield curvatures of its four end sections and phi_t = phi_y + theta / Lp.
TEST_F(PlasticRotationExportTest, ABeamsValuesWorkedByHand) {
    const std::int32_t r = FirstOrdinaryBeam();
    ASSERT_GT(r, 0);
    const model::BeamEntry& e = model::Model.BeamTable[r];
    BeamRotationBlock block;
    common::SetElementMaterial(e.MaterialNumber);
    ::office_export::BeamRotationValues(r, Beam(r), block);
    const std::int32_t f = shear_punching::BeamSpan.SpanFirstBeam, l = shear_punching::BeamSpan.SpanLastBeam;
    const float* a = shear_punching::BeamSpan.SpanBarAreas;
    ASSERT_GT(a[1], 0);
    // Depth 50 cm: Lp = 0.25 m at both ends (no haunch).
    const double h = e.Depth, lp = h / 200;
    // The top-in-tension rectangle of the start, as the section routine gives it.
    std::int32_t material = e.MaterialNumber;
    double bw = e.Width, hh = h, hf = 0, bf = 0, as = a[1], as2 = a[2], cover = engineering::HingeSectionInputs.BeamCover;
    double mcr = 0, my = 0, mu = 0, pcr = 0, phi1 = 0, pu = 0;
    nonlinear::SectionYieldValues(material, bw, hh, hf, bf, as, as2, cover, mcr, my, mu, pcr, phi1, pu);
    ASSERT_GT(phi1, 0);
    // By hand: the cracked rectangle's neutral axis x from
    // bw/2·x² + n(As + As')·x − n(h·As + d'·As') = 0, n = Es / Ec, and
    // phi_y = (fy / Es) / (h − x), in 1/m.
    const double n = 2000000.0 / common::Materials.MaterialTable[e.MaterialNumber].ElasticModulus;
    const double qa = e.Width / 2.0, qb = n * (a[1] + a[2]), qc = -n * (h * a[1] + cover * a[2]);
    const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    EXPECT_NEAR(phi1, fy / 2000000.0 / (h - x) * 100, 1e-9);
    // The demo's K104: bw 30, h 50, As 5.656, As' 3.394 cm², d' 2.5 cm,
    // n = 2000000 / 265000 = 7.547: x = 10.04 cm, phi_y = 0.0011 / 39.96 m
    // = 2.753e-3 1/m, the sheet's 2.753 of its -X start.
    EXPECT_NEAR(1000 * phi1, 2.753, 5e-4);
    const B first = Beam(model::Model.BeamTotal + f), last = Beam(model::Model.BeamTotal + l);
    for (int i = 1; i <= 4; ++i) {
        // theta_p: the start of the first span, the end of the last.
        EXPECT_FLOAT_EQ(block.Start[i].PlasticRotation, first.Get(B::LeftMoment, 12 + i)) << i;
        EXPECT_FLOAT_EQ(block.End[i].PlasticRotation, last.Get(B::RightMoment, 12 + i)) << i;
        EXPECT_NEAR(block.Start[i].TotalCurvature, block.Start[i].YieldCurvature + block.Start[i].PlasticRotation / lp, 1e-12);
        EXPECT_NEAR(block.End[i].TotalCurvature, block.End[i].YieldCurvature + block.End[i].PlasticRotation / lp, 1e-12);
    }
    // The negative pushes take the top-in-tension rectangle at the start.
    EXPECT_DOUBLE_EQ(block.Start[1].YieldCurvature, phi1);
    EXPECT_DOUBLE_EQ(block.Start[3].YieldCurvature, phi1);
    // The demo's rotations: 0, 0.002, 0.01, 0.04 rad at the start for -X .. +Y,
    // the other way round at the end. +X at the start: 0.002 / 0.25 = 0.008 1/m.
    EXPECT_FLOAT_EQ(block.Start[2].PlasticRotation, 0.002f);
    EXPECT_NEAR(block.Start[2].TotalCurvature - block.Start[2].YieldCurvature, 0.008, 1e-9);
    EXPECT_FLOAT_EQ(block.End[1].PlasticRotation, 0.04f);
    EXPECT_NEAR(block.End[1].TotalCurvature - block.End[1].YieldCurvature, 0.16, 1e-7);
}

// A rectangular column worked by hand: Lp = min(b / 200, 2), the axial force
// of each push with the gravity loads, the side codes of the two directions.
TEST_F(PlasticRotationExportTest, AColumnsValuesWorkedByHand) {
    const std::int32_t r = 4;
    const model::ColumnEntry& c = model::Model.ColumnTable[r];
    common::SetElementMaterial(c.MaterialNumber);
    const V own = Column(r), push = Column(model::Model.ColumnTotal + r);
    ColumnRotationBlock block;
    ::office_export::ColumnRotationValues(r, own, block);
    const double lpX = std::min(c.SizeX / 200.0, 2.0), lpY = std::min(c.SizeY / 200.0, 2.0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(block.TopX[i].PlasticRotation, push.Get(V::TopMomentX, 12 + i));
        EXPECT_FLOAT_EQ(block.BottomX[i].PlasticRotation, push.Get(V::BottomMomentX, 12 + i));
        EXPECT_FLOAT_EQ(block.TopY[i].PlasticRotation, push.Get(V::TopMomentY, 12 + i));
        EXPECT_FLOAT_EQ(block.BottomY[i].PlasticRotation, push.Get(V::BottomMomentY, 12 + i));
        EXPECT_NEAR(block.TopX[i].TotalCurvature, block.TopX[i].YieldCurvature + block.TopX[i].PlasticRotation / lpX, 1e-12);
        EXPECT_NEAR(block.BottomY[i].TotalCurvature, block.BottomY[i].YieldCurvature + block.BottomY[i].PlasticRotation / lpY,
                    1e-12);
        // Both ends of a direction share one yield curvature.
        EXPECT_DOUBLE_EQ(block.TopX[i].YieldCurvature, block.BottomX[i].YieldCurvature);
        EXPECT_DOUBLE_EQ(block.TopY[i].YieldCurvature, block.BottomY[i].YieldCurvature);
        EXPECT_GT(block.TopX[i].YieldCurvature, 0) << i;
    }
    // +Y: top X 0.04 rad (the demo's), bottom Y an eighth of it.
    EXPECT_FLOAT_EQ(block.TopX[4].PlasticRotation, 0.04f);
    EXPECT_FLOAT_EQ(block.BottomY[4].PlasticRotation, 0.005f);
}

// The wall-like column 25 x 100 with a two-layer wrap: its sides differ by
// more than three times, so the wrap adds no strength. Its yield curvatures
// are the section's under N = N(push) + nL·N(Q) + N(G), with side code 2
// for -X and 1 otherwise about X, 4 for -Y and 3 otherwise about Y; its
// hinges 25 / 200 = 0.125 m and 100 / 200 = 0.5 m long.
TEST_F(PlasticRotationExportTest, AWallLikeColumnByHand) {
    const std::int32_t r = 3;
    model::ProjectModel& m = model::Model;
    const model::ColumnEntry& c = m.ColumnTable[r];
    ASSERT_EQ(c.SizeX, 25);
    ASSERT_EQ(c.SizeY, 100);
    common::SetElementMaterial(c.MaterialNumber);
    const V own = Column(r), push = Column(m.ColumnTotal + r);
    ColumnRotationBlock block;
    ::office_export::ColumnRotationValues(r, own, block);
    // The section in work is still this column's.
    const double nl = m.OptionBit1 == 1 && m.OptionBit2 == 0 ? m.LiveLoadFactor : 1.0;
    for (int i = 1; i <= 4; ++i) {
        const double n = push.Get(V::AxialForce, 8 + i) + nl * own.Get(V::AxialForce, 2) + own.Get(V::AxialForce, 1);
        double phiX = 0, phiY = 0;
        float none = 0;
        nonlinear::HingeCapacityValues(n, i == 1 ? 2 : 1, phiX, none);
        none = 0;
        nonlinear::HingeCapacityValues(n, i == 3 ? 4 : 3, phiY, none);
        EXPECT_DOUBLE_EQ(block.TopX[i].YieldCurvature, phiX) << i;
        EXPECT_DOUBLE_EQ(block.BottomY[i].YieldCurvature, phiY) << i;
        EXPECT_NEAR(block.TopX[i].TotalCurvature, phiX + block.TopX[i].PlasticRotation / 0.125, 1e-12) << i;
        EXPECT_NEAR(block.BottomY[i].TotalCurvature, phiY + block.BottomY[i].PlasticRotation / 0.5, 1e-12) << i;
    }
    // +X, top about X: 0.002 rad over 0.125 m.
    EXPECT_NEAR(block.TopX[2].TotalCurvature - block.TopX[2].YieldCurvature, 0.016, 1e-9);
}

// A column held over part of its height in X: its X hinges are a third of
// its height long, and the yield curvatures of both directions are halved.
TEST_F(PlasticRotationExportTest, AColumnHeldOverPartOfItsHeight) {
    const std::int32_t r = 2;
    const model::ColumnEntry& c = model::Model.ColumnTable[r];
    common::SetElementMaterial(c.MaterialNumber);
    const V own = Column(r);
    ASSERT_EQ(own.Get(V::HingeLengthFlags), 2);
    ASSERT_GT(own.Get(V::Height), 0);
    ColumnRotationBlock held, free;
    ::office_export::ColumnRotationValues(r, own, held);
    V plain = own;
    plain.Set(V::HingeLengthFlags, std::uint8_t{0});
    ::office_export::ColumnRotationValues(r, plain, free);
    const double lpX = own.Get(V::Height) / 3, lpY = std::min(c.SizeY / 200.0, 2.0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(held.TopX[i].YieldCurvature, free.TopX[i].YieldCurvature / 2) << i;
        EXPECT_DOUBLE_EQ(held.TopY[i].YieldCurvature, free.TopY[i].YieldCurvature / 2) << i;
        EXPECT_NEAR(held.BottomX[i].TotalCurvature - held.BottomX[i].YieldCurvature, held.BottomX[i].PlasticRotation / lpX, 1e-9);
        EXPECT_NEAR(held.TopY[i].TotalCurvature - held.TopY[i].YieldCurvature, held.TopY[i].PlasticRotation / lpY, 1e-9);
    }
}

// The ZUR confinement strength worked by hand (rupture strain 0.015: the
// effective strain 0.004 caps it; 0.006 gives 0.003).
TEST_F(PlasticRotationExportTest, TheConfinementOfAWrap) {
    auto& zur = model::BarLibraries.ZurTable;
    zur[3].Thickness = 0.0165f;   // cm
    zur[3].Modulus = 230000.0f;   // kg/cm² x 10 in the formula
    zur[3].Elongation = 0.015f;
    // Rectangle 40 x 60, two layers: kappa 1 - (38² + 58²) / (3·40·60) = 0.3322,
    // rho_f 2·0.0165·200 / 2400 = 0.00275, f1 = 0.5·0.3322·0.00275·230000·10·0.004 = 4.203.
    const double ka = 1 - (38.0 * 38 + 58.0 * 58) / (3.0 * 40 * 60);
    const double rho = 2 * 0.0165f * 200.0 / 2400;
    const double f1 = 0.5 * ka * rho * 230000.0 * 10 * 0.004;
    const double expected = 160 * (1 + 2.4 * 2 * f1 / 160);
    EXPECT_NEAR(::office_export::ZurConfinedStrength(3, 2, ka, 2400, 200, 160, 250), expected, 1e-6);
    EXPECT_NEAR(f1, 0.5 * 0.332222 * 0.00275 * 9200, 1e-3);
    // At most twice the project's concrete.
    EXPECT_DOUBLE_EQ(::office_export::ZurConfinedStrength(3, 2, ka, 2400, 200, 160, 50), 100);
    zur[3].Elongation = 0.006f;
    const double f1b = 0.5 * ka * rho * 230000.0 * 10 * 0.003;
    EXPECT_NEAR(::office_export::ZurConfinedStrength(3, 2, ka, 2400, 200, 160, 250), 160 * (1 + 2.4 * 2 * f1b / 160), 1e-4);
    // No product, no layers, no area: none.
    const struct {
        std::int32_t product, layers;
        double area;
    } none[] = {{0, 2, 2400}, {3, 0, 2400}, {3, 2, 0}, {-1, 2, 2400}, {500, 2, 2400}};
    for (const auto& c : none) EXPECT_EQ(::office_export::ZurConfinedStrength(c.product, c.layers, ka, c.area, 200, 160, 250), 0);
}

// Members of steel class 7 have no hinge: no block, the next member's
// block follows at once, and their hinge state is cleared in the record and
// in the member table. Wall beams get no block either.
TEST_F(PlasticRotationExportTest, SteelClassSevenAndWallBeamsGetNoBlock) {
    model::ProjectModel& m = model::Model;
    std::int32_t steelBeam = 0, steelColumn = 0;
    for (std::int32_t r = 1; r <= m.BeamTotal && steelBeam == 0; ++r) {
        if (Beam(r).Get(B::PanelRecord) > 0) continue;
        common::SetElementMaterial(m.BeamTable[r].MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) steelBeam = r;
    }
    for (std::int32_t r = 1; r <= m.ColumnTotal && steelColumn == 0; ++r) {
        common::SetElementMaterial(m.ColumnTable[r].MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) steelColumn = r;
    }
    ASSERT_GT(steelBeam, 0);
    ASSERT_GT(steelColumn, 0);
    EXPECT_NE(Beam(steelBeam).Get(B::MemberPerformance), 0);
    EXPECT_NE(Column(steelColumn).Get(V::MemberPerformance), 0);
    m.BeamTable[steelBeam].PerformanceMark = 5;
    m.ColumnTable[steelColumn].PerformanceMark = 5;
    const auto cells = ReadBack(Export());
    EXPECT_EQ(Beam(steelBeam).Get(B::MemberPerformance), 0);
    EXPECT_EQ(Column(steelColumn).Get(V::MemberPerformance), 0);
    EXPECT_EQ(m.BeamTable[steelBeam].PerformanceMark, 0);
    EXPECT_EQ(m.ColumnTable[steelColumn].PerformanceMark, 0);

    // The blocks in the sheet: one per run of rows with one member number,
    // none for a wall's beam or a steel member.
    int beams = 0, columns = 0, walls = 0;
    std::int32_t last = 0;
    bool oneNumberTwoRows = false;
    for (std::int32_t r = 1; r <= m.BeamTotal; ++r) {
        if (r > 1 && m.BeamTable[r].Number == m.BeamTable[r - 1].Number) oneNumberTwoRows = true;
        if (Beam(r).Get(B::PanelRecord) > 0) ++walls;
        if (m.BeamTable[r].Number == last) continue;
        if (Beam(r).Get(B::PanelRecord) > 0) continue;
        common::SetElementMaterial(m.BeamTable[r].MaterialNumber);
        if (common::Materials.CurrentSteelClass == 7) continue;
        ++beams;
        last = m.BeamTable[r].Number;
    }
    for (std::int32_t r = 1; r <= m.ColumnTotal; ++r) {
        common::SetElementMaterial(m.ColumnTable[r].MaterialNumber);
        if (common::Materials.CurrentSteelClass != 7) ++columns;
    }
    EXPECT_TRUE(oneNumberTwoRows);
    EXPECT_GT(walls, 0);
    EXPECT_LT(beams, m.BeamTotal);
    EXPECT_LT(columns, m.ColumnTotal);
    // The last beam block ends at row 8k + 1, the last column block at 16k + 1.
    EXPECT_NE(At(cells, 8 * beams - 6, 1), "None");
    EXPECT_EQ(At(cells, 8 * beams + 2, 1), "None");
    EXPECT_NE(At(cells, 16 * columns - 14, 11), "None");
    EXPECT_EQ(At(cells, 16 * columns + 2, 11), "None");
    EXPECT_EQ(At(cells, 16 * columns + 2, 12), "None");
}

// The performance tab's job: the nonlinear report, then the workbook.
TEST_F(PlasticRotationExportTest, ThePerformanceJobWritesTheWorkbookAfterTheReport) {
    SetDefaultChoices();
    Choices.Check4[0] = 1;
    Choices.PlasticRotationWorkbook = 1;
    const std::string text = PrintText([] { RunChapter("PrintRetrofitChapters"); });
    EXPECT_NE(text.find("PLASTİK MAFSAL"), std::string::npos);
    const std::string path = ::office_export::PlasticRotationWorkbookPath();
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    const auto cells = ReadBack(path);
    EXPECT_EQ(At(cells, 1, 1), "'KIRIS'");
    EXPECT_EQ(At(cells, 2, 11), "'S102'");
}

// A workbook that cannot be written (a folder stands where the file would
// go, so the finished file cannot be renamed onto it) fails the export as
// a chapter of the tab: the one chapter message names it with the save's
// own reason, no message box of its own is shown, the tab's later chapters
// are not printed and the job closes its output with the report before it.
TEST_F(PlasticRotationExportTest, AWorkbookThatCannotBeWrittenFailsTheTab) {
    const std::string path = ::office_export::PlasticRotationWorkbookPath();
    std::filesystem::create_directories(path);
    SetDefaultChoices();
    Choices.Check4[0] = 1;
    Choices.Check4[7] = 1;  // a chapter that follows on the tab
    Choices.PlasticRotationWorkbook = 1;
    bool later = false;
    RegisterChapter("PrintExistingBeamRebars", [&](double) { later = true; });
    const TextJob job = RunTextJob(4);
    EXPECT_TRUE(job.ok);
    ASSERT_EQ(job.told.size(), 1u);
    EXPECT_EQ(job.told[0], "BOLUM YAZILAMADI: ExportPlasticRotationsToExcel (cannot write " + path + ": Path/File access error)");
    EXPECT_FALSE(job.asked);
    EXPECT_FALSE(later);
    EXPECT_NE(job.text.find("PLASTİK MAFSAL"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

// The dialog's box sits in the nonlinear group: shown with box 4 for an
// assessment by plastic rotations, and what it holds is what the job reads.
TEST_F(PlasticRotationExportTest, TheDialogsBoxAndTheJobsChoice) {
    PRNSEC& d = SelectionDialog();
    d.Load();
    retrofit::PrepareRetrofitTab(d);
    EXPECT_EQ(d.NonRotExcell.Caption(), "Excell plastik donmeler");
    EXPECT_TRUE(d.NonRotExcell.Visible());
    EXPECT_EQ(d.NonRotExcell.Visible(), d.Check4[4].Visible());
    EXPECT_TRUE(d.Frame11.Visible());  // the nonlinear group that holds both
    d.NonRotExcell.SetValue(gui::vbChecked);
    d.StoreChoices();
    EXPECT_EQ(Choices.PlasticRotationWorkbook, 1);
    d.NonRotExcell.SetValue(gui::vbUnchecked);
    d.StoreChoices();
    EXPECT_EQ(Choices.PlasticRotationWorkbook, 0);
    // The tab as the engineer sees it.
    d.NonRotExcell.SetValue(gui::vbChecked);
    d.SetTab(4);
    d.show();
    d.grab().save((std::string(ZOV_BINARY_DIR) + "/plastic_rotation_box.png").c_str());
    d.hide();
    d.NonRotExcell.SetValue(gui::vbUnchecked);
}

// A project assessed otherwise hides the box with box 4.
TEST_F(PlasticRotationExportTest, HiddenWithoutAnAssessmentByPlasticRotations) {
    retrofit::RetrofitTabFlags f = retrofit::ReadRetrofitTabFlags();
    ASSERT_EQ(f.PerformanceKind, 3);
    EXPECT_EQ(retrofit::LayOutRetrofitTab(f).NonlinearGroupVisible, 1);
    for (int kind : {1, 2}) {
        f.PerformanceKind = kind;
        const retrofit::RetrofitTabLayout l = retrofit::LayOutRetrofitTab(f);
        EXPECT_EQ(l.NonlinearGroupVisible, 0) << kind;
        EXPECT_EQ(l.Boxes[4].Ticked, 0) << kind;
    }
}

// The section in work of a square column, laid out for the workbook and the
// hinge tables with the two direction weights set from the column's own
// existing-bar record (".MED", its fifth bar value): 1 names the second
// weight, any other value the first, and so does a column whose record is
// not read (none in the file, or its existing bars not applied). On a square
// section whose layout side is 0 the weights choose the faces that carry the
// bars. The demo's surveyed retrofit columns: column 4's record holds 3 bars
// of 14 mm a face and two 12 mm web bars with the value 0, column 6's the
// value 1; column 5 has no record (its designed 3 bars of 14 mm a face).
class SquareColumnOrientation : public PlasticRotationExportTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PlasticRotationExportTest::Spec();
        s.retrofitColumns = true, s.arrangedColumn = 6;
        return s;
    }

    struct Bar {
        double x, y, d;
        bool operator==(const Bar&) const = default;
        friend void PrintTo(const Bar& b, std::ostream* os) { *os << "(" << b.x << ", " << b.y << ", " << b.d << ")"; }
    };
    static std::vector<Bar> LaidOutBars() {
        std::vector<Bar> bars;
        const SectionWorkspaceState& w = SectionWorkspace;
        for (int k = 1; k <= w.SectionBarCount; ++k) bars.push_back({w.SectionBarX[k], w.SectionBarY[k], w.SectionBarDiameter[k]});
        return bars;
    }
};

// The cover is the options file's 3 cm, so a 30 cm face's bars lie
// (30 - 2 x 3) / 2 = 12 cm off the axis. Weights (1, 0) on a square of
// layout side 0: orientation 1, the main bars on the faces x = -12 and
// x = +12, three a face at y = -12, 0, +12 ((30 - 6) / 2 apart); the two web
// bars on the faces y = -+12 at x = -12 + 8 i, the spacing (30 - 6) / 3 = 8.
// With the weights (0, 1) the same bars would lie on the faces y = -+12
// (orientation 2). Column 6's record sets its layout side to 1 (the units
// digit of the value), which orients it by itself.
TEST_F(SquareColumnOrientation, TheColumnsOwnRecordNamesTheDirectionWeight) {
    ASSERT_EQ(model::Options.Value[12][1], 3);
    EXPECT_EQ(model::ExistingColumnArrangement(4), 0);
    EXPECT_EQ(model::ExistingColumnArrangement(6), 1);
    EXPECT_EQ(model::ExistingColumnArrangement(5), 0);
    EXPECT_EQ(model::ExistingMemberKey(1, 5), 0) << "column 5 has no record";

    const std::vector<Bar> faceX = {{-12, -12, 14}, {12, -12, 14}, {-12, 0, 14}, {12, 0, 14}, {-12, 12, 14}, {12, 12, 14}};
    std::vector<Bar> surveyed = faceX;
    for (const Bar& b : std::vector<Bar>{{-4, -12, 12}, {-4, 12, 12}, {4, -12, 12}, {4, 12, 12}}) surveyed.push_back(b);
    const std::vector<Bar> corners = {{-12, -12, 12}, {12, -12, 12}, {-12, 12, 12}, {12, 12, 12}};
    struct Case {
        int column;
        bool existingBars;  // the caller applied the column's record
        float weightX, weightY;
        std::vector<Bar> bars;
    };
    const Case cases[] = {
        {4, true, 1, 0, surveyed},   // value 0
        {6, true, 0, 1, corners},    // value 1
        {5, true, 1, 0, faceX},      // no record
        {6, false, 1, 0, faceX},     // record not applied: its designed bars and the first weight
    };
    for (const Case& k : cases) {
        const model::ColumnEntry& c = model::Model.ColumnTable[k.column];
        ASSERT_EQ(c.SizeX, 30);
        ASSERT_EQ(c.SizeY, 30);
        common::SetElementMaterial(c.MaterialNumber);
        V col;
        rt::Get(model::ColumnFileNo, k.column, col);
        model::VerticalRebarRecord bars;
        rt::Get(model::VerticalRebarFileNo, k.column, bars);
        if (k.existingBars) combined::ApplyMedRecord(1, k.column, nullptr, &bars);
        const nonlinear::ColumnHingeSection sec =
            nonlinear::ColumnHingeSectionValues(k.column, col, bars, nonlinear::StrainSectionRules, k.existingBars);
        ASSERT_TRUE(sec.Valid) << k.column;
        EXPECT_EQ(bars.Get(model::VerticalRebarRecord::CaseSteelAreaX(1)), k.weightX) << k.column;
        EXPECT_EQ(bars.Get(model::VerticalRebarRecord::CaseSteelAreaY(1)), k.weightY) << k.column;
        EXPECT_EQ(combined::ColumnSectionWork.Orientation, 1) << k.column;
        EXPECT_EQ(LaidOutBars(), k.bars) << k.column;
        // The workbook's column values apply the record themselves.
        if (!k.existingBars) continue;
        ::office_export::ColumnRotationBlock block;
        ::office_export::ColumnRotationValues(k.column, col, block);
        EXPECT_EQ(combined::ColumnSectionWork.Orientation, 1) << k.column;
        EXPECT_EQ(LaidOutBars(), k.bars) << k.column;
    }
}

}  // namespace
}  // namespace dralip::test
