// The storey wall picture page and the building view page: nothing in the
// text file, the caption and picture item in the graphic page file, the
// scaled rectangle on the printer (recorded), a missing file and a picture
// the decoder rejects.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "common/helpers/language_state.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/chapters/wall_effect/picture_pages.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class PicturePagesTest : public SlabBeamFixture {
protected:
    void TearDown() override {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
        SlabBeamFixture::TearDown();
    }
    // The selection dialog opened on the project's building view, as the
    // engineer opens it: its box shows the picture the page prints.
    static void OpenDialogOnTheView() {
        if (SelectionDialog().Loaded()) SelectionDialog().Unload();
        ShowPrintSelection();
    }
    // A storey picture file of a w x h pixel picture.
    void WriteStoreyPicture(int storey, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = 0; x < w; x += 7) image.setPixel(x, h / 2, qRgb(0, 0, 255));
        testing_support::WriteFile(base + "_Kat" + std::to_string(storey) + ".SGL", PictureToText(image) + "\r\n");
    }
    // The printer output recorded while `run` prints.
    std::vector<print::PrintRecord> Printed(const std::function<void()>& run) {
        auto sink = std::make_unique<print::RecordingSink>();
        print::RecordingSink* recorder = sink.get();
        print::ProgramPrinter().UseSink(std::move(sink));
        Engine.OutputMode = OutputPrinter;
        run();
        // The pictures the page procedures place (x = 20 or 17 mm), not the
        // page strip of the headers.
        std::vector<print::PrintRecord> placed;
        for (const print::PrintRecord& r : recorder->OfKind(gui::DrawKind::Blit))
            if (r.coords[0] >= 17 + Engine.PageOffsetX - 0.01) placed.push_back(r);
        return placed;
    }
    static double Px(double mm) { return mm * kScreenPixelsPerMm; }
};

TEST_F(PicturePagesTest, TheTextFileTakesNeitherPage) {
    WriteStoreyPicture(1, 200, 100);
    const std::string t = PrintText([] {
        StoryWallPicturePage(1);
        PrintBuildingViewPage();
    });
    EXPECT_TRUE(t.empty()) << t;
}

// The graphic page file: the caption at the left position + 15 and one
// picture item; a storey without a file takes no picture number.
TEST_F(PicturePagesTest, TheGraphicPageTakesTheCaptionAndOnePicture) {
    WriteStoreyPicture(2, 300, 150);
    std::int32_t before = 0, after = 0;
    const std::string gpr = PrintGraphic([&] {
        PrintPageHeader(0);
        before = Pages.PicturesLoaded;
        StoryWallPicturePage(1);  // no file
        EXPECT_EQ(Pages.PicturesLoaded, before);
        StoryWallPicturePage(2);
        after = Pages.PicturesLoaded;
    });
    EXPECT_EQ(after, before + 1);
    EXPECT_EQ(Count(gpr, "2. KAT DUVARLARI"), 1);
    EXPECT_EQ(Count(gpr, "1. KAT DUVARLARI"), 0);
    EXPECT_NE(gpr.find("//GifPicture//#" + std::to_string(after)), std::string::npos);
}

// The Part's cases: a picture 300 mm high is drawn 260 mm high and moves
// the line 305 mm, which starts a new page; a small one prints at its
// screen size; a page 170 mm wide keeps the width limit at 160 mm.
TEST_F(PicturePagesTest, ThePrinterScalesThePictureIntoThePage) {
    struct Case {
        int w, h;                 // pixels
        double pageWidth;         // mm
        double drawnW, drawnH;    // mm
    };
    const Case cases[] = {
        {static_cast<int>(Px(100)), static_cast<int>(Px(300)), 198, 0, 260},
        {static_cast<int>(Px(120)), static_cast<int>(Px(80)), 198, 0, 0},
        {static_cast<int>(Px(200)), static_cast<int>(Px(50)), 170, 160, 0},
    };
    for (const Case& c : cases) {
        WriteStoreyPicture(3, c.w, c.h);
        Engine.PageWidthMm = c.pageWidth;
        std::int32_t pages = 0;
        double yAfter = 0;
        const auto blits = Printed([&] {
            PrintPageHeader(1);
            Engine.LineY = 20;
            pages = Engine.PageCounter;
            StoryWallPicturePage(3);
            yAfter = Engine.LineY;
        });
        ASSERT_FALSE(blits.empty());
        const print::PrintRecord& r = blits.back();
        const double w = c.w / kScreenPixelsPerMm, h = c.h / kScreenPixelsPerMm;
        const double drawnW = c.drawnW > 0 ? c.drawnW : c.drawnH > 0 ? w * c.drawnH / h : w;
        const double drawnH = c.drawnH > 0 ? c.drawnH : c.drawnW > 0 ? h * c.drawnW / w : h;
        EXPECT_NEAR(r.coords[2], drawnW, 0.01) << c.w;
        EXPECT_NEAR(r.coords[3], drawnH, 0.01) << c.w;
        if (h > 200) {
            // Too high for the rest of the page: a page before it; 305 mm
            // further down, a page after it.
            EXPECT_EQ(Engine.PageCounter, pages + 2);
        } else {
            EXPECT_NEAR(r.coords[1], 20 + 3 + 5 + Engine.PageOffsetY, 0.01);
            EXPECT_NEAR(yAfter, 20 + 3 + h + 5, 1e-9);
        }
    }
}

// A line the decoder rejects prints the caption alone, never the picture an
// earlier storey left.
TEST_F(PicturePagesTest, ARejectedPicturePrintsItsCaptionWithoutAPicture) {
    WriteStoreyPicture(1, 200, 100);
    testing_support::WriteFile(base + "_Kat2.SGL", "too short\r\n");
    const auto blits = Printed([&] {
        PrintPageHeader(1);
        StoryWallPicturePage(1);
        StoryWallPicturePage(2);
    });
    const std::string gpr = PrintGraphic([] {
        PrintPageHeader(0);
        StoryWallPicturePage(2);
    });
    EXPECT_EQ(Count(gpr, "2. KAT DUVARLARI"), 1);
    EXPECT_EQ(Count(gpr, "//GifPicture//#"), Count(PrintGraphic([] { PrintPageHeader(0); }), "//GifPicture//#"));
    // Storey 1's picture is drawn once, storey 2 draws none.
    int pictures = 0;
    for (const auto& b : blits) pictures += std::abs(b.coords[2] - 200 / kScreenPixelsPerMm) < 0.01;
    EXPECT_EQ(pictures, 1);
}

// The building view: no page without a view; with one, the title and the
// project's picture at its own size, at most 180 mm wide. The dialog's box
// shows the picture scaled to its height (4400 twips, 77.6 mm), never what
// the page takes.
//   945 x 378 px at 3.7795 px/mm: 250.0 x 100.0 mm, wider than 180 mm:
//     r = 180 / 250.0, drawn 180.0 x 72.0 mm.
//   567 x 378 px: 150.0 x 100.0 mm, not wider than 180 mm: drawn so.
TEST_F(PicturePagesTest, TheBuildingViewPageTakesThePictureAtItsOwnSize) {
    PRNSEC& d = SelectionDialog();
    d.CIZ3D.SetVisible(false);
    EXPECT_TRUE(Printed([] { PrintBuildingViewPage(); }).empty());
    // A project without a picture: the dialog shows no view, the page is left out.
    OpenDialogOnTheView();
    EXPECT_FALSE(d.CIZ3D.Visible());
    EXPECT_TRUE(Printed([] { PrintBuildingViewPage(); }).empty());
    struct Case {
        int w, h;               // pixels
        double drawnW, drawnH;  // mm
    } cases[] = {{945, 378, 180.0, 72.0}, {567, 378, 567 / kScreenPixelsPerMm, 378 / kScreenPixelsPerMm}};
    for (const Case& c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = 0; x < c.w; ++x) image.setPixel(x, c.h / 2, qRgb(0, 0, 0));
        ASSERT_TRUE(image.save(QString::fromStdString(base + ".BMP"), "BMP"));
        OpenDialogOnTheView();
        ASSERT_TRUE(d.CIZ3D.Visible());
        const auto blits = Printed([] { PrintBuildingViewPage(); });
        ASSERT_FALSE(blits.empty()) << c.w;
        EXPECT_NEAR(blits.back().coords[0], 17 + Engine.PageOffsetX, 0.01) << c.w;
        EXPECT_NEAR(blits.back().coords[2], c.drawnW, 0.01) << c.w;
        EXPECT_NEAR(blits.back().coords[3], c.drawnH, 0.01) << c.w;
        // The graphic page file keeps the picture itself under its number.
        std::int32_t n = 0;
        const std::string gpr = PrintGraphic([&] {
            PrintBuildingViewPage();
            n = Pages.PicturesLoaded;
            EXPECT_EQ(Pages.GifPicture[static_cast<std::size_t>(n)].width(), c.w);
        });
        EXPECT_NE(gpr.find("YAPI 3D G"), std::string::npos);
    }
    d.CIZ3D.SetVisible(false);
}

// The printed page itself: the line across the 250 mm picture runs 180 mm
// on the paper.
TEST_F(PicturePagesTest, TheRenderedBuildingViewIs180MillimetresWide) {
    QImage image(945, 378, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 187; y <= 191; ++y)
        for (int x = 0; x < 945; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(image.save(QString::fromStdString(base + ".BMP"), "BMP"));
    OpenDialogOnTheView();
    PRNSEC& d = SelectionDialog();
    ASSERT_TRUE(d.CIZ3D.Visible());
    const std::string pdf = dir.File("view.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    PrintBuildingViewPage();
    print::ProgramPrinter().EndDoc();
    d.CIZ3D.SetVisible(false);
    const std::string png = dir.File("view");
    CommandOutput("pdftoppm -f 1 -l 1 -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE")) page.save(QString::fromUtf8(keep));
    // The longest dark run of a row (10 pixels a millimetre) below the page
    // header's rules, where the picture stands.
    int best = 0;
    for (int y = 300; y < std::min(page.height(), 1500); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    EXPECT_NEAR(best / 10.0, 180.0, 1.0);
}

}  // namespace
}  // namespace dralip::test
