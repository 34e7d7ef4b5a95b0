// The mode-shape graphs: peaks per storey and probes of the printed page.

#include <QImage>

#include <filesystem>

#include "dralip/chapters/seismic/mode_shapes.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;


// Shapes of X set by hand: three rows, two of them at storey 2.
TEST_F(SeismicFixture, PeakOfAStoreyIsItsLargestOrdinateWithItsSign) {
    model::Model.StoreyCount = 2;
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 3;
    s.DiaphragmStorey[1] = 1;
    s.DiaphragmStorey[2] = 2;
    s.DiaphragmStorey[3] = 2;
    auto& x = s.Directions[0];
    x.Count = 2;
    x.Shapes = {{}, {0, 0.2, 0.5, -0.8}, {0, -0.1, 0.6, -0.6}};
    const seismic::ModePeakTable peak = seismic::ModeShapePeaks(0);
    EXPECT_DOUBLE_EQ(peak[1][1], 0.2);
    EXPECT_DOUBLE_EQ(peak[2][1], -0.8);   // the larger magnitude, with its sign
    EXPECT_DOUBLE_EQ(peak[2][2], 0.6);    // equal magnitudes: the first row keeps it
    EXPECT_DOUBLE_EQ(peak[0][1], 2);      // the last storey that set a peak
    EXPECT_DOUBLE_EQ(peak[3][0], 2);      // row 3 set a peak of storey 2
    EXPECT_DOUBLE_EQ(peak[1][3], 0);      // modes without shapes stay 0
}

// Storey rows past the table still give their storey's peak.
TEST_F(SeismicFixture, RowsPastTheTableStillCount) {
    model::Model.StoreyCount = 1;
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 200;
    auto& x = s.Directions[0];
    x.Count = 1;
    x.Shapes.assign(2, std::vector<double>(201, 0.0));
    for (long r = 1; r <= 200; ++r) s.DiaphragmStorey[r] = 1;
    x.Shapes[1][180] = 0.9;
    const seismic::ModePeakTable peak = seismic::ModeShapePeaks(0);
    EXPECT_DOUBLE_EQ(peak[1][1], 0.9);
    EXPECT_EQ(peak.size(), static_cast<std::size_t>(seismic::PeakTableSize));
}

// The demo project printed to a PDF: the axes, the storey circles and the
// empty space beside them where the hand-worked layout puts them.
//   A4 with 5 mm margins: page width 200, page bottom 287; three modes per
//   direction: h = floor(200 / 4) = 50; the title line leaves y0 = 15 + 3 + 10
//   = 28; v = round(floor((287 - 28 - 50) / 3) / 2) = round(34.5) = 34.
//   X: B = 28 - 40 = -12, T = B + 28 + 15 = 31, G = T + 3 v = 133.
//   Y: B = 28 + (287 - 28) / 2 - 40 = 117.5, T = 160.5, G = 262.5.
TEST_F(SeismicFixture, ModeShapePageProbes) {
    const std::string pdf = dir.File("MODES.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    ASSERT_EQ(Engine.PageWidthMm, 200);
    ASSERT_EQ(Engine.UsablePageHeight, 287);
    int page = 0;
    for (int p = 1; p <= 20 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null").find("MOD GRAF") !=
            std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("modes");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    // Page millimetres to pixels: 10 per mm, the 5 mm margin added.
    const auto darkest = [&](double x, double y) {
        int best = 255;
        const int cx = static_cast<int>((5 + x) * 10), cy = static_cast<int>((5 + y) * 10);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) best = std::min(best, qGray(image.pixel(cx + dx, cy + dy)));
        return best;
    };
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    };
    const Probe probes[] = {
        {50, 116, true, "X axis of mode 1 between storeys 1 and 2"},
        {100, 116, true, "X axis of mode 2"},
        {150, 116, true, "X axis of mode 3"},
        {47, 116, false, "left of the X axis of mode 1"},
        {49, 65, true, "left edge of the circle of storey 2, mode 1 (X)"},
        {50, 245.5, true, "Y axis of mode 1 between storeys 1 and 2"},
        {47, 245.5, false, "left of the Y axis of mode 1"},
        {200 - 5, 116, false, "no fourth graph"},
    };
    for (const Probe& p : probes) {
        if (p.ink) EXPECT_LT(darkest(p.x, p.y), 160) << p.what;
        else EXPECT_GT(darkest(p.x, p.y), 240) << p.what;
    }
}

TEST_F(SeismicFixture, ModeShapeGoldenFile) { ExpectGolden(PrintGraphic(seismic::PrintModeShapes), "modes_tr.GPR"); }

}  // namespace
}  // namespace dralip::test
