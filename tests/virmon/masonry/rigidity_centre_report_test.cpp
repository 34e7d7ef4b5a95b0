// The masonry rigidity report: the slenderness factor, jackets, areas,
// centroids and the least jacket from the worked values; and the report of
// the demo's masonry and mixed buildings through the real readers: its
// golden files (Turkish and English), the storey rigidity centres, the
// shares of the storey shear written into ".SWL", and the verdicts written
// into the beam table, ".BEA" and ".GKI".

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "virmon/capacity/capacity_services.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "common/picture/storey_picture.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_masonry_walls.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "virmon/masonry/rigidity_centre_report.h"
#include "virmon/masonry/rigidity_centre_report_walls.h"

namespace virmon {

using namespace engineering::masonry;
namespace {

using namespace masonry_report;
using common::FieldNum;
using model::Model;
using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;

TEST(MasonryWallValues, SlendernessFactorFromItsHeightOverThickness) {
    struct Case {
        double ht, ca;
    } cases[] = {{3, 1}, {5.99, 1}, {6, 1}, {15, 0.755}, {24, 0.51}, {30, 0.51}};
    for (const Case& c : cases) EXPECT_NEAR(SlendernessCa(c.ht), c.ca, 1e-9) << c.ht;
}

TEST(MasonryWallValues, JacketTextAndTheLeastJacket) {
    EXPECT_EQ(JacketText(15, false), "15+");
    EXPECT_EQ(JacketText(5, false), " 5+");
    EXPECT_EQ(JacketText(0, false), "   ");
    EXPECT_EQ(JacketText(15, true), "   ");
    // A deficit of 30 t over 300 cm at 10 kg/cm2 without a jacket: 11 cm.
    EXPECT_EQ(MinimumJacket(30, 10, 0, 300), 11);
    EXPECT_EQ(MinimumJacket(0.1, 10, 0, 300), 5);
    EXPECT_EQ(MinimumJacket(500, 10, 0, 300), 20);
    EXPECT_EQ(MinimumJacket(30, 10, 4, 300), 15);
    EXPECT_EQ(MinimumJacket(30, 0, 0, 300), -1);
    EXPECT_EQ(MinimumJacket(30, 10, 0, 0), -1);
}

TEST(MasonryWallValues, AreasRigiditiesAndCentroids) {
    WallLine w;
    w.Hw = 2.7, w.X1 = 0, w.Y1 = 0, w.X2 = 5, w.Y2 = 0, w.Lw = 5, w.AlongX = true, w.Cx = 1, w.Cy = 0, w.Bw = 25, w.Bc = 15;
    WallAreas a = AreasOf(w, w.Lw);
    EXPECT_DOUBLE_EQ(a.Dx, 500);
    EXPECT_DOUBLE_EQ(a.Dy, 25);
    EXPECT_DOUBLE_EQ(a.Abt, 12500);
    EXPECT_DOUBLE_EQ(a.Aw, 12500 + 5.0 * 15 * 500);  // the jacket counted five times
    EXPECT_DOUBLE_EQ(a.Kw, a.Aw / 2.7 / 10000);
    EXPECT_DOUBLE_EQ(a.Kx, a.Kw);
    EXPECT_DOUBLE_EQ(a.Ky, 0);
    EXPECT_DOUBLE_EQ(a.X, 2.5);
    EXPECT_NEAR(a.Ca, SlendernessCa(270.0 / 25), 1e-12);
    // An opening near the start moves the centroid towards the end.
    const std::vector<WallOpening> one = {{50, 100, 90, 120}};
    w.Openings = &one;
    a = AreasOf(w, w.Lw);
    EXPECT_DOUBLE_EQ(a.Abo, 2500);
    EXPECT_NEAR(a.X, (12500 * 2.5 - 2500 * 1.0) / 10000, 1e-12);
    // Openings leaving 10 cm2 or less: the centroid stays at the middle.
    const std::vector<WallOpening> all = {{0, 500, 0, 200}};
    w.Openings = &all;
    a = AreasOf(w, w.Lw);
    EXPECT_DOUBLE_EQ(a.An, 0);
    EXPECT_DOUBLE_EQ(a.X, 2.5);
    // A wall along Y on an axis of slope 0: Kx 0, Ky Kw.
    w.Openings = nullptr, w.AlongX = false, w.Cx = 0, w.Cy = 1;
    a = AreasOf(w, w.Lw);
    EXPECT_DOUBLE_EQ(a.Dx, 25);
    EXPECT_DOUBLE_EQ(a.Kx, 0);
    EXPECT_DOUBLE_EQ(a.Ky, a.Kw);
    // No thickness: no slenderness.
    w.Bw = 0;
    EXPECT_FALSE(AreasOf(w, w.Lw).SlendernessKnown);
}

class MasonryReportTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void Open(const std::string& kind, std::vector<std::string> extra = {}) {
        model::SeismicResults = model::SeismicResultsState{};
        ASSERT_TRUE(OpenMasonryDemo(dir, kind, extra));
        MasonryReport = MasonryReportState{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
};

std::string Text(const std::vector<MasonryReportLine>& lines) {
    std::string t;
    for (const MasonryReportLine& l : lines) {
        if (l.StoreyPicture > 0) t += "[storey " + std::to_string(l.StoreyPicture) + " wall picture]";
        else t += (l.Colour ? "{" + std::to_string(l.Colour) + "}" : "") + l.Text;
        t += "\r\n";
    }
    return t;
}

std::string Golden(const std::string& name) { return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/masonry/" + name; }

TEST_F(MasonryReportTest, TheMasonryBuildingMatchesItsGoldenFilesInBothLanguages) {
    for (const int english : {0, 1}) {
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "5", "--bays-x", "2", "--bays-y", "1", "--option", "32.7=3", "--option", "32.1=0.1",
                         "--polygon-columns"});
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        ASSERT_TRUE(model::BuildingClass.MasonryClass & 2);
        testing_support::ExpectGoldenFile(Golden(english ? "rigidity_centre_masonry_en.txt" : "rigidity_centre_masonry_tr.txt"),
                                          Text(MasonryRigidityCentreLines(2)));
    }
}

TEST_F(MasonryReportTest, TheMixedBuildingInKilonewtonsMatchesItsGoldenFile) {
    Open("mixed", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "3.2=1", "--code", "TBDY2018"});
    common::Language.EnglishFlag = 1;
    EXPECT_FALSE(model::BuildingClass.MasonryClass & 2);
    testing_support::ExpectGoldenFile(Golden("rigidity_centre_mixed_en.txt"), Text(MasonryRigidityCentreLines(0)));
}

// The crack stress line lists every masonry class up to 5 whose values are
// the class table's; the walls take the tabulated stress only below class 5.
TEST_F(MasonryReportTest, TheCrackStressLineListsAFifthMasonryClassOfTheTable) {
    Open("masonry", {"--storeys", "1", "--bays-x", "2", "--bays-y", "1"});
    common::Language.EnglishFlag = 1;
    Model.MaterialTable[5] = {10, 6, 12000, 1.8f, 0, 0};
    Model.MasonryTable[5][1] = 12000;
    Model.MasonryTable[5][2] = 10;
    Model.MasonryTable[5][3] = 0.9f;
    Model.MaterialCount = std::max<std::int32_t>(Model.MaterialCount, 5);
    std::string crack;
    for (const MasonryReportLine& l : MasonryRigidityCentreLines(0))
        if (l.Text.find("Masonry wall crack allowable stress") != std::string::npos) crack = l.Text;
    ASSERT_FALSE(crack.empty());
    EXPECT_NE(crack.find("1.20 (E4)"), std::string::npos) << crack;
    EXPECT_NE(crack.find("0.90 (E6)"), std::string::npos) << crack;
}

TEST_F(MasonryReportTest, WithoutMasonryWallsOnlyTheTitleAndTheChecksAreLeft) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    for (std::int32_t m = 1; m <= Model.BeamTotal; ++m) Model.BeamTable[m].MaterialNumber = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) Model.ColumnTable[c].MaterialNumber = 0;
    const std::vector<MasonryReportLine> lines = MasonryRigidityCentreLines(0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text, "");
    EXPECT_EQ(lines[1].Colour, 12);
    for (const MasonryReportLine& l : lines) EXPECT_EQ(l.StoreyPicture, 0);
    // The storey pictures are written still (an empty one for a storey without walls).
    EXPECT_TRUE(rt::FileExists(common::StoreyWallPicturePath(model::Paths.ProjectBasePath, "1")));
}

TEST_F(MasonryReportTest, WithTheMassCentreOnTheRigidityCentreTheStoreyShearSplitsByRigidity) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    MasonryRigidityCentreLines(0);
    const std::int32_t rows = common::NumberText.SeismicStoreyCount;
    ASSERT_EQ(rows, 2);
    for (std::int32_t b = 1; b <= rows; ++b) {
        model::SeismicResults.MassCentreX[b] = MasonryReport.RigidityCentreX[static_cast<std::size_t>(b)];
        model::SeismicResults.MassCentreY[b] = MasonryReport.RigidityCentreY[static_cast<std::size_t>(b)];
    }
    MasonryRigidityCentreLines(0);
    for (std::int32_t b = 1; b <= rows; ++b) {
        double V = 0;
        for (std::int32_t a = b; a <= Model.StoreyCount; ++a) V += model::SeismicResults.CodeForceX[a];
        double sx = 0, sy = 0;
        for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            VM w;
            rt::Get(model::PanelFileNo, r, w);
            if (w.Get(VM::DiaphragmRow) != b) continue;
            sx += w.Get(model::masonry_fields::WallShearShareX);
            sy += w.Get(model::masonry_fields::WallShearShareY);
        }
        EXPECT_GT(V, 0);
        EXPECT_NEAR(sx, V, 1e-3 * V) << b;
        EXPECT_NEAR(sy, V, 1e-3 * V) << b;
    }
}

TEST_F(MasonryReportTest, TheRigidityCentreIsTheRigidityWeightedMeanOfTheCentroids) {
    // Without openings every wall's centroid is its middle and its
    // rigidity its area over its height, so the centre follows from the
    // model alone.
    Open("masonry", {"--storeys", "1", "--bays-x", "2", "--bays-y", "1"});
    auto& t = Model.OpeningTable;
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::UBound(); ++k) t[k] = model::OpeningEntry{};
    MasonryRigidityCentreLines(0);
    double kx = 0, ky = 0, kxy = 0, kyx = 0;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
        VM w;
        rt::Get(model::PanelFileNo, r, w);
        const model::BeamEntry& e = Model.BeamTable[w.Get(VM::PanelLink)];
        B bea;
        rt::Get(model::BeamFileNo, w.Get(VM::PanelLink), bea);
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        // Clear length: the axis length less half of each column.
        const double lw = std::hypot(x2 - x1, y2 - y1) - (bea.Get(B::StartSupportOuter) + bea.Get(B::StartSupportInner)) / 2 -
                          (bea.Get(B::EndSupportInner) + bea.Get(B::EndSupportOuter)) / 2;
        const double hw = w.Get(VM::Height) - e.V9 / 100.0;
        const double bc = std::abs(e.V25) / 100 + std::abs(e.V25) % 100;
        const double k = (e.Width * 100 * lw + 5 * bc * 100 * lw) / hw / 10000;
        const bool alongX = e.LineAxis > 2000;
        (alongX ? kx : ky) += k;
        if (alongX) kxy += k * (y1 + y2) / 2;
        else kyx += k * (x1 + x2) / 2;
    }
    EXPECT_NEAR(MasonryReport.RigidityCentreX[1], kyx / ky, 1e-4);
    EXPECT_NEAR(MasonryReport.RigidityCentreY[1], kxy / kx, 1e-4);
}

TEST_F(MasonryReportTest, VerdictsGoIntoTheBeamTableTheBeamRecordsAndTheCapacityFile) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky"});
    // A beam capacity file of one record per beam, open as the start-up opens it.
    const std::string gki = model::Paths.ProjectBasePath + ".GKI";
    testing_support::WriteFile(gki, std::string(static_cast<std::size_t>(97) * static_cast<std::size_t>(Model.BeamTotal), '\0'));
    rt::Open(model::CapacityBeamFileNo, gki, rt::OpenMode::Random, 97);
    // The beam capacity records in memory, one per beam, as a capacity run leaves them.
    Capacity.BeamEndCapacities.assign(static_cast<std::size_t>(Model.BeamTotal) + 1, {});
    for (const std::int32_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        MasonryRigidityCentreLines(mode);
        int failing = 0, passing = 0;
        for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            VM w;
            rt::Get(model::PanelFileNo, r, w);
            const std::int32_t m = w.Get(VM::PanelLink);
            const float code = Model.BeamTable[m].PerformanceCode;
            ASSERT_TRUE(code == 1 || code == 2) << m;
            (code == 2 ? failing : passing) += 1;
            B bea;
            rt::Get(model::BeamFileNo, m, bea);
            EXPECT_EQ(bea.Get(B::MemberPerformance), code) << m;
            model::BeamEndCapacityRecord g;
            rt::Get(model::CapacityBeamFileNo, m, g);
            EXPECT_EQ(g.Get(model::masonry_fields::CapacityPerformanceCode), mode == 2 ? code : 0) << m;
            EXPECT_EQ(Capacity.BeamEndCapacities[static_cast<std::size_t>(m)].Get(model::masonry_fields::CapacityPerformanceCode),
                      mode == 2 ? code : 0)
                << m;
        }
        EXPECT_GT(failing + passing, 0);
    }
    // The storey sums: the capacities and shears of the walls of each direction.
    double capacities = 0;
    for (std::int32_t s = 0; s <= 100; ++s) capacities += MasonryReport.StoreyShearSums[static_cast<std::size_t>(s)][1];
    EXPECT_GT(capacities, 0);
    Capacity.BeamEndCapacities.assign(1, {});
}

// The capacity check gives every masonry column a row, the polygon columns
// after the ordinary ones too: the L of 60 by 60 cm less its 30 by 30 notch
// has Ab = 3600 - 900 = 2700 cm2, and with the brick class's tabulated
// cracking stress 1.2 kg/cm2 and friction 0.1, Vr = (0.1 N + 1.2 Ab) / 1000
// = 0.1 (Ng + Nq) + 3.24 t.
TEST_F(MasonryReportTest, ThePolygonColumnsAfterTheOrdinaryOnesGetACapacityRow) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--polygon-columns", "--option", "32.1=0.1"});
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(Model.ColumnTotal, Model.ColumnCount + 1);
    const std::int32_t polygon = Model.ColumnTotal;
    ASSERT_EQ(Model.ColumnTable[polygon].MaterialNumber, demo::MasonryBrickClass);
    VM rec;
    rt::Get(model::ColumnFileNo, polygon, rec);
    const double vr = 0.1 * (rec.Get(VM::AxialForce, 1) + rec.Get(VM::AxialForce, 2)) + 3.24;
    std::vector<std::string> polygons, circles;
    bool capacity = false;
    for (const MasonryReportLine& l : MasonryRigidityCentreLines(0)) {
        if (l.Text.find("MASONRY WALLS SHEAR CAPACITY CHECK") != std::string::npos) capacity = true;
        if (!capacity) continue;
        if (l.Text.find("Poligon") != std::string::npos) polygons.push_back(l.Text);
        if (l.Text.find("R=") != std::string::npos) circles.push_back(l.Text);
    }
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(circles.size(), 1u);
    const std::string& row = polygons[0];
    EXPECT_NE(row.find(FieldNum(0.27, 8, 2)), std::string::npos) << row;
    EXPECT_NE(row.find(FieldNum(vr, 9, 2)), std::string::npos) << row << " Vr " << vr;
}

// The capacity rows' Ve (the column between the area and the capacity), by
// the row's member name.
std::map<std::string, double> CapacityShears(const std::vector<MasonryReportLine>& lines) {
    std::map<std::string, double> ve;
    bool capacity = false;
    for (const MasonryReportLine& l : lines) {
        if (l.Text.find("MASONRY WALLS SHEAR CAPACITY CHECK") != std::string::npos) capacity = true;
        if (!capacity || l.Text.size() < 2) continue;
        const char bar = l.Text[0];
        std::vector<std::string> cells;
        std::string cell;
        for (const char ch : l.Text.substr(1)) {
            if (ch == bar) cells.push_back(cell), cell.clear();
            else cell += ch;
        }
        if (cells.size() < 6 || cells[0].find_first_of("0123456789") == std::string::npos) continue;
        ve[cells[0]] = std::atof(cells[4].c_str());
    }
    return ve;
}

// After a nonlinear analysis the assessment (mode 1) takes the seismic
// shears of the second results: ".SW2" for the walls and the second ".COL"
// set for the columns, polygon columns too; the demo's second run raises the
// seismic cases by 1.25. Without the nonlinear analysis, or in mode 0, the
// first results stand.
TEST_F(MasonryReportTest, TheAssessmentAfterANonlinearRunTakesTheSecondResults) {
    std::map<std::string, double> first;
    struct Case {
        bool nonlinear;
        int mode;
        double factor;
    } cases[] = {{false, 0, 1}, {false, 1, 1}, {true, 0, 1}, {true, 1, 1.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nonlinear) + " " + std::to_string(c.mode));
        rt::Files.CloseAll();
        std::vector<std::string> args = {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "mixed,existing",
                                         "--capacity-run", "--polygon-columns"};
        if (c.nonlinear) args.push_back("--nonlinear");
        Open("mixed", args);
        common::Language.EnglishFlag = 1;
        ASSERT_FALSE(model::BuildingClass.MasonryClass & 2);
        ASSERT_EQ(Model.Nonlinear, c.nonlinear ? 1 : 0);
        // The mixed building's columns are concrete: the polygon column made a masonry one.
        Model.ColumnTable[Model.ColumnTotal].MaterialNumber = demo::MasonryBrickClass;
        const std::map<std::string, double> ve = CapacityShears(MasonryRigidityCentreLines(c.mode));
        if (first.empty()) {
            first = ve;
            int walls = 0, columns = 0;
            for (const auto& [name, v] : first) (name.find('C') != std::string::npos ? columns : walls) += v > 0 ? 1 : 0;
            EXPECT_GT(walls, 0);
            EXPECT_EQ(columns, 1);
            continue;
        }
        ASSERT_EQ(ve.size(), first.size());
        for (const auto& [name, v] : first) {
            ASSERT_EQ(ve.count(name), 1u) << name;
            EXPECT_NEAR(ve.at(name), c.factor * v, 0.006) << name;
        }
    }
}

}  // namespace
}  // namespace virmon
