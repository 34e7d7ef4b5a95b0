// The confined column connection check: the beams on the sides of the demo
// project's columns, the cantilever list built from beam records, and the
// table lines with their ratios.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../print_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/custom/column_side_beams.h"
#include "dralip/chapters/custom/confined_column_check.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "platform/print/printer.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using BR = model::BeamRecord;
using model::Model;

class ConfinedColumnTest : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        beams.Build();
    }
    std::int16_t Joint(long column) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, column, r);
        return r.Get(model::VerticalMemberRecord::TopJoint);
    }
    // The beam records of a case, in ".BEA" and in the index: the check
    // reads the index, the walk along the continuous beam reads the file.
    static void Use(BeamIndex& index, const std::vector<BR>& records) {
        for (std::size_t k = 1; k < records.size(); ++k) rt::Put(model::BeamFileNo, static_cast<long>(k), records[k]);
        index.Take(records);
    }
    BeamIndex beams;
};

TEST(ColumnSideTest, DirectionsChooseTheSides) {
    struct Case {
        double a;
        int side;
    };
    for (const Case& c : {Case{0, 1}, Case{45, 1}, Case{45.01, 3}, Case{135, 3}, Case{135.01, 2}, Case{225, 2}, Case{225.01, 4},
                          Case{315, 4}, Case{315.01, 1}, Case{359.9, 1}})
        EXPECT_EQ(SideOfDirection(c.a), c.side) << c.a;
}

// An interior column of the demo (centred, not turned) has a beam on every
// side; beams along X meet a face of the column's h, beams along Y one of b.
TEST_F(ConfinedColumnTest, AnInteriorColumnHasABeamOnEachSide) {
    long found = 0;
    for (long c = 1; c <= Model.ColumnCount && found == 0; ++c)
        if (beams.BeamsAt(c).size() == 4) found = c;
    ASSERT_GT(found, 0) << "no column with four beams in the demo";
    const model::ColumnEntry& col = Model.ColumnTable[found];
    const ColumnSideTable t = FindColumnSideBeams(beams, found, Joint(found));
    for (int s = 1; s <= 4; ++s) {
        const SideBeam& b = t[static_cast<std::size_t>(s)];
        ASSERT_GT(b.Beam, 0) << "side " << s;
        EXPECT_FLOAT_EQ(b.Bw, Model.BeamTable[b.Beam].Width) << s;
        EXPECT_FLOAT_EQ(b.Bc, s <= 2 ? col.SizeY : col.SizeX) << s;
    }
    // A shape without an outline rule gets no beams, never another column's.
    const std::int32_t number = col.Number % Model.ColumnDivisor;
    Model.NodeTable[number].Kind = 4;
    for (const SideBeam& b : FindColumnSideBeams(beams, found, Joint(found))) EXPECT_EQ(b.Beam, 0);
}

// A curved beam looks from the column towards the middle of its arc. The
// interior column made 60 x 30 (b along X): its right beam, straight, meets
// the right face (bc = h = 30); bent with a rise of 0.35 of its span it
// leaves the column at about 35 degrees, through the upper or lower face of
// b = 60, and stays on the right side.
TEST_F(ConfinedColumnTest, ACurvedBeamMeetsTheFaceTowardsItsArc) {
    long found = 0;
    for (long c = 1; c <= Model.ColumnCount && found == 0; ++c)
        if (beams.BeamsAt(c).size() == 4) found = c;
    ASSERT_GT(found, 0);
    model::ColumnEntry& col = Model.ColumnTable[found];
    col.SizeX = 60;
    col.SizeY = 30;
    const ColumnSideTable straight = FindColumnSideBeams(beams, found, Joint(found));
    const long k = straight[1].Beam;
    ASSERT_GT(k, 0);
    EXPECT_FLOAT_EQ(straight[1].Bc, 30);
    model::BeamEntry& e = Model.BeamTable[k];
    const double span = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                   common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    ASSERT_GT(span, 1.0);
    for (const int sign : {1, -1}) {
        e.V16 = static_cast<std::int16_t>(sign * std::lround(350 * span));
        const ColumnSideTable curved = FindColumnSideBeams(beams, found, Joint(found));
        EXPECT_EQ(curved[1].Beam, k) << sign;
        EXPECT_FLOAT_EQ(curved[1].Bc, 60) << sign;
        EXPECT_FLOAT_EQ(curved[1].Bw, e.Width) << sign;
    }
    e.V16 = 0;
}

// The faces of a rectangular column set off its axis crossing. The
// interior column made 30 x 30 and not turned; its left beam (along X) and
// its upper beam (along Y), both 30 cm wide, have their centre lines set off
// by e = code / 1000 − 0.15 m from their axes (code 290: +0.14 m, −290:
// −0.14 m, 151: +1 mm, 149: −1 mm). The left beam meets the left face when
// its line y = yc + e lies on it, v from −yA to yB (cm), with the edge's
// 1 mm tolerance (I may lie 0.5 mm beyond a corner); the upper beam the
// upper face, u from −xA to xB. From the stored ey (mm, /10 to cm):
//   ey 0: yA = yB = 15;  ey −50: yA = 5, yB = 25;  ey +50: yA = 25, yB = 5;
//   ey −1 (a rectangle: /1000, the face on the axis): yA = 0.001, yB = 29.999;
//   ey +1: yA = 29.999, yB = 0.001;  a circle's −1 is −0.1 cm: yA = 0.1.
// A line 1 mm beyond a face on the axis lies 0.99 mm past its corner and
// misses it; 1 mm beyond a face 1 mm off the axis (the circle's) it meets
// the corner. The same with ex for the upper beam.
TEST_F(ConfinedColumnTest, ARectangularColumnsFacesReachAsItsEccentricitiesSay) {
    long found = 0;
    for (long c = 1; c <= Model.ColumnCount && found == 0; ++c)
        if (beams.BeamsAt(c).size() == 4) found = c;
    ASSERT_GT(found, 0);
    model::ColumnEntry& col = Model.ColumnTable[found];
    col.SizeX = col.SizeY = 30;
    model::NodeEntry& node = Model.NodeTable[col.Number % Model.ColumnDivisor];
    node.Angle = 0;
    node.Kind = 1;
    node.OffsetX = node.OffsetY = 0;
    const ColumnSideTable centred = FindColumnSideBeams(beams, found, Joint(found));
    const long left = centred[2].Beam, upper = centred[3].Beam;
    ASSERT_GT(left, 0);
    ASSERT_GT(upper, 0);
    ASSERT_GT(Model.BeamTable[left].LineAxis, 2000);  // along X
    ASSERT_LT(Model.BeamTable[upper].LineAxis, 2000);  // along Y
    Model.BeamTable[left].Width = Model.BeamTable[upper].Width = 30;
    struct Case {
        const char* name;
        std::int16_t kind;
        std::int32_t stored;  // ey for the left beam, ex for the upper one
        std::int16_t code;
        bool meets;
    };
    const Case cases[] = {
        {"centred, +0.14", 1, 0, 290, true},
        {"centred, -0.14", 1, 0, -290, true},
        {"-50 mm, +0.14", 1, -50, 290, true},
        {"-50 mm, -0.14", 1, -50, -290, false},
        {"+50 mm, +0.14", 1, 50, 290, false},
        {"+50 mm, -0.14", 1, 50, -290, true},
        {"face on the axis (-1), 1 mm beyond", 1, -1, 149, false},
        {"face on the axis (-1), 1 mm inside", 1, -1, 151, true},
        {"face on the axis (+1), 1 mm beyond", 1, 1, 151, false},
        {"face on the axis (+1), 1 mm inside", 1, 1, 149, true},
        {"circle, -1 is 1 mm", 2, -1, 149, true},
        {"circle, +1 is 1 mm", 2, 1, 151, true},
        // A plain rectangular position stored as kind 0 is the same box.
        {"kind 0, centred, +0.14", 0, 0, 290, true},
        {"kind 0, -50 mm, -0.14", 0, -50, -290, false},
        {"kind 0, face on the axis (-1), 1 mm beyond", 0, -1, 149, false},
        {"kind 0, face on the axis (-1), 1 mm inside", 0, -1, 151, true},
    };
    for (const Case& c : cases) {
        node.Kind = c.kind;
        for (const bool alongX : {true, false}) {
            node.OffsetX = alongX ? 0 : c.stored;
            node.OffsetY = alongX ? c.stored : 0;
            Model.BeamTable[left].FaceOffset = alongX ? c.code : 0;
            Model.BeamTable[upper].FaceOffset = alongX ? 0 : c.code;
            const ColumnSideTable t = FindColumnSideBeams(beams, found, Joint(found));
            const SideBeam& side = t[alongX ? 2 : 3];
            const std::string what = std::string(c.name) + (alongX ? ", left beam and ey" : ", upper beam and ex");
            EXPECT_EQ(side.Beam, c.meets ? (alongX ? left : upper) : 0) << what;
            if (c.meets) {
                EXPECT_FLOAT_EQ(side.Bc, 30) << what;
                EXPECT_FLOAT_EQ(side.Bw, 30) << what;
            }
        }
    }
    node.OffsetX = node.OffsetY = 0;
}

// Beam records of a cantilever case: beam 1 a cantilever at its end on
// column 5 (its start), beam 2 a wall beam at its end; beam 3 the same
// cantilever on column 6, whose second candidate (beam 4) has columns at both
// ends and cancels the listing; beam 5 a cantilever on column 5 again.
TEST_F(ConfinedColumnTest, CantileversCarryingWallsListTheirColumnsOnce) {
    std::vector<BR> r(8);
    const auto cantilever = [&](long k, long column, long wallBeam, long other) {
        r[k].Set(BR::EndCondition, std::int16_t{4});
        r[k].Set(BR::StartColumn, static_cast<std::int16_t>(column));
        r[k].Set(BR::EndCrossBeam1, static_cast<std::int16_t>(wallBeam));
        r[k].Set(BR::EndCrossBeam2, static_cast<std::int16_t>(other));
    };
    cantilever(1, 5, 2, 0);
    cantilever(3, 6, 2, 4);
    cantilever(5, 5, 2, 0);
    r[4].Set(BR::StartColumn, std::int16_t{7});
    r[4].Set(BR::EndColumn, std::int16_t{8});
    for (long k = 1; k <= 7; ++k) Model.BeamTable[k].V15 = 0;
    Model.BeamTable[2].V18 = 10000 + 280;  // wall kind 1
    // Column 6 sorts before column 5 by member number.
    Model.ColumnTable[5].Number = 205;
    Model.ColumnTable[6].Number = 105;
    BeamIndex index;
    Use(index, r);
    EXPECT_EQ(ConfinedCheckColumns(index), (std::vector<long>{5}));
    // Without the cancelling beam, column 6 comes first.
    r[4] = BR{};
    Use(index, r);
    EXPECT_EQ(ConfinedCheckColumns(index), (std::vector<long>{6, 5}));
    // Slabs on both sides of the wall beam: no wall, no listing.
    r[2].Set(BR::LeftSlab, std::int16_t{1});
    r[2].Set(BR::RightSlab, std::int16_t{2});
    Use(index, r);
    EXPECT_TRUE(ConfinedCheckColumns(index).empty());
}

// A cantilever that is the first or the last span of a longer line is
// carried by the column at its own supported end: the continuous beam ends at
// the first column, never at the far end of the line.
TEST_F(ConfinedColumnTest, ACantileverSpanOfALongerLineNamesItsOwnColumn) {
    struct Case {
        bool atStart;
        long column;
    };
    for (const Case c : {Case{true, 5}, Case{false, 7}}) {
        // Beams 1-2-3 in a line over columns 5, 6 and 7 (joints 11, 12, 13,
        // 14); beam 4 a wall beam across the cantilever's free end.
        std::vector<BR> r(6);
        for (long k = 1; k <= 3; ++k) {
            r[k].Set(BR::StartNode, static_cast<std::int16_t>(10 + k));
            r[k].Set(BR::EndNode, static_cast<std::int16_t>(11 + k));
            if (k > 1) r[k].Set(BR::PreviousSpan, static_cast<std::int16_t>(k - 1));
            if (k < 3) r[k].Set(BR::NextSpan, static_cast<std::int16_t>(k + 1));
        }
        if (c.atStart) {
            // Beam 1 free at its start, on column 5 at its end.
            r[1].Set(BR::EndCondition, std::int16_t{3});
            r[1].Set(BR::StartCrossBeam1, std::int16_t{4});
            r[1].Set(BR::EndColumn, std::int16_t{5});
            r[2].Set(BR::StartColumn, std::int16_t{5});
            r[2].Set(BR::EndColumn, std::int16_t{6});
            r[3].Set(BR::StartColumn, std::int16_t{6});
            r[3].Set(BR::EndColumn, std::int16_t{9});
        } else {
            // Beam 3 free at its end, on column 7 at its start.
            r[3].Set(BR::EndCondition, std::int16_t{4});
            r[3].Set(BR::EndCrossBeam1, std::int16_t{4});
            r[3].Set(BR::StartColumn, std::int16_t{7});
            r[2].Set(BR::EndColumn, std::int16_t{7});
            r[2].Set(BR::StartColumn, std::int16_t{6});
            r[1].Set(BR::EndColumn, std::int16_t{6});
            r[1].Set(BR::StartColumn, std::int16_t{9});
        }
        for (long k = 1; k <= 5; ++k) Model.BeamTable[k].V15 = 0;
        Model.BeamTable[4].V18 = 10000 + 280;  // wall kind 1
        BeamIndex index;
        Use(index, r);
        EXPECT_EQ(ConfinedCheckColumns(index), (std::vector<long>{c.column})) << (c.atStart ? "first span" : "last span");
    }
}

// A cantilever at the end of beam 1 (on column 5 at its start) runs on
// into beam 2 without a column between; beam 3, a wall beam, crosses beam 2's
// free end. One member: the continuous beam is 1-2, free at its end with a
// wall across it, and column 5 is listed. Beam 2 of another member: the
// continuous beam of beam 1 ends at beam 1, which has a next beam, so it is
// no free cantilever and nothing is listed; beam 2 alone keeps its end code
// 0 and is none either.
TEST_F(ConfinedColumnTest, TheContinuousBeamEndsAtAnotherMember) {
    long k = 1;  // two spans of one line of the demo, in their order
    while (k + 1 <= Model.BeamCount &&
           !(Model.BeamTable[k].LineAxis == Model.BeamTable[k + 1].LineAxis &&
             Model.BeamTable[k].EndAxis == Model.BeamTable[k + 1].StartAxis && Model.BeamTable[k].V16 == 0 &&
             Model.BeamTable[k + 1].V16 == 0))
        ++k;
    ASSERT_LT(k + 1, Model.BeamCount + 1) << "no two spans in a line in the demo";
    for (long j = 0; j < 2; ++j) {
        model::BeamEntry& e = Model.BeamTable[1 + j];
        const model::BeamEntry& from = Model.BeamTable[k + j];
        e.LineAxis = from.LineAxis, e.StartAxis = from.StartAxis, e.EndAxis = from.EndAxis;
        e.V16 = 0;
    }
    std::vector<BR> r(4);
    r[1].Set(BR::StartNode, std::int16_t{11});
    r[1].Set(BR::EndNode, std::int16_t{12});
    r[1].Set(BR::StartColumn, std::int16_t{5});
    r[1].Set(BR::EndCondition, std::int16_t{4});
    r[1].Set(BR::NextSpan, std::int16_t{2});
    r[2].Set(BR::StartNode, std::int16_t{12});
    r[2].Set(BR::EndNode, std::int16_t{13});
    r[2].Set(BR::PreviousSpan, std::int16_t{1});
    r[2].Set(BR::EndCrossBeam1, std::int16_t{3});
    for (long j = 1; j <= 3; ++j) Model.BeamTable[j].V15 = 0;
    Model.BeamTable[3].V18 = 10000 + 280;  // wall kind 1
    struct Case {
        std::int32_t secondNumber;
        std::vector<long> listed;
    };
    for (const Case& c : {Case{101, {5}}, Case{102, {}}}) {
        Model.BeamTable[1].Number = 101;
        Model.BeamTable[2].Number = c.secondNumber;
        BeamIndex index;
        Use(index, r);
        EXPECT_EQ(ConfinedCheckColumns(index), c.listed) << "second beam " << c.secondNumber;
    }
}

// A beam shorter than 3 m becomes a cantilever from its stored end code and
// the sign of its end shear: end code 1 (free start) with a start shear
// below 0 and no previous beam works as 3, end code 2 (free end) with an end
// shear above 0 and no next beam as 4. Beam 1 rests on column 5 at its other
// end and beam 2, a wall beam, crosses its free end, so as a cantilever it
// lists column 5. Its length: 0 with both ends on one crossing axis, else
// the demo span whose axes it takes (at least 3 m), which keeps the stored
// code and lists nothing.
TEST_F(ConfinedColumnTest, AShortBeamWorksAsACantileverFromItsShears) {
    const model::BeamEntry demoSpan = Model.BeamTable[1];
    const double span = std::hypot(
        common::AxisCrossX(demoSpan.LineAxis, demoSpan.EndAxis) - common::AxisCrossX(demoSpan.LineAxis, demoSpan.StartAxis),
        common::AxisCrossY(demoSpan.LineAxis, demoSpan.EndAxis) - common::AxisCrossY(demoSpan.LineAxis, demoSpan.StartAxis));
    ASSERT_GE(span, 3.0);
    struct Case {
        const char* name;
        bool freeStart, shortBeam;
        float shear;
        std::vector<long> listed;
    };
    for (const Case& c : {Case{"free start, short", true, true, -1.0f, {5}}, Case{"free start, long", true, false, -1.0f, {}},
                          Case{"free start, shear up", true, true, 1.0f, {}}, Case{"free end, short", false, true, 1.0f, {5}},
                          Case{"free end, long", false, false, 1.0f, {}}, Case{"free end, shear down", false, true, -1.0f, {}}}) {
        std::vector<BR> r(3);
        r[1].Set(BR::StartNode, std::int16_t{11});
        r[1].Set(BR::EndNode, std::int16_t{12});
        if (c.freeStart) {
            r[1].Set(BR::EndCondition, std::int16_t{1});
            r[1].Set(BR::LeftShear, 1, c.shear);
            r[1].Set(BR::EndColumn, std::int16_t{5});
            r[1].Set(BR::StartCrossBeam1, std::int16_t{2});
        } else {
            r[1].Set(BR::EndCondition, std::int16_t{2});
            r[1].Set(BR::RightShear, 1, c.shear);
            r[1].Set(BR::StartColumn, std::int16_t{5});
            r[1].Set(BR::EndCrossBeam1, std::int16_t{2});
        }
        model::BeamEntry& e = Model.BeamTable[1];
        e = demoSpan;
        e.V15 = 0;
        e.V16 = 0;
        if (c.shortBeam) e.EndAxis = e.StartAxis;
        Model.BeamTable[2].V15 = 0;
        Model.BeamTable[2].V18 = 10000 + 280;  // wall kind 1
        BeamIndex index;
        Use(index, r);
        EXPECT_EQ(ConfinedCheckColumns(index), c.listed) << c.name;
    }
}

// The end code a beam of a short continuous beam takes from its neighbours'
// stored codes. Beams 1 to n (one member) run in a line along the front
// axis over crossing axes of their own at x = 20, 20 + d, ...: a chain of
// length n·d, below 3 m with d = 0.8 (n·d = 1.6 or 2.4 m), at least 3 m with
// d = 2. Beam n + 1 is a beam with no wall (wall kind 0), beam n + 2 one
// with a wall of kind 1; column 5 carries the chain. The one candidate that
// marks column 5 is beam n + 2, met only from one beam of the chain, so the
// column is listed only when that beam's working end code is 3 or 4:
// - "first beam 3": beam 1 stores 3 (its start beam n + 1), beam 2 stores 0
//   with start beam n + 2 and ends on column 5. Short: beam 2's first beam B
//   stores 3 and its own code is 0, so it works as 3; its candidates are B's
//   start beams (n + 1) and its own (n + 2, kind 1): column 5. Beam 1 (3 as
//   stored) meets n + 1 only. Long: beam 2 keeps 0, nothing.
// - "first beam 3, own code 2": beam 2 stores 2, so B's 3 does not pass on.
// - "last beam 4": beam 2 stores 4 (end beam n + 1), beam 1 stores 0 with
//   end beam n + 2 and starts on column 5: short, beam 1 works as 4 with the
//   candidates n + 1 and n + 2; long, nothing.
// - "3 replaced by 4": three beams, beam 1 stores 3 (start beam n + 1) and
//   starts on column 5, beam 2 stores 0 with end beam n + 2, beam 3 stores 2
//   with an end shear above 0, no next beam and end beam n + 1. Beam 2
//   becomes 3 from B, then 4 from C's free end with its shear; as 4 its
//   candidates are C's end beams (n + 1) and its own (n + 2): column 5. Left
//   at 3 it would need an end column on C and list nothing. Beams 1 and 3
//   become 4 as well and meet n + 1 only.
TEST_F(ConfinedColumnTest, AShortChainPassesItsEndBeamsCodeOn) {
    struct Case {
        const char* name;
        int beams;
        double spacing;
        std::vector<long> listed;
    };
    const Case cases[] = {
        {"first beam 3, short", 2, 0.8, {5}},
        {"first beam 3, long", 2, 2.0, {}},
        {"first beam 3, own code 2, short", 2, 0.8, {}},
        {"last beam 4, short", 2, 0.8, {5}},
        {"last beam 4, long", 2, 2.0, {}},
        {"3 replaced by 4, short", 3, 0.8, {5}},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        const int n = c.beams;
        const std::int16_t plain = static_cast<std::int16_t>(n + 1), wall = static_cast<std::int16_t>(n + 2);
        for (int k = 0; k <= n; ++k) common::Axes.XAxisTable[901 + k] = {0, static_cast<float>(20 + k * c.spacing), "C"};
        std::vector<BR> r(static_cast<std::size_t>(n + 3));
        for (int k = 1; k <= n + 2; ++k) {
            model::BeamEntry& e = Model.BeamTable[k];
            e.V15 = 0;
            e.V16 = 0;
            e.V18 = 0;
            if (k > n) continue;
            e.Number = 101;
            e.LineAxis = 2001;
            e.StartAxis = static_cast<std::int16_t>(1900 + k);
            e.EndAxis = static_cast<std::int16_t>(1901 + k);
            BR& b = r[static_cast<std::size_t>(k)];
            b.Set(BR::StartNode, static_cast<std::int16_t>(10 + k));
            b.Set(BR::EndNode, static_cast<std::int16_t>(11 + k));
            if (k > 1) b.Set(BR::PreviousSpan, static_cast<std::int16_t>(k - 1));
            if (k < n) b.Set(BR::NextSpan, static_cast<std::int16_t>(k + 1));
        }
        Model.BeamTable[wall].V18 = 10000 + 280;  // wall kind 1
        const double length = n * c.spacing;
        ASSERT_EQ(length < 3, c.spacing < 1) << name;
        BR& first = r[1];
        BR& second = r[2];
        if (name.rfind("first beam 3", 0) == 0) {
            first.Set(BR::EndCondition, std::int16_t{3});
            first.Set(BR::StartCrossBeam1, plain);
            second.Set(BR::EndCondition, static_cast<std::int16_t>(name.find("own code 2") != std::string::npos ? 2 : 0));
            second.Set(BR::StartCrossBeam1, wall);
            second.Set(BR::EndColumn, std::int16_t{5});
        } else if (name.rfind("last beam 4", 0) == 0) {
            second.Set(BR::EndCondition, std::int16_t{4});
            second.Set(BR::EndCrossBeam1, plain);
            first.Set(BR::EndCrossBeam1, wall);
            first.Set(BR::StartColumn, std::int16_t{5});
        } else {
            BR& third = r[3];
            first.Set(BR::EndCondition, std::int16_t{3});
            first.Set(BR::StartCrossBeam1, plain);
            first.Set(BR::StartColumn, std::int16_t{5});
            second.Set(BR::EndCrossBeam1, wall);
            third.Set(BR::EndCondition, std::int16_t{2});
            third.Set(BR::RightShear, 1, 1.0f);
            third.Set(BR::EndCrossBeam1, plain);
        }
        BeamIndex index;
        Use(index, r);
        EXPECT_EQ(ConfinedCheckColumns(index), c.listed) << name;
    }
}

// The demo's L-shaped polygon column at the building's corner, its outline
// about the axis crossing (cm) (15, 15) (-45, 15) (-45, -15) (-15, -15)
// (-15, -45) (15, -45), set out by 0.02 cm. Two beams end at it: one coming
// along X from the left, one along Y from below in plan. Each line meets
// two edges and takes the one nearer its far end; directions are those the
// plan helpers leave, y turned, so the beam below is on side 3.
// - As stored: the left beam meets x = -45 (30.04 cm), the one below
//   y = -45 (30.04): bc 30.0 and 30.0.
// - Turned by +90 degrees (x, y -> -y, x), the arms reach right and down:
//   left x = -15 (60.04) and below y = -45 (30.04): 60.0 and 30.0 (turned
//   the other way it would be 30.0 and 60.0).
// - The left beam's record run from the column outwards (end 2): measured
//   from its far end it still meets x = -45, 30.0 (from the column point
//   x = 15, the back face, 0.15 m against 0.45 m, would give 60).
// - Set 200 mm down (ey = -200): the outline spans y -65.02 .. -4.98, the
//   left beam's line y = 0 meets no edge and its side stays empty; the beam
//   below meets y = -65 (30.04): 30.0.
class PolygonColumnSidesTest : public ConfinedColumnTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(PolygonColumnSidesTest, ThePolygonsFacesFollowItsOutlineRotationAndPlace) {
    long column = 0;
    for (long c = 1; c <= Model.ColumnTotal && column == 0; ++c)
        if (Model.ColumnTable[c].Number == Model.PolygonColumnTable[1].Number) column = c;
    ASSERT_GT(column, 0);
    model::NodeEntry& node = Model.NodeTable[Model.ColumnTable[column].Number % Model.ColumnDivisor];
    ASSERT_EQ(node.Kind, 3);
    ASSERT_EQ(node.OffsetX, 0);
    ASSERT_EQ(node.OffsetY, 0);
    const double xc = common::AxisCrossX(node.XAxisId, node.YAxisId), yc = common::AxisCrossY(node.XAxisId, node.YAxisId);
    // The beam from the left and the one from below, each ending at the column.
    long left = 0, below = 0;
    for (long k : beams.BeamsAt(column)) {
        const model::BeamEntry& e = Model.BeamTable[k];
        ASSERT_EQ(beams.Record(k).Get(BR::EndColumn), column) << k;
        if (common::AxisCrossX(e.LineAxis, e.StartAxis) < xc - 1) left = k;
        if (common::AxisCrossY(e.LineAxis, e.StartAxis) < yc - 1) below = k;
    }
    ASSERT_EQ(beams.BeamsAt(column).size(), 2u);
    ASSERT_GT(left, 0);
    ASSERT_GT(below, 0);
    const auto reverse = [&](long k) {
        model::BeamEntry& e = Model.BeamTable[k];
        std::swap(e.StartAxis, e.EndAxis);
        BR r;
        rt::Get(model::BeamFileNo, k, r);
        const std::int16_t c0 = r.Get(BR::StartColumn), c1 = r.Get(BR::EndColumn);
        const std::int16_t n0 = r.Get(BR::StartNode), n1 = r.Get(BR::EndNode);
        r.Set(BR::StartColumn, c1), r.Set(BR::EndColumn, c0);
        r.Set(BR::StartNode, n1), r.Set(BR::EndNode, n0);
        rt::Put(model::BeamFileNo, k, r);
        beams.Build();
    };
    struct Case {
        const char* name;
        float angle;
        std::int32_t ey;
        bool reversed;
        float leftBc, belowBc;  // 0: no beam on the side
    };
    for (const Case& c : {Case{"as stored", 0, 0, false, 30, 30}, Case{"turned 90", 90, 0, false, 60, 30},
                          Case{"run outwards", 0, 0, true, 30, 30}, Case{"set down", 0, -200, false, 0, 30}}) {
        node.Angle = c.angle;
        node.OffsetY = c.ey;
        if (c.reversed) reverse(left);
        const ColumnSideTable t = FindColumnSideBeams(beams, column, Joint(column));
        if (c.reversed) reverse(left);
        EXPECT_EQ(t[1].Beam, 0) << c.name;
        EXPECT_EQ(t[4].Beam, 0) << c.name;
        EXPECT_EQ(t[2].Beam, c.leftBc > 0 ? left : 0) << c.name;
        EXPECT_FLOAT_EQ(t[2].Bc, c.leftBc) << c.name;
        EXPECT_EQ(t[3].Beam, below) << c.name;
        EXPECT_FLOAT_EQ(t[3].Bc, c.belowBc) << c.name;
        EXPECT_FLOAT_EQ(t[3].Bw, Model.BeamTable[below].Width) << c.name;
    }
}

// bw / bc against 0.75: 25 / 50 fails, 30 / 40 is exactly the limit and
// passes; a missing side prints "-" and leaves the connection unconfined.
TEST_F(ConfinedColumnTest, SideLinesAndTheVerdict) {
    const long column = 1;
    const long beam = 1;
    int flags = 0;
    std::string line = ConfinedSideLine(column, 1, {beam, 30, 40}, beams, flags);
    EXPECT_EQ(line.size(), 99u);
    EXPECT_NE(line.find(" 0.75 > 0.75  \xF2 "), std::string::npos) << line;
    EXPECT_EQ(flags, 0);
    ConfinedSideLine(column, 2, {beam, 30, 40}, beams, flags);
    ConfinedSideLine(column, 3, {beam, 30, 40}, beams, flags);
    line = ConfinedSideLine(column, 4, {beam, 30, 40}, beams, flags);
    EXPECT_NE(line.find("CONFINED COLUMN CONNECTION"), std::string::npos);
    EXPECT_EQ(line.find("UNCONFINED"), std::string::npos);
    EXPECT_NE(line.find("bottom side"), std::string::npos);

    flags = 0;
    line = ConfinedSideLine(column, 1, {beam, 25, 50}, beams, flags);
    EXPECT_NE(line.find(" 0.50 < 0.75  \xF1 "), std::string::npos) << line;
    EXPECT_EQ(flags, 1);
    flags = 0;
    line = ConfinedSideLine(column, 2, {}, beams, flags);
    EXPECT_EQ(line.size(), 99u);
    EXPECT_NE(line.find("\xA1 -     "), std::string::npos);
    line = ConfinedSideLine(column, 4, {beam, 30, 40}, beams, flags);
    EXPECT_NE(line.find("UNCONFINED COLUMN CONNECTION"), std::string::npos);
    // A face rounding to 0 gives no ratio and no confinement.
    flags = 0;
    line = ConfinedSideLine(column, 3, {beam, 30, 0}, beams, flags);
    EXPECT_EQ(line.size(), 99u);
    EXPECT_EQ(flags, 1);
}

// The whole table in text output: no sketch, English without the note lines,
// the heading, and the bottom border closing the table.
TEST_F(ConfinedColumnTest, TheTablePrintsInTextOutput) {
    const std::string path = dir.File("C.PRN");
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintConfinedColumnConnectionCheck();
    rt::Close(OutputFileNumber);
    const std::string text = testing_support::ReadFile(path);
    EXPECT_NE(text.find("ZONING REGULATION"), std::string::npos);
    EXPECT_EQ(text.find("Planl"), std::string::npos);
    EXPECT_NE(text.find("\xC0\xC4\xC4"), std::string::npos);
}

// The demo's closed projection: two cantilevers from the top storey's front
// line carry an edge beam with a wall. Their two columns are listed in plan
// order; the 20 cm cantilever on a 30 cm face (0.67) leaves the first
// unconfined, the 25 cm one (0.83) passes and the second, with beams on all
// four sides, is confined. Golden files in both languages.
class ClosedProjectionTest : public ConfinedColumnTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.closedProjections = true;
        return s;
    }
    std::string PrintText(int english) {
        common::Language.EnglishFlag = english;
        const std::string path = dir.File(english ? "E.PRN" : "T.PRN");
        Engine.OutputMode = OutputTextFile;
        BeginNewOutputFile(path);
        PrintConfinedColumnConnectionCheck();
        rt::Close(OutputFileNumber);
        return testing_support::ReadFile(path);
    }
};

TEST_F(ClosedProjectionTest, TheCantileverColumnsOfTheDemoAreChecked) {
    const long top = (Model.StoreyCount - 1) * Model.NodeCount;  // columns before the top storey
    const std::vector<long> listed = ConfinedCheckColumns(beams);
    ASSERT_EQ(listed, (std::vector<long>{top + 2, top + 3}));
    const std::string en = PrintText(1);
    EXPECT_NE(en.find(" 20 \xA1  30 \xA1  0.67 < 0.75"), std::string::npos) << en;
    EXPECT_NE(en.find(" 25 \xA1  30 \xA1  0.83 > 0.75"), std::string::npos) << en;
    const std::size_t unconfined = en.find("UNCONFINED COLUMN CONNECTION"), confined = en.find("\xA1" "CONFINED COLUMN CONNECTION");
    ASSERT_NE(unconfined, std::string::npos);
    ASSERT_NE(confined, std::string::npos);
    EXPECT_LT(unconfined, confined);
    for (const auto& [english, name] : {std::pair{0, "confined_columns_tr.PRN"}, std::pair{1, "confined_columns_en.PRN"}}) {
        const std::string text = english ? en : PrintText(0);
        const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/general_chapters/" + name;
        if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(golden, text);
        EXPECT_EQ(text, testing_support::ReadFile(golden)) << name;
    }
}

// On the printer the demo's two columns follow the sketch.
TEST_F(ClosedProjectionTest, ThePrinterPageListsTheCantileverColumns) {
    const std::string pdf = dir.File("CLOSED.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJobBody([] { PrintConfinedColumnConnectionCheck(); }));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1");
    EXPECT_NE(text.find("UNCONFINED COLUMN CONNECTION"), std::string::npos) << text;
    EXPECT_NE(text.find("C303"), std::string::npos) << text;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

// The closed-projection sketch: the column between its four beams, the
// balcony's walls, and in a graphic page file a picture of the job placed
// 5 mm below the page head, its block written with the page.
TEST_F(ConfinedColumnTest, TheSketchIsAPictureOfTheGraphicPageFile) {
    const QImage sketch = MakeClosedProjectionSketch();
    ASSERT_EQ(sketch.size(), QSize(420, 170));
    EXPECT_EQ(sketch.pixel(300, 77) & 0xFFFFFF, 0x000000u);   // the column
    EXPECT_EQ(sketch.pixel(5, 160) & 0xFFFFFF, 0xFFFFFFu);    // free paper
    EXPECT_EQ(sketch.pixel(110, 90) & 0xFFFFFF, 0xE1E1E1u);   // inside the balcony
    int ink = 0;  // the name of the upper side at (280, 3)
    for (int x = 280; x < 340; ++x)
        for (int y = 3; y < 15; ++y) ink += (sketch.pixel(x, y) & 0xFF) < 128;
    EXPECT_GT(ink, 20);

    const std::string path = dir.File("C.GPR");
    Engine.OutputMode = OutputGraphicFile;
    BeginNewOutputFile(path);
    PrintConfinedColumnConnectionCheck();
    FlushGraphicPage();
    rt::Close(OutputFileNumber);
    const std::string text = testing_support::ReadFile(path);
    const std::size_t block = text.find("//GifPicture//#");
    ASSERT_NE(block, std::string::npos);
    const long label = std::stol(text.substr(block + 15));
    // The picture item: kind -3 at x = 17 mm with the code of the block's label + 100.
    EXPECT_NE(text.find(",-3,0,4," + std::to_string(label + 100) + "\r\n"), std::string::npos) << text.substr(0, 400);
}

// On the printer the sketch is painted above the table: the PDF page holds
// an image and the table's title below it.
TEST_F(ConfinedColumnTest, TheSketchOnThePrinterPage) {
    const std::string pdf = dir.File("CONFINED.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    PreparePrintJob();
    ASSERT_TRUE(RunPrintJobBody([] { PrintConfinedColumnConnectionCheck(); }));
    EXPECT_NE(CommandOutput("pdftotext -layout '" + pdf + "' - 2>&1").find("ZONING REGULATION"), std::string::npos);
    EXPECT_NE(CommandOutput("pdfimages -list '" + pdf + "' 2>&1").find(" 420   170 "), std::string::npos);
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace dralip::test
