/*
 * Checks how the slenderness verdicts on a column come from its flags in the buckling file, or
 * from the magnifiers in its rebar record when that file is not open. A test writes a record with
 * chosen flags, reads it back by number and compares the verdicts. Whether Open ran decides which
 * source ColumnTooSlender uses.
 */
#include "model/results/buckling_records.h"

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

using R = StoreyBucklingRecord;
using VR = VerticalRebarRecord;

class BucklingFlagsTest : public ::testing::Test {
protected:
    // Runs before dir is destroyed, so the file is closed before its folder goes.
    void TearDown() override { rt::CloseAll(); }
    void Open() { rt::Open(BucklingFileNo, dir.File("T.PDE"), rt::OpenMode::Random, 150); }
    void Put(long n, std::int16_t x, std::int16_t y) {
        R r;
        r.Set(R::FlagsX, x);
        r.Set(R::FlagsY, y);
        rt::Put(BucklingFileNo, n, r);
    }
    testing_support::TempFolder dir;
};

TEST_F(BucklingFlagsTest, BitOneMarksATooSlenderColumnBitTwoTheLimit) {
    // Flags of X and Y: too slender by bit value 1 of either; beyond the
    // limit by bit value 2 of the direction asked.
    const struct {
        std::int16_t x, y;
        bool tooSlender, beyondX, beyondY;
    } cases[] = {
        {0, 0, false, false, false}, {1, 0, true, false, false}, {0, 1, true, false, false},
        {2, 0, false, true, false},  {0, 2, false, false, true}, {3, 2, true, true, true},
        {4, 4, false, false, false},
    };
    Open();
    VR bars;
    bars.Set(VR::BetaX, 12.0f);  // the magnifier counts only without the file
    // Row {2, 0} has bit value 1 clear in both directions: beyond the limit in X, yet not too
    // slender. Bit value 4 alone gives no verdict.
    for (const auto& c : cases) {
        Put(7, c.x, c.y);
        const R r = ReadBucklingRecord(7);
        EXPECT_EQ(ColumnTooSlender(7, bars), c.tooSlender) << c.x << " " << c.y;
        EXPECT_EQ(BeyondSlendernessLimit(r, false), c.beyondX) << c.x << " " << c.y;
        EXPECT_EQ(BeyondSlendernessLimit(r, true), c.beyondY) << c.x << " " << c.y;
    }
}

// Open is not called here. 9.99 in both directions is still below the mark; exactly 10 in either
// one is enough.
TEST_F(BucklingFlagsTest, WithoutTheFileAMagnifierOfTenMarksTheColumn) {
    const struct {
        float betaX, betaY;
        bool tooSlender;
    } cases[] = {{1, 1, false}, {9.99f, 9.99f, false}, {10, 1, true}, {1, 10, true}};
    for (const auto& c : cases) {
        VR bars;
        bars.Set(VR::BetaX, c.betaX);
        bars.Set(VR::BetaY, c.betaY);
        EXPECT_EQ(ColumnTooSlender(1, bars), c.tooSlender) << c.betaX << " " << c.betaY;
    }
}

}  // namespace
}  // namespace model
