#include "common/picture/storey_picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// The text of a picture cut after its first `runs` runs (0: no pixel
// drawn), so that the rows below the last run are left undrawn.
std::string CutAfterRuns(const std::string& text, std::size_t runs) {
    std::size_t at = text.find('#') + 1;
    for (std::size_t k = 0; k < runs && at < text.size() && text[at] != '#'; ++k)
        at += text[at] == '%' ? 3 : text[at] == '&' ? 4 : 1;
    return text.substr(0, at) + "#";
}

// The picture as it was put into the list before: the whole text decoded
// into the picture, then the picture recoloured in place.
QImage DecodedThenRecoloured(const std::string& text) {
    gui::Picture p(1, 1);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(ReportBackColour);
    PictureCoding.TextToPicture(text, p);
    std::int32_t failed = 1;
    RecolourBitmap(ReportBackColour, p, failed);
    return p.Image();
}

// Pictures drawn in part (the rows below their last run undrawn, black
// before the recolouring) give the pixels of the whole decoding: with a
// black first pixel the undrawn rows take the report background, with
// another they stay black.
TEST_F(StoreyPictureTest, PartlyDrawnPicturesKeepEveryPixel) {
    const auto drawing = [](int w, int h, gui::Color back) {
        auto p = std::make_unique<gui::Picture>(w, h);
        p->SetScaleMode(gui::vbPixels);
        p->SetBackColor(back);
        for (int x = 1; x < w; x += 3) p->SetPixel(x, (x * 7) % h, gui::RGB(200, 30, 30));
        for (int y = 1; y < h; y += 2) p->SetPixel((y * 5) % w, y, gui::RGB(0, 0, 255));
        return p;
    };
    struct Case {
        const char* name;
        int w, h;
        gui::Color back;
        std::size_t runs;  // 0: every run
    };
    const Case cases[] = {
        {"whole, white", 40, 30, gui::RGB(255, 255, 255), 0},
        {"half, white", 40, 30, gui::RGB(255, 255, 255), 25},
        {"half, black first pixel", 40, 30, gui::RGB(0, 0, 0), 25},
        {"one run, black", 300, 200, gui::RGB(0, 0, 0), 1},
        {"no run", 300, 200, gui::RGB(255, 255, 255), std::size_t(-1)},
        {"one row, grey", 1, 50, gui::RGB(128, 128, 128), 3},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string full = PictureCoding.PictureToText(1, *drawing(c.w, c.h, c.back));
        const std::string text = c.runs == 0 ? full : CutAfterRuns(full, c.runs == std::size_t(-1) ? 0 : c.runs);
        const std::string storey = std::to_string(++k);
        WriteFile("PRJ_Kat" + storey + ".SGL", text);
        port.items.clear();
        ReadStoryWallFile(storey, base);
        ASSERT_EQ(port.items.size(), 1u);
        const QImage expected = DecodedThenRecoloured(text);
        ASSERT_EQ(port.items[0].picture.size(), expected.size());
        EXPECT_TRUE(port.items[0].picture == expected);
        // Both kinds of undrawn row: the last row is undrawn in the cut texts.
        if (c.runs != 0) {
            const QRgb last = expected.pixel(expected.width() - 1, expected.height() - 1) & 0xFFFFFF;
            const bool blackFirst = c.back == gui::RGB(0, 0, 0) || c.runs == std::size_t(-1);
            EXPECT_EQ(last, blackFirst ? 0xD8E9F0u : 0u);
        }
    }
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
