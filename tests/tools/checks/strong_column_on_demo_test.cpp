// The strong-column check over the demo building, started as the program
// starts: the joint data of its columns, the run's marks and required
// capacities written into the result files (and nothing else), the diaphragm
// sums, the storey factors and a run that meets an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/checks/strong_column_run.h"
#include "common/helpers/materials_state.h"
#include "virmon/checks/strong_column_screen.h"
#include "virmon/commands/command_state.h"
#include "virmon/commands/run_command.h"
#include "virmon/mainwindow/main_window_state.h"
#include "platform/gui/draw_recorder.h"
#include "common/helpers/language_state.h"
#include "support/golden_file.h"
#include "virmon/checks/strong_column_report.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;

template <class R>
std::vector<std::vector<std::uint8_t>> Snapshot(int file, std::int32_t count) {
    std::vector<std::vector<std::uint8_t>> out;
    R r;
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(file, i, r);
        out.emplace_back(r.bytes().begin(), r.bytes().end());
    }
    return out;
}

class StrongColumnOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
    }
};

TEST_F(StrongColumnOnDemo, TheRunWritesOnlyItsMarksAndSumsTheDiaphragmShears) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t columns = Model.ColumnTotal, beams = Model.BeamTotal;
    ASSERT_GT(columns, 4);
    const auto col0 = Snapshot<VM>(model::ColumnFileNo, columns);
    const auto smx0 = Snapshot<VR>(model::VerticalRebarFileNo, columns);
    const auto kmx0 = Snapshot<KR>(model::BeamRebarFileNo, beams);
    RunStrongColumnCheck();
    ASSERT_GE(CheckRuns.StrongColumnResult, StrongColumnStoreyFails);
    ASSERT_LE(CheckRuns.StrongColumnResult, StrongColumnAllPass);
    EXPECT_FALSE(Commands.Busy);
    const auto col1 = Snapshot<VM>(model::ColumnFileNo, columns);
    const auto smx1 = Snapshot<VR>(model::VerticalRebarFileNo, columns);
    const auto kmx1 = Snapshot<KR>(model::BeamRebarFileNo, beams);
    for (std::int32_t i = 0; i < columns; ++i) {
        for (std::size_t b = 0; b < col0[0].size(); ++b)
            if (b < 721 || b > 728) {
                EXPECT_EQ(col0[i][b], col1[i][b]) << "column " << i + 1 << " byte " << b;
            }
        for (std::size_t b = 0; b < smx0[0].size(); ++b) {
            const std::uint8_t mask = b == 179 ? 0xFB : 0xFF;  // the strong-column bit of the flag word
            EXPECT_EQ(smx0[i][b] & mask, smx1[i][b] & mask) << "column " << i + 1 << " byte " << b;
        }
        const bool marked = (smx1[i][179] & 4) != 0;
        EXPECT_EQ(marked, CheckRuns.StrongColumnFail[i + 1] > 0) << i + 1;
    }
    for (std::int32_t i = 0; i < beams; ++i)
        for (std::size_t b = 0; b < kmx0[0].size(); ++b) {
            const std::uint8_t mask = b == 185 || b == 187 ? 0xFB : 0xFF;
            EXPECT_EQ(kmx0[i][b] & mask, kmx1[i][b] & mask) << "beam " << i + 1 << " byte " << b;
        }

    // The whole shear of each diaphragm: its columns' and walls' X shears
    // (the demo's columns are not turned, its walls lie on straight axes).
    std::vector<double> vk(static_cast<std::size_t>(model::SeismicResults.DiaphragmCount) + 1, 0.0);
    VM r;
    for (std::int32_t i = 1; i <= columns; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        vk[static_cast<std::size_t>(r.Get(VM::DiaphragmRow))] += r.Get(VM::ShearX, 9);
    }
    std::int32_t walls = 0;
    for (std::int32_t w = 1; w <= ResultFiles.PanelRecordCount; ++w) {
        rt::Get(model::PanelFileNo, w, r);
        const double theta = std::atan(0.0);
        vk[static_cast<std::size_t>(r.Get(VM::DiaphragmRow))] += r.Get(VM::ShearX, 9) * std::cos(theta);
        ++walls;
    }
    ASSERT_EQ(CheckRuns.Sums.DiaphragmCount, model::SeismicResults.DiaphragmCount);
    double total = 0;
    for (std::int32_t d = 1; d <= CheckRuns.Sums.DiaphragmCount; ++d) {
        total += std::fabs(vk[static_cast<std::size_t>(d)]);
        if (walls == 0) {
            EXPECT_NEAR(CheckRuns.Sums.Vkx[static_cast<std::size_t>(d)], vk[static_cast<std::size_t>(d)], 1e-3) << d;
        }
        EXPECT_LE(CheckRuns.Sums.Vsx[static_cast<std::size_t>(d)], CheckRuns.Sums.Vkx[static_cast<std::size_t>(d)] + 1.0 + 1e-6);
    }
    EXPECT_GT(total, 0.0);
}

TEST_F(StrongColumnOnDemo, JointDataOfEveryColumnFollowsItsStoreyAndBeams) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t top = BuildingTopStorey();
    const double basementX = Model.SeismicLoadLevel, basementY = Model.Setting7_6;
    bool interior = false;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        const std::int32_t above = r.Get(VM::MemberAbove);
        StrongColumnJoint j;
        StrongColumnJointCheck(i, 0, j);
        ASSERT_TRUE(j.Complete);
        const std::int32_t k = ColumnStoreyOf(i);
        // The exemptions in their order: the top level over the basement.
        if (above < 1 || k >= top) {
            EXPECT_EQ(j.CodeX, ExemptTopLevel) << i;
            EXPECT_EQ(j.CodeY, ExemptTopLevel) << i;
            EXPECT_TRUE(j.AboveName.empty());
            continue;
        }
        if (basementX + 0.5 > StoreyLevelOf(k)) {
            EXPECT_EQ(j.CodeX, ExemptBasement) << i;
        }
        if (basementY + 0.5 > StoreyLevelOf(k)) {
            EXPECT_EQ(j.CodeY, ExemptBasement) << i;
        }
        EXPECT_EQ(j.AboveName, ColumnLabel(above));
        EXPECT_GT(j.Above[0], 0.0);
        // The sums of the beams: X beams carry the X sums alone, Y beams the Y ones.
        double sx = 0, sy = 0, nx = 0, ny = 0;
        int countX = 0, countY = 0;
        for (std::int32_t b = 1; b <= static_cast<std::int32_t>(j.BeamCount); ++b) {
            const std::int32_t dir = JointData.JointBeamDir[b];
            ASSERT_TRUE(dir == 1 || dir == 2) << i;  // the demo has no skew beams
            (dir == 1 ? sx : sy) += JointData.JointBeamCapA[b];
            (dir == 1 ? nx : ny) += JointData.JointBeamCapB[b];
            ++(dir == 1 ? countX : countY);
            EXPECT_GE(JointData.JointBeamCapA[b], 0.0f);
            EXPECT_LE(JointData.JointBeamCapB[b], 0.0f);
        }
        EXPECT_NEAR(j.Beams[0], sx, 1e-4);
        EXPECT_NEAR(j.Beams[1], nx, 1e-4);
        EXPECT_NEAR(j.Beams[2], sy, 1e-4);
        EXPECT_NEAR(j.Beams[3], ny, 1e-4);
        if (countX == 2 && countY == 2) {
            interior = true;
            EXPECT_GT(j.Beams[0], 0.0);
            EXPECT_LT(j.Beams[1], 0.0);
            EXPECT_GT(j.DeepestBeam, 0.0);
        }
    }
    EXPECT_TRUE(interior);
}

// The panel end-zone exemption follows the start-up's panel ends of the
// column table (the wall-panel beams with an end at the column), not the
// member record's panel link.
TEST_F(StrongColumnOnDemo, AColumnAtAWallPanelsEndIsExemptAsAPanelEndZone) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t top = BuildingTopStorey();
    const double basement = std::max(Model.SeismicLoadLevel, Model.Setting7_6);
    int ends = 0, plain = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        const std::int32_t k = ColumnStoreyOf(i);
        if (r.Get(VM::WallDirection) != 0 || r.Get(VM::MemberAbove) < 1 || k >= top || basement + 0.5 > StoreyLevelOf(k))
            continue;
        const bool panelEnd = model::PanelEndCountOf(i) > 0;
        // The record's link says the opposite of the column table.
        VM changed = r;
        changed.Set(VM::PanelLink, static_cast<std::int16_t>(panelEnd ? 0 : 1));
        rt::Put(model::ColumnFileNo, i, changed);
        StrongColumnJoint j;
        StrongColumnJointCheck(i, 0, j);
        rt::Put(model::ColumnFileNo, i, r);
        if (panelEnd) {
            ++ends;
            EXPECT_EQ(j.CodeX, ExemptPanelEndZone) << i;
            EXPECT_EQ(j.CodeY, ExemptPanelEndZone) << i;
        } else {
            ++plain;
            EXPECT_NE(j.CodeX, ExemptPanelEndZone) << i;
            EXPECT_NE(j.CodeY, ExemptPanelEndZone) << i;
        }
    }
    EXPECT_GT(ends, 0);
    EXPECT_GT(plain, 0);
}

// The record's wall mark of a rectangular column: a wall in X (mark 1) is
// exempt in its weak direction y, a wall in Y (mark 2) in x, and a wall both
// ways (mark 3) in neither, as in print.
TEST_F(StrongColumnOnDemo, WallMarkExemptsTheWeakDirectionOfAOneWayWallOnly) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const auto open = [](std::int32_t code) { return code == 0 || code == ExemptLowAxialForce; };
    std::int32_t c = 0;
    VM kept;
    StrongColumnJoint plain;
    for (std::int32_t i = 1; i <= Model.ColumnCount && c == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, kept);
        if (kept.Get(VM::WallDirection) != 0 || kept.Get(VM::MemberAbove) < 1 || ColumnSectionKindOf(i) != 1) continue;
        plain = StrongColumnJoint{};
        StrongColumnJointCheck(i, 0, plain);
        // A column no later rule (basement, panel end, top level) exempts.
        if (plain.BeamCount >= 2 && open(plain.CodeX) && open(plain.CodeY)) c = i;
    }
    ASSERT_GT(c, 0);
    struct Case {
        std::int16_t mark;
        std::int32_t codeX, codeY;
    };
    const Case cases[] = {
        {0, plain.CodeX, plain.CodeY},
        {1, plain.CodeX, ExemptWallWeakDirection},
        {2, ExemptWallWeakDirection, plain.CodeY},
        {3, plain.CodeX, plain.CodeY},
    };
    for (const Case& k : cases) {
        VM marked = kept;
        marked.Set(VM::WallDirection, k.mark);
        rt::Put(model::ColumnFileNo, c, marked);
        StrongColumnJoint j;
        StrongColumnJointCheck(c, 0, j);
        EXPECT_EQ(j.CodeX, k.codeX) << "mark " << k.mark;
        EXPECT_EQ(j.CodeY, k.codeY) << "mark " << k.mark;
    }
    rt::Put(model::ColumnFileNo, c, kept);
}

TEST_F(StrongColumnOnDemo, StoreyFactorsOfThePassingColumns) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    RunStrongColumnCheck();
    ASSERT_GE(CheckRuns.StrongColumnResult, 0);
    const std::int32_t top = BuildingTopStorey();
    // Column a below the top passes; column b below the top fails in X.
    std::int32_t a = 0, b = 0, t = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        const std::int32_t k = ColumnStoreyOf(i);
        if (k < top && a == 0) a = i;
        else if (k < top && b == 0) b = i;
        if (k >= top && t == 0) t = i;
    }
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_GT(t, 0);
    VM r;
    rt::Get(model::ColumnFileNo, a, r);
    const std::size_t d = static_cast<std::size_t>(r.Get(VM::DiaphragmRow));
    auto& s = CheckRuns.Sums;
    for (std::size_t i = 1; i < s.Vkx.size(); ++i) {
        s.Vkx[i] = s.Vky[i] = 100;
        s.Vsx[i] = s.Vsy[i] = 100;
    }
    s.Vsx[d] = 80;
    CheckRuns.StrongColumnFail[a] = 0;
    CheckRuns.StrongColumnFail[b] = 1;
    for (std::int32_t i : {b, t}) {
        rt::Get(model::ColumnFileNo, i, r);
        r.Set(VM::StrongColumnCheck1, 1.5f);
        r.Set(VM::StrongColumnCheck2, 1.0f);
        rt::Put(model::ColumnFileNo, i, r);
        VR m;
        rt::Get(model::VerticalRebarFileNo, i, m);
        m.Set(VR::CheckFlags, static_cast<std::int16_t>(m.Get(VR::CheckFlags) | 4));
        rt::Put(model::VerticalRebarFileNo, i, m);
    }
    StrongColumnStoreyRatios();
    EXPECT_EQ(CheckRuns.StoreyShearConditionMet, 1);
    rt::Get(model::ColumnFileNo, a, r);
    EXPECT_FLOAT_EQ(r.Get(VM::StrongColumnCheck1), 1.25f);  // 100 / 80
    EXPECT_FLOAT_EQ(r.Get(VM::StrongColumnCheck2), 1.0f);
    EXPECT_EQ(DesignRuns.ColumnRedesignMark[a], 1);
    for (std::int32_t i : {b, t}) {
        rt::Get(model::ColumnFileNo, i, r);
        EXPECT_FLOAT_EQ(r.Get(VM::StrongColumnCheck1), 1.5f) << i;  // kept
        VR m;
        rt::Get(model::VerticalRebarFileNo, i, m);
        EXPECT_EQ(m.Get(VR::CheckFlags) & 4, 0) << i;  // the mark cleared all the same
    }
}

TEST_F(StrongColumnOnDemo, ARunThatMeetsAnErrorJudgesTheSumsGatheredUpToThen) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::Close(model::BeamRebarFileNo);
    RunStrongColumnCheck();
    // The beams' bars cannot be read: the passes end at the first joint,
    // after the walls were summed. Walls carry their whole shear, so each
    // diaphragm holds Vs = Vk = its walls' X shear (the demo's walls lie on
    // straight axes, cos 0 = 1), or Vk = 0 and Vs set to 1; every ratio
    // judged is 1 and the verdict is that every storey holds.
    EXPECT_EQ(CheckRuns.StrongColumnResult, StrongColumnAllPass);
    std::vector<double> wk(static_cast<std::size_t>(CheckRuns.Sums.DiaphragmCount) + 1, 0.0);
    VM r;
    double total = 0;
    for (std::int32_t w = 1; w <= ResultFiles.PanelRecordCount; ++w) {
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t d = r.Get(VM::DiaphragmRow);
        if (d < 1 || d > CheckRuns.Sums.DiaphragmCount) continue;
        wk[static_cast<std::size_t>(d)] += r.Get(VM::ShearX, 9);
        total += std::fabs(r.Get(VM::ShearX, 9));
    }
    EXPECT_GT(total, 0.0);
    for (std::int32_t d = 1; d <= CheckRuns.Sums.DiaphragmCount; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        EXPECT_NEAR(CheckRuns.Sums.Vkx[i], wk[i], 1e-3) << d;
        EXPECT_NEAR(CheckRuns.Sums.Vsx[i], wk[i] == 0 ? 1.0 : wk[i], 1e-3) << d;
    }
    EXPECT_FALSE(Commands.Busy);
    EXPECT_FALSE(JointData.IndexKept);
}


TEST_F(StrongColumnOnDemo, StoreyShearTableFromTheMembersOrFromTheStoreyForces) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t rows = model::SeismicResults.DiaphragmCount;
    ASSERT_GE(rows, 2);
    std::vector<double> vx(static_cast<std::size_t>(rows) + 1, 0.0);
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        vx[static_cast<std::size_t>(r.Get(VM::DiaphragmRow))] += (r.Get(VM::ShearX, 9) + r.Get(VM::ShearX, 10)) / 2.0;
    }
    std::int32_t walls = ResultFiles.PanelRecordCount;
    std::int32_t unused = 0;
    StoreyColumnSums(unused);
    const auto& T = CheckRuns.StoreyShearTable;
    EXPECT_EQ(T[0][0], 1.0f);
    bool negative = false;
    for (std::int32_t d = 1; d <= rows; ++d) negative = negative || T[d][1] < 0 || T[d][2] < 0;
    ASSERT_FALSE(negative);
    if (walls == 0) {
        for (std::int32_t d = 1; d <= rows; ++d) EXPECT_NEAR(T[d][1], vx[static_cast<std::size_t>(d)], 1e-3) << d;
    }

    // One column with a negative shear: the storey forces, passed down by weight.
    rt::Get(model::ColumnFileNo, 1, r);
    r.Set(VM::ShearX, 9, -1.0e6f);
    r.Set(VM::ShearX, 10, -1.0e6f);
    rt::Put(model::ColumnFileNo, 1, r);
    StoreyColumnSums(unused);
    const auto& s = model::SeismicResults;
    EXPECT_EQ(T[0][0], 1.0f);
    // The top row keeps its own force; a row below takes more than its own
    // when a row above passes its shear down to it.
    EXPECT_FLOAT_EQ(T[rows][1], static_cast<float>(s.DesignForceX[rows]));
    bool passed = false;
    for (std::int32_t d = 1; d < rows; ++d) {
        EXPECT_GE(T[d][1], static_cast<float>(s.DesignForceX[d]) - 1e-3f) << d;
        if (T[d][1] > static_cast<float>(s.DesignForceX[d]) + 1e-3f) passed = true;
    }
    EXPECT_TRUE(passed);
}

// The storey forces are passed down in proportion to the diaphragms' own
// weights (the first value of their seismic rows), whatever their live load.
TEST_F(StrongColumnOnDemo, TheStoreyForcesPassDownByTheReceiversWeights) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    auto& s = model::SeismicResults;
    const std::int32_t n = s.DiaphragmCount;
    ASSERT_GE(n, 3);
    // The top diaphragm passes its force to the one below it and to the one
    // below that, which names it as the diaphragm above.
    s.DiaphragmLinkA[n] = n - 1;
    s.DiaphragmLinkB[n - 1] = n;
    s.DiaphragmLinkB[n - 2] = n;
    for (std::int32_t j = 1; j < n - 2; ++j) ASSERT_NE(s.DiaphragmLinkB[j], n) << j;
    s.WeightG[n - 1] = 1.0;
    s.WeightQ[n - 1] = 100.0;
    s.WeightG[n - 2] = 3.0;
    s.WeightQ[n - 2] = 0.0;
    Model.LiveLoadFactor = 0.3f;
    VM r;
    rt::Get(model::ColumnFileNo, 1, r);
    r.Set(VM::ShearX, 9, -1.0e6f);
    r.Set(VM::ShearX, 10, -1.0e6f);
    rt::Put(model::ColumnFileNo, 1, r);
    std::int32_t unused = 0;
    StoreyColumnSums(unused);
    const auto& T = CheckRuns.StoreyShearTable;
    // Nothing above diaphragm n - 1 but n: its own force and a quarter of n's.
    EXPECT_NEAR(T[n - 1][1], s.DesignForceX[n - 1] + s.DesignForceX[n] * 1.0 / 4.0, 1e-3);
    EXPECT_NEAR(T[n - 1][2], s.DesignForceY[n - 1] + s.DesignForceY[n] * 1.0 / 4.0, 1e-3);
    EXPECT_FLOAT_EQ(T[n][1], static_cast<float>(s.DesignForceX[n]));
}

TEST_F(StrongColumnOnDemo, CommandThirtyEightShowsTheFourCasesOfTheColumn) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    // A column below the top with a column above: the check applies or the
    // basement exempts it; the top-storey column is exempt as top level.
    std::int32_t column = 0, topColumn = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::MemberAbove) >= 1 && ColumnStoreyOf(i) < BuildingTopStorey() && column == 0) column = i;
        if (ColumnStoreyOf(i) >= BuildingTopStorey() && topColumn == 0) topColumn = i;
    }
    ASSERT_GT(column, 0);
    ASSERT_GT(topColumn, 0);
    gui::DrawRecorder rec;
    window->EKR[1].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberNumber = column;
    RunCommand(38);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    const std::vector<std::string> texts = rec.Texts();
    auto has = [&](const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(ColumnLabel(column) + "STRONG COLUMN CHECK")) << rec.Dump();
    EXPECT_TRUE(has("X DIR CHECK"));
    EXPECT_TRUE(has(StrongColumnScreen.Joint.AboveName));
    const StrongColumnJoint& j = StrongColumnScreen.Joint;
    if (j.CodeX == 0) {
        EXPECT_TRUE(has("Mc=")) << rec.Dump();
    }
    else {
        std::string t;
        ExemptionText(t, j.CodeX);
        EXPECT_TRUE(has(t)) << t;
    }
    // The top-storey column: both directions name the top level.
    rec.Clear();
    window->EKR[1].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberNumber = topColumn;
    RunCommand(38);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    std::string top;
    ExemptionText(top, ExemptTopLevel);
    int count = 0;
    for (const std::string& t : rec.Texts())
        if (t == top) ++count;
    EXPECT_EQ(count, 4);
    common::Language = common::LanguageState{};
}

// The strong-column report after the building run, and the screen of
// command 38 of one column of each kind the building has: one whose joint is
// checked, one in the top storey, one in the basement, as recorded texts (the
// report's table lines with their colour, the window's and screen's texts).
std::string StrongColumnTexts(ZovMain& window) {
    common::Language.EnglishFlag = 1;
    RunStrongColumnCheck();
    EXPECT_NE(CheckRuns.StrongColumnResult, StrongColumnRunError);
    ShowReportWindow({"SUMMARY"});
    ReportWindow* w = OpenReportWindow();
    if (w == nullptr) return "";
    gui::DrawRecorder windowTexts;
    w->Surface().AttachRecorder(&windowTexts);
    StrongColumnReport();
    w->Surface().AttachRecorder(nullptr);
    std::string all = "== " + w->Caption() + " (result " + std::to_string(CheckRuns.StrongColumnResult) + ")\n";
    for (int i = 0; i < w->ZovList1.ListCount(); ++i)
        all += std::to_string(w->ZovList1.LineAt(i).Fcolor) + "|" + w->ZovList1.LineAt(i).Text + "\n";
    for (const std::string& t : windowTexts.Texts()) all += t + "\n";
    ShowReportWindow({"SUMMARY"});

    // The first column of each kind in record order (the checked one not at
    // a wall panel's end, which is exempt).
    const float basement = std::min(Model.SeismicLoadLevel, Model.Setting7_6);
    std::int32_t checked = 0, top = 0, below = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) != 0 || r.Get(VM::PanelLink) != 0) continue;
        const std::int32_t k = ColumnStoreyOf(i);
        if (k >= BuildingTopStorey()) {
            if (top == 0) top = i;
        } else if (StoreyLevelOf(k) <= basement + 0.5) {
            if (below == 0) below = i;
        } else if (r.Get(VM::MemberAbove) >= 1 && model::PanelEndCountOf(i) == 0 && checked == 0) {
            checked = i;
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(top, 0);
    for (std::int32_t column : {checked, top, below}) {
        if (column == 0) continue;
        gui::DrawRecorder rec;
        window.EKR[1].Surface().AttachRecorder(&rec);
        MainState.CurrentMemberNumber = column;
        RunCommand(38);
        window.EKR[1].Surface().AttachRecorder(nullptr);
        all += "== " + ColumnLabel(column) + "\n";
        for (const std::string& t : rec.Texts()) all += t + "\n";
    }
    common::Language = common::LanguageState{};
    return all;
}

// The demo: every diaphragm passes; the checked column of storey 2 is exempt
// by its small axial force, the others as top and basement columns.
TEST_F(StrongColumnOnDemo, TheReportAndTheScreensMatchTheirRecordedTexts) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/strong_column_report_en.txt",
                                      StrongColumnTexts(*window));
}

// Storey 2 carries 40 t in every column and triple bars in its X beams:
// each of its joints fails in X and holds in Y, its X share of passing
// columns is that of the walls alone, and the report says the condition
// fails with its three provisions.
class StrongColumnBranchesOnDemo : public StrongColumnOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.strongColumnChecks = true;
        return s;
    }
};

TEST_F(StrongColumnBranchesOnDemo, FailingJointsFailTheStoreyConditionInTheReportAndTheScreen) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string all = StrongColumnTexts(*window);
    EXPECT_NE(all.find("INSUFFICIENT"), std::string::npos) << all;
    EXPECT_NE(all.find(" SUFFICIENT"), std::string::npos) << all;
    EXPECT_NE(all.find("Vs/Vk< .70 CONDITION NOT SATISFIED"), std::string::npos) << all;
    EXPECT_NE(all.find("\n12|"), std::string::npos) << all;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/strong_column_branches_en.txt",
                                      all);
}

TEST(StrongColumnScreenTexts, ExemptionTextsByCodeAndSeismicCode) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    const int code = common::Materials.SeismicCodeIndex;
    std::string t;
    const struct { std::int32_t code; int seismic; const char* text; } cases[] = {
        {1, 0, "Shear wall weak dir. condition"}, {3, 0, "Column top level    "}, {3, 1, "Building top level "},
        {4, 6, "Nd < 0,10.Ac.fck condition"},   {5, 0, "  Basement"},           {6, 0, "Panel end zone"},
        {0, 0, ""},
    };
    for (const auto& c : cases) {
        common::Materials.SeismicCodeIndex = c.seismic;
        ExemptionText(t, c.code);
        EXPECT_EQ(t, c.text) << c.code;
    }
    common::Materials.SeismicCodeIndex = code;
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon::test
