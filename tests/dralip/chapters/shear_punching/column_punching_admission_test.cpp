// The punching admission of a column: the members at it from the index,
// the side codes, the strips' level filter, the connection rule and the
// beam-supported option, the slab search, the column head, the slab flags
// of the faces without a member, the cover and the title line.

#include <gtest/gtest.h>

#include <vector>

#include "dralip/chapters/shear_punching/column_punching_admission.h"

namespace dralip::test {
namespace {

using namespace dralip::shear_punching;

// A member from column 7 (start) or to it (end) on axis 1001 (first family)
// or 2001 (second family).
BeamAtColumn Member(std::int32_t beam, bool real, bool starts, std::int32_t axis, double height, double level = 0) {
    BeamAtColumn b;
    b.Beam = beam;
    b.Real = real;
    b.StartColumn = starts ? 7 : 3;
    b.EndColumn = starts ? 9 : 7;
    b.MemberAxis = axis;
    b.Height = height;
    b.StartLevel = b.EndLevel = level;
    b.SlabBeside = 15;
    b.StirrupSpacing = 20;
    b.SlabSide1 = b.SlabSide2 = 1;
    return b;
}

PunchingAdmission Admit(const std::vector<BeamAtColumn>& beams, AdmissionColumn col = {}, int beamSupported = 0) {
    col.ColumnNumber = 7;
    if (col.Width == 0) col.Width = col.Depth = 40;
    const FramingMemberIndex index(beams);
    const std::vector<const BeamAtColumn*> at = index.AtColumn(7);
    return AdmitColumnPunching(col, at, {beamSupported, 3, 5});
}

const std::vector<BeamAtColumn> FourStrips = {Member(31, false, false, 1001, 25), Member(32, false, true, 2001, 25),
                                              Member(33, false, true, 1001, 25), Member(34, false, false, 2001, 25)};

TEST(ColumnPunchingAdmissionTest, SideCodes) {
    EXPECT_EQ(FramingSide(false, 1001), 1);
    EXPECT_EQ(FramingSide(true, 2001), 2);
    EXPECT_EQ(FramingSide(true, 1999), 3);
    EXPECT_EQ(FramingSide(false, 2000), 4);
    const PunchingAdmission a = Admit(FourStrips);
    ASSERT_TRUE(a.Admitted);
    EXPECT_EQ(a.SideMember[1], 31);
    EXPECT_EQ(a.SideMember[2], 32);
    EXPECT_EQ(a.SideMember[3], 33);
    EXPECT_EQ(a.SideMember[4], 34);
    EXPECT_EQ(a.h, 25);
    EXPECT_EQ(a.d, 22);  // the first cover up to 40 cm
}

TEST(ColumnPunchingAdmissionTest, ConnectionsAndTheBeamSupportedOption) {
    const std::vector<BeamAtColumn> beams = {Member(1, true, false, 1001, 50), Member(2, true, true, 2001, 50)};
    struct Case {
        std::vector<BeamAtColumn> beams;
        int option;
        bool admitted;
        double h;
    };
    std::vector<BeamAtColumn> mixed = FourStrips;
    mixed.push_back(Member(1, true, false, 1001, 50, 0));
    const std::vector<Case> cases = {
        {beams, 0, false, 0},    // beams only: no thickness without the option
        {beams, 1, true, 15},    // the slab beside the beams
        {mixed, 0, false, 25},   // a stirruped beam at the column turns it away without the option
        {mixed, 1, true, 25},
        {{}, 1, false, 0},       // nothing frames in
    };
    for (const Case& c : cases) {
        const PunchingAdmission a = Admit(c.beams, {}, c.option);
        EXPECT_EQ(a.Admitted, c.admitted) << c.option << " " << c.beams.size();
        if (c.admitted) {
            EXPECT_EQ(a.h, c.h);
        }
    }
    AdmissionColumn walls;
    walls.WallJoinCount = 2;  // more than one wall joint: the connection rule holds
    EXPECT_FALSE(Admit(FourStrips, walls, 0).Admitted);
    EXPECT_TRUE(Admit(FourStrips, walls, 1).Admitted);
}

TEST(ColumnPunchingAdmissionTest, TheSlabSearchAdmitsAColumnWithoutMembers) {
    AdmissionColumn col;
    col.SlabSearchFound = true;
    col.SlabSearchThickness = 18;
    const PunchingAdmission a = Admit({}, col);
    EXPECT_TRUE(a.Admitted);
    EXPECT_EQ(a.h, 18);
}

// A column the search finds on a slab of thickness 0 skips the admission
// rule (here its stirruped 50 and 40 cm beams and the option 0 would turn
// it away) and takes h from its beams, hBeamSlab = 15 beside the last one:
// the deepest member when it lies between hBeamSlab and 3 hBeamSlab, else
// 3 hBeamSlab. Without a slab beside a beam the column is turned away.
TEST(ColumnPunchingAdmissionTest, AColumnFoundOnASlabWithoutThicknessTakesItsBeams) {
    struct Case {
        double deepest;  // cm, the second beam's height
        double slabBeside;
        bool found;
        bool admitted;
        double h, d;
    };
    const std::vector<Case> cases = {
        {40, 15, true, true, 40, 37},    // 15 < 40 < 45: h = 40, first cover 3
        {50, 15, true, true, 45, 40},    // 50 not below 45: h = 3 x 15 = 45, second cover 5
        {45, 15, true, true, 45, 40},    // 45 not below 45: 3 x 15
        {40, 0, true, false, 0, 0},      // no slab beside the beams
        {40, 15, false, false, 0, 0},    // nothing found: the rule turns it away
    };
    for (const Case& c : cases) {
        std::vector<BeamAtColumn> beams = {Member(1, true, false, 1001, 30), Member(2, true, true, 2001, c.deepest)};
        for (BeamAtColumn& b : beams) b.SlabBeside = c.slabBeside;
        AdmissionColumn col;
        col.SlabSearchFound = c.found;
        col.SlabSearchThickness = 0;
        const PunchingAdmission a = Admit(beams, col, 0);
        EXPECT_EQ(a.Admitted, c.admitted) << c.deepest << " " << c.slabBeside << " " << c.found;
        if (!c.admitted) continue;
        EXPECT_EQ(a.h, c.h) << c.deepest;
        EXPECT_EQ(a.d, c.d) << c.deepest;
        EXPECT_EQ(a.Members.size(), 2u);
    }
}

TEST(ColumnPunchingAdmissionTest, LevelFilter) {
    std::vector<BeamAtColumn> beams = {Member(31, false, false, 1001, 25, -10), Member(32, false, true, 2001, 25, 0),
                                       Member(1, true, true, 1001, 50, 5)};
    const PunchingAdmission a = Admit(beams, {}, 1);
    ASSERT_TRUE(a.Admitted);
    ASSERT_EQ(a.Members.size(), 2u);  // the beam at +5 lies above the strips' range [-10, 0]
    EXPECT_EQ(a.RealBeamSideMember[3], 0);
    EXPECT_EQ(a.SideMember[3], 1);  // it still names its side
}

TEST(ColumnPunchingAdmissionTest, ColumnHeadAndCover) {
    struct Case {
        int kind;
        double width, thickness, slab;
        double h, limit;
    };
    const std::vector<Case> cases = {
        {1, 60, 10, 20, 20, 60},    // a panel 10 cm wider each side: its thickness is not added, limit 20 + 40
        {1, 200, 10, 20, 30, 0},    // a wide panel adds its thickness
        {0, 200, 10, 20, 20, 0},    // no head kind: no thickness
    };
    for (const Case& c : cases) {
        std::vector<BeamAtColumn> strips = FourStrips;
        for (BeamAtColumn& s : strips) s.Height = c.slab;
        AdmissionColumn col;
        col.HeadKind = c.kind, col.HeadWidth = c.width, col.HeadLength = c.width, col.HeadThickness = c.thickness;
        const PunchingAdmission a = Admit(strips, col);
        EXPECT_EQ(a.h, c.h) << c.width;
        EXPECT_EQ(a.HeadWidthLimit, c.limit) << c.width;
    }
    for (const auto& [h, d] : std::vector<std::pair<double, double>>{{40, 37}, {40.5, 35.5}}) {
        std::vector<BeamAtColumn> strips = FourStrips;
        for (BeamAtColumn& s : strips) s.Height = h;
        EXPECT_EQ(Admit(strips).d, d) << h;
    }
}

TEST(ColumnPunchingAdmissionTest, FacesWithoutAMemberTakeTheSlabBesideTheCrossingOnes) {
    std::vector<BeamAtColumn> strips = {Member(31, false, false, 1001, 25), Member(33, false, true, 1001, 25)};
    strips[0].SlabSide2 = 0;
    strips[1].SlabSide2 = 0;
    const PunchingAdmission a = Admit(strips);
    ASSERT_TRUE(a.Admitted);
    EXPECT_EQ(a.SideMember[4], 1);  // slab on side 1 of the members along x
    EXPECT_EQ(a.SideMember[2], 0);  // none on their side 2
}

TEST(ColumnPunchingAdmissionTest, IndexAndTitle) {
    BeamAtColumn loop = Member(5, true, true, 1001, 50);
    loop.EndColumn = 7;  // both ends at the column: not a member
    const FramingMemberIndex index({Member(2, true, true, 1001, 50), loop, Member(1, true, false, 2001, 50)});
    const std::vector<const BeamAtColumn*> at = index.AtColumn(7);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0]->Beam, 2);
    EXPECT_EQ(at[1]->Beam, 1);
    EXPECT_EQ(PunchingTitleLine("S", "101", " KOLONU"), "S101     KOLONU");
    EXPECT_EQ(PunchingTitleLine("S", "1234567890", "X"), "S1234567X");
}

}  // namespace
}  // namespace dralip::test
