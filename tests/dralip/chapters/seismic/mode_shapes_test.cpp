// The mode-shape graphs: peaks per storey and probes of the printed page.

#include <QImage>

#include <filesystem>

#include "dralip/chapters/seismic/mode_shapes.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "platform/print/printer.h"
#include "platform/print/recording_sink.h"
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

// One mode of X drawn on the printer from peaks set by hand (one storey row
// per storey, no second mode, so each difference is the peak itself): the
// storey circles, the segments of the polyline and the side of each text.
class ModeShapeDrawingTest : public SeismicFixture {
protected:
    struct Drawn {
        int circles = 0;
        std::vector<double> offsets;  // text x less the end of its segment
        std::vector<std::string> texts;
    };
    // rows[r - 1] = {storey, ordinate}; the Y direction keeps the same rows.
    Drawn Draw(int storeys, const std::vector<std::pair<int, double>>& rows, int trimming) {
        model::Model.StoreyCount = static_cast<std::int16_t>(storeys);
        model::SeismicResultsState& s = model::SeismicResults;
        s.ModesPerDirection = 1;
        s.DiaphragmCount = static_cast<std::int32_t>(rows.size());
        for (auto& set : s.Directions) {
            set.Count = 1;
            set.Shapes.assign(2, std::vector<double>(rows.size() + 1, 0.0));
        }
        for (std::size_t r = 1; r <= rows.size(); ++r) {
            s.DiaphragmStorey[static_cast<long>(r)] = rows[r - 1].first;
            for (auto& set : s.Directions) set.Shapes[1][r] = rows[r - 1].second;
        }
        seismic::ChapterInputs.PerStoreyFactorsOption = trimming;
        auto sink = std::make_unique<print::RecordingSink>();
        print::RecordingSink* recorder = sink.get();
        print::ProgramPrinter().UseSink(std::move(sink));
        Engine.OutputMode = OutputPrinter;
        seismic::PrintModeShapes();
        // The X graph of mode 1 (x = h = floor(200 / 2) = 100) lies between
        // the top T and the ground G of its axis, N v long; the Y graph is
        // below it.
        const double y0 = Engine.LineY, oy = Engine.PageOffsetY;
        const double v = std::nearbyint(std::floor((Engine.UsablePageHeight - y0 - 50) / storeys) / 2);
        const double T = y0 - 40 + y0 + 15 + oy, G = T + storeys * v;
        const auto inGraph = [&](double, double py) { return py >= T - 0.01 && py <= G + 0.01; };
        Drawn d;
        double segmentEnd = 0;
        for (const print::PrintRecord& r : recorder->Records()) {
            const auto& c = r.coords;
            if (r.kind == gui::DrawKind::Circle && inGraph(c[0], c[1])) ++d.circles;
            if (r.kind == gui::DrawKind::Line && inGraph(c[0], c[1]) && inGraph(c[2], c[3]) && std::fabs(std::fabs(c[1] - c[3]) - v) < 0.01)
                segmentEnd = c[2];
            // The ordinates are the small texts (size 5) of the graph.
            if (r.kind == gui::DrawKind::Text && inGraph(c[0], c[1] + 2) && r.font.size == 5) {
                d.offsets.push_back(c[0] - segmentEnd);
                d.texts.push_back(r.text);
            }
        }
        print::ProgramPrinter().UsePdfFile(dir.File("unused.pdf"));
        return d;
    }
};

// Ordinates x 100 of 10.0 and 0 < a <= 10 write their text 1 to the right
// of the point; 10.05 (above 10) and -10 (-10 <= a <= 0) 4 to the left;
// -10.05 (below -10) 1 to the right again.
TEST_F(ModeShapeDrawingTest, TextSideFollowsTheOrdinate) {
    const Drawn d = Draw(4, {{1, 0.1}, {2, 0.1005}, {3, -0.1}, {4, -0.1005}}, 0);
    EXPECT_EQ(d.circles, 4);
    ASSERT_EQ(d.offsets.size(), 4u);
    const double expected[] = {1, -4, -4, 1};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(d.offsets[k], expected[k], 0.01) << d.texts[k];
    EXPECT_EQ(d.texts[0], "10.0");
    EXPECT_EQ(d.texts[2], "-10.0");
}

// A zero ordinate ends the polyline at storey k only when the marker of
// row k is below k. Row 1 at storey 1 (0.05), row 2 at storey 3 (0.05), row
// 3 at storey 2 (0): storey 2 is 0 but row 2 marked storey 3, so the line
// goes back to the axis there ("0.0") and on to storey 3: three texts. With
// the rows in storey order the marker of row 2 is 0 and the line ends at
// storey 2: one text.
TEST_F(ModeShapeDrawingTest, ZeroOrdinateEndsTheLineByItsRowMarker) {
    Drawn d = Draw(3, {{1, 0.05}, {3, 0.05}, {2, 0}}, 0);
    ASSERT_EQ(d.texts.size(), 3u);
    EXPECT_EQ(d.texts[1], "0.0");
    EXPECT_NEAR(d.offsets[1], -4, 0.01);
    d = Draw(3, {{1, 0.05}, {2, 0}, {3, 0.05}}, 0);
    EXPECT_EQ(d.texts.size(), 1u);
    EXPECT_EQ(d.circles, 3);
}

// Trimming: peaks 0.1, 0.5, 0.05, 0.04. Storey 1: the storeys above
// average (0.5 + 0.05 + 0.04) / 3 = 0.197, not below 0.1 / 5 = 0.02.
// Storey 2: (0.05 + 0.04) / 2 = 0.045 < 0.5 / 5 = 0.1, so storeys 3 and 4
// are cut: two circles and a polyline ending at storey 3, two texts. Without
// trimming all four storeys are drawn.
TEST_F(ModeShapeDrawingTest, WeakUpperStoreysAreCutWhenTrimming) {
    const std::vector<std::pair<int, double>> rows = {{1, 0.1}, {2, 0.5}, {3, 0.05}, {4, 0.04}};
    Drawn d = Draw(4, rows, 1);
    EXPECT_EQ(d.circles, 2);
    EXPECT_EQ(d.texts.size(), 2u);
    d = Draw(4, rows, 0);
    EXPECT_EQ(d.circles, 4);
    EXPECT_EQ(d.texts.size(), 4u);
}

TEST_F(SeismicFixture, ModeShapeGoldenFile) { ExpectGolden(PrintGraphic(seismic::PrintModeShapes), "modes_tr.GPR"); }

}  // namespace
}  // namespace dralip::test
