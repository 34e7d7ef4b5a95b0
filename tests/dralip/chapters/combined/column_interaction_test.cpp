// Interaction diagrams and capacity moments of a rectangular and a circular
// section, worked by hand from the section's stress blocks (fcd 200, fyd
// 4000 kg/cm², bars of 20 mm = 3.1402 cm²).

#include "dralip/chapters/combined/column_interaction.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/column_interaction_output.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/section_workspace.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/settings/options_file.h"

namespace dralip::combined {
namespace {

class ColumnInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        SectionWorkspace = SectionWorkspaceState{};
        ColumnSectionSettings = ColumnSectionSettingValues{};
        ColumnCapacity = ColumnCapacityState{};
        model::Options.Value[12][1] = 3;
        model::Model = model::ProjectModel{};
        common::MaterialState& m = common::Materials;
        m = common::MaterialState{};
        m.DesignMethod = 1;
        m.ConcreteClassStrength[1] = 250;
        m.SteelClassStrength[1] = 5000;
        m.CurrentConcreteClass = 1;
        m.CurrentSteelClass = 1;
        m.CurrentConcreteFactor = 1.25f;  // fcd 200
        m.CurrentSteelFactor = 1.25f;     // fyd 4000
        model::BarLibraries = model::BarLibraryState{};
        model::BarLibraries.BarGroupCount[3] = 3;
        model::BarLibraries.BarTable[3][1] = 14;
        model::BarLibraries.BarTable[3][2] = 16;
        model::BarLibraries.BarTable[3][3] = 20;
    }
    // Two bars of 20 mm 20 cm each side of the centre of a 30 x 50 section.
    static void FourBars() {
        SectionWorkspaceState& s = SectionWorkspace;
        const double x[4] = {20, 20, -20, -20}, y[4] = {-10, 10, -10, 10};
        for (int i = 0; i < 4; ++i) {
            s.SectionBarX[i + 1] = x[i];
            s.SectionBarY[i + 1] = y[i];
            s.SectionBarDiameter[i + 1] = 20;
        }
        s.SectionBarCount = 4;
    }
    CurveArray N{}, M{};
};

TEST_F(ColumnInteractionTest, RectangularSectionPointsAndCapacities) {
    FourBars();
    RectColumnInteraction(1, 50, 30, 0, 100000, 4, N, M, 1);
    EXPECT_FLOAT_EQ(SectionWorkspace.Fcd, 200);
    EXPECT_FLOAT_EQ(SectionWorkspace.Fyd, 4000);
    struct Point {
        int entry;
        double n, m;
    } points[] = {
        // 0.85 fcd b h + fyd As
        {1, 305243.3663, 0},
        // c = 60 - 1.5 + 0.5 = 59: the block covers the whole depth.
        {2, 289063.2992, 323601.3423},
        // c = 30.5: a = 25.925, the near bars yield, the far ones at -2852 kg/cm².
        {21, 139424.5402, 2452294.6774},
        // c = 2: the last step; entry 41 is the tension end.
        {40, -41573.3663, 209380.5},
        {41, -50243.3663, 0},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.entry);
        EXPECT_NEAR(N[p.entry], p.n, 0.01);
        EXPECT_NEAR(M[p.entry], p.m, 0.01);
    }
    EXPECT_NEAR(SectionWorkspace.InteractionMomentA, 1067348.85, 0.5);   // at N = 0
    EXPECT_NEAR(SectionWorkspace.InteractionMomentB, 2524295.64, 0.01);  // at N = 100 t
    // The bars' positions along the bending direction.
    EXPECT_DOUBLE_EQ(ColumnCapacity.BarPositions[3], -20);
    // Outside the diagram: 0; at the tension end: 0 by the interpolation.
    RectColumnInteraction(1, 50, 30, 400000, -50243.36630554247, 4, N, M, 1);
    EXPECT_FLOAT_EQ(SectionWorkspace.InteractionMomentA, 0);
    EXPECT_NEAR(SectionWorkspace.InteractionMomentB, 0, 1e-3);
}

TEST_F(ColumnInteractionTest, RectangularSectionOtherDirectionAndWithoutBars) {
    FourBars();
    // Bending in Y: bars at y = +-10.
    RectColumnInteraction(1, 30, 50, 0, 0, 4, N, M, 2);
    EXPECT_DOUBLE_EQ(ColumnCapacity.BarPositions[1], -10);
    EXPECT_NEAR(N[1], 0.85 * 200 * 1500 + 4000 * 4 * 400 / 127.38, 1e-6);
    // No bars: the concrete alone and a tension end of 0.
    RectColumnInteraction(1, 50, 30, 0, 0, 0, N, M, 1);
    EXPECT_DOUBLE_EQ(N[1], 255000);
    EXPECT_DOUBLE_EQ(N[41], 0);
}

TEST_F(ColumnInteractionTest, WorkingStressAndHomogeneousSections) {
    common::Materials.DesignMethod = 0;
    // Working stress: fcd = 10 Int(250 / (2.5 + 24) + 0.8) = 100, fyd = fyk.
    FourBars();
    RectColumnInteraction(1, 50, 30, 0, 0, 4, N, M, 1);
    EXPECT_FLOAT_EQ(SectionWorkspace.Fcd, 100);
    // Entry 1: fcd b h + fyd As (no 0.85).
    EXPECT_NEAR(N[1], 100 * 1500 + SectionWorkspace.Fyd * 4 * 400 / 127.38, 1e-3);
    // Homogeneous (steel class 6..10): N0 - N0/20 (i - 1), M = (N0 - |N|) W / A.
    common::Materials.DesignMethod = 1;
    common::Materials.CurrentSteelClass = 7;
    RectColumnInteraction(1, 50, 30, 0, 0, 4, N, M, 1);
    const double N0 = 200.0 * 1500;
    EXPECT_DOUBLE_EQ(N[1], N0);
    EXPECT_DOUBLE_EQ(N[40], N0 - N0 / 20 * 39);
    EXPECT_DOUBLE_EQ(M[11], (N0 - N0 / 2) * (30.0 * 2500 / 6) / 1500);
    EXPECT_DOUBLE_EQ(N[41], -N0);
    EXPECT_FLOAT_EQ(SectionWorkspace.SectionArea, 1500);
}

TEST_F(ColumnInteractionTest, AssessmentTakesCharacteristicStrengthsAndReductions) {
    FourBars();
    model::Model.ColumnTable[1].MaterialNumber = 2;
    ColumnSectionSettings.RebarReductionMode = 1;
    model::Model.Setting6_6 = 10;
    model::Model.Setting12_7 = 50;
    RectColumnInteraction(1, 50, 30, 0, 0, 4, N, M, -1);
    EXPECT_FLOAT_EQ(SectionWorkspace.Fcd, 250);
    EXPECT_FLOAT_EQ(SectionWorkspace.Fyd, 5000);
    EXPECT_NEAR(N[41], -5000 * 0.9 * 4 * 400 / 127.38, 1e-6);
    // A wall member takes the wall reduction.
    RectColumnInteraction(1, 50, 30, 0, 0, 4, N, M, -1, 1);
    EXPECT_NEAR(N[41], -5000 * 0.5 * 4 * 400 / 127.38, 1e-6);
    // The member's own missing share comes from its existing-bar record.
    model::ExistingRebar.CorrosionPercent = 20;
    RectColumnInteraction(1, 50, 30, 0, 0, 4, N, M, -1);
    EXPECT_NEAR(N[41], -5000 * 0.8 * 0.9 * 4 * 400 / 127.38, 1e-6);
    std::int32_t count = 8;
    double diameter = 0;
    CircularColumnInteraction(1, 25, 0, 100, 10, count, diameter, N, M, 1);
    EXPECT_NEAR(N[41], -5000 * 0.8 * 0.9 * count * diameter * diameter / 127.38, 1e-6);
    // Not for a member of the project's material.
    model::Model.ColumnTable[1].MaterialNumber = 0;
    RectColumnInteraction(1, 50, 30, 0, 0, 4, N, M, -1);
    EXPECT_NEAR(N[41], -5000 * 4 * 400 / 127.38, 1e-6);
    model::ExistingRebar.CorrosionPercent = 0;
}

TEST_F(ColumnInteractionTest, CircularSectionBarSearchAndDiagram) {
    // R 25, bars on a circle of 22: the minimum ratio 0.01 x 1962.5 needs
    // 19.6 cm², first reached by 7 bars of 20 mm; 100 t and 10 t·m are
    // carried (Mr = 27.1 t·m).
    std::int32_t count = 6;
    double diameter = 0;
    CircularColumnInteraction(1, 25, 0, 100, 10, count, diameter, N, M, 0);
    EXPECT_EQ(count, 7);
    EXPECT_DOUBLE_EQ(diameter, 20);
    EXPECT_NEAR(SectionWorkspace.InteractionMomentA, 2710571.455, 1);
    EXPECT_FLOAT_EQ(ColumnCapacity.DemandAxialForce, 100000);
    EXPECT_FLOAT_EQ(ColumnCapacity.DemandMoment, 1000000);
    struct Point {
        int entry;
        double n, m;
    } points[] = {
        {1, 421550.8910, 0},
        {2, 399766.4346, 367148.4779},     // c = 2.4 R 40/41
        {21, 194648.7330, 2680951.1687},   // c = 2.4 R 21/41
        {40, 0, 145643.0545},              // a negative axial sum stores 0, its moment kept
        {41, -87925.8910, 0},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.entry);
        EXPECT_NEAR(N[p.entry], p.n, 0.01);
        EXPECT_NEAR(M[p.entry], p.m, 0.01);
    }
    // Bar 1 lies at the extreme of the tension side.
    EXPECT_DOUBLE_EQ(ColumnCapacity.BarPositions[1], -22);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 7);
}

TEST_F(ColumnInteractionTest, CircularSectionWithoutAnAnswer) {
    std::int32_t count = 6;
    double diameter = 0;
    N[1] = 123;
    // 10000 t·m: no count up to 999 carries it; the count becomes the bars
    // of the last diameter whose area equals the section's: 1962.5 / 3.1402.
    CircularColumnInteraction(1, 25, 0, 100, 10000, count, diameter, N, M, 0);
    EXPECT_EQ(count, 625);
    EXPECT_DOUBLE_EQ(diameter, 20);
    EXPECT_DOUBLE_EQ(N[1], 123);
    // An empty column group: no diameter is tried, the bar number uses the
    // diameter passed in (16 mm: 1962.5 / 2.0097, at most 999).
    model::BarLibraries.BarGroupCount[3] = 0;
    count = 6, diameter = 16;
    CircularColumnInteraction(1, 25, 0, 100, 10, count, diameter, N, M, 0);
    EXPECT_EQ(count, 976);
    EXPECT_DOUBLE_EQ(diameter, 16);
    model::BarLibraries.BarGroupCount[3] = 3;
    // No steel strength: nothing but the strengths.
    common::Materials.SteelClassStrength[1] = 0;
    count = 6;
    CircularColumnInteraction(1, 25, 0, 100, 10, count, diameter, N, M, 0);
    EXPECT_EQ(count, 6);
}

TEST_F(ColumnInteractionTest, HollowSectionHasTheSmallerCompressionArea) {
    std::int32_t count = 12;
    double diameter = 0;
    CircularColumnInteraction(1, 50, 0, 50, 1, count, diameter, N, M, 0);
    const double solid = N[1];
    count = 12;
    CircularColumnInteraction(1, 50, 30, 50, 1, count, diameter, N, M, 0);
    // 0.85 fcd 3.14 (R² - r²) + fyd As.
    EXPECT_LT(N[1], solid);
    EXPECT_NEAR(N[1], 0.85 * 200 * 3.14 * (2500 - 900) + 4000 * count * diameter * diameter / 127.38, 1e-6);
}

}  // namespace
}  // namespace dralip::combined

namespace dralip::combined {
namespace {

// The diagram of a circular column: the bars that carry the vertical-load
// point (100 t, 10 t·m: 7ø20, as above), and the curve of the seismic point
// instead when it needs more steel.
class CircularDiagramTest : public ColumnInteractionTest {
protected:
    void SetUp() override {
        ColumnInteractionTest::SetUp();
        model::Model.ColumnDivisor = 1000;
        model::Model.NodeTable[1].Kind = 2;
        model::Model.ColumnTable[1].Number = 1001;
        model::Model.ColumnTable[1].SizeX = 50;
        bars.Set(VR::MainBarCount, std::int16_t{6});
        bars.Set(VR::MainBarDiameter, std::int16_t{14});
        bars.Set(VR::BetaX, 1.0f);
        bars.Set(VR::BetaY, 1.0f);
        bars.Set(VR::CaseAxialForceX(1), 100.0f);
        bars.Set(VR::CaseMajorMomentX(1), 10.0f);
        Engine.OutputMode = OutputTextFile;
        // The project's classes, which the chapter makes current for material 0.
        common::Materials.BeamColumnConcreteClass = 1;
        common::Materials.BeamColumnSteelClass = 1;
        common::Materials.ConcreteMaterialFactor = 1.25f;
        common::Materials.SteelMaterialFactor = 1.25f;
    }
    using VR = model::VerticalRebarRecord;
    model::VerticalMemberRecord col;
    model::VerticalRebarRecord bars;
};

TEST_F(CircularDiagramTest, VerticalLoadCurveAndTheStrongerSeismicOne) {
    PrintColumnInteraction(1, col, bars, false, engineering::SeismicCaseSettings{});
    EXPECT_NEAR(Diagram.CurveX.N[1], 421550.8910, 0.01);
    EXPECT_NEAR(Diagram.Demand.N, 100000, 1e-6);
    EXPECT_NEAR(Diagram.Demand.M, 1000000, 1e-6);
    // Without strong-column results the factors of the record are taken as 1.
    EXPECT_FLOAT_EQ(col.Get(model::VerticalMemberRecord::StrongColumnCheck1), 1);
    // A seismic point of 100 t and 40 t·m needs more bars: its curve is drawn.
    bars.Set(VR::CaseAxialForceX(2), 100.0f);
    bars.Set(VR::CaseMajorMomentX(2), 40.0f);
    PrintColumnInteraction(1, col, bars, false, engineering::SeismicCaseSettings{});
    EXPECT_GT(Diagram.CurveX.N[1], 421550.8910 + 1);
    EXPECT_DOUBLE_EQ(Diagram.CurveX.N[1], Diagram.CurveXNeg.N[1]);
    EXPECT_NEAR(Diagram.Seismic1.M, 4000000, 1e-6);
}

}  // namespace
}  // namespace dralip::combined
