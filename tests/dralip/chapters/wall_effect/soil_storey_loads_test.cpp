// The storey soil loads: the lever rule worked by hand, the direction of a
// wall's push, and both sources on the demo with basement walls carrying
// soil pressure loads.

#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/general/storey_loads.h"
#include "dralip/chapters/wall_effect/soil_storey_loads.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

TEST(SoilLeverRule, SharesWorkedByHand) {
    struct Case {
        double h, a, w, p1, p2, R1, R2;
    };
    for (const Case& c : {
             Case{3, 0, 0, 2, 2, 2, 0},          // a line load at the lower level
             Case{3, 3, 0, 2, 2, 0, 2},          // at the upper level
             Case{3, 1, 0, 3, 0, 2, 1},          // a third of the way up
             Case{3, 0, 3, 2, 2, 3, 3},          // uniform over the storey: p·h/2 each
             Case{4, 1, 2, 3, 0, 1.75, 1.25},    // T1 = 3 at 1 + 2/3 from the lower level
             Case{4, 0, 3, 0, 4, 3.0, 3.0},      // T2 = 6 at 2 from the lower level
         }) {
        const SoilLoadShares r = SoilLeverShares(c.h, c.a, c.w, c.p1, c.p2);
        EXPECT_NEAR(r.R1, c.R1, 1e-12) << c.h << " " << c.a << " " << c.w;
        EXPECT_NEAR(r.R2, c.R2, 1e-12) << c.h << " " << c.a << " " << c.w;
        EXPECT_NEAR(r.R1 + r.R2, c.w == 0 ? c.p1 : c.w * (c.p1 + c.p2) / 2, 1e-12);
    }
}

class SoilStoreyLoadsTest : public WallEffectFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = s.basementWalls = s.panelSoilLoads = true;
        return s;
    }
    // The first basement panel along X and one along Y, with their records.
    int PanelAlong(bool x) const {
        const model::ProjectModel& m = model::Model;
        for (int j = 1; j <= m.BeamCount; ++j) {
            const model::BeamEntry& e = m.BeamTable[j];
            if (e.V15 == 0 || e.Number / m.BeamDivisor != 1) continue;
            if ((e.LineAxis > 2000) == x) return j;
        }
        return 0;
    }
};

// One line load on one basement panel: its two levels get R·L square to
// the wall, the line of action through the wall's middle.
TEST_F(SoilStoreyLoadsTest, OnePanelLoadByHand) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.SoilLoadDefault, 1);
    for (const bool alongX : {true, false}) {
        const int j = PanelAlong(alongX);
        ASSERT_GT(j, 0);
        const model::BeamEntry& e = m.BeamTable[j];
        model::BeamRecord b;
        rt::Get(model::BeamFileNo, j, b);
        model::VerticalMemberRecord w;
        rt::Get(model::PanelFileNo, b.Get(model::BeamRecord::PanelRecord), w);
        const int s1 = w.Get(model::VerticalMemberRecord::DiaphragmRow), s2 = w.Get(model::VerticalMemberRecord::SecondDiaphragmRow);
        ASSERT_GT(s1, 0);
        const auto saved = m.ExternalLoadTable;
        m.ExternalLoadTable = {};
        m.ExternalLoadTable[1] = {e.Number, 1.0f, 0, 3.0f, 3.0f, 0, 0, 1};
        // Another kind and a negative member number add nothing.
        m.ExternalLoadTable[2] = {e.Number, 1.0f, 0, 5.0f, 5.0f, 0, 0, 2};
        m.ExternalLoadTable[3] = {-e.Number, 1.0f, 0, 5.0f, 5.0f, 0, 0, 1};
        ComputeSoilStoreyLoads();
        m.ExternalLoadTable = saved;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double L = std::hypot(x2 - x1, y2 - y1), h = m.StoreyTable[1].Level - m.StoreyTable[0].Level;
        const double R1 = 3.0 * (h - 1) / h * L, R2 = 3.0 * 1 / h * L;
        const SoilStoreyLoadTables& t = SoilStoreyLoads;
        if (alongX) {
            // An X wall (second family) running in +X pushes in +Y.
            ASSERT_LT(x1, x2);
            EXPECT_NEAR(t.SoilStoreyLoadY[s1], R1, 1e-4);
            EXPECT_NEAR(t.SoilStoreyLoadX[s1], 0, 1e-4);
            EXPECT_NEAR(t.SoilLoadCentreX[s1], (x1 + x2) / 2, 1e-4);
            if (s2 > 0) {
                EXPECT_NEAR(t.SoilStoreyLoadY[s2], R2, 1e-4);
            }
        } else {
            // A Y wall (first family) running in +Y: the share changes sign, Fx = R.
            ASSERT_LT(y1, y2);
            EXPECT_NEAR(t.SoilStoreyLoadX[s1], R1, 1e-4);
            EXPECT_NEAR(t.SoilStoreyLoadY[s1], 0, 1e-4);
            EXPECT_NEAR(t.SoilLoadCentreY[s1], (y1 + y2) / 2, 1e-4);
        }
    }
}

// The demo's own panel loads reach the levels of the basement.
TEST_F(SoilStoreyLoadsTest, DemoPanelLoadsReachTheBasementLevels) {
    ComputeSoilStoreyLoads();
    double total = 0;
    for (int k = 0; k <= 1111; ++k) total += std::fabs(SoilStoreyLoads.SoilStoreyLoadX[k]) + std::fabs(SoilStoreyLoads.SoilStoreyLoadY[k]);
    EXPECT_GT(total, 0);
}

// The given storey loads: a storey row with two levels gives each half of
// its loads; the row's line of action stays under the row's number.
TEST_F(SoilStoreyLoadsTest, GivenLoadsShareOutOverTheLevels) {
    model::ProjectModel& m = model::Model;
    m.SoilLoadDefault = 0;
    m.SoilLoadTable[1] = {10.0f, 4.5f, 6.0f, 7.5f};
    auto& nt = common::NumberText;
    const auto kept = nt.SeismicRowStorey;
    const std::int16_t keptCount = nt.SeismicStoreyCount;
    nt.SeismicStoreyCount = 3;
    nt.SeismicRowStorey[1] = 1, nt.SeismicRowStorey[2] = 1, nt.SeismicRowStorey[3] = 2;
    ComputeSoilStoreyLoads();
    nt.SeismicRowStorey = kept;
    nt.SeismicStoreyCount = keptCount;
    const SoilStoreyLoadTables& t = SoilStoreyLoads;
    EXPECT_FLOAT_EQ(t.SoilStoreyLoadX[1], 5.0f);
    EXPECT_FLOAT_EQ(t.SoilStoreyLoadX[2], 5.0f);
    EXPECT_FLOAT_EQ(t.SoilStoreyLoadY[2], 3.0f);
    EXPECT_FLOAT_EQ(t.SoilLoadCentreY[1], 4.5f);
    EXPECT_FLOAT_EQ(t.SoilLoadCentreX[1], 7.5f);
    EXPECT_FLOAT_EQ(t.SoilStoreyLoadX[3], m.SoilLoadTable[2].SoilLoadX);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The general building data chapter prints the levels' loads from the wall
// panels when the project takes them from there.
TEST_F(SoilStoreyLoadsTest, TheGeneralChapterPrintsThePanelLoads) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintStoreyLoadSections(); });
    ASSERT_NE(text.find("SOIL STORY LOADS"), std::string::npos);
    const SoilStoreyLoadTables& t = SoilStoreyLoads;
    int level = 0;
    for (int k = 1; k <= common::NumberText.SeismicStoreyCount && level == 0; ++k)
        if (t.SoilStoreyLoadX[k] != 0 || t.SoilStoreyLoadY[k] != 0) level = k;
    ASSERT_GT(level, 0);
    EXPECT_NE(text.find(FieldNum(t.SoilStoreyLoadY[level], 8, 2) + " \xA1 " + FieldNum(t.SoilLoadCentreX[level], 7, 2)), std::string::npos) << text;
}

// Without a soil thrust given on any storey the general chapter prints no
// soil load table, although the basement panels carry soil loads; a thrust
// on the top storey alone brings the panels' table back.
TEST_F(SoilStoreyLoadsTest, PanelLoadsAloneGiveTheGeneralChapterNoTable) {
    model::ProjectModel& m = model::Model;
    common::Language.EnglishFlag = 1;
    m.SoilLoadTable = {};
    const std::string none = PrintText([] { PrintStoreyLoadSections(); });
    EXPECT_EQ(none.find("SOIL STORY LOADS"), std::string::npos) << none;
    EXPECT_NE(none.find("WIND LOADS AND COEFFICIENT"), std::string::npos);
    m.SoilLoadTable[m.StoreyCount].SoilLoadY = 0.5f;
    EXPECT_NE(PrintText([] { PrintStoreyLoadSections(); }).find("SOIL STORY LOADS"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
