// The print order of the quantity tables: ascending member numbers with the
// spans of one beam in record order, and the storey flags of each kind.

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

TEST_F(StoreyMemberOrderTest, NumbersAscendAndEqualNumbersKeepRecordOrder) {
    Beams({205, 103, 104, 103, 205, 103});
    quantity::BuildStoreyMemberOrder(2);
    EXPECT_EQ(MemberOrder.MemberPrintOrder, (std::vector<std::int32_t>{2, 4, 6, 3, 1, 5, 0}));
    EXPECT_EQ(MemberOrder.StoreyHasMembers[1], 1);
    EXPECT_EQ(MemberOrder.StoreyHasMembers[2], 1);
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

TEST_F(StoreyMemberOrderTest, AnEmptyTableEndsAtOnce) {
    Beams({});
    quantity::BuildStoreyMemberOrder(2);
    EXPECT_EQ(MemberOrder.MemberPrintOrder, (std::vector<std::int32_t>{0}));
}

}  // namespace
}  // namespace dralip::test
