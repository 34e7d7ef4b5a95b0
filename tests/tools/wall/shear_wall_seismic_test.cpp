// The shear wall's seismic moment and capacity on the demo's wall stacks,
// read through the viewer's start-up: the stack walk and its guards, the
// single-storey (squat) wall, and a slender wall's moment ratio and design
// shear against its records.

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/materials.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// Everything one call hands back, for comparing two calls exactly.
struct SeismicAnswer {
    double ratio = 0, beta = 0, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    ShearWallSeismicState state;
    bool operator==(const SeismicAnswer& o) const {
        return ratio == o.ratio && beta == o.beta && aspect == o.aspect && cx == o.cx && cy == o.cy &&
               state.Storeys == o.state.Storeys && state.EdgeColumnForces == o.state.EdgeColumnForces &&
               state.DesignShear == o.state.DesignShear && state.WallLength == o.state.WallLength &&
               state.GoverningStoreyX == o.state.GoverningStoreyX &&
               state.GoverningStoreyY == o.state.GoverningStoreyY && state.GoverningX == o.state.GoverningX &&
               state.LowestStorey == o.state.LowestStorey && state.HighestStorey == o.state.HighestStorey &&
               state.BrokenStack == o.state.BrokenStack;
    }
};

SeismicAnswer AskFor(std::int32_t n, std::int32_t mode) {
    SeismicAnswer a;
    a.beta = 1.1;
    DrawShearWallSeismicDesign(n, mode, a.ratio, a.beta, a.cx, a.cy, a.aspect);
    a.state = ShearWallSeismic;
    return a;
}

class ShearWallSeismicTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = storeys;
        s.basement = storeys > 1;
        s.panelWalls = s.panelChecks = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ShearWallSeismic = ShearWallSeismicState{};
    }
    // The panel record of the X wall (a beam on a Y axis) at storey s.
    static std::int32_t XWallAt(std::int32_t s) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C r;
            rt::Get(PanelFileNo, n, r);
            const std::int32_t b = r.Get(C::PanelLink);
            if (b >= 1 && Model.BeamTable[b].LineAxis > 2000 && Model.BeamTable[b].Number / Model.BeamDivisor == s)
                return n;
        }
        return 0;
    }
    static std::int32_t BeamOf(std::int32_t n) {
        C r;
        rt::Get(PanelFileNo, n, r);
        return r.Get(C::PanelLink);
    }
    static void SetCase(std::int32_t n, rt::LoadCaseField f, int c, float v) {
        C r;
        rt::Get(PanelFileNo, n, r);
        r.Set(f, c, v);
        rt::Put(PanelFileNo, n, r);
    }
    int storeys = 3;
};

class SingleStoreyWallTest : public ShearWallSeismicTest {
protected:
    SingleStoreyWallTest() { storeys = 1; }
};

TEST_F(SingleStoreyWallTest, SquatWallTakesTheCasesOfTheLargerShear) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(Model.ZoneCoefficient, 0);
    const std::int32_t n = XWallAt(1);
    ASSERT_GT(n, 0);
    SetCase(n, C::ShearX, 9, 10), SetCase(n, C::ShearX, 10, -12);
    SetCase(n, C::ShearY, 11, 5), SetCase(n, C::ShearY, 12, 5);
    double ratio = 0, beta = 7.7, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    // A 3 m storey over a wall of more than 5 m: Hw is raised to lw.
    EXPECT_DOUBLE_EQ(aspect, 1);
    EXPECT_EQ(cx, 10);
    EXPECT_EQ(cy, 12);  // equal shears take case 12
    EXPECT_DOUBLE_EQ(ratio, 1);
    EXPECT_DOUBLE_EQ(beta, 7.7);
    EXPECT_EQ(ShearWallSeismic.LowestStorey, 1);
    EXPECT_EQ(ShearWallSeismic.HighestStorey, 1);
    SetCase(n, C::ShearX, 10, -9);
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    EXPECT_EQ(cx, 9);
    // An existing-building run leaves the wall's height and length: both lw here.
    DrawShearWallSeismicDesign(n, 2, ratio, beta, cx, cy, aspect);
    EXPECT_FLOAT_EQ(ShearWallSeismic.DesignShear, ShearWallSeismic.WallLength);
    EXPECT_NEAR(ShearWallSeismic.WallLength, PanelOverallLength(BeamOf(n)), 1e-5);
}

TEST_F(ShearWallSeismicTest, StackWalkLinksTheStoreysAndStopsAtARepeatedLink) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    double ratio = 0, beta = 0, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    const auto& T = ShearWallSeismic.Storeys;
    EXPECT_EQ(ShearWallSeismic.LowestStorey, 1);
    EXPECT_EQ(ShearWallSeismic.HighestStorey, 3);
    EXPECT_EQ(T[2][0], n);
    C own;
    rt::Get(PanelFileNo, n, own);
    EXPECT_EQ(T[1][0], own.Get(C::MemberBelow));
    EXPECT_EQ(T[3][0], own.Get(C::MemberAbove));
    EXPECT_EQ(T[2][5], 1);
    EXPECT_EQ(T[2][10], 3);
    EXPECT_EQ(T[3][10], 0);
    EXPECT_FALSE(ShearWallSeismic.BrokenStack);
    // Hw from the top storey's level down to the basement level, at least lw.
    const double lw = PanelOverallLength(BeamOf(n));
    const double Hw = std::max<double>(Model.StoreyTable[3].Level - model::UpperBasementLevel(), lw);
    EXPECT_NEAR(aspect, Hw / lw, 1e-5);
    EXPECT_GE(ratio, 1);

    // The top panel names the bottom one above it: the walk ends there.
    C top;
    const std::int32_t t = own.Get(C::MemberAbove);
    rt::Get(PanelFileNo, t, top);
    top.Set(C::MemberAbove, own.Get(C::MemberBelow));
    rt::Put(PanelFileNo, t, top);
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    EXPECT_TRUE(ShearWallSeismic.BrokenStack);
    EXPECT_EQ(ShearWallSeismic.HighestStorey, 3);
    // Named in the project's ".ERR".
    if (rt::Files.IsOpen(ErrorLogFileNumber)) rt::Files.Flush(ErrorLogFileNumber);
    std::ifstream err(Paths.ProjectBasePath + ".ERR");
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("WALL STACK OF PANEL RECORD " + std::to_string(n)), std::string::npos) << text;
}

class SlenderWallTest : public ShearWallSeismicTest {
protected:
    SlenderWallTest() { storeys = 6; }
};

TEST_F(SlenderWallTest, MomentRatioAndDesignShearOfTheGoverningStorey) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    double ratio = 0, beta = 0, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    ASSERT_GE(aspect, 2);
    const auto& S = ShearWallSeismic;
    ASSERT_TRUE(S.GoverningX);
    const std::int32_t J = S.GoverningStoreyX;
    EXPECT_GE(ratio, 1);
    EXPECT_NEAR(ratio, std::max(1.0, S.Storeys[J][2] / std::fabs(S.Storeys[J][1])), 1e-9);
    C r;
    rt::Get(PanelFileNo, static_cast<std::int32_t>(S.Storeys[J][0]), r);
    const auto& mat = common::Materials;
    const double fX = mat.SeismicCodeIndex >= 6 ? 1.2 * Model.Setting11_1 : mat.BehaviourFactorX / 2.0;
    const double VE = std::max(std::fabs(r.Get(C::ShearX, 9)), std::fabs(r.Get(C::ShearX, 10)));
    const double VGQ = std::fabs(r.Get(C::ShearX, 1) + r.Get(C::ShearX, 2));
    // The X wall's axis is not inclined: no orthogonal term unless every wall takes it.
    EXPECT_NEAR(S.DesignShear, fX * VE + VGQ, 1e-3 * (fX * VE + VGQ));
    EXPECT_DOUBLE_EQ(beta, std::max(1.5, PanelRun.WallMinDynamicFactor));
    // The design run's entry gives the same.
    double f1 = 0, f2 = 0, shear = 0;
    ShearWallSeismicDesign(n, f1, f2, shear);
    EXPECT_DOUBLE_EQ(f1, ratio);
    EXPECT_DOUBLE_EQ(f2, beta);
    EXPECT_FLOAT_EQ(static_cast<float>(shear), S.DesignShear);
}

// The row above the stack's top holds the top wall's upper-end moments but no
// wall: the governing storey is one that holds a wall, even when that upper
// end carries the largest moment, and the ratio is that storey's.
TEST_F(SlenderWallTest, TheGoverningStoreyHoldsAWallOfTheStack) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    double ratio = 0, beta = 0, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    const std::int32_t top = ShearWallSeismic.HighestStorey;
    ASSERT_LT(top + 1, WallStoreyRows);
    const std::int32_t t = static_cast<std::int32_t>(ShearWallSeismic.Storeys[top][0]);
    ASSERT_GT(t, 0);
    SetCase(t, C::TopMomentX, 9, 50000), SetCase(t, C::TopMomentX, 10, 50000);
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    ASSERT_GE(aspect, 2);
    const auto& S = ShearWallSeismic;
    EXPECT_NEAR(S.Storeys[top + 1][1], 50000, 1);
    ASSERT_TRUE(S.GoverningX);
    const std::int32_t J = S.GoverningStoreyX;
    EXPECT_NE(S.Storeys[J][0], 0) << "storey " << J;
    EXPECT_LE(J, top);
    EXPECT_NEAR(ratio, std::max(1.0, S.Storeys[J][2] / std::fabs(S.Storeys[J][1])), 1e-9);
}

// The design shear and βv of a slender wall, worked by hand from shears set
// on the governing storey's wall: VG + VQ = 2 + 1, VE = |V10| = 12 (V9 10),
// the two-stage case V16 = 20, the other direction's VEo = |V12| = 5 (V11 4).
TEST_F(SlenderWallTest, DesignShearAndShearFactorWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    Model.AnalysisMethod = 1;
    double ratio = 0, beta = 0, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    ASSERT_GE(aspect, 2);
    ASSERT_TRUE(ShearWallSeismic.GoverningX);
    const auto J = static_cast<std::int32_t>(ShearWallSeismic.Storeys[ShearWallSeismic.GoverningStoreyX][0]);
    ASSERT_GT(J, 0);
    for (const auto& [c, v] : std::vector<std::pair<int, float>>{{1, 2}, {2, 1}, {9, 10}, {10, -12}, {16, 20}, {11, 4}, {12, -5}})
        SetCase(J, C::ShearX, c, v);
    auto& mat = common::Materials;
    mat.MemberBehaviourMode = 0;
    mat.BehaviourFactorX = mat.BehaviourFactorY = 8;
    Model.Setting11_1 = 2.5f;
    struct Row {
        int code, mask, system, retrofit;
        double option, Ved, beta;
        const char* why;
    };
    const Row rows[] = {
        {5, 0, 0, 0, 0, 51, 1.5, "fX = fY = R / 2 = 4: 4 x 12 + 3"},
        {6, 0, 0, 0, 0, 39, 1.5, "fX = fY = 1.2 x D = 3: 3 x 12 + 3"},
        {5, 128, 0, 0, 0, 57, 1.5, "every wall takes k = 0.3: 48 + 3 + 4 x 0.3 x 5"},
        {5, 2, 0, 0, 0, 51, 1.5, "the inclined walls' bit leaves a wall on a straight axis alone"},
        {5, 0, 0, 0, 1.8, 51, 1.8, "the factor option raises 1.5"},
        {5, 0, 11, 0, 1.8, 83, 1, "system 11 analyses in two stages (VE = 20: 80 + 3) with beta 1"},
        {5, 0, 0, 1, 1.2, 51, 1.2, "an existing building takes the factor option"},
    };
    for (const Row& r : rows) {
        mat.SeismicCodeIndex = r.code;
        ColumnRun.Seismic.OrthogonalEffectMask = r.mask;
        Model.Setting10_7 = r.system;
        Model.OptionBit1 = static_cast<decltype(Model.OptionBit1)>(r.retrofit);
        PanelRun.WallMinDynamicFactor = r.option;
        beta = 0;
        DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
        EXPECT_NEAR(ShearWallSeismic.DesignShear, r.Ved, 1e-4) << r.why;
        EXPECT_DOUBLE_EQ(beta, r.beta) << r.why;
    }
    // The capacity-design shear option is no dynamic factor: an existing
    // building with it on keeps the factor 1.2.
    ColumnRun.WallShearFactorOption = 1.0;
    PanelRun.WallMinDynamicFactor = 1.2;
    Model.Setting10_7 = 0;
    Model.OptionBit1 = 1;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    EXPECT_DOUBLE_EQ(beta, 1.2);
}

// The second-mode factor β of a wall whose dynamic shears (case 21) up the
// stack of storeys 3 m apart are 60, 50, 40, 30, 20 and 25 t: the storey
// forces 10, 10, 10, 10, -5 and 25 change sign between storeys 4 and 5, at
// h0 = 12 + 3 x 10 / 15 = 14 m; the largest shear is at storey 1, so
// heff = (0 + 14) / 2 = 7 m and β = (2/3 x 18) / 7 = 1.714. An earthquake
// analysis code of 3 returns it as βv even when only computing.
TEST_F(SlenderWallTest, SecondModeFactorWorkedByHand) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.StoreyCount, 6);
    for (std::int32_t k = 0; k <= 6; ++k) Model.StoreyTable[k].Level = 3.0f * static_cast<float>(k);
    Model.SeismicLoadLevel = Model.Setting7_6 = 0;
    const std::int32_t n = XWallAt(2);
    ASSERT_GT(n, 0);
    Model.AnalysisMethod = 3;
    PanelRun.WallMinDynamicFactor = 1;
    double ratio = 0, beta = 0, aspect = 0;
    std::int32_t cx = 0, cy = 0;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    ASSERT_GE(aspect, 2);
    ASSERT_TRUE(ShearWallSeismic.GoverningX);
    ASSERT_EQ(ShearWallSeismic.LowestStorey, 1);
    ASSERT_EQ(ShearWallSeismic.HighestStorey, 6);
    const float shears[] = {60, 50, 40, 30, 20, 25};
    for (std::int32_t k = 1; k <= 6; ++k) {
        const auto r = static_cast<std::int32_t>(ShearWallSeismic.Storeys[k][0]);
        ASSERT_GT(r, 0) << "storey " << k;
        SetCase(r, C::ShearX, 21, shears[k - 1]);
    }
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    EXPECT_NEAR(beta, 12.0 / 7.0, 1e-6);
    // Below the code's bounds β is 1.3: the same profile without its sign
    // change leaves h0 = 0 and heff = 0.
    SetCase(static_cast<std::int32_t>(ShearWallSeismic.Storeys[6][0]), C::ShearX, 21, 10);
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    EXPECT_NEAR(beta, 1.3, 1e-9);
    // An existing building takes the factor option instead.
    Model.OptionBit1 = 1;
    PanelRun.WallMinDynamicFactor = 1.2;
    DrawShearWallSeismicDesign(n, 0, ratio, beta, cx, cy, aspect);
    EXPECT_DOUBLE_EQ(beta, 1.2);
}

// A run that keeps the stacks walks each wall once and answers every panel
// of it, in both computing modes, exactly as a walk of its own would.
TEST_F(SlenderWallTest, KeptStacksAnswerAsTheirOwnWalks) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = PanelRecords();
    ASSERT_GT(n, 6);
    std::int32_t stacks = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        C r;
        rt::Get(PanelFileNo, k, r);
        stacks += r.Get(C::MemberBelow) == 0;
    }
    ASSERT_GT(stacks, 1);
    ASSERT_LT(stacks, n);
    std::vector<SeismicAnswer> own;
    for (std::int32_t mode : {0, 2})
        for (std::int32_t k = 1; k <= n; ++k) own.push_back(AskFor(k, mode));
    const std::int32_t walksBefore = ShearWallSeismic.StackWalks;
    EXPECT_EQ(walksBefore, 2 * n);
    std::size_t i = 0;
    {
        const WallStacksKept kept;
        for (std::int32_t mode : {0, 2})
            for (std::int32_t k = 1; k <= n; ++k, ++i) EXPECT_TRUE(AskFor(k, mode) == own[i]) << "panel " << k;
        EXPECT_EQ(ShearWallSeismic.StackWalks - walksBefore, stacks);
    }
    // Outside the run every call walks again.
    AskFor(1, 0);
    EXPECT_EQ(ShearWallSeismic.StackWalks - walksBefore, stacks + 1);
}

// A stack whose links do not agree both ways is walked again for each of
// its panels, each from its own start, even in a run.
TEST_F(SlenderWallTest, StackWithOneWayLinksIsWalkedForEachPanel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = XWallAt(3);
    ASSERT_GT(n, 0);
    C own;
    rt::Get(PanelFileNo, n, own);
    const std::int32_t lower = own.Get(C::MemberBelow);
    ASSERT_GT(lower, 0);
    // The panel below no longer names this one above it: walking up from
    // there stops at storey 2, walking down from here still passes it.
    C r;
    rt::Get(PanelFileNo, lower, r);
    r.Set(C::MemberAbove, std::int16_t{0});
    rt::Put(PanelFileNo, lower, r);
    const SeismicAnswer fromHere = AskFor(n, 0), fromBelow = AskFor(lower, 0);
    EXPECT_EQ(fromHere.state.LowestStorey, 1);
    EXPECT_EQ(fromBelow.state.HighestStorey, 2);
    const std::int32_t walks = ShearWallSeismic.StackWalks;
    const WallStacksKept kept;
    EXPECT_TRUE(AskFor(lower, 0) == fromBelow);
    EXPECT_TRUE(AskFor(n, 0) == fromHere);
    EXPECT_TRUE(AskFor(n, 0) == fromHere);
    EXPECT_EQ(ShearWallSeismic.StackWalks - walks, 3);
}

// The design run keeps the stacks: its bars are those of panels designed
// one by one, each walking its own stack.
TEST_F(SlenderWallTest, DesignRunWithKeptStacksWritesTheBarsOfSinglePanelRuns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = PanelRecords();
    std::vector<R> before(static_cast<std::size_t>(n) + 1), single(before);
    for (std::int32_t k = 1; k <= n; ++k) rt::Get(PanelRebarFileNo, k, before[static_cast<std::size_t>(k)]);
    const std::int32_t walks = ShearWallSeismic.StackWalks;
    for (std::int32_t k = 1; k <= n; ++k) DesignPanelsLoop(k);
    const std::int32_t singleWalks = ShearWallSeismic.StackWalks - walks;
    ASSERT_GT(singleWalks, 0) << "the demo's panels take the wall's seismic design";
    for (std::int32_t k = 1; k <= n; ++k) {
        rt::Get(PanelRebarFileNo, k, single[static_cast<std::size_t>(k)]);
        rt::Put(PanelRebarFileNo, k, before[static_cast<std::size_t>(k)]);
    }
    DesignPanels();
    EXPECT_LT(ShearWallSeismic.StackWalks - walks - singleWalks, singleWalks);
    for (std::int32_t k = 1; k <= n; ++k) {
        R r;
        rt::Get(PanelRebarFileNo, k, r);
        EXPECT_TRUE(r == single[static_cast<std::size_t>(k)]) << "panel " << k;
    }
}

}  // namespace
}  // namespace virmon::test
