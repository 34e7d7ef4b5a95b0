// The elastic design spectrum figures of the seismic report heading, probed
// on the PDF page at points worked by hand from the TBDY 2018 table of the
// demo (Sds 1.44, Sd1 0.525 at DD-2) and a building period of 1.2 s.
//
//   Horizontal figure, origin (80, top), linear axes: TB = 0.525 / 1.44 =
//   0.3646, row 5 at TB + 0.1 = 0.4646, the step 0.1 up to 2.0646 (row 21),
//   then 0.2 up to row 40 at 5.8646 s: s_x = 100 / 5.8646 = 17.05 mm/s,
//   s_y = 45 / 1.44 = 31.25 mm. The plateau 1.44 lies at y 0 from x =
//   5 + 0.0729 s_x = 6.2 to 5 + 0.3646 s_x = 11.2. T = 1.2 s lies between
//   rows 12 (1.1646 s, 0.451) and 13 (1.2646 s, 0.415): s = 0.438, the
//   marker at x = 5 + 1.2 s_x = 25.5 from y 50 up to 45 - 0.438 s_y = 31.3.
//   The grey ordinate at T = 1 s: x = 22.05, up to 45 - 0.525 s_y = 28.6.
//   Vertical figure, 70 mm lower: Tad = 0.0243, Tbd = 0.1215, row 30 at
//   1.5215 s: s_vx = 105 / 1.5215 = 69.0, s_vy = 36 / (0.8 * 1.44) = 31.25;
//   the plateau at y 36 - 36 - 5 = -5 from x 6.7 to 13.4; the x axis at 31.

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "dralip/chapters/seismic/design_curve_table.h"
#include "dralip/engine/headless_job.h"
#include "dralip/engine/print_state.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

TEST_F(SeismicFixture, ElasticDesignSpectrumPageProbes) {
    SetCode(6, 5, 1);
    for (auto& d : model::SeismicResults.Directions) {
        d.Count = std::max(d.Count, 1);
        d.Periods.resize(std::max<std::size_t>(d.Periods.size(), 2));
        d.Periods[1] = 0.3;
    }
    model::SeismicResults.Directions[1].Periods[1] = 1.2;
    const std::string pdf = dir.File("CURVE.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 0, message)) << message;
    int page = 0;
    for (int p = 1; p <= 30 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null").find("YATAY ELASTIK TASARIM") !=
            std::string::npos)
            page = p;
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    ASSERT_GT(page, 0);
    const std::string text = CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("T=1.2 sn"), std::string::npos) << text;
    const std::string png = dir.File("curve");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 254 -gray -png -singlefile '" + pdf + "' '" + png + "'");
    if (const char* keep = std::getenv("ZOV_KEEP_PNG")) std::filesystem::copy_file(png + ".png", keep, std::filesystem::copy_options::overwrite_existing);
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
    // The figure's top: where the 50 mm y axis at x = 85 begins.
    double top = -1;
    for (double y = 10, run = 0; y < 280 && top < 0; y += 0.1) {
        run = darkest(85, y) < 160 ? run + 0.1 : 0;
        if (run >= 48) top = y - run + 0.1;
    }
    ASSERT_GT(top, 0);
    struct Probe {
        double x, y;
        int ink;  // 2 dark, 1 any ink (the light grey ordinate), 0 none
        const char* what;
    };
    const Probe probes[] = {
        {8.7, 0, 2, "plateau of the horizontal curve"},
        {40.2, 37.1, 2, "row 21 of the curve (2.0646 s, 0.254)"},
        {60, 50, 2, "x axis"},
        {25.5, 45, 2, "marker of T = 1.2 s"},
        {22.05, 40, 1, "grey ordinate at T = 1 s"},
        {30, 20, 0, "above the falling branch"},
        {110, 25, 0, "right of the figure"},
        {10, 65, 2, "plateau of the vertical curve"},
        {60, 101, 2, "x axis of the vertical figure"},
        {60, 85, 0, "above the vertical curve's tail"},
    };
    for (const Probe& p : probes) {
        const int g = darkest(80 + p.x, top + p.y);
        if (p.ink == 2) EXPECT_LT(g, 160) << p.what;
        else if (p.ink == 1) EXPECT_LT(g, 240) << p.what;
        else EXPECT_GT(g, 240) << p.what;
    }
}

// The guards of the figure, on the graphic page: text-file output and a
// table of fewer than two points draw nothing and leave the line position;
// a drawn figure ends 70 mm below its top at least.
TEST_F(SeismicFixture, ElasticDesignSpectrumGuards) {
    SetCode(5, 1, 1);
    model::Options.Value[7][2] = 2;
    for (int i = 0; i <= 200; ++i) seismic::CurvePoints.Periods[i] = seismic::CurvePoints.Values[i] = 0;
    seismic::CurvePoints.Values[1] = 1;
    seismic::CurvePoints.Periods[2] = 0.5f;
    seismic::CurvePoints.Values[2] = 2.5f;
    seismic::CurvePoints.Periods[3] = 1.0f;
    seismic::CurvePoints.Values[3] = 1.25f;
    Engine.OutputMode = OutputTextFile;
    Engine.LineY = 40;
    seismic::PrintElasticDesignSpectrum(30);
    EXPECT_EQ(Engine.LineY, 40);
    // Drawn: the line position ends at top + 70.
    const std::string drawn = PrintGraphic([] {
        Engine.LineY = 40;
        seismic::PrintElasticDesignSpectrum(30);
        EXPECT_EQ(Engine.LineY, 100);
    });
    // The curve from (0, 1) to (0.5, 2.5): s_x = 100, s_y = 18, origin
    // (80, 30): from (85, 57) to (135, 30), in tenths of a millimetre.
    EXPECT_NE(drawn.find("850,570,1350,300"), std::string::npos) << drawn;
    // Point 2 with period 0 ends the table at one point: nothing drawn.
    seismic::CurvePoints.Periods[2] = 0;
    const std::string none = PrintGraphic([] {
        Engine.LineY = 40;
        seismic::PrintElasticDesignSpectrum(30);
        EXPECT_EQ(Engine.LineY, 40);
    });
    EXPECT_EQ(none.find("850,"), std::string::npos) << none;
}

// Velocities on logarithmic axes: a first point of period 0 has no
// logarithm and the curve starts at the next one. Points (0.1, 10) and
// (1.0, 100): s_x = 100 / ln 10, w_0 = ln 10 - 0.001, s_y = 45 / (ln 10 +
// 0.001); (0.1, 10) at (5, 44.98), (1.0, 100) at (105, 0); origin (80, 30).
TEST_F(SeismicFixture, ElasticDesignSpectrumOnLogarithmicAxes) {
    SetCode(5, 1, 1);
    model::Options.Value[7][2] = 0;
    for (int i = 0; i <= 200; ++i) seismic::CurvePoints.Periods[i] = seismic::CurvePoints.Values[i] = 0;
    seismic::CurvePoints.Values[1] = 5;
    seismic::CurvePoints.Periods[2] = 0.1f;
    seismic::CurvePoints.Values[2] = 10;
    seismic::CurvePoints.Periods[3] = 1.0f;
    seismic::CurvePoints.Values[3] = 100;
    const std::string drawn = PrintGraphic([] {
        Engine.LineY = 40;
        seismic::PrintElasticDesignSpectrum(30);
    });
    EXPECT_NE(drawn.find("850,750,1850,300,1,"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("Sv"), std::string::npos);
}

// The vertical curve copied from the user's file (spectrum kind 1 with a
// positive spectrum option) and the marker of a period beyond the last one.
// Origin (80, 30). Horizontal points (0, 1.0), (0.5, 2.5), (1.0, 2.0),
// (2.0, 1.0): n = 4, s_x = 100 / 2 = 50, s_y = 45 / 2.5 = 18; the building
// period 3.0 s lies beyond T_n, so the marker stands at (2 - 0) s_x - 5 = 95
// and reaches the height of point 4, 45 - 1.0 s_y = 27: page (175, 80) to
// (175, 57). Vertical rows 1..7 (0.1, 0.5), (0.3, 0.8), (0.6, 0.6),
// (1.0, 0.4), (1.5, 0.3), (2.0, 0.2), (3.0, 0.1), then (0, 0) at row 8 > 5:
// m = 7, v_max = 0.8, s_vx = 105 / 3.0 = 35, s_vy = 36 / 0.8 = 45, origin 70
// lower. Row 0 stays (0, 0) at (5, 36 - 5 = 31); row 1 at (5 + 3.5,
// 36 - 22.5 - 5) = (8.5, 8.5); row 5 at (57.5, 17.5); row 4 at (40, 13). The
// curve ends at row m - 2 = 5: no segment on to row 6 at (75, 22). The
// labels of the computed table are not written.
TEST_F(SeismicFixture, VerticalSpectrumFromTheUserFile) {
    SetCode(6, 1, 1);
    model::Options.Value[7][2] = 1;
    model::ResultFiles.FeaResultsFlag = 0;
    for (auto& d : model::SeismicResults.Directions) {
        d.Count = 1;
        d.Periods.assign(2, 0.0);
        d.Periods[1] = 0.4;
    }
    model::SeismicResults.Directions[0].Periods[1] = 3.0;
    seismic::DesignCurvePoints& c = seismic::CurvePoints;
    for (int i = 0; i <= 200; ++i) c.Periods[i] = c.Values[i] = c.VerticalPeriods[i] = c.VerticalValues[i] = 0;
    const float horizontal[4][2] = {{0, 1.0f}, {0.5f, 2.5f}, {1.0f, 2.0f}, {2.0f, 1.0f}};
    for (int i = 1; i <= 4; ++i) c.Periods[i] = horizontal[i - 1][0], c.Values[i] = horizontal[i - 1][1];
    const float vertical[7][2] = {{0.1f, 0.5f}, {0.3f, 0.8f}, {0.6f, 0.6f}, {1.0f, 0.4f}, {1.5f, 0.3f}, {2.0f, 0.2f}, {3.0f, 0.1f}};
    for (int i = 1; i <= 7; ++i) c.VerticalPeriods[i] = vertical[i - 1][0], c.VerticalValues[i] = vertical[i - 1][1];
    const std::string drawn = PrintGraphic([] {
        Engine.LineY = 40;
        seismic::PrintElasticDesignSpectrum(30);
    });
    EXPECT_NE(drawn.find("1750,800,1750,570,4,"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("850,1310,885,1085,1,"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("1200,1130,1375,1175,1,"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("1375,1175,1550,1220,"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("Tad="), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
