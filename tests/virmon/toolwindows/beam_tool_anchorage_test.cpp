// The largest bar anchored in each support of the beam window: chosen from
// the support's width where the neighbour's faces step, or where no
// neighbour continues the beam.

#include "toolwindow_test_support.h"

#include "common/helpers/materials_state.h"

namespace toolwindow_test {
namespace {

using namespace virmon;

class BeamToolAnchorageTest : public BeamToolFixture {
protected:
    // Beams 1, 2, 3 (30/50, tops at 0, material set 1) along axis 2001,
    // joints 501 and 502 over columns 11 and 12; beam 1 also sits on
    // column 10 at its start. Supports: left 0.15 + 0.17 m, right 0.20 + 0.20 m.
    void ThreeBeams() {
        for (int j = 1; j <= 3; ++j) {
            AddBeam(j, 100 + j, 30, 50, j, j + 1);
            model::Model.BeamTable[j].MaterialNumber = 1;
            Put(j, BeamRecord{});
            Put(j, Bars3050());
        }
        Join(1, 501, 11);
        Join(2, 502, 12);
        for (int j = 1; j <= 3; ++j) {
            BeamRecord r = Beam(j);
            if (j == 1) r.Set(BeamRecord::StartColumn, std::int16_t{10});
            r.Set(BeamRecord::StartSupportOuter, 0.15f);
            r.Set(BeamRecord::StartSupportInner, 0.17f);
            r.Set(BeamRecord::EndSupportInner, 0.20f);
            r.Set(BeamRecord::EndSupportOuter, 0.20f);
            Put(j, r);
        }
        // Material set 1: concrete 300 kg/cm2, steel class 1 (4200); the
        // anchorage rule on (flag 32), cover 5 cm.
        auto& mat = common::Materials.MaterialTable[1];
        mat.MaterialConcreteStrength = 300;
        mat.SteelClass = 1;
        common::RebarRules.Option24_8 = 32;
        common::RebarRules.Option10_1 = 5;
    }
};

// fctd = 1.1·√300 / 1.5 = 12.70, fyd = 4200 / 1.15 = 3652.2,
// k = 0.12·3652.2 / 12.70 = 34.50 (≥ 20), 0.4·k = 13.80; lengths
// CLng(φ·13.80/10): Ø12 17, Ø14 19, Ø16 22, Ø18 25, Ø20 28, Ø22 30, Ø24 33, Ø26 36.
// Left support 32 − 5 = 27: Ø20 (28) does not fit -> Ø18.
// Right support 40 − 5 = 35: Ø26 (36) does not fit -> Ø24.
// Where no anchorage is chosen both diameters stay the largest bar, Ø26.
TEST_F(BeamToolAnchorageTest, TheSupportChoosesTheBarWhereTheFacesStepOrNoBeamGoesOn) {
    struct Case {
        const char* name;
        int beam;                       // the beam loaded
        int nb;                         // the neighbour whose shared end steps (0 none)
        float nbLevel;                  // its top at the shared joint
        int nbDepth;
        int startColumn;                // beam 1's start support (only for beam 1)
        float leftTop, leftBottom, rightTop, rightBottom;
    } cases[] = {
        // Left neighbour 6 cm higher, bottoms level (6 − 56 = −50): only the top.
        {"left top step 6", 2, 1, 6, 56, 10, 18, 26, 26, 26},
        // Left neighbour's bottom 6 cm lower, tops level: only the bottom.
        {"left bottom step 6", 2, 1, 0, 56, 10, 26, 18, 26, 26},
        // Both faces step 6: the top only.
        {"left both steps 6", 2, 1, 6, 62, 10, 18, 26, 26, 26},
        // A step of 5 is no step.
        {"left top step 5", 2, 1, 5, 55, 10, 26, 26, 26, 26},
        // Right neighbour 6 cm higher at its start: the right top.
        {"right top step 6", 2, 3, 6, 56, 10, 26, 26, 24, 26},
        // No previous beam: both left diameters; the right end is level.
        {"no previous beam", 1, 0, 0, 50, 10, 18, 18, 26, 26},
        // No previous beam but no support at the start: nothing chosen.
        {"no start support", 1, 0, 0, 50, 0, 26, 26, 26, 26},
    };
    for (const Case& c : cases) {
        ThreeBeams();
        if (c.nb != 0) {
            model::BeamEntry& e = model::Model.BeamTable[c.nb];
            (c.nb == 1 ? e.EndLevel : e.StartLevel) = c.nbLevel;
            e.Depth = static_cast<std::int16_t>(c.nbDepth);
        }
        BeamRecord first = Beam(1);
        first.Set(BeamRecord::StartColumn, static_cast<std::int16_t>(c.startColumn));
        Put(1, first);
        LoadBeamToolState(c.beam);
        const BeamToolState& s = BeamTool;
        EXPECT_EQ(s.Left.TopMaxDiameter, c.leftTop) << c.name;
        EXPECT_EQ(s.Left.BottomMaxDiameter, c.leftBottom) << c.name;
        EXPECT_EQ(s.Right.TopMaxDiameter, c.rightTop) << c.name;
        EXPECT_EQ(s.Right.BottomMaxDiameter, c.rightBottom) << c.name;
    }
}

}  // namespace
}  // namespace toolwindow_test
