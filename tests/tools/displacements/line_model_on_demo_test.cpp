// The displaced-shape line model of the demo project, started as the
// program starts: every beam and column of the building becomes its line
// between its analysis joints, a beam between two diaphragms twice, the
// wall panels their edges and diagonals; the earthquake cases have drawn
// displacement peaks; a second call changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/commands/run_command.h"
#include "virmon/displacements/line_model.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon::test {
namespace {

class LineModelOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

TEST_F(LineModelOnDemo, EveryMemberBecomesItsLines) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    ASSERT_TRUE(LineModel.Built);
    const auto& lines = LineModel.Lines;
    ASSERT_FALSE(lines.empty());

    // Beams: one kind-9 line per diaphragm its ends lie on, at its ends.
    std::map<int, int> panelLines;
    for (const FrameLine& l : lines)
        if (l.Kind == LinePanelDiagonal) ++panelLines[l.MemberId];
    int beamsSeen = 0, twoDiaphragms = 0;
    for (int b = 1; b <= Model.BeamTotal; ++b) {
        BeamRecord r;
        rt::Get(BeamFileNo, b, r);
        if (r.Get(BeamRecord::StartNode) == 0 && r.Get(BeamRecord::EndNode) == 0) continue;
        const int k1 = r.Get(BeamRecord::DiaphragmRowA), k2 = r.Get(BeamRecord::DiaphragmRowB);
        int passes = 0;
        if (k1 >= 1) ++passes;
        if (k2 >= 1 && k2 != k1) ++passes;
        if (passes == 0) continue;
        ++beamsSeen;
        if (passes == 2) ++twoDiaphragms;
        int found = 0;
        for (const FrameLine& l : lines)
            if (l.MemberId == b && l.Kind == LineBeam && l.N1 == r.Get(BeamRecord::StartNode) &&
                l.N2 == r.Get(BeamRecord::EndNode))
                ++found;
        EXPECT_EQ(found, passes) << "beam " << b;
        // A panel beam adds its two diagonals (and its bottom edge) per pass.
        if (r.Get(BeamRecord::PanelRecord) >= 1) {
            EXPECT_GE(panelLines[b], 2 * passes) << "panel beam " << b;
        }
    }
    EXPECT_GT(beamsSeen, 20);

    // Columns: a kind-12 line from the top joint at the node to the bottom.
    int columnsSeen = 0;
    for (int c = 1; c <= Model.ColumnTotal; ++c) {
        VerticalMemberRecord r;
        rt::Get(ColumnFileNo, c, r);
        if (r.Get(VerticalMemberRecord::DiaphragmRow) < 1) continue;
        ++columnsSeen;
        bool found = false;
        for (const FrameLine& l : lines)
            if (l.MemberId == c + 30000 && l.Kind == LineColumn) {
                found = true;
                // From the storey's level down to the one below.
                const int storey = Model.ColumnTable[c].Number / Model.ColumnDivisor;
                EXPECT_FLOAT_EQ(l.Z[0], Model.StoreyTable[storey].Level) << c;
                EXPECT_FLOAT_EQ(l.Z[1], Model.StoreyTable[storey - 1].Level) << c;
                EXPECT_GT(l.Z[0], l.Z[1]) << c;
            }
        EXPECT_TRUE(found) << "column " << c;
    }
    EXPECT_GT(columnsSeen, 10);

    // The earthquake moves the building: drawn peaks in both directions.
    ASSERT_GE(LineModel.CaseDisplacementPeaks.size(), 25u);
    for (int c = 9; c <= 12; ++c) {
        EXPECT_GT(LineModel.CaseDisplacementPeaks[static_cast<std::size_t>(c)][0] +
                      LineModel.CaseDisplacementPeaks[static_cast<std::size_t>(c)][1],
                  0.0)
            << c;
    }
    EXPECT_GT(LineModel.MaxX, LineModel.MinX);
    EXPECT_GT(LineModel.MaxY, LineModel.MinY);
    EXPECT_LT(LineModel.MaxX, 1000);
}

TEST_F(LineModelOnDemo, TheDisplacementViewCommandBuildsTheModel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_FALSE(LineModel.Built);
    MainState.CombinationCode = 9;
    RunCommand(56);  // the 3D displacement view
    EXPECT_TRUE(LineModel.Built);
    EXPECT_GT(LineModel.Lines.size(), 50u);
    EXPECT_GT(LineModel.CaseDisplacementPeaks[9][0], 0.0);
}

TEST_F(LineModelOnDemo, AColumnsLinesFollowItsLengthAndItsConnection) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // A ground-storey column on a rectangular node.
    int c = 0;
    for (int k = 1; k <= Model.ColumnCount && c == 0; ++k) {
        const std::int32_t node = ColumnPositionOf(k);
        if (Model.ColumnTable[k].Number / Model.ColumnDivisor == 1 && node >= 1 && Model.NodeTable[node].Kind < 2) c = k;
    }
    ASSERT_GT(c, 0);
    ColumnEntry& e = Model.ColumnTable[c];
    const ColumnEntry kept = e;
    struct Lines {
        int columns = 0, edges = 0, releases = 0, supports = 0;
        bool followsTop = false;
    };
    auto build = [&] {
        LineModel = DisplacedLineModel{};
        LoadJointDisplacements();
        Lines n;
        for (const FrameLine& l : LineModel.Lines) {
            if (l.MemberId != c + 30000) continue;
            if (l.Kind == LineColumn) {
                ++n.columns;
                n.followsTop = l.N1 == l.N2 && l.K1 == l.K2;
            }
            n.edges += l.Kind == LineWallEdge;
            n.releases += l.Kind == LineReleaseMark;
            n.supports += l.Kind == LineSupportMark;
        }
        return n;
    };
    struct Case {
        const char* name;
        std::int16_t sizeX;
        std::int16_t connection;
        int columns, edges, releases;
        bool supportKept, followsTop;
    };
    const Case cases[] = {
        {"130 cm long: one line", 130, 0, 1, 0, 0, true, false},
        {"131 cm long: its faces", 131, 0, 2, 2, 0, true, false},
        {"connection value 50 (code 0): no marks", 40, 50, 1, 0, 0, false, false},
        {"code 1: moves with its top joint, released at its foot", 40, 100, 1, 0, 1, false, true},
    };
    // Its foot given a joint of its own, as where the supports are springs.
    model::VerticalMemberRecord record;
    rt::Get(model::ColumnFileNo, c, record);
    const model::VerticalMemberRecord keptRecord = record;
    record.Set(model::VerticalMemberRecord::BottomJoint, std::int16_t{1});
    rt::Put(model::ColumnFileNo, c, record);
    e.SizeX = 40;
    e.SizeY = 40;
    const int supports = build().supports;
    ASSERT_EQ(supports, 1);  // a base column whose foot has a joint stands on its support mark
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        e.SizeX = k.sizeX;
        e.SizeY = 40;
        e.V20 = k.connection;
        const Lines n = build();
        EXPECT_EQ(n.columns, k.columns);
        EXPECT_EQ(n.edges, k.edges);
        EXPECT_EQ(n.releases, k.releases);
        EXPECT_EQ(n.supports, k.supportKept ? supports : 0);
        EXPECT_EQ(n.followsTop, k.followsTop);
    }
    e = kept;
    rt::Put(model::ColumnFileNo, c, keptRecord);
}

TEST_F(LineModelOnDemo, ASecondCallLeavesTheModelAsItIs) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    const std::size_t count = LineModel.Lines.size();
    const double maxX = LineModel.MaxX;
    LineModel.Lines.back().Kind = 99;  // a rebuild would replace it
    LoadJointDisplacements();
    EXPECT_EQ(LineModel.Lines.size(), count);
    EXPECT_EQ(LineModel.Lines.back().Kind, 99);
    EXPECT_EQ(LineModel.MaxX, maxX);
    // Cleared, it rebuilds; the peaks are only raised.
    LineModel.Built = false;
    LineModel.CaseDisplacementPeaks[9] = {1e6, 1e6};
    LoadJointDisplacements();
    EXPECT_EQ(LineModel.Lines.size(), count);
    EXPECT_NE(LineModel.Lines.back().Kind, 99);
    EXPECT_EQ(LineModel.CaseDisplacementPeaks[9][0], 1e6);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

class HingeStepsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.nonlinear = s.hingeSteps = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

TEST_F(HingeStepsOnDemo, TheHingeStepsAreFiledByEndAndDirection) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    const int divisor = Model.BeamDivisor;
    ASSERT_GT(divisor, 0);
    // Beam ends hinge at 2 x storey and one step later: the top storey's last.
    EXPECT_EQ(LineModel.MaxHingeStep, 2 * Model.StoreyCount + 1);
    int beams = 0, columns = 0;
    for (const FrameLine& l : LineModel.Lines) {
        if (l.Kind == LineBeam && l.MemberId >= 1 && l.MemberId <= Model.BeamCount) {
            BeamRecord r;
            rt::Get(BeamFileNo, l.MemberId, r);
            if (l.N1 != r.Get(BeamRecord::StartNode) || l.N2 != r.Get(BeamRecord::EndNode)) continue;
            const int storey = Model.BeamTable[l.MemberId].Number / divisor;
            // Each end's step under X or under Y, the other left 0.
            EXPECT_EQ(l.HingeStep[0] + l.HingeStep[2], 2 * storey) << l.MemberId;
            EXPECT_EQ(l.HingeStep[0] * l.HingeStep[2], 0) << l.MemberId;
            EXPECT_EQ(l.HingeStep[1] + l.HingeStep[3], 2 * storey + 1) << l.MemberId;
            EXPECT_EQ(l.HingeStep[1] * l.HingeStep[3], 0) << l.MemberId;
            ++beams;
        }
        if (l.Kind == LineColumn && l.MemberId > 30000) {
            const int c = l.MemberId - 30000;
            const bool first = Model.ColumnTable[c].Number / Model.ColumnDivisor == 1;
            // End 2 is the bottom: X step 1, Y step 2 on storey 1.
            const std::array<std::int16_t, 4> want = first ? std::array<std::int16_t, 4>{0, 1, 0, 2}
                                                           : std::array<std::int16_t, 4>{0, 0, 0, 0};
            EXPECT_EQ(l.HingeStep, want) << c;
            ++columns;
        }
    }
    EXPECT_GT(beams, 20);
    EXPECT_GT(columns, 10);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

class LongWallOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;  // a column line of 150 cm wide columns
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

TEST_F(LongWallOnDemo, ALongColumnIsDrawnByItsFaces) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    LoadJointDisplacements();
    int walls = 0, plain = 0;
    for (int c = 1; c <= Model.ColumnCount; ++c) {
        const ColumnEntry& e = Model.ColumnTable[c];
        std::vector<const FrameLine*> verticals, edges;
        for (const FrameLine& l : LineModel.Lines) {
            if (l.MemberId != c + 30000) continue;
            if (l.Kind == LineColumn) verticals.push_back(&l);
            if (l.Kind == LineWallEdge) edges.push_back(&l);
        }
        if (verticals.empty()) continue;
        const int longSide = std::max(e.SizeX, e.SizeY);
        if (longSide <= 130) {
            EXPECT_EQ(verticals.size(), 1u) << c;
            EXPECT_TRUE(edges.empty()) << c;
            ++plain;
            continue;
        }
        ++walls;
        ASSERT_EQ(verticals.size(), 2u) << c;
        ASSERT_EQ(edges.size(), 2u) << c;
        // The two verticals stand at the middles of the short faces.
        const double apart = std::hypot(verticals[0]->X[0] - verticals[1]->X[0], verticals[0]->Y[0] - verticals[1]->Y[0]);
        EXPECT_NEAR(apart, longSide / 100.0, 0.01) << c;
        EXPECT_EQ(edges[0]->Z[0], verticals[0]->Z[0]);  // the top edge at the top level
        EXPECT_EQ(edges[1]->Z[0], verticals[0]->Z[1]);  // the bottom edge at the bottom level
    }
    EXPECT_GT(walls, 0);
    EXPECT_GT(plain, 0);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

class InfillStrutsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.infillWalls = s.infillWallAnalysis = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        LineModel = DisplacedLineModel{};
    }
};

// Each analysed infill wall adds its two struts between its plan ends: the
// first from the head of its first column to the foot of its second, with the
// joints the wall record names there and the wall cases of strut flag 1; the
// second across, with those of flag 2 (a wall along X: -X and +X).
TEST_F(InfillStrutsOnDemo, EachWallAddsItsTwoStrutsWithTheirCases) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GE(ResultFiles.WallMemberRecordCount, 2);
    LoadJointDisplacements();
    using WR = model::WallMemberRecord;
    int checked = 0;
    for (int w = 1; w <= ResultFiles.WallMemberRecordCount; ++w) {
        WR r;
        rt::Get(WallMemberFileNo, w, r);
        std::vector<const FrameLine*> struts;
        for (const FrameLine& l : LineModel.Lines)
            if (l.Kind == LineInfillStrut && l.MemberId == w + 50000) struts.push_back(&l);
        ASSERT_EQ(struts.size(), 2u) << "wall " << w;
        const FrameLine& first = *struts[0];
        const FrameLine& second = *struts[1];
        VerticalMemberRecord a, b;
        rt::Get(ColumnFileNo, r.Get(WR::FirstColumn), a);
        rt::Get(ColumnFileNo, r.Get(WR::SecondColumn), b);
        EXPECT_EQ(first.N1, r.Get(WR::JointTopA));
        EXPECT_EQ(first.N1, a.Get(VerticalMemberRecord::TopJoint));
        EXPECT_EQ(first.N2, r.Get(WR::JointBottomB));
        EXPECT_EQ(second.N1, r.Get(WR::JointBottomA));
        EXPECT_EQ(second.N2, r.Get(WR::JointTopB));
        EXPECT_EQ(first.K1, a.Get(VerticalMemberRecord::DiaphragmRow));
        EXPECT_FLOAT_EQ(first.X[0], r.Get(WR::StartX));
        EXPECT_FLOAT_EQ(first.Y[1], r.Get(WR::EndY));
        EXPECT_GT(first.Z[0], first.Z[1]);   // head to foot
        EXPECT_LT(second.Z[0], second.Z[1]); // foot to head
        const bool alongX = std::fabs(r.Get(WR::EndX) - r.Get(WR::StartX)) >= std::fabs(r.Get(WR::EndY) - r.Get(WR::StartY));
        const std::array<std::int16_t, 4> firstFlags = alongX ? std::array<std::int16_t, 4>{-1, 0, 0, 0}
                                                              : std::array<std::int16_t, 4>{0, 0, -1, 0};
        const std::array<std::int16_t, 4> secondFlags = alongX ? std::array<std::int16_t, 4>{0, -1, 0, 0}
                                                               : std::array<std::int16_t, 4>{0, 0, 0, -1};
        EXPECT_EQ(first.WallFlags, firstFlags) << "wall " << w;
        EXPECT_EQ(second.WallFlags, secondFlags) << "wall " << w;
        ++checked;
    }
    EXPECT_GE(checked, 2);
    // The -X wall case in the 3D displacement view, on request as a picture.
    if (const char* png = std::getenv("ZOV_STRUTS_3D_SNAPSHOT")) {
        MainState.CombinationCode = 17;
        RunCommand(56);
        if (ZovMain* w = MainWindow()) w->OglScr.Image().save(png);
    }
}

}  // namespace
}  // namespace virmon::test
