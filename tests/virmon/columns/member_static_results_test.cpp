// The rows and section lines of the member static results window.

#include "virmon/columns/member_static_results.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/polygon_section_state.h"
#include "model/project/project_model.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

TEST(MemberStaticResults, AngleTurnsTheMoments) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    VM r;
    r.Set(VM::TopMomentX, 9, 12.3456f);
    r.Set(VM::TopMomentY, 9, 2.0f);
    auto rows = StaticResultRows(r, 0);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[8][0], "X-Seismic+%5");
    EXPECT_EQ(rows[8][1], "      12.346");  // 12 characters, 3 decimals
    EXPECT_EQ(rows[8][3], "       2.000");
    rows = StaticResultRows(r, 90);
    EXPECT_EQ(rows[8][1], "      -2.000");  // Mx (up) = -My top
    EXPECT_EQ(rows[8][3], "      12.346");  // My (up) = Mx top
    EXPECT_EQ(rows[14][0], "Thermal    (0°C)");
    // The thermal row names the project's temperature change.
    model::Model.Setting7_2 = 25;
    EXPECT_EQ(StaticResultRows(r, 0)[14][0], "Thermal    (25°C)");
    model::Model.Setting7_2 = 0;
    common::Language = common::LanguageState{};
}

TEST(MemberStaticResults, AngleText) {
    const std::pair<const char*, double> cases[] = {{"0", 0}, {"", 0}, {"30abc", 30}, {"abc", 0}, {" 12.5", 12.5}, {"-45", -45}};
    for (auto [text, angle] : cases) EXPECT_DOUBLE_EQ(AngleOfText(text), angle) << text;
}

TEST(MemberStaticResults, ColumnSections) {
    model::ResetProjectModel();
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnCount = 1;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = 60;
    model::Model.ColumnTable[1].SizeY = 50;
    model::Model.NodeTable[1].Kind = 2;  // a ring: 50 < 60 - 5
    const double pi = 3.14159265358979323846;
    MemberSection s = ColumnSection(1);
    EXPECT_NEAR(s.Area, pi * (3600 - 2500) / 4, 1e-6);
    EXPECT_NEAR(s.Ix, pi * (std::pow(60, 4) - std::pow(50, 4)) / 64, 1e-3);
    EXPECT_EQ(s.Iy, s.Ix);
    for (int second : {56, 0}) {
        model::Model.ColumnTable[1].SizeY = static_cast<std::int16_t>(second);
        EXPECT_NEAR(ColumnSection(1).Area, pi * 3600 / 4, 1e-6) << second;
    }
    model::Model.NodeTable[1].Kind = 1;
    model::Model.ColumnTable[1].SizeY = 50;
    s = ColumnSection(1);
    EXPECT_DOUBLE_EQ(s.Area, 3000);
    EXPECT_DOUBLE_EQ(s.Ix, 60.0 * 60 * 60 * 50 / 12);
    EXPECT_DOUBLE_EQ(s.Iy, 50.0 * 50 * 50 * 60 / 12);
}

// Polygon column 2 (after the one plain column) with its outline turned by
// its position's angle. Ix is the integral of x² about the centroid, Iy
// that of y², Ixy the magnitude of that of x·y:
// - the rectangle 40 (along x) by 60: Ix = 40³·60/12 = 320000,
//   Iy = 60³·40/12 = 720000, as the rectangle's own formulas give; turned
//   by 90 degrees it lies 60 along x: Ix = 720000, Iy = 320000;
// - the L (0,0) (60,0) (60,10) (10,10) (10,40) (0,40): legs 60 x 10 and
//   10 x 30 (600 + 300 = 900 cm², centroid (65/3, 35/3)); about the origin
//   the x² integral is 60³/3·10 + 10³/3·30 = 730000, the y² one
//   60·10³/3 + 10·(40³ - 10³)/3 = 230000, the x·y one 1800·50 + 50·750 =
//   127500; about the centroid Ix = 730000 - 900·(65/3)² = 307500,
//   Iy = 230000 - 900·(35/3)² = 107500, x·y = 127500 - 900·(65/3)(35/3) =
//   -100000, shown without its sign as 100000.
TEST(MemberStaticResults, APolygonColumnShowsTheIntegralOfXSquaredAsIx) {
    const struct {
        std::vector<std::array<float, 2>> corners;
        float angle;
        double area, ix, iy, ixy;
    } cases[] = {
        {{{-20, -30}, {20, -30}, {20, 30}, {-20, 30}}, 0, 2400, 320000, 720000, 0},
        {{{-20, -30}, {20, -30}, {20, 30}, {-20, 30}}, 90, 2400, 720000, 320000, 0},
        {{{0, 0}, {60, 0}, {60, 10}, {10, 10}, {10, 40}, {0, 40}}, 0, 900, 307500, 107500, 100000},
    };
    for (const auto& c : cases) {
        model::ResetProjectModel();
        common::PolygonSections = common::PolygonSectionState{};
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnCount = 1;
        model::Model.ColumnTable[1].Number = 101;
        model::Model.ColumnTable[2].Number = 102;
        model::Model.PolygonColumnTable[1].Number = 102;
        model::Model.PolygonColumnTable[1].OutlineTag = 100;
        model::Model.NodeTable[2].Angle = c.angle;
        auto& list = common::PolygonSections.PolygonPointList;
        const int n = static_cast<int>(c.corners.size());
        for (int k = 0; k < n; ++k) list[k + 1] = {c.corners[static_cast<std::size_t>(k)][0], c.corners[static_cast<std::size_t>(k)][1], 100};
        list[n + 1] = {0, 0, 0};
        list[n + 2] = {0, 0, 0};
        const MemberSection s = ColumnSection(2);
        EXPECT_NEAR(s.Area, c.area, 1e-3) << c.angle << " " << n;
        EXPECT_NEAR(s.Ix, c.ix, 1) << c.angle << " " << n;
        EXPECT_NEAR(s.Iy, c.iy, 1) << c.angle << " " << n;
        EXPECT_NEAR(s.Ixy, c.ixy, 1) << c.angle << " " << n;
    }
    common::PolygonSections = common::PolygonSectionState{};
}

TEST(MemberStaticResults, PanelSectionIsThePanelsOwn) {
    // A 25 cm panel on Y axis 1 between X axes 1 and 2, 5 m apart; the column
    // entry carrying the panel's beam number is another member altogether.
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    common::Axes.XAxisTable[1] = {0, 0, ""};
    common::Axes.XAxisTable[2] = {0, 5, ""};
    common::Axes.YAxisTable[1] = {0, 0, ""};
    model::Model.XAxisCount = 2;
    model::Model.YAxisCount = 1;
    model::Model.BeamTable[3].Width = 25;
    model::Model.BeamTable[3].LineAxis = 2001;
    model::Model.BeamTable[3].StartAxis = 1001;
    model::Model.BeamTable[3].EndAxis = 1002;
    model::Model.ColumnTable[3].SizeX = 40;
    model::Model.ColumnTable[3].SizeY = 40;
    const MemberSection s = PanelSection(3);
    EXPECT_NEAR(s.Area, 500 * 25, 1e-3);
    EXPECT_NEAR(s.Ix, 500.0 * 500 * 500 * 25 / 12, 1);
    EXPECT_NEAR(s.Iy, 25.0 * 25 * 25 * 500 / 12, 1e-3);
    EXPECT_EQ(s.Ixy, 0);
}

}  // namespace
}  // namespace virmon
