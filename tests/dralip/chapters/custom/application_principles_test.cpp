// The application principles table: the required storey ratios and the
// axial ratio check by class, and the whole table on the demo project as a
// TBDY2018 building.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/chapters/custom/application_principles.h"
#include "dralip/chapters/member_checks/polygon_column_legs.h"
#include "dralip/plan/outline_points.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/risk/risky_building_members.h"

namespace dralip::test {
namespace {

TEST(ApplicationPrinciplesRulesTest, RequiredRatiosFollowTheStoreyCount) {
    EXPECT_FLOAT_EQ(RequiredAreaRatio(2, 1.0f), 0.009f);
    EXPECT_FLOAT_EQ(RequiredAreaRatio(5, 1.0f), 0.015f);
    EXPECT_FLOAT_EQ(RequiredAreaRatio(10, 0.8f), 0.024f);
    EXPECT_FLOAT_EQ(RequiredAreaRatio(20, 1.0f), 0.03f);
    EXPECT_FLOAT_EQ(RequiredWallRatio(0, 1.0f), 0);
    EXPECT_FLOAT_EQ(RequiredWallRatio(4, 1.0f), 0.008f);
    EXPECT_FLOAT_EQ(RequiredWallRatio(12, 0.5f), 0.01f);
}

TEST(ApplicationPrinciplesRulesTest, TheAxialRatioCheckFollowsTheClasses) {
    const std::string blank(18, ' ');
    EXPECT_EQ(AxialRatioCell(0.20, true, 6, 3), " < 0.25 \xF2         ");  // BHC 6 keeps the wall check
    EXPECT_EQ(AxialRatioCell(0.25, true, 6, 3), " > 0.25 \xF1         ");  // the limit itself fails
    EXPECT_EQ(AxialRatioCell(0.20, true, 7, 3), blank);
    EXPECT_EQ(AxialRatioCell(0.40, false, 8, 3), " > 0.35 \xF1         ");
    EXPECT_EQ(AxialRatioCell(0.30, false, 6, 1), blank);
    EXPECT_EQ(AxialRatioCell(0.30, false, 6, 2), blank);
}

class ApplicationPrinciplesTest : public PrintFixture {
protected:
    std::string Print() {
        const std::string path = dir.File("A.PRN");
        Engine.OutputMode = OutputTextFile;
        BeginNewOutputFile(path);
        PrintApplicationPrinciples();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
};

TEST_F(ApplicationPrinciplesTest, OtherCodesPrintNothingAndTbdyPrintsAllTables) {
    EXPECT_TRUE(Print().empty());
    model::Options.Value[22][3] = 6;
    model::Model.SpectralAccelerationS = 1.0f;
    ApplicationClasses = {};
    ApplicationClasses.HeightClass = 5;  // the wall ratio table too
    common::Language.EnglishFlag = 1;
    const std::string text = Print();
    for (const char* part : {"BUILDING HEIGHT CLASS", "Cross-sectional areas", "Slab and floor areas", "Column, Shear wall cross",
                             "Shear wall cross-section area ratio"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // English prints the rule lines empty; every column row closes its 95 characters.
    EXPECT_EQ(text.find("Tüm"), std::string::npos);
    std::size_t rows = 0;
    for (std::size_t p = 0, e; p < text.size(); p = e + 2) {
        e = text.find("\r\n", p);
        if (e == std::string::npos) break;
        const std::string line = text.substr(p, e - p);
        if (line.rfind("\xA1" "C", 0) == 0 && line.rfind("\xA1" "Column", 0) != 0) {
            ++rows;
            EXPECT_EQ(line.size(), 95u) << line;
        }
    }
    EXPECT_GT(rows, 0u);
    // Height class 6 stops before the wall ratio table.
    ApplicationClasses.HeightClass = 6;
    EXPECT_EQ(Print().find("Shear wall cross-section area ratio"), std::string::npos);
    ApplicationClasses = {};
    // Storey 1 of the demo: 12 columns of 30 x 30 = 900 cm2 (1.08 m2); six
    // walls in X on 5 m axes and four in Y on 4 m axes, 30 cm thick, each
    // carried 0.15 m beyond both axis crossings: 5.30 x 0.30 = 1.59 m2
    // (9.54 m2 in X) and 4.30 x 0.30 = 1.29 m2 (5.16 m2 in Y), over 120 m2.
    // The columns count once: X = (1.08 + 9.54) / 120 = 0.0885, printed
    // 0.089; Y = (1.08 + 5.16) / 120 = 0.052. Walls alone: 9.54 / 120 =
    // 0.0795, printed 0.080, and 5.16 / 120 = 0.043.
    EXPECT_NE(text.find("\xA1 1      \xA1   1.08 \xA1    9.54 \xA1    5.16 \xA1  120.00 \xA1   0.089 \xF2      \xA1    0.052"), std::string::npos);
    EXPECT_NE(text.find("\xA1 1      \xA1    9.54 \xA1    5.16 \xA1  120.00 \xA1     0.080 \xF2     \xA1      0.043"), std::string::npos);
    EXPECT_NE(text.find("\xA1P101    \xA1 530/30  Shear  \xA1   15900\xA1    15900\xA1"), std::string::npos);
    // The English head lines keep their closing blanks: a blank after the
    // first, 45 after the second.
    EXPECT_NE(text.find("< 0.35 column  \xA1 \r\n"), std::string::npos);
    EXPECT_NE(text.find("< 0.25 Swall   \xA1" + std::string(45, ' ') + "\r\n"), std::string::npos);
    if (std::getenv("ZOV_UPDATE_GOLDEN"))
        testing_support::WriteFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/general_chapters/application_principles_en.PRN", text);
    EXPECT_EQ(text, testing_support::ReadFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/general_chapters/application_principles_en.PRN"));
}

// A wall's area is one quantity in both programs: the printed table's Ac of
// the demo's wall P101 (5 m axis, 0.15 m beyond each crossing, 30 cm:
// 530 x 30 = 15900 cm2) is the viewer's panel section of the risky-building
// check.
TEST_F(ApplicationPrinciplesTest, AWallsAreaIsTheViewersPanelSection) {
    const model::ProjectModel& m = model::Model;
    long panel = 0;
    for (long b = 1; b <= m.BeamCount && panel == 0; ++b)
        if (m.BeamTable[b].Number == 101) panel = b;
    ASSERT_GT(panel, 0);
    model::BeamRecord record;
    rt::Get(model::BeamFileNo, panel, record);
    EXPECT_NEAR(virmon::PanelSectionArea(static_cast<std::int32_t>(panel), record), 15900, 1e-3);
    model::Options.Value[22][3] = 6;
    common::Language.EnglishFlag = 1;
    EXPECT_NE(Print().find("\xA1P101    \xA1 530/30  Shear  \xA1   15900\xA1"), std::string::npos);
}

// The use class line prints the importance factor of the reports: the
// project's I, or the 1.0 the start-up put in its place for the analysis.
TEST_F(ApplicationPrinciplesTest, TheUseClassLineShowsTheReportsImportanceFactor) {
    model::ProjectModel& m = model::Model;
    model::Options.Value[22][3] = 6;
    common::Language.EnglishFlag = 1;
    ApplicationClasses = {};
    ApplicationClasses.UseClass = 2;
    struct Case {
        float project, reports;
        const char* shown;
    };
    for (const Case& c : {Case{1.4f, 1.4f, "I = 1.4"}, Case{1.4f, 1.0f, "I = 1.0"}, Case{1.2f, 0.0f, "I = 1.2"}, Case{0.0f, 0.0f, "I = 1.0"}}) {
        m.ImportanceFactor = c.project;
        m.EffectiveImportance = c.reports;
        const std::string text = Print();
        EXPECT_NE(text.find(std::string("BUILDING USE CLASS                      BUC   : 2   ") + c.shown + "\r\n"), std::string::npos)
            << c.project << " " << c.reports << "\n" << text.substr(0, 600);
    }
    ApplicationClasses = {};
}

// The classes come from the building: Hn = 30 m under SDS 1.0 (design class
// 1: above 28 m is height class 4) and I = 1.2 (use class 2).
TEST_F(ApplicationPrinciplesTest, TheClassesComeFromTheBuilding) {
    model::ProjectModel& m = model::Model;
    m.SpectralAccelerationS = 1.0f;
    m.ImportanceFactor = 1.2f;
    m.SeismicLoadLevel = 0;
    m.Setting4_7 = 0;
    m.StoreyTable[m.StoreyCount].Level = 30;
    ApplicationClasses = {};
    TakeApplicationClasses();
    EXPECT_EQ(ApplicationClasses.HeightClass, 4);
    EXPECT_EQ(ApplicationClasses.UseClass, 2);
    m.ImportanceFactor = 1.5f;
    m.StoreyTable[m.StoreyCount].Level = 6.5f;
    TakeApplicationClasses();
    EXPECT_EQ(ApplicationClasses.HeightClass, 8);
    EXPECT_EQ(ApplicationClasses.UseClass, 1);
    ApplicationClasses = {};
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The demo's L-shaped polygon shear wall (legs of 300 and 200 cm along X and
// Y, 25 cm thick) through the start-up: its area goes to X and Y in the
// shares of its two wall legs, 300 x 25 and 200 x 25.
class ApplicationPrinciplesPolygonWallTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        spec.polygonWall = true;
        return spec;
    }
};

// Replaces the demo wall's outline points in the list its loader reads
// (from the wall's first point on, into free entries only).
bool ReplaceWallOutline(const std::vector<std::array<float, 2>>& points) {
    const std::int32_t tag = model::Model.PolygonColumnTable[1].OutlineTag;
    auto& list = common::PolygonSections.PolygonPointList;
    long first = 0;
    for (long i = 1; i <= 8000; ++i) {
        if (list[i].Tag != tag) continue;
        if (first == 0) first = i;
        list[i] = {};
    }
    if (first == 0 || first + static_cast<long>(points.size()) > 8001) return false;
    for (std::size_t k = 0; k < points.size(); ++k) {
        common::PolygonPoint& p = list[first + static_cast<long>(k)];
        if (p.Tag != 0) return false;
        p = {points[k][0], points[k][1], tag};
    }
    return true;
}

std::string PrintedTable(const std::string& path) {
    model::Options.Value[22][3] = 6;
    model::Model.SpectralAccelerationS = 1.0f;
    ApplicationClasses = {};
    ApplicationClasses.HeightClass = 5;
    common::Language.EnglishFlag = 1;
    model::Model.ColumnCount = model::Model.ColumnTotal;
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintApplicationPrinciples();
    rt::Close(OutputFileNumber);
    return testing_support::ReadFile(path);
}

TEST_F(ApplicationPrinciplesPolygonWallTest, TheWallsAreaIsSplitByItsLegAreas) {
    model::Options.Value[22][3] = 6;
    model::Model.SpectralAccelerationS = 1.0f;
    ApplicationClasses = {};
    ApplicationClasses.HeightClass = 5;
    common::Language.EnglishFlag = 1;
    // The table lists the columns up to the column count; the demo's
    // polygon column is the entry after them.
    model::Model.ColumnCount = model::Model.ColumnTotal;
    const std::string path = dir.File("A.PRN");
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintApplicationPrinciples();
    rt::Close(OutputFileNumber);
    const std::string prn = testing_support::ReadFile(path);
    // Ac = 300 x 25 + 175 x 25 = 11875; Awx = 7500 / 12500 x 11875 = 7125,
    // Awy = 5000 / 12500 x 11875 = 4750.
    const std::string b = "\xA1";
    EXPECT_NE(prn.find(b + "   11875" + b + "     7125" + b + "     4750" + b), std::string::npos) << prn;
}

// The same wall with a T outline in place of its L (the points the loader
// reads, the start-up having loaded the demo): a flange 300 x 25 on a stem
// 25 x 200, Ac = 7500 + 5000 = 12500. Its legs, each pair once: the flange
// 25 x 300 along X (7500; the flange's top face pairs with one underside,
// the other underside makes no leg of its own) and the stem 25 x 225 along
// Y (its centre line runs from the foot to the flange's top: 5625).
// Awx = 7500 / 13125 x 12500 = 7142.86 -> 7143, Awy = 5625 / 13125 x 12500
// = 5357.14 -> 5357 (with the flange counted twice they were 9091 / 3409).
TEST_F(ApplicationPrinciplesPolygonWallTest, ATeeWallsFlangeIsOneLegOfItsSplit) {
    ASSERT_TRUE(ReplaceWallOutline({{0, 225},     {300, 225}, {300, 200},   {162.5f, 200},
                                    {162.5f, 0}, {137.5f, 0}, {137.5f, 200}, {0, 200}}));
    const std::string prn = PrintedTable(dir.File("T.PRN"));
    const std::string b = "\xA1";
    EXPECT_NE(prn.find(b + "   12500" + b + "     7143" + b + "     5357" + b), std::string::npos) << prn;
}

// A wall outline of 101 faces, more than the 100 the leg search handles: a
// zigzag (0, 0), (1, 1), (2, 0) ... (100, 0) closed along y = 0, 50
// triangles of base 2 and height 1, Ac = 50. The search refuses it: the
// row splits nothing (Awx = Awy = 0, printed blank) and the error log gets the line that
// names the column and its 101 faces.
TEST_F(ApplicationPrinciplesPolygonWallTest, ARefusedOutlineSplitsNoAreaAndLogsTheColumn) {
    std::vector<std::array<float, 2>> zigzag;
    for (int k = 0; k <= 100; ++k) zigzag.push_back({static_cast<float>(k), k % 2 == 0 ? 0.0f : 1.0f});
    ASSERT_TRUE(ReplaceWallOutline(zigzag));
    model::ClearStartupLog();
    const std::string prn = PrintedTable(dir.File("Z.PRN"));
    const std::string b = "\xA1";
    const std::string none(9, ' ');  // a zero area prints blank
    EXPECT_NE(prn.find(b + "      50" + b + none + b + none + b), std::string::npos) << prn;
    std::string log;
    for (const std::string& line : model::PendingStartupLog()) log += line + "\n";
    rt::Close(model::ErrorLogFileNo);
    log += testing_support::ReadFile(model::Paths.ProjectBasePath + ".ERR");
    EXPECT_NE(log.find(": SECTION OF 101 FACES, WALL LEGS NOT FOUND"), std::string::npos) << log;
}

// The demo's polygon walls of the other centre-line cases, through the
// start-up: the L whose X leg has a middle vertex on both faces, and the C
// with lips listed counter-clockwise (the U as before).
class ApplicationPrinciplesLegBranchesTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonShapes = true;
        spec.polygonLegBranches = true;
        return spec;
    }
};

struct ExpectedLeg {
    float thickness, length;
    std::int16_t direction;
};

// The legs of each wall, as the printer finds them on its loaded outline
// (mode 1; the cover moves only the core, which plays no part in them), and the
// split of its area in the printed table.
//
// The L, (0,0) (0,-150) (-25,-150) (-25,-25) (-100,-25) (-200,-25) (-200,0)
// (-100,0), Ac = 150 x 25 + 175 x 25 = 8125. Faces 1 and 3 pair (25 apart):
// the Y leg, its centre line x = -12.5 crossing faces 2 and 8 at y = -150
// and 0, W = 150 = L: 25 x 150. Faces 4 and 8, 5 and 7 pair (25 apart,
// each 100 long): the centre line y = -12.5 crosses faces 2 and 6 at x = 0
// and -200, W = 200 > L = 100, ends (0,-12.5) (-200,-12.5) for both pairs;
// face 5's ends are face 4's (sum of distances 0 < 10) and face 4's
// partner (8) is not face 5's (7), so the second pair is dropped: one X leg
// 25 x 200. X 5000, Y 3750: Awx = 5000 / 8750 x 8125 = 4642.86 -> 4643,
// Awy = 3750 / 8750 x 8125 = 3482.14 -> 3482 (the dropped pair counted
// would give X 10000: 5909 / 2216).
//
// The C, (-250,0) (-250,-150) (-200,-150) (-200,-125) (-225,-125) (-225,-25)
// (-25,-25) (-25,-125) (-50,-125) (-50,-150) (0,-150) (0,0), Ac = 250 x 25
// + 2 x 125 x 25 + 2 x 25 x 25 = 13750. Listed counter-clockwise, each
// centre line runs t/2 beyond the later face of its pair, outside the wall:
// - faces 1/5 (left flange, 25 apart): x = -212.5, crossing faces 2, 4, 6
//   and 12 at y = -150, -125, -25, 0; by their position along face 1
//   (0, -1): 0, 25, 125, 150, face 1's middle at 75 lies between 25 and
//   125: W = 100 < L = 150: 25 x 150 along Y;
// - faces 2/4 (left lip): y = -112.5, crossing faces 1, 5, 7 and 11 at
//   x = -250, -225, -25, 0; face 2's middle, x = -225, lies on the second
//   crossing (the pair from -250 to -225 takes it, W = 25): L = 50, 25 x 50
//   along X;
// - faces 6/12 (web): y = 12.5, faces 7/11 (right flange): x = 12.5, faces
//   8/10 (right lip): y = -162.5: no face crosses them, W = 0: 25 x 250
//   along X, 25 x 150 along Y, 25 x 50 along X.
// X = 25 x (50 + 250 + 50) = 8750, Y = 25 x 300 = 7500: Awx = 8750 / 16250
// x 13750 = 7403.85 -> 7404, Awy = 7500 / 16250 x 13750 = 6346.15 -> 6346.
TEST_F(ApplicationPrinciplesLegBranchesTest, EachWallsLegsAndSplitAreTheHandWorkedOnes) {
    const std::string prn = PrintedTable(dir.File("B.PRN"));
    const std::string b = "\xA1";
    EXPECT_NE(prn.find(b + "    8125" + b + "     4643" + b + "     3482" + b), std::string::npos) << prn;
    EXPECT_NE(prn.find(b + "   13750" + b + "     7404" + b + "     6346" + b), std::string::npos) << prn;
    const std::vector<ExpectedLeg> legs[2] = {
        {{25, 150, 2}, {25, 200, 1}},
        {{25, 150, 2}, {25, 50, 1}, {25, 250, 1}, {25, 150, 2}, {25, 50, 1}},
    };
    const float sums[2][2] = {{5000, 3750}, {8750, 7500}};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const model::PolygonColumnEntry& p = model::Model.PolygonColumnTable[s + 1];
        LoadElementPolygon(p.OutlineTag);
        ASSERT_EQ(common::WorkPolygon.WorkPolygonCount, s == 0 ? 9 : 13);
        const model::ColumnEntry* c = nullptr;
        for (long i = 1; i <= model::Model.ColumnTotal; ++i)
            if (model::Model.ColumnTable[i].Number == p.Number) c = &model::Model.ColumnTable[i];
        ASSERT_NE(c, nullptr);
        const member_checks::PolygonLegs found = member_checks::PolygonColumnLegs(c->SizeX, c->SizeY, model::Options.Value[12][1] - 1.5, 1);
        ASSERT_EQ(found.Count, static_cast<std::int32_t>(legs[s].size()));
        for (std::size_t k = 0; k < legs[s].size(); ++k) {
            const member_checks::WallLeg& l = found.Legs[k + 1];
            EXPECT_NEAR(l.Thickness, legs[s][k].thickness, 1e-3) << k;
            EXPECT_NEAR(l.Length, legs[s][k].length, 1e-3) << k;
            EXPECT_EQ(l.Direction, legs[s][k].direction) << k;
        }
        EXPECT_NEAR(found.AreaX, sums[s][0], 0.01);
        EXPECT_NEAR(found.AreaY, sums[s][1], 0.01);
    }
}

}  // namespace
}  // namespace dralip::test
