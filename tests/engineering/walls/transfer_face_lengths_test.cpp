// The length tests of the transfer faces' overlap resolution on distances
// kept to the centimetre, as single values: a face or a gap of exactly 1 cm
// and a piece of exactly 2 cm are whole, whatever the float noise of the
// difference.

#include <gtest/gtest.h>

#include "engineering/walls/transfer_face_lengths.h"

namespace engineering {
namespace {

struct LengthCase {
    float r1, r2;
    bool faceTooShort, sameBreakpoint, pieceTooShort;
};

TEST(TransferFaceLengths, WholeCentimetresDecide) {
    // 0.16f - 0.15f is 0.0099999 and 0.01f - 0.00f is 0.0099999998: both
    // below 0.01 in double, yet 1 cm.
    const LengthCase cases[] = {
        {0.00f, 0.00f, true, true, true},     {0.15f, 0.16f, false, false, true}, {0.00f, 0.01f, false, false, true},
        {4.83f, 4.84f, false, false, true},   {0.16f, 0.18f, false, false, false}, {5.16f, 5.18f, false, false, false},
        {0.00f, 0.019f, false, false, false}, {0.00f, 0.004f, true, true, true},  {0.31f, 0.16f, false, false, true},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2);
        EXPECT_EQ(TransferFaceTooShort(c.r1, c.r2), c.faceTooShort);
        EXPECT_EQ(SameTransferBreakpoint(c.r1, c.r2), c.sameBreakpoint);
        EXPECT_EQ(TransferPieceTooShort(c.r1, c.r2), c.pieceTooShort);
    }
}

}  // namespace
}  // namespace engineering
