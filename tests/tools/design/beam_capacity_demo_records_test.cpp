// The beam capacity of every demo beam, read by the viewer's own start-up:
// the support steel it takes from the run's records it holds is the steel
// worked out from the records as the files hold them, and the work buffers
// are left as the reading steel leaves them. The run walk of the shear
// check ends on the records of its outer segments.

#include <gtest/gtest.h>

#include <cstdint>

#include "engineering/capacity/span_support_steel.h"
#include "engineering/geometry/beam_run_ends.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/design/beam_line.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;

// The demo with its continuous line of several segments (beamDetails).
class BeamCapacityDemoRecordsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.beamDetails = true;
        return spec;
    }
};

TEST_F(BeamCapacityDemoRecordsTest, EveryBeamsSupportSteelIsTheSteelOfTheFilesRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int runs = 0, onePiece = 0, withNeighbour = 0;
    for (std::int32_t option = 0; option <= 1; ++option) {
        BeamChecks.WideNeighbourOption = option;
        for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) {
            double b1 = 0, t1 = 0, b2 = 0, t2 = 0, ln = 0;
            std::int16_t w = 0, h1 = 0, h2 = 0, c1 = 0, c2 = 0;
            const model::BeamRebarRecord bars1Before = model::WorkBuffers.BeamRebar[1];
            BeamCapacity(b, 0, b1, t1, b2, t2, ln, w, h1, h2, c1, c2);
            const B beamBuffer = model::WorkBuffers.Beam[0];
            const model::BeamRebarRecord bars0 = model::WorkBuffers.BeamRebar[0], bars1 = model::WorkBuffers.BeamRebar[1];
            const BeamCapacityState kept = BeamCapacityShared;
            const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
            runs += first != last;
            onePiece += first == last;

            // The buffers the steel fills spoilt (the neighbours' as they were
            // before): the reading steel must leave what the kept one left.
            model::WorkBuffers.Beam[0] = B{};
            model::WorkBuffers.BeamRebar[0] = model::BeamRebarRecord{};
            model::WorkBuffers.BeamRebar[1] = bars1Before;
            const engineering::SpanSupportSteel read = engineering::SupportSteelOfSpan(b, first, last, false, option);
            withNeighbour += read.StartNeighbour > 0 || read.EndNeighbour > 0;
            EXPECT_EQ(b1, read.BottomAtStart) << b;
            EXPECT_EQ(t1, read.TopAtStart) << b;
            EXPECT_EQ(b2, read.BottomAtEnd) << b;
            EXPECT_EQ(t2, read.TopAtEnd) << b;
            for (int k = 1; k <= 6; ++k) EXPECT_EQ(kept.BeamEndBarAreas[k], read.EndBarAreas[k]) << b << " " << k;
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(kept.BeamEndBarDiameters[k], read.EndBarDiameters[k]) << b << " " << k;
            EXPECT_TRUE(model::WorkBuffers.Beam[0] == beamBuffer) << b;
            EXPECT_TRUE(model::WorkBuffers.BeamRebar[0] == bars0) << b;
            EXPECT_TRUE(model::WorkBuffers.BeamRebar[1] == bars1) << b;
        }
    }
    // The demo has runs of several pieces, single pieces and neighbours beyond.
    EXPECT_GT(runs, 0);
    EXPECT_GT(onePiece, 0);
    EXPECT_GT(withNeighbour, 0);
}

TEST_F(BeamCapacityDemoRecordsTest, TheRunWalkEndsOnTheRecordsOfItsOuterSegments) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int runs = 0;
    for (const engineering::BeamRunEndsRules& rules :
         {engineering::ViewerBeamRunEndsRules, engineering::PrinterBeamRunEndsRules}) {
        for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) {
            B walk, neighbour;
            const engineering::BeamRunEnds ends =
                engineering::FindBeamRunEnds(b, model::Model.BeamTotal, rules, walk, neighbour);
            B first, last;
            rt::Get(model::BeamFileNo, ends.First, first);
            rt::Get(model::BeamFileNo, ends.Last, last);
            runs += ends.First != ends.Last;
            if (rules.InRecordOrder) continue;
            // The offsets are those of the outer segments' own records, and
            // the walk buffer holds the last segment's record.
            EXPECT_EQ(ends.StartOffset, first.Get(B::StartSupportInner)) << b;
            EXPECT_EQ(ends.EndOffset, last.Get(B::EndSupportInner)) << b;
            EXPECT_TRUE(walk == last) << b;
            // Every segment of the run finds the same run.
            for (std::int32_t c : {ends.First, ends.Last}) {
                B w2, n2;
                const engineering::BeamRunEnds again =
                    engineering::FindBeamRunEnds(c, model::Model.BeamTotal, rules, w2, n2);
                EXPECT_EQ(again.First, ends.First) << b << " from " << c;
                EXPECT_EQ(again.Last, ends.Last) << b << " from " << c;
            }
        }
    }
    EXPECT_GT(runs, 0);
}

}  // namespace
}  // namespace virmon::test
