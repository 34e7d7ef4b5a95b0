// The capacity run on a chain of three beams: the demo's existing building
// made ready for the capacity run with a top-storey beam of three spans
// (BuildingSpec::beamChain) beside the first Y bay's beam of the last X
// line, read by the viewer's own start-up. Every beam of the chain gets the
// chain's entry, and the chain's end moments reach the joint sums once, at
// its first and last end, in the beam pass of the column capacity records
// and in the joint moment check; its inner joints get nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engineering/capacity/beam_chain_terms.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using namespace capacity_records;

class BeamChainCapacityOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override { return BeamChainSpec(); }
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Started);
        // The chain: the three rows after the building's beams of one member number.
        first = Model.BeamTotal - 2;
        ASSERT_EQ(Model.BeamTable[first].Number, Model.BeamTable[first + 1].Number);
        ASSERT_EQ(Model.BeamTable[first].Number, Model.BeamTable[first + 2].Number);
        rt::Get(model::BeamFileNo, first, head);
        rt::Get(model::BeamFileNo, first + 2, tail);
        // The Y beam it lies beside: the building's beam on its line from its first column.
        for (std::int32_t b = 1; b < first && beside == 0; ++b) {
            B r;
            rt::Get(model::BeamFileNo, b, r);
            if (Model.BeamTable[b].LineAxis == Model.BeamTable[first].LineAxis &&
                r.Get(B::StartColumn) == head.Get(B::StartColumn))
                beside = b;
        }
        ASSERT_GT(beside, 0);
        WriteCapacityFiles(0);
    }
    const BR& Entry(std::int32_t b) const { return Capacity.BeamEndCapacities[static_cast<std::size_t>(b)]; }
    // A chain's end moments as the beam pass leaves them (before the balancing).
    engineering::BeamChainCaseTerms Terms(std::int32_t b) const {
        const BR& e = Entry(b);
        return engineering::BeamChainEndTerms(e.Get(BR::MomentTerm1), e.Get(BR::MomentTerm2), e.Get(BR::MomentTerm3),
                                              e.Get(BR::MomentTerm4), e.Get(BR::EndLength1), e.Get(BR::EndLength2),
                                              e.Get(BR::SpanLength), e.Get(BR::ShareX), e.Get(BR::ShareY));
    }
    std::int32_t first = 0, beside = 0;
    B head, tail;
};

// The chain lies along Y: its end crossings differ in y only, so
// ShareX = |dx / Lt| = 0 and ShareY = |dy / Lt| = 1. Its clear span is the
// bay less the two half column widths at its ends (4 - 0.15 - 0.15 = 3.7 m
// for the top storey's 30 cm columns; no support width at the inner
// joints), its end set-backs those of its first and last beam's ends. Every
// beam of the chain gets this entry: the same record in all three rows,
// with ChainLastBeam the third. The X cases' moments and shears are 0.
TEST_F(BeamChainCapacityOnDemoTest, EveryBeamOfTheChainGetsTheChainsEntry) {
    const BR& e = Entry(first);
    EXPECT_EQ(e.Get(BR::ChainLastBeam), first + 2);
    EXPECT_EQ(e.Get(BR::ShareX), 0.0f);
    EXPECT_EQ(e.Get(BR::ShareY), 1.0f);
    EXPECT_FLOAT_EQ(head.Get(B::StartSupportInner), 0.15f);
    EXPECT_FLOAT_EQ(tail.Get(B::EndSupportInner), 0.15f);
    EXPECT_NEAR(e.Get(BR::SpanLength), 3.7, 1e-5);
    EXPECT_EQ(e.Get(BR::SpanLength), Entry(beside).Get(BR::SpanLength));
    EXPECT_EQ(e.Get(BR::EndLength1), Entry(beside).Get(BR::EndLength1));
    EXPECT_EQ(e.Get(BR::EndLength2), Entry(beside).Get(BR::EndLength2));
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(e.Get(CapacityValue(BR::CapacityMomentLeft, c)), 0.0f);
        EXPECT_EQ(e.Get(CapacityValue(BR::CapacityMomentRight, c)), 0.0f);
        EXPECT_EQ(e.Get(CapacityValue(BR::CapacityShear, c)), 0.0f);
    }
    EXPECT_GT(e.Get(BR::MomentTerm1), 0.0f);
    EXPECT_GT(e.Get(BR::MomentTerm4), 0.0f);
    EXPECT_TRUE(Entry(first + 1) == e);
    EXPECT_TRUE(Entry(first + 2) == e);
}

// The beam pass adds a chain's first-end moments at its first-end joint
// only while its first beam is handled, its second-end moments at its
// second-end joint only while its last beam is handled: for the Y cases
// (the X beams framing there add 0 to them) the first column's top joint
// sums the Y beam beside's and the chain's first-end moments once each,
// the second column's the two beams' second-end moments and the next Y
// bay's first-end moment; the chain's two inner joints get nothing. With
// a1 = EndLength1 and the terms T1..T4 of the entry (ShareY 1):
//   End1(3) = a1·(max(T1, 0) + max(T4, 0)) / Ln + T1,
//   End1(4) = a1·(max(T2, 0) + max(T3, 0)) / Ln + T2,
// and End2 alike with a2 and T4, T3.
TEST_F(BeamChainCapacityOnDemoTest, TheBeamPassAddsTheChainsEndsOnce) {
    const auto& jb = JointMoments.JointBeamMomentTable;
    const BR& e = Entry(first);
    const double a1 = e.Get(BR::EndLength1), a2 = e.Get(BR::EndLength2), Ln = e.Get(BR::SpanLength);
    const double T1 = e.Get(BR::MomentTerm1), T2 = e.Get(BR::MomentTerm2), T3 = e.Get(BR::MomentTerm3),
                 T4 = e.Get(BR::MomentTerm4);
    const double V13 = (std::max(T1, 0.0) + std::max(T4, 0.0)) / Ln, V24 = (std::max(T2, 0.0) + std::max(T3, 0.0)) / Ln;
    const double end1[5] = {0, 0, 0, a1 * V13 + T1, a1 * V24 + T2};
    const double end2[5] = {0, 0, 0, a2 * V13 + T4, a2 * V24 + T3};
    const std::int32_t j1 = head.Get(B::StartNode), j2 = tail.Get(B::EndNode);
    B besideRecord, next;
    rt::Get(model::BeamFileNo, beside, besideRecord);
    ASSERT_EQ(besideRecord.Get(B::StartNode), j1);
    ASSERT_EQ(besideRecord.Get(B::EndNode), j2);
    const std::int32_t after = besideRecord.Get(B::NextSpan);
    ASSERT_GT(after, 0);
    rt::Get(model::BeamFileNo, after, next);
    ASSERT_EQ(next.Get(B::StartNode), j2);
    const auto ownY = Terms(beside), nextY = Terms(after);
    for (int c = 3; c <= 4; ++c) {
        const std::size_t k = static_cast<std::size_t>(c) + 4;
        EXPECT_NEAR(jb[j1][k], ownY.End1[c] + end1[c], 1e-3) << c;
        EXPECT_NEAR(jb[j2][k], ownY.End2[c] + nextY.End1[c] + end2[c], 1e-3) << c;
    }
    for (int i = 0; i < 2; ++i) {
        B r;
        rt::Get(model::BeamFileNo, first + i, r);
        const std::int32_t inner = r.Get(B::EndNode);
        ASSERT_NE(inner, j1);
        ASSERT_NE(inner, j2);
        for (std::size_t k = 0; k <= 8; ++k) EXPECT_EQ(jb[inner][k], 0.0f) << inner << " " << k;
    }
}

// The joint moment check visits the chain once, by its first beam (the
// record of the whole chain), and goes on after its last beam. At each of
// the chain's two end joints the Y cases sum, once each, the balanced end
// moments of the building's beams framing there (single-beam chains: the
// first-end moment where a beam starts, the second-end one where it ends;
// the X beams' Y moments are 0) and the chain's first-end (at its first
// joint) or second-end moment (at its last); the count code takes 4·100 for
// each framing end of a beam of the project's own material and 4·1 for an
// own material index, the chain's end (material 0) once. The chain's inner
// joints keep nothing.
TEST_F(BeamChainCapacityOnDemoTest, TheJointCheckVisitsTheChainOnce) {
    ReportJointMomentCapacity(0, -1);
    const auto& jb = JointMoments.JointBeamMomentTable;
    ASSERT_EQ(Model.BeamTable[first].MaterialNumber, 0);
    auto code = [](std::int32_t b) { return Model.BeamTable[b].MaterialNumber == 0 ? 400.0 : 4.0; };
    for (const bool atFirst : {true, false}) {
        const std::int32_t j = atFirst ? head.Get(B::StartNode) : tail.Get(B::EndNode);
        double sums[5] = {}, count = code(first);
        for (int c = 3; c <= 4; ++c)
            sums[c] = Entry(first).Get(CapacityValue(atFirst ? BR::CapacityMomentLeft : BR::CapacityMomentRight, c));
        int framing = 0;
        for (std::int32_t b = 1; b < first; ++b) {
            B r;
            rt::Get(model::BeamFileNo, b, r);
            if (r.Get(B::PanelRecord) != 0) continue;
            for (const bool starts : {true, false}) {
                if (r.Get(starts ? B::StartNode : B::EndNode) != j || r.Get(starts ? B::StartColumn : B::EndColumn) < 1) continue;
                ++framing;
                count += code(b);
                for (int c = 3; c <= 4; ++c)
                    sums[c] += Entry(b).Get(CapacityValue(starts ? BR::CapacityMomentLeft : BR::CapacityMomentRight, c));
            }
        }
        EXPECT_EQ(framing, atFirst ? 2 : 3);  // corner: an X and a Y beam; edge: an X and two Y beams
        EXPECT_FLOAT_EQ(jb[j][0], static_cast<float>(count)) << atFirst;
        for (int c = 3; c <= 4; ++c) EXPECT_NEAR(jb[j][static_cast<std::size_t>(c)], sums[c], 1e-3) << atFirst << " " << c;
    }
    for (int i = 0; i < 2; ++i) {
        B r;
        rt::Get(model::BeamFileNo, first + i, r);
        for (std::size_t k = 0; k <= 4; ++k) EXPECT_EQ(jb[r.Get(B::EndNode)][k], 0.0f) << i << " " << k;
    }
}

}  // namespace
}  // namespace virmon::test
