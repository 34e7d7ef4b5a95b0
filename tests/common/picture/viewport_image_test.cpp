/*
 * Checks a bitmap writer from two sides: the header as a vector of bytes, and the whole file saved
 * from the current OpenGL frame buffer. The saved file is read back raw and its header fields are
 * put together from single bytes, so no image library stands between the test and the format. The
 * capture test draws into an offscreen target and is skipped where that cannot be created.
 */
#include "common/picture/viewport_image.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gl/offscreen_target.h"
#include "support/temp_folder.h"

namespace common {
namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first, so 78, 0, 0, 0 gives 78. The last byte is widened before its
// shift because 128 or more shifted by 24 does not fit a signed int. The caller must leave four
// bytes from `at` on.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(ViewportImageTest, HeaderBytes) {
    // 4 x 2 pixels: rows of 12 bytes.
    const std::vector<std::uint8_t> expected = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                      // file header
        40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,      // size, w, h, planes, bits, none
        24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(BitmapFileHeader(4, 2), expected);
    // One column: 3 colour bytes and 1 filler per row.
    EXPECT_EQ(U32(BitmapFileHeader(1, 5), 34), 20u);
    // 54 header bytes plus 5 rows of 4 make 74.
    EXPECT_EQ(U32(BitmapFileHeader(1, 5), 2), 74u);
}

TEST(ViewportImageTest, WithoutAContextNothingIsWritten) {
    testing_support::TempFolder dir;
    const std::string path = dir.File("none.bmp");
    EXPECT_EQ(SaveViewportImage(path, 3, 2), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ViewportImageTest, CapturesTheFrameBufferBottomRowFirst) {
    gl::OffscreenTarget target;
    if (!target.Create(4, 2)) GTEST_SKIP() << "no OpenGL";
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);  // red
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear obeys the scissor box, so the second clear reaches only the lowest row and the upper
    // one stays red.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 4, 1);                  // the bottom row blue
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glFinish();

    testing_support::TempFolder dir;
    const std::string path = dir.Write("view.bmp", "old contents that are longer than the new file .......................");
    ASSERT_EQ(SaveViewportImage(path, 3, 2), 1);
    const std::vector<std::uint8_t> b = ReadAll(path);
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(U32(b, 2), b.size());
    // First stored row is the bottom row: blue, green, red bytes.
    EXPECT_EQ(b[54], 255);
    EXPECT_EQ(b[56], 0);
    EXPECT_EQ(b[54 + 12], 0);
    EXPECT_EQ(b[54 + 12 + 2], 255);
}

}  // namespace
}  // namespace common
