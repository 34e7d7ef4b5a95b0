/*
 * Builds small pushover histories by hand and compares the report's text lines, end cells and
 * curve picture with fixed strings, indexes and pixels. The fixture's input record points at its
 * own X and Y histories, so a test changes a field and runs the report again through Lines().
 * Checks by line number rest on the layout: four heading lines, the legend, then for a direction a
 * picture line, a title, three head lines and its step rows. The later tests do without the
 * fixture and reset the shared project model and colour map themselves.
 */
#include "virmon/seismic/pushover_report.h"

#include <gtest/gtest.h>

#include <QImage>

#include "common/helpers/language_state.h"
#include "common/picture/bitmap_colours.h"
#include "model/project/project_model.h"
#include "virmon/seismic/seismic_report.h"
#include "platform/gui/colors.h"

namespace virmon {
namespace {

// Steps count from 1, and C2 and C3 grow in proportion to the step number, so a point of the curve
// can be worked out by hand. A firstPlastic above steps, as in History(2, 3), gives a history
// without plastic members.
model::PushoverList History(int steps, int firstPlastic) {
    model::PushoverList l;
    l.Count = steps;
    for (int s = 1; s <= steps; ++s) {
        l.Steps[s].C2 = 10.0 * s;   // Vb, t
        l.Steps[s].C3 = 0.005 * s;  // d, m
        if (s >= firstPlastic) {
            l.Steps[s].C4 = 0.1;
            l.Steps[s].FirstHingeBeams = s;
        }
        l.Steps[s].C11 = 0.5;
    }
    return l;
}

class PushoverReport : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        x = History(6, 5);
        y = History(3, 1);
        in.SeismicCode = 6;
        in.X = &x;
        in.Y = &y;
        in.MarkX = 4;
        in.MarkY = 2;
        // The ratio column is C2 over this sum: 10 / 20 = 0.500 at step 1 and 40 / 20 = 2.000 at
        // step 4.
        in.SumFx = in.SumFy = 20;
        in.UnitSystemLabel = " (t,m)";
        // Sa is handed over in m/s2 and Sd in metres; the report prints 9.81 * 0.5 as 0.5g and
        // 0.0123456 as 1.235cm.
        in.Demand = [](int direction, double& sa, double& sd) {
            sa = direction == 1 ? 9.81 * 0.5 : 9.81 * 0.25;
            sd = direction == 1 ? 0.0123456 : 0.02;
        };
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    // Runs the report with the present inputs and keeps the text of the lines. The picture count
    // is set on the way, so it means something only after a call.
    std::vector<std::string> Lines() {
        ReportLineList out;
        AnalyticalPerformanceLevelReport(out, in);
        std::vector<std::string> t;
        for (const auto& l : out.lines) t.push_back(l.first);
        pictures = out.pictures.size();
        return t;
    }
    model::PushoverList x, y;
    PushoverReportInputs in;
    std::size_t pictures = 0;
};

TEST_F(PushoverReport, CodeLabel) {
    struct Case {
        int code, method;
        const char* label;
    } cases[] = {{6, 2, "TBDY2018 CODE"}, {8, 0, "TBDY2018 CODE"}, {5, 0, "TDY2007 CODE"},
                 {5, 1, "FEMA356 CODE"},  {1, 2, "ATC40 CODE"}};
    // With code 5 the method picks the label, TDY2007 for 0 and FEMA356 for 1; code 6 stays
    // TBDY2018 even with method 2.
    for (const Case& c : cases) {
        in.SeismicCode = c.code;
        in.PerformanceMethod = c.method;
        EXPECT_EQ(Lines()[0], "    PERFORMANCE LEVEL ANALYTICAL METHOD           : " + std::string(c.label)) << c.code;
    }
    // The older codes name the levels by their own words.
    in.SeismicCode = 5;
    EXPECT_EQ(Lines()[4], "    IO: Immediate occupancy");
    in.SeismicCode = 6;
    EXPECT_EQ(Lines()[4], "    IO: Limited Damage");
}

TEST_F(PushoverReport, DemandLines) {
    std::vector<std::string> t = Lines();
    EXPECT_EQ(t[1], "    X DIR. PERFORMANCE LEVEL                      : Sd=1.235cm, Sa=0.5g ò");
    EXPECT_EQ(t[2], "    Y DIR. PERFORMANCE LEVEL                      : Sd=2.000cm, Sa=0.25g ò");
    EXPECT_EQ(t[3], "    VERTICAL LOADS PLASTIC ANALYSIS               : ñ");
    // A mark of 0 means that no step is the performance step: the Sa part gives way to the failure
    // text, while Sd is still printed from Demand.
    in.MarkX = 0;
    in.MarkY = 0;
    in.VerticalPlasticResult = 1;
    t = Lines();
    EXPECT_EQ(t[1], "    X DIR. PERFORMANCE LEVEL                      : Sd=1.235cmñ be of essential target performance");
    EXPECT_EQ(t[2], "    Y DIR. PERFORMANCE LEVEL                      : Sd=2.000cmñ be of essential target performance  ");
    EXPECT_EQ(t[3], "    VERTICAL LOADS PLASTIC ANALYSIS               : ò");
    for (const std::string& line : t)
        if (line.rfind("   ¡ ", 0) == 0) {
            EXPECT_EQ(line.find("PS"), std::string::npos) << line;
        }
}

TEST_F(PushoverReport, IterationRowsAndMarkers) {
    const std::vector<std::string> t = Lines();
    // Legend of 6 lines after the four heading lines, then the X picture,
    // title and three head lines.
    ASSERT_EQ(t[10], "");  // the picture line
    EXPECT_EQ(t[11], "    X dir. NONLINEAR ITERATION  (t,m)");
    EXPECT_EQ(t[13], "   ¡Iteration ¡   è   ¡    Vb     ¡     ë     ¡% Beam ¡%Column¡# Beam ¡#Column¡          ¡");
    // Steps 1 to 4 have no plastic members, step 5 has: IO at step 4, which
    // is also the performance step.
    EXPECT_EQ(t[15], "   ¡    1     ¡ 0.500 ¡    10.000 ¡ 0.0050000 ¡ 0.000 ¡ 0.000 ¡       ¡       ¡          ¡");
    EXPECT_EQ(t[18], "   ¡    4     ¡ 2.000 ¡    40.000 ¡ 0.0200000 ¡ 0.000 ¡ 0.000 ¡       ¡       ¡ PS   IO  ¡");
    // The last 12 bytes are the ten-character end cell and its two bars, which counts on a bar
    // being one byte in this file's encoding.
    EXPECT_EQ(t[19].substr(t[19].size() - 12), "¡          ¡");
    // Y: plastic from the first step, no IO marker; PS at step 2.
    const std::size_t y0 = 15 + 6 + 1 + 1 + 1 + 3;
    // y0 comes to 27: X's six rows start at 15, three single lines follow, the Y picture line and
    // title among them, then three head lines. Step 2 of Y is therefore t[28].
    EXPECT_EQ(t[y0 + 1].substr(t[y0 + 1].size() - 12), "¡ PS       ¡");
    EXPECT_EQ(t[y0].substr(t[y0].size() - 12), "¡          ¡");
    EXPECT_EQ(t.back(), "");
    EXPECT_EQ(pictures, 2u);
}

TEST_F(PushoverReport, PeriodColumnAndForceUnit) {
    // Mode 1 with kind 3 adds a seventh legend line and a period column filled from C11, so the
    // first X row moves from 15 to 16. The force unit scales Vb, 10 * 9.81 = 98.100, but not the
    // ratio, which stays 0.500.
    in.PerformanceMode = 1;
    in.AnalysisKind = 3;
    in.ForceUnit = 9.81f;
    const std::vector<std::string> t = Lines();
    EXPECT_EQ(t[10], "    T               : Incremental Modal Analysis, direction 1. period (s)");
    EXPECT_EQ(t[16], "   ¡    1     ¡ 0.500 ¡    98.100 ¡ 0.0050000 ¡ 0.000 ¡ 0.000 ¡       ¡       ¡ 0.500 ¡          ¡");
}

TEST(PushoverEndCell, Markers) {
    // The first flag is IO and the second PS. The cell is ten characters wide in the four cases,
    // so the right border stays in line.
    EXPECT_EQ(PushoverEndCell(false, false), "          ");
    EXPECT_EQ(PushoverEndCell(true, false), "      IO  ");
    EXPECT_EQ(PushoverEndCell(false, true), " PS       ");
    EXPECT_EQ(PushoverEndCell(true, true), " PS   IO  ");
}

TEST(PushoverCurve, DrawnFromTwoStepsOn) {
    gui::Picture p(10, 10);
    model::PushoverList l = History(2, 3);
    EXPECT_TRUE(DrawPushoverCurve(p, 1, l));
    EXPECT_EQ(p.Image().width(), 770);
    EXPECT_EQ(p.Image().height(), 300);
    // The last step sets both scales: the curve runs from step 1 at
    // (380, 155) to step 2 at (740, 25).
    EXPECT_EQ(p.Point(560, 90), gui::QBColor(1));
    // The point checked before, (560, 90), is the middle of that line: (380 + 740) / 2 and (155 +
    // 25) / 2. Ten pixels lower the blue must be gone.
    EXPECT_NE(p.Point(560, 100), gui::QBColor(1));
    EXPECT_FALSE(DrawPushoverCurve(p, 3, l));
    l.Count = 1;
    EXPECT_FALSE(DrawPushoverCurve(p, 2, l));
    l = History(3, 3);
    // The last step's C3 sets one of the two scales, so with 0 the curve can't be scaled and the
    // call returns false.
    l.Steps[3].C3 = 0;
    EXPECT_FALSE(DrawPushoverCurve(p, 2, l));
    ReportLineList out;
    PushoverCurvePlot(out, 2, l);
    EXPECT_TRUE(out.lines.empty());
    PushoverCurvePlot(out, 2, History(2, 3));
    ASSERT_EQ(out.pictures.size(), 1u);
    EXPECT_EQ(out.pictures[0], std::make_pair(770, 300));
}

// The section and the report take the performance assessment from one
// rule: an effective acceleration above 0 and an analysis kind above 1.
TEST(PushoverReportInputs, PerformanceModeAsTheReport) {
    struct Case {
        float a;
        int16_t kind;
        int mode;
    };
    for (const Case& c : {Case{0.3f, 3, 1}, Case{0, 3, 0}, Case{0.3f, 1, 0}}) {
        model::ResetProjectModel();
        model::Model.ZoneCoefficient = c.a;
        model::Model.AnalysisMethod = c.kind;
        EXPECT_EQ(PushoverReportInputsOfProject().PerformanceMode, c.mode) << c.a << " " << c.kind;
        EXPECT_EQ(SeismicReportInputsOfProject().PerformanceMode, c.mode) << c.a << " " << c.kind;
    }
    model::ResetProjectModel();
}

// The curve goes into the report through the shared colour map: here the
// report background (blue 240, green 233, red 216) becomes white.
TEST(PushoverCurve, TheColourMapIsApplied) {
    struct Pictures : ReportLineList {
        // The base call still records the picture's size; the image is kept besides, so that
        // single pixels can be read.
        void AddPicture(const QImage& picture, int left, bool ownRows) override {
            ReportLineList::AddPicture(picture, left, ownRows);
            images.push_back(picture);
        }
        std::vector<QImage> images;
    } out;
    common::ColourMap = common::ColourMapState{};
    common::ColourMap.ColourMapCount = 1;
    common::ColourMap.ColourMapOld[1][0] = 240;
    common::ColourMap.ColourMapOld[1][1] = 233;
    common::ColourMap.ColourMapOld[1][2] = 216;
    for (int c = 0; c <= 2; ++c) common::ColourMap.ColourMapNew[1][c] = 255;
    PushoverCurvePlot(out, 1, History(2, 3));
    // The map is reset before the checks because a failed ASSERT leaves the test at once and would
    // hand the map on to later tests.
    common::ColourMap = common::ColourMapState{};
    ASSERT_EQ(out.images.size(), 1u);
    EXPECT_EQ(out.images[0].pixel(5, 5) & 0xFFFFFFu, 0xFFFFFFu);
    // The curve keeps its blue.
    const gui::Color blue = gui::QBColor(1);
    // gui::Color holds red in its low byte, then green and blue, while qRgb puts red highest; the
    // mask drops the alpha byte.
    EXPECT_EQ(out.images[0].pixel(560, 90) & 0xFFFFFFu, qRgb(blue & 255, (blue >> 8) & 255, (blue >> 16) & 255) & 0xFFFFFFu);
}

}  // namespace
}  // namespace virmon
