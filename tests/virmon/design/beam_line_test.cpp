#include "virmon/design/beam_line.h"

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using virmon::BeamLine;
using virmon::BeamLineValues;
using virmon::BeamSpanDesign;

// Three 5 m beams along the line y = 0 between the axes x = 0, 5, 10, 15,
// joined on joints 11, 12 without columns; columns at the two outer ends.
class BeamLineTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    BeamRecord beam[4];
    BeamRebarRecord rebar[4];

    void SetUp() override {
        rt::Files.CloseAll();
        common::Axes = common::AxisState{};
        model::Model = model::ProjectModel{};
        for (int k = 1; k <= 4; ++k) common::Axes.XAxisTable[k].Coefficient2 = 5.0f * (k - 1);
        for (int j = 1; j <= 3; ++j) {
            model::BeamEntry& e = model::Model.BeamTable[j];
            e.Number = 1001;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + j);
            e.EndAxis = static_cast<std::int16_t>(1001 + j);
            BeamRecord& r = beam[j];
            r.Set(BeamRecord::StartNode, static_cast<std::int16_t>(10 + j));
            r.Set(BeamRecord::EndNode, static_cast<std::int16_t>(11 + j));
            r.Set(BeamRecord::PreviousSpan, static_cast<std::int16_t>(j - 1));
            r.Set(BeamRecord::NextSpan, static_cast<std::int16_t>(j == 3 ? 0 : j + 1));
            r.Set(BeamRecord::StartSupportOuter, 0.2f);
            r.Set(BeamRecord::StartSupportInner, 0.1f);
            r.Set(BeamRecord::EndSupportInner, 0.1f);
            r.Set(BeamRecord::EndSupportOuter, 0.2f);
            r.Set(BeamRecord::SpanMoment, static_cast<float>(j));
            r.Set(BeamRecord::SpanMomentPosition, 2.0f);
            r.Set(BeamRecord::LeftShear, 1, 10.0f + j);
            r.Set(BeamRecord::RightShear, 1, 11.0f + j);
            r.Set(BeamRecord::LeftShear, 2, 1.0f * j);
            r.Set(BeamRecord::RightShear, 2, -1.0f * j);
            r.Set(BeamRecord::LeftShear, 12, -7.0f * j);
            r.Set(BeamRecord::RightShear, 14, 3.0f * j);
            r.Set(BeamRecord::LeftMoment, 1, 1.0f);
            r.Set(BeamRecord::LeftMoment, 2, 2.0f);
            r.Set(BeamRecord::RightMoment, 1, 4.0f);
            r.Set(BeamRecord::RightMoment, 2, 8.0f);
            rebar[j].Set(BeamRebarRecord::MaxMomentTopLeft, -6.0f);
            rebar[j].Set(BeamRebarRecord::CorrectedMomentTopLeft, 1.0f);
            rebar[j].Set(BeamRebarRecord::MaxMomentTopRight, -9.0f);
            rebar[j].Set(BeamRebarRecord::CorrectedMomentTopRight, 2.0f);
        }
        // Joints 12 and 13 have side beams; no columns there.
        for (int j = 1; j <= 3; ++j) {
            if (j > 1) {
                beam[j].Set(BeamRecord::StartCrossBeam1, std::int16_t{50});
                beam[j].Set(BeamRecord::StartCrossBeam2, std::int16_t{51});
            } else {
                beam[j].Set(BeamRecord::StartColumn, std::int16_t{7});
            }
            if (j < 3) {
                beam[j].Set(BeamRecord::EndCrossBeam1, std::int16_t{50});
                beam[j].Set(BeamRecord::EndCrossBeam2, std::int16_t{51});
            } else {
                beam[j].Set(BeamRecord::EndColumn, std::int16_t{8});
            }
        }
    }
    void TearDown() override { rt::Files.CloseAll(); }

    void Write() {
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        for (int j = 1; j <= 3; ++j) {
            rt::Put(model::BeamFileNo, j, beam[j]);
            rt::Put(model::BeamRebarFileNo, j, rebar[j]);
        }
    }
};

TEST_F(BeamLineTest, JoinedBeamsFormOneLine) {
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 0);
    EXPECT_EQ(BeamLine.ChainFirst, 1);
    EXPECT_EQ(BeamLine.ChainLast, 3);
    EXPECT_EQ(BeamLine.SpanMaxBeam, 3);
    EXPECT_DOUBLE_EQ(v.Mmax, 3);
    // Axis length 15 less the inner offsets 0.1 at both ends; a = (0.2 + 0.1) / 2.
    EXPECT_NEAR(v.Lc, 14.8, 1e-6);
    EXPECT_NEAR(v.a1, 0.15, 1e-6);
    EXPECT_NEAR(v.a2, 0.15, 1e-6);
    EXPECT_NEAR(v.L, 15.1, 1e-6);
    // Span maximum of beam 3 at 2 m past x = 10.
    EXPECT_NEAR(v.x0, 12 - 0.15, 1e-6);
    EXPECT_EQ(v.Vg1, 11);
    EXPECT_EQ(v.Vg2, 14);
    EXPECT_EQ(v.Vq1, 1);
    EXPECT_EQ(v.Vq2, -3);
    EXPECT_EQ(v.M1, 3);
    EXPECT_EQ(v.M2, 12);
    EXPECT_EQ(v.VE1, 7);
    EXPECT_EQ(v.VE2, 9);
    EXPECT_EQ(v.Ms1, 5);
    EXPECT_EQ(v.Ms2, 7);
}

// The face moments take the deduction with its sign: |-6| - (-1.5) = 7.5
// at the line's start and |-9| - (-0.5) = 9.5 at its end (a magnitude would
// give 4.5 and 8.5).
TEST_F(BeamLineTest, FaceMomentsTakeTheDeductionWithItsSign) {
    for (auto& r : rebar) {
        r.Set(BeamRebarRecord::CorrectedMomentTopLeft, -1.5f);
        r.Set(BeamRebarRecord::CorrectedMomentTopRight, -0.5f);
    }
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 0);
    EXPECT_DOUBLE_EQ(v.Ms1, 7.5);
    EXPECT_DOUBLE_EQ(v.Ms2, 9.5);
}

TEST_F(BeamLineTest, LineNumbersMatterOnlyUnderModeZero) {
    model::Model.BeamTable[3].Number = 1002;
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 0);
    EXPECT_EQ(BeamLine.ChainLast, 2);
    BeamSpanDesign(v, 2, 1);
    EXPECT_EQ(BeamLine.ChainLast, 3);
    BeamSpanDesign(v, 2, 2);
    EXPECT_EQ(BeamLine.ChainFirst, 2);
    EXPECT_EQ(BeamLine.ChainLast, 2);
}

TEST_F(BeamLineTest, ShearJumpBetweenSideBeamsIsASupport) {
    // Beam 3's start dead-load shear exceeds beam 2's end by more than 0.1,
    // and beam 3 is on another line: the line ends at beam 2 (mode 1).
    model::Model.BeamTable[3].Number = 1002;
    beam[3].Set(BeamRecord::LeftShear, 1, 0.0f);
    beam[2].Set(BeamRecord::RightShear, 1, -5.0f);
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 1);
    EXPECT_EQ(BeamLine.ChainLast, 2);
    // The same jump within one line is no support.
    model::Model.BeamTable[3].Number = 1001;
    BeamSpanDesign(v, 2, 0);
    EXPECT_EQ(BeamLine.ChainLast, 3);
}

TEST_F(BeamLineTest, SupportBottomMomentsCount) {
    // A beam between two columns takes its own bottom moments; a neighbour
    // numbered out of order ends the walk after its moment was taken.
    beam[2].Set(BeamRecord::StartColumn, std::int16_t{3});
    beam[2].Set(BeamRecord::EndColumn, std::int16_t{4});
    rebar[2].Set(BeamRebarRecord::MaxMomentBottomLeft, -4.0f);
    rebar[2].Set(BeamRebarRecord::MaxMomentBottomRight, 5.0f);
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 0);
    EXPECT_EQ(BeamLine.ChainFirst, 2);
    EXPECT_EQ(BeamLine.ChainLast, 2);
    EXPECT_DOUBLE_EQ(v.Mmax, 5);
}

TEST_F(BeamLineTest, PanelEndsTheLineAtBothEnds) {
    beam[2].Set(BeamRecord::PanelRecord, std::int16_t{1});
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 0);
    EXPECT_EQ(BeamLine.ChainFirst, 2);
    EXPECT_EQ(BeamLine.ChainLast, 2);
    EXPECT_EQ(virmon::ChainDiscontinuity(), 0);
    model::Model.BeamTable[2].FaceOffset = 50;
    EXPECT_EQ(virmon::ChainDiscontinuity(), 1);
}

TEST_F(BeamLineTest, SlopeBreakIsADiscontinuity) {
    Write();
    BeamLineValues v;
    BeamSpanDesign(v, 2, 0);
    EXPECT_EQ(virmon::ChainDiscontinuity(), 0);
    // An offset inside the line does not count; at its last beam it does.
    model::Model.BeamTable[2].FaceOffset = 50;
    EXPECT_EQ(virmon::ChainDiscontinuity(), 0);
    model::Model.BeamTable[3].FaceOffset = 50;
    EXPECT_EQ(virmon::ChainDiscontinuity(), 1);
    model::Model.BeamTable[3].FaceOffset = 0;
    model::Model.BeamTable[1].StartLevel = 100;  // slope 20 per m against 0
    EXPECT_EQ(virmon::ChainDiscontinuity(), 1);
}

}  // namespace
