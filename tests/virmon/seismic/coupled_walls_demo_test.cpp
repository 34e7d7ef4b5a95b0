// The coupled shear-wall check of the on-screen report on the demo building:
// the columns at the ends of one or two single-span beam lines made into
// 3 m square walls, the beams given a clear span by their supports, and the
// base moments and beam shears set so that Nv.C / (Movte + Nv.C) is known.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/single_span_beam_lines.h"
#include "support/temp_folder.h"
#include "virmon/seismic/coupled_walls.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/report_head_lines.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_share_totals.h"

namespace virmon {
namespace {

using model::Model;
using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;

using BeamLine = testing_support::SingleSpanBeamLine;

class CoupledWallDemo : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::Options.Value[22][3] = 6;
        model::ReadSeismicResults();
        model::ResultFiles = model::ResultFileState{};
        model::DiaphragmBlocks = model::DiaphragmBlockState{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::OpenSlabAndLoadFiles(model::Paths.ProjectBasePath);
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenPanelFiles(model::Paths.ProjectBasePath);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::DiaphragmBlockPass();
        model::PrepareElementRecords();
        Model.Setting10_7 = 0;
        StoreyForces = StoreyForceWork{};
        BehaviourArrangement = BehaviourArrangementState{};
        in = SeismicReportInputsOfProject();
        in.StructuralSystem = 0;
        storeys = Model.StoreyCount;
        base = std::max(in.RigidBaseX, in.RigidBaseY);
        lines = testing_support::SingleSpanBeamLines(storeys);
        ASSERT_GE(lines.size(), 2U);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }

    long BaseStorey() const { return testing_support::LowestStoreyAboveBase(storeys, base); }
    long StoreysAbove() const { return testing_support::StoreysAboveBase(storeys, base); }

    void MakeWalls(const BeamLine& l, double span, float v, float m) {
        testing_support::MakeCoupledWalls(l, storeys, BaseStorey(), span, v, m);
    }
    float MomentFor(const BeamLine& l, float v, double ratio) const {
        return testing_support::CoupledWallMoment(l, StoreysAbove(), v, ratio);
    }

    std::vector<std::string> Run() {
        ReportLineList out;
        CoupledWallBaseMomentCheck(out, in);
        std::vector<std::string> t;
        for (const auto& l : out.lines) t.push_back(l.first);
        return t;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    int CouplingFlag(long b) const {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        return r.Get(BR::CouplingBeam);
    }

    testing_support::TempFolder dir;
    SeismicReportInputs in;
    long storeys = 0;
    double base = 0;
    std::vector<BeamLine> lines;
};

TEST_F(CoupledWallDemo, RatioRowMarkAndConclusion) {
    const BeamLine& l = lines[0];
    for (const testing_support::CoupledRatioCase& c : testing_support::CoupledRatioCases()) {
        in.StructuralSystem = c.systemClass;
        MakeWalls(l, 2.0, 1.5f, MomentFor(l, 1.5f, c.ratio));
        const std::vector<std::string> out = Run();
        std::string row;
        for (const std::string& s : out)
            if (s.rfind("   ¡     1     ", 0) == 0) row = s;
        ASSERT_FALSE(row.empty()) << c.ratio;
        const double n = StoreysAbove() * 1.5 * l.Length, w = 2.0 * MomentFor(l, 1.5f, c.ratio);
        EXPECT_NE(row.find(common::FieldNum(w, 10, 2) + " ¡" + common::FieldNum(n, 10, 2) + " ¡" +
                           common::FieldNum(c.ratio, 5, 3) + c.mark),
                  std::string::npos)
            << row;
        EXPECT_TRUE(Has(out, c.conclusion)) << c.ratio;
        if (*c.r) {
            EXPECT_TRUE(Has(out, c.r)) << c.ratio << " " << c.systemClass;
        } else {
            EXPECT_FALSE(Has(out, "R davranış")) << c.ratio << " " << c.systemClass;
        }
        EXPECT_EQ(CoupledWalls.Groups, 1);
        // The coupling beams are flagged in ".BEA", the other beams not.
        EXPECT_EQ(CouplingFlag(l.Beams[static_cast<std::size_t>(storeys)]), 1);
        EXPECT_EQ(CouplingFlag(lines[1].Beams[static_cast<std::size_t>(storeys)]), 0);
    }
}

// The table's frame and column head lines also go into the shared head-line
// table, its closing line into entry 4.
TEST_F(CoupledWallDemo, TheHeadLinesGoIntoTheSharedTable) {
    ReportHeadLines.Erase();
    MakeWalls(lines[0], 2.0, 1.5f, MomentFor(lines[0], 1.5f, 0.5));
    const std::vector<std::string> out = Run();
    ASSERT_EQ(CoupledWalls.Groups, 1);
    const std::string heads[5] = {
        "", "   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
        "   ¡  Perde grubu ¡    Perdeler                   ¡    Mde    ¡   Nv . C  ¡   Nv.C/Mdev    ¡",
        "   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´",
        "   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(ReportHeadLines[k], heads[k]) << k;
        EXPECT_TRUE(Has(out, heads[k])) << k;
    }
    ReportHeadLines.Erase();
}

// A group counts only when its coupling beams stand on at least 0.6 of the
// storeys: walls coupled on storeys `from` to `to` of the demo's n storeys
// keep their group when to - from + 1 >= 0.6 n (the base walls stand on the
// lowest storey above the base, b).
TEST_F(CoupledWallDemo, CoverageOfTheStoreys) {
    ASSERT_GE(storeys, 3);
    const long b = BaseStorey();
    ASSERT_LT(b, storeys);
    for (const auto& [from, to] : std::vector<std::pair<long, long>>{{b, b}, {b, b + 1}, {1, storeys}}) {
        const BeamLine l = lines[0];
        testing_support::MakeCoupledWalls(l, storeys, b, 2.0, 1.5f, MomentFor(l, 1.5f, 0.5), from, to);
        Run();
        const bool kept = !(0.6 * static_cast<double>(storeys) > static_cast<double>(to - from + 1));
        EXPECT_EQ(CoupledWalls.Groups, kept ? 1 : 0) << from << ".." << to << " of " << storeys;
        // Fresh walls for the next case: the demo opened again.
        TearDown();
        SetUp();
    }
}

TEST_F(CoupledWallDemo, ClearSpanLimit) {
    MakeWalls(lines[0], 3.99, 1, MomentFor(lines[0], 1, 0.5));
    Run();
    EXPECT_EQ(CoupledWalls.Groups, 1);
    MakeWalls(lines[0], 4.0, 1, MomentFor(lines[0], 1, 0.5));
    const std::vector<std::string> out = Run();
    EXPECT_EQ(CoupledWalls.Groups, 0);
    EXPECT_TRUE(Has(out, "Boşluklu perde bulunmamıştır"));
    EXPECT_EQ(CouplingFlag(lines[0].Beams[1]), 0);
}

// Two groups, one passing: without a building base moment the share is
// formed against 100000, which a coupled system (class 2) takes as a small
// share: the solid-wall R line.
TEST_F(CoupledWallDemo, SomeGroupsPass) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    in.StructuralSystem = 2;
    const std::vector<std::string> out = Run();
    ASSERT_EQ(CoupledWalls.Groups, 2);
    EXPECT_EQ(CoupledWalls.Passing, 1);
    EXPECT_TRUE(Has(out, "Bazı boşluklu perdelerde"));
    EXPECT_TRUE(Has(out, "boşluksuz perde olarak"));
    // The failing group's beams lose their coupling flags.
    EXPECT_EQ(CouplingFlag(lines[0].Beams[static_cast<std::size_t>(storeys)]), 1);
    EXPECT_EQ(CouplingFlag(lines[1].Beams[static_cast<std::size_t>(storeys)]), 0);
}

// The share of the passing groups is formed against the base moments the
// block loop of the storey forces checked last, not the whole building's
// raised ones: a share above 0.3 gives a solid-wall system (class 3) the
// coupled-wall R line.
TEST_F(CoupledWallDemo, SomeGroupsPassAgainstTheCheckedBaseMoments) {
    MakeWalls(lines[0], 2.0, 1, MomentFor(lines[0], 1, 0.5));
    MakeWalls(lines[1], 2.0, 1, MomentFor(lines[1], 1, 0.2));
    in.StructuralSystem = 3;
    StoreyForces.BuildingBaseMomentX = StoreyForces.BuildingBaseMomentY = 1e9;
    Run();
    ASSERT_EQ(CoupledWalls.Passing, 1);
    const double passing = std::max(CoupledWalls.PassingMomentX, CoupledWalls.PassingMomentY);
    ASSERT_GT(passing, 0);
    StoreyForces.CheckedBaseMomentX = StoreyForces.CheckedBaseMomentY = passing / 0.5;
    const std::vector<std::string> out = Run();
    EXPECT_TRUE(Has(out, "boşluklu perde olarak alabilirsiniz"));
    // The whole building's moments alone give no R line for class 3.
    StoreyForces.CheckedBaseMomentX = StoreyForces.CheckedBaseMomentY = 1e9;
    EXPECT_FALSE(Has(Run(), "R davranış"));
    // A base moment of 0 in one direction: both become 100000 for the
    // later readers as well.
    StoreyForces.CheckedBaseMomentX = 0;
    StoreyForces.CheckedBaseMomentY = 5;
    Run();
    EXPECT_EQ(StoreyForces.CheckedBaseMomentX, 100000);
    EXPECT_EQ(StoreyForces.CheckedBaseMomentY, 100000);
}

// Coupling beams in both plan directions offer the R and tie-beam
// arrangement, from the R of the system class while no arrangement was
// made; beams that are tie beams already offer nothing.
TEST_F(CoupledWallDemo, TieBeamArrangementOfBothDirections) {
    std::vector<long> used;
    const std::vector<BeamLine> x = testing_support::SingleSpanBeamLines(storeys, 1, 1, &used),
                                  y = testing_support::SingleSpanBeamLines(storeys, 1, 2, &used);
    ASSERT_EQ(x.size(), 1U);
    ASSERT_EQ(y.size(), 1U);
    MakeWalls(x[0], 2.0, 1, MomentFor(x[0], 1, 0.5));
    MakeWalls(y[0], 2.0, 1, MomentFor(y[0], 1, 0.5));
    in.StructuralSystem = 3;  // solid walls: c = 0
    in.BaseRx = 0;
    PerformanceTargetsReport(in, 0);
    const float systemR = PerformanceTargets.Classes.SystemR[3];
    ASSERT_GT(systemR, 1.0f);
    const std::vector<std::string> out = Run();
    ASSERT_EQ(CoupledWalls.Groups, 2);
    EXPECT_EQ(CoupledWalls.Passing, 2);
    EXPECT_TRUE(Has(out, "Tüm boşluklu perdelerde"));
    const BehaviourArrangementState& a = BehaviourArrangement;
    EXPECT_EQ(a.ListButtonMode, 1);
    EXPECT_TRUE(a.ButtonVisible);
    EXPECT_EQ(a.ButtonCaption, "R davranis ve bag kiris duzenlemesi");
    EXPECT_EQ(a.Table[0][0], 1.0f);
    EXPECT_FLOAT_EQ(a.Table[1][1], systemR);
    EXPECT_FLOAT_EQ(a.Table[1][2], systemR + 1);
    EXPECT_FLOAT_EQ(a.Table[1][3], systemR + 1);
    // After an arrangement its base R holds.
    BehaviourArrangement = BehaviourArrangementState{};
    in.BaseRx = 7;
    Run();
    EXPECT_FLOAT_EQ(BehaviourArrangement.Table[1][2], 8.0f);

    // The Y beams made tie beams of coupled walls: no offer.
    for (long s = 1; s <= storeys; ++s) Model.BeamTable[y[0].Beams[static_cast<std::size_t>(s)]].V25 |= 2;
    BehaviourArrangement = BehaviourArrangementState{};
    Run();
    EXPECT_EQ(CoupledWalls.Passing, 2);
    EXPECT_EQ(BehaviourArrangement.ListButtonMode, 0);
    EXPECT_EQ(BehaviourArrangement.Table[0][0], 0.0f);
}

}  // namespace
}  // namespace virmon
