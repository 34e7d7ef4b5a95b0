// The wall-based masonry analysis on the demo's masonry building (run here
// directly; the sequence takes it when the pier table is empty): the wall
// rigidity centre, the seismic forces of the older rules, their distribution
// written into the walls' records, and the stress and capacity checks.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../golden_files.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_based_analysis.h"
#include "dralip/engine/page_header.h"
#include "masonry_fixture.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;
using VM = model::VerticalMemberRecord;

std::vector<std::uint8_t> Bytes(const VM& r) { return {r.bytes().begin(), r.bytes().end()}; }

// With the storey wall pictures a masonry report of the viewer leaves.
class WallBasedTest : public MasonryFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MasonryFixture::Spec();
        s.masonryStoreyPictures = true;
        return s;
    }
    // The whole wall-based analysis, printed in English under seismic code
    // `code`, run as the chapters of `mode` run it.
    std::string Analysis(int code, int mode = 2) {
        common::Materials.SeismicCodeIndex = code;
        common::Language.EnglishFlag = 1;
        return PrintText([mode] {
            mr::ReadRowFloorAreas();
            mr::PrintMasonryRigidityCentre(mode);
        });
    }
};

TEST_F(WallBasedTest, SectionsRigidityCentreAndWriteBack) {
    std::map<std::int32_t, VM> before;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) rt::Get(model::PanelFileNo, p, before[p]);
    common::Materials.SeismicCodeIndex = 5;
    const std::string text = PrintText([] {
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ"), 1);
    EXPECT_EQ(Count(text, "DEPREM KUVVETİ"), 1);
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KESME GERILME KONTROLU"), 1);
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU"), 1);
    EXPECT_GT(Count(text, ". kat kayma rijitlik merkezi"), 0);
    // Only the two distributed shears of a record change.
    int changed = 0;
    for (auto& [p, old] : before) {
        VM now;
        rt::Get(model::PanelFileNo, p, now);
        VM expect = old;
        expect.Set(VM::ShearX, 20, now.Get(VM::ShearX, 20));
        expect.Set(VM::ShearY, 20, now.Get(VM::ShearY, 20));
        EXPECT_EQ(Bytes(expect), Bytes(now)) << p;
        if (Bytes(now) != Bytes(old)) ++changed;
    }
    EXPECT_GT(changed, 0);
    double sum = 0;
    for (int s = 1; s <= Model.StoreyCount; ++s) sum += mr::Masonry.StoreyShearSums[s][1] + mr::Masonry.StoreyShearSums[s][2];
    EXPECT_GT(sum, 0);
}


std::int32_t PanelOf(const std::string& name) {
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount; ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t line = r.Get(VM::PanelLink);
        if (line >= 1 && common::ElementName(Model.BeamTable[line].Number, Model.BeamDivisor) == name) return p;
    }
    return 0;
}

// The ".SWL" record of the wall named `name`, its record number in `p` (0
// when there is none).
VM PanelRecordOf(const std::string& name, std::int32_t& p) {
    VM r;
    p = PanelOf(name);
    if (p > 0) rt::Get(model::PanelFileNo, p, r);
    return r;
}

const char* const RigidityTitle = "MASONRY WALL SHEAR RIGIDITY CENTER";
const char* const StressTitle = "MASONRY WALL SHEAR STRESS CHECK";
const char* const CapacityTitle = "MASONRY WALLS SHEAR CAPACITY CHECK";


// The jacketed brick wall P104 of the first storey, 25 cm thick, 4.70 m
// between the column faces (5.00 m less half of two 30 cm columns), one
// window 150 cm wide, jacket code 510 (Bc = 5 + 10 = 15 cm), a 30 cm
// concrete beam over it in a 3.00 m storey (H = 2.70 m); Ng = 28.125 t,
// Nq = 7.03125 t, n = 1 (a new building). The layers add 5 Bc L with L in
// cm: Ab = 25 x 470 - 25 x 150 + 5 x 15 x 470 = 11750 - 3750 + 35250 =
// 43250 cm2. The column widths are stored as singles (0.15 is
// 0.15000000596), so the length is 4.69999999 m and Ab a hair under
// 43250: 4.3249999 m2 prints 4.32. Kx = 43250 / 2.70 / 10^4 = 1.602,
// Ky = 0; sigma = 35156.25 / 43250 = 0.813; tau_em = 1.2 + 0.5 x 0.81286 =
// 1.606 (the brick's cracking stress 1.2 of its table row); Vr = 1.60643 x
// 43250 / 1000 = 69.48 t. (The layers by the length in m gave 8352.5 cm2,
// Kx 0.309 and Vr 27.60 t.)
TEST_F(WallBasedTest, AJacketAddsFiveTimesItsThicknessByTheLengthInCm) {
    const std::int32_t panel = PanelOf("104");
    ASSERT_GT(panel, 0);
    VM r;
    rt::Get(model::PanelFileNo, panel, r);
    ASSERT_FLOAT_EQ(r.Get(VM::AxialForce, 1), 28.125f);
    ASSERT_FLOAT_EQ(r.Get(VM::AxialForce, 2), 7.03125f);
    ExpectRowParts(Analysis(5), {{RigidityTitle, "¡P104   X¡", "¡ 15+25×470  ¡   1.17¡   0.38¡  1.602¡  0.000¡"}, {RigidityTitle, "¡P104   X¡", "¡    0.869¡"},
                                 {StressTitle, "¡P104   X¡", "¡  0.813 ò¡  1.200¡  1.606¡"}, {CapacityTitle, "¡P104    X¡", "¡  270  ¡  15+25×470   ¡    4.32¡"},
                                 {CapacityTitle, "¡P104    X¡", "¡    69.48  ¡"}});
}

// Storey 1 of the demo's masonry building under TDY2007: its brick walls
// run along X on the lines Y = 0, 4 and 8 m (the stone walls along Y take
// no part), all 25 x 470 cm. Kx = Ab / H / 10^4 with cx = 1 and the layers
// as 5 Bc times the length in cm: the plain walls 11750 / 3.00 = 0.39167
// (P101, P105, P109), those with a window and a door (11750 - 25 x 220) /
// 2.70 = 0.23148 (P102, P106), those with a 14 cm jacket (11750 - 25 x 180
// + 5 x 14 x 470) / 2.70 = 40150 / 2.70 = 1.48704 (P103, P107), with 15 cm
// (11750 - 25 x 150 + 5 x 15 x 470) / 2.70 = 43250 / 2.70 = 1.60185 (P104,
// P108). Sums by line: 0.39167 + 0.23148 + 1.48704 = 2.11019 at Y = 0
// (P101 to P103), 1.60185 + 0.39167 + 0.23148 = 2.22500 at 4 (P104 to
// P106), 1.48704 + 1.60185 + 0.39167 = 3.48056 at 8 (P107 to P109);
// sum Kx = 7.81574, sum Kx Y = 4 x 2.22500 + 8 x 3.48056 = 8.90000 +
// 27.84444 = 36.74444, Yr = 4.70134 m; sum Atx = (3 x 11750 + 2 x 6250 +
// 2 x 40150 + 2 x 43250) / 10^4 = 21.455, a hair under it with the
// single-precision column widths (each length 4.69999999 m), printed
// 21.45 m2; no wall along Y: sum Ky 0 taken as 1, Xr = 0.
// The storey shear V = 91.083 t with Yg = 4.0 m: ey = -0.70134, Mx = ey V
// = -63.880; J = 2.11019 x 4.70134^2 + 2.22500 x 0.70134^2 + 3.48056 x
// 3.29866^2 = 46.641 + 1.094 + 37.872 = 85.607. P101 (Y = 0): Kx (Y -
// Yr)^2 = 0.39167 x 22.10259 = 8.657; Vx = 91.083 x 0.39167 / 7.81574 +
// |-63.880 x 0.39167 x (0 - 4.70134) / 85.607| = 4.564 + 1.374 = 5.938 t.
TEST_F(WallBasedTest, RigidityCentreAndShareOfAStorey) {
    const char* const share = " 1. story shear force";
    ExpectRowParts(Analysis(5), {{RigidityTitle, "   Story total", "7.82    0.00                    36.744     0.000"}, {RigidityTitle, "   äAtx=", "äAtx= 21.45m²   äAty=  0.00m²          Xr=äKy·X/äKy=   0.00m     Yr=äKx·Y/äKx=   4.70m"},
                                 {share, "¡P101   X¡", "¡  0.392¡  0.000¡    8.657 ¡    0.000 ¡    5.938¡    0.000¡"}, {share, "ä=", "ä=   7.816   1.000    85.607      0.000     91.083    91.083"},
                                 {share, "J=ä", "=  85.607"}});
}

// Walls and columns of the second masonry kind (8) take no part in the
// wall-based analysis: the demo's stone walls along Y (P110 to P117 on the
// first storey) and here its first column C101, made of stone, get no row
// in any table, no share of the storey shear and no place in the storey
// sums, while the storeys still count the walls (each storey prints its
// tables). With no wall along Y the sums along Y (components 2, 4 and 6)
// stay 0.
TEST_F(WallBasedTest, WallsAndColumnsOfTheSecondMasonryKindAreLeftOut) {
    const std::int32_t stone = demo::MasonryStoneClass;
    ASSERT_EQ(Model.MaterialTable[stone].SteelClass, 8.0f);
    Model.ColumnTable[1].MaterialNumber = static_cast<std::uint8_t>(stone);
    const std::int32_t panel = PanelOf("113");
    ASSERT_GT(panel, 0);
    VM before;
    rt::Get(model::PanelFileNo, panel, before);
    const std::int32_t line = before.Get(VM::PanelLink);
    ASSERT_EQ(Model.MaterialTable[Model.BeamTable[line].MaterialNumber].SteelClass, 8.0f);
    model::BeamRecord lineBefore;
    rt::Get(model::BeamFileNo, line, lineBefore);
    const std::uint8_t markBefore = Model.BeamTable[line].PerformanceMark;
    const std::string text = Analysis(6);
    EXPECT_EQ(Count(text, "¡P113"), 0);
    EXPECT_EQ(Count(text, "   Y¡"), 0) << "no wall along Y in any table";
    EXPECT_EQ(Count(text, "    Y¡"), 0);
    EXPECT_GT(Count(text, "   X¡"), 0);
    EXPECT_GT(Count(text, "1. story shear rigidity center"), 0);
    const std::string capacity = text.substr(text.find(CapacityTitle));
    EXPECT_EQ(Count(capacity, "C101 "), 0);
    EXPECT_EQ(Count(capacity, "C102 "), 1);
    VM after;
    rt::Get(model::PanelFileNo, panel, after);
    EXPECT_EQ(Bytes(after), Bytes(before));
    // Nor a check mark, in the model or in its line's record.
    model::BeamRecord lineAfter;
    rt::Get(model::BeamFileNo, line, lineAfter);
    EXPECT_EQ(lineAfter.Get(model::BeamRecord::MemberPerformance), lineBefore.Get(model::BeamRecord::MemberPerformance));
    EXPECT_EQ(Model.BeamTable[line].PerformanceMark, markBefore);
    for (int st = 1; st <= Model.StoreyCount; ++st) {
        EXPECT_EQ(mr::Masonry.StoreyShearSums[st][2], 0) << st;
        EXPECT_EQ(mr::Masonry.StoreyShearSums[st][4], 0) << st;
        EXPECT_EQ(mr::Masonry.StoreyShearSums[st][6], 0) << st;
        EXPECT_GT(mr::Masonry.StoreyShearSums[st][1], 0) << st;
    }
}

// An existing building assessed by the elastic analysis rules.
class WallBasedRiskyTest : public WallBasedTest {
protected:
    std::string Kind() const override { return "masonry,risky"; }
};

// The stress check takes n = LiveLoadFactor for every wall of an existing
// building, whatever the elastic analysis flag, and the capacity check takes
// n as the stress check leaves it. The unjacketed wall P101 (25 x 470 cm,
// no opening: Ab = 11750 cm2; Ng = 28.125 t, Nq = 7.03125 t) with n = 0.30:
// N = 28.125 + 0.3 x 7.03125 = 30.234375 t, sigma = 30234.375 / 11750 =
// 2.573; Vr = 1.2 x 11750 / 1000 + 0.5 x 30.234375 = 14.1 + 15.117 = 29.22 t
// (n = 1 gave 2.992 and 31.68).
TEST_F(WallBasedRiskyTest, AnExistingBuildingsWallsTakeTheLiveLoadFactor) {
    ASSERT_EQ(mr::ExistingBuildingFlag(), 1);
    ASSERT_EQ(mr::ElasticAnalysisFlag(), 1);
    ASSERT_FLOAT_EQ(static_cast<float>(mr::ProjectLiveLoadFactor()), 0.3f);
    ExpectRowParts(Analysis(5), {{StressTitle, "¡P101   X¡", "¡  28.13¡   7.03¡"}, {StressTitle, "¡P101   X¡", "¡  2.573 ò¡"},
                                 {CapacityTitle, "¡P101    X¡", "¡    29.22  ¡"}});
}

// When the stress check meets no wall of the first masonry kind (every wall
// made of stone here), the capacity check keeps the stress check's starting
// n: the live-load factor only outside the elastic analysis rules, so 1
// here. The brick column C101 (30 x 30: Ab = 900 cm2; Ng = 13.44375 t,
// Nq = 3 t) has Vr = tau_o Ab / 1000 + mu N / 1000: with the walls (n = 0.3)
// 1.2 x 0.9 + 0.5 (13.44375 + 0.9) = 1.08 + 7.172 = 8.25 t, without them
// (n = 1) 1.08 + 0.5 x 16.44375 = 9.30 t.
TEST_F(WallBasedRiskyTest, WithoutWallsTheCapacityCheckKeepsTheStartingLiveLoadFactor) {
    VM column;
    rt::Get(model::ColumnFileNo, 1, column);
    ASSERT_FLOAT_EQ(column.Get(VM::AxialForce, 1), 13.44375f);
    ASSERT_FLOAT_EQ(column.Get(VM::AxialForce, 2), 3.0f);
    const struct {
        bool stoneWalls;
        const char* vr;
    } cases[] = {{false, "¡     8.25  ¡"}, {true, "¡     9.30  ¡"}};
    for (const auto& c : cases) {
        if (c.stoneWalls)
            for (std::int32_t b = 1; b <= Model.BeamCount; ++b)
                if (Model.BeamTable[b].MaterialNumber == demo::MasonryBrickClass) Model.BeamTable[b].MaterialNumber = demo::MasonryStoneClass;
        ExpectRowParts(Analysis(5), {{CapacityTitle, "C101 ", c.vr}});
    }
}

// A building without masonry walls: the pier table is empty, the wall-based
// analysis runs and lists no wall.
class NoMasonryTest : public SlabBeamFixture {};
TEST_F(NoMasonryTest, EmptyPierTableRunsTheWallBasedAnalysis) {
    mr::Masonry = mr::MasonryReportState{};
    const std::string text = PrintText([] { mr::RunMasonryReport(2, 10); });
    EXPECT_EQ(mr::Masonry.MasonryPierCount, 0);
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU"), 1);
    EXPECT_EQ(Count(text, ". kat kayma rijitlik merkezi"), 0);
}

// The demo's masonry building with its circular and L-shaped polygon column
// of brick on the top storey; the L is the copy the reader appends after the
// plain columns.
class WallBasedPolygonTest : public MasonryFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MasonryFixture::Spec();
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(WallBasedPolygonTest, TheCapacityCheckHasARowForThePolygonColumn) {
    ASSERT_EQ(Model.ColumnTotal, Model.ColumnCount + 1);
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    });
    const std::size_t table = text.find("MASONRY WALLS SHEAR CAPACITY CHECK");
    ASSERT_NE(table, std::string::npos);
    const std::string check = text.substr(table);
    EXPECT_EQ(Count(check, "  R="), 1) << "the circular column";
    ASSERT_EQ(Count(check, "Polygon"), 1);
    // Its row: the L of legs 60 cm, 30 cm wide has Ab = 60 x 30 + 30 x 30 = 2700 cm2.
    const std::size_t at = check.find("Polygon");
    const std::string row = check.substr(at, check.find('\n', at) - at);
    EXPECT_NE(row.find("    0.27"), std::string::npos) << row;
}

TEST_F(WallBasedTest, GoldenFiles) {
    const struct {
        int code, english;
        const char* name;
    } cases[] = {{5, 0, "masonry_walls_tdy_tr"}, {6, 1, "masonry_walls_tbdy_en"}};
    for (const auto& c : cases) {
        common::Materials.SeismicCodeIndex = c.code;
        common::Language.EnglishFlag = c.english;
        const auto run = [] {
            PrintPageHeader(0);
            mr::ReadRowFloorAreas();
            mr::PrintMasonryRigidityCentre(2);
        };
        const std::string prn = dir.File(std::string(c.name) + ".PRN"), gpr = dir.File(std::string(c.name) + ".GPR");
        testing_support::WriteFile(prn, PrintText(run));
        ExpectGoldenFile(prn, "masonry", std::string(c.name) + ".PRN");
        testing_support::WriteFile(gpr, PrintGraphic(run));
        ExpectGoldenFile(gpr, "masonry", std::string(c.name) + ".GPR");
    }
}

}  // namespace
}  // namespace dralip::test

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip::test {
namespace {

// On the printer each storey's table follows the storey wall picture the
// viewer left beside the project: the PDF holds the captions and one image
// per storey.
TEST_F(WallBasedTest, StoreyWallPicturesOnThePdfPages) {
    const std::string pdf = dir.File("WALLS.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    common::Materials.SeismicCodeIndex = 5;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJobBody([] {
        PrintPageHeader(0);
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(2);
    }));
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    for (int s = 1; s <= Model.StoreyCount; ++s) EXPECT_NE(text.find(std::to_string(s) + ". KAT DUVARLARI"), std::string::npos) << s;
    const std::string images = CommandOutput("pdfimages -list '" + pdf + "' 2>&1");
    EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 2 + Model.StoreyCount) << images;
    print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
}

}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

// The mixed building's brick walls along X take the analysis shears brought
// to R = 2: on the first storey every wall's V(9) = V(10) = 10.1133223 t
// with Rx = 8, so Ve = 10.1133223 x 8 / 2 = 40.4533 t; Ng = 28.125 t and
// Nq = 7.03125 t (n = 1), the brick's row value 1.2, mu = 0.5, and the
// project concrete's fctd = 1.106 x sqrt(250) / 1.5 = 11.6583, so that
// fctd Lw / 1000 = 5.47938 for a wall 470 cm long.
class WallBasedMixedTest : public WallBasedTest {
protected:
    std::string Kind() const override { return "mixed"; }
};

// The rows of the capacity check, by hand:
// - P101, no opening, no jacket: Ab = 11750, sigma = 35156.25 / 11750 =
//   2.99202, tau_em = 1.2 + 1.49601 = 2.69601, Vr = 31.678 t < 40.45:
//   insufficient, n = 8.7752 / 5.47938 + 0 + 1 = 2.60, rounded 3, at
//   least 5: "BcÈ5";
// - P103 (Bc 14, Ab 40150) with its shear raised to V(9) = 20 t, Ve = 80 t:
//   sigma = 0.875623, tau_em = 1.637812, Vr = 65.758 t; n = 14.242 /
//   5.47938 + 14 + 1 = 17.60: "BcÈ18";
// - P104 (Bc 15, Ab 43250) with V(9) = 25 t, Ve = 100 t: Vr = 69.478 t;
//   n = 30.522 / 5.47938 + 15 + 1 = 21.57, rounded 22, at most 20: "BcÈ20".
// Each failing wall's line takes the mark 2 in the model and in its record.
TEST_F(WallBasedMixedTest, InsufficientWallsTakeTheirLeastConcreteLayer) {
    ASSERT_FLOAT_EQ(Model.BehaviourFactorX, 8.0f);
    ASSERT_NEAR(mr::ProjectFctd(), 11.6583, 1e-4);
    const auto raise = [](const char* name, float v9) {
        const std::int32_t p = PanelOf(name);
        ASSERT_GT(p, 0);
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        ASSERT_FLOAT_EQ(r.Get(VM::ShearX, 9), 10.1133223f);
        r.Set(VM::ShearX, 9, v9);
        rt::Put(model::PanelFileNo, p, r);
    };
    raise("103", 20);
    raise("104", 25);
    ExpectRowParts(Analysis(5), {{CapacityTitle, "¡P101    X¡", "¡    40.45  ¡    31.68  ¡  ñ   BcÈ5  ¡"},
                                 {CapacityTitle, "¡P103    X¡", "¡    80.00  ¡    65.76  ¡  ñ   BcÈ18 ¡"},
                                 {CapacityTitle, "¡P104    X¡", "¡   100.00  ¡    69.48  ¡  ñ   BcÈ20 ¡"},
                                 {CapacityTitle, "¡P105    X¡", "¡    40.45  ¡    31.68  ¡  ñ   BcÈ5  ¡"},
                                 {CapacityTitle, "¡P107    X¡", "¡    40.45  ¡    65.76  ¡  ò         ¡"}});
    for (const char* name : {"101", "103", "104", "107"}) {
        VM r;
        rt::Get(model::PanelFileNo, PanelOf(name), r);
        const std::int32_t line = r.Get(VM::PanelLink);
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, line, bea);
        const int expected = std::string(name) == "107" ? 1 : 2;
        EXPECT_EQ(Model.BeamTable[line].PerformanceMark, expected) << name;
        EXPECT_EQ(bea.Get(model::BeamRecord::MemberPerformance), expected) << name;
    }
}

// The first storey's sums of the capacity check (the demo as it is): the
// nine brick walls along X, Vr = 31.678 (P101, P105, P109; Ab 11750),
// 25.078 (P102, P106; Ab 6250: sigma 5.625, tau_em 4.0125), 65.758 (P103,
// P107) and 69.478 (P104, P108): sum Vr = 3 x 31.678 + 2 x 25.078 + 2 x
// 65.758 + 2 x 69.478 = 415.66 t; sum Ve = 9 x 40.4533 = 364.08 t; the
// five walls without a jacket fall short: 5 x 40.4533 = 202.27 t. The
// walls along Y and the columns are concrete: nothing along Y.
TEST_F(WallBasedMixedTest, TheStoreySumsOfTheWallsAlongX) {
    Analysis(5);
    const auto& s = mr::Masonry.StoreyShearSums[1];
    EXPECT_NEAR(s[1], 415.66, 0.02);
    EXPECT_NEAR(s[3], 364.08, 0.01);
    EXPECT_NEAR(s[5], 202.27, 0.01);
    EXPECT_EQ(s[2], 0);
    EXPECT_EQ(s[4], 0);
    EXPECT_EQ(s[6], 0);
}

// With a nonlinear result and the second record set of the vertical members
// (".SW2", cases 9 to 12 of ".SWL" times 1.25), the analysis run with the
// second set (mode 1) takes every wall's shears 9 to 12 from ".SW2": on the
// first storey V(9) = V(10) = 10.1133223 x 1.25 = 12.6416529 t, so Ve =
// 12.6416529 x 8 / 2 = 50.5666 t. The axial forces stay those of ".SWL", so
// sigma, tau_em and Vr are as in the first set: P101 Vr = 31.678 t < 50.57,
// n = (50.5666 - 31.678) / 5.47938 + 0 + 1 = 4.45, rounded 4, at least 5:
// "BcÈ5"; P107 Vr = 65.758 t holds. Sums along X: sum Vr = 415.66 t as
// before, sum Ve = 9 x 50.5666 = 455.10 t, and the same five walls fall
// short: 5 x 50.5666 = 252.83 t.
class WallBasedMixedSecondSetTest : public WallBasedMixedTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallBasedMixedTest::Spec();
        s.secondVerticalRecords = true;
        return s;
    }
};

TEST_F(WallBasedMixedSecondSetTest, TheWallsTakeTheirShearsFromTheSecondSet) {
    ASSERT_GT(Model.Nonlinear, 0);
    ASSERT_TRUE(rt::Files.IsOpen(model::Panel2FileNo));
    VM second;
    rt::Get(model::Panel2FileNo, PanelOf("101"), second);
    ASSERT_FLOAT_EQ(second.Get(VM::ShearX, 9), 10.1133223f * 1.25f);
    common::Materials.SeismicCodeIndex = 5;
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] {
        mr::ReadRowFloorAreas();
        mr::PrintMasonryRigidityCentre(1);
    });
    ExpectRowParts(text, {{CapacityTitle, "¡P101    X¡", "¡    50.57  ¡    31.68  ¡  ñ   BcÈ5  ¡"},
                          {CapacityTitle, "¡P107    X¡", "¡    50.57  ¡    65.76  ¡  ò         ¡"}});
    const auto& s = mr::Masonry.StoreyShearSums[1];
    EXPECT_NEAR(s[1], 415.66, 0.02);
    EXPECT_NEAR(s[3], 455.10, 0.01);
    EXPECT_NEAR(s[5], 252.83, 0.01);
}

// The stress check of the same run divides each wall's Ve by its net area,
// which the second set leaves as it is, so tau grows by 1.25 with Ve (the
// compression cells stay):
// - P101 (25 x 470, no opening, no jacket: Ab = 11750 cm2; H = 3.00 m,
//   lambda = 300 / 25 = 12, Ca = 1 - 6 x 0.49 / 18 = 0.83667, fm = 10.040;
//   sigma = 2.992, tau_em = 2.696): tau = 40453.29 / 11750 = 3.443 with the
//   first set, 50566.61 / 11750 = 4.304 (= 3.44283 x 1.25) with the second,
//   above tau_em either way: " ñ";
// - P107 (Bc 14, openings 80 + 100 cm: Ab = 11750 - 4500 + 5 x 14 x 470 =
//   40150 cm2; H = 2.70 m, Ca = 1 - 4.8 x 0.49 / 18 = 0.86933, fm = 10.432;
//   sigma = 0.876, tau_em = 1.638): tau = 40453.29 / 40150 = 1.008, then
//   50566.61 / 40150 = 1.259, within tau_em: " ò".
TEST_F(WallBasedMixedSecondSetTest, TheStressCheckTakesTheSecondSetsShears) {
    const struct {
        int mode;
        const char *p101, *p107;
    } cases[] = {{2, "¡  40.45¡  28.13¡   7.03¡ 10.040¡  2.992 ò¡  1.200¡  2.696¡  3.443 ñ¡", "¡  40.45¡  28.13¡   7.03¡ 10.432¡  0.876 ò¡  1.200¡  1.638¡  1.008 ò¡"},
                 {1, "¡  50.57¡  28.13¡   7.03¡ 10.040¡  2.992 ò¡  1.200¡  2.696¡  4.304 ñ¡", "¡  50.57¡  28.13¡   7.03¡ 10.432¡  0.876 ò¡  1.200¡  1.638¡  1.259 ò¡"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string text = Analysis(5, c.mode);
        ExpectRowParts(text, {{StressTitle, "¡P101   X¡", c.p101}, {StressTitle, "¡P107   X¡", c.p107}});
    }
}

// The mixed building on the brick column C101 (30 x 30: Ab = 900 cm2;
// Ng = 13.44375 t, Nq = 3 t, n = 1 in a new building): Vr = 1.2 x 900 /
// 1000 + 0.5 x 16.44375 = 1.08 + 8.22188 = 9.30 t. A mixed building takes
// the analysis shears brought to R = 2: VeX = max(|V(9)|, |V(10)|) x 8 / 2
// and VeY = max(|V(11)|, |V(12)|) x 8 / 2, and with the second set (mode 1)
// cases 9 to 12 come from the column's record in the second block of
// ".COL" (record ColumnTotal + 1), the demo's 1.25 times the first:
// - as the demo writes them, V(9) = V(10) = 0.0052427 and V(11) = V(12) =
//   0.0115102 t: the first set gives VeX = 0.02097, VeY = 0.04604, Ve =
//   0.05 t; the second VeY = 0.0143877 x 4 = 0.05755, Ve = 0.06 t;
// - with V(12) = -2.0 t in the column's own record and -2.5 t in the
//   second block: the first set gives Ve = VeY = 8.00 t <= 9.30, "ò", and
//   nothing for the storey's failing shear along Y; the second 10.00 t >
//   9.30, "ñ", and 10.00 t in it (the column alone: the walls along Y are
//   concrete).
class WallBasedMixedBrickColumnTest : public WallBasedMixedSecondSetTest {
protected:
    std::string Kind() const override { return "mixed,brickcolumn"; }
    struct ColumnCase {
        bool raise;
        int mode;
        const char* row;
        double failingY;
    };
    // C101's capacity row and the storey's failing shear along Y in each
    // case, the inputs of its two records asserted first; from the first
    // raised case on V(12) is -2.0 t in the column's own record and -2.5 t
    // in its second-block record.
    void ExpectColumnCases(std::initializer_list<ColumnCase> cases) {
        ASSERT_EQ(Model.ColumnTable[1].MaterialNumber, demo::MasonryBrickClass);
        const std::int32_t second = model::SecondSetColumnRecord(Model, 1);
        ASSERT_EQ(second, Model.ColumnTotal + 1);
        ASSERT_LE(second, rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength);
        VM own, raised;
        rt::Get(model::ColumnFileNo, 1, own);
        rt::Get(model::ColumnFileNo, second, raised);
        ASSERT_FLOAT_EQ(own.Get(VM::AxialForce, 1), 13.44375f);
        ASSERT_FLOAT_EQ(own.Get(VM::AxialForce, 2), 3.0f);
        ASSERT_FLOAT_EQ(own.Get(VM::ShearX, 9), 0.0052427463f);
        ASSERT_FLOAT_EQ(own.Get(VM::ShearY, 11), 0.0115101878f);
        for (int k = 9; k <= 12; ++k) {
            ASSERT_FLOAT_EQ(raised.Get(VM::ShearX, k), own.Get(VM::ShearX, k) * 1.25f) << k;
            ASSERT_FLOAT_EQ(raised.Get(VM::ShearY, k), own.Get(VM::ShearY, k) * 1.25f) << k;
        }
        for (const ColumnCase& c : cases) {
            SCOPED_TRACE(c.row);
            if (c.raise) {
                own.Set(VM::ShearY, 12, -2.0f);
                raised.Set(VM::ShearY, 12, -2.5f);
                rt::Put(model::ColumnFileNo, 1, own);
                rt::Put(model::ColumnFileNo, second, raised);
            }
            ExpectRowParts(Analysis(5, c.mode), {{CapacityTitle, "¡C101 ", c.row}});
            EXPECT_NEAR(mr::Masonry.StoreyShearSums[1][6], c.failingY, 1e-5);
        }
    }
};

TEST_F(WallBasedMixedBrickColumnTest, TheColumnTakesItsShearsFromTheSecondBlock) {
    ASSERT_EQ(mr::BuildingKindFlags() & 2, 0);
    ExpectColumnCases({{false, 2, "¡     0.05  ¡     9.30  ¡  ò  ¡", 0},
                       {false, 1, "¡     0.06  ¡     9.30  ¡  ò  ¡", 0},
                       {true, 2, "¡     8.00  ¡     9.30  ¡  ò  ¡", 0},
                       {true, 1, "¡    10.00  ¡     9.30  ¡  ñ  ¡", 10.0}});
}

// In the masonry building a member's Ve is element 20 of its own record as
// stored, for a wall its share of the chapter's distribution; the
// replacement by the second set reaches cases 9 to 12 only. The column C101
// (Vr = 1.08 + 0.5 x (13.44375 + 0.3 x 3) = 8.25 t, as above) has 0 there,
// the analysis having no case 20, so Ve = 0.00 in mode 1 too, though its
// second-block record holds V(12) = -2.5 t (10.00 t by R = 2) and 3 t in
// that record's element 20.
class WallBasedRiskySecondSetTest : public WallBasedRiskyTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallBasedRiskyTest::Spec();
        s.secondVerticalRecords = true;
        return s;
    }
};

TEST_F(WallBasedRiskySecondSetTest, AMasonryBuildingsColumnKeepsItsOwnElement20) {
    ASSERT_NE(mr::BuildingKindFlags() & 2, 0);
    ASSERT_TRUE(rt::Files.IsOpen(model::Panel2FileNo));
    VM own, raised;
    rt::Get(model::ColumnFileNo, 1, own);
    ASSERT_EQ(own.Get(VM::ShearX, 20), 0.0f);
    ASSERT_EQ(own.Get(VM::ShearY, 20), 0.0f);
    const std::int32_t second = model::SecondSetColumnRecord(Model, 1);
    rt::Get(model::ColumnFileNo, second, raised);
    raised.Set(VM::ShearY, 12, -2.5f);
    raised.Set(VM::ShearY, 20, 3.0f);
    rt::Put(model::ColumnFileNo, second, raised);
    ExpectRowParts(Analysis(5, 1), {{CapacityTitle, "¡C101 ", "¡     0.00  ¡     8.25  ¡  ò  ¡"}});
}

// In the brick building every wall is of brick: the wall P110 along Y, 19 x
// 370 cm with a window of 120 and a door of 100 cm (Ab = 7030 - 4180 =
// 2850 cm2), H = 2.70 m under its 30 cm beam, Ng = 22.5 t and Nq =
// 5.625 t: sigma = 28125 / 2850 = 9.868, above Ca fem = (1 - (270 / 19 -
// 6) x 0.49 / 18) x 12 = 0.77649 x 12 = 9.318. Its shear holds (tau_em =
// 1.2 + 4.934 = 6.134, Vr = 17.48 t above its share 1.90 t), but it is
// insufficient all the same: "ñ", no least layer, the mark 2; and as its
// shear holds it adds nothing to the storey's failing shear along Y.
class WallBasedBrickTest : public WallBasedTest {
protected:
    std::string Kind() const override { return "brick"; }
};

TEST_F(WallBasedBrickTest, ACompressedWallIsInsufficientWhateverItsShear) {
    const std::int32_t p = PanelOf("110");
    ASSERT_GT(p, 0);
    VM r;
    rt::Get(model::PanelFileNo, p, r);
    ASSERT_FLOAT_EQ(r.Get(VM::AxialForce, 1), 22.5f);
    ASSERT_FLOAT_EQ(r.Get(VM::AxialForce, 2), 5.625f);
    ExpectRowParts(Analysis(5), {{StressTitle, "¡P110   Y¡", "¡  9.318¡  9.868 ñ¡  1.200¡  6.134¡"},
                                 {CapacityTitle, "¡P110    Y¡", "¡    0.28¡     1.90  ¡    17.48  ¡  ñ         ¡"}});
    const std::int32_t line = r.Get(VM::PanelLink);
    model::BeamRecord bea;
    rt::Get(model::BeamFileNo, line, bea);
    EXPECT_EQ(Model.BeamTable[line].PerformanceMark, 2);
    EXPECT_EQ(bea.Get(model::BeamRecord::MemberPerformance), 2);
    EXPECT_EQ(mr::Masonry.StoreyShearSums[1][6], 0);
    EXPECT_GT(mr::Masonry.StoreyShearSums[1][4], 0);
}

}  // namespace
}  // namespace dralip::test
#include <filesystem>

#include "dralip/chapters/masonry/storey_shear_capacity.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/tp_period_file.h"

namespace dralip::test {
namespace {

// The risk form's fields of the storey shear capacity chapter after the
// wall-based analysis of the existing masonry building (the elastic
// analysis rules: no jackets), storey 1 chosen, by hand:
// - floor areas: 120 m2 a storey ([1] "120.0"), 360 m2 in all ([0]);
// - the brick walls along X of storey 1 (the stone walls along Y take no
//   part): Ab = 11750 (P101, P105, P109), 6250 (P102, P106), 11750 - 25 x
//   180 = 7250 (P103, P107), 11750 - 25 x 150 = 8000 cm2 (P104, P108):
//   sum Atx = (3 x 11750 + 2 x 6250 + 2 x 7250 + 2 x 8000) / 10^4 = 7.825 m2
//   (a hair under with the single column widths): [7] = 100 x 7.825 / 120 =
//   6.52, "6.5"; [8] "0.0";
// - lengths along X, axis to axis less the openings: 3 x 5.00 + 2 x (5 -
//   2.20) + 2 x (5 - 1.80) + 2 x (5 - 1.50) = 34.0 m: [17] = 34 / 120 =
//   0.28333, "0.283" (without a period file, whose periods take the field
//   otherwise); [18] "0.0";
// - sum Ve in X: the storey shear V = 91.083 t and the torsion terms added
//   as magnitudes. Kx = Ab / H / 10^4: 0.391667 (plain, H 3.00), 0.231481,
//   0.268519, 0.296296 (H 2.70); by line 0.891667 (Y = 0), 0.919444 (4),
//   0.956481 (8): sum Kx = 2.767593, sum Kx Y = 11.329630, Yr = 4.093645;
//   ey = 4.0 - 4.093645 = -0.093645, Mx = -8.52946; J = 0.891667 x
//   4.093645^2 + 0.919444 x 0.093645^2 + 0.956481 x 3.906355^2 = 14.94249
//   + 0.00806 + 14.59553 = 29.54608; sum |T| = 8.52946 / 29.54608 x
//   (0.891667 x 4.093645 + 0.919444 x 0.093645 + 0.956481 x 3.906355) =
//   0.288685 x 7.472624 = 2.157: sum Ve = 93.240, [15] "93.2 t"; [16]
//   "0.0 t";
// - no wall falls short: [13] and [14] "0.0".
class WallBasedRiskFormTest : public WallBasedTest {
protected:
    std::string Kind() const override { return "masonry,risky"; }
};

TEST_F(WallBasedRiskFormTest, TheFormsFieldsOfTheChosenStorey) {
    const std::string periods = model::PeriodFilePath(model::Paths.ProjectBasePath, model::ResultFiles.FeaResultsFlag == 1.0f);
    if (!periods.empty()) std::filesystem::remove(periods);
    Analysis(5);
    ASSERT_NEAR(mr::Masonry.StoreyShearSums[1][3], 93.240, 0.002);
    for (auto& f : office_export::RiskFormFields) f.clear();
    mr::Masonry.SelectedCriticalStorey = 1;
    Choices.Check4[8] = 1;
    PrintText([] { mr::PrintMasonryStoreyShearCapacity(2); });
    Choices.Check4[8] = 0;
    const struct {
        int field;
        const char* text;
    } cases[] = {{0, "360.0"}, {1, "120.0"}, {7, "6.5"}, {8, "0.0"}, {13, "0.0"}, {14, "0.0"}, {15, "93.2 t"}, {16, "0.0 t"}, {17, "0.283"}, {18, "0.0"}};
    for (const auto& c : cases) EXPECT_EQ(office_export::RiskFormFields[c.field], c.text) << c.field;
}

}  // namespace
}  // namespace dralip::test
#include "dralip/performance/nonlinear/retrofit_member_lists.h"

namespace dralip::test {
namespace {

// A project whose analysis wrote the second result set holds it for the
// columns in ".COL" whether or not it has wall panels, so the analysis run
// with the second set (mode 1) takes a column's cases 9 to 12 from there
// even where no ".SWL", hence no ".SW2", exists. Here the mixed building
// has no wall panel records, and its one masonry member is the brick column
// C101 (30 x 30: Ab = 900 cm2; Ng = 13.44375 t, Nq = 3 t). As an existing
// building outside the elastic analysis rules n = 0.3; the knowledge level
// factor is 1 and the brick's row value 1.2 stands: Vr = 1.2 x 900 / 1000 +
// 0.5 x (13.44375 + 0.3 x 3) = 1.08 + 7.171875 = 8.25 t. Ve = VeY =
// max(|V(11)|, |V(12)|) x 8 / 2, VeX being far below:
// - the demo's shears: the second block's V(12) = 0.0115102 x 1.25 =
//   0.0143877 t, Ve = 0.05755, "0.06" (the first set's gives 0.05);
// - with V(12) = -2.0 t in the column's record and -2.5 t in its second
//   record: the first set (mode 2) Ve = 8.00 t <= 8.25, "ò", nothing failing
//   along Y; the second (mode 1) Ve = 10.00 t > 8.25, "ñ", and 10.00 t as
//   the storey's failing shear along Y.
class WallBasedColumnsOnlyTest : public ColumnsOnlyMixed<WallBasedMixedBrickColumnTest> {};

TEST_F(WallBasedColumnsOnlyTest, TheColumnTakesTheSecondBlockWithoutWallPanels) {
    ASSERT_EQ(model::ResultFiles.PanelRecordCount, 0);
    ASSERT_FALSE(rt::Files.IsOpen(model::Panel2FileNo));
    ASSERT_EQ(Model.Nonlinear, 1);
    ASSERT_EQ(mr::BuildingKindFlags(), 1);
    ASSERT_EQ(mr::ExistingBuildingFlag(), 1);
    ASSERT_EQ(mr::ElasticAnalysisFlag(), 0);
    ASSERT_FLOAT_EQ(static_cast<float>(mr::ProjectLiveLoadFactor()), 0.3f);
    ASSERT_FLOAT_EQ(model::KnowledgeLevelFactor(Model), 1.0f);
    ASSERT_FLOAT_EQ(Model.BehaviourFactorY, 8.0f);
    ExpectColumnCases({{false, 1, "¡     0.06  ¡     8.25  ¡  ò  ¡", 0},
                       {true, 2, "¡     8.00  ¡     8.25  ¡  ò  ¡", 0},
                       {true, 1, "¡    10.00  ¡     8.25  ¡  ñ  ¡", 10.0}});
}

// The mixed building of the second set whose ".SW2" is missing: its walls
// keep the shears of ".SWL" (P101: Ve = 10.1133223 x 8 / 2 = 40.45 t above
// Vr = 31.68 t, the mark 2; P107: Vr = 65.76 t, the mark 1), and in mode 1
// each line's mark goes to its performance record all the same, the
// project's results being those of the second run; in mode 0 it does not.
class WallBasedMixedNoSecondWallFileTest : public WallBasedMixedSecondSetTest {
protected:
    void SetUp() override {
        WallBasedMixedSecondSetTest::SetUp();
        if (HasFatalFailure()) return;
        RestartWithout({".SW2"});
    }
};

TEST_F(WallBasedMixedNoSecondWallFileTest, TheMarksReachThePerformanceRecordsInMode1) {
    ASSERT_EQ(Model.Nonlinear, 1);
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    ASSERT_FALSE(rt::Files.IsOpen(model::Panel2FileNo));
    const auto lineOf = [](const char* name) {
        std::int32_t p = 0;
        return PanelRecordOf(name, p).Get(VM::PanelLink);
    };
    const std::int32_t p101 = lineOf("101"), p107 = lineOf("107");
    ASSERT_GT(p101, 0);
    ASSERT_GT(p107, 0);
    auto& marks = nonlinear::RetrofitMarks.BeamCheckFlags;
    const struct {
        int mode;
        int mark101, mark107;
    } cases[] = {{1, 2, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
        const std::string text = Analysis(5, c.mode);
        ExpectRowParts(text, {{CapacityTitle, "¡P101    X¡", "¡    40.45  ¡    31.68  ¡  ñ   BcÈ5  ¡"},
                              {CapacityTitle, "¡P107    X¡", "¡    40.45  ¡    65.76  ¡  ò         ¡"}});
        EXPECT_EQ(Model.BeamTable[p101].PerformanceMark, 2);
        EXPECT_EQ(Model.BeamTable[p107].PerformanceMark, 1);
        EXPECT_EQ(static_cast<int>(marks[p101]), c.mark101);
        EXPECT_EQ(static_cast<int>(marks[p107]), c.mark107);
    }
}

// The existing masonry building with the knowledge level factor c = 0.9
// (outside the elastic analysis rules: n = 0.3). The wall P101 (brick, fem
// 12, 25 x 470 cm, no opening, no jacket: Ab = 11750 cm2; H = 3.00 m,
// lambda = 300 / 25 = 12, Ca = 1 - 6 x 0.49 / 18 = 0.836667).
class WallBasedExistingTest : public WallBasedTest {
protected:
    std::string Kind() const override { return "masonry,existing"; }
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallBasedTest::Spec();
        s.headerValues = "7.7=0.9";
        return s;
    }
    void SetUp() override {
        WallBasedTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(mr::ExistingBuildingFlag(), 1);
        ASSERT_EQ(mr::ElasticAnalysisFlag(), 0);
        ASSERT_FLOAT_EQ(model::KnowledgeLevelFactor(Model), 0.9f);
        ASSERT_FLOAT_EQ(static_cast<float>(mr::ProjectLiveLoadFactor()), 0.3f);
    }
    static std::string Line(const std::string& text, const char* table, const char* label) {
        std::string line = LineAfter(text, table, label);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
};

// The stress check's strengths take c: the allowable stress line names it
// before each kind-6 material's fem (the materials 1, fem 20, and 3, the
// brick, fem 12), and P101's fm = Ca x fem x c = 0.836667 x 12 x 0.9 =
// 9.036 (10.040 with c left out). tau_o stays the brick's row value 1.2;
// sigma = (28.125 + 0.3 x 7.03125) x 1000 / 11750 = 30234.375 / 11750 =
// 2.573 <= 9.036, " ò"; tau_em = 1.2 + 0.5 x 2.57314 = 2.487.
TEST_F(WallBasedExistingTest, TheStrengthFactorTakesPartInTheStressCheck) {
    ASSERT_EQ(mr::MaterialKind(1), 6);
    ASSERT_EQ(mr::MaterialKind(demo::MasonryBrickClass), 6);
    ASSERT_EQ(demo::MasonryBrickClass, 3);
    const std::string text = Analysis(5);
    EXPECT_EQ(Line(text, StressTitle, "Wall allowable stress"),
              "Wall allowable stress              fem=0.90 · 20.00 (E2),  fem=0.90 · 12.00 (E4)" + model::Options.StressUnitText);
    ExpectRowParts(text, {{StressTitle, "¡P101   X¡", "¡  28.13¡   7.03¡  9.036¡  2.573 ò¡  1.200¡  2.487¡"}});
}

// The capacity check takes c by the mode: 1 in mode 0, else the knowledge
// level factor. P101 with Ng = 110 t: N = 110 + 0.3 x 7.03125 = 112.109375
// t, sigma = 112109.375 / 11750 = 9.541, between Ca x fem x 0.9 = 9.036 and
// Ca x fem = 10.040; tau_em = 1.2 + 0.5 x 9.54122 = 5.97061 (the row value,
// whatever c), Vr = 5.97061 x 11750 / 1000 = 70.15 t, well above its share
// of the storey shear (5.94 t), so no least layer. Mode 2: 9.036 < sigma,
// "ñ" and the mark 2; mode 0: 10.040 >= sigma, the shear decides, "ò" and
// the mark 1. The stress check, with c = 0.9 in every mode, marks sigma " ñ".
TEST_F(WallBasedExistingTest, TheCapacityCheckTakesTheStrengthFactorByTheMode) {
    std::int32_t p = 0;
    VM r = PanelRecordOf("101", p);
    ASSERT_GT(p, 0);
    ASSERT_FLOAT_EQ(r.Get(VM::AxialForce, 2), 7.03125f);
    r.Set(VM::AxialForce, 1, 110.0f);
    rt::Put(model::PanelFileNo, p, r);
    const std::int32_t line = r.Get(VM::PanelLink);
    const struct {
        int mode;
        const char* capacity;
        int status;
    } cases[] = {{2, "¡    70.15  ¡  ñ         ¡", 2}, {0, "¡    70.15  ¡  ò         ¡", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string text = Analysis(5, c.mode);
        ExpectRowParts(text, {{StressTitle, "¡P101   X¡", "¡ 110.00¡   7.03¡  9.036¡  9.541 ñ¡  1.200¡  5.971¡"},
                              {CapacityTitle, "¡P101    X¡", c.capacity}});
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, line, bea);
        EXPECT_EQ(Model.BeamTable[line].PerformanceMark, c.status);
        EXPECT_EQ(bea.Get(model::BeamRecord::MemberPerformance), c.status);
    }
}

}  // namespace
}  // namespace dralip::test
