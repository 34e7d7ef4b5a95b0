// The construction-stage displaced shape of a small line model: which
// lines a stage shows, which record of the stage file lowers each end, the
// beam end without a joint that follows the other end, and the
// magnification that draws the largest dead-load displacement 100 pixels
// long (1 without dead-load displacements).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "model/results/seismic_results.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "support/temp_folder.h"
#include "virmon/displacements/line_model.h"
#include "virmon/displacements/stage_shape.h"
#include "virmon/displacements/th_frame.h"
#include "virmon/displacements/view_projection.h"
#include "virmon/pickers/construction_stage_files.h"

namespace virmon {
namespace {

constexpr int kStride = 30;  // records per case of the displacement file
constexpr int kWidth = 800, kHeight = 600;

class StageShapeTest : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResults.CaseStride = kStride;
        // Stage 2: joint 2 sinks 0.01 m (record (2 - 1) x 30 + 3 x 2 = 36),
        // joint 3 0.02 m (record 39); stage 1 holds the same joints at
        // records 6 and 9 with other values, every other record 0.
        std::vector<float> values(100, 0.0f);
        values[6 - 1] = 0.5f, values[9 - 1] = 0.5f;
        values[36 - 1] = 0.01f, values[39 - 1] = 0.02f;
        const std::string base = dir.File("P");
        std::ofstream(base + ".SQCd", std::ios::binary)
            .write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * 4));
        std::ofstream(base + ".SQCb", std::ios::binary).put('\0');
        std::ofstream(base + ".SQCc", std::ios::binary).put('\0');
        ASSERT_TRUE(OpenConstructionStageFiles(base, 0, 0));

        LineModel = DisplacedLineModel{};
        LineModel.CaseDisplacementPeaks.assign(25, {0.0, 0.0});
        // A column of diaphragm 1 on a base joint, a beam of diaphragm 2
        // whose end 1 has no joint, a strut and a column of diaphragm 3.
        AddFrameLine(2, 0, 1, 0, 0, 0, 0, 0, 3, 0, 12, 30001);
        AddFrameLine(0, 3, 2, 2, 0, 0, 5, 0, 6, 6, 9, 1);
        AddFrameLine(2, 3, 1, 2, 0, 0, 5, 0, 3, 6, 3, 50001);
        AddFrameLine(4, 3, 3, 2, 5, 0, 5, 0, 9, 6, 12, 30002);
        SetDisplacedView();
        DisplacedView.ViewDistance = 1000;
        LineModel.MaxX = -1000, LineModel.MinX = 1000, LineModel.MaxY = -1000, LineModel.MinY = 1000;
        for (const FrameLine& l : LineModel.Lines)
            for (int e = 0; e < 2; ++e) {
                double px = 0, py = 0;
                ProjectPoint(l.X[e], l.Y[e], l.Z[e], px, py);
                LineModel.MaxX = std::max(LineModel.MaxX, px), LineModel.MinX = std::min(LineModel.MinX, px);
                LineModel.MaxY = std::max(LineModel.MaxY, py), LineModel.MinY = std::min(LineModel.MinY, py);
            }
    }
    void TearDown() override {
        CloseConstructionStageFiles();
        LineModel = DisplacedLineModel{};
    }

    // Where the drawing puts the building point (x, y, z).
    static std::vector<double> Pixel(double x, double y, double z) {
        const DisplacedPictureFit fit =
            FitDisplacedPicture(LineModel.MinX, LineModel.MaxX, LineModel.MinY, LineModel.MaxY, kWidth, kHeight);
        double px = 0, py = 0;
        ProjectPoint(x, y, z, px, py);
        return {static_cast<double>(rt::CLng((px - LineModel.MinX) * fit.Scale + fit.XOffset)),
                static_cast<double>(rt::CLng((py - LineModel.MinY) * fit.Scale + fit.YOffset))};
    }
    static std::vector<std::vector<double>> Drawn(int stage) {
        gui::Picture p(kWidth, kHeight);
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        DrawConstructionStagePicture(p, stage, kWidth, kHeight);
        p.AttachRecorder(nullptr);
        std::vector<std::vector<double>> lines;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) lines.push_back(r.coords);
        return lines;
    }
    static std::vector<double> Line(const std::vector<double>& a, const std::vector<double>& b) {
        return {a[0], a[1], b[0], b[1]};
    }
};

// Stage 2 shows the column of diaphragm 1 and the beam of diaphragm 2, not
// the strut nor the column reaching diaphragm 3. Without dead-load
// displacements the magnification is 1: the column top is lowered by 0.01
// m, its base joint 0 not at all, and both ends of the beam by joint 3's
// 0.02 m.
TEST_F(StageShapeTest, TheStageShowsItsLinesLoweredByTheirJointsRecords) {
    const auto lines = Drawn(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Line(Pixel(0, 0, 3 - double{0.01f}), Pixel(0, 0, 0)));
    EXPECT_EQ(lines[1], Line(Pixel(0, 0, 6 - double{0.02f}), Pixel(5, 0, 6 - double{0.02f})));
    // Stage 1 shows the column alone, lowered by its own record.
    const auto first = Drawn(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], Line(Pixel(0, 0, 3 - 0.5), Pixel(0, 0, 0)));
}

// A dead-load peak of 0.04 m: g = 100 / 0.04 / scale, so joint 2's 0.01 m
// is drawn 25 pixels of the plan's scale.
TEST_F(StageShapeTest, TheLargestDeadLoadDisplacementIsDrawnAHundredPixelsLong) {
    LineModel.CaseDisplacementPeaks[1] = {0.01, 0.04};
    const DisplacedPictureFit fit =
        FitDisplacedPicture(LineModel.MinX, LineModel.MaxX, LineModel.MinY, LineModel.MaxY, kWidth, kHeight);
    const double g = static_cast<float>(100 / 0.04 / fit.Scale);
    const auto lines = Drawn(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Line(Pixel(0, 0, 3 - g * double{0.01f}), Pixel(0, 0, 0)));
    EXPECT_NEAR(g * 0.01 * fit.Scale, 25, 1e-3);
}

}  // namespace
}  // namespace virmon
