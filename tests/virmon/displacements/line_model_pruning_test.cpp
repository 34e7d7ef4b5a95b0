// The pruning of a large displaced-shape line list: past 5000 lines the
// lines that collapse to points (squared length up to 0.01 m²) go, the
// support marks stay, and the lines kept keep their order.

#include <gtest/gtest.h>

#include <vector>

#include "virmon/displacements/line_model.h"

namespace {

using virmon::FrameLine;

FrameLine Line(std::uint8_t kind, float dx, float dz, std::int32_t id) {
    FrameLine l;
    l.Kind = kind;
    l.X = {2.0f, 2.0f + dx};
    l.Y = {1.0f, 1.0f};
    l.Z = {3.0f, 3.0f - dz};
    l.MemberId = id;
    return l;
}

// Lines 1..4 of the list, then long ones to the count asked:
//   id 1  zero length (0 m²)                 dropped past 5000
//   id 2  0.0625 m long (0.00390625 m²)      dropped past 5000
//   id 3  0.125 m long (0.015625 m² > 0.01)  kept
//   id 4  a support mark 0.05 m (0.0025 m²)  kept, support marks stay
std::vector<FrameLine> List(std::size_t count) {
    std::vector<FrameLine> lines = {Line(virmon::LineColumn, 0, 0, 1), Line(virmon::LineBeam, 0.0625f, 0, 2),
                                    Line(virmon::LineBeam, 0.125f, 0, 3), Line(virmon::LineSupportMark, 0, 0.05f, 4)};
    for (std::int32_t id = 5; lines.size() < count; ++id) lines.push_back(Line(virmon::LineBeam, 1.0f, 0, id));
    return lines;
}

TEST(LineModelPruning, FiveThousandLinesStayWhole) {
    std::vector<FrameLine> lines = List(5000);
    virmon::PruneShortLines(lines);
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines[0].MemberId, 1);
    EXPECT_EQ(lines[1].MemberId, 2);
}

TEST(LineModelPruning, PastFiveThousandThePointLinesGoButTheSupportMarks) {
    std::vector<FrameLine> lines = List(5001);
    virmon::PruneShortLines(lines);
    ASSERT_EQ(lines.size(), 4999u);
    EXPECT_EQ(lines[0].MemberId, 3);
    EXPECT_EQ(lines[1].MemberId, 4);
    EXPECT_EQ(lines[1].Kind, virmon::LineSupportMark);
    EXPECT_EQ(lines[2].MemberId, 5);
    EXPECT_EQ(lines.back().MemberId, 5001);
}

}  // namespace
