/*
 * Checks how report texts are fitted to a fixed width by padding, cutting and dropping blanks.
 */
#include "virmon/sheets/report_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportFields, PadTextDropsLeadingBlanksAndFitsTheWidth) {
    EXPECT_EQ(virmon::PadText("  12", 5), "12   ");
    EXPECT_EQ(virmon::PadText(" ab ", 6), "ab    ");  // trailing blanks kept
    EXPECT_EQ(virmon::PadText("abcdef", 3), "abc");
    EXPECT_EQ(virmon::PadText("", 2), "  ");
}

TEST(ReportFields, FitTextRemovesBlanksOnlyWhenTooLong) {
    // Seven characters exceed 5, so the blanks go first; the remaining "ABCD" is then padded.
    EXPECT_EQ(virmon::FitText("A B C D", 5), "ABCD ");
    EXPECT_EQ(virmon::FitText("AB   ", 3), "AB ");
    EXPECT_EQ(virmon::FitText("A B", 5), "A B  ");
    EXPECT_EQ(virmon::FitText("A B C D E F", 4), "ABCD");
}

}  // namespace
