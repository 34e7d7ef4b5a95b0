// The A2/A3 irregularity pages the viewer writes ("_A23.GPR", here the
// viewer's own reviewed output of two reports) copied into the graphic page
// file of a print job: pictures renumbered after the job's, page captions
// taking the job's page numbers, the page in collection written first.

#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/wall_effect/irregularity_pages.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using wall_effect::CopyIrregularityPages;

class IrregularityPagesTest : public WallEffectFixture {
protected:
    void SetUp() override {
        WallEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        std::filesystem::copy_file(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/report/two_reports_A23.GPR", base + "_A23.GPR",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static std::vector<std::string> With(const std::vector<std::string>& lines, const std::string& text) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
};

// Copied while the job has six pictures (0..5): the four blocks become
// 7..10 and every picture item is raised by 6; the page captions take the
// job's numbers while the page header lines keep the numbers read.
TEST_F(IrregularityPagesTest, PicturesFollowTheJobsAndPagesTakeItsNumbers) {
    std::int32_t pagesBefore = 0;
    const std::vector<std::string> lines = Lines(PrintGraphic([&] {
        Pages.PicturesLoaded = Pages.PicturesWritten = 5;
        LoadPictureSlot(5);
        Engine.PageCounter = 4;
        pagesBefore = Engine.PageCounter;
        CopyIrregularityPages();
        EXPECT_EQ(Engine.PageCounter, pagesBefore + 3);
        EXPECT_EQ(Pages.PicturesLoaded, 9);
        EXPECT_EQ(Pages.PicturesWritten, 9);
        EXPECT_GE(Pages.GifPicture.size(), 10u);
    }));
    const std::vector<std::string> blocks = With(lines, "GifPicture//#");
    EXPECT_EQ(blocks, (std::vector<std::string>{"//GifPicture//#7", "//EndOffGifPicture//#7", "//GifPicture//#8", "//EndOffGifPicture//#8",
                                                "//GifPicture//#9", "//EndOffGifPicture//#9", "//GifPicture//#10",
                                                "//EndOffGifPicture//#10"}));
    // Picture items: nine numbers, each from the next 14-column zone.
    const std::vector<std::string> items = With(lines, "-3             0             4");
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], " 20            2570          0             0             0            -3             0             4             107 ");
    EXPECT_NE(items[1].find(" 108 "), std::string::npos);
    EXPECT_NE(items[2].find(" 107 "), std::string::npos);
    EXPECT_NE(items[4].find(" 110 "), std::string::npos);
    EXPECT_EQ(With(lines, "SAYFA:"), (std::vector<std::string>{"SAYFA: 5", "SAYFA: 6", "SAYFA: 7"}));
    // The header lines keep the pages read.
    EXPECT_EQ(lines.at(0), " 1  12  18 ");
}

TEST_F(IrregularityPagesTest, EnglishCaption) {
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintGraphic([] { CopyIrregularityPages(); }));
    EXPECT_EQ(With(lines, "PAGE: ").size(), 3u);
    EXPECT_TRUE(With(lines, "SAYFA:").empty());
}

// The page the job is collecting goes out first with its picture, so the
// copied pages follow it and the real reader takes the whole file.
TEST_F(IrregularityPagesTest, ThePageInCollectionComesFirst) {
    const std::string text = PrintGraphic([] {
        PrintPageHeader(0);
        double x = 13, y = 40;
        PrintLine("BEFORE THE COPY", x, y, 8, 0);
        CopyIrregularityPages();
    });
    const std::size_t own = text.find("BEFORE THE COPY"), copied = text.find("SAYFA: 2");
    ASSERT_NE(own, std::string::npos);
    ASSERT_NE(copied, std::string::npos);
    EXPECT_LT(own, copied);
    // The job's stamp picture (#1) is written before the copied ones (#2..#5).
    EXPECT_LT(text.find("//GifPicture//#1\r\n"), text.find("//GifPicture//#2\r\n"));
    EXPECT_NE(text.find("//GifPicture//#5\r\n"), std::string::npos);
    EXPECT_EQ(text.find("//GifPicture//#6\r\n"), std::string::npos);
    const std::string path = dir.File("copied.GPR");
    testing_support::WriteFile(path, text);
    Pages = GraphicPageState{};
    EXPECT_NO_THROW(ReadGraphicPictures(path));
    EXPECT_EQ(Pages.PicturesLoaded, 4);
}

// An empty file copies nothing; a file that ends inside a page keeps what was copied.
TEST_F(IrregularityPagesTest, EmptyAndCutFiles) {
    testing_support::WriteFile(base + "_A23.GPR", "");
    const std::string empty = PrintGraphic([] {
        Pages.PicturesLoaded = 2;
        Pages.PicturesWritten = 1;
        LoadPictureSlot(2);
        const std::int32_t page = Engine.PageCounter;
        CopyIrregularityPages();
        EXPECT_EQ(Engine.PageCounter, page);
        EXPECT_EQ(Pages.PicturesLoaded, 2);
        EXPECT_EQ(Pages.PicturesWritten, 2);
    });
    EXPECT_EQ(empty.find("SAYFA"), std::string::npos);
    testing_support::WriteFile(base + "_A23.GPR", "1,3,1\r\n1,2,3,4,0,-1,10,0,0\r\n");
    const std::vector<std::string> cut = Lines(PrintGraphic([] { CopyIrregularityPages(); }));
    // The copied header and its one line record; what follows is the job's own page.
    ASSERT_GE(cut.size(), 2u);
    EXPECT_EQ(cut[0], " 1  3  1 ");
    EXPECT_EQ(cut[1].substr(0, 17), " 1             2 ");
}

// Only the graphic page file takes the pages.
TEST_F(IrregularityPagesTest, OtherOutputsCopyNothing) {
    EXPECT_EQ(PrintText([] { CopyIrregularityPages(); }), "");
}

// The combined chapters tab reaches the copy under its box's chapter.
TEST_F(IrregularityPagesTest, RegisteredForTheCombinedTab) { EXPECT_TRUE(ChapterRegistered("PrintIrregularityPages")); }

}  // namespace
}  // namespace dralip::test
