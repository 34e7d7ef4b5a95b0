// The interaction curve of a polygon column whose outline and bars come
// through the bar layout file: the curve moments are taken about the
// outline's own centroid, not one left by another section.
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "dralip/plan/interaction_curve.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "model/results/result_files.h"
#include "plan_fixture.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

class PolygonSectionCurveTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        MemberBars = MemberBarState{};
        SectionWorkspace = SectionWorkspaceState{};
        common::Materials = common::MaterialState{};
        common::MaterialState& m = common::Materials;
        m.DesignMethod = 1;
        m.ConcreteClassStrength[3] = 250;
        m.SteelClassStrength[3] = 4200;
        m.CurrentConcreteClass = 3;
        m.CurrentSteelClass = 3;
        m.CurrentConcreteFactor = 1.5f;
        m.CurrentSteelFactor = 1.15f;
        rt::Open(model::PmxFileNo, dir.Path() + "/P.PMX", rt::OpenMode::Random, 35);
    }
    void TearDown() override {
        rt::CloseAll();
        MemberBars = MemberBarState{};
        SectionWorkspace = SectionWorkspaceState{};
        common::Materials = common::MaterialState{};
        PlanTest::TearDown();
    }
    testing_support::TempFolder dir;
};

TEST_F(PolygonSectionCurveTest, MomentsAboutTheOutlineCentroid) {
    // A 40 x 60 outline at x 10..50, y 0..60: centroid (30, 30). The member has
    // no bar lines. A centroid left at (0, 0) by another section must not count.
    common::WorkPolygonState& w = common::WorkPolygon;
    const float X[] = {10, 50, 50, 10, 10}, Y[] = {0, 0, 60, 60, 0};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = X[i], w.WorkPolygonY[i + 1] = Y[i];
    w.WorkPolygonCount = 5;
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    std::string text;
    ReadMemberRecords35(7, text);
    SectionWorkspace.SectionArea = MemberBars.OutlineArea;
    common::PolygonExtents();
    // Code 1, step 20: h = 40, c = 24.5, the compressed strip x 25.5..50:
    // Acomp = 1470, g = 37.75; N = 0.85 (250 / 1.5) 1470 = 208 250,
    // M = (37.75 - 30) N = 1 613 937.5 (about x = 0 it would be 7 861 937.5).
    // Code 3, step 20: h = 60, c = 36.5, strip y 23.5..60: Acomp = 1460,
    // g = 41.75; N = 206 833.33, M = (41.75 - 30) N = 2 430 291.67.
    struct Case {
        int code;
        double n, m;
    } cases[] = {{1, 208250, 1613937.5}, {3, 206833.333, 2430291.667}};
    for (const Case& c : cases) {
        CurveArray N, M;
        SectionInteractionCurve(0, 0, c.code, N, M);
        EXPECT_NEAR(N[1], 0.85 * 250 / 1.5 * 2400, 0.5) << c.code;
        EXPECT_NEAR(N[21], c.n, 0.1) << c.code;
        EXPECT_NEAR(M[21], c.m, 1) << c.code;
    }
}

}  // namespace
}  // namespace dralip::test
