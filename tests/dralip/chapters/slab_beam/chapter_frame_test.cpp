// The frame of the member chapters: page breaks of the chapter's own, the
// head repeated on each new page, the text file as one run.

#include "dralip/chapters/slab_beam/chapter_frame.h"

#include "dralip/engine/chapter_index.h"
#include "dralip/engine/page_header.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using slab_beam::ChapterFrame;

class ChapterFrameTest : public SlabBeamFixture {
protected:
    ChapterFrame Table() {
        ChapterFrame f;
        f.Title = "  FRAME TITLE";
        f.HeadLines = {slab_beam::TopRule(" ", {4, 6}), " ¡ no ¡ val  ¡", slab_beam::SeparatorRule(" ", {4, 6})};
        f.Bottom = slab_beam::BottomRule(" ", {4, 6});
        return f;
    }
    void Rows(ChapterFrame& f, int n) {
        f.PrintHead();
        for (int i = 1; i <= n; ++i) {
            f.BreakTest(10);
            f.Line(" ¡" + std::string(4 - std::to_string(i).size(), ' ') + std::to_string(i) + "¡ row  ¡");
        }
        f.Close();
    }
};

TEST_F(ChapterFrameTest, RulesStandUnderTheCellBorders) {
    EXPECT_EQ(slab_beam::TopRule(" ", {2, 3}), " \xDA\xC4\xC4\xC2\xC4\xC4\xC4\xBF");
    EXPECT_EQ(slab_beam::SeparatorRule("", {1, 1}), "\xC3\xC4\xC5\xC4\xB4");
    EXPECT_EQ(slab_beam::BottomRule("", {2}), "\xC0\xC4\xC4\xD9");
}

TEST_F(ChapterFrameTest, GraphicPagesRepeatTheHeadAndCloseEachPage) {
    const std::string gpr = PrintGraphic([&] {
        PrintPageHeader(0);
        ChapterFrame f = Table();
        Rows(f, 150);
    });
    // Head down to 27 mm, rows 3 mm apart, break past 275 mm: 83 rows on
    // the first page, the rest on the second.
    const int titles = Count(gpr, "FRAME TITLE");
    EXPECT_EQ(titles, 2);
    EXPECT_EQ(Count(gpr, "\xC0\xC4\xC4\xC4\xC4\xC1"), titles);   // a bottom rule per page
    EXPECT_EQ(Count(gpr, "\xDA\xC4\xC4\xC4\xC4\xC2"), titles);   // and a head
    // Every row once, none lost at a break.
    for (const int i : {1, 82, 83, 84, 150}) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(Count(gpr, "\xA1" + std::string(4 - n.size(), ' ') + n + "\xA1 row"), 1) << i;
    }
}

TEST_F(ChapterFrameTest, TextFileIsOneRunWithOneHead) {
    const std::string prn = PrintText([&] {
        PrintPageHeader(0);
        ChapterFrame f = Table();
        Rows(f, 150);
    });
    EXPECT_EQ(Count(prn, "FRAME TITLE"), 1);
    EXPECT_EQ(Count(prn, "\xC0\xC4"), 1);
    const auto lines = Lines(prn);
    ASSERT_EQ(lines.size(), 5u + 150u);
    EXPECT_EQ(lines[0], "  FRAME TITLE");
    EXPECT_EQ(lines.back(), " \xC0\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
}

TEST_F(ChapterFrameTest, BreakOnlyWhenStrictlyPastTheMargin) {
    PrintGraphic([&] {
        PrintPageHeader(0);
        ChapterFrame f = Table();
        Engine.LineY = Engine.UsablePageHeight - 10;
        EXPECT_FALSE(f.BreakTest(10));
        Engine.LineY += 0.01;
        EXPECT_TRUE(f.BreakTest(10));
        // The new page starts with its head: title, top rule, names, separator.
        EXPECT_DOUBLE_EQ(Engine.LineY, 15 + 3 + 3 * 3);
    });
}

TEST_F(ChapterFrameTest, StartPageOnlyOutsideTheTextFile) {
    Engine.OutputMode = OutputTextFile;
    Engine.PageCounter = 4;
    ChapterFrame::StoreStartPage(10);
    EXPECT_EQ(ChapterIndexList[10].StartPage, 0);
    Engine.OutputMode = OutputGraphicFile;
    ChapterFrame::StoreStartPage(10);
    EXPECT_EQ(ChapterIndexList[10].StartPage, 4);
}

}  // namespace
}  // namespace dralip::test
