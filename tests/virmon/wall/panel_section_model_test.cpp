// The section model of a shear-wall panel: end-zone bars, web bars, the
// least web spacing and a welded-mesh web, worked by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/startup_log.h"
#include "virmon/wall/panel_reinforcement_work.h"

namespace virmon {
namespace {

class PanelSectionModelTest : public testing::Test {
protected:
    void SetUp() override {
        engineering::MemberSection = engineering::MemberSectionState{};
        common::WorkPolygon = common::WorkPolygonState{};
        model::ClearStartupLog();
        // A 2 m panel along X, 25 cm thick; 3 cm cover; end zones of
        // max(20, 2 x 25, 0.1 x 200) = 50 cm.
        w.Dx = 200, w.Dy = 25, w.L = 2, w.Lw = 200, w.SectionThickness = 25;
        w.Cover = 3, w.EndMin = 20, w.EndThicknessFactor = 2, w.EndLengthFactor = 0.1;
    }
    static int CountOf(double diameter) {
        int n = 0;
        const auto& s = engineering::MemberSection;
        for (int i = 1; i <= s.SectionBarCount; ++i) n += s.SectionBars[i].Diameter == diameter;
        return n;
    }
    PanelWork w;
};

TEST_F(PanelSectionModelTest, SevenEndBarsPerZoneWithTheMiddleBar) {
    ASSERT_TRUE(BuildPanelSection(w, 7, 16, 4, 10));
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 5);
    EXPECT_FLOAT_EQ(common::WorkPolygon.PolygonMaxX, 100);
    // q = 3: 4 x 3 face bars and 2 middle bars, 7 per end zone.
    EXPECT_EQ(CountOf(16), 14);
    EXPECT_EQ(CountOf(10), 8);
    const auto& b = engineering::MemberSection.SectionBars;
    // First end bar at the corner (-97, -9.5), spaced 50 / 2 = 25 along X.
    EXPECT_FLOAT_EQ(b[9].X, -97);
    EXPECT_FLOAT_EQ(b[9].Y, -9.5f);
    EXPECT_FLOAT_EQ(b[13].X, -72);
    // Web bars from c + lu = 53 to 147 along the panel, spacing 94 / 3.
    EXPECT_FLOAT_EQ(b[1].X, -47);
    EXPECT_FLOAT_EQ(b[1].Y, -9.5f);
    EXPECT_FLOAT_EQ(b[2].Y, 9.5f);
    EXPECT_NEAR(b[7].X, 47, 1e-4);
    // The middle bars of the end faces.
    EXPECT_FLOAT_EQ(b[21].X, -97);
    EXPECT_FLOAT_EQ(b[21].Y, 0);
    EXPECT_FLOAT_EQ(b[22].X, 97);
}

TEST_F(PanelSectionModelTest, WebSpacingAtLeastFourCentimetres) {
    // 60 bars on a 2 m panel: 200 / 61 < 4, so 200 / 4 = 50.
    BuildPanelBars(w, 0, 0, 60, 8);
    EXPECT_EQ(CountOf(8), 100);
    // Without end bars the web runs from the cover: -97 to 97.
    EXPECT_FLOAT_EQ(engineering::MemberSection.SectionBars[1].X, -97);
    EXPECT_NEAR(engineering::MemberSection.SectionBars[99].X, 97, 1e-4);
}

TEST_F(PanelSectionModelTest, WeldedMeshWebAndPanelAlongY) {
    auto& m = model::BarLibraries.MeshLibrary[3];
    m.MeshSpacing1 = 200, m.MeshDiameter1 = 7, m.BarsPerPlace1 = 2;
    std::swap(w.Dx, w.Dy);
    // Mesh 3: Int(200 / 20) x 2 = 20 bars per face of 7 mm.
    BuildPanelBars(w, 4, 14, 0, 10003);
    EXPECT_EQ(CountOf(7), 40);
    // Along Y the end bars climb from the corners; q = 2 over 50 cm.
    EXPECT_EQ(CountOf(14), 8);
    const auto& b = engineering::MemberSection.SectionBars;
    EXPECT_FLOAT_EQ(b[41].X, -9.5f);
    EXPECT_FLOAT_EQ(b[41].Y, -97);
    EXPECT_FLOAT_EQ(b[45].Y, -47);
}

TEST_F(PanelSectionModelTest, FullBarListStopsWithALogLine) {
    w.L = 1e6, w.Dx = w.Lw = 1e6;
    EXPECT_FALSE(BuildPanelBars(w, 0, 0, 20000, 8));
    EXPECT_EQ(engineering::MemberSection.SectionBarCount, engineering::MaxSectionBars);
    ASSERT_FALSE(model::PendingStartupLog().empty());
    EXPECT_NE(model::PendingStartupLog().back().find("SECTION BARS"), std::string::npos);
}

}  // namespace
}  // namespace virmon
