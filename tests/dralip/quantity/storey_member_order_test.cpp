// The print order of the quantity tables: ascending member numbers in the
// order the exchange rule leaves the spans of one beam, and the storey flags
// of each kind.

#include <gtest/gtest.h>

#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/quantity/storey_member_order.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using quantity::MemberOrder;
using model::Model;

class StoreyMemberOrderTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        quantity::ResetStoreyMemberOrder();
    }
    // The beam table holding only these numbers (panel flags, materials).
    static void Beams(const std::vector<std::int32_t>& numbers, const std::vector<int>& panel = {},
                      const std::vector<int>& material = {}) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            model::BeamEntry& e = Model.BeamTable[static_cast<long>(i) + 1];
            e = model::BeamEntry{};
            e.Number = numbers[i];
            if (i < panel.size()) e.V15 = static_cast<std::uint8_t>(panel[i]);
            if (i < material.size()) e.MaterialNumber = static_cast<std::uint8_t>(material[i]);
        }
        Model.BeamTotal = static_cast<std::int32_t>(numbers.size());
        Model.BeamDivisor = 100;
    }
};

// Records 1..6 numbered 205, 103, 104, 103, 205, 103. The exchange rule
// (for a = 1..5, i = a + 1..6: swap when the number at i is below the one
// at a) by hand, the records at positions 1..6:
//   a = 1: 2 < 1 (103 < 205) swaps: 2 1 3 4 5 6; 103 at a stays;
//   a = 2: 3 (104 < 205) swaps: 2 3 1 4 5 6; then 4 (103 < 104): 2 4 1 3 5 6;
//   a = 3: 3 (104 < 205): 2 4 3 1 5 6; then 6 (103 < 104): 2 4 6 1 5 3;
//   a = 4: 3 (104 < 205): 2 4 6 3 5 1; a = 5: 205 against 205, no swap.
// So 2, 4, 6, 3, 5, 1: the two spans of 205 come last record first.
TEST_F(StoreyMemberOrderTest, NumbersAscendInTheExchangeOrder) {
    const struct {
        std::vector<std::int32_t> numbers, order;
    } cases[] = {
        {{205, 103, 104, 103, 205, 103}, {2, 4, 6, 3, 5, 1, 0}},
        {{205, 103, 104}, {2, 3, 1, 0}},              // the Part's own three beams: 103, 104, 205
        {{101, 101, 101}, {1, 2, 3, 0}},              // all equal: no swap at all
        {{102, 102, 101}, {3, 2, 1, 0}},              // a = 1: only 3 (101 < 102) swaps, with 1; a = 2: 102 against 102
    };
    for (const auto& c : cases) {
        Beams(c.numbers);
        quantity::ResetStoreyMemberOrder();
        quantity::BuildStoreyMemberOrder(2);
        EXPECT_EQ(MemberOrder.MemberPrintOrder, c.order) << c.numbers.size();
    }
    EXPECT_EQ(MemberOrder.StoreyHasMembers[1], 1);
}

// The demo's beams as read, their numbers rising with the record; the first
// two made 103 and the third 102 (two spans of one beam after a beam of a
// lower number). a = 1: record 2 (103) does not go below 103, record 3 (102)
// does: 3 2 1; a = 2: record 1 (103) does not go below record 2's 103; the
// rest are higher and in order. So 3, 2, 1, 4, 5, ... : the two spans of 103
// come last record first.
TEST_F(StoreyMemberOrderTest, TheDemosBeamsWithTwoSpansOfOneNumber) {
    const std::int32_t n = Model.BeamTotal;
    ASSERT_GT(n, 4);
    Model.BeamTable[1].Number = Model.BeamTable[2].Number = 103;
    Model.BeamTable[3].Number = 102;
    for (std::int32_t e = 4; e <= n; ++e)
        ASSERT_GT(Model.BeamTable[e].Number, e == 4 ? 103 : Model.BeamTable[e - 1].Number) << e;
    quantity::BuildStoreyMemberOrder(2);
    std::vector<std::int32_t> expected = {3, 2, 1};
    for (std::int32_t e = 4; e <= n; ++e) expected.push_back(e);
    expected.push_back(0);
    EXPECT_EQ(MemberOrder.MemberPrintOrder, expected);
}

TEST_F(StoreyMemberOrderTest, FlagsFollowTheKindsRule) {
    struct Case {
        int optionBit;
        std::int32_t kind;
        int storey1, storey2;
    };
    // Storey 1 holds only a panel; storey 2 a beam with a material of its own.
    const Case cases[] = {{0, 2, 0, 1}, {0, 4, 1, 0}, {1, 2, 0, 0}};
    for (const Case& c : cases) {
        Beams({101, 201}, {1, 0}, {0, 2});
        Model.OptionBit1 = c.optionBit;
        quantity::ResetStoreyMemberOrder();
        quantity::BuildStoreyMemberOrder(c.kind);
        EXPECT_EQ(MemberOrder.StoreyHasMembers[1], c.storey1) << c.kind << " " << c.optionBit;
        EXPECT_EQ(MemberOrder.StoreyHasMembers[2], c.storey2) << c.kind << " " << c.optionBit;
    }
}

// The beam orders (kinds 2 and 4) set every beam's print mark back to 0;
// the column order leaves the beams alone.
TEST_F(StoreyMemberOrderTest, TheBeamOrdersClearThePrintMarks) {
    const struct {
        std::int32_t kind;
        std::int16_t mark;
    } cases[] = {{2, 0}, {4, 0}, {3, 7}};
    for (const auto& c : cases) {
        for (std::int32_t e = 1; e <= Model.BeamTotal; ++e) Model.BeamTable[e].PrintMark = 7;
        quantity::BuildStoreyMemberOrder(c.kind);
        EXPECT_EQ(Model.BeamTable[1].PrintMark, c.mark) << c.kind;
        EXPECT_EQ(Model.BeamTable[Model.BeamTotal].PrintMark, c.mark) << c.kind;
    }
}

TEST_F(StoreyMemberOrderTest, AnEmptyTableEndsAtOnce) {
    Beams({});
    quantity::BuildStoreyMemberOrder(2);
    EXPECT_EQ(MemberOrder.MemberPrintOrder, (std::vector<std::int32_t>{0}));
}

}  // namespace
}  // namespace dralip::test
