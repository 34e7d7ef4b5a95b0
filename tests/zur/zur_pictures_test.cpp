#include "zur/zur_pictures.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(ZurPictures, SizesAndBackgrounds) {
    const QImage disk = SaveDiskettePicture();
    EXPECT_EQ(disk.size(), QSize(20, 20));
    // Drawn on the mask colour, which the button leaves out.
    EXPECT_EQ(disk.pixel(0, 19) & 0xFFFFFFu, 0xC0C0C0u);
    EXPECT_NE(disk.pixel(10, 10) & 0xFFFFFFu, 0xC0C0C0u);
    EXPECT_EQ(FibreSheetsPicture().size(), QSize(110, 83));
    const QImage icon = ZurProgramIcon();
    EXPECT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(icon.pixel(15, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(8, 8)), 255);
}

}  // namespace
}  // namespace zur
