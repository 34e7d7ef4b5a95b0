// Member print order and vertical member labels.

#include <gtest/gtest.h>

#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {
namespace {

using model::Model;

// Builds the print order of slabs, walls, columns and beams from small hand-made models and
// compares it with the expected record numbers. Each test fills the model tables, and for beams
// and walls also the random-access record files, sets Engine.MemberPrintOrder and calls
// BuildMemberOrder, which leaves its result in Engine.MemberOrderList. That list starts at index 1
// and ends at the first zero. Order 0 keeps the table order, 1 follows column lines and beam
// lines, and 2 sorts by member number; slabs and walls go by number under both 1 and 2.
std::vector<std::int32_t> Order() {
    std::vector<std::int32_t> v;
    for (long i = 1; Engine.MemberOrderList[i] != 0; ++i) v.push_back(Engine.MemberOrderList[i]);
    return v;
}

class MemberOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        common::Language = common::LanguageState{};
        Model.BeamDivisor = Model.ColumnDivisor = 100;
        // Beam() writes its records here, so the file has to be open before a test adds its first
        // beam.
        rt::Open(model::BeamFileNo, dir.File("T.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    }
    void TearDown() override {
        // The files are closed before the temporary folder, a member of the fixture, is removed.
        rt::CloseAll();
        model::ResetProjectModel();
    }
    // Beam k of storey s with its neighbours on the left and right.
    void Beam(std::int32_t k, std::int32_t number, std::int16_t left, std::int16_t right, std::uint8_t panel = 0,
              std::int16_t startColumn = 0) {
        Model.BeamTable[k].Number = number;
        Model.BeamTable[k].V15 = panel;
        // The total follows the highest beam number, so writing an existing beam again does not
        // lower it.
        Model.BeamTotal = std::max(Model.BeamTotal, k);
        // The number and the panel mark live in the model table, the neighbours in the file
        // record; a beam needs both parts. A neighbour of 0 means there is none.
        model::BeamRecord r;
        r.Set(model::BeamRecord::StartColumn, startColumn);
        r.Set(model::BeamRecord::PreviousSpan, left);
        r.Set(model::BeamRecord::NextSpan, right);
        rt::Put(model::BeamFileNo, k, r);
    }
    testing_support::TempFolder dir;
};

TEST_F(MemberOrderTest, TableOrderForEveryKind) {
    Engine.MemberPrintOrder = 0;
    Model.StoreyCount = 1;
    // The numbers fall as 109, 108, 107, so a sort by number would give 3, 2, 1 and could not pass
    // for table order.
    for (int k = 1; k <= 3; ++k) Beam(k, 110 - k, 0, 0);
    BuildMemberOrder(OrderBeams);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2, 3}));
    BuildMemberOrder(OrderWalls);   // no wall records: the list stays empty
    EXPECT_TRUE(Order().empty());
}

// Slabs keep table order under order 0 and go by member number under 1 and
// 2: numbers 103, 101, 102 give the slabs 2, 3, 1.
TEST_F(MemberOrderTest, SlabsByNumberUnderEitherNonZeroOrder) {
    const std::int32_t numbers[] = {103, 101, 102};
    for (int k = 1; k <= 3; ++k) Model.FloorTable[k].Number = numbers[k - 1];
    Model.FloorCount = 3;
    struct Case {
        int mode;
        std::vector<std::int32_t> order;
    } cases[] = {{0, {1, 2, 3}}, {1, {2, 3, 1}}, {2, {2, 3, 1}}};
    for (const Case& c : cases) {
        Engine.MemberPrintOrder = c.mode;
        BuildMemberOrder(OrderSlabs);
        EXPECT_EQ(Order(), c.order) << c.mode;
    }
}

// Wall records name their panels' beams; the walls go by those beams'
// numbers: beams 205, 101 and 150 for records 1, 2, 3 give 2, 3, 1.
TEST_F(MemberOrderTest, WallsByTheirPanelBeamsNumbers) {
    rt::Open(model::PanelFileNo, dir.File("T.SWL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
    const std::int32_t numbers[] = {205, 101, 150};
    for (std::int16_t w = 1; w <= 3; ++w) {
        // The walls 1 to 3 use the beams 4 to 6, so a list of beam numbers instead of wall records
        // would show up as a difference.
        const std::int16_t beam = static_cast<std::int16_t>(3 + w);
        Beam(beam, numbers[w - 1], 0, 0, 1);
        model::VerticalMemberRecord r;
        r.Set(model::VerticalMemberRecord::PanelLink, beam);
        rt::Put(model::PanelFileNo, w, r);
    }
    model::ResultFiles.PanelRecordCount = 3;
    struct Case {
        int mode;
        std::vector<std::int32_t> order;
    } cases[] = {{0, {1, 2, 3}}, {1, {2, 3, 1}}, {2, {2, 3, 1}}};
    for (const Case& c : cases) {
        Engine.MemberPrintOrder = c.mode;
        BuildMemberOrder(OrderWalls);
        EXPECT_EQ(Order(), c.order) << c.mode;
    }
}

TEST_F(MemberOrderTest, ColumnsFollowTheirColumnLinesFromTheTop) {
    Model.StoreyCount = 2;
    Model.NodeCount = 2;
    const std::int32_t numbers[] = {101, 102, 201, 202};
    for (int k = 1; k <= 4; ++k) Model.ColumnTable[k].Number = numbers[k - 1];
    Model.ColumnTotal = 4;
    Engine.MemberPrintOrder = 1;
    // Records 3 and 1 (201 over 101) form the first column line, 4 and 2 (202 over 102) the
    // second.
    BuildMemberOrder(OrderColumns);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{3, 1, 4, 2}));
    Engine.MemberPrintOrder = 2;
    BuildMemberOrder(OrderColumns);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(MemberOrderTest, BeamLinesRunFromTheirLeftEnd) {
    Model.StoreyCount = 1;
    Engine.MemberPrintOrder = 1;
    // Line 3 -> 1 -> 2, and a single beam 4.
    Beam(1, 102, 3, 2);
    Beam(2, 103, 1, 0);
    Beam(3, 101, 0, 1);
    Beam(4, 104, 0, 0);
    // Beam 1 comes first in the table but has beam 3 on its left, so it starts no line. Beam 3
    // does, and the right-hand neighbours lead on to 1 and 2.
    BuildMemberOrder(OrderBeams);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{3, 1, 2, 4}));
}

TEST_F(MemberOrderTest, ARingIsPrintedInTableOrder) {
    Model.StoreyCount = 1;
    Engine.MemberPrintOrder = 1;
    // Every beam of the ring has a left neighbour, so no line starts anywhere and the beams are
    // left to the second pass, which takes them in table order.
    Beam(1, 101, 3, 2);
    Beam(2, 102, 1, 3);
    Beam(3, 103, 2, 1);
    BuildMemberOrder(OrderBeams);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(MemberOrderTest, APanelOnTheLeftStartsALineOnlyWithACodeAbove0) {
    Model.StoreyCount = 1;
    Engine.MemberPrintOrder = 1;
    Beam(1, 101, 0, 0, 1);       // a panel
    Beam(2, 102, 1, 0, 0, 5);    // code 5: the panel on its left does not count
    BuildMemberOrder(OrderBeams);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 2}));
    Beam(2, 102, 1, 0, 0, 0);    // code 0: no line starts here; printed in the second pass
    // Needed to tell the passes apart: with two beams alone, the order would be 1, 2 either way.
    Beam(3, 103, 0, 0);
    BuildMemberOrder(OrderBeams);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 3, 2}));
}

TEST_F(MemberOrderTest, EqualNumbersKeepTableOrder) {
    Model.StoreyCount = 1;
    Engine.MemberPrintOrder = 2;
    Beam(1, 105, 0, 0);
    Beam(2, 101, 0, 0);
    Beam(3, 105, 0, 0);
    Beam(4, 101, 0, 0);
    BuildMemberOrder(OrderBeams);
    // Beams 2 and 4 share the number 101, and 1 and 3 share 105; each pair stays in table order.
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace dralip::test
