#include "common/picture/storey_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/helpers/language_state.h"
#include "common/ui/viewer_port.h"
#include "common/picture/bitmap_colours.h"
#include "common/picture/picture_text.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "support/temp_folder.h"

namespace common {
namespace {

struct Item {
    std::string text;
    int colour;
    QImage picture;
    int indent;
    int lineAdd;
};

class ListPort : public ViewerPort {
public:
    std::vector<Item> items;
    void AddReportListItem(const std::string& text, std::uint8_t colour, const QImage& picture, std::int32_t indent,
                           std::int32_t lineAdd) override {
        items.push_back({text, colour, picture, indent, lineAdd});
    }
};

class StoreyPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = dir.File("PRJ");
        SetViewerPort(&port);
        Language = LanguageState{};
    }
    void TearDown() override {
        SetViewerPort(nullptr);
        Language = LanguageState{};
    }
    void WriteFile(const std::string& name, const std::string& line) {
        dir.Write(name, line + "\r\n");
    }
    testing_support::TempFolder dir;
    std::string base;
    ListPort port;
};

TEST_F(StoreyPictureTest, WallPictureGoesToTheListOnTheReportBackground) {
    gui::Picture p(6, 4);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.SetPixel(3, 2, gui::RGB(0, 0, 0));
    WriteFile("PRJ_Kat3.SGL", PictureCoding.PictureToText(1, p));

    ReadStoryWallFile(" 3", base);
    ASSERT_EQ(port.items.size(), 1u);
    EXPECT_EQ(port.items[0].text, "3. KAT DUVARLARI");
    EXPECT_EQ(port.items[0].indent, 20);
    EXPECT_EQ(port.items[0].lineAdd, 1);
    ASSERT_EQ(port.items[0].picture.width(), 6);
    EXPECT_EQ(port.items[0].picture.pixel(0, 0) & 0xFFFFFF, 0xD8E9F0u);  // 216, 233, 240
    EXPECT_EQ(port.items[0].picture.pixel(3, 2) & 0xFFFFFF, 0u);

    Language.EnglishFlag = 1;
    ReadStoryWallFile("3", base);
    ASSERT_EQ(port.items.size(), 2u);
    EXPECT_EQ(port.items[1].text, "3. STORY WALL");
}

TEST_F(StoreyPictureTest, MissingShortAndMalformedFiles) {
    ReadStoryWallFile("1", base);
    WriteFile("PRJ_Kat2.SGL", "");
    ReadStoryWallFile("2", base);
    EXPECT_TRUE(port.items.empty());
    WriteFile("PRJ_Kat4.SGL", "()()()()()()()()#");
    EXPECT_THROW(ReadStoryWallFile("4", base), rt::VbError);
    EXPECT_TRUE(port.items.empty());
    EXPECT_EQ(StoreyWallPicturePath("/p/X", "12"), "/p/X_Kat12.SGL");
}

}  // namespace
}  // namespace common
