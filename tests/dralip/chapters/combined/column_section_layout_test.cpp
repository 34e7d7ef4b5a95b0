// The bar layout of rectangular columns and walls: end zones, rows, layers,
// web bars, the 90 degree turn, and bars moved onto a curved outline built
// for the member in hand.

#include "dralip/chapters/combined/column_section_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/plan/section_workspace.h"
#include "model/geometry/column_outline.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::combined {
namespace {

using Bars = std::vector<std::pair<double, double>>;

Bars Sorted() {
    Bars out;
    for (std::int32_t i = 1; i <= SectionWorkspace.SectionBarCount; ++i)
        out.emplace_back(std::round(SectionWorkspace.SectionBarX[i] * 100) / 100,
                         std::round(SectionWorkspace.SectionBarY[i] * 100) / 100);
    std::sort(out.begin(), out.end());
    return out;
}

Bars Sort(Bars b) {
    std::sort(b.begin(), b.end());
    return b;
}

class ColumnSectionLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        SectionWorkspace = SectionWorkspaceState{};
        ColumnSectionSettings = ColumnSectionSettingValues{};
        ColumnSectionSettings.EndZoneFactorL = 0.2;
        ColumnSectionSettings.MinBarGap = 3;
        model::Options.Value[12][1] = 3;
        model::Model = model::ProjectModel{};
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        common::WorkPolygon = common::WorkPolygonState{};
    }
    // Column 1 of one shaped node (an outline value set), b x h cm, with
    // 3 bars of 16 mm.
    static void OneShapedColumn(std::int16_t b, std::int16_t h, model::VerticalRebarRecord& bars) {
        model::ProjectModel& M = model::Model;
        M.ColumnCount = 2;
        M.NodeCount = 1;
        M.NodeTable[1].Kind = 1;
        M.NodeTable[1].V11 = 10;
        M.NodeTable[1].V12 = 1;
        M.ColumnTable[1].Number = 1001;
        M.ColumnTable[1].SizeX = b;
        M.ColumnTable[1].SizeY = h;
        M.ColumnDivisor = 1000;
        bars.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{3});
        bars.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    }
    static SectionLayoutInput Section(double b, double h, int n, int d, int nw, int direction) {
        SectionLayoutInput in;
        in.b = b, in.h = h, in.BarCount = n, in.BarDiameter = d, in.WebCount = nw, in.WebCode = 12;
        in.DirectionCode = direction;
        return in;
    }
};

TEST_F(ColumnSectionLayoutTest, BarPositionsOfColumnsAndWalls) {
    struct Case {
        const char* name;
        SectionLayoutInput in;
        double endZone;
        Bars bars;
    } cases[] = {
        // Wall 25 x 300: L = max(20, 2 x 25, 0.2 x 300) = 60; three rows of
        // one bar per face in each end zone, L/2 apart; three web bars per
        // face at (300 - 6 - 120) / 4 = 43.5.
        {"wall with confined ends", Section(25, 300, 6, 16, 3, 2), 60,
         {{-9.5, -147}, {9.5, -147}, {-9.5, -117}, {9.5, -117}, {-9.5, -87}, {9.5, -87},
          {-9.5, 147}, {9.5, 147}, {-9.5, 117}, {9.5, 117}, {-9.5, 87}, {9.5, 87},
          {-9.5, -43.5}, {9.5, -43.5}, {-9.5, 0}, {9.5, 0}, {-9.5, 43.5}, {9.5, 43.5}}},
        // The same wall without a direction code: no end zones, the six bars
        // across each end face, web bars at 294 / 4 = 73.5.
        {"wall without direction code", Section(25, 300, 6, 16, 3, 0), 0,
         {{-9.5, -147}, {-5.7, -147}, {-1.9, -147}, {1.9, -147}, {5.7, -147}, {9.5, -147},
          {-9.5, 147}, {-5.7, 147}, {-1.9, 147}, {1.9, 147}, {5.7, 147}, {9.5, 147},
          {-9.5, -73.5}, {9.5, -73.5}, {-9.5, 0}, {9.5, 0}, {-9.5, 73.5}, {9.5, 73.5}}},
        // Square 40 x 40, orientation 0, equal areas: orientation X, four
        // bars on each face x = +-17.
        {"square column", Section(40, 40, 4, 16, 0, 0), 0,
         {{-17, -17}, {-17, -5.67}, {-17, 5.67}, {-17, 17}, {17, -17}, {17, -5.67}, {17, 5.67}, {17, 17}}},
        // 30 x 60, N = 3, NW = 2: three bars on each face y = +-27, two web
        // bars on each face x = +-12 at 54 / 3 = 18.
        {"tall column with web bars", Section(30, 60, 3, 16, 2, 0), 0,
         {{-12, -27}, {0, -27}, {12, -27}, {-12, 27}, {0, 27}, {12, 27}, {-12, -9}, {12, -9}, {-12, 9}, {12, 9}}},
        // 25 x 25 with 8 bars of 20: they need 7 x (2 + 3) + 6 = 41 > 25 cm:
        // layers of I = 5 at 19 / 4 = 4.75, pitch 2 + 2.5 = 4.5, 2N = 16 bars.
        {"layered bars", Section(25, 25, 8, 20, 0, 0), 4.5,
         {{-9.5, -9.5}, {-9.5, -4.75}, {-9.5, 0}, {-9.5, 4.75}, {-9.5, 9.5},
          {9.5, -9.5}, {9.5, -4.75}, {9.5, 0}, {9.5, 4.75}, {9.5, 9.5},
          {-5, -9.5}, {5, -9.5}, {-5, 9.5}, {5, 9.5}, {-5, -4.75}, {5, -4.75}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutColumnSection(c.in);
        EXPECT_DOUBLE_EQ(ColumnSectionWork.EndZoneLength, c.endZone);
        EXPECT_EQ(Sorted(), Sort(c.bars));
        EXPECT_EQ(SectionWorkspace.SectionBarDiameter[1], c.in.BarDiameter);
        // The outline is the closed rectangle.
        EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
        EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, static_cast<float>(c.in.b / 2));
        EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMinY, static_cast<float>(-c.in.h / 2));
    }
}

TEST_F(ColumnSectionLayoutTest, EndZoneRules) {
    // Core length L - 2 (cover - 1.5) with the option's cover even where a
    // thin section lays out with 4.
    model::Options.Value[12][1] = 5;
    LayOutColumnSection(Section(20, 200, 4, 14, 0, 2));
    EXPECT_DOUBLE_EQ(ColumnSectionWork.Cover, 5);
    EXPECT_DOUBLE_EQ(ColumnSectionWork.EndZoneLength, 40);
    EXPECT_DOUBLE_EQ(ColumnSectionWork.EndZoneCoreLength, 40 - 2 * (5 - 1.5));
    LayOutColumnSection(Section(40, 20, 4, 14, 0, 0));
    EXPECT_DOUBLE_EQ(ColumnSectionWork.Cover, 4);
    EXPECT_DOUBLE_EQ(SectionWorkspace.SectionBarX[1], -16);
    // A short wall: l - 2L below 20 gives L = (l - 20) / 2.
    model::Options.Value[12][1] = 3;
    ColumnSectionSettings.EndZoneMinLength = 40;
    ColumnSectionSettings.WallAspectRatio = 4;
    LayOutColumnSection(Section(20, 90, 4, 14, 0, 2));
    EXPECT_DOUBLE_EQ(ColumnSectionWork.EndZoneLength, 35);
    // Within the critical height the critical factors govern.
    ColumnSectionSettings = ColumnSectionSettingValues{};
    SectionLayoutInput in = Section(25, 300, 6, 16, 0, 2);
    in.CriticalHeightKnown = true;
    in.CriticalHeight = 6, in.Level = 3, in.BaseLevel = 0;
    LayOutColumnSection(in);
    EXPECT_DOUBLE_EQ(ColumnSectionWork.EndZoneLength, 60);
    in.Level = 9;
    LayOutColumnSection(in);
    EXPECT_DOUBLE_EQ(ColumnSectionWork.EndZoneLength, 50);
}

TEST_F(ColumnSectionLayoutTest, MaterialGateAndSquareOrientation) {
    SectionLayoutInput in = Section(40, 40, 4, 16, 0, 0);
    in.MaterialKind = 5;
    LayOutColumnSection(in);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 0);
    in.MaterialKind = 0, in.MaterialIndex = 2, in.MaterialSteelClass = 7;
    LayOutColumnSection(in);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 0);
    // More Y steel: orientation Y, the bars on y = +-17.
    in = Section(40, 40, 4, 16, 0, 0);
    in.AreaX = 4, in.AreaY = 6;
    LayOutColumnSection(in);
    EXPECT_EQ(ColumnSectionWork.Orientation, 2);
    for (std::int32_t i = 1; i <= SectionWorkspace.SectionBarCount; ++i)
        EXPECT_DOUBLE_EQ(std::fabs(SectionWorkspace.SectionBarY[i]), 17);
    // A record byte outside 1..2 leaves the square section without bars.
    in.OrientationByte = 3;
    LayOutColumnSection(in);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 0);
}

TEST_F(ColumnSectionLayoutTest, SteelProfiles) {
    // A profile encased in a concrete column keeps the column's bars.
    SectionLayoutInput in = Section(40, 40, 4, 16, 0, 0);
    in.SteelProfile = 3;
    LayOutColumnSection(in);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 8);
    // A steel-only column has none, its outline is still the rectangle.
    in.SteelOnly = 1;
    LayOutColumnSection(in);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 0);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 20);
}

TEST_F(ColumnSectionLayoutTest, ModeOneTurnsAWallAlongH) {
    SectionLayoutInput in = Section(25, 300, 6, 16, 0, 2);
    in.Mode = 1;
    LayOutColumnSection(in);
    EXPECT_TRUE(ColumnSectionWork.Turned);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 12);
    for (std::int32_t i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(std::fabs(SectionWorkspace.SectionBarY[i]), 9.5);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 150);
    ColumnSectionSettings.KeepWallDirection = 1;
    LayOutColumnSection(in);
    EXPECT_FALSE(ColumnSectionWork.Turned);
}

TEST_F(ColumnSectionLayoutTest, MeshWebBarsCountFromTheWebLength) {
    model::BarLibraries.MeshLibrary[3].MeshDiameter1 = 8;
    model::BarLibraries.MeshLibrary[3].MeshSpacing1 = 150;
    model::BarLibraries.MeshLibrary[3].BarsPerPlace1 = 1;
    SectionLayoutInput in = Section(25, 300, 6, 16, 0, 2);
    in.WebCode = 10003;
    LayOutColumnSection(in);
    // (300 - 120) / 15 = 12 web bars per face of 8 mm.
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 12 + 24);
    EXPECT_DOUBLE_EQ(SectionWorkspace.SectionBarDiameter[36], 8);
}

// A curved-sided column: the bars on the long faces go onto the arcs, and
// the corners used are those of this member, not what an earlier outline
// left behind.
TEST_F(ColumnSectionLayoutTest, CurvedOutlineCornersBuiltForTheSameMember) {
    model::ProjectModel& M = model::Model;
    M.ColumnCount = 2;
    M.NodeCount = 1;
    M.NodeTable[1].Kind = 1;
    M.NodeTable[1].V11 = 10;  // arc height
    M.NodeTable[1].V12 = 1;   // arcs through the corners
    M.ColumnTable[1].Number = 1001;
    M.ColumnTable[1].SizeX = 30;
    M.ColumnTable[1].SizeY = 100;
    M.ColumnDivisor = 1000;
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    bars.Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{3});
    bars.Set(model::VerticalRebarRecord::MainBarDiameter, std::int16_t{16});
    bars.Set(model::VerticalRebarRecord::WebBarCount, std::int16_t{1});
    bars.Set(model::VerticalRebarRecord::WebBarCode, std::int16_t{12});
    ColumnSectionLayout(1, 1, 0, col, bars);
    const Bars clean = Sorted();
    ASSERT_EQ(clean.size(), 8u);
    EXPECT_GT(common::WorkPolygon.WorkPolygonCount, 5);
    // The web bars in the middle of the long faces (x = +-12 on the
    // rectangle) moved onto the arcs.
    for (std::int32_t i = 7; i <= 8; ++i) EXPECT_GT(std::fabs(std::fabs(SectionWorkspace.SectionBarX[i]) - 12), 1);
    // Stale corners of another member change nothing.
    model::ColumnOutlineSides.CornerIndex[0] = 2;
    for (int k = 1; k <= 4; ++k) {
        model::ColumnOutlineSides.CornerIndex[k] = 7 * k;
        model::ColumnOutlineSides.CornerPoints[k] = {500.0f * k, -300.0f};
    }
    ColumnSectionLayout(1, 1, 0, col, bars);
    EXPECT_EQ(Sorted(), clean);
}

// The outline goes into the section's axes also when it has no arched side
// (a square with the shape value): turned back by the node angle, about the
// section's centre, 2 cm wider than the section on every side.
TEST_F(ColumnSectionLayoutTest, OutlineWithoutArchesIsBroughtIntoTheSectionAxes) {
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    OneShapedColumn(40, 40, bars);
    model::Model.NodeTable[1].Angle = 30;
    model::Model.NodeTable[1].OffsetX = 100;
    ColumnSectionLayout(1, 1, 0, col, bars);
    const common::WorkPolygonState& w = common::WorkPolygon;
    ASSERT_EQ(w.WorkPolygonCount, 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        EXPECT_NEAR(std::fabs(w.WorkPolygonX[i]), 22, 0.01) << i;
        EXPECT_NEAR(std::fabs(w.WorkPolygonY[i]), 22, 0.01) << i;
    }
}

// A node angle that rounds to 0 leaves the outline as it was built (only
// moved to the section's centre); a whole degree turns it back.
TEST_F(ColumnSectionLayoutTest, CurvedOutlineTurnsOnlyForARoundedNodeAngle) {
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
    OneShapedColumn(30, 100, bars);
    for (const float angle : {0.4f, 20.0f}) {
        model::Model.NodeTable[1].Angle = angle;
        ColumnSectionLayout(1, 1, 0, col, bars);
        const common::WorkPolygonState after = common::WorkPolygon;
        model::ColumnOutlineSides = model::ColumnOutlineSideState{};
        model::BuildColumnOutline(1, 1, 2, 21, model::RectangleMargin::OutwardOnly);
        const common::WorkPolygonState& built = common::WorkPolygon;
        ASSERT_EQ(after.WorkPolygonCount, built.WorkPolygonCount) << angle;
        double moved = 0;
        for (std::int32_t i = 1; i <= built.WorkPolygonCount; ++i)
            moved = std::max<double>(moved, std::hypot(after.WorkPolygonX[i] - built.WorkPolygonX[i],
                                               after.WorkPolygonY[i] - built.WorkPolygonY[i]));
        if (angle < 0.5f) {
            EXPECT_LT(moved, 0.01) << angle;
        } else {
            EXPECT_GT(moved, 5) << angle;
        }
    }
}

}  // namespace
}  // namespace dralip::combined
