// A beam run's concrete, formwork and plaster in the quantity take-off,
// worked by hand: the side faces below the slabs, the soffit, the end faces,
// the extra depth over an opening below the beam and the beams framing in.

#include <gtest/gtest.h>

#include "engineering/quantity/beam_formwork.h"

namespace {

using engineering::BeamRunInput;
using engineering::BeamRunMeasure;
using engineering::BeamRunQuantities;

// 25 x 50 cm over 4 m between two slabs of 12 cm and two columns: 0.5 m³,
// 4 x (0.38 + 0.38 + 0.25) = 4.04 m², 2 x 0.125 m² of column faces.
TEST(BeamRun, BetweenTwoSlabsAndTwoColumns) {
    BeamRunInput in;
    in.Length = 4;
    in.Width = 0.25;
    in.Depth = 0.5;
    in.Slab1 = in.Slab2 = 0.12;
    in.ColumnFace[0] = in.ColumnFace[1] = true;
    BeamRunMeasure m = BeamRunQuantities(in, engineering::PrintedBeamRunRules());
    EXPECT_NEAR(m.Concrete, 0.5, 1e-12);
    EXPECT_NEAR(m.Formwork, 4.04, 1e-12);
    EXPECT_NEAR(m.Plaster, 4.04, 1e-12);
    EXPECT_NEAR(m.ColumnFaces, 2 * 0.125, 1e-12);
    EXPECT_NEAR(m.Side1, 0.38, 1e-12);
    // A free end gets its end face; a panel's bottom is not formed.
    in.ColumnFace[1] = false;
    in.FreeEnd[1] = true;
    in.FormBottom = false;
    m = BeamRunQuantities(in, engineering::PrintedBeamRunRules());
    EXPECT_NEAR(m.Formwork, 4 * 0.76 + 0.125, 1e-12);
    EXPECT_NEAR(m.ColumnFaces, 0.125, 1e-12);
    // No slab: the full depth on both sides.
    in.Slab1 = in.Slab2 = 0;
    in.FormBottom = true;
    in.FreeEnd[1] = false;
    EXPECT_NEAR(BeamRunQuantities(in, engineering::PrintedBeamRunRules()).Formwork, 4 * 1.25, 1e-12);
}

// K303 of the quantity demo, 30 x 50 cm over 4.70 m under slabs of 15 cm,
// runs 0.30 m deeper over the window below it: 4.70 x 0.30 x 0.80 = 1.128 m³;
// formwork 4.70 x (0.35 + 0.35 + 0.30) = 4.70 m² and both faces of the extra
// depth, 2 x 0.30 x 4.70 = 2.82 m². A beam of 30 x 50 cm resting on the run
// takes its section 0.15 m² off the formwork, not off the plaster.
TEST(BeamRun, DeeperOverAnOpeningAndTheBeamsFramingIn) {
    BeamRunInput in;
    in.Length = 4.70;
    in.Width = 0.30;
    in.Depth = 0.50;
    in.Slab1 = in.Slab2 = 0.15;
    in.WindowDepth = 0.30;
    BeamRunMeasure m = BeamRunQuantities(in, engineering::PrintedBeamRunRules());
    EXPECT_NEAR(m.Concrete, 1.128, 1e-12);
    EXPECT_NEAR(m.Formwork, 4.70 + 2.82, 1e-12);
    EXPECT_NEAR(m.Plaster, 4.70 + 2.82, 1e-12);
    // The screen's rules measure the run by its own depth and faces: 4.70 x
    // 0.30 x 0.50 = 0.705 m³ and 4.70 m², whatever the opening and the
    // beams framing in.
    in.FramingSections = 0.15;
    m = BeamRunQuantities(in, engineering::ScreenBeamRunRules());
    EXPECT_NEAR(m.Concrete, 0.705, 1e-12);
    EXPECT_NEAR(m.Formwork, 4.70, 1e-12);
    EXPECT_NEAR(m.Plaster, 4.70, 1e-12);
    in.WindowDepth = 0;
    in.FramingSections = 0.15;
    m = BeamRunQuantities(in, engineering::PrintedBeamRunRules());
    EXPECT_NEAR(m.Concrete, 0.705, 1e-12);
    EXPECT_NEAR(m.Formwork, 4.70 - 0.15, 1e-12);
    EXPECT_NEAR(m.Plaster, 4.70, 1e-12);
}

// Beams 1..4: beam 3 rests with its start on beam 1 (no column there) and
// with its end on beams 1 and 2 at once; beam 4 has columns at both ends.
TEST(BeamFramingIndex, EachEndCountsOnceOverTheBeamsItRestsOn) {
    using B = model::BeamRecord;
    engineering::BeamFramingIndex index;
    index.Reset(4);
    B three, four;
    three.Set(B::StartCrossBeam1, std::int16_t{1});
    three.Set(B::EndCrossBeam1, std::int16_t{1});
    three.Set(B::EndCrossBeam2, std::int16_t{2});
    four.Set(B::StartColumn, std::int16_t{7});
    four.Set(B::StartCrossBeam1, std::int16_t{1});
    four.Set(B::EndColumn, std::int16_t{8});
    index.Add(three, 0.15);
    index.Add(four, 0.20);
    EXPECT_NEAR(index.Sections(1, 1), 0.30, 1e-12);  // both ends of beam 3
    EXPECT_NEAR(index.Sections(2, 2), 0.15, 1e-12);  // its end
    EXPECT_NEAR(index.Sections(1, 2), 0.30, 1e-12);  // the end on both counts once
    EXPECT_NEAR(index.Sections(3, 4), 0.0, 1e-12);
}

// Openings of kind 1 placed with code 2 deepen their member by the largest
// height; other kinds and codes do not.
TEST(BeamWindowDepths, TheLargestOpeningBelowEachBeam) {
    decltype(model::ProjectModel::OpeningTable) openings;
    const auto add = [&](long k, std::int16_t member, std::uint8_t kind, std::int16_t height, std::int16_t code) {
        openings[k].V1 = member, openings[k].V2 = kind, openings[k].V6 = height, openings[k].V7 = code;
    };
    add(1, 3, 1, 30, 2);
    add(2, 3, 1, 45, 2);
    add(3, 2, 0, 80, 2);   // a wall of the wall table
    add(4, 2, 1, 80, 1);   // not below the beam
    add(5, 9, 1, 50, 2);   // beyond the count
    const std::vector<float> depths = engineering::BeamWindowDepths(openings, 4);
    ASSERT_EQ(depths.size(), 5u);
    EXPECT_FLOAT_EQ(depths[3], 0.45f);
    EXPECT_FLOAT_EQ(depths[2], 0.0f);
    EXPECT_FLOAT_EQ(depths[1], 0.0f);
}

}  // namespace
