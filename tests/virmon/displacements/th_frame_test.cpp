// The time-history frame of the displaced building, probed by its pixels:
// line ends moved by their diaphragm's motion at the step, supports and
// lines of kind 3 as they are, and the top-motion square.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QString>

#include "model/results/seismic_results.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/th_frame.h"
#include "virmon/displacements/time_history_files.h"

namespace {

using namespace virmon;

// A picture of 400 x 300 with a black ground.
struct Frame {
    gui::Picture p{400, 300};
    Frame() {
        p.SetScaleMode(gui::vbPixels);
        p.SetBackColor(gui::RGB(0, 0, 0));
    }
};

class THframeTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResults.DiaphragmCount = 1;
        TimeHistory = TimeHistoryState{};
        TimeHistoryCurves = TimeHistoryCurveState{};
        TimeHistoryFrame = TimeHistoryFrameState{};
        TimeHistoryState& h = TimeHistory;
        h.DofCount = 3;
        h.TimeHistoryStepCount = 2;
        h.History.assign(3 * 4, 0.0);
        // Step 1: the top moves 0.1 m along X; step 2: it also turns.
        h.D(1, 1) = 0.1;
        h.D(1, 2) = 0.1;
        h.D(3, 2) = 0.002;
        // A column of 3 m from a support to diaphragm 1, and a line of kind 3
        // beside it; the view shows x across and z upwards.
        TimeHistoryFrameLine column;
        column.K1 = 0;
        column.K2 = 1;
        column.X[0] = column.X[1] = 0;
        column.Z[0] = 0;
        column.Z[1] = 3;
        column.Kind = 9;
        TimeHistoryFrameLine hidden = column;
        hidden.X[0] = hidden.X[1] = 2;
        hidden.Kind = 3;
        model.Lines = {column, hidden};
        model.MinX = 0;
        model.MaxX = 4;
        model.MinY = -3;
        model.MaxY = 0;
        model.ReferenceX = {0, 0};
        model.ReferenceY = {0, 0};
        model.TopLevel = 3;
        model.Project = [](double x, double, double z, double& px, double& py) {
            px = x;
            py = -z;
        };
    }

    TimeHistoryFrameModel model;
};

// Planes of 400 x 300 less 5: scale 1 / max(4 / 255, 3 / 195) = 63.75,
// x offset ((335 - 255) / 2) = 40, y offset 40.
constexpr double Scale = 63.75;
int PixelX(double x) { return static_cast<int>(x * Scale + 40 + 0.5); }
int PixelY(double z) { return static_cast<int>((3 - z) * Scale + 40 + 0.5); }

// Whether a pixel of `colour` lies within one pixel of (x, y).
bool Near(const gui::Picture& p, int x, int y, gui::Color colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (p.GetPixel(x + dx, y + dy) == colour) return true;
    return false;
}

TEST_F(THframeTest, LineEndsFollowTheirDiaphragmAndSupportsStay) {
    TimeHistoryCurves.MaxStoreyMotion[0] = 0.1;  // g = 3 / 0.1 / 10 = 3: the top moves 0.3 m
    Frame f;
    DrawTimeHistoryPicture(f.p, 1, model, 395, 295);
    if (const char* keep = std::getenv("ZOV_KEEP_WINDOW_PNG")) f.p.Image().save(QString::fromStdString(keep));
    const gui::Color blue = gui::RGB(64, 64, 255);
    // The foot at the support, the head moved by 0.3 m, the middle half way.
    EXPECT_TRUE(Near(f.p, PixelX(0), PixelY(0) - 1, blue));
    EXPECT_TRUE(Near(f.p, PixelX(0.3), PixelY(3) + 2, blue));
    EXPECT_TRUE(Near(f.p, PixelX(0.15), PixelY(1.5), blue));
    EXPECT_FALSE(Near(f.p, PixelX(0), PixelY(3) + 2, blue));
    // The line of kind 3 is not drawn.
    for (int y = PixelY(3); y <= PixelY(0); ++y) ASSERT_EQ(f.p.GetPixel(PixelX(2), y), gui::RGB(0, 0, 0)) << y;
    // The square: its outline in palette colour 8 on the left, the moved
    // square (20 pixels right) filled by merge-not-pen: yellow turns blue on black.
    EXPECT_EQ(f.p.GetPixel(50, 75), gui::RGB(128, 128, 128));
    EXPECT_EQ(f.p.GetPixel(95, 75), gui::RGB(0, 0, 255));
    EXPECT_EQ(f.p.GetPixel(60, 75), gui::RGB(0, 0, 0));
}

TEST_F(THframeTest, WithoutARecordedMotionTheMagnificationIs20) {
    // g = 20: the top moves 2 m; the square moves by 1 x 0.1 pixel (none).
    Frame f;
    DrawTimeHistoryPicture(f.p, 1, model, 395, 295);
    EXPECT_TRUE(Near(f.p, PixelX(2), PixelY(3) + 2, gui::RGB(64, 64, 255)));
    EXPECT_EQ(f.p.GetPixel(75, 75), gui::RGB(0, 0, 255));
}

TEST_F(THframeTest, TheRotationTurnsTheSquaresCorners) {
    // The largest rotation 0.002 moves each corner by 5 pixels: P0 = (45, 55) + (20, 0).
    TimeHistoryCurves.MaxStoreyMotion[0] = 0.1;
    TimeHistoryCurves.MaxStoreyMotion[1] = 0.002;
    Frame f;
    DrawTimeHistoryPicture(f.p, 2, model, 395, 295);
    // P0 = (65, 55), P1 = (115, 45), P2 = (125, 95), P3 = (75, 105).
    EXPECT_EQ(f.p.GetPixel(95, 75), gui::RGB(0, 0, 255));
    EXPECT_EQ(f.p.GetPixel(122, 90), gui::RGB(0, 0, 255));   // inside only when turned
    EXPECT_EQ(f.p.GetPixel(118, 98), gui::RGB(0, 0, 0));     // outside the turned square
}

}  // namespace

namespace {

// A curved beam seen in plan (x across, y down the picture) from (0, 0) to
// (3, 0) with a rise of 100 cm: its arc apex lies 1 m off the chord at
// x = 1.5. End 1 on no diaphragm stays, end 2 on diaphragm 1 moves by
// g x 0.1 = 3 / 0.1 / 10 x 0.1 = 0.3 m along X; arc point j + 1 moves by
// j x 0.3 / 16, so the apex (point 9, j = 8) moves by 0.15 m to x = 1.65 and
// the end reaches x = 3.3.
TEST_F(THframeTest, ACurvedBeamIsBentByItsEndsMotionInSixteenths) {
    TimeHistoryFrameLine beam;
    beam.K1 = 0;
    beam.K2 = 1;
    beam.X[0] = 0;
    beam.X[1] = 3;
    beam.Y[0] = beam.Y[1] = 0;
    beam.Z[0] = beam.Z[1] = 3;
    beam.Kind = 9;
    beam.CurveRise = 100;
    model.Lines = {beam};
    model.Project = [](double x, double y, double, double& px, double& py) {
        px = x;
        py = y;
    };
    TimeHistoryCurves.MaxStoreyMotion[0] = 0.1;
    Frame f;
    DrawTimeHistoryPicture(f.p, 1, model, 395, 295);
    const gui::Color blue = gui::RGB(64, 64, 255);
    // Picture y of a plan y: (y - MinY) x scale + 40 with MinY = -3.
    const auto planY = [](double y) { return static_cast<int>((y + 3) * Scale + 40 + 0.5); };
    const bool apexAbove = Near(f.p, PixelX(1.65), planY(-1), blue);
    const bool apexBelow = Near(f.p, PixelX(1.65), planY(1), blue);
    EXPECT_TRUE(apexAbove || apexBelow);
    const double side = apexAbove ? -1 : 1;
    // Point 5 (j = 4) of the arc of radius (1.5^2 + 1) / 2 = 1.625 about
    // (1.5, 0.625 inside): a quarter along its angle of 2 x asin(1.5 / 1.625),
    // at (0.5986, 0.7271 out); moved by 4 x 0.3 / 16 = 0.075 to x = 0.6736.
    EXPECT_TRUE(Near(f.p, PixelX(0.6736), planY(side * 0.7271), blue));
    EXPECT_FALSE(Near(f.p, PixelX(0.5986), planY(side * 0.7271), blue));
    EXPECT_TRUE(Near(f.p, PixelX(0), planY(0), blue));
    EXPECT_TRUE(Near(f.p, PixelX(3.3), planY(0), blue));
}

}  // namespace
