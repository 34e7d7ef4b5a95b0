// The page primitives on the printer (the branch of the PDF output): what
// each draws, where, and the printer state it leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"

namespace dralip::test {
namespace {

using gui::DrawKind;

class PrimitivesPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine = PrintEngineState{};
        Engine.OutputMode = OutputPrinter;
        Engine.PageWidthMm = 200;
        Engine.UsablePageHeight = 287;
        Engine.PageOffsetX = 2;
        Engine.PageOffsetY = 3;
        Engine.PrinterFontName = "Courier ZOV";
        Engine.PrinterFontCharset = 162;
        auto sink = std::make_unique<print::RecordingSink>();
        recorder = sink.get();
        print::Printer& p = print::ProgramPrinter();
        p.UseSink(std::move(sink));
        p.SetScaleMode(print::ScaleMillimeters);
        // Lines in their own colours (the report set-up draws them black).
        p.SetDrawMode(print::DrawModeCopyPen);
        p.SetDrawStyle(0);
        p.SetDrawWidth(1);
        p.SetFillStyle(1);
        p.SetFillColor(0x00FFFF);
        p.SetFontName("Courier ZOV");
    }
    void TearDown() override {
        print::ProgramPrinter().KillDoc();
        print::ProgramPrinter().UsePdfFile(std::string(::testing::TempDir()) + "/unused.pdf");
    }
    print::RecordingSink* recorder = nullptr;
};

TEST_F(PrimitivesPrinterTest, LineKindsDrawShiftedByTheOffsetsAndLeaveTheSolidStyle) {
    struct Case {
        int kind;
        int style;
        bool drawn;
        DrawKind shape;
    };
    // (10, 20)-(30, 40) with the offsets 2 and 3: (12, 23)-(32, 43).
    const Case cases[] = {
        {-1, 1, true, DrawKind::Line},      {-2, 3, true, DrawKind::Box}, {5, 0, true, DrawKind::FilledBox},
        {0, 2, false, DrawKind::Line},      {-4, 0, false, DrawKind::Line},
        {-3, 101, false, DrawKind::Line},   // a picture placement draws nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::size_t before = recorder->Records().size();
        PrintLineSegment(10, 20, 30, 40, 12, c.kind, 0.3, c.style);
        EXPECT_EQ(print::ProgramPrinter().DrawStyle(), 0);
        if (!c.drawn) {
            EXPECT_EQ(recorder->Records().size(), before);
            continue;
        }
        ASSERT_EQ(recorder->Records().size(), before + 1);
        const print::PrintRecord& r = recorder->Records().back();
        EXPECT_EQ(r.kind, c.shape);
        EXPECT_EQ(r.coords, (std::vector<double>{12, 23, 32, 43}));
        EXPECT_EQ(r.colour, QColor(255, 0, 0));  // palette 12, light red
        EXPECT_EQ(r.style, c.style);
        // the width is the graphic file's only: one printer dot of 600 a inch
        EXPECT_NEAR(r.widthMm, 25.4 / 600, 1e-9);
    }
}

TEST_F(PrimitivesPrinterTest, ACircleLeavesItsLineStyleForTheNextLine) {
    // Centre (50, 60) + offsets: (52, 63), radius 20, palette 8 dark grey,
    // filled (-1) in the fill colour &H00FFFF (red 255, green 255, blue 0).
    PrintCircle(50, 60, 20, 8, -1, 1, 2);
    ASSERT_EQ(recorder->Records().size(), 1u);
    const print::PrintRecord& c = recorder->Records()[0];
    EXPECT_EQ(c.kind, DrawKind::Circle);
    EXPECT_EQ(c.coords, (std::vector<double>{52, 63, 20, 20}));
    EXPECT_EQ(c.colour, QColor(128, 128, 128));
    EXPECT_EQ(c.style, print::StyleDot);
    EXPECT_EQ(c.fillStyle, 0);
    EXPECT_EQ(c.fillColour, QColor(255, 255, 0));
    print::Printer& p = print::ProgramPrinter();
    EXPECT_EQ(p.DrawStyle(), 2);
    EXPECT_EQ(p.DrawWidth(), 1);
    EXPECT_EQ(p.FillStyle(), 1);
    // A line of style 0 keeps the circle's dots, then puts the style back.
    PrintLineSegment(0, 0, 10, 0, 0, -1, 0, 0);
    PrintLineSegment(0, 5, 10, 5, 0, -1, 0, 0);
    ASSERT_EQ(recorder->Records().size(), 3u);
    EXPECT_EQ(recorder->Records()[1].style, print::StyleDot);
    EXPECT_EQ(recorder->Records()[2].style, print::StyleSolid);
    // A circle of width 3 is drawn 3 dots wide, and the width goes back to 1.
    PrintCircle(50, 60, 5, 0, -1, 3, 0);
    EXPECT_NEAR(recorder->Records().back().widthMm, 3 * 25.4 / 600, 1e-9);
    EXPECT_EQ(p.DrawWidth(), 1);
    // A picture placement after a dotted circle: nothing drawn, solid again.
    PrintCircle(50, 60, 5, 0, -1, 1, 2);
    const std::size_t drawn = recorder->Records().size();
    PrintLineSegment(40, 20, 0, 0, 0, -3, 0, 30);
    EXPECT_EQ(recorder->Records().size(), drawn);
    EXPECT_EQ(p.DrawStyle(), 0);
}

TEST_F(PrimitivesPrinterTest, ASmallTextStandsTwoMillimetresAboveItsPointInCalibriFive) {
    PrintSmallTextAt("A1", 10, 20);
    ASSERT_EQ(recorder->Records().size(), 1u);
    const print::PrintRecord& t = recorder->Records()[0];
    EXPECT_EQ(t.kind, DrawKind::Text);
    // (10 + 2, 20 - 2 + 3)
    EXPECT_EQ(t.coords, (std::vector<double>{12, 21}));
    EXPECT_EQ(t.text, "A1");
    EXPECT_EQ(t.font.name, "Calibri");
    EXPECT_EQ(t.font.size, 5);
    print::Printer& p = print::ProgramPrinter();
    EXPECT_EQ(p.FontName(), "Courier ZOV");
    EXPECT_EQ(p.FontCharset(), 162);
    EXPECT_EQ(p.FontSize(), 5);
}

}  // namespace
}  // namespace dralip::test
