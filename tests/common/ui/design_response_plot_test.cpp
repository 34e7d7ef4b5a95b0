#include "common/ui/design_response_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/ui/viewer_port.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"

namespace common {
namespace {

struct TextCall {
    std::string text;
    double x, y;
    int colour, bold;
};

class PlotPort : public ViewerPort {
public:
    PlotPort() {
        for (auto& p : pictures) {
            p = std::make_unique<gui::Picture>(300, 200);
            p->SetScaleMode(gui::vbPixels);
        }
    }
    std::array<std::unique_ptr<gui::Picture>, 5> pictures;
    std::int32_t current = 0;
    SpectrumPlotInputs in;
    std::vector<TextCall> texts;
    std::vector<QImage> appended;
    std::vector<int> indents;

    gui::Picture* ResultPicture(std::int32_t i) override { return pictures.at(static_cast<std::size_t>(i)).get(); }
    std::int32_t CurrentSheetPicture() const override { return current; }
    void SetCurrentSheetPicture(std::int32_t i) override { current = i; }
    void DrawArialText(const std::string& t, double x, double y, std::int32_t c, double size, std::int32_t b) override {
        EXPECT_EQ(size, 8);
        EXPECT_EQ(current, 4);
        texts.push_back({t, x, y, c, b});
    }
    SpectrumPlotInputs SpectrumPlot() const override { return in; }
    void AddReportListItem(const std::string& text, std::uint8_t, const QImage& picture, std::int32_t indent,
                           std::int32_t) override {
        EXPECT_EQ(text, "");
        appended.push_back(picture);
        indents.push_back(indent);
    }
    const TextCall* Find(const std::string& t) const {
        for (const TextCall& c : texts)
            if (c.text == t) return &c;
        return nullptr;
    }
};

class SpectrumPlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language = LanguageState{};
        SetViewerPort(&port);
        // Linear axes; three points (0, 0.4), (0.5, 1.0), (1.5, 0.5).
        port.in.CurvePeriods.assign(201, 0);
        port.in.CurveValues.assign(201, 0);
        const float t[3] = {0.0001f, 0.5f, 1.5f}, s[3] = {0.4f, 1.0f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            port.in.CurvePeriods[static_cast<std::size_t>(i + 1)] = t[i];
            port.in.CurveValues[static_cast<std::size_t>(i + 1)] = s[i];
        }
        port.in.Option7_2 = 1;
        port.in.FirstModePeriods[0] = 0.4;
        port.in.FirstModePeriods[1] = 0.75;
        port.in.FirstModePeriods[2] = 0.6;
    }
    void TearDown() override { SetViewerPort(nullptr); }
    PlotPort port;
};

TEST_F(SpectrumPlotTest, HorizontalSpectrumWithThePeriodMark) {
    gui::DrawRecorder rec;
    port.pictures[4]->AttachRecorder(&rec);
    DrawDesignSpectrumPlot();
    port.pictures[4]->AttachRecorder(nullptr);

    ASSERT_EQ(port.appended.size(), 1u);
    EXPECT_EQ(port.indents[0], 700);
    EXPECT_EQ(port.appended[0].height(), 320);
    EXPECT_EQ(port.appended[0].width(), 520);
    // x0 = 0, xs = 500 / 1.7, ys = 290 / 1: the point (0.5, 1.0) at
    // (rnd(0.5 xs + 5), rnd(305 - 290)) = (152, 15).
    const auto lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].colour, gui::QBColor(4));
    EXPECT_EQ(lines[0].coords, (std::vector<double>{15, 10 + 189, 10 + 152, 10 + 15}));
    // T1 = 0.75 (the largest first-mode period) on segment 2..3: value 0.875.
    const double markX = std::nearbyint(0.75 * 500 / 1.7 + 5);
    EXPECT_EQ(lines[2].colour, gui::QBColor(8));
    EXPECT_EQ(lines[2].coords[0], 10 + markX);
    EXPECT_EQ(lines[2].coords[1], 10 + 305 - 5);
    EXPECT_EQ(lines[2].coords[3], 10 + std::nearbyint(305 - 0.875 * 290));
    const TextCall* t = port.Find("T=0.75 sn");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 10 + markX + 3);
    ASSERT_NE(port.Find("Sa"), nullptr);
    EXPECT_EQ(port.Find("Sa")->bold, 1);
    EXPECT_NE(port.Find("YATAY ELASTIK TASARIM SPEKTRUMU"), nullptr);
    EXPECT_EQ(port.Find("DUSEY ELASTIK TASARIM SPEKTRUMU"), nullptr);
    // Picture 4 is given back.
    EXPECT_EQ(port.current, 0);
    EXPECT_EQ(port.pictures[4]->PixelWidth(), 300);
}

// Logarithmic axes show no period of 0: a building without modes has its
// mark at the curve's first point, its text still naming T = 0.
TEST_F(SpectrumPlotTest, LogarithmicAxesMarkAPeriodOfZeroAtTheFirstPoint) {
    port.in.Option7_2 = 0;
    port.in.FirstModePeriods[0] = port.in.FirstModePeriods[1] = port.in.FirstModePeriods[2] = 0;
    gui::DrawRecorder rec;
    port.pictures[4]->AttachRecorder(&rec);
    DrawDesignSpectrumPlot();
    port.pictures[4]->AttachRecorder(nullptr);
    ASSERT_EQ(port.appended.size(), 1u);
    const auto lines = rec.OfKind(gui::DrawKind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].colour, gui::QBColor(8));
    // At the first period's own place, left of the first plotted point (x = 5).
    const double xs = 500 / (std::log(1.5) - std::nearbyint(std::log(0.0001)));
    EXPECT_EQ(lines[2].coords[0], 10 + std::nearbyint((std::log(0.0001) - std::nearbyint(std::log(0.0001))) * xs + 5));
    EXPECT_NE(port.Find("T=0 sn"), nullptr);
}

TEST_F(SpectrumPlotTest, OnePointDrawsNothing) {
    port.in.CurveValues[2] = 0;
    DrawDesignSpectrumPlot();
    EXPECT_TRUE(port.appended.empty());
    EXPECT_EQ(port.current, 0);
}

TEST_F(SpectrumPlotTest, PeriodBeyondTheCurveAndTheSdsMarks) {
    port.in.FirstModePeriods[1] = 3;
    port.in.Option7_2 = 9;
    port.in.EarthquakeLevel = 5;  // no pair: 0 and 0
    DrawDesignSpectrumPlot();
    ASSERT_NE(port.Find("T=3 sn"), nullptr);
    // At the last point's value, x from the last period.
    EXPECT_EQ(port.Find("T=3 sn")->y, 10 + std::nearbyint(305 - 0.5 * 290) - 10);
    EXPECT_NE(port.Find("Sds=0"), nullptr);
    EXPECT_NE(port.Find("Sd1=0"), nullptr);
    EXPECT_NE(port.Find("T=1.0"), nullptr);
}

TEST_F(SpectrumPlotTest, VerticalSpectrumUnderTheNewCode) {
    port.in.SeismicCodeIndex = 6;
    port.in.EarthquakeLevel = 2;  // Sds 0: taken as 1.0 and 0.4
    Language.EnglishFlag = 1;
    DrawDesignSpectrumPlot();
    ASSERT_EQ(port.appended.size(), 1u);
    EXPECT_EQ(port.appended[0].height(), 560);
    EXPECT_NE(port.Find("VERTICAL ELASTIC DESIGN SPECTRUM"), nullptr);
    EXPECT_NE(port.Find("Tad=Ta/3=0.027 sn"), nullptr);
    EXPECT_NE(port.Find("Tbd=Tb/3=0.133 sn"), nullptr);
    EXPECT_NE(port.Find("Sad=0.8 Sds=0.8"), nullptr);
    const TextCall* sad = port.Find("Sad");
    ASSERT_NE(sad, nullptr);
    EXPECT_EQ(sad->y, 340 - 8);
    Language = LanguageState{};
}

// Options 7.2 = 1 and 7.1 > 0: the vertical spectrum is the table read from
// the file, points 1.. up to the first k >= 2 with period and value both 0
// (k = 5, so nv = 4), point 0 staying (0, 0). Vmax = 0.6; H = 305, W = 505:
// Hv = 213.5, Mv = 340, xv = 505 / 2 = 252.5, yv = 213.5 / 0.6; x0 = y0 = 0.
// Points (rnd(T xv + 5), rnd(Hv - V yv)): k0 (5, rnd 213.5 = 214),
// k1 (rnd 30.25 = 30, rnd 142.33 = 142), k2 (rnd 131.25 = 131, 0); only
// points 0..nv-2 are joined, offset by (10, 340). No Tad, Tbd or Sad=0.8
// texts for a table read from the file.
TEST_F(SpectrumPlotTest, VerticalSpectrumReadFromTheFile) {
    port.in.SeismicCodeIndex = 6;
    port.in.Option7_1 = 1;
    port.in.VerticalPeriods.assign(201, 0);
    port.in.VerticalValues.assign(201, 0);
    const float t[5] = {0.1f, 0.5f, 1.0f, 2.0f, 3.0f}, v[5] = {0.2f, 0.6f, 0.4f, 0.2f, 0.1f};
    for (std::size_t k = 1; k <= 4; ++k) {
        port.in.VerticalPeriods[k] = t[k - 1];
        port.in.VerticalValues[k] = v[k - 1];
    }
    port.in.VerticalPeriods[6] = t[4];  // beyond the end at k = 5
    port.in.VerticalValues[6] = v[4];
    gui::DrawRecorder rec;
    port.pictures[4]->AttachRecorder(&rec);
    DrawDesignSpectrumPlot();
    port.pictures[4]->AttachRecorder(nullptr);
    std::vector<std::vector<double>> red;
    for (const gui::DrawRecord& l : rec.OfKind(gui::DrawKind::Line))
        if (l.colour == gui::QBColor(4)) red.push_back(l.coords);
    // Two segments of the horizontal curve, then two of the vertical one.
    ASSERT_EQ(red.size(), 4u);
    EXPECT_EQ(red[2], (std::vector<double>{15, 340 + 214, 40, 340 + 142}));
    EXPECT_EQ(red[3], (std::vector<double>{40, 340 + 142, 141, 340 + 0}));
    const TextCall* sad = port.Find("Sad");
    ASSERT_NE(sad, nullptr);
    EXPECT_EQ(sad->x, 20);
    EXPECT_EQ(sad->y, 332);
    for (const TextCall& c : port.texts) {
        EXPECT_EQ(c.text.find("Tad="), std::string::npos);
        EXPECT_EQ(c.text.find("Tbd="), std::string::npos);
        EXPECT_EQ(c.text.find("Sad=0.8"), std::string::npos);
    }
    const TextCall* title = port.Find("DUSEY ELASTIK TASARIM SPEKTRUMU");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 340 + 213.5 - 10);

    // Option 7.1 at 0 computes the table (Sds 0: 1.0 and 0.4, TBd = 0.1333,
    // T(30) = 1.5333, xv = 505 / 1.5333 = 329.35, Vmax 0.8, yv = 266.875):
    // 28 segments (points 0..28), and the "Sad=0.8 Sds Tbd / T" text at
    // x = 10 + rnd(202) = 212 and y = 340 + rnd(213.5 - V(12) yv - 20), k = 12
    // being the first with T(k) xv > 202 (0.6333 x 329.35 = 208.6):
    // V(12) = 0.8 x 0.1333 / 0.6333 = 0.16842, so y = 340 + rnd(148.55) = 489.
    port.in.Option7_1 = 0;
    port.texts.clear();
    gui::DrawRecorder computed;
    port.pictures[4]->AttachRecorder(&computed);
    DrawDesignSpectrumPlot();
    port.pictures[4]->AttachRecorder(nullptr);
    int redLines = 0;
    for (const gui::DrawRecord& l : computed.OfKind(gui::DrawKind::Line)) redLines += l.colour == gui::QBColor(4);
    EXPECT_EQ(redLines, 2 + 28);
    const TextCall* slope = port.Find("Sad=0.8 Sds Tbd / T");
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->x, 212);
    EXPECT_EQ(slope->y, 489);
}

TEST_F(SpectrumPlotTest, SheetLineModes) {
    gui::DrawRecorder rec;
    port.pictures[0]->AttachRecorder(&rec);
    DrawSheetLine(1, 2, 30, 40, 12, 3, 0);
    EXPECT_EQ(port.pictures[0]->DrawWidth(), 1);
    DrawSheetLine(1, 2, 30, 40, 0x112233, 0, 1);
    DrawSheetLine(1, 2, 30, 40, 2, 1, 2);
    DrawSheetLine(1, 2, 30, 40, 2, 1, 3);
    port.pictures[0]->AttachRecorder(nullptr);
    ASSERT_EQ(rec.Records().size(), 3u);
    EXPECT_EQ(rec.Records()[0].kind, gui::DrawKind::Line);
    EXPECT_EQ(rec.Records()[0].colour, gui::QBColor(12));
    EXPECT_EQ(rec.Records()[1].kind, gui::DrawKind::Box);
    EXPECT_EQ(rec.Records()[1].colour, 0x112233);
    EXPECT_EQ(rec.Records()[2].kind, gui::DrawKind::FilledBox);
}

}  // namespace
}  // namespace common
