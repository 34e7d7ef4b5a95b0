/*
 * Writes text through the different sheet writers and checks position, font, character set and the
 * settings left on the picture. The writers find their target in SheetHost, so a test swaps a
 * picture by changing a pointer there, and scales and drawing limits come from the same place.
 * Some take their mode or decimals by reference and change them, so such a variable is set again
 * before it is reused. Diagram labels differ: they are only stored in Sheets, without any drawing.
 */
#include "virmon/sheets/sheet_text.h"

#include <gtest/gtest.h>

#include "platform/gui/fonts.h"
#include "sheet_fixture.h"

namespace {

using sheettest::SheetTest;
using virmon::SheetHost;
using virmon::Sheets;

class SheetTextTest : public SheetTest {
protected:
    gui::DrawRecord LastText(const gui::DrawRecorder& r) {
        auto t = r.OfKind(gui::DrawKind::Text);
        EXPECT_FALSE(t.empty());
        // Calling back() on an empty vector is undefined, so a missing text is reported as a
        // failure and a blank record is returned instead.
        return t.empty() ? gui::DrawRecord{} : t.back();
    }
    // Counts the pixels that differ from the background, which is a measure of how heavy a text
    // looks.
    int InkCount(const gui::Picture& p) {
        int n = 0;
        for (int y = 0; y < p.PixelHeight(); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) != p.BackColor()) ++n;
        return n;
    }
};

TEST_F(SheetTextTest, SmallTextFollowsTheScreenScaleRule) {
    struct Case {
        float scale;
        double points;
    };
    // Only a scale of exactly 1 gives 7 points; 0.999 already gives 6, just as 1.25 does. The
    // height above the point stays 7 pixels in these cases.
    for (const Case c : {Case{1.0f, 7}, Case{1.25f, 6}, Case{0.999f, 6}}) {
        SheetHost.ScreenScale = c.scale;
        virmon::DrawSmallText("Ab", 30, 40, 14);
        EXPECT_EQ(result.FontSize(), gui::RealisedFontSize(c.points)) << c.scale;
        const gui::DrawRecord t = LastText(resultRec);
        EXPECT_EQ(t.coords, (std::vector<double>{30, 33}));  // 7 pixels above the point
        EXPECT_EQ(t.font, "Tahoma");
        EXPECT_EQ(t.colour, gui::QBColor(14));
    }
    EXPECT_EQ(result.FontCharset(), 162);
    EXPECT_EQ(result.ForeColor(), gui::QBColor(14));
}

TEST_F(SheetTextTest, CharacterSetRulePerWriter) {
    common::Language.EnglishFlag = 1;
    // Set to 0 first, so that an earlier 162 cannot hide whether the writer changes it. With
    // EnglishFlag at 1 the bold label leaves the character set alone, but the small text sets 162
    // regardless.
    plan.SetFontCharset(0);
    virmon::DrawBoldLabel("X", 10, 20, 15);
    EXPECT_EQ(plan.FontCharset(), 0);
    EXPECT_FALSE(plan.FontBold());  // bold only while drawing
    EXPECT_EQ(LastText(planRec).coords, (std::vector<double>{10, 10}));
    result.SetFontCharset(0);
    virmon::DrawSmallText("X", 10, 20, 15);
    EXPECT_EQ(result.FontCharset(), 162);
    common::Language.EnglishFlag = 0;
    virmon::DrawBoldLabel("X", 10, 20, 15);
    EXPECT_EQ(plan.FontCharset(), 162);
}

TEST_F(SheetTextTest, ClippedWritersKeepToTheDrawingArea) {
    struct Case {
        double x, y;
        bool drawn;
    };
    SheetHost.DrawAreaHeight = 150;
    // The left limit lets a text start up to 20 pixels outside, so -20 is drawn and -21 is not.
    // The lower limit is DrawAreaHeight itself: 150 is drawn, 151 is dropped.
    for (const Case c : {Case{-20, 50, true}, Case{-21, 50, false}, Case{50, 150, true}, Case{50, 151, false},
                         Case{196, 50, false}, Case{50, -1, false}}) {
        resultRec.Clear();
        virmon::DrawSymbolText("a", c.x, c.y, 10, 9);
        EXPECT_EQ(resultRec.Count(gui::DrawKind::Text), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    }
    resultRec.Clear();
    // This writer has no such margin on the left: -1 is dropped and 0 is drawn, so one record
    // remains from the two calls.
    virmon::DrawArialText("a", -1, 50, 10, 9, 0);
    virmon::DrawArialText("a", 0, 50, 10, 9, 1);
    ASSERT_EQ(resultRec.Count(gui::DrawKind::Text), 1u);
    EXPECT_EQ(LastText(resultRec).coords, (std::vector<double>{0, 41}));
    EXPECT_FALSE(result.FontBold());
}

TEST_F(SheetTextTest, ScaledTextSizeByDetailScale) {
    SheetHost.ScreenScale = 1.25f;
    SheetHost.DetailScale = 100;
    virmon::DrawScaledText("x", 10, 50, 0);
    // The size is divided by the screen scale: 8 / 1.25 = 6.4 points.
    EXPECT_EQ(result.FontSize(), gui::RealisedFontSize(8 / 1.25));
    EXPECT_EQ(LastText(resultRec).coords, (std::vector<double>{10, 42}));
    // The limit of 100 is inclusive: just below it the text sits 7 pixels above the point instead
    // of 8.
    SheetHost.DetailScale = 99.9;
    virmon::DrawScaledText("x", 10, 50, 0);
    EXPECT_EQ(LastText(resultRec).coords, (std::vector<double>{10, 43}));
}

TEST_F(SheetTextTest, TextOutFontDecodesTheMode) {
    int32_t mode = 5;
    virmon::TextOutFont("Table", 3, 4, mode);
    // The font choice is taken out of the mode and the rest is written back: 5 and 3 both return
    // as 1, and 6 returns as 2.
    EXPECT_EQ(mode, 1);
    gui::DrawRecord t = LastText(resultRec);
    EXPECT_EQ(t.font, "Tahoma");
    EXPECT_EQ(t.coords, (std::vector<double>{14, 44}));
    EXPECT_EQ(result.FontSize(), gui::RealisedFontSize(8));
    EXPECT_FALSE(result.FontBold());

    mode = 3;
    virmon::TextOutFont("Table", 3, 4, mode);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(LastText(resultRec).font, "Courier Zov");
    EXPECT_EQ(result.FontSize(), gui::RealisedFontSize(9));

    virmon::TextOutFont("Table", 3, 4, 0);
    EXPECT_EQ(LastText(resultRec).font, "Microsoft Sans Serif");
    int32_t six = 6;
    virmon::TextOutFont("Table", 3, 4, six);
    EXPECT_EQ(six, 2);
    EXPECT_EQ(LastText(resultRec).font, "Tahoma");
}

TEST_F(SheetTextTest, TextOutFontDrawsOddModesBold) {
    gui::Picture a(200, 40), b(200, 40);
    sheettest::PreparePicture(a, 0);
    sheettest::PreparePicture(b, 0);
    a.SetForeColor(gui::RGB(255, 255, 255));
    b.SetForeColor(gui::RGB(255, 255, 255));
    SheetHost.ResultPictures[0] = &a;
    virmon::TextOutFont("WWWWWW", 2, 2, 4);
    SheetHost.ResultPictures[0] = &b;
    virmon::TextOutFont("WWWWWW", 2, 2, 5);
    // Bold is off again after the call, so it cannot be read from the picture's font; the same
    // text simply has to cover more pixels in mode 5 than in mode 4.
    EXPECT_GT(InkCount(b), InkCount(a));
}

TEST_F(SheetTextTest, NumberTextRightAlignedInItsField) {
    int32_t decimals = 2;
    virmon::DrawNumberText(3.14159, 10, 5, 8, decimals);
    gui::DrawRecord t = LastText(resultRec);
    EXPECT_EQ(t.text, "3.14");
    EXPECT_EQ(t.coords, (std::vector<double>{102, 58}));
    EXPECT_EQ(t.font, "Courier Zov");

    decimals = -2;
    virmon::DrawNumberText(3.14159, 10, 5, 8, decimals);
    // A negative count is turned positive in the caller's variable, and the text is the same as
    // with 2.
    EXPECT_EQ(decimals, 2);
    EXPECT_EQ(LastText(resultRec).text, "3.14");

    virmon::DrawNumberText(3.14159, 10, 5, 8, 0);
    EXPECT_EQ(LastText(resultRec).text, "3");
    // A field without room for optional digits still writes the number.
    virmon::DrawNumberText(12.5, 1, 1, 2, 2);
    // The text is five characters long in a field of two; it is neither cut nor stripped of its
    // decimals.
    EXPECT_EQ(LastText(resultRec).text, "12.50");
}

TEST_F(SheetTextTest, TitleLeavesTheSheetFont) {
    result.SetForeColor(gui::QBColor(3));
    virmon::PrintOnPicture("TITLE");
    const gui::DrawRecord t = LastText(resultRec);
    EXPECT_EQ(t.coords, (std::vector<double>{20, 3}));
    EXPECT_EQ(t.colour, gui::RGB(240, 66, 74));
    // The title's own font does not stay: the picture ends up with the plain 8-point font. The
    // title colour does stay, and the QBColor(3) set before is not restored.
    EXPECT_EQ(result.FontName(), "Microsoft Sans Serif");
    EXPECT_EQ(result.FontSize(), gui::RealisedFontSize(8));
    EXPECT_FALSE(result.FontBold());
    EXPECT_EQ(result.ForeColor(), gui::RGB(240, 66, 74));
}

TEST_F(SheetTextTest, ToolBarTextsLeaveBoldOn) {
    gui::Picture tool(100, 100);
    sheettest::PreparePicture(tool, gui::RGB(255, 255, 255));
    gui::DrawRecorder rec;
    tool.AttachRecorder(&rec);
    SheetHost.Tool3Surface = &tool;
    virmon::Tool3Text("Opt", 12, 30, 1);
    ASSERT_EQ(rec.Count(gui::DrawKind::Text), 1u);
    // The text top lies 8 pixels above the given point, 30 - 8 = 22.
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Text)[0].coords, (std::vector<double>{12, 22}));
    EXPECT_TRUE(tool.FontBold());
    EXPECT_EQ(tool.FontCharset(), 162);
    tool.AttachRecorder(nullptr);
}

TEST_F(SheetTextTest, WritersWithoutTheirPictureDoNothing) {
    SheetHost.Tool1Picture = nullptr;
    SheetHost.ResultPictures[0] = nullptr;
    virmon::DrawTool1Text("x", 1, 1, 0);
    virmon::DrawSmallText("x", 1, 1, 0);
    virmon::PrintOnPicture("x");
    int32_t mode = 5;
    virmon::TextOutFont("x", 1, 1, mode);
    // The mode is decoded even though there is no picture to draw on, so the caller sees the same
    // change as in a normal call.
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(resultRec.Records().size(), 0u);
}

TEST_F(SheetTextTest, DiagramLabelsArePaddedAndBounded) {
    virmon::AddDiagramLabel("ABCDEFGHIJKLMNOPQ", 10.5, 20.4, 12, 9);
    virmon::AddDiagramLabel("abc", 1, 2, 3, 4);
    EXPECT_EQ(Sheets.DiagramLabelCount, 2);
    // Texts have a fixed length of 15: the 17 letters lose their last two, and a short text is
    // filled with blanks. Labels are stored from index 1.
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelText, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelX, 10);  // 10.5 rounds to even
    EXPECT_EQ(Sheets.DiagramLabels[1].LabelY, 20);
    EXPECT_EQ(Sheets.DiagramLabels[2].LabelText, "abc            ");
    EXPECT_EQ(resultRec.Records().size(), 0u);  // nothing drawn

    // Starts at 3 because two labels are already stored, so LabelX equals the index of its slot.
    for (int i = 3; i <= 5000; ++i) virmon::AddDiagramLabel("x", i, 0, 0, 8);
    EXPECT_EQ(Sheets.DiagramLabelCount, 5000);
    EXPECT_EQ(Sheets.DiagramLabels[5000].LabelX, 5000);
    // The list is full at 5000; a further label is dropped without an error, and the last one
    // keeps its values.
    virmon::AddDiagramLabel("over", 1, 1, 1, 1);
    EXPECT_EQ(Sheets.DiagramLabelCount, 5000);
    EXPECT_EQ(Sheets.DiagramLabels[5000].LabelX, 5000);
}

}  // namespace
