/*
 * Writes small spectrum texts to a temporary folder, reads them back and checks the horizontal
 * rows, the vertical block and its end marker.
 */
#include "model/results/spectrum_file.h"

#include <gtest/gtest.h>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

TEST(SpectrumFile, RowsVerticalRowsAndTheEndMarker) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    dir.Write("S.SPC",
              "1,5\r\n1,0\r\n2.5,0.15\r\n2.5,0.4\r\n0,0\r\n9,9\r\n"
              "/Vertical Acceralation/\r\n0,0\r\n1.5,0.1\r\n1.2,0.5\r\n0,1\r\n");
    SpectrumFile f;
    ASSERT_TRUE(ReadSpectrumFile(dir.File("S.SPC"), f));
    // The 9,9 line after the 0,0 row must not become a fourth row.
    ASSERT_EQ(f.Rows.size(), 3u);  // the (0, 0) row ends the rows
    EXPECT_DOUBLE_EQ(f.Rows[2].second, 0.4);
    EXPECT_EQ(f.VerticalCount, 3);  // a first value of 0 is kept; the later 0 ends them
    EXPECT_TRUE(f.VerticalClosed);
    // For vertical row 2 (1.5,0.1) the second value sits at index 2 and the first at 2 + 201 =
    // 203.
    EXPECT_FLOAT_EQ(f.Vertical[2], 0.1f);
    EXPECT_FLOAT_EQ(f.Vertical[203], 1.5f);
    EXPECT_FALSE(rt::Files.IsOpen(1));
    EXPECT_FALSE(ReadSpectrumFile(dir.File("NONE.SPC"), f));
}

TEST(SpectrumFile, VelocitiesAreConvertedAndAShortFileEnds) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    dir.Write("V.SPC", "0,4\r\n100,1.0\r\n");
    SpectrumFile f;
    ASSERT_TRUE(ReadSpectrumFile(dir.File("V.SPC"), f));
    ASSERT_EQ(f.Rows.size(), 1u);
    // The 100 comes back as about 2π/10 = 0.6283.
    EXPECT_NEAR(f.Rows[0].first, 0.6283, 1e-4);
    EXPECT_FALSE(f.VerticalClosed);
}

}  // namespace
}  // namespace model
