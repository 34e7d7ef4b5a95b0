// The time-history chapter: accelerations at a time, combinations, the
// method lines, the strip graphs and the ".TH2d" file.

#include <cstring>
#include <cstdio>

#include "dralip/chapters/seismic/time_history.h"
#include "dralip/startup/project_values.h"
#include "model/project/project_model.h"
#include "model/results/time_history_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using seismic::AccelerationSeries;

class TimeHistoryTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::ProjectModel& m = model::Model;
        m.TimeHistoryCount = 1;
        m.TimeHistoryRecords[1].Name = "EQ1";
        m.TimeHistoryRecords[1].SampleCount = 4;
        m.TimeHistoryRecords[1].Step = 0.5f;
        const float v[4] = {0.5f, 1, 0, -1};
        for (int j = 1; j <= 4; ++j) m.TimeHistoryRecords[1].Samples[j] = v[j - 1];
        m.TimeHistoryCaseCount = 1;
        m.TimeHistoryCases[1] = {"eq1", 1, 0, 2, 0};
        m.TimeHistoryValue4 = 2;
        m.TimeHistoryValue5 = 1;
        seismic::ChapterInputs.TimeHistoryStep = 0.5;
    }
};

TEST_F(TimeHistoryTest, AccelerationAtATime) {
    AccelerationSeries s;
    s.Count = 4;
    s.Step = 0.5;
    s.Values = {0, 0.5f, 1, 0, -1};
    seismic::AccelerationStats(s);
    EXPECT_EQ(s.LastNonZero, 4);
    EXPECT_EQ(s.Smallest, 4);
    EXPECT_EQ(s.Largest, 2);
    const std::pair<double, double> cases[] = {{0, 0}, {-1, 0}, {0.5, 0.5}, {0.75, 0.75}, {1.25, 0.5}, {2.0, -1}, {2.5, 0}};
    for (const auto& [tau, a] : cases) EXPECT_NEAR(seismic::AccelerationAt(s, tau), a, 1e-9) << tau;
    s.Step = 0;
    EXPECT_EQ(seismic::AccelerationAt(s, 1), 0);
}

// C = 2 at 0°: X = 2·a at 0.5, 1.0, ... 2.5 s; at 90° everything goes to Y.
TEST_F(TimeHistoryTest, CombinedAccelerations) {
    AccelerationSeries x, y;
    seismic::CombineAccelerations(0.5, 1, x, y);
    ASSERT_EQ(x.Count, 5);
    EXPECT_EQ(x.Values, (std::vector<float>{0, 1, 2, 0, -2, 0}));
    EXPECT_EQ(y.Values, (std::vector<float>(6, 0.0f)));
    model::Model.TimeHistoryCases[1].V2 = 90;
    seismic::CombineAccelerations(0.5, 1, x, y);
    EXPECT_EQ(x.Values, (std::vector<float>(6, 0.0f)));
    EXPECT_FLOAT_EQ(y.Values[2], 2);
    // The start time To shifts the record: nothing before it.
    model::Model.TimeHistoryCases[1] = {"EQ1", 1, 0, 1, 1.0};
    seismic::CombineAccelerations(0.5, 1, x, y);
    ASSERT_EQ(x.Count, 7);
    EXPECT_EQ(x.Values, (std::vector<float>{0, 0, 0, 0.5f, 1, 0, -1, 0}));
    // No time step: no points.
    seismic::CombineAccelerations(0, 1, x, y);
    EXPECT_EQ(x.Count, 0);
    EXPECT_EQ(seismic::FindAccelerationRecord("nope"), 0);
}

TEST_F(TimeHistoryTest, MethodAndDampingLines) {
    common::Language.EnglishFlag = 1;
    auto lines = Lines(PrintText(seismic::TimeHistoryChapter));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Time History Analysis Options           :Newmark   (y=0.5  ß=0.25");
    EXPECT_EQ(lines[2], "Damped for time integration             :Rayleigh");
    EXPECT_EQ(lines[4], " 1. combination");
    EXPECT_EQ(lines[6], "Açı=0.00°    C=2.0    To=0.00s");
    model::Model.TimeHistoryValue4 = 0;
    lines = Lines(PrintText(seismic::TimeHistoryChapter));
    EXPECT_EQ(lines[1], "Time History Analysis Options           :Mod superposition");
    EXPECT_EQ(lines[2], "Acceleration combinations");
    seismic::ChapterInputs.TimeHistoryStep = 0;
    lines = Lines(PrintText(seismic::TimeHistoryChapter));
    EXPECT_EQ(lines.back(), "-");
}

// X = {1, 2, 0, -2, 0}: s = 20/4 = 5, dx = 170/5 = 34; from the zero line
// the curve runs 5 mm lower to x = 54, 10 mm lower at x = 88, back to the
// zero line at x = 122.
TEST_F(TimeHistoryTest, AccelerationGraphRecords) {
    const std::string gpr = PrintGraphic(seismic::TimeHistoryChapter);
    // The zero line: "200,y,1900,y,7,-1,10,0,0".
    int y0 = -1, y1 = -1;
    for (std::size_t at = 0; (at = gpr.find("\r\n200,", at)) != std::string::npos; ++at) {
        const std::size_t end = gpr.find("\r\n", at + 2);
        const std::string line = gpr.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
        int a = 0, b = 0, consumed = 0;
        if (std::sscanf(line.c_str(), "200,%d,1900,%d,7,-1,10,0,0%n", &a, &b, &consumed) == 2 &&
            consumed == static_cast<int>(line.size())) {
            y0 = a;
            y1 = b;
            break;
        }
    }
    ASSERT_GE(y0, 0) << gpr.substr(0, 400);
    EXPECT_EQ(y0, y1);
    EXPECT_NE(gpr.find("200," + std::to_string(y0) + ",540," + std::to_string(y0 + 50) + ",0,-1,10,0,0"), std::string::npos);
    EXPECT_NE(gpr.find("880," + std::to_string(y0 + 100) + ",1220," + std::to_string(y0) + ",0,-1,10,0,0"), std::string::npos);
}

// ".TH2d": D records before the data, S steps of 3n values; the graphs use
// values n, 2n and 3n of each step.
TEST_F(TimeHistoryTest, DisplacementFileAndItsGraphs) {
    const long n = 2, steps = 3, before = 30;
    std::string bytes(static_cast<std::size_t>((before + steps * 3 * n) * 8), '\0');
    const std::int32_t d = before, s = steps;
    std::memcpy(bytes.data(), &d, 4);
    std::memcpy(bytes.data() + 20 * 8, &s, 4);
    for (long i = 1; i <= steps; ++i)
        for (long c = 1; c <= 3 * n; ++c) {
            const double v = static_cast<double>(100 * i + c);
            std::memcpy(bytes.data() + (before + (i - 1) * 3 * n + c - 1) * 8, &v, 8);
        }
    testing_support::WriteFile(base + ".TH2d", bytes);
    const model::TimeHistoryDisplacements t = model::ReadTimeHistoryFile(base + ".TH2d", n);
    ASSERT_EQ(t.Steps, 3);
    EXPECT_DOUBLE_EQ(t.X[1], 102);
    EXPECT_DOUBLE_EQ(t.Y[2], 204);
    EXPECT_DOUBLE_EQ(t.Torsion[3], 306);
    model::SeismicResults.DiaphragmCount = static_cast<std::int32_t>(n);
    const std::string gpr = PrintGraphic(seismic::TimeHistoryChapter);
    EXPECT_NE(gpr.find("X deplasmani"), std::string::npos);
    EXPECT_NE(gpr.find("Burulma deplasmani"), std::string::npos);
    // A file announcing more steps than it holds: the missing values are 0.
    const std::int32_t many = 9000;
    std::memcpy(bytes.data() + 20 * 8, &many, 4);
    testing_support::WriteFile(base + ".TH2d", bytes);
    const model::TimeHistoryDisplacements cut = model::ReadTimeHistoryFile(base + ".TH2d", n);
    EXPECT_EQ(cut.Steps, model::MaxTimeHistorySteps);
    EXPECT_DOUBLE_EQ(cut.X[4], 0);
}

// The demo's time history integrated by the Hilber-Hughes-Taylor method, as
// the start-up reads it: the method from the project text, alpha from
// option 28.7 of the project's options.
class HhtDemoTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.analysisMethod = 2;
        s.hhtIntegration = true;
        return s;
    }
};

TEST_F(HhtDemoTest, MethodLineCarriesTheOptionsAlpha) {
    ASSERT_EQ(model::Model.TimeHistoryValue4, 3);
    EXPECT_DOUBLE_EQ(model::Options.HhtAlpha(), -0.1);
    common::Language.EnglishFlag = 1;
    LoadSeismicChapterValues();
    std::vector<std::string> lines = Lines(PrintText(seismic::TimeHistoryChapter));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Time History Analysis Options           :Hilber Hughes Taylor  (à=-0.1");
    EXPECT_EQ(lines[2], "Damped for time integration             :Rayleigh");
    // Another alpha in the options is the line's.
    model::Options.Value[28][7] = -0.3;
    LoadSeismicChapterValues();
    lines = Lines(PrintText(seismic::TimeHistoryChapter));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Time History Analysis Options           :Hilber Hughes Taylor  (à=-0.3");
}

// The demo's time history as the start-up reads it: the combined record of
// combination 1 (the 400 samples of 0.02 s along X, from 0 s: 8 s) is taken
// at the time step of option 28.8 of the project's options, n = 8 / dt + 1
// points over the graph's 170 mm: the X acceleration curve's first segment
// ends at 20 + 170 / n mm from the zero line's start (tenths of a mm in the
// graphic page file): 0.01 s 801 points, 202; 0.02 s 401, 204; 0.05 s 161,
// 211.
class TimeHistoryDemoTest : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.analysisMethod = 2;
        return s;
    }

    // The x end of the first segment after the first graph's zero line.
    static int FirstSegmentEnd(const std::string& gpr) {
        for (std::size_t at = 0; (at = gpr.find("\r\n200,", at)) != std::string::npos; ++at) {
            const std::size_t end = gpr.find("\r\n", at + 2);
            if (end == std::string::npos) return -1;
            const std::string line = gpr.substr(at + 2, end - at - 2);
            int a = 0, b = 0, consumed = 0;
            if (std::sscanf(line.c_str(), "200,%d,1900,%d,7,-1,10,0,0%n", &a, &b, &consumed) != 2 ||
                consumed != static_cast<int>(line.size()))
                continue;
            const std::size_t next = gpr.find("\r\n", end + 2);
            const std::string segment = gpr.substr(end + 2, next == std::string::npos ? std::string::npos : next - end - 2);
            int x0 = 0, y0 = 0, x1 = 0;
            if (std::sscanf(segment.c_str(), "%d,%d,%d,", &x0, &y0, &x1) != 3 || x0 != 200 || y0 != a) return -1;
            return x1;
        }
        return -1;
    }
};

TEST_F(TimeHistoryDemoTest, TheAccelerationGraphTakesTheOptionsTimeStep) {
    ASSERT_EQ(model::Model.TimeHistoryRecords[1].SampleCount, 400);
    ASSERT_FLOAT_EQ(model::Model.TimeHistoryRecords[1].Step, 0.02f);
    ASSERT_DOUBLE_EQ(model::Options.TimeHistoryStep(), 0.01);  // the demo's options
    const std::pair<double, int> cases[] = {{0.01, 202}, {0.02, 204}, {0.05, 211}};
    for (const auto& [step, x1] : cases) {
        model::Options.Value[28][8] = step;
        LoadSeismicChapterValues();
        EXPECT_EQ(FirstSegmentEnd(PrintGraphic(seismic::TimeHistoryChapter)), x1) << step;
    }
}

}  // namespace
}  // namespace dralip::test
