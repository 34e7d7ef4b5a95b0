// The plan geometry of a wall panel's storey (its section sizes and the
// lever arms of its boundary members) and the bar list of its section, from
// its rebar record and the options' end-zone values, worked by hand for
// each case.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "model/libraries/libraries.h"

namespace dralip::test {
namespace {

using VR = model::VerticalRebarRecord;

struct BarCase {
    const char* name;
    double dimX, dimY;
    int endCount, endDiameter, webCount, webDiameter;
    std::vector<engineering::PolygonBar> bars;  // x, y (cm), diameter (mm), in order
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// Cover 3 cm, Lu0 = 30 cm, fB = 2, fD = 0.2 in every case.
// - 400 × 25 along X, 4 end bars of 16, 3 web bars of 10: lc = max(30,
//   2·25, 0.2·400) = 80; hL = 200 − 3 = 197, hT = 12.5 − 3 = 9.5; web
//   spacing (400 − 6 − 160)/2 = 117 from −(197 − 80) = −117: −117, 0, 117,
//   each on the faces −9.5 and +9.5; end bars Int(4/2) = 2 a face, 80 apart:
//   −197 and 197, then −117 and 117;
// - 25 × 300 along Y, no end bars, 4 web bars of 12: lc = 0; hL = 147, the
//   spacing (300 − 6)/3 = 98: −147, −49, 49, 147 along y, faces on x;
// - one web bar (spacing 0), no end bars: the pair at −197;
// - 6 end bars of 14, no web bars: 3 a face, 80/2 = 40 apart: −197, 197;
//   −157, 157; −117, 117.
const std::vector<BarCase>& BarCases() {
    static const std::vector<BarCase> cases = {
        {"end_zone_and_web", 400, 25, 4, 16, 3, 10,
         {{-117, -9.5, 10}, {-117, 9.5, 10}, {0, -9.5, 10}, {0, 9.5, 10}, {117, -9.5, 10}, {117, 9.5, 10},
          {-197, -9.5, 16}, {-197, 9.5, 16}, {197, -9.5, 16}, {197, 9.5, 16},
          {-117, -9.5, 16}, {-117, 9.5, 16}, {117, -9.5, 16}, {117, 9.5, 16}}},
        {"along_y_without_end_bars", 25, 300, 0, 0, 4, 12,
         {{-9.5, -147, 12}, {9.5, -147, 12}, {-9.5, -49, 12}, {9.5, -49, 12},
          {-9.5, 49, 12}, {9.5, 49, 12}, {-9.5, 147, 12}, {9.5, 147, 12}}},
        {"one_web_bar", 400, 25, 0, 0, 1, 10, {{-197, -9.5, 10}, {-197, 9.5, 10}}},
        {"three_end_bars_a_face", 400, 25, 6, 14, 0, 0,
         {{-197, -9.5, 14}, {-197, 9.5, 14}, {197, -9.5, 14}, {197, 9.5, 14},
          {-157, -9.5, 14}, {-157, 9.5, 14}, {157, -9.5, 14}, {157, 9.5, 14},
          {-117, -9.5, 14}, {-117, 9.5, 14}, {117, -9.5, 14}, {117, 9.5, 14}}},
    };
    return cases;
}

class PanelSectionBarsTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(PanelSectionBarsTest, WebBarsThenEndBarsOnBothFaces) {
    const BarCase& c = GetParam();
    shear_punching::ShearPunchingSettingValues o;
    o.LongitudinalCover = 3, o.EndZoneMin = 30, o.EndZoneB = 2, o.EndZoneD = 0.2;
    VR r;
    r.Set(VR::MainBarCount, static_cast<std::int16_t>(c.endCount));
    r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(c.endDiameter));
    r.Set(VR::WebBarCount, static_cast<std::int16_t>(c.webCount));
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(c.webDiameter));
    const std::vector<engineering::PolygonBar> bars = shear_punching::PanelSectionBars(c.dimX, c.dimY, r, o);
    ASSERT_EQ(bars.size(), c.bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(bars[i].X, c.bars[i].X, 1e-9) << i;
        EXPECT_NEAR(bars[i].Y, c.bars[i].Y, 1e-9) << i;
        EXPECT_EQ(bars[i].Diameter, c.bars[i].Diameter) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelSectionBarsTest, ::testing::ValuesIn(BarCases()),
                         [](const ::testing::TestParamInfo<BarCase>& i) { return std::string(i.param.name); });

// A welded mesh for the web (code 10000 + 1): sheets 2150 mm along the wall
// with 10 vertical bars of 5.6 mm on a 430 × 20 panel give Int(430/215) = 2
// sheets × 10 = 20 bars a face, of 6 mm (rounded); no end bars, so lc = 0,
// hL = 215 − 3 = 212, hT = 10 − 3 = 7 and the spacing (430 − 6)/19: the
// first pair at −212, the last at −212 + 19·424/19 = 212.
TEST(PanelSectionBarsMeshTest, TheMeshSheetsGiveTheWebBarCount) {
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    const model::MeshEntry kept = mesh;
    mesh.MeshSpacing1 = 2150, mesh.BarsPerPlace1 = 10, mesh.MeshDiameter1 = 5.6f;
    shear_punching::ShearPunchingSettingValues o;
    o.LongitudinalCover = 3, o.EndZoneMin = 30, o.EndZoneB = 2, o.EndZoneD = 0.2;
    VR r;
    r.Set(VR::WebBarCode, static_cast<std::int16_t>(10001));
    const std::vector<engineering::PolygonBar> bars = shear_punching::PanelSectionBars(430, 20, r, o);
    mesh = kept;
    ASSERT_EQ(bars.size(), 40u);
    EXPECT_NEAR(bars[0].X, -212, 1e-9);
    EXPECT_NEAR(bars[0].Y, -7, 1e-9);
    EXPECT_NEAR(bars[1].Y, 7, 1e-9);
    EXPECT_NEAR(bars[2].X, -212 + 424.0 / 19, 1e-9);
    EXPECT_NEAR(bars[39].X, 212, 1e-9);
    for (const engineering::PolygonBar& b : bars) EXPECT_EQ(b.Diameter, 6);
}

// The section and the lever arms of a panel line, worked by hand:
// - along X (axis 2001) from (0, 0) to (5, 0), 25 cm wide, inner supports
//   0.15 and 0.15 m: L = 5, dimX = (5 - 0.3) x 100 = 470, dimY = 25;
//   P1' = (0.15, 0), P2' = (4.85, 0), M = (2.5, 0); the line is level, so
//   the foot of (0, 0) is (0, 0): (-2.5, 0); of (5.2, 0.3), (5.2, 0):
//   (2.7, 0);
// - along Y (axis 1001) from (0, 0) to (0, 4), 20 cm wide, inner supports
//   0.2 and 0.1: dimX = 20, dimY = (4 - 0.3) x 100 = 370; P1' = (0, 0.2),
//   P2' = (0, 3.9), M = (0, 2.05); the line is upright, so the foot of
//   (0.1, -0.05) is (0, -0.05): (0, -2.1); of (0, 4), (0, 4): (0, 1.95);
// - sloped (axis 2005) from (0, 0) to (3, 4), 30 cm wide, no inner
//   supports: L = 5, dimX = 500, dimY = 30, u = (0.6, 0.8), M = (1.5, 2);
//   (3, -1) lies t = (3 x 3 - 1 x 4) / 25 = 0.2 along the line, its foot
//   (0.6, 0.8): (-0.9, -1.2); (0, 0) has its foot at P1: (-1.5, -2).
TEST(PanelPlanTest, TheSectionAndTheLeverArmsOfTheBoundaryMembers) {
    struct Arm {
        double px, py, dx, dy;
    };
    struct Case {
        shear_punching::PanelLine line;
        double dimX, dimY, mx, my;
        std::vector<Arm> arms;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5, 0, 2001, 25, 0.15, 0.15}, 470, 25, 2.5, 0, {{0, 0, -2.5, 0}, {5.2, 0.3, 2.7, 0}}},
        {{0, 0, 0, 4, 1001, 20, 0.2, 0.1}, 20, 370, 0, 2.05, {{0.1, -0.05, 0, -2.1}, {0, 4, 0, 1.95}}},
        {{0, 0, 3, 4, 2005, 30, 0, 0}, 500, 30, 1.5, 2, {{3, -1, -0.9, -1.2}, {0, 0, -1.5, -2}}},
    };
    for (const Case& c : cases) {
        const shear_punching::PanelPlan plan = shear_punching::PanelPlanOf(c.line);
        EXPECT_NEAR(plan.dimX, c.dimX, 1e-9) << c.line.axis;
        EXPECT_NEAR(plan.dimY, c.dimY, 1e-9) << c.line.axis;
        EXPECT_NEAR(plan.mx, c.mx, 1e-12) << c.line.axis;
        EXPECT_NEAR(plan.my, c.my, 1e-12) << c.line.axis;
        for (const Arm& a : c.arms) {
            double dx = 9, dy = 9;
            shear_punching::PanelLeverArm(plan, a.px, a.py, dx, dy);
            EXPECT_NEAR(dx, a.dx, 1e-12) << c.line.axis << " " << a.px << " " << a.py;
            EXPECT_NEAR(dy, a.dy, 1e-12) << c.line.axis << " " << a.px << " " << a.py;
        }
    }
}

}  // namespace
}  // namespace dralip::test
