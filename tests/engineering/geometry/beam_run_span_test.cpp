// The span of a beam run under both programs' rules: three 5 m segments
// along the Y axis 2001 (y = 0) between the X axes x = 0, 5, 10 and 15,
// joined on joints with two side beams each and no column, with columns at
// the run's outer ends (outer face offset 0.2 m, inner 0.1 m). Segment 2
// holds the largest span moment, 4 t·m at 2 m from its start.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "engineering/geometry/beam_run_span.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using engineering::BeamRunSpan;
using engineering::BeamRunSpanRules;
using engineering::PrinterBeamRunSpanRules;
using engineering::ViewerBeamRunSpanRules;

class BeamRunSpanTest : public ::testing::Test {
protected:
    std::vector<B> beams;
    std::vector<K> bars;

    void SetUp() override {
        model::Model = model::ProjectModel{};
        common::Axes = common::AxisState{};
        for (int k = 1; k <= 4; ++k) common::Axes.XAxisTable[k].Coefficient2 = 5.0f * (k - 1);
        const std::string stem = (std::filesystem::temp_directory_path() / ("beam_run_span_" + std::to_string(::getpid()))).string();
        beamPath = stem + ".BEA";
        barPath = stem + ".KMX";
        rt::Open(model::BeamFileNo, beamPath, rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, barPath, rt::OpenMode::Random, 300);
        Segments(3);
        const float spanMoments[] = {1, 4, 2};
        for (int j = 1; j <= 3; ++j) {
            beams[j].Set(B::SpanMoment, spanMoments[j - 1]);
            beams[j].Set(B::SpanMomentPosition, 2.0f);
        }
        B& first = beams[1];
        first.Set(B::LeftShear, 1, 11.0f);
        first.Set(B::LeftShear, 2, 1.5f);
        first.Set(B::LeftShear, 12, -7.0f);
        first.Set(B::LeftShear, 15, 3.0f);
        first.Set(B::LeftMoment, 1, -2.0f);
        first.Set(B::LeftMoment, 2, -0.5f);
        B& last = beams[3];
        last.Set(B::RightShear, 1, -12.0f);
        last.Set(B::RightShear, 2, -2.5f);
        last.Set(B::RightShear, 9, 4.0f);
        last.Set(B::RightMoment, 1, -3.0f);
        last.Set(B::RightMoment, 2, -1.0f);
        bars[1].Set(K::MaxMomentTopLeft, -6.0f);
        bars[1].Set(K::CorrectedMomentTopLeft, 1.0f);
        bars[3].Set(K::MaxMomentTopRight, 9.0f);
        bars[3].Set(K::CorrectedMomentTopRight, -2.0f);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        rt::Close(model::BeamRebarFileNo);
        std::filesystem::remove(beamPath);
        std::filesystem::remove(barPath);
    }

    // n segments of member 2001, joined joint to joint; segments after the
    // third lie on the last axis bay again (only their links count).
    void Segments(int n) {
        beams.assign(static_cast<std::size_t>(n) + 1, B{});
        bars.assign(static_cast<std::size_t>(n) + 1, K{});
        for (int j = 1; j <= n; ++j) {
            model::BeamEntry& e = model::Model.BeamTable[j];
            e.Number = 2001;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + std::min(j, 3));
            e.EndAxis = static_cast<std::int16_t>(1001 + std::min(j, 3));
            B& r = beams[static_cast<std::size_t>(j)];
            r.Set(B::StartNode, static_cast<std::int16_t>(j));
            r.Set(B::EndNode, static_cast<std::int16_t>(j + 1));
            r.Set(B::PreviousSpan, static_cast<std::int16_t>(j - 1));
            r.Set(B::NextSpan, static_cast<std::int16_t>(j == n ? 0 : j + 1));
            if (j == 1) {
                r.Set(B::StartColumn, std::int16_t{5});
                r.Set(B::StartSupportOuter, 0.2f);
                r.Set(B::StartSupportInner, 0.1f);
            } else {
                r.Set(B::StartCrossBeam1, std::int16_t{50});
                r.Set(B::StartCrossBeam2, std::int16_t{51});
            }
            if (j == n) {
                r.Set(B::EndColumn, std::int16_t{6});
                r.Set(B::EndSupportInner, 0.1f);
                r.Set(B::EndSupportOuter, 0.2f);
            } else {
                r.Set(B::EndCrossBeam1, std::int16_t{50});
                r.Set(B::EndCrossBeam2, std::int16_t{51});
            }
        }
        model::Model.BeamCount = model::Model.BeamTotal = n;
    }
    BeamRunSpan Walk(std::int32_t beam, std::int32_t mode, const BeamRunSpanRules& rules) {
        for (std::size_t j = 1; j < beams.size(); ++j) {
            rt::Put(model::BeamFileNo, static_cast<std::int32_t>(j), beams[j]);
            rt::Put(model::BeamRebarFileNo, static_cast<std::int32_t>(j), bars[j]);
        }
        B walk, neighbour;
        K kept;
        return engineering::WalkBeamRunSpan(beam, model::Model.BeamTotal, mode, rules, walk, neighbour, kept);
    }
    std::string beamPath, barPath;
};

// Worked by hand: 15 m between the start crossing x = 0 and the end crossing
// x = 15, less the inner offsets 0.1 at both ends, is Ln = 14.8; t = u =
// (0.2 + 0.1) / 2 = 0.15 and Lc = 15.1. The span maximum lies at x = 5 + 2,
// 7 − 0.15 = 6.85 from the start past t. The face moments are |−6| − 1 = 5
// and, at the end, |9| − (−2) = 11: the deduction keeps its sign in both
// programs (a magnitude would give 7).
TEST_F(BeamRunSpanTest, TheRunsValuesUnderBothRules) {
    for (const BeamRunSpanRules& rules : {ViewerBeamRunSpanRules, PrinterBeamRunSpanRules}) {
        for (std::int32_t from = 1; from <= 3; ++from) {
            SCOPED_TRACE(from);
            const BeamRunSpan r = Walk(from, 0, rules);
            EXPECT_EQ(r.First, 1);
            EXPECT_EQ(r.Last, 3);
            EXPECT_EQ(r.LargestSegment, 2);
            EXPECT_DOUBLE_EQ(r.Largest, 4);
            EXPECT_NEAR(r.ClearSpan, 14.8, 1e-6);
            EXPECT_NEAR(r.StartHalfSupport, 0.15, 1e-6);
            EXPECT_NEAR(r.EndHalfSupport, 0.15, 1e-6);
            EXPECT_NEAR(r.Span, 15.1, 1e-6);
            EXPECT_NEAR(r.LargestAt, 6.85, 1e-6);
            EXPECT_DOUBLE_EQ(r.StartDeadShear, 11);
            EXPECT_DOUBLE_EQ(r.StartLiveShear, 1.5);
            EXPECT_DOUBLE_EQ(r.EndDeadShear, -12);
            EXPECT_DOUBLE_EQ(r.EndLiveShear, -2.5);
            EXPECT_DOUBLE_EQ(r.StartMoment, -2.5);
            EXPECT_DOUBLE_EQ(r.EndMoment, -4);
            EXPECT_DOUBLE_EQ(r.StartSeismicShear, 7);
            EXPECT_DOUBLE_EQ(r.EndSeismicShear, 4);
            EXPECT_DOUBLE_EQ(r.StartFaceMoment, 5);
            EXPECT_DOUBLE_EQ(r.EndFaceMoment, 11);
        }
    }
}

// Which support bottom moments the largest moment takes, walked from
// segment 2: the viewer takes every segment's bottom moment at the ends it
// walks through and each neighbour's at the joint, the outer ends on
// columns too; the printer only on the walk towards the end: the start
// bottom moment of segments past the first and the end bottom moment where
// the walk goes on (not the run's last end).
TEST_F(BeamRunSpanTest, SupportBottomMomentsTakenByEachRule) {
    struct Case {
        const char* what;
        int segment;
        model::R32 field;
        double viewer, printer;
    };
    const Case cases[] = {
        {"start bottom of the first segment", 1, K::MaxMomentBottomLeft, 9, 4},
        {"end bottom of the first segment", 1, K::MaxMomentBottomRight, 9, 4},
        {"start bottom of the walked segment", 2, K::MaxMomentBottomLeft, 9, 9},
        {"end bottom of the walked segment", 2, K::MaxMomentBottomRight, 9, 9},
        {"start bottom of the last segment", 3, K::MaxMomentBottomLeft, 9, 9},
        {"end bottom of the last segment, on its column", 3, K::MaxMomentBottomRight, 9, 4},
    };
    const std::vector<K> kept = bars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bars = kept;
        bars[static_cast<std::size_t>(c.segment)].Set(c.field, -9.0f);
        const BeamRunSpan v = Walk(2, 0, ViewerBeamRunSpanRules);
        const BeamRunSpan p = Walk(2, 0, PrinterBeamRunSpanRules);
        EXPECT_DOUBLE_EQ(v.Largest, c.viewer);
        EXPECT_DOUBLE_EQ(p.Largest, c.printer);
        // A bottom moment leaves the span maximum's place where it was.
        EXPECT_NEAR(v.LargestAt, 6.85, 1e-6);
        EXPECT_NEAR(p.LargestAt, 6.85, 1e-6);
    }
}

// A segment alone between two columns with a span moment below both
// starting values: the viewer's bottom moments (0) raise its −1000, the
// printer takes none at a run's last end and keeps its −100.
TEST_F(BeamRunSpanTest, StartingValueOfTheLargestMoment) {
    Segments(1);
    beams[1].Set(B::SpanMoment, -2000.0f);
    EXPECT_DOUBLE_EQ(Walk(1, 0, ViewerBeamRunSpanRules).Largest, 0);
    EXPECT_DOUBLE_EQ(Walk(1, 0, PrinterBeamRunSpanRules).Largest, -100);
    // A span moment of −500 t·m at 2 m lies between them: above the viewer's
    // −1000, so its place is the largest moment's, 2 m from the start axis
    // less the half support; not above the printer's −100, so the place stays
    // at the start axis (0 less the half support). The values: 0 on screen
    // (the bottom moments), −100 in print.
    beams[1].Set(B::SpanMoment, -500.0f);
    beams[1].Set(B::SpanMomentPosition, 2.0f);
    const BeamRunSpan v = Walk(1, 0, ViewerBeamRunSpanRules), p = Walk(1, 0, PrinterBeamRunSpanRules);
    EXPECT_DOUBLE_EQ(v.Largest, 0);
    EXPECT_DOUBLE_EQ(p.Largest, -100);
    EXPECT_NEAR(v.LargestAt, 2.0 - v.StartHalfSupport, 1e-6);
    EXPECT_NEAR(p.LargestAt, -p.StartHalfSupport, 1e-6);
}

// Segment 1 of another member, its end dead-load shear 0 against segment
// 2's start shear 0.1f (0.100000001 in double): above 0.1 in double, not in
// single precision. The printer ends the run there, the viewer goes on; a
// larger jump ends it under both, and a segment of the walked member is
// never cut by a jump.
TEST_F(BeamRunSpanTest, DeadLoadShearJumpAcrossAJoint) {
    struct Case {
        const char* what;
        float startShear;
        std::int32_t number;
        std::int32_t viewerFirst, printerFirst;
    };
    const Case cases[] = {
        {"0.1f at another member", 0.1f, 2002, 1, 2},
        {"0.2 at another member", 0.2f, 2002, 2, 2},
        {"0.05 at another member", 0.05f, 2002, 1, 1},
        {"0.2 within the member", 0.2f, 2001, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::Model.BeamTable[1].Number = c.number;
        beams[2].Set(B::LeftShear, 1, c.startShear);
        EXPECT_EQ(Walk(2, 1, ViewerBeamRunSpanRules).First, c.viewerFirst);
        EXPECT_EQ(Walk(2, 1, PrinterBeamRunSpanRules).First, c.printerFirst);
    }
}

// Each step goes to the next record, so a run ends within the records: the
// printed chapters walk a run of 103 segments to its end, and only the
// viewer's span chain of the size optimisation stops after 100 joins.
TEST_F(BeamRunSpanTest, ALongRunEndsAtItsSupports) {
    Segments(103);
    EXPECT_EQ(Walk(1, 0, PrinterBeamRunSpanRules).Last, 103);
    EXPECT_EQ(Walk(103, 0, PrinterBeamRunSpanRules).First, 1);
    EXPECT_EQ(Walk(1, 0, ViewerBeamRunSpanRules).Last, 103);
    BeamRunSpanRules chain = ViewerBeamRunSpanRules;
    chain.MaxJoins = 100;
    EXPECT_EQ(Walk(1, 0, chain).Last, 101);
    EXPECT_EQ(Walk(103, 0, chain).First, 3);
}

}  // namespace

namespace {

// A walk leaves the two files where reading its last end's records leaves
// them, and the bar file as the last used, also when it stopped after
// reading the beam beyond that end: towards the end, segment 1 stops at a
// dead-load shear jump to segment 2 of another member (read to compare its
// shear), and segment 3 stops at its column without a look beyond it.
TEST_F(BeamRunSpanTest, TheFilesStandAfterTheLastEndsRecords) {
    model::Model.BeamTable[2].Number = 2002;
    beams[2].Set(B::LeftShear, 1, 5.0f);
    beams[1].Set(B::RightShear, 1, 1.0f);
    for (const BeamRunSpanRules& rules : {ViewerBeamRunSpanRules, PrinterBeamRunSpanRules}) {
        for (const std::int32_t from : {1, 3}) {
            SCOPED_TRACE(from);
            const BeamRunSpan run = Walk(from, 0, rules);
            EXPECT_EQ(run.Last, from);
            EXPECT_EQ(rt::Seek(model::BeamFileNo), run.Last + 1);
            EXPECT_EQ(rt::Seek(model::BeamRebarFileNo), run.Last + 1);
            EXPECT_EQ(rt::LastFileUsed(), barPath);
        }
    }
}

}  // namespace
