// The slab flanges beside a beam as the printed capacity chapters take them:
// hand-worked overhangs, thicknesses and levels of one beam between slabs.

#include "engineering/capacity/beam_flanges.h"

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace engineering {
namespace {

using model::Model;

class PrintedBeamFlanges : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        common::Axes = common::AxisState{};
        model::Options = model::OptionsState{};
        Model.BeamDivisor = Model.SlabDivisor = 100;
        Model.BeamCount = 5;
        // Axes x = 0 and x = 5 (ids 1001, 1002), y = 0 and y = 4 (2001,
        // 2002); a 30 x 50 beam of storey 2 on x = 0 between slabs 1 and 2.
        common::Axes.XAxisTable[1] = {0, 0, ""};
        common::Axes.XAxisTable[2] = {0, 5, ""};
        common::Axes.YAxisTable[1] = {0, 0, ""};
        common::Axes.YAxisTable[2] = {0, 4, ""};
        model::BeamEntry& e = Model.BeamTable[1];
        e.Number = 201, e.Width = 30, e.Depth = 50, e.LineAxis = 1001;
        for (int s : {1, 2}) {
            model::FloorEntry& f = Model.FloorTable[s];
            f.Number = 201, f.V2 = 12;
            f.V9 = 2001, f.V10 = 2002, f.V11 = 1001, f.V12 = 1002;
        }
        Model.StoreyTable[1].Level = 3;
        Model.StoreyTable[2].Level = 6;
    }
    static BeamFlanges Printed(std::int32_t kind, double span = 5, std::int32_t family = 1, std::int32_t slab2 = 0) {
        return BeamEffectiveFlanges(1, family, span, 1, slab2, kind, PrintedCapacityFlangeRules);
    }
};

struct OverhangCase {
    const char* what;
    std::int32_t kind, family;
    double span, overhang;
};

// 10·span·k against half the 4 m slab span across the beam and 6·t.
TEST_F(PrintedBeamFlanges, OverhangBySpanFactorSlabSpanAndThickness) {
    const OverhangCase cases[] = {
        {"kind 0: k 0.6", 0, 1, 5, 30},        {"kind 3: 75 capped at 6 t", 3, 1, 5, 72},
        {"kind 2: k 0.8", 2, 1, 5, 40},        {"kind 7: k 1", 7, 1, 5, 50},
        {"another direction: no span", 0, 0, 5, 0},
    };
    for (const OverhangCase& c : cases) {
        const BeamFlanges f = Printed(c.kind, c.span, c.family);
        EXPECT_DOUBLE_EQ(f.Overhang1, c.overhang) << c.what;
        EXPECT_DOUBLE_EQ(f.Thickness1, 12) << c.what;
    }
    Model.FloorTable[1].V2 = 45;  // 6 t = 270: half the slab span, 200, holds
    EXPECT_DOUBLE_EQ(Printed(3, 50).Overhang1, 200);
    const BeamFlanges none = BeamEffectiveFlanges(1, 1, 5, 0, 0, 0, PrintedCapacityFlangeRules);
    EXPECT_EQ(none.Overhang1 + none.Thickness1 + none.Overhang2 + none.Thickness2 + none.SlabLevel1 + none.SlabLevel2, 0);
}

// A ribbed slab whose code ends in 03 counts a 5 cm plate, 30 cm beyond the
// web; a slab as thick as the beam counts nothing on that side, while the
// viewer's sheets keep its thickness.
TEST_F(PrintedBeamFlanges, RibbedAndHiddenBeamSides) {
    model::FloorEntry& s = Model.FloorTable[1];
    s.V7 = 10, s.V8 = 50, s.V13 = 3203;
    BeamFlanges f = Printed(0, 20, 0);
    EXPECT_DOUBLE_EQ(f.Thickness1, 5);
    EXPECT_DOUBLE_EQ(f.Overhang1, 30);
    EXPECT_DOUBLE_EQ(f.SlabLevel1, 0);
    s.V7 = s.V8 = 0, s.V13 = 0;
    s.V2 = 50;
    s.V6 = -20;
    f = Printed(0, 5, 1, 2);
    EXPECT_EQ(f.Overhang1, 0);
    EXPECT_EQ(f.Thickness1, 0);
    EXPECT_EQ(f.SlabLevel1, 0);
    EXPECT_DOUBLE_EQ(f.Thickness2, 12);  // the other side's slab still counts
    EXPECT_DOUBLE_EQ(f.Overhang2, 30);
    EXPECT_DOUBLE_EQ(BeamEffectiveFlanges(1, 1, 5, 1, 0, 0).Thickness1, 50);
}

// The level: the edge value chosen by the level mode and the beam's axis,
// plus 100 times the storey level difference, beam storey minus slab storey.
TEST_F(PrintedBeamFlanges, SlabLevelByModeAxisAndStorey) {
    model::FloorEntry& s = Model.FloorTable[1];
    s.V6 = -10, s.V16 = -30;
    EXPECT_DOUBLE_EQ(Printed(0).SlabLevel1, -10);
    s.Number = 101;
    EXPECT_DOUBLE_EQ(Printed(0).SlabLevel1, 290);
    s.Number = 201;
    s.V15 = 1;  // beam on axis 3: the second value; on axis 4 the first
    EXPECT_DOUBLE_EQ(Printed(0).SlabLevel1, -30);
    s.V11 = 1002, s.V12 = 1001;
    EXPECT_DOUBLE_EQ(Printed(0).SlabLevel1, -10);
    s.V12 = 1003;  // on neither
    EXPECT_DOUBLE_EQ(Printed(0).SlabLevel1, 0);
}

// Under code index 3 the overhang is the web below the slab: h = 50, t = 12,
// edge 0, no end offsets: min(38, |50 - 12|, 48) = 38, whatever direction.
TEST_F(PrintedBeamFlanges, CodeThreeTakesTheWebBelowTheSlab) {
    model::Options.Value[22][2] = 3;
    EXPECT_DOUBLE_EQ(Printed(0).Overhang1, 38);
    EXPECT_DOUBLE_EQ(Printed(0, 5, 0).Overhang1, 38);
    Model.FloorTable[1].V2 = 8;  // 42 capped at 4 t = 32
    EXPECT_DOUBLE_EQ(Printed(0).Overhang1, 32);
}

}  // namespace
}  // namespace engineering
