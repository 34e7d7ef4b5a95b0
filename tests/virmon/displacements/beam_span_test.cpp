// The run of a beam between its supports on the demo project: the demo's
// continuous line of storey 2 (three segments of one member, carried by the
// crossing beams at its inner joints, haunched at both ends) and a plain
// beam between two columns, read through the project text and ".BEA"; each
// case changes the records or the beam table the way its situation needs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_records.h"
#include "virmon/displacements/beam_span.h"

namespace {

using model::BeamRecord;

// Checks virmon::FindBeamSpan against beams picked from the demo project. Span gathers the ten
// outputs of one call, with -1 marking a value that was not written. Record and Change go through
// the open beam file while other edits go straight to model::Model.BeamTable, and a test prepares
// both before it calls Find. The fixture's SetUp opens the files and picks the beams, so the
// helpers work only after it; tests that damage the line close the files and run SetUp again for
// the next case.
struct Span {
    std::int32_t first = -1, last = -1, startAxis = -1, endAxis = -1;
    double axis = -1, clear = -1, startHalf = -1, endHalf = -1, startHaunch = -1, endHaunch = -1;
};

// The two axis numbers are passed after the haunches, just before the mode, although Span declares
// them next to first and last.
Span Find(std::int32_t s, std::int32_t mode) {
    Span r;
    virmon::FindBeamSpan(s, r.first, r.last, r.axis, r.clear, r.startHalf, r.endHalf, r.startHaunch, r.endHaunch,
                         r.startAxis, r.endAxis, mode);
    return r;
}

// Record k of the beam file belongs to row k of BeamTable, so one index serves both. The file must
// be open.
BeamRecord Record(std::int32_t k) {
    BeamRecord r;
    rt::Get(model::BeamFileNo, k, r);
    return r;
}

// Reads the whole record, lets the callback edit a copy and writes it back, so fields the callback
// leaves alone keep their values. BeamTable is not touched.
template <typename F>
void Change(std::int32_t k, F change) {
    BeamRecord r = Record(k);
    change(r);
    rt::Put(model::BeamFileNo, k, r);
}

class BeamSpanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests call SetUp again on the same fixture. The searches below run only while line is
        // empty and plain is 0, so without this reset they would keep the earlier picks.
        line.clear();
        plain = 0;
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        // The demo's line: the first beam haunched at its start, and the
        // segments after it of its member number.
        for (int k = 1; k <= model::Model.BeamCount && line.empty(); ++k)
            if (model::Model.BeamTable[k].V10 > 0) line = {k, k + 1, k + 2};
        // With no beam of V10 above 0 the line stays empty; this stops SetUp before line[0] is
        // read.
        ASSERT_EQ(line.size(), 3u);
        for (int k : line) ASSERT_EQ(model::Model.BeamTable[k].Number, model::Model.BeamTable[line[0]].Number);
        ASSERT_GT(model::Model.BeamTable[line[2]].V11, 0);
        // A plain beam: columns at both ends, no panel, straight.
        for (int k = model::Model.BeamCount; k >= 1 && plain == 0; --k) {
            const BeamRecord r = Record(k);
            const model::BeamEntry& e = model::Model.BeamTable[k];
            if (r.Get(BeamRecord::StartColumn) > 0 && r.Get(BeamRecord::EndColumn) > 0 && e.V15 == 0 && e.V16 == 0)
                plain = k;
        }
        ASSERT_GT(plain, 0);
        // Support parts at the line's two ends (m).
        Change(line[0], [](BeamRecord& r) {
            // The outer and inner parts differ on purpose of the checks: the half width takes
            // both, (0.2 + 0.15) / 2 = 0.175, while the clear length loses only the inner 0.15.
            r.Set(BeamRecord::StartSupportOuter, 0.2f);
            r.Set(BeamRecord::StartSupportInner, 0.15f);
        });
        Change(line[2], [](BeamRecord& r) {
            r.Set(BeamRecord::EndSupportInner, 0.25f);
            r.Set(BeamRecord::EndSupportOuter, 0.1f);
        });
    }
    void TearDown() override { rt::CloseAll(); }

    // Both arguments are indexes into line, not beam rows, and both ends count: (0, 2) sums three
    // segments, (0, 0) one.
    double LineLength(int from, int to) const {
        double l = 0;
        for (int i = from; i <= to; ++i) l += virmon::BeamAxisLength(line[static_cast<std::size_t>(i)]);
        return l;
    }

    testing_support::TempFolder dir;
    std::vector<int> line;
    int plain = 0;
};

// Starting at the first, middle or last segment must give the same run, so the walk has to go both
// back and forward.
TEST_F(BeamSpanTest, TheLineIsOneRunFromWhicheverSegment) {
    const double length = LineLength(0, 2);
    ASSERT_GT(length, 10.0);
    for (int k : line) {
        SCOPED_TRACE(k);
        const Span r = Find(k, 0);
        EXPECT_EQ(r.first, line[0]);
        EXPECT_EQ(r.last, line[2]);
        EXPECT_NEAR(r.axis, length, 1e-4);
        EXPECT_NEAR(r.clear, length - 0.15 - 0.25, 1e-4);
        EXPECT_NEAR(r.startHalf, 0.175, 1e-6);
        EXPECT_NEAR(r.endHalf, 0.175, 1e-6);
        EXPECT_EQ(r.startHaunch, 1.0);
        EXPECT_EQ(r.endHaunch, 1.0);
        EXPECT_EQ(r.startAxis, model::Model.BeamTable[line[0]].StartAxis);
        EXPECT_EQ(r.endAxis, model::Model.BeamTable[line[2]].EndAxis);
    }
    // The buffers hold the last segment's record and the last neighbour read.
    EXPECT_EQ(model::WorkBuffers.Beam[0].Get(BeamRecord::EndSupportInner), 0.25f);
}

TEST_F(BeamSpanTest, ASupportedBeamIsItsOwnRun) {
    const double length = virmon::BeamAxisLength(plain);
    struct Case {
        const char* name;
        float startOuter, startInner, endInner, endOuter;
        double clear;
    };
    // The clear length is the axis length less the two inner parts: 0.2 + 0.3 takes off 0.5. Where
    // the inner parts leave less than 0.1 m, the result is their sum instead: 3.0 + 2.5 gives 5.5,
    // and two parts of length / 2 - 0.02 give length - 0.04. That last value goes through float
    // because the record stores floats.
    const Case cases[] = {
        {"support faces inside the span", 0.1f, 0.2f, 0.3f, 0.1f, length - 0.5},
        {"no support parts", 0, 0, 0, 0, length},
        {"inner parts longer than the span", 0.1f, 3.0f, 2.5f, 0.1f, 5.5},
        {"inner parts within 0.1 m of the span", 0.0f, static_cast<float>(length / 2 - 0.02),
         static_cast<float>(length / 2 - 0.02), 0.0f, 2 * double(static_cast<float>(length / 2 - 0.02))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four support parts are rewritten for each case, so nothing carries over and no
        // reload is needed.
        Change(plain, [&](BeamRecord& r) {
            r.Set(BeamRecord::StartSupportOuter, c.startOuter);
            r.Set(BeamRecord::StartSupportInner, c.startInner);
            r.Set(BeamRecord::EndSupportInner, c.endInner);
            r.Set(BeamRecord::EndSupportOuter, c.endOuter);
        });
        // Mode 1 can join a neighbour of another member number, yet the columns at both ends still
        // keep the beam alone.
        const Span r = Find(plain, 1);
        EXPECT_EQ(r.first, plain);
        EXPECT_EQ(r.last, plain);
        EXPECT_NEAR(r.axis, length, 1e-5);
        EXPECT_NEAR(r.clear, c.clear, 1e-5);
        EXPECT_NEAR(r.startHalf, (double(c.startOuter) + c.startInner) / 2, 1e-6);
        EXPECT_NEAR(r.endHalf, (double(c.endInner) + c.endOuter) / 2, 1e-6);
        EXPECT_EQ(r.startHaunch, 0.0);
        EXPECT_EQ(r.endHaunch, 0.0);
    }
}

TEST_F(BeamSpanTest, WhatEndsTheWalk) {
    // Each case changes the demo's line, walks from one of its segments
    // (index into the line) and expects the run's first and last (indexes).
    struct Case {
        const char* name;
        std::function<void(const std::vector<int>&)> change;
        // from, first and last are indexes 0 to 2 into line; mode is the join mode handed to
        // FindBeamSpan.
        int from, mode, first, last;
    };
    auto entry = [](int k) -> model::BeamEntry& { return model::Model.BeamTable[k]; };
    // A changed member number splits the line in mode 0. Mode 1 joins across it once EndCrossBeam2
    // is cleared, but not while the crossing beams frame the joint. A panel on the middle segment
    // blocks the walk from either side, whereas a wrong StartNode there cuts only the joint before
    // it: from segment 2 the run is still 1 to 2.
    const Case cases[] = {
        {"unchanged, join mode 2", [](const std::vector<int>&) {}, 1, 2, 0, 2},
        {"another member number, join mode 0",
         [&](const std::vector<int>& l) {
             entry(l[1]).Number += 1;
             Change(l[0], [](BeamRecord& r) { r.Set(BeamRecord::EndCrossBeam2, std::int16_t{0}); });
         },
         0, 0, 0, 0},
        {"another member number, adjacent record, join mode 1",
         [&](const std::vector<int>& l) {
             entry(l[1]).Number += 1;
             Change(l[0], [](BeamRecord& r) { r.Set(BeamRecord::EndCrossBeam2, std::int16_t{0}); });
         },
         0, 1, 0, 2},
        {"another member number framed by crossing beams, join mode 1",
         [&](const std::vector<int>& l) { entry(l[1]).Number += 1; }, 0, 1, 0, 0},
        {"another member number before, framed by crossing beams",
         [&](const std::vector<int>& l) { entry(l[0]).Number += 1; }, 1, 1, 1, 2},
        {"a wall panel next", [&](const std::vector<int>& l) { entry(l[1]).V15 = 1; }, 0, 0, 0, 0},
        {"a wall panel before", [&](const std::vector<int>& l) { entry(l[1]).V15 = 1; }, 2, 0, 2, 2},
        {"the joints do not match",
         [](const std::vector<int>& l) { Change(l[1], [](BeamRecord& r) { r.Set(BeamRecord::StartNode, std::int16_t{999}); }); },
         0, 0, 0, 0},
        {"the joints do not match, walking back",
         [](const std::vector<int>& l) { Change(l[1], [](BeamRecord& r) { r.Set(BeamRecord::StartNode, std::int16_t{999}); }); },
         2, 0, 1, 2},
        {"a column under the inner joint",
         [](const std::vector<int>& l) { Change(l[1], [](BeamRecord& r) { r.Set(BeamRecord::EndColumn, std::int16_t{1}); }); },
         0, 0, 0, 1},
        {"a curved segment", [&](const std::vector<int>& l) { entry(l[1]).V16 = 1500; }, 1, 0, 1, 1},
        {"a next segment lying back along the line",
         [&](const std::vector<int>& l) { entry(l[2]).StartAxis = entry(l[0]).StartAxis; }, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the demo's own line.
        rt::CloseAll();
        // Reloads the table and the records, so the change has to come after it or it would be
        // overwritten.
        SetUp();
        c.change(line);
        const Span r = Find(line[static_cast<std::size_t>(c.from)], c.mode);
        EXPECT_EQ(r.first, line[static_cast<std::size_t>(c.first)]);
        EXPECT_EQ(r.last, line[static_cast<std::size_t>(c.last)]);
        EXPECT_NEAR(r.axis, LineLength(c.first, c.last), 1e-4);
        // A haunch counts only when the run reaches that end of the line: a run of 1 to 2 expects
        // 0.0 at the start and 1.0 at the end.
        EXPECT_EQ(r.startHaunch, c.first == 0 ? 1.0 : 0.0);
        EXPECT_EQ(r.endHaunch, c.last == 2 ? 1.0 : 0.0);
    }
}

TEST_F(BeamSpanTest, TheForwardWalkStaysWithinTenRecordsOfTheSegment) {
    // The line's first segment linked to a far row made its continuation:
    // joined 9 records on, never 10.
    for (const int gap : {9, 10}) {
        SCOPED_TRACE(gap);
        rt::CloseAll();
        SetUp();
        const int first = line[0], far = first + gap;
        ASSERT_LE(far, model::Model.BeamCount);
        // The copied row carries the member number and geometry of the second segment, so mode 0
        // accepts it and its length equals that segment's.
        model::Model.BeamTable[far] = model::Model.BeamTable[line[1]];
        const BeamRecord next = Record(line[1]);
        Change(far, [&](BeamRecord& r) {
            r = next;
            // The link must agree in both directions: back to the first segment here, forward to
            // the far row below. The end column then stops the run at the far row.
            r.Set(BeamRecord::PreviousSpan, static_cast<std::int16_t>(first));
            r.Set(BeamRecord::EndColumn, std::int16_t{1});
        });
        Change(first, [&](BeamRecord& r) { r.Set(BeamRecord::NextSpan, static_cast<std::int16_t>(far)); });
        const Span r = Find(first, 0);
        // With a gap of 9 the run ends at the far row and measures two segments; with 10 it stays
        // on the first segment alone.
        EXPECT_EQ(r.last, gap < 10 ? far : first);
        EXPECT_NEAR(r.axis, LineLength(0, gap < 10 ? 1 : 0), 1e-4);
    }
}

}  // namespace
