// The pier table of the masonry walls, built from the demo's masonry and
// mixed buildings through the real readers: the piers between the openings
// with their lengths, heights, jackets and force shares, the lift of low
// piers, the links of continued walls, the numbering by storey row and the
// walls' ends and lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/picture/storey_picture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_masonry_walls.h"
#include "tests/virmon/masonry/masonry_demo.h"
#include "virmon/masonry/piers.h"
#include "virmon/masonry/wall_axes.h"

namespace virmon {
namespace {

using model::Model;
using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;

// The openings of kind 2 of line member m, in table order, from the model.
std::vector<model::OpeningEntry> OpeningsOfMember(std::int32_t m) {
    std::vector<model::OpeningEntry> list;
    for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::UBound() && Model.OpeningTable[k].V1 != 0; ++k)
        if (Model.OpeningTable[k].V2 == 2 && Model.OpeningTable[k].V1 == m) list.push_back(Model.OpeningTable[k]);
    return list;
}

// Length between the wall's end crossings, cm.
double AxisLength(std::int32_t m) {
    const model::BeamEntry& e = Model.BeamTable[m];
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    return 100 * std::hypot(x2 - x1, y2 - y1);
}

std::vector<MasonryWallSegment> PiersOf(std::int32_t m) {
    std::vector<MasonryWallSegment> list;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k)
        if (MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)].BeamNo == m)
            list.push_back(MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)]);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.SegNoCopy < b.SegNoCopy; });
    return list;
}

struct WallRef {
    std::int32_t Record = 0, Member = 0;
    VM Wall;
};

std::vector<WallRef> Walls() {
    std::vector<WallRef> list;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
        WallRef w;
        w.Record = r;
        rt::Get(model::PanelFileNo, r, w.Wall);
        w.Member = w.Wall.Get(VM::PanelLink);
        list.push_back(w);
    }
    return list;
}

bool Masonry(std::int32_t m) {
    const float kind = Model.MaterialTable[Model.BeamTable[m].MaterialNumber].SteelClass;
    return kind == 6 || kind == 8;
}

class PierTableTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void Open(const std::string& kind, std::vector<std::string> extra = {}) {
        ASSERT_TRUE(OpenMasonryDemo(dir, kind, extra));
    }
    void TearDown() override {
        rt::Files.CloseAll();
        MasonryPiers = MasonryPierState{};
    }
};

// One expected pier: length (cm), height (cm) and the widths of the
// openings on its left and right.
struct Pier {
    double length;
    int height, left, right;
};

// The piers each kind of wall of the demo gives with heights from the
// openings and no lift, by its openings (L the wall's length in cm).
std::vector<Pier> Expected(const std::vector<model::OpeningEntry>& o, double L, int clear) {
    if (o.empty()) return {{L, clear, 0, 0}};
    if (o.size() == 1) return {{double(o[0].V3), o[0].V6, 0, o[0].V4}, {L - o[0].V3 - o[0].V4, o[0].V6, o[0].V4, 0}};
    const double a = o[0].V3, b = o[1].V3 - o[0].V3 - o[0].V4, c = L - o[1].V3 - o[1].V4;
    std::vector<Pier> p;
    // A pier of no length (an opening at the wall's start) is left out.
    // A pier takes the height of the opening after it, lowered to the next
    // opening's when that is lower.
    if (a > 0) p.push_back({a, std::min(o[0].V6, o[1].V6), 0, o[0].V4});
    p.push_back({b, o[1].V6, o[0].V4, o[1].V4});
    p.push_back({c, o[1].V6, o[1].V4, 0});
    return p;
}

TEST_F(PierTableTest, EveryMasonryWallBecomesThePiersBetweenItsOpenings) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "32.7=3"});
    PrepareMasonryStoreyWalls();
    int walls = 0, rows = 0, kinds[4] = {0, 0, 0, 0}, beamed = 0;
    for (const WallRef& w : Walls()) {
        ASSERT_TRUE(Masonry(w.Member)) << w.Record;
        ++walls;
        // The demo's concrete beam over the wall, 30 cm on three walls of
        // four: the depth the wall's clear height loses.
        const std::int16_t beam = Model.BeamTable[w.Member].V9;
        EXPECT_TRUE(beam == demo::MasonryWallDepth || beam == 0) << w.Record;
        beamed += beam > 0 ? 1 : 0;
        const std::vector<model::OpeningEntry> o = OpeningsOfMember(w.Member);
        const model::BeamEntry& e = Model.BeamTable[w.Member];
        const double L = AxisLength(w.Member);
        const std::vector<Pier> want = Expected(o, L, e.Depth - e.V9);
        const std::vector<MasonryWallSegment> got = PiersOf(w.Member);
        ++kinds[o.empty() ? 0 : o.size() == 1 ? 3 : o[0].V3 == 0 ? 2 : 1];
        ASSERT_EQ(got.size(), want.size()) << "wall " << w.Record;
        rows += static_cast<int>(got.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "wall " << w.Record << " pier " << i + 1);
            EXPECT_NEAR(got[i].Lw, want[i].length, 0.01);
            EXPECT_EQ(got[i].Hs, want[i].height);
            EXPECT_EQ(got[i].LeftOpeningWidth, want[i].left);
            EXPECT_EQ(got[i].RightOpeningWidth, want[i].right);
            EXPECT_EQ(got[i].SwlRecord, w.Record);
            EXPECT_EQ(got[i].Bw, e.Width);
            EXPECT_EQ(got[i].MatClass, e.MaterialNumber);
            EXPECT_EQ(got[i].Storey, w.Wall.Get(VM::DiaphragmRow));
            EXPECT_EQ(got[i].WallHeight, e.Depth - e.V9);
            // The jacket of both faces: 510 gives 5 + 10, -1004 gives 10 + 4.
            EXPECT_EQ(got[i].Bc, e.V25 == 510 ? 15 : e.V25 == -1004 ? 14 : 0);
            EXPECT_EQ(got[i].Dir, e.LineAxis > 2000 ? 1 : 2);
            EXPECT_EQ(got[i].TooShort + got[i].MinBc + got[i].CheckFailed, 0);
            EXPECT_EQ(got[i].SlenderFactor, 0);
        }
    }
    EXPECT_EQ(rows, MasonryPiers.MasonryWallCount);
    EXPECT_EQ(walls, model::ResultFiles.PanelRecordCount);
    for (const int k : kinds) EXPECT_GT(k, 0);  // every kind of wall is there
    EXPECT_GT(beamed, 0);
    EXPECT_LT(beamed, walls);
    // The preparation ends with the storey pictures.
    for (int n = 1; n <= model::Model.StoreyCount; ++n)
        EXPECT_TRUE(rt::FileExists(common::StoreyWallPicturePath(model::Paths.ProjectBasePath, std::to_string(n)))) << n;
}

TEST_F(PierTableTest, PierHeightsFollowTheOptions) {
    // Bit 2 off: every pier takes its wall's height; bits 2 and 8: a pier
    // lower than a metre rises to its wall's height times its length over
    // its length with half of each opening beside it, at most a metre.
    struct Case {
        const char* option;
        bool openings, lift;
    } cases[] = {{"32.7=1", false, false}, {"32.7=3", true, false}, {"32.7=11", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", c.option});
        PrepareMasonryStoreyWalls();
        int low = 0;
        for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
            const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
            const std::vector<model::OpeningEntry> o = OpeningsOfMember(p.BeamNo);
            if (!c.openings) {
                EXPECT_EQ(p.Hs, p.WallHeight);
                continue;
            }
            // The door at the start and the window 60 cm high of the demo.
            if (o.size() != 2 || o[0].V3 != 0) continue;
            ++low;
            const double e = (p.LeftOpeningWidth + p.RightOpeningWidth) / 2.0 + p.Lw;
            const int lifted = static_cast<int>(std::lround(std::min(100.0, p.WallHeight * p.Lw / e)));
            EXPECT_EQ(p.Hs, c.lift ? std::max(60, lifted) : 60) << k;
        }
        if (c.openings) {
            EXPECT_GT(low, 0);
        }
    }
}

// The lift of low piers by hand: a wall 200 cm high (its own height less
// the beam over it) on an axis 500 cm long, with an opening 100 wide at
// 50 cm and one 140 wide at 230 cm and 60 cm high. Every pier takes the 60 cm
// of the second opening (the first pier's is lowered to it); then
//   pier 1, 50 long, openings 0 and 100:   200 x 50 / (50 + 50) = 100: 100;
//   pier 2, 80 long, openings 100 and 140: 200 x 80 / (120 + 80) = 80: 80;
//   pier 3, 130 long, openings 140 and 0:  200 x 130 / (70 + 130) = 130, at most 100.
// Without the rule (bit 8) they stay at 60.
TEST_F(PierTableTest, ALowPierRisesByItsLengthOverTheOpeningsBesideIt) {
    for (const char* option : {"32.7=11", "32.7=3"}) {
        SCOPED_TRACE(option);
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "1", "--bays-x", "2", "--bays-y", "1", "--option", option});
        std::int32_t m = 0;
        for (const WallRef& w : Walls())
            if (m == 0 && Masonry(w.Member) && Model.BeamTable[w.Member].LineAxis > 2000 && std::fabs(AxisLength(w.Member) - 500) < 0.5)
                m = w.Member;
        ASSERT_GT(m, 0);
        for (std::int32_t k = 1; k <= decltype(Model.OpeningTable)::UBound(); ++k) Model.OpeningTable[k] = model::OpeningEntry{};
        Model.OpeningTable[1] = {static_cast<std::int16_t>(m), 2, 50, 100, 90, 150, 0};
        Model.OpeningTable[2] = {static_cast<std::int16_t>(m), 2, 230, 140, 100, 60, 0};
        model::BeamEntry& e = Model.BeamTable[m];
        e.Depth = static_cast<std::int16_t>(200 + e.V9);
        PrepareMasonryStoreyWalls();
        const std::vector<MasonryWallSegment> got = PiersOf(m);
        ASSERT_EQ(got.size(), 3u);
        const bool lift = std::string(option) == "32.7=11";
        const int expected[3] = {lift ? 100 : 60, lift ? 80 : 60, lift ? 100 : 60};
        const double lengths[3] = {50, 80, 130};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[static_cast<std::size_t>(i)].Lw, lengths[i], 1e-3) << i;
            EXPECT_EQ(got[static_cast<std::size_t>(i)].Hs, expected[i]) << i;
        }
    }
}

TEST_F(PierTableTest, ForcesAreSharedByLengthAndTheOuterEndsReachOverTheSupports) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "32.7=3"});
    PrepareMasonryStoreyWalls();
    int continued = 0, free = 0;
    for (const WallRef& w : Walls()) {
        const std::vector<MasonryWallSegment> got = PiersOf(w.Member);
        ASSERT_FALSE(got.empty());
        B bea;
        rt::Get(model::BeamFileNo, w.Member, bea);
        const model::BeamEntry& e = Model.BeamTable[w.Member];
        // Every pier's share is its length over the sum of the lengths of
        // all the wall's piers (those left out too).
        const double L = AxisLength(w.Member);
        const double total = OpeningsOfMember(w.Member).empty() ? L : [&] {
            double t = L;
            for (const auto& o : OpeningsOfMember(w.Member)) t -= o.V4;
            return t;
        }();
        const double axis = e.LineAxis > 2000 ? std::atan(common::Axes.YAxisTable[e.LineAxis - 2000].Coefficient1)
                                              : -std::atan(common::Axes.XAxisTable[e.LineAxis - 1000].Coefficient1);
        const double vx = w.Wall.Get(VM::ShearX, 9) * std::cos(axis) - w.Wall.Get(VM::ShearY, 9) * std::sin(axis);
        const double vy = w.Wall.Get(VM::ShearY, 11) * std::cos(axis) + w.Wall.Get(VM::ShearX, 11) * std::sin(axis);
        for (const MasonryWallSegment& p : got) {
            const double s = p.Lw / total;
            EXPECT_NEAR(p.Ng, s * w.Wall.Get(VM::AxialForce, 1), 1e-3);
            EXPECT_NEAR(p.Nq, s * w.Wall.Get(VM::AxialForce, 2), 1e-3);
            EXPECT_NEAR(p.AnalysisShearX, s * vx, 1e-3);
            EXPECT_NEAR(p.AnalysisShearY, s * vy, 1e-3);
        }
        EXPECT_GT(std::fabs(got.front().Ng), 0);
        // The wall's ends and how far the end piers reach beyond them.
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double d = L / 100;
        const double a = bea.Get(B::PreviousSpan) == 0 ? bea.Get(B::StartSupportOuter)
                                                       : (bea.Get(B::StartSupportOuter) - bea.Get(B::StartSupportInner)) / 2;
        const double b = bea.Get(B::NextSpan) == 0 ? bea.Get(B::EndSupportOuter)
                                                   : (bea.Get(B::EndSupportOuter) - bea.Get(B::EndSupportInner)) / 2;
        (bea.Get(B::PreviousSpan) == 0 ? free : continued) += 1;
        if (got.front().SegNoCopy == 1) {
            EXPECT_NEAR(got.front().X1, x1 - (x2 - x1) * a / d, 1e-4);
            EXPECT_NEAR(got.front().Y1, y1 - (y2 - y1) * a / d, 1e-4);
            const bool joined = bea.Get(B::StartCrossBeam1) + bea.Get(B::StartCrossBeam2) > 0;
            EXPECT_EQ(got.front().EndFlags & 1, joined ? 1 : 0);
        }
        if (OpeningsOfMember(w.Member).empty()) {
            // One pier: the whole wall, its middle the wall's middle.
            EXPECT_NEAR(got.front().X, (x1 + x2) / 2, 1e-4);
            EXPECT_NEAR(got.front().Y, (y1 + y2) / 2, 1e-4);
            EXPECT_NEAR(got.front().X2, x2 + (x2 - x1) * b / d, 1e-4);
            EXPECT_NEAR(got.front().Y2, y2 + (y2 - y1) * b / d, 1e-4);
        }
    }
    EXPECT_GT(continued, 0);
    EXPECT_GT(free, 0);
}

TEST_F(PierTableTest, PiersAreNumberedByStoreyRowAlongXFirstAndSorted) {
    Open("masonry", {"--storeys", "3", "--bays-x", "2", "--bays-y", "1"});
    PrepareMasonryStoreyWalls();
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    std::map<int, int> next;  // storey row -> the next running number
    std::map<int, bool> alongY;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
        const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
        const int n = ++next[p.Storey];
        EXPECT_EQ(p.SegNo, p.Storey * 100 + n) << k;
        // Within a storey row the piers along X come before those along Y.
        if (p.Dir == 2) alongY[p.Storey] = true;
        if (p.Dir == 1) {
            EXPECT_FALSE(alongY[p.Storey]) << k;
        }
    }
    EXPECT_EQ(next.size(), 3u);
}

TEST_F(PierTableTest, AStoreyRowOfAHundredPiersOrMoreNumbersEveryPierByThousands) {
    Open("masonry", {"--storeys", "2", "--bays-x", "8", "--bays-y", "8"});
    PrepareMasonryStoreyWalls();
    std::map<int, int> count;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k)
        ++count[MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)].Storey];
    ASSERT_GE(count[1], 100);
    std::map<int, int> next;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
        const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
        EXPECT_EQ(p.SegNo, p.Storey * 1000 + ++next[p.Storey]) << k;
    }
}

// The first storey row along X of the demo, worked by hand from its walls
// (every wall's start meets other members; line 3 has an opening at its
// start). As cut, the table holds: row 1 line 1; rows 2-4 line 2 (continues
// line 1); row 5 line 3's first pier, of no length (no line before line 3);
// rows 6-7 its piers 2 and 3; rows 8-9 line 4 (continues line 3). Under
// TBDY2018 the members at a start do not count: rows 2 and 1 and rows 8 and
// 7 hold each other. The links keep the rows of the table as cut: once row
// 5 has left it, line 3's last pier (now row 6) holds 8 and line 4's first
// pier (now row 7) holds 7. Under TDY2007 no first pier links; later piers
// hold 1.
TEST_F(PierTableTest, ContinuedWallsLinkTheirEndPiers) {
    struct Case {
        const char* code;
        std::vector<std::int32_t> links;
    };
    for (const Case& c : {Case{"TBDY2018", {2, 1, 1, 1, 1, 8, 7, 1}}, Case{"TDY2007", {0, 0, 1, 1, 1, 1, 0, 1}}}) {
        SCOPED_TRACE(c.code);
        rt::Files.CloseAll();
        Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--code", c.code});
        PrepareMasonryStoreyWalls();
        const std::vector<std::pair<std::int32_t, std::int32_t>> walls{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 1}, {4, 2}};
        ASSERT_GE(MasonryPiers.MasonryWallCount, 8);
        for (std::size_t k = 0; k < walls.size(); ++k) {
            const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[k + 1];
            EXPECT_EQ(p.BeamNo, walls[k].first) << k;
            EXPECT_EQ(p.SegNoCopy, walls[k].second) << k;
            EXPECT_EQ(p.SegNo, 101 + static_cast<std::int32_t>(k)) << k;
            EXPECT_EQ(p.ContinuationLink, c.links[k]) << k;
        }
    }
}

TEST_F(PierTableTest, TheMixedBuildingCutsOnlyItsMasonryWallsOfBothKinds) {
    Open("mixed", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    PrepareMasonryStoreyWalls();
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    bool kind6 = false, kind8 = false;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
        const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
        const float kind = Model.MaterialTable[p.MatClass].SteelClass;
        kind6 |= kind == 6;
        kind8 |= kind == 8;
        EXPECT_EQ(p.Dir, 1) << k;  // the walls along Y are concrete
    }
    EXPECT_TRUE(kind6);
    EXPECT_TRUE(kind8);
    for (const WallRef& w : Walls())
        if (!Masonry(w.Member)) {
            EXPECT_TRUE(PiersOf(w.Member).empty()) << w.Record;
        }
}

TEST_F(PierTableTest, TheRiskyBuildingRulesLeaveTheJacketsOut) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--masonry-walls", "masonry,risky"});
    PrepareMasonryStoreyWalls();
    ASSERT_GT(MasonryPiers.MasonryWallCount, 0);
    bool jacketed = false;
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
        const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
        jacketed |= Model.BeamTable[p.BeamNo].V25 != 0;
        EXPECT_EQ(p.Bc, 0) << k;
    }
    EXPECT_TRUE(jacketed);
}

TEST_F(PierTableTest, WallsOfNoPierAboveFiftyCentimetresLeaveTheTableEmpty) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "32.7=1"});
    for (const WallRef& w : Walls()) Model.BeamTable[w.Member].Depth = static_cast<std::int16_t>(Model.BeamTable[w.Member].V9 + 50);
    PrepareMasonryStoreyWalls();
    EXPECT_EQ(MasonryPiers.MasonryWallCount, 0);
    EXPECT_EQ(MasonryPiers.MasonryWallTable.size(), 1u);
}

TEST_F(PierTableTest, AWallAgainstItsAxisAndAWallOfNoLengthStayInsideTheirEnds) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1", "--option", "32.7=3"});
    const std::vector<WallRef> walls = Walls();
    ASSERT_GE(walls.size(), 2u);
    // The second wall (a window and a door) runs from its end axis to its
    // start axis; the first (no opening) ends where it starts.
    ASSERT_TRUE(OpeningsOfMember(walls[0].Member).empty());
    ASSERT_FALSE(OpeningsOfMember(walls[1].Member).empty());
    model::BeamEntry& turned = Model.BeamTable[walls[1].Member];
    std::swap(turned.StartAxis, turned.EndAxis);
    model::BeamEntry& empty = Model.BeamTable[walls[0].Member];
    empty.EndAxis = empty.StartAxis;
    PrepareMasonryStoreyWalls();
    const double x1 = common::AxisCrossX(turned.LineAxis, turned.StartAxis), y1 = common::AxisCrossY(turned.LineAxis, turned.StartAxis);
    const double x2 = common::AxisCrossX(turned.LineAxis, turned.EndAxis), y2 = common::AxisCrossY(turned.LineAxis, turned.EndAxis);
    const std::vector<MasonryWallSegment> piers = PiersOf(walls[1].Member);
    ASSERT_EQ(piers.size(), 3u);
    for (const MasonryWallSegment& p : piers) {
        EXPECT_GE(p.X, std::min(x1, x2) - 1e-4);
        EXPECT_LE(p.X, std::max(x1, x2) + 1e-4);
        EXPECT_GE(p.Y, std::min(y1, y2) - 1e-4);
        EXPECT_LE(p.Y, std::max(y1, y2) + 1e-4);
    }
    EXPECT_TRUE(PiersOf(walls[0].Member).empty());
    for (std::int32_t k = 1; k <= MasonryPiers.MasonryWallCount; ++k) {
        const MasonryWallSegment& p = MasonryPiers.MasonryWallTable[static_cast<std::size_t>(k)];
        EXPECT_TRUE(std::isfinite(p.X1) && std::isfinite(p.X2) && std::isfinite(p.Y1) && std::isfinite(p.Y2)) << k;
    }
}

TEST_F(PierTableTest, TheCentreLineLiesMidwayBetweenTheFacesAndTheEndLinesFollowTheColumns) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    const std::int32_t m = Walls()[0].Member;
    model::BeamEntry& e = Model.BeamTable[m];
    e.Width = 25;
    e.FaceOffset = 50;  // faces 20 cm on the negative side, 5 cm on the positive side
    BuildWallCentreAxes(m);
    const common::LineValue axis = common::AxisLine(e.LineAxis);
    EXPECT_EQ(WallAxes.CentreLine.YFamily, axis.YFamily);
    EXPECT_FLOAT_EQ(WallAxes.CentreLine.Slope, axis.Slope);
    EXPECT_NEAR(WallAxes.CentreLine.Offset - axis.Offset, -0.075 / std::cos(std::atan(axis.Slope)), 1e-6);
    EXPECT_EQ(WallAxes.WorkBeam.Number, e.Number);
    // The end lines: square to the axis through the end crossings, moved
    // by half the difference of the column's extents at that end.
    B bea;
    rt::Get(model::BeamFileNo, m, bea);
    EXPECT_EQ(model::WorkBuffers.Beam[0], bea);
    const double shift = bea.Get(B::StartColumn) >= 1
                             ? (bea.Get(B::StartSupportInner) - bea.Get(B::StartSupportOuter)) / 2.0
                             : 0.0;
    const common::LineValue start = PerpendicularAxisAt(e.LineAxis, e.StartAxis, shift);
    EXPECT_EQ(WallAxes.StartLine.YFamily, !axis.YFamily);
    EXPECT_FLOAT_EQ(WallAxes.StartLine.Offset, start.Offset);
    // Moved 0.5 m: a line of the Y family moves towards growing y.
    const common::LineValue moved = PerpendicularAxisAt(2001, 1001, 0.5);
    const common::LineValue through = PerpendicularAxisAt(2001, 1001, 0);
    EXPECT_NEAR((moved.Offset - through.Offset) * std::cos(std::atan(moved.Slope)), 0.5, 1e-6);
    EXPECT_NE(moved.YFamily, common::AxisLine(2001).YFamily);
    double x1, y1, x2, y2;
    WallEnds(x1, y1, x2, y2);
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), AxisLength(m) / 100, 1e-4);
}

TEST_F(PierTableTest, TheEndLinesMoveByHalfTheColumnsExtents) {
    Open("masonry", {"--storeys", "2", "--bays-x", "2", "--bays-y", "1"});
    // A wall along x on a Y axis (y = const), no offset code.
    std::int32_t m = 0;
    for (const WallRef& w : Walls()) {
        const model::BeamEntry& e = Model.BeamTable[w.Member];
        if (e.LineAxis > 2000 && common::AxisLine(e.LineAxis).Slope == 0) {
            m = w.Member;
            break;
        }
    }
    ASSERT_GT(m, 0);
    model::BeamEntry& e = Model.BeamTable[m];
    e.FaceOffset = 0;
    // Columns at both ends; the four extents d1s, d2s, d1e, d2e as they lie
    // in the record: 0.10 and 0.30 at the start, 0.40 and 0.10 at the end.
    B bea;
    rt::Get(model::BeamFileNo, m, bea);
    bea.Set(B::StartColumn, std::int16_t{1});
    bea.Set(B::EndColumn, std::int16_t{2});
    bea.Set(B::StartSupportOuter, 0.10f);
    bea.Set(B::StartSupportInner, 0.30f);
    bea.Set(B::EndSupportInner, 0.40f);
    bea.Set(B::EndSupportOuter, 0.10f);
    rt::Put(model::BeamFileNo, m, bea);
    const std::int32_t axis = e.LineAxis, startAxis = e.StartAxis, endAxis = e.EndAxis;
    const double xs = common::AxisCrossX(axis, startAxis), xe = common::AxisCrossX(axis, endAxis);
    const double y0 = common::AxisCrossY(axis, startAxis);
    BuildWallCentreAxes(m);
    // dS = (0.30 - 0.10) / 2 = 0.10, dE = (0.10 - 0.40) / 2 = -0.15: the
    // start line (an X-family line) lies 0.10 towards growing x of the start
    // crossing, the end line 0.15 towards lower x of the end crossing; the
    // lines stay in their own store, the work record keeps the project's
    // axis ids.
    EXPECT_EQ(WallAxes.WorkBeam.LineAxis, axis);
    double x1, y1, x2, y2;
    WallEnds(x1, y1, x2, y2);
    EXPECT_NEAR(x1, xs + 0.10, 1e-5);
    EXPECT_NEAR(x2, xe - 0.15, 1e-5);
    EXPECT_NEAR(y1, y0, 1e-5);
    EXPECT_NEAR(y2, y0, 1e-5);
}

}  // namespace
}  // namespace virmon
