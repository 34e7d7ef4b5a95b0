// The finite-beam name check's renamings of beams named after the wall panel
// that follows them: the row text, the first free number of the storey, the
// segments the joint judgement takes up left alone, and the check that
// lists nothing when no beam is misnamed.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/geometry/model_fields.h"
#include "virmon/beam/beam_check_fixture.h"
#include "virmon/building/building_services.h"
#include "virmon/building/finite_beam_names.h"
#include "virmon/plan/plan_member_values.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"

#include <array>
#include <vector>

namespace {

using beam_test::BeamCheckFixture;
using B = model::BeamRecord;

class FiniteBeamNamesTest : public BeamCheckFixture {
protected:
    void SetUp() override {
        BeamCheckFixture::SetUp();
        virmon::FeaNameDialog = virmon::FeaNameDialogState{};
        virmon::BuildingChecks = virmon::BuildingCheckState{};
        // Storey 3: beams 301, 302 and 304 in use, a panel P305 on axis 1..2,
        // and beam 4 before the panel.
        AddBeam(1, 301, 30, 60, 2, 3);
        AddBeam(2, 302, 30, 60, 3, 4);
        AddBeam(3, 304, 30, 60, 3, 4);
        AddBeam(5, 305, 25, 300, 1, 2);
        model::Model.BeamTable[5].V15 = 1;
        AddBeam(4, 305, 25, 50, 1, 1);
        B r;
        r.Set(B::NextSpan, std::int16_t{5});
        Put(4, r);
    }
};

TEST_F(FiniteBeamNamesTest, ABeamNamedAfterThePanelAfterItTakesTheFirstFreeNumber) {
    const auto rows = virmon::PanelNamedBeamRenamings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "K305-P305 >> K303-P305");
    EXPECT_EQ(rows[0].Beam, 4);
    EXPECT_TRUE(rows[0].Proposed);
    // In English the member letters change, the panel's second letter stays.
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(virmon::PanelNamedBeamRenamings()[0].Text, "B305-P305 >> B303-P305");
}

// Every row is visited: a row without a member number before the beam
// does not end the pass. Storey 3 uses 1, 2 and 5 (row 3's 304 now 0):
// the first free number is still 3.
TEST_F(FiniteBeamNamesTest, ARowWithoutANumberDoesNotEndThePass) {
    model::Model.BeamTable[3].Number = 0;
    const auto rows = virmon::PanelNamedBeamRenamings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "K305-P305 >> K303-P305");
    EXPECT_EQ(rows[0].Beam, 4);
}

TEST_F(FiniteBeamNamesTest, ASegmentWithASpanBeforeItIsLeftToTheJointJudgement) {
    B r = Beam(4);
    r.Set(B::PreviousSpan, std::int16_t{1});
    Put(4, r);
    EXPECT_TRUE(virmon::PanelNamedBeamRenamings().empty());
    // Unless it belongs to a wall or is kept out of the joint check.
    model::Model.BeamTable[4].FaceOffset = 50;
    EXPECT_EQ(virmon::PanelNamedBeamRenamings().size(), 1u);
    model::Model.BeamTable[4].FaceOffset = 0;
    r.Set(B::PanelRecord, std::int16_t{2});
    Put(4, r);
    EXPECT_EQ(virmon::PanelNamedBeamRenamings().size(), 1u);
}

TEST_F(FiniteBeamNamesTest, OtherNumbersAndNeighboursAreNoFault) {
    // A panel of another number after the beam, a beam after it, or no
    // neighbour at all.
    const struct {
        std::int32_t number;
        std::int16_t next;
    } cases[] = {{306, 5}, {305, 1}, {305, 0}, {305, 31}};
    for (const auto& c : cases) {
        model::Model.BeamTable[4].Number = c.number;
        B r = Beam(4);
        r.Set(B::NextSpan, c.next);
        Put(4, r);
        EXPECT_TRUE(virmon::PanelNamedBeamRenamings().empty()) << c.number << " " << c.next;
    }
}

TEST_F(FiniteBeamNamesTest, NewNumbersStayInTheStoreysRange) {
    // Storey divisor 100: numbers 301..399 are storey 3's; with 301..398
    // held the beam takes 399, with 399 held too it keeps its name.
    std::int32_t row = 6;
    for (std::int32_t n = 301; n <= 398; ++n)
        if (n != 301 && n != 302 && n != 304 && n != 305) AddBeam(row++, n, 30, 60, 1, 2);
    auto rows = virmon::PanelNamedBeamRenamings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "K305-P305 >> K399-P305");
    AddBeam(row, 399, 30, 60, 1, 2);
    EXPECT_TRUE(virmon::PanelNamedBeamRenamings().empty());
    // Storey divisor 1000 (members 3001..3999): at most number 1000 of a storey.
    model::Model.BeamDivisor = 1000;
    for (std::int32_t j = 1; j <= row; ++j) model::Model.BeamTable[j].Number += 2700;
    rows = virmon::PanelNamedBeamRenamings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "K3005-P3005 >> K3100-P3005");
}

TEST_F(FiniteBeamNamesTest, TheCheckWithoutAFaultShowsNothing) {
    model::Model.BeamTable[4].Number = 303;
    virmon::FeaNameDialog.RenameConfirmed = 7;
    virmon::CheckFiniteBeamNames();
    EXPECT_EQ(virmon::BuildingChecks.FiniteBeamNameRuns, 1);
    EXPECT_TRUE(virmon::FeaNameDialog.Rows.empty());
    EXPECT_EQ(virmon::FeaNameDialog.RenameConfirmed, 0);
}

}  // namespace

// ---- The joint judgement and the renumbering ----------------------------------

namespace {

class FiniteBeamJointTest : public FiniteBeamNamesTest {
protected:
    // Rows 1 (2..3) and 2 (3..4) meet at joint 7: 2 follows 1.
    void Link() {
        B p = Beam(1), s = Beam(2);
        p.Set(B::EndNode, std::int16_t{7});
        p.Set(B::NextSpan, std::int16_t{2});
        p.Set(B::StartNode, std::int16_t{6});
        s.Set(B::StartNode, std::int16_t{7});
        s.Set(B::EndNode, std::int16_t{8});
        s.Set(B::PreviousSpan, std::int16_t{1});
        Put(1, p);
        Put(2, s);
    }
};

TEST_F(FiniteBeamJointTest, ASegmentContinuingTheBeamBeforeItJoinsIt) {
    Link();
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, "K301-K302 >> K301");
    EXPECT_EQ(rows[0].Beam, 2);
    EXPECT_TRUE(rows[0].Proposed);
    // The join freed 302 of the storey: the beam before the panel takes it.
    EXPECT_EQ(rows[1].Text, "K305-P305 >> K302-P305");
    // A segment resting on a column at its start is never joined.
    B s = Beam(2);
    s.Set(B::StartColumn, std::int16_t{4});
    Put(2, s);
    const auto kept = virmon::FiniteBeamRenamings();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Beam, 4);
}

// A segment whose previous segment belongs to a shear wall keeps its name at
// that joint; the beam before the panel then takes the storey's first free
// number, 303, since 302 stays in use.
TEST_F(FiniteBeamJointTest, TheSegmentAfterAWallSegmentKeepsItsName) {
    Link();
    B p = Beam(1);
    p.Set(B::PanelRecord, std::int16_t{3});
    Put(1, p);
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Beam, 4);
    EXPECT_EQ(rows[0].Text, "K305-P305 >> K303-P305");
}

TEST_F(FiniteBeamJointTest, ASegmentAtAStiffCrossBeamIsSplitOffWithinItsStorey) {
    Link();
    model::Model.BeamTable[2].Number = 301;
    AddBeam(6, 306, 30, 200, 3, 3);
    B s = Beam(2);
    s.Set(B::StartCrossBeam1, std::int16_t{6});
    Put(2, s);
    auto rows = virmon::FiniteBeamRenamings();
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "K301-K301 >> K301-K302");
    EXPECT_FALSE(rows[0].Proposed);
    // A storey whose numbers are all taken gives no split (and no number of
    // the next storey).
    std::int32_t row = 7;
    for (std::int32_t n = 302; n <= 399; ++n)
        if (n != 304 && n != 305 && n != 306) AddBeam(row++, n, 30, 60, 1, 2);
    rows = virmon::FiniteBeamRenamings();
    for (const auto& r : rows) EXPECT_NE(r.Beam, 2) << r.Text;
}

TEST_F(FiniteBeamJointTest, ConfirmedRenamingsReSortTheRowsAndRepointTheOpenings) {
    Link();
    model::Model.OpeningTable[1].V1 = 3;  // an opening in the wall under beam row 3 (K304)
    model::Model.OpeningTable[1].V2 = 1;
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_EQ(rows.size(), 2u);
    // Nothing ticked: nothing changes.
    EXPECT_FALSE(virmon::ApplyFiniteBeamRenamings(rows, {0, 0}));
    EXPECT_EQ(model::Model.BeamTable[2].Number, 302);
    // The join left unticked, the panel's beam renamed: the two 302s follow
    // each other along their line (x = 0 before x = 12).
    ASSERT_TRUE(virmon::ApplyFiniteBeamRenamings(rows, {0, -1}));
    const model::ProjectModel& m = model::Model;
    const std::int32_t expected[][2] = {{301, 1002}, {302, 1001}, {302, 1003}, {304, 1003}, {305, 1001}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(m.BeamTable[k + 1].Number, expected[k][0]) << k;
        EXPECT_EQ(m.BeamTable[k + 1].StartAxis, expected[k][1]) << k;
    }
    EXPECT_EQ(m.OpeningTable[1].V1, 4);
}

}  // namespace

// ---- The floors' beams and the existing bars after a confirmed renaming ----

namespace {

using M = model::MedRecord;

class FiniteBeamBarsTest : public FiniteBeamJointTest {
protected:
    void TearDown() override {
        rt::Close(model::ExistingRebarFileNo);
        model::ExistingRebar = model::ExistingRebarState{};
        virmon::PlanMembers = virmon::PlanMemberValueState{};
        FiniteBeamJointTest::TearDown();
    }
    // ".MED" beside the beam files: three records (parts 0 to 2) for each
    // of `rows`, part 1 with the start extras `start`, part 2 with the end
    // extras `end` (diameter, count, diameter, count), read as the start-up
    // links them.
    struct Bars {
        std::int32_t row;
        std::array<std::int16_t, 4> start, end;
    };
    void WriteMed(const std::vector<Bars>& rows) {
        model::Paths.ProjectBasePath = dir.File("P");
        rt::Open(model::ExistingRebarFileNo, dir.File("P.MED"), rt::OpenMode::Random, 18);
        long long n = 0;
        for (const Bars& b : rows) {
            for (int part = 0; part <= 2; ++part) {
                M r;
                r.Set(M::MemberKey, static_cast<std::int16_t>(b.row));
                r.Set(M::PartNo, static_cast<std::int16_t>(part));
                for (int k = 0; k < 4; ++k) {
                    if (part == 1) r.Set(M::Data(3 + k), b.start[static_cast<std::size_t>(k)]);
                    if (part == 2) r.Set(M::Data(1 + k), b.end[static_cast<std::size_t>(k)]);
                }
                rt::Put(model::ExistingRebarFileNo, ++n, r);
            }
        }
        model::LinkExistingRebarFile();
    }
    // The bar values 1 to 7 of the record of `key` and `part`; empty when none.
    static std::vector<std::int16_t> Record(std::int32_t key, int part) {
        const long long n = rt::LOF(model::ExistingRebarFileNo) / 18;
        for (long long k = 1; k <= n; ++k) {
            M r;
            rt::Get(model::ExistingRebarFileNo, k, r);
            if (r.Get(M::MemberKey) != key || r.Get(M::PartNo) != part) continue;
            std::vector<std::int16_t> v;
            for (int i = 1; i <= 7; ++i) v.push_back(r.Get(M::Data(i)));
            return v;
        }
        return {};
    }
    static std::vector<std::int16_t> Values(std::initializer_list<std::int16_t> v) { return v; }
};

TEST_F(FiniteBeamBarsTest, TheFloorsFollowTheirBeamsToTheirNewRows) {
    Link();
    model::Model.FloorCount = 4;
    using model::sheetfields::DirectionBeam;
    using model::sheetfields::DirectionBeamRow;
    for (int f = 1; f <= 4; ++f) model::Model.FloorTable[f] = {};
    // A corner stair's value 14 is its direction beam like any slab's (its
    // flight width and flags are value 27): it follows the beam of row 2,
    // K302, which the re-sort joins to K301 and keeps in row 2.
    model::FloorEntry& stair = model::Model.FloorTable[4];
    stair.V25 = 1;
    stair.V15 = 6;
    DirectionBeam(4) = 302;
    DirectionBeamRow(4) = 2;
    EXPECT_EQ(model::sheetfields::DirectionBeamNumber(4), 302);
    DirectionBeamRow(1) = 3;  // K304, which the re-sort moves to row 4
    DirectionBeam(1) = 304;
    DirectionBeamRow(2) = 9;  // no such row: the beam that was K302
    DirectionBeam(2) = 302;
    DirectionBeam(3) = 304;  // no row: left alone
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(virmon::ApplyFiniteBeamRenamings(rows, {-1, -1}));
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.BeamTable[4].Number, 304);
    EXPECT_EQ(DirectionBeamRow(1), 4);
    EXPECT_EQ(DirectionBeam(1), 304);
    // The former K302 was joined to K301 and stayed in row 2.
    EXPECT_EQ(DirectionBeamRow(2), 2);
    EXPECT_EQ(DirectionBeam(2), 301);
    EXPECT_EQ(DirectionBeamRow(3), 0);
    EXPECT_EQ(DirectionBeam(3), 304);
    EXPECT_EQ(DirectionBeam(4), 301);
    EXPECT_EQ(DirectionBeamRow(4), 2);
}

TEST_F(FiniteBeamBarsTest, JoinedSegmentsShareTheirEndBarsAndMovedRowsKeepTheirRecords) {
    Link();
    WriteMed({{1, {12, 2, 10, 1}, {14, 3, 16, 1}}, {2, {20, 2, 18, 1}, {22, 2, 25, 1}}, {3, {8, 1, 8, 1}, {9, 1, 9, 1}}});
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(virmon::ApplyFiniteBeamRenamings(rows, {-1, -1}));
    // Rows 1 and 2 are one beam K301 now: the first takes the end extras of
    // the second, the second the start extras of the first.
    EXPECT_EQ(Record(1, 2), Values({22, 2, 25, 1, 0, 0, 0}));
    EXPECT_EQ(Record(1, 1), Values({0, 0, 12, 2, 10, 1, 0}));
    EXPECT_EQ(Record(2, 1), Values({0, 0, 12, 2, 10, 1, 0}));
    EXPECT_EQ(Record(2, 2), Values({22, 2, 25, 1, 0, 0, 0}));
    // K304 went from row 3 to row 4, with its records.
    EXPECT_EQ(Record(4, 1), Values({0, 0, 8, 1, 8, 1, 0}));
    EXPECT_EQ(model::Model.BeamTable[4].Number, 304);
}

TEST_F(FiniteBeamBarsTest, ASegmentWithoutRecordsGetsItsOwnAndLeavesTheOthers) {
    Link();
    WriteMed({{1, {12, 2, 10, 1}, {14, 3, 16, 1}}});
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_TRUE(virmon::ApplyFiniteBeamRenamings(rows, {-1, 0}));
    // Row 2 has no records of its own and reads row 1's (the segment before
    // it): row 1 takes row 2's end extras, which are its own 14,3,16,1, and
    // keeps its records under its own key; row 2 gets three new ones with
    // row 1's start extras 12,2,10,1 and the end extras it read, 14,3,16,1.
    // Its part 0 is all zeros: Data7 = (1 - 1) x 100 + 0.
    EXPECT_EQ(Record(1, 1), Values({0, 0, 12, 2, 10, 1, 0}));
    EXPECT_EQ(Record(1, 2), Values({14, 3, 16, 1, 0, 0, 0}));
    EXPECT_EQ(Record(2, 1), Values({0, 0, 12, 2, 10, 1, 0}));
    EXPECT_EQ(Record(2, 2), Values({14, 3, 16, 1, 0, 0, 0}));
    EXPECT_EQ(Record(2, 0), Values({0, 0, 0, 0, 0, 0, 0}));
    // 3 records of row 1, 3 appended for row 2, and 3 each for rows 4 and 5
    // (one number, neither surveyed, so no link to carry).
    EXPECT_EQ(rt::LOF(model::ExistingRebarFileNo) / 18, 3 * 4);
}

TEST_F(FiniteBeamBarsTest, WithoutTheExistingBarsModeTheRecordsStay) {
    Link();
    WriteMed({{1, {12, 2, 10, 1}, {14, 3, 16, 1}}, {3, {8, 1, 8, 1}, {9, 1, 9, 1}}});
    model::ResultFiles.ExistingRebarMode = 0;
    const auto rows = virmon::FiniteBeamRenamings();
    ASSERT_TRUE(virmon::ApplyFiniteBeamRenamings(rows, {-1, -1}));
    EXPECT_EQ(Record(1, 2), Values({14, 3, 16, 1, 0, 0, 0}));
    EXPECT_EQ(Record(3, 1), Values({0, 0, 8, 1, 8, 1, 0}));
    EXPECT_TRUE(Record(4, 1).empty());
    EXPECT_EQ(rt::LOF(model::ExistingRebarFileNo) / 18, 6);
}

}  // namespace
