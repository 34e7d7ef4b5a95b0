// The printed pushover curve: its ticks for a last step of 0.25 m and
// 300 t, the band it keeps when it draws nothing, and the drawn page read
// back from the PDF.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "dralip/performance/nonlinear/pushover_curve.h"
#include "model/results/seismic_results.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;

class PushoverCurveOnDemo : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        saved = model::SeismicResults.PushoverX;
        // Ten steps along a bilinear curve ending at d = 0.25 m, Vb = 300 t.
        model::PushoverList& l = model::SeismicResults.PushoverX;
        l.Count = 10;
        for (int i = 1; i <= 10; ++i) {
            l.Steps[i].C3 = 0.025 * i;
            l.Steps[i].C2 = i <= 4 ? 62.5 * i : 250 + (i - 4) * 50 / 6.0;
        }
    }
    void TearDown() override {
        model::SeismicResults.PushoverX = saved;
        SlabBeamFixture::TearDown();
    }
    model::PushoverList saved;
};

TEST_F(PushoverCurveOnDemo, TicksOfTheLastStep) {
    common::Language.EnglishFlag = 1;
    const std::string page = PrintGraphic([] {
        Engine.LineY = 40;
        PrintPushoverCurve(1);
        EXPECT_DOUBLE_EQ(Engine.LineY, 40 + 85 + 5);
    });
    for (const char* tick : {"0.025", "0.05", "0.075", "0.1", "0.125", "0.15", "0.175", "0.2", "0.225", "0.25"})
        EXPECT_NE(page.find(std::string("\r\n") + tick + "\r\n"), std::string::npos) << tick;
    for (const char* tick : {"50", "100", "150", "200", "250", "300"})
        EXPECT_NE(page.find(std::string("\r\n") + tick + "\r\n"), std::string::npos) << tick;
    EXPECT_NE(page.find("X DIR.NONLINEAR PUSHING CURVE"), std::string::npos);
    EXPECT_EQ(PushoverCurveChart.X0, 20);
    EXPECT_EQ(PushoverCurveChart.Y0, 45);
    // Ten curve segments in blue, width 2: "x1,y1,x2,y2,1,-1,20,0" records.
    EXPECT_EQ(Count(page, ",1,-1,20,0,0\r\n"), 10);
    // The last step lands 140 mm right of the y axis and 60 mm above the x axis.
    EXPECT_NE(page.find(",1600,650,1,-1,20,0,0"), std::string::npos) << page;
}

TEST_F(PushoverCurveOnDemo, NothingDrawnKeepsTheBand) {
    Engine.OutputMode = OutputTextFile;
    Engine.LineY = 40;
    PrintPushoverCurve(1);
    EXPECT_EQ(Engine.LineY, 40);  // text file: nothing, y unchanged
    const std::string page = PrintGraphic([] {
        Engine.LineY = 40;
        PrintPushoverCurve(3);  // no such direction
        EXPECT_EQ(Engine.LineY, 125);
        model::SeismicResults.PushoverX.Count = 1;  // one step only
        PrintPushoverCurve(1);
        EXPECT_EQ(Engine.LineY, 210);
    });
    EXPECT_EQ(page.find("PUSHING CURVE"), std::string::npos);
}

// The curve on a PDF page: blue curve pixels and grey grid pixels where the
// chart lies, read back by pdftotext and pdftoppm.
TEST_F(PushoverCurveOnDemo, PrintedToPdf) {
    RegisterChapter("PrintRetrofitChapters", [](double) {
        Engine.LineY += 3;
        PrintPushoverCurve(1);
    });
    common::Language.EnglishFlag = 1;
    const std::string pdf = dir.File("curve.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 4, message)) << message;
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("NONLINEAR PUSHING CURVE"), std::string::npos) << text;
    EXPECT_NE(text.find("0.175"), std::string::npos);
    // The first page as a PPM at 50 dpi: the blue curve and the grey grid
    // lie in the upper third of the page, nothing of them below.
    const std::string ppm = dir.File("curve");
    CommandOutput("pdftoppm -r 50 -f 1 -l 1 -singlefile '" + pdf + "' '" + ppm + "' 2>&1");
    std::ifstream in(ppm + ".ppm", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    ASSERT_EQ(magic, "P6");
    const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * h * 3);
    int blueTop = 0, blueBelow = 0, greyTop = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(pixels.data()) + 3 * (static_cast<std::size_t>(y) * w + x);
            const bool blue = p[2] > p[0] + 40 && p[2] > p[1] + 40;
            const bool grey = p[0] == p[1] && p[1] == p[2] && p[0] > 150 && p[0] < 230;
            if (blue) ++(y < h / 3 ? blueTop : blueBelow);
            if (grey && y < h / 3) ++greyTop;
        }
    EXPECT_GT(blueTop, 40);
    EXPECT_EQ(blueBelow, 0);
    EXPECT_GT(greyTop, 200);
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace dralip::test
