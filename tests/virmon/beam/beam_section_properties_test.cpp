// Flanged beam sections and the end condition of a beam line, worked by hand.

#include <gtest/gtest.h>

#include "../sheets/sheet_fixture.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "virmon/beam/beam_end_condition.h"
#include "virmon/beam/beam_section_properties.h"

namespace {

using model::BeamRecord;
using model::Model;
using virmon::BeamFlanges;

class BeamSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        model::Options = model::OptionsState{};
        Model.BeamDivisor = Model.SlabDivisor = Model.ColumnDivisor = 100;
        Model.BeamCount = 5;
        // A 30 x 60 beam of storey 2 on the axis x = 0 (id 1001); a slab 5 m
        // by 4 m beside it: edges B on x = 0 and x = 5, A on y = 0 and y = 4.
        sheettest::SetXAxis(1, 0, 0);
        sheettest::SetXAxis(2, 0, 5);
        sheettest::SetYAxis(1, 0, 0);
        sheettest::SetYAxis(2, 0, 4);
        model::BeamEntry& e = Model.BeamTable[1];
        e.Number = 201;
        e.Width = 30;
        e.Depth = 60;
        e.LineAxis = 1001;
        model::FloorEntry& s = Model.FloorTable[1];
        s.Number = 201;
        s.V2 = 12;
        s.V9 = 2001, s.V10 = 2002, s.V11 = 1001, s.V12 = 1002;
        Model.StoreyTable[1].Level = 3;
        Model.StoreyTable[2].Level = 6;
    }
    BeamFlanges Flanges(std::int16_t C, double span = 5) { return virmon::BeamEffectiveFlanges(1, 1, span, 1, 0, C); }
};

TEST_F(BeamSectionTest, FlangeOverhangBySpanSlabWidthAndThickness) {
    EXPECT_DOUBLE_EQ(Flanges(0).Overhang1, 30);  // 5 x 0.6 x 10
    EXPECT_DOUBLE_EQ(Flanges(0).Thickness1, 12);
    EXPECT_DOUBLE_EQ(Flanges(3).Overhang1, 72);  // 75 capped at 6 t
    EXPECT_DOUBLE_EQ(Flanges(1).Overhang1, 40);
    EXPECT_DOUBLE_EQ(Flanges(5, 50).Overhang1, 72);
    Model.FloorTable[1].V2 = 40;
    EXPECT_DOUBLE_EQ(Flanges(5, 50).Overhang1, 200);  // half the 4 m slab width
    const BeamFlanges none = virmon::BeamEffectiveFlanges(1, 1, 5, 0, 0, 0);
    EXPECT_EQ(none.Overhang1 + none.Thickness1 + none.Overhang2 + none.Thickness2 + none.SlabLevel1 + none.SlabLevel2, 0);
    // An axis family other than 1 or 2 measures no slab: no overhang by the span.
    EXPECT_DOUBLE_EQ(virmon::BeamEffectiveFlanges(1, 0, 5, 1, 0, 0).Overhang1, 0);
}

TEST_F(BeamSectionTest, RibbedAndHiddenSlabs) {
    Model.FloorTable[1].V7 = 10, Model.FloorTable[1].V8 = 50;
    Model.FloorTable[1].V13 = 4507;
    BeamFlanges f = Flanges(0);
    EXPECT_DOUBLE_EQ(f.Thickness1, 7);
    EXPECT_DOUBLE_EQ(f.Overhang1, 42);
    EXPECT_DOUBLE_EQ(f.SlabLevel1, 0);
    Model.FloorTable[1].V13 = 4503;
    f = Flanges(0);
    EXPECT_DOUBLE_EQ(f.Thickness1, 5);
    EXPECT_DOUBLE_EQ(f.Overhang1, 30);
    Model.FloorTable[1] = model::FloorEntry{};
    Model.FloorTable[1].V2 = 25;
    Model.BeamTable[1].Depth = 25;
    f = Flanges(0);
    EXPECT_DOUBLE_EQ(f.Overhang1, 0);
    EXPECT_DOUBLE_EQ(f.Thickness1, 25);
}

TEST_F(BeamSectionTest, SlabLevelsByStoreyAndSlope) {
    Model.FloorTable[1].Number = 101;  // a slab of the storey below
    EXPECT_DOUBLE_EQ(Flanges(0).SlabLevel1, 300);
    Model.FloorTable[1].Number = 201;
    Model.FloorTable[1].V15 = 2;  // sloped, level edges on the B axes
    Model.FloorTable[1].V6 = -10;
    Model.FloorTable[1].V16 = -30;
    EXPECT_DOUBLE_EQ(Flanges(0).SlabLevel1, -10);  // the beam lies on B1
    Model.FloorTable[1].V11 = 1002, Model.FloorTable[1].V12 = 1001;
    EXPECT_DOUBLE_EQ(Flanges(0).SlabLevel1, -30);  // on B2: LevelOffset2
}

TEST_F(BeamSectionTest, AciFlangeIsTheProjectionBelowTheSlab) {
    model::Options.Value[22][2] = 3;
    EXPECT_DOUBLE_EQ(Flanges(0).Overhang1, 48);
    Model.FloorTable[1].V2 = 15;
    EXPECT_DOUBLE_EQ(Flanges(0).Overhang1, 45);
    Model.FloorTable[1].V6 = -70;  // slab top 70 cm below the beam top
    EXPECT_DOUBLE_EQ(Flanges(0).Overhang1, 0);
}

TEST_F(BeamSectionTest, TorsionConstantOfRectangles) {
    EXPECT_DOUBLE_EQ(virmon::TorsionConstant(30, 60), 370785.9375);
    EXPECT_DOUBLE_EQ(virmon::TorsionConstant(60, 30), 370785.9375);
    EXPECT_EQ(virmon::TorsionConstant(0, 50), 0);
    EXPECT_EQ(virmon::TorsionConstant(20, -1), 0);
}

TEST_F(BeamSectionTest, GrossInertiaOfRectangularAndFlangedSections) {
    BeamFlanges none;
    EXPECT_NEAR(virmon::BeamGrossInertia(1, 60, 0, none), 0.0054, 1e-15);
    // Web 30 x 60, one flange 50 x 12 at the top: yc = -24, Ix = 806400 cm⁴.
    BeamFlanges t;
    t.Overhang1 = 50, t.Thickness1 = 12;
    EXPECT_NEAR(virmon::BeamGrossInertia(1, 60, 0, t), 0.008064, 1e-12);
    // A flange above the beam top is set down to it.
    BeamFlanges high = t;
    high.SlabLevel1 = 10;
    EXPECT_NEAR(virmon::BeamGrossInertia(1, 60, 0, high), 0.008064, 1e-12);
    EXPECT_DOUBLE_EQ(high.SlabLevel1, 0);
    // One hanging below the web bottom hangs from it: its top moves to -60.
    BeamFlanges low;
    low.Overhang1 = 50, low.Thickness1 = 15, low.SlabLevel1 = -50;
    virmon::BeamGrossInertia(1, 60, 0, low);
    EXPECT_DOUBLE_EQ(low.SlabLevel1, -60);
    // A wall panel entry drops its flanges.
    Model.BeamTable[1].V15 = 1;
    BeamFlanges panel = t;
    EXPECT_NEAR(virmon::BeamGrossInertia(1, 60, 0, panel), 0.0054, 1e-15);
    EXPECT_EQ(panel.Overhang1, 0);
    // No section: no inertia rather than a division by zero.
    BeamFlanges empty;
    EXPECT_EQ(virmon::BeamGrossInertia(1, 0, 0, empty), 0);
}

TEST_F(BeamSectionTest, MemberWindowSectionByTheRectangularBitsAndTheFloorModel) {
    // Web 30 x 60, one flange 50 x 12 at the top: Ac = 2400, yc = -24; the
    // own inertia and the web's term give 612000 cm⁴, the flange's term 194400.
    const double web = engineering::TorsionConstant(30, 60), flange = engineering::TorsionConstant(80, 12);
    const double web12 = engineering::TorsionConstant(30, 12);
    const struct {
        int option;
        double floors, Ac, Ix, Ib, overhang;
    } cases[] = {
        {0, 0, 2400, 612000, web + flange, 50},  // no floor model: no parallel-axis term of the flange
        {0, 1, 2400, 806400, web + flange, 50},  // with it: the whole T-section
        {2, 1, 2400, 612000, web, 0},            // bit 2 with the floor model: the flanges dropped after Ac
        {2, 0, 2400, 612000, web + flange, 50},  // bit 2 without it: nothing dropped
        {1, 1, 1800, 540000, web + web12, 0},    // bit 1: no overhang, the slab's thickness over the web stays
    };
    for (const auto& c : cases) {
        BeamFlanges t;
        t.Overhang1 = 50, t.Thickness1 = 12;
        const engineering::WindowSectionProperties p = engineering::MemberWindowSection(1, 60, 0, t, c.option, c.floors);
        EXPECT_NEAR(p.Ac, c.Ac, 1e-9) << c.option << " " << c.floors;
        EXPECT_NEAR(p.Ix, c.Ix, 1e-6) << c.option << " " << c.floors;
        EXPECT_NEAR(p.Ib, c.Ib, 1e-6) << c.option << " " << c.floors;
        EXPECT_EQ(t.Overhang1, c.overhang) << c.option << " " << c.floors;
    }
}

TEST_F(BeamSectionTest, EndConditionOfTheLineFromItsTwoEnds) {
    Model.BeamTable[2].Number = 205, Model.BeamTable[3].Number = 205;  // two pieces of one girder
    Model.BeamTable[4].Number = 206;
    Model.ColumnTable[7].Number = 201;
    Model.ColumnTable[8].Number = 301;  // a column of the storey above
    using B = BeamRecord;
    struct Case {
        const char* name;
        std::int16_t startColumn, startA, startB, endColumn, endA, endB, stored, code;
    } cases[] = {
        {"columns at both ends", 7, 0, 0, 7, 0, 0, 5, 0},
        {"start on a girder's two pieces", 0, 2, 3, 7, 0, 0, 0, 1},
        {"end on one carrier", 7, 0, 0, 0, 4, 4, 0, 2},
        {"cantilever stored 4, two carriers", 7, 0, 0, 0, 2, 4, 4, 4},
        {"the same stored 0", 7, 0, 0, 0, 2, 4, 0, 0},
        {"free start", 0, 0, 0, 7, 0, 0, 0, 3},
        {"column of the storey above", 8, 0, 0, 7, 0, 0, 0, 3},
        {"both on beams", 0, 2, 3, 0, 4, 4, 0, 5},
        {"one carrier set, the other unset", 7, 0, 0, 0, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        B f, l;
        f.Set(B::StartColumn, c.startColumn);
        f.Set(B::StartCrossBeam1, c.startA);
        f.Set(B::StartCrossBeam2, c.startB);
        l.Set(B::EndColumn, c.endColumn);
        l.Set(B::EndCrossBeam1, c.endA);
        l.Set(B::EndCrossBeam2, c.endB);
        l.Set(B::EndCondition, c.stored);
        EXPECT_EQ(virmon::BeamEndCondition(1, f, l), c.code) << c.name;
    }
    // Continuing members hold their ends; under finite-element results a
    // slab strip keeps the code stored with it.
    B f, l;
    f.Set(B::PreviousSpan, std::int16_t{4});
    l.Set(B::NextSpan, std::int16_t{4});
    l.Set(B::EndCondition, std::int16_t{5});
    EXPECT_EQ(virmon::BeamEndCondition(1, f, l), 0);
    model::ResultFiles.FeaResultsFlag = 1;
    EXPECT_EQ(virmon::BeamEndCondition(1, f, l), 0);
    EXPECT_EQ(virmon::BeamEndCondition(6, f, l), 5);  // above BeamCount
    model::ResultFiles.FeaResultsFlag = 0;
}

}  // namespace
