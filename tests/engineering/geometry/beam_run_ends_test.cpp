// The ends of a beam run under both programs' rules: segments along the Y
// axis 2001 (y = 0) between the X axes x = 0, 5, 10 and 15, joined joint to
// joint, with columns at the run's outer ends; the viewer's direction test
// and the printer's record order.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/axis_state.h"
#include "engineering/geometry/beam_run_ends.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace {

using B = model::BeamRecord;
using engineering::BeamRunEnds;
using engineering::FindBeamRunEnds;
using engineering::PrinterBeamRunEndsRules;
using engineering::ViewerBeamRunEndsRules;

// A segment from X axis `from` to `to` (1..4), its joints and its links.
struct Segment {
    std::int16_t from, to, startNode, endNode, previous, next;
    std::int32_t number = 2001;
    std::uint8_t wall = 0;
};

class BeamRunEndsTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        common::Axes = common::AxisState{};
        for (int k = 1; k <= 4; ++k) common::Axes.XAxisTable[k].Coefficient2 = 5.0f * (k - 1);
        path = (std::filesystem::temp_directory_path() / ("beam_run_ends_" + std::to_string(::getpid()) + ".BEA")).string();
        rt::Open(model::BeamFileNo, path, rt::OpenMode::Random, B::Size);
    }
    void TearDown() override {
        rt::Close(model::BeamFileNo);
        std::filesystem::remove(path);
    }
    // Writes the segments as records 1, 2, ...; the first one's start and the
    // last one's end in the list sit on columns reaching 0.2 m into the span.
    void Write(const std::vector<Segment>& segments) {
        std::int16_t k = 0;
        for (const Segment& s : segments) {
            ++k;
            model::BeamEntry& e = model::Model.BeamTable[k];
            e.Number = s.number;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1000 + s.from);
            e.EndAxis = static_cast<std::int16_t>(1000 + s.to);
            e.V15 = s.wall;
            B r;
            r.Set(B::StartNode, s.startNode);
            r.Set(B::EndNode, s.endNode);
            r.Set(B::PreviousSpan, s.previous);
            r.Set(B::NextSpan, s.next);
            if (s.previous == 0) {
                r.Set(B::StartColumn, std::int16_t{5});
                r.Set(B::StartSupportInner, 0.2f);
            }
            if (s.next == 0) {
                r.Set(B::EndColumn, std::int16_t{6});
                r.Set(B::EndSupportInner, 0.25f);
            }
            rt::Put(model::BeamFileNo, k, r);
        }
        model::Model.BeamCount = model::Model.BeamTotal = k;
    }
    BeamRunEnds Ends(std::int32_t beam, const engineering::BeamRunEndsRules& rules) {
        B walk, neighbour;
        return FindBeamRunEnds(beam, model::Model.BeamTotal, rules, walk, neighbour);
    }
    std::string path;
};

TEST_F(BeamRunEndsTest, AThreeSegmentRunFromEverySegment) {
    Write({{1, 2, 1, 2, 0, 2}, {2, 3, 2, 3, 1, 3}, {3, 4, 3, 4, 2, 0}});
    for (const auto& rules : {ViewerBeamRunEndsRules, PrinterBeamRunEndsRules}) {
        for (std::int32_t s = 1; s <= 3; ++s) {
            const BeamRunEnds e = Ends(s, rules);
            EXPECT_EQ(e.First, 1) << s;
            EXPECT_EQ(e.Last, 3) << s;
            EXPECT_NEAR(e.StartOffset, 0.2, 1e-6);
            EXPECT_NEAR(e.EndOffset, 0.25, 1e-6);
        }
    }
}

TEST_F(BeamRunEndsTest, TableOfStops) {
    struct Case {
        std::string name;
        std::vector<Segment> segments;
        std::int32_t from;
        std::int32_t viewerFirst, viewerLast, printerFirst, printerLast;
    };
    Segment wall{3, 4, 3, 4, 2, 0};
    wall.wall = 1;
    Segment other{3, 4, 3, 4, 2, 0};
    other.number = 2002;
    const Case cases[] = {
        // Records numbered against the run's direction: the printer gives them in record order.
        {"records in reverse", {{3, 4, 3, 4, 2, 0}, {2, 3, 2, 3, 3, 1}, {1, 2, 1, 2, 0, 2}}, 2, 3, 1, 1, 3},
        // The next segment turns back to x = 5 (the start of segment 2): the
        // viewer's direction test stops there, the printer joins it.
        {"a neighbour turning back", {{1, 2, 1, 2, 0, 2}, {2, 3, 2, 3, 1, 3}, {2, 1, 3, 9, 2, 0}}, 2, 1, 2, 1, 3},
        {"a wall line", {{1, 2, 1, 2, 0, 2}, {2, 3, 2, 3, 1, 3}, wall}, 1, 1, 2, 1, 2},
        {"another member", {{1, 2, 1, 2, 0, 2}, {2, 3, 2, 3, 1, 3}, other}, 1, 1, 2, 1, 2},
        {"joints that do not match", {{1, 2, 1, 2, 0, 2}, {2, 3, 7, 3, 1, 3}, {3, 4, 3, 4, 2, 0}}, 3, 2, 3, 2, 3},
        {"a link beyond the records", {{1, 2, 1, 2, 0, 9}}, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Write(c.segments);
        const BeamRunEnds v = Ends(c.from, ViewerBeamRunEndsRules);
        const BeamRunEnds p = Ends(c.from, PrinterBeamRunEndsRules);
        EXPECT_EQ(v.First, c.viewerFirst);
        EXPECT_EQ(v.Last, c.viewerLast);
        EXPECT_EQ(p.First, c.printerFirst);
        EXPECT_EQ(p.Last, c.printerLast);
    }
}

}  // namespace
