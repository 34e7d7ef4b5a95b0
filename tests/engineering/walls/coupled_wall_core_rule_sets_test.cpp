// The coupled-wall groups and couples under the viewer's and the printer's
// rules, on the demo building read by the real readers: the columns at both
// ends of single-span beam lines made 3 m square walls and the beams given a
// 2 m clear span by their rigid ends, every other column no wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/walls/coupled_wall_core.h"
#include "model/geometry/beam_lines.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace engineering {
namespace {

using model::Model;

struct BeamLine {
    std::vector<long> Beams, Starts, Ends;  // by storey 1..N
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the axis crossings at its ends
};

class CoupledWallRuleSets : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        storeys = Model.StoreyCount;
        ASSERT_GE(storeys, 3);
        rec.Read(Model.BeamTotal, Model.ColumnTotal);
        for (CouplingMemberValues& m : rec.Members) m.WallDirection = 0, m.Linked = 0, m.Below = 0;
        lines = FindLines();
        ASSERT_GE(lines.size(), 2U);
        // Line A's storey-1 beam comes first in the beam table, every beam
        // of line B after it.
        if (lines[1].Beams[1] < lines[0].Beams[1]) std::swap(lines[0], lines[1]);
        for (long s = 1; s <= storeys; ++s) ASSERT_GT(lines[1].Beams[static_cast<std::size_t>(s)], lines[0].Beams[1]);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::PolygonSections = common::PolygonSectionState{};
    }

    bool Single(long u) const {
        const auto n = Model.BeamTable[u].Number;
        return (u == 1 || Model.BeamTable[u - 1].Number != n) && (u == Model.BeamTotal || Model.BeamTable[u + 1].Number != n);
    }

    // Two lines of single-span beams between the same two axes on every
    // storey, with no end column in common.
    std::vector<BeamLine> FindLines() const {
        std::vector<BeamLine> found;
        std::vector<long> used;
        for (long u = 1; u <= Model.BeamCount && found.size() < 2; ++u) {
            const model::BeamEntry& e = Model.BeamTable[u];
            if (model::MemberStorey(e.Number, Model.BeamDivisor) != storeys || e.V15 != 0 || !Single(u)) continue;
            BeamLine l;
            l.Beams.assign(static_cast<std::size_t>(storeys) + 1, 0);
            l.Starts = l.Ends = l.Beams;
            bool complete = true;
            for (long s = 1; s <= storeys && complete; ++s) {
                complete = false;
                for (long b = 1; b <= Model.BeamCount; ++b) {
                    const model::BeamEntry& f = Model.BeamTable[b];
                    if (model::MemberStorey(f.Number, Model.BeamDivisor) != s || f.LineAxis != e.LineAxis ||
                        f.StartAxis != e.StartAxis || f.EndAxis != e.EndAxis || f.V15 != 0 || !Single(b))
                        continue;
                    const long cs = rec.Beam(b).StartColumn, ce = rec.Beam(b).EndColumn;
                    if (cs == 0 || ce == 0 || cs == ce) continue;
                    if (std::count(used.begin(), used.end(), cs) + std::count(used.begin(), used.end(), ce) > 0) continue;
                    l.Beams[static_cast<std::size_t>(s)] = b;
                    l.Starts[static_cast<std::size_t>(s)] = cs;
                    l.Ends[static_cast<std::size_t>(s)] = ce;
                    complete = true;
                    break;
                }
            }
            if (!complete) continue;
            l.X1 = common::AxisCrossX(e.LineAxis, e.StartAxis), l.Y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
            l.X2 = common::AxisCrossX(e.LineAxis, e.EndAxis), l.Y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
            if (std::hypot(l.X2 - l.X1, l.Y2 - l.Y1) < 1) continue;
            for (long s = 1; s <= storeys; ++s) {
                used.push_back(l.Starts[static_cast<std::size_t>(s)]);
                used.push_back(l.Ends[static_cast<std::size_t>(s)]);
            }
            found.push_back(l);
        }
        return found;
    }

    // The line's end columns 3 m square walls standing at the axis
    // crossings, each beam a 2 m clear span with a shear of 1 t in both
    // earthquake cases.
    void MakeWalls(const BeamLine& l) {
        const double cut = (std::hypot(l.X2 - l.X1, l.Y2 - l.Y1) - 2.0) / 2;
        for (long s = 1; s <= storeys; ++s) {
            CouplingBeamValues& b = rec.Beams[static_cast<std::size_t>(l.Beams[static_cast<std::size_t>(s)])];
            b.CutStart = b.CutEnd = cut;
            b.Previous = b.Next = 0;
            b.ShearX = b.ShearY = 1;
            for (const long c : {l.Starts[static_cast<std::size_t>(s)], l.Ends[static_cast<std::size_t>(s)]}) {
                Model.ColumnTable[c].SizeX = Model.ColumnTable[c].SizeY = 300;
                rec.Members[static_cast<std::size_t>(c)].WallDirection = 3;
            }
            rec.Members[static_cast<std::size_t>(l.Starts[static_cast<std::size_t>(s)])].Plan = {l.X1, l.Y1};
            rec.Members[static_cast<std::size_t>(l.Ends[static_cast<std::size_t>(s)])].Plan = {l.X2, l.Y2};
        }
    }

    CoupledGroups Groups(const CouplingRules& rules) const {
        return FindCoupledGroups(rec, rules, Model.BeamCount, Model.BeamTotal, Model.ColumnTotal);
    }
    CouplingRules Screen() const { return ScreenCouplingRules(); }
    CouplingRules Printed() const { return PrintedCouplingRules(); }

    // Line B's start walls (x = 10 m) made polygon walls of outline 500.
    void MakePolygonStartWalls() {
        MakeWalls(lines[1]);
        const long node = model::ColumnNode(lines[1].Starts[1]);
        ASSERT_GT(node, 0);
        Model.NodeTable[node].Kind = 3;
        for (long s = 1; s <= storeys; ++s) {
            const long c = lines[1].Starts[static_cast<std::size_t>(s)];
            ASSERT_EQ(model::ColumnNode(c), node);
            ASSERT_LE(c, Model.ColumnCount);
            Model.PolygonColumnTable[c].OutlineTag = 500;
        }
    }
    // Outline 500's points (cm about the node), closed by the first.
    void SetOutline(const std::vector<std::array<float, 2>>& points) {
        common::PolygonSections = common::PolygonSectionState{};
        for (std::size_t i = 0; i < points.size(); ++i)
            common::PolygonSections.PolygonPointList[static_cast<int>(i) + 1] = {points[i][0], points[i][1], 500};
    }

    int GroupOf(const CoupledGroups& g, long c) const { return g.ColumnGroup[static_cast<std::size_t>(c)]; }

    testing_support::TempFolder dir;
    CouplingRecords rec;
    long storeys = 0;
    std::vector<BeamLine> lines;
};

// The demo's beam line A on axis 2002 (y = 4 m) from x = 0 to 5 m and line B
// on the same axis from x = 10 to 15 m, on each of the 3 storeys; beam entry
// 105 (x = 5 to 10 m) between them is no coupling beam (5 m less its
// column faces, more than 3.99 m). Without links both rule sets find the same two
// groups, A first (its beams come first in the table), and the same couple:
// the walls' plan points 5 m apart along the beam, 1 t · 5 m = 5 t·m in X,
// nothing in Y.
TEST_F(CoupledWallRuleSets, TwoSingleSpanLinesAgree) {
    MakeWalls(lines[0]);
    MakeWalls(lines[1]);
    for (const CouplingRules& rules : {Screen(), Printed()}) {
        const CoupledGroups g = Groups(rules);
        EXPECT_EQ(g.Groups, 2);
        for (long s = 1; s <= storeys; ++s) {
            const std::size_t k = static_cast<std::size_t>(s);
            EXPECT_EQ(GroupOf(g, lines[0].Starts[k]), 1) << s;
            EXPECT_EQ(GroupOf(g, lines[0].Ends[k]), 1) << s;
            EXPECT_EQ(GroupOf(g, lines[1].Starts[k]), 2) << s;
            EXPECT_EQ(g.BeamGroup[static_cast<std::size_t>(lines[1].Beams[k])], 2) << s;
        }
        double nx = 0, ny = 0;
        BeamCouple(lines[0].Beams[1], rec, rules, nx, ny);
        EXPECT_NEAR(nx, 5, 1e-6);
        EXPECT_NEAR(ny, 0, 1e-6);
    }
    // Walls on one storey only: 1 < 0.6 · 3 storeys, the group is dropped
    // under both.
    rec.Members[static_cast<std::size_t>(lines[1].Starts[2])].WallDirection = 0;
    rec.Members[static_cast<std::size_t>(lines[1].Starts[3])].WallDirection = 0;
    for (const CouplingRules& rules : {Screen(), Printed()}) {
        const CoupledGroups g = Groups(rules);
        EXPECT_EQ(g.Groups, 1);
        EXPECT_EQ(GroupOf(g, lines[1].Starts[1]), 0);
    }
}

// Line A's storey-1 start wall linked to line B's storey-1 start column (at
// the node x = 10 m) and standing on nothing: the printer hands A's group to
// the linked member's node, so B's beams join group 1 (one group); the
// viewer hands it to the member below, none, and B forms group 2. Standing
// on B's column and linked to nothing, the other way round.
TEST_F(CoupledWallRuleSets, AWallHandsItsGroupOnByEachRule) {
    MakeWalls(lines[0]);
    MakeWalls(lines[1]);
    CouplingMemberValues& a = rec.Members[static_cast<std::size_t>(lines[0].Starts[1])];
    const long b = lines[1].Starts[1];
    const struct {
        const char* name;
        long linked, below;
        int screen, printed;  // groups
    } cases[] = {{"linked", b, 0, 2, 1}, {"below", 0, b, 1, 2}, {"neither", 0, 0, 2, 2}};
    for (const auto& c : cases) {
        a.Linked = c.linked;
        a.Below = c.below;
        const CoupledGroups screen = Groups(Screen()), printed = Groups(Printed());
        EXPECT_EQ(screen.Groups, c.screen) << c.name;
        EXPECT_EQ(printed.Groups, c.printed) << c.name;
        EXPECT_EQ(GroupOf(screen, lines[1].Ends[3]), c.screen) << c.name;
        EXPECT_EQ(GroupOf(printed, lines[1].Ends[3]), c.printed) << c.name;
    }
}

// Beam entries 105 and 106 made one two-span beam on every storey (x = 5 to
// 10 m and 10 to 15 m), only line B's columns (x = 10 and 15 m) walls: the
// second span couples them. The viewer starts a coupling at a beam's first
// span only, whose start column (x = 5 m) is no wall: no group. The printer
// tries every span: the second one, its own start and the beam's last end
// both walls, a 2 m clear span: one group.
TEST_F(CoupledWallRuleSets, ALaterSpanStartsACouplingInPrintOnly) {
    MakeWalls(lines[1]);
    for (long s = 1; s <= storeys; ++s) {
        const long second = lines[1].Beams[static_cast<std::size_t>(s)];
        ASSERT_EQ(Model.BeamTable[second - 1].LineAxis, Model.BeamTable[second].LineAxis);
        ASSERT_EQ(rec.Members[static_cast<std::size_t>(rec.Beam(second - 1).StartColumn)].WallDirection, 0);
        Model.BeamTable[second - 1].Number = Model.BeamTable[second].Number;
    }
    EXPECT_EQ(Groups(Screen()).Groups, 0);
    const CoupledGroups printed = Groups(Printed());
    EXPECT_EQ(printed.Groups, 1);
    EXPECT_EQ(printed.BeamGroup[static_cast<std::size_t>(lines[1].Beams[2])], 1);
    EXPECT_EQ(printed.BeamGroup[static_cast<std::size_t>(lines[1].Beams[2] - 1)], 0);
}

// An L-shaped two-span beam: entry 105 from (5, 4) to (10, 4), entry 106
// turned onto axis 1003 from (10, 4) to (10, 8); its walls' plan points at
// (5, 4) and (10, 8), a shear of 1 t. The viewer's lever runs to the end of
// the last span: u = (5, 4)/√41, lever |(−5, −4)·u| = √41 = 6.4031 m,
// couples √41·5/√41 = 5 and √41·4/√41 = 4 t·m. The printer's runs along the
// first span to its own end: u = (1, 0), lever 5 m, couples 5 and 0 t·m. A
// straight run (106 left on axis 2002, its end at (15, 4)) gives
// u = (1, 0) to either end: 10 and 0 t·m under both.
TEST_F(CoupledWallRuleSets, TheLeverOfARunThatTurns) {
    const long first = lines[1].Beams[1] - 1, second = lines[1].Beams[1];
    Model.BeamTable[first].Number = Model.BeamTable[second].Number;
    CouplingBeamValues& v = rec.Beams[static_cast<std::size_t>(first)];
    v.ShearX = v.ShearY = 1;
    rec.Members[static_cast<std::size_t>(v.StartColumn)].Plan = {5, 4};
    rec.Members[static_cast<std::size_t>(rec.Beam(second).EndColumn)].Plan = {15, 4};
    double nx = 0, ny = 0;
    for (const CouplingRules& rules : {Screen(), Printed()}) {
        BeamCouple(first, rec, rules, nx, ny);
        EXPECT_NEAR(nx, 10, 1e-6);
        EXPECT_NEAR(ny, 0, 1e-6);
    }
    model::BeamEntry& turned = Model.BeamTable[second];
    turned.LineAxis = 1003, turned.StartAxis = 2002, turned.EndAxis = 2003;
    ASSERT_NEAR(common::AxisCrossX(1003, 2003), 10, 1e-6);
    ASSERT_NEAR(common::AxisCrossY(1003, 2003), 8, 1e-6);
    rec.Members[static_cast<std::size_t>(rec.Beam(second).EndColumn)].Plan = {10, 8};
    BeamCouple(first, rec, Screen(), nx, ny);
    EXPECT_NEAR(nx, 5, 1e-5);
    EXPECT_NEAR(ny, 4, 1e-5);
    BeamCouple(first, rec, Printed(), nx, ny);
    EXPECT_NEAR(nx, 5, 1e-5);
    EXPECT_NEAR(ny, 0, 1e-5);
}

// Line B's start walls (x = 10 m) made polygon walls, outline 500: x from
// -1.40 to +0.05 m of the node, y from -1 to +1 m; with the 1 cm margin
// -1.41 to +0.06, 1.47 m along the beam (at least 1.4). The viewer counts
// where the beam's line meets the outline's faces across it: at -1.41 and
// +0.06 m, two crossings 1.47 m apart, less than 1.5 m: no wall along the
// beam, no group. The printer counts only where the beam (node to node)
// itself crosses a face: at +0.06 m, one crossing, taken as 2 m through: a
// wall, one group. An outline from -1.50 m (1.56 m through) is a wall to
// both.
TEST_F(CoupledWallRuleSets, APolygonWallCrossedByTheBeamOrItsLine) {
    MakePolygonStartWalls();
    const struct {
        float back;  // cm behind the node
        int screen, printed;
    } cases[] = {{140, 0, 1}, {150, 1, 1}};
    for (const auto& c : cases) {
        SetOutline({{-c.back, -100}, {5, -100}, {5, 100}, {-c.back, 100}});
        EXPECT_EQ(Groups(Screen()).Groups, c.screen) << c.back;
        EXPECT_EQ(Groups(Printed()).Groups, c.printed) << c.back;
    }
}

// Line B's start walls made L-shaped: x from -1.50 (or -1.40) to +1.00 m of
// the node for y from -1 to -0.40 m, and to +0.05 m for y up to +1 m; with
// the 1 cm margin the faces across the beam stand at x = -1.51 (-1.41),
// +0.06 (y from -0.39 to +1.01) and +1.01 (y from -1.01 to -0.39), and the
// wall reaches 2.52 (2.42) m along the beam. The beam runs from the node
// (x = 0) along y = 0. The face at +1.01 does not reach the beam; its line
// crosses the beam at +1.01, on the beam but off the face. The printer takes
// the face first and counts a crossing only on both: +0.06 alone, taken as
// 2 m through: a wall, one group. Counting a crossing on the beam alone (the
// least status the viewer's order counts) also takes +1.01: two crossings
// 0.95 m apart, less than 1.5 m: no wall, no group. The viewer takes the
// beam first and counts where the beam's line meets a face: -1.51 and +0.06,
// 1.57 m apart, a wall (one group); from -1.41, 1.47 m: none.
TEST_F(CoupledWallRuleSets, AnLShapedWallWhoseFaceLineTheBeamCrosses) {
    MakePolygonStartWalls();
    const struct {
        float back;  // cm behind the node
        int screen, printed, printedOnTheBeamAlone;
    } cases[] = {{150, 1, 1, 0}, {140, 0, 1, 0}};
    for (const auto& c : cases) {
        SetOutline({{-c.back, -100}, {100, -100}, {100, -40}, {5, -40}, {5, 100}, {-c.back, 100}});
        CouplingRules onTheBeamAlone = Printed();
        onTheBeamAlone.LeastCrossingStatus = Screen().LeastCrossingStatus;
        EXPECT_EQ(Groups(Screen()).Groups, c.screen) << c.back;
        EXPECT_EQ(Groups(Printed()).Groups, c.printed) << c.back;
        EXPECT_EQ(Groups(onTheBeamAlone).Groups, c.printedOnTheBeamAlone) << c.back;
    }
}

// The last frame beam (entry BeamCount, made x = 0 to 5 m on line A's axis)
// and an entry appended after the frame's beams (as the slab beams are,
// made x = 5 to 10 m) given its number: one beam of two segments, its start column's plan
// point at (0, 4), its first segment's end column's at (5, 4) and its last
// segment's at (10, 4), a shear of 1 t. Its couple runs between the walls at
// its two ends, the last segment's end wall found by following the entries
// of its number through the table: u = (1, 0), lever 10 m, 10 t·m in X and
// nothing in Y by both programs' rules (stopping at the frame's last beam
// gave 5 t·m on screen).
TEST_F(CoupledWallRuleSets, ABeamRunningOnIntoTheAppendedEntries) {
    // The demo has no slab beams: one entry is appended here.
    const long last = Model.BeamCount, appended = Model.BeamCount + 1;
    ASSERT_EQ(Model.BeamTotal, Model.BeamCount);
    Model.BeamTotal = appended;
    rec.Beams.resize(static_cast<std::size_t>(appended) + 1);
    const model::BeamEntry& a = Model.BeamTable[lines[0].Beams[1]];
    model::BeamEntry& first = Model.BeamTable[last];
    model::BeamEntry& second = Model.BeamTable[appended];
    first.LineAxis = second.LineAxis = a.LineAxis;
    first.StartAxis = a.StartAxis, first.EndAxis = second.StartAxis = a.EndAxis;
    second.EndAxis = Model.BeamTable[lines[1].Beams[1]].StartAxis;
    second.Number = first.Number;
    ASSERT_NEAR(common::AxisCrossX(second.LineAxis, second.EndAxis), 10, 1e-6);
    const long start = lines[0].Starts[1], middle = lines[0].Ends[1], end = lines[1].Starts[1];
    CouplingBeamValues& v = rec.Beams[static_cast<std::size_t>(last)];
    v.StartColumn = start, v.EndColumn = middle, v.ShearX = v.ShearY = 1;
    rec.Beams[static_cast<std::size_t>(appended)].StartColumn = middle;
    rec.Beams[static_cast<std::size_t>(appended)].EndColumn = end;
    rec.Members[static_cast<std::size_t>(start)].Plan = {0, 4};
    rec.Members[static_cast<std::size_t>(middle)].Plan = {5, 4};
    rec.Members[static_cast<std::size_t>(end)].Plan = {10, 4};
    for (const CouplingRules& rules : {Screen(), Printed()}) {
        double nx = 0, ny = 0;
        BeamCouple(last, rec, rules, nx, ny);
        EXPECT_NEAR(nx, 10, 1e-6);
        EXPECT_NEAR(ny, 0, 1e-6);
    }
}

}  // namespace
}  // namespace engineering
