// Panel rod force and panel section moment capacity, against hand-worked values.

#include "virmon/columns/panel_capacity.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/columns/section_clip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"

namespace virmon {
namespace {

class PanelCapacityTest : public testing::Test {
protected:
    void SetUp() override {
        common::Materials = common::MaterialState{};
        common::WorkPolygon = common::WorkPolygonState{};
        engineering::MemberSection = engineering::MemberSectionState{};
        common::Materials.DesignMethod = 1;
        common::Materials.ConcreteClassStrength[6] = 250;
        common::Materials.CurrentConcreteClass = 6;
        common::Materials.SteelClassStrength[1] = 4200;
        common::Materials.CurrentSteelClass = 1;
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
    }
    // A 100 x 20 rectangle centred on the origin, x along its length.
    static void Rectangle() {
        auto& w = common::WorkPolygon;
        const float xs[] = {-50, 50, 50, -50, -50}, ys[] = {-10, -10, 10, 10, -10};
        for (int i = 1; i <= 5; ++i) {
            w.WorkPolygonX[i] = xs[i - 1];
            w.WorkPolygonY[i] = ys[i - 1];
        }
        w.WorkPolygonCount = 5;
        common::PolygonExtents();
    }
};

TEST_F(PanelCapacityTest, RodOf20mmBearsOver329mm) {
    // d = 2.2 cm, fc = 200: P = 3 d fc t / 8 leaves the zero-shear depth
    // u = t / 2, so M = d fc u^3 / 6t = 440 t^2 / 48, which passes
    // My = pi 2.2^3 4200 / 32 = 4390.6 first at x = 32.9 (t = 21.93),
    // below the 15-diameter cap of 33 cm; P = 3 x 2.2 x 200 x 21.93 / 8.
    double force = 0, length = 0;
    PanelRodForce(20, force, length, 6);
    EXPECT_NEAR(length, 329, 1e-9);
    EXPECT_NEAR(force, 3.619, 1e-9);
}

TEST_F(PanelCapacityTest, RodThatNeverYieldsTakesFifteenDiameters) {
    common::Materials.SteelClassStrength[1] = 1e7f;
    double force = 0, length = 0;
    PanelRodForce(20, force, length, 6);
    EXPECT_NEAR(length, 330, 1e-9);        // 15 x 2.2 cm
    EXPECT_NEAR(force, 165 * 22 / 1000.0, 1e-9);
}

// The rod takes the current steel class and the class given for its
// concrete; a class without strength gives neither force nor length.
TEST_F(PanelCapacityTest, RodTakesTheCurrentSteelAndTheGivenClass) {
    struct Case {
        float classStrength;
        float steel;
        double force, length;
    };
    // Class strength 160 (fc 128): M(33) = 281.6 x 22^2 / 48 = 2839 stays below
    // My 4390.6, so the length is capped at 33 cm and P = 3 x 2.2 x 128 x 22 / 8;
    // S220: My = 2299.8 is passed once t^2 > 250.89 with fc 200, at x = 23.8
    // (t^2 = 251.75), P = 3 x 2.2 x 200 x 15.867 / 8.
    for (const Case c : {Case{160, 4200, 2.3232, 330}, Case{250, 2200, 2.618, 238}, Case{0, 4200, 0, 0}}) {
        common::Materials.ConcreteClassStrength[3] = c.classStrength;
        common::Materials.SteelClassStrength[2] = c.steel;
        common::Materials.CurrentSteelClass = 2;
        double force = -1, length = -1;
        PanelRodForce(20, force, length, 3);
        EXPECT_NEAR(force, c.force, 5e-4) << c.classStrength << " " << c.steel;
        EXPECT_NEAR(length, c.length, 1e-9) << c.classStrength << " " << c.steel;
    }
}

TEST_F(PanelCapacityTest, ClipKeepsTheSideTowardsTheEdge) {
    Rectangle();
    struct Case {
        int kind;
        double cut, area, centroid;
    };
    for (const Case c : {Case{1, 40, 200, 45}, Case{2, -30, 400, -40}, Case{3, 5, 500, 7.5}, Case{4, 0, 1000, -5}, Case{1, 60, 0, 0}}) {
        std::int32_t count = 0;
        double area = 0, centroid = 0;
        ClipSectionOutline(c.kind, c.cut, count, area, centroid);
        EXPECT_NEAR(area, c.area, 1e-6) << c.kind << " " << c.cut;
        EXPECT_NEAR(centroid, c.centroid, 1e-6) << c.kind << " " << c.cut;
        EXPECT_EQ(count, c.area > 0 ? 5 : 0);
    }
}

TEST_F(PanelCapacityTest, RectangleWithoutBars) {
    Rectangle();
    // N = 0.85 x 250 x 20 x 10: a 10 cm block at the edge, its centroid 45 cm out.
    const double n = 0.85 * 250 * 20 * 10;
    EXPECT_NEAR(PanelMomentCapacity(n, 1, 0, 0), n * 45, 2000);  // the search stops within 0.01 cm of depth
    EXPECT_NEAR(PanelMomentCapacity(n, 2, 0, 0), n * 45, 2000);  // the search stops within 0.01 cm of depth
    // Material factor 1.5: a 15 cm block; the negative code takes the plain strength.
    common::Materials.CurrentConcreteFactor = 1.5f;
    EXPECT_NEAR(PanelMomentCapacity(n, 1, 0, 0), n * 42.5, 2000);
    EXPECT_NEAR(PanelMomentCapacity(n, -1, 0, 0), n * 45, 2000);  // the search stops within 0.01 cm of depth
    // A tension the section cannot take: no concrete in compression.
    EXPECT_EQ(PanelMomentCapacity(-1e9, 1, 0, 0), 0.1);
}

TEST_F(PanelCapacityTest, BarStressesAreLimited) {
    Rectangle();
    auto& s = engineering::MemberSection;
    s.SectionBarCount = 2;
    s.SectionBars[1].X = 50;   // on the compression edge
    s.SectionBars[2].X = -45;  // deep in tension
    s.SectionBars[1].Diameter = s.SectionBars[2].Diameter = 20;
    PanelMomentCapacity(0, 1, 0, 0);
    EXPECT_FLOAT_EQ(s.SectionBars[1].Stress, 4200);
    EXPECT_FLOAT_EQ(s.SectionBars[2].Stress, -4200);
    // Elastic method: the edge bar carries 15 fcd.
    common::Materials.DesignMethod = 0;
    common::Materials.SteelClassStrength[1] = 1e6f;
    PanelMomentCapacity(0, 1, 0, 0);
    EXPECT_NEAR(s.SectionBars[1].Stress, 15 * common::ConcreteStrength(6), 1e-2);
}

TEST(BarColours, ByColumnBarTablePosition) {
    model::BarLibraries = model::BarLibraryState{};
    model::BarLibraries.BarTable[3][1] = 14;
    model::BarLibraries.BarTable[3][2] = 16;
    model::BarLibraries.BarTable[3][3] = 8;  // no slot
    BarColourSlots colours;
    colours[1] = 7;
    RebarColourOrder(colours);
    EXPECT_EQ(colours[3], 15);
    EXPECT_EQ(colours[4], 14);
    EXPECT_EQ(colours[1], 7);  // untouched
    EXPECT_EQ(RebarColour(colours[3]), gui::QBColor(15));
    EXPECT_EQ(RebarColour(colours[4]), gui::RGB(255, 201, 14));
    EXPECT_EQ(RebarColour(0), gui::QBColor(0));
    const std::pair<double, int> cases[] = {{10, 1}, {12, 2}, {48, 20}, {8, 0}, {50, 0}, {11.9, 1}};
    for (auto [d, slot] : cases) EXPECT_EQ(BarDiameterSlot(d), slot) << d;
    // A later position wins a shared slot.
    model::BarLibraries.BarTable[3][13] = 14;
    RebarColourOrder(colours);
    EXPECT_EQ(colours[3], 1);
}

}  // namespace
}  // namespace virmon
