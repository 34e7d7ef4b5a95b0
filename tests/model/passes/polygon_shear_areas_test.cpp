// Shear areas of polygon sections: rectangles against 5/6 b h, the turning
// sense, degenerate and oversized outlines, and the start-up pass on the
// demo's L, T and U walls.

#include "model/passes/polygon_shear_areas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/project/startup_log.h"
#include "model/record_pass_fixture.h"
#include "model/results/result_files.h"
#include "support/demo_project.h"

namespace model::test {
namespace {

using VM = VerticalMemberRecord;

class PolygonShearAreasTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        ClearStartupLog();
        OpenFiles();
    }
    static void Outline(const std::vector<std::array<double, 2>>& pts) {
        auto& w = common::WorkPolygon;
        w.WorkPolygonCount = static_cast<std::int32_t>(pts.size()) + 1;
        for (std::size_t i = 0; i <= pts.size(); ++i) {
            w.WorkPolygonX[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][0]);
            w.WorkPolygonY[static_cast<long>(i) + 1] = static_cast<float>(pts[i % pts.size()][1]);
        }
    }
};

TEST_F(PolygonShearAreasTest, RectanglesGiveFiveSixthsOfTheirAreaEitherWayRound) {
    struct Case {
        double b, h;
    };
    for (const Case c : {Case{30, 60}, Case{300, 25}, Case{25, 300}, Case{40, 40}}) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.b << " x " << c.h << (reversed ? " reversed" : ""));
            std::vector<std::array<double, 2>> pts = {{0, 0}, {0, c.h}, {c.b, c.h}, {c.b, 0}};
            if (reversed) pts = {{0, 0}, {c.b, 0}, {c.b, c.h}, {0, c.h}};
            Outline(pts);
            VM r = Noise<VM>(7);
            const VM before = r;
            ASSERT_TRUE(PolygonShearAreas(3, r));
            const double expected = 5.0 / 6 * c.b * c.h;
            EXPECT_NEAR(r.Get(VM::TransferValue1), expected, 0.01 * expected);
            EXPECT_NEAR(r.Get(VM::TransferValue2), expected, 0.01 * expected);
            // Only the two areas change, and the record is written.
            VM expectedRecord = before;
            expectedRecord.Set(VM::TransferValue1, r.Get(VM::TransferValue1));
            expectedRecord.Set(VM::TransferValue2, r.Get(VM::TransferValue2));
            EXPECT_EQ(Differences(Column(3), expectedRecord), "");
        }
    }
}

TEST_F(PolygonShearAreasTest, CutSectionMeasuresWidthAreaAndCentroid) {
    // An L: 60 along x, 40 along y, 20 thick.
    Outline({{0, 0}, {0, 40}, {20, 40}, {20, 20}, {60, 20}, {60, 0}});
    VM r;
    ASSERT_TRUE(PolygonShearAreas(1, r));
    struct Case {
        int mode;
        float c, width, area, centroid;
    };
    const Case cases[] = {
        {1, 10, 40, 400, 5},           // through the vertical leg
        {1, 40, 20, 800 + 400, 16.667f},  // through the horizontal leg: 20 x 40 and 20 x 20 left of it
        {2, 30, 20, 60 * 20 + 20 * 10, 12.143f},
        {1, -5, 0, 0, 0},              // beside the section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " at " << c.c);
        float w = -1, a = -1, g = -1;
        ASSERT_TRUE(PolygonCutSection(c.mode, c.c, w, a, g));
        EXPECT_NEAR(w, c.width, 1e-3);
        EXPECT_NEAR(a, c.area, 1e-2);
        EXPECT_NEAR(g, c.centroid, 1e-2);
    }
}

TEST_F(PolygonShearAreasTest, DegenerateAndOversizedOutlines) {
    Outline({{0, 0}, {10, 0}, {20, 0}});
    VM r;
    ASSERT_TRUE(PolygonShearAreas(2, r));
    EXPECT_EQ(r.Get(VM::TransferValue1), 0.0f);
    EXPECT_EQ(r.Get(VM::TransferValue2), 0.0f);

    // 101 points: beyond the clip outline; the member is left out with a
    // line in the log and its record is not written.
    std::vector<std::array<double, 2>> many;
    for (int k = 0; k < 100; ++k) many.push_back({100 * std::cos(k * 0.0628), 100 * std::sin(k * 0.0628)});
    Outline(many);
    VM kept = Noise<VM>(3);
    Put(4, kept);
    VM work = kept;
    EXPECT_FALSE(PolygonShearAreas(4, work));
    EXPECT_EQ(Differences(work, kept), "");
    EXPECT_EQ(Differences(Column(4), kept), "");
    std::ifstream log(Paths.ProjectBasePath + ".ERR");
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find("COLUMN 4"), std::string::npos) << line;
}

// The start-up record pass computes the shear areas of the demo's three
// polygon walls from their outlines, as read from the project text.
TEST(PolygonShearAreasDemoTest, StartUpFillsTheWallsRecords) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "2", "--polygon-shapes"}));
    rt::Files.CloseAll();
    ResultFiles = ResultFileState{};
    const std::string& base = Paths.ProjectBasePath;
    OpenSlabAndLoadFiles(base);
    ASSERT_EQ(OpenBeamAndColumnFiles(base), ResultLengthStatus::Ok);
    OpenDesignFiles(base);
    OpenFoundationFiles(base);
    OpenSecondFoundationFile(base);
    OpenPanelFiles(base);
    ASSERT_EQ(Model.PolygonColumnCount, 3);
    PrepareElementRecords();
    // The sections by hand-checked strip sums: the areas carried by the legs
    // of each direction (L: 200 x 25 along x, 150 x 25 along y ...) bound them.
    struct Shape {
        double legsX, legsY;
    };
    const Shape shapes[] = {{200 * 25, 150 * 25}, {240 * 25, 200 * 25}, {250 * 25, 2 * 150 * 25}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const long column = Model.ColumnCount + 1 + s;
        VM r;
        rt::Get(ColumnFileNo, column, r);
        const float asx = r.Get(VM::TransferValue1), asy = r.Get(VM::TransferValue2);
        EXPECT_GT(asx, 0.5 * shapes[s].legsX);
        EXPECT_LT(asx, 1.2 * shapes[s].legsX);
        EXPECT_GT(asy, 0.5 * shapes[s].legsY);
        EXPECT_LT(asy, 1.2 * shapes[s].legsY);
        // The same areas from the outline itself.
        common::LoadElementPolygon(Model.PolygonColumnTable[s + 1].OutlineTag);
        VM again;
        ASSERT_TRUE(PolygonShearAreas(static_cast<std::int32_t>(column), again));
        EXPECT_FLOAT_EQ(again.Get(VM::TransferValue1), asx);
        EXPECT_FLOAT_EQ(again.Get(VM::TransferValue2), asy);
    }
    rt::Files.CloseAll();
}

// Walls whose records already hold two shear areas: the start-up pass
// clears both and writes the record when option 35.2 is 0, and leaves them
// as they are when it is not 0.
TEST(PolygonShearAreasDemoTest, KeptAreasStayOnlyWhereTheOptionsKeepThem) {
    struct Case {
        const char* option;
        bool kept;
    };
    for (const Case c : {Case{"35.2=0", false}, Case{"35.2=1", true}}) {
        SCOPED_TRACE(c.option);
        testing_support::TempFolder dir;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "2", "--polygon-shear-areas", "--option", c.option}));
        rt::Files.CloseAll();
        ResultFiles = ResultFileState{};
        const std::string& base = Paths.ProjectBasePath;
        OpenSlabAndLoadFiles(base);
        ASSERT_EQ(OpenBeamAndColumnFiles(base), ResultLengthStatus::Ok);
        OpenDesignFiles(base);
        OpenFoundationFiles(base);
        OpenSecondFoundationFile(base);
        OpenPanelFiles(base);
        ASSERT_EQ(Model.PolygonColumnCount, 3);
        PrepareElementRecords();
        const float written[3][2] = {{4000, 3000}, {5000, 4000}, {5000, 6000}};
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            VM r;
            rt::Get(ColumnFileNo, Model.ColumnCount + 1 + s, r);
            EXPECT_EQ(r.Get(VM::TransferValue1), c.kept ? written[s][0] : 0.0f);
            EXPECT_EQ(r.Get(VM::TransferValue2), c.kept ? written[s][1] : 0.0f);
        }
        rt::Files.CloseAll();
    }
}

}  // namespace
}  // namespace model::test
