// The time-history results of the demo's time-history run as the viewer's
// start-up reads them: the ground acceleration of its entries, the
// diaphragm histories of ".TH2d", the member forces at a step, the base
// shear of the ground-storey columns and walls, and the curve window on
// the second load case with its step table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QString>

#include "model/project/project_model.h"
#include "model/results/time_history_file.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_building.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/displacements/th_form.h"
#include "virmon/displacements/time_history_files.h"
#include "support/environment.h"

namespace virmon::test {
namespace {

class TimeHistoryOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.analysisMethod = 2;
        return s;
    }
    void TearDown() override {
        CloseTimeHistoryWindow();
        StartupFixture::TearDown();
        TimeHistory = TimeHistoryState{};
        TimeHistoryCurves = TimeHistoryCurveState{};
    }
    // The lateral stiffness of the ground storey's columns, and of its walls
    // along X and along Y.
    struct GroundStiffness {
        double columns = 0, wallsX = 0, wallsY = 0;
    };
    static GroundStiffness Ground(const demo::DemoBuilding& b) {
        GroundStiffness g;
        for (int c = 1; c <= b.ColumnCount(); ++c)
            if (b.columns[static_cast<std::size_t>(c)].storey == 1) g.columns += b.columns[static_cast<std::size_t>(c)].stiffness;
        for (int w = 1; w <= b.WallCount(); ++w) {
            const demo::Wall& e = b.walls[static_cast<std::size_t>(w)];
            if (e.storey == 1) (e.alongX ? g.wallsX : g.wallsY) += e.stiffness;
        }
        return g;
    }
};

TEST_F(TimeHistoryOnDemo, TheStartUpReadsCaseOne) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const TimeHistoryState& h = TimeHistory;
    EXPECT_EQ(h.TimeHistoryCaseCount, 2);
    EXPECT_EQ(h.TimeHistoryCase, 1);
    EXPECT_DOUBLE_EQ(h.TimeStep, 0.01);
    // 400 samples at 0.02 s read at 0.01 s: 801 steps, the file's 400 first.
    EXPECT_EQ(h.GroundMotionStepCount, 801);
    EXPECT_EQ(h.StoredStepCount, demo::TimeHistorySteps);
    EXPECT_EQ(h.TimeHistoryStepCount, 801);
    EXPECT_EQ(h.TimeHistoryStep, 234);
    EXPECT_EQ(h.BaseShearCase, 0);
    // Step 2 (0.02 s) is the record's first sample along X; the Y entry of
    // case 2 adds nothing to case 1.
    EXPECT_FLOAT_EQ(h.GroundAccelerationX.Value(2), Model.TimeHistoryRecords[1].Samples[1]);
    EXPECT_EQ(h.GroundAccelerationY.Value(2), 0);
    // The histories: the same values as the printing program's reader of the file.
    const int n = SeismicResults.DiaphragmCount;
    ASSERT_EQ(n, Spec().storeys);
    const model::TimeHistoryDisplacements d = model::ReadTimeHistoryFile(Paths.ProjectBasePath + ".TH2d", n);
    for (long s = 1; s <= d.Steps; ++s) {
        ASSERT_DOUBLE_EQ(h.D(n, static_cast<int>(s)), d.X[static_cast<std::size_t>(s)]) << s;
        ASSERT_DOUBLE_EQ(h.D(3 * n, static_cast<int>(s)), d.Torsion[static_cast<std::size_t>(s)]) << s;
    }
    EXPECT_EQ(h.D(n, 401), 0);
    EXPECT_NO_THROW(rt::LOF(TimeHistoryBeamFileNo));
    EXPECT_NO_THROW(rt::LOF(TimeHistoryColumnFileNo));
    ASSERT_GT(ResultFiles.PanelRecordCount, 0);
    EXPECT_NO_THROW(rt::LOF(TimeHistoryPanelFileNo));
    EXPECT_TRUE(window->Command[81].Enabled());
}

// Combination 2 of the demo: its record (400 samples at 0.02 s) along Y
// (90 degrees), factor 0.8, starting at 1.0 s. At 0.01 s: (400 x 0.02 + 1.0)
// / 0.01 + 1 = 901 steps; step 100 (1.00 s) is the start (0), step 102
// (1.02 s) sample 1 x 0.8, step 103 (1.03 s) halfway between samples 1 and
// 2, x 0.8; nothing along X. The printed chapter gives the same values
// (tests/dralip/chapters/seismic/ground_acceleration_on_demo_test.cpp).
TEST_F(TimeHistoryOnDemo, TheGroundAccelerationOfTheSecondCase) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::TimeHistoryRecord& r = Model.TimeHistoryRecords[1];
    ASSERT_EQ(r.SampleCount, 400);
    const double s1 = r.Samples[1], s2 = r.Samples[2];
    ASSERT_NE(s1, s2);
    ClearGroundAcceleration();
    BuildGroundAcceleration(0.01, 2);
    const TimeHistoryState& h = TimeHistory;
    ASSERT_EQ(h.GroundMotionStepCount, 901);
    EXPECT_NEAR(h.GroundAccelerationY.Value(100), 0, 1e-6);
    EXPECT_NEAR(h.GroundAccelerationY.Value(102), 0.8 * s1, 1e-5);
    EXPECT_NEAR(h.GroundAccelerationY.Value(103), 0.8 * (s1 + s2) / 2, 1e-5);
    for (int j = 1; j <= 901; ++j) ASSERT_EQ(h.GroundAccelerationX.Value(j), 0.0f) << j;
}

TEST_F(TimeHistoryOnDemo, MemberForcesAndBaseShear) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    ASSERT_EQ(Model.ColumnTotal, b.ColumnCount());
    TimeHistoryState& h = TimeHistory;
    // A ground-storey column carries its stiffness times the first row's motion.
    const double k = b.columns[1].stiffness;
    ColumnForcesAtStep(1);
    EXPECT_NEAR(h.VerticalStepForces.Get(model::MemberForceRecord::Force(6)), k * h.D(1, 234), 1e-3 * std::fabs(k * h.D(1, 234)));
    EXPECT_NEAR(h.VerticalStepForces.Get(model::MemberForceRecord::Force(2)),
                0.5 * b.spec.storeyHeight * k * h.D(1, 234), 1e-3 * std::fabs(k * h.D(1, 234)));

    const GroundStiffness g = Ground(b);
    ASSERT_GT(g.wallsX, 0);
    BuildBaseShearHistory();
    EXPECT_EQ(h.BaseShearCase, 1);
    ASSERT_EQ(h.BaseShearX.size(), 802u);
    const int n = SeismicResults.DiaphragmCount;
    for (int s : {1, 50, 234, 400}) {
        const double x = (g.columns + g.wallsX) * h.D(1, s), y = (g.columns + g.wallsY) * h.D(n + 1, s);
        EXPECT_NEAR(h.BaseShearX[static_cast<std::size_t>(s)], x, 1e-4 * std::fabs(x) + 1e-6) << s;
        EXPECT_NEAR(h.BaseShearY[static_cast<std::size_t>(s)], y, 1e-4 * std::fabs(y) + 1e-6) << s;
    }
    EXPECT_EQ(h.BaseShearX[600], 0);

    // A ground-storey column turned by 90 degrees carries its X shear into -Y.
    const double before = h.BaseShearX[234];
    const std::int32_t node = ColumnPositionOf(1);
    Model.NodeTable[node].Angle = 90;
    BuildBaseShearHistory();
    EXPECT_NEAR(h.BaseShearX[234], before - k * h.D(1, 234) + k * h.D(n + 1, 234), 1e-4 * std::fabs(before));
    Model.NodeTable[node].Angle = 0;

    // A wall panel whose line has no length adds nothing, and nothing fails.
    int panel = 0;
    for (int w = 1; w <= b.WallCount() && panel == 0; ++w)
        if (b.walls[static_cast<std::size_t>(w)].storey == 1 && b.walls[static_cast<std::size_t>(w)].alongX) panel = w;
    ASSERT_GT(panel, 0);
    model::VerticalMemberRecord rec;
    rt::Get(model::PanelFileNo, panel, rec);
    model::BeamEntry& line = Model.BeamTable[rec.Get(model::VerticalMemberRecord::PanelLink)];
    line.EndAxis = line.StartAxis;
    BuildBaseShearHistory();
    const double x = (g.columns + g.wallsX - b.walls[static_cast<std::size_t>(panel)].stiffness) * h.D(1, 234);
    EXPECT_NEAR(h.BaseShearX[234], x, 1e-4 * std::fabs(x));
    EXPECT_FALSE(std::isnan(h.BaseShearY[234]));
}

TEST_F(TimeHistoryOnDemo, WhatTheBaseShearTakesOfEachMember) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    TimeHistoryState& h = TimeHistory;
    const double k = b.columns[1].stiffness;
    BuildBaseShearHistory();
    const double beforeX = h.BaseShearX[234], beforeY = h.BaseShearY[234];
    ASSERT_NE(k * h.D(1, 234), 0);

    // A column of shape code 2 or more takes its shears along X and Y whatever its angle.
    const std::int32_t node = ColumnPositionOf(1);
    const std::int32_t kind = Model.NodeTable[node].Kind;
    Model.NodeTable[node].Angle = 90;
    Model.NodeTable[node].Kind = 2;
    BuildBaseShearHistory();
    EXPECT_NEAR(h.BaseShearX[234], beforeX, 1e-6 * std::fabs(beforeX));
    EXPECT_NEAR(h.BaseShearY[234], beforeY, 1e-6 * std::fabs(beforeY) + 1e-9);
    Model.NodeTable[node].Angle = 0;
    Model.NodeTable[node].Kind = kind;

    // A column whose record links it to a member below adds nothing.
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const model::VerticalMemberRecord kept = rec;
    rec.Set(model::VerticalMemberRecord::MemberBelow, std::int16_t{7});
    rt::Put(model::ColumnFileNo, 1, rec);
    BuildBaseShearHistory();
    EXPECT_NEAR(h.BaseShearX[234], beforeX - k * h.D(1, 234), 1e-4 * std::fabs(beforeX));
    rt::Put(model::ColumnFileNo, 1, kept);

    // A wall panel drawn from its other end adds the same.
    int panel = 0;
    for (int w = 1; w <= b.WallCount() && panel == 0; ++w)
        if (b.walls[static_cast<std::size_t>(w)].storey == 1 && b.walls[static_cast<std::size_t>(w)].alongX) panel = w;
    ASSERT_GT(panel, 0);
    rt::Get(model::PanelFileNo, panel, rec);
    model::BeamEntry& line = Model.BeamTable[rec.Get(model::VerticalMemberRecord::PanelLink)];
    std::swap(line.StartAxis, line.EndAxis);
    BuildBaseShearHistory();
    EXPECT_NEAR(h.BaseShearX[234], beforeX, 1e-6 * std::fabs(beforeX));
    EXPECT_NEAR(h.BaseShearY[234], beforeY, 1e-6 * std::fabs(beforeY) + 1e-9);
}

TEST_F(TimeHistoryOnDemo, TheCurveWindowOnTheSecondCase) {
    testing_support::SetEnvironment("ZOV_TEST", "1");
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    THform& f = ShowTimeHistoryWindow(false);
    ASSERT_EQ(f.Combo1.ListCount(), 2);
    EXPECT_EQ(f.Combo1.List(0), "Load Case:1>DEMO.ACC");
    EXPECT_EQ(TimeHistory.BaseShearCase, 1);
    f.Combo1.SetListIndex(1);
    f.Combo1_Click();
    const TimeHistoryState& h = TimeHistory;
    EXPECT_EQ(h.TimeHistoryCase, 2);
    EXPECT_EQ(h.TimeHistoryStep, 0);
    EXPECT_EQ(h.BaseShearCase, 2);
    // 8 s of record after 1 s: 901 steps; along Y only, at 80 %.
    EXPECT_EQ(h.GroundMotionStepCount, 901);
    EXPECT_EQ(h.GroundAccelerationX.Value(300), 0);
    EXPECT_FLOAT_EQ(h.GroundAccelerationY.Value(102), static_cast<float>(0.8 * Model.TimeHistoryRecords[1].Samples[1]));
    const int n = SeismicResults.DiaphragmCount;
    EXPECT_EQ(h.D(n, 200), 0);
    EXPECT_NE(h.D(2 * n, 200), 0);
    EXPECT_GT(TimeHistoryCurves.MaxStoreyMotion[0], 0);
    if (const char* keep = std::getenv("ZOV_KEEP_WINDOW_PNG")) f.SCR.Image().save(QString::fromStdString(keep));
    // The step table of the case, read back.
    const std::string file = ExportTimeHistoryToExcel(f.Combo1.Text());
    ASSERT_EQ(file, Paths.ProjectBasePath + "_TH.xlsx");
    const std::string script = dir.File("read.py");
    std::ofstream(script) << "import openpyxl,sys\n"
                             "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                             "print(ws.max_row, ws.cell(1,1).value, repr(ws.cell(202,7).value))\n";
    const std::string out = dir.File("out.txt");
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " " + file + " > " + out).c_str()), 0);
    char expected[128];
    std::snprintf(expected, sizeof expected, "903 Load Case:2>DEMO.ACC %.9f\n", h.D(2 * n, 200));
    std::string want = expected;
    // openpyxl prints the float without trailing zeros.
    const std::string text = testing_support::ReadFile(out);
    EXPECT_EQ(text.substr(0, 25), "903 Load Case:2>DEMO.ACC ");
    EXPECT_NEAR(std::atof(text.substr(25).c_str()), h.D(2 * n, 200), 1e-9) << text << want;
}

TEST_F(TimeHistoryOnDemo, WithoutTheDisplacementFileTheCommandIsOff) {
    std::remove((data + "/DEMO.TH2d").c_str());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_FALSE(window->Command[81].Enabled());
    EXPECT_FALSE(TimeHistory.DisplacementFilePresent);
    EXPECT_EQ(TimeHistory.TimeHistoryStep, 0);
    EXPECT_EQ(TimeHistory.GroundMotionStepCount, 801);
    EXPECT_THROW(rt::LOF(TimeHistoryColumnFileNo), rt::VbError);
}

}  // namespace
}  // namespace virmon::test
