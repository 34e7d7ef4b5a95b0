// The frame joints matched to finite-element joints: the grid search picks
// what a scan of the joints in their order picks (compared with such a scan
// on scattered joints), the limits and scores of the column, line and panel
// searches, and the demo project's columns matched and given new bottom
// joints, read through the project text and the result files.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/displacements/fea_joint_match.h"
#include "virmon/displacements/line_model.h"

namespace {

using virmon::FeaJointGrid;
using virmon::FeaPoint;
using VM = model::VerticalMemberRecord;

std::vector<model::FeaJointRecord> Joints(const std::vector<FeaPoint>& points) {
    std::vector<model::FeaJointRecord> j(points.size() + 1);
    for (std::size_t k = 0; k < points.size(); ++k) {
        j[k + 1].Set(model::FeaJointRecord::X, static_cast<float>(points[k].x));
        j[k + 1].Set(model::FeaJointRecord::Y, static_cast<float>(points[k].y));
        j[k + 1].Set(model::FeaJointRecord::Z, static_cast<float>(points[k].z));
    }
    return j;
}

// The search as a scan of the joints in their order.
std::int32_t Scan(const std::vector<model::FeaJointRecord>& j, const FeaPoint& p, double limit, double w, bool nearest,
                  bool& exact) {
    double b = 1000;
    std::int32_t k = 0;
    exact = false;
    for (std::size_t g = 1; g < j.size(); ++g) {
        const double dx = p.x - j[g].Get(model::FeaJointRecord::X), dy = p.y - j[g].Get(model::FeaJointRecord::Y);
        const double dz = p.z - j[g].Get(model::FeaJointRecord::Z);
        const double h = std::hypot(dx, dy), a = std::fabs(dz), s = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (h < limit && a < 2 && h + w * a < b) {
            b = h + w * a;
            k = static_cast<std::int32_t>(g);
        }
        if (nearest && b > s) {
            b = s;
            k = static_cast<std::int32_t>(g);
        }
        if (s < 0.1) {
            exact = true;
            return static_cast<std::int32_t>(g);
        }
    }
    return k;
}

TEST(FeaJointGrid, PicksWhatAScanInJointOrderPicks) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> plan(-20, 20), level(0, 12), near(-0.6, 0.6);
    std::vector<FeaPoint> points;
    for (int k = 0; k < 3000; ++k) points.push_back({plan(random), plan(random), level(random)});
    // Clusters, so that exact matches, ties of order and scores compete.
    for (int k = 0; k < 300; ++k) {
        const FeaPoint c = points[static_cast<std::size_t>(k)];
        points.push_back({c.x + near(random) / 5, c.y + near(random) / 5, c.z + near(random) / 5});
    }
    const auto joints = Joints(points);
    const FeaJointGrid grid(joints, static_cast<std::int32_t>(points.size()));
    struct Rule {
        double limit, weight;
        bool nearest;
    };
    const Rule rules[] = {{2, 2, false}, {2, 2, true}, {0.5, 0.2, false}, {0.5, 0.2, true}};
    int exacts = 0, found = 0;
    for (int q = 0; q < 2000; ++q) {
        const FeaPoint c = points[static_cast<std::size_t>(q % 3300)];
        const FeaPoint p = q < 1000 ? FeaPoint{c.x + near(random), c.y + near(random), c.z + near(random)}
                                    : FeaPoint{plan(random) * 2, plan(random) * 2, level(random) * 3};
        for (const Rule& r : rules) {
            bool exact = false;
            const std::int32_t want = Scan(joints, p, r.limit, r.weight, r.nearest, exact);
            const FeaJointGrid::Found f = grid.Search(p, r.limit, r.weight, r.nearest);
            EXPECT_EQ(f.exact != 0 ? f.exact : f.candidate, want) << q << ' ' << r.limit << ' ' << r.nearest;
            EXPECT_EQ(f.exact != 0, exact) << q;
            exacts += exact;
            found += want != 0;
        }
    }
    EXPECT_GT(exacts, 20);
    EXPECT_GT(found, 1000);
}

TEST(FeaJointGrid, TheLimitsOfTheSearches) {
    struct Case {
        const char* name;
        FeaPoint joint;
        double limit, weight;
        bool nearest;
        std::int32_t want;
    };
    const FeaPoint p{10, 10, 3};
    const Case cases[] = {
        {"1.9 beside and 1.9 above: score 5.7", {11.9, 10, 4.9}, 2, 2, false, 1},
        {"2.0 above", {11.9, 10, 5.0}, 2, 2, false, 0},
        {"a line end 0.45 beside", {10.45, 10, 3}, 0.5, 0.2, false, 1},
        {"a line end 0.55 beside", {10.55, 10, 3}, 0.5, 0.2, false, 0},
        {"a line end 0.55 beside, nearest", {10.55, 10, 3}, 0.5, 0.2, true, 1},
        {"far away, nearest", {40, -30, 20}, 2, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto joints = Joints({c.joint});
        const FeaJointGrid grid(joints, 1);
        EXPECT_EQ(grid.Search(p, c.limit, c.weight, c.nearest).candidate, c.want);
    }
    // Two joints within 0.1: the first in order, though the second is nearer.
    const auto joints = Joints({{10.05, 10, 3}, {10.01, 10, 3}});
    const FeaJointGrid grid(joints, 2);
    EXPECT_EQ(grid.Search(p, 2, 2, false).exact, 1);
    // No joints: nothing.
    const FeaJointGrid none({}, 0);
    EXPECT_EQ(none.Search(p, 2, 2, true).candidate, 0);
}

class FeaJointMatchOnDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::SeismicResults = model::SeismicResultsState{};
        model::ReadSeismicResults();
        virmon::LineModel = virmon::DisplacedLineModel{};
        virmon::FeaJointMatch = virmon::FeaJointMatchState{};
        model::FeaModel = model::FeaModelTables{};
    }
    void TearDown() override { rt::CloseAll(); }
    // A column of storey 2 standing on the column below: its record
    // number, and its plan point and levels put into its record.
    int UpperColumn() {
        for (int c = 1; c <= model::Model.ColumnCount; ++c) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            if (r.Get(VM::BottomStorey) >= 1 && r.Get(VM::BottomJoint) >= 1 && r.Get(VM::MemberBelow) >= 1) return c;
        }
        return 0;
    }
    // Column c ends 1.2 m beside the top of the column below it: the
    // column below ends at (4, 5, 3), column c runs from (5.2, 5, 3) to 6,
    // with finite-element joints at those points. Its bottom joint number
    // before the match.
    int MoveBesideTheColumnBelow(int c) {
        VM up, down;
        rt::Get(model::ColumnFileNo, c, up);
        const int below = up.Get(VM::MemberBelow);
        rt::Get(model::ColumnFileNo, below, down);
        model::ColumnEntry& e = model::Model.ColumnTable[c];
        model::ColumnEntry& f = model::Model.ColumnTable[below];
        f.V22 = 3, f.V23 = 0, e.V22 = 6, e.V23 = 3;
        down.Set(VM::PlanX, 4.0f);
        down.Set(VM::PlanY, 5.0f);
        up.Set(VM::PlanX, 5.2f);
        up.Set(VM::PlanY, 5.0f);
        rt::Put(model::ColumnFileNo, below, down);
        rt::Put(model::ColumnFileNo, c, up);
        model::FeaModel.KoorG = Joints({{4, 5, 3}, {5.2, 5, 3.02}, {5.2, 5, 6}});
        model::FeaModel.FeaJointCount = 3;
        return up.Get(VM::BottomJoint);
    }
    testing_support::TempFolder dir;
};

TEST_F(FeaJointMatchOnDemo, AMovedBottomGetsAJointOfItsOwn) {
    const int c = UpperColumn();
    ASSERT_GT(c, 0);
    VM up, down;
    rt::Get(model::ColumnFileNo, c, up);
    const int below = up.Get(VM::MemberBelow);
    ASSERT_LT(below, c);  // matched first, at its top
    rt::Get(model::ColumnFileNo, below, down);
    ASSERT_EQ(down.Get(VM::TopJoint), up.Get(VM::BottomJoint));
    const int oldBottom = MoveBesideTheColumnBelow(c);
    virmon::PrepareFeaDisplacements();
    const auto& map = virmon::FeaJointMatch.FeaJointMap;
    // The joint below keeps the joint at the top of the column below.
    EXPECT_EQ(map[static_cast<std::size_t>(oldBottom)], 1);
    VM after;
    rt::Get(model::ColumnFileNo, c, after);
    const int newBottom = after.Get(VM::BottomJoint);
    // Its joint lies 1.2 m away: two new numbers, the second written back.
    const int joints = static_cast<int>(std::lround(model::SeismicResults.JointCount));
    EXPECT_GT(newBottom, joints + 1);
    EXPECT_EQ(map[static_cast<std::size_t>(newBottom)], 2);
    EXPECT_EQ(map[static_cast<std::size_t>(after.Get(VM::TopJoint))], 3);
    EXPECT_EQ(virmon::LineModel.JointDisplacementTable.size(), map.size());
    // The line model will be built again with the new joint.
    EXPECT_FALSE(virmon::LineModel.Built);
    // A second call rebuilds the map; the new joint stays in the record.
    virmon::PrepareFeaDisplacements();
    rt::Get(model::ColumnFileNo, c, after);
    EXPECT_EQ(after.Get(VM::BottomJoint), newBottom);
}

TEST_F(FeaJointMatchOnDemo, ABottomUpToOneMetreFromItsJointKeepsIt) {
    // The column below ends at (4, 5, 3); this one starts `gap` beside it.
    struct Case {
        float gap;
        bool moved;
    };
    for (const Case k : {Case{1.0f, false}, Case{1.01f, true}}) {
        SCOPED_TRACE(k.gap);
        rt::CloseAll();
        SetUp();
        const int c = UpperColumn();
        ASSERT_GT(c, 0);
        VM up, down;
        rt::Get(model::ColumnFileNo, c, up);
        const int below = up.Get(VM::MemberBelow);
        rt::Get(model::ColumnFileNo, below, down);
        model::ColumnEntry& e = model::Model.ColumnTable[c];
        model::ColumnEntry& f = model::Model.ColumnTable[below];
        f.V22 = 3;
        f.V23 = 0;
        e.V22 = 6;
        e.V23 = 3;
        down.Set(VM::PlanX, 4.0f);
        down.Set(VM::PlanY, 5.0f);
        up.Set(VM::PlanX, 4.0f + k.gap);
        up.Set(VM::PlanY, 5.0f);
        rt::Put(model::ColumnFileNo, below, down);
        rt::Put(model::ColumnFileNo, c, up);
        model::FeaModel.KoorG = Joints({{4, 5, 3}, {4.0 + k.gap, 5, 3}, {4.0 + k.gap, 5, 6}});
        model::FeaModel.FeaJointCount = 3;
        const int oldBottom = up.Get(VM::BottomJoint);
        virmon::PrepareFeaDisplacements();
        VM after;
        rt::Get(model::ColumnFileNo, c, after);
        const auto& map = virmon::FeaJointMatch.FeaJointMap;
        EXPECT_EQ(map[static_cast<std::size_t>(oldBottom)], 1);
        if (k.moved) {
            EXPECT_NE(after.Get(VM::BottomJoint), oldBottom);
            EXPECT_EQ(map[static_cast<std::size_t>(after.Get(VM::BottomJoint))], 2);
        } else {
            // Kept: the record keeps the joint it shares with the column below.
            EXPECT_EQ(after.Get(VM::BottomJoint), oldBottom);
        }
    }
}

TEST_F(FeaJointMatchOnDemo, WithoutFiniteElementJointsNothingIsMatched) {
    virmon::PrepareFeaDisplacements();
    const auto& map = virmon::FeaJointMatch.FeaJointMap;
    ASSERT_GE(map.size(), static_cast<std::size_t>(model::SeismicResults.JointCount) + 501);
    for (const std::int32_t g : map) ASSERT_EQ(g, 0);
}

// The polygon columns follow the plain ones in the column table and in
// ".COL": the demo's L-shaped column of the top storey stands on the
// column below it; with its plan point 1.2 m beside the joint matched at
// that column's top, it takes a bottom joint of its own, written into its
// record, as a plain column does.
TEST_F(FeaJointMatchOnDemo, APolygonColumnIsMatchedLikeAPlainOne) {
    rt::CloseAll();
    testing_support::TempFolder other;
    ASSERT_TRUE(testing_support::OpenDemoProject(other, {"--polygon-columns"}));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::SeismicResults = model::SeismicResultsState{};
    model::ReadSeismicResults();
    const int c = model::Model.ColumnTotal;
    ASSERT_GT(c, model::Model.ColumnCount);
    VM up, down;
    rt::Get(model::ColumnFileNo, c, up);
    const int below = up.Get(VM::MemberBelow);
    ASSERT_GE(below, 1);
    ASSERT_GE(up.Get(VM::BottomStorey), 1);
    rt::Get(model::ColumnFileNo, below, down);
    ASSERT_EQ(down.Get(VM::TopJoint), up.Get(VM::BottomJoint));
    const int oldBottom = MoveBesideTheColumnBelow(c);
    virmon::PrepareFeaDisplacements();
    const auto& map = virmon::FeaJointMatch.FeaJointMap;
    EXPECT_EQ(map[static_cast<std::size_t>(oldBottom)], 1);
    VM after;
    rt::Get(model::ColumnFileNo, c, after);
    const int newBottom = after.Get(VM::BottomJoint);
    EXPECT_NE(newBottom, oldBottom);
    ASSERT_GT(newBottom, 0);
    EXPECT_EQ(map[static_cast<std::size_t>(newBottom)], 2);
    rt::CloseAll();
}

}  // namespace

namespace {

// A polygon column of a wall (wall direction 1) moves its plan point to the
// top search's candidate, the joint of the best score, even when the search
// ends at an exact match: at its top (5.2, 5, 6) joint 1 at (5.3, 5, 6)
// scores h + 2a = 0.1 at a distance of 0.1 (not closer than 0.1), joint 2 at
// (5.2, 5, 6.09) scores 0.18 and ends the search at 0.09. The top joint
// takes joint 2; the plan point moves to (5.3, 5), and the new bottom joint
// of the record (written back: no bottom joint, a storey field) takes
// joint 3 below it, exactly, not joint 4 below the record's own point.
TEST(FeaJointMatchOfAWallPolygon, ThePlanPointMovesToTheTopSearchsCandidate) {
    testing_support::TempFolder dir;
    rt::CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--polygon-columns"}));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::SeismicResults = model::SeismicResultsState{};
    model::ReadSeismicResults();
    virmon::LineModel = virmon::DisplacedLineModel{};
    virmon::FeaJointMatch = virmon::FeaJointMatchState{};
    model::FeaModel = model::FeaModelTables{};
    const model::ProjectModel& m = model::Model;
    const int c = m.ColumnTotal;
    ASSERT_GT(c, m.ColumnCount);
    const int node = m.ColumnTable[c].Number % m.ColumnDivisor;
    ASSERT_EQ(m.NodeTable[node].Kind, 3);
    VM r;
    rt::Get(model::ColumnFileNo, c, r);
    ASSERT_GE(r.Get(VM::BottomStorey), 1);
    r.Set(VM::PlanX, 5.2f);
    r.Set(VM::PlanY, 5.0f);
    r.Set(VM::BottomJoint, std::int16_t{0});
    rt::Put(model::ColumnFileNo, c, r);
    model::Model.ColumnTable[c].V22 = 6;
    model::Model.ColumnTable[c].V23 = 3;
    model::PreparedMembers.Columns[c].WallDirection = 1;
    model::FeaModel.KoorG = Joints({{5.3, 5, 6}, {5.2, 5, 6.09}, {5.3, 5, 3}, {5.2, 5, 3}});
    model::FeaModel.FeaJointCount = 4;
    virmon::PrepareFeaDisplacements();
    const auto& map = virmon::FeaJointMatch.FeaJointMap;
    VM after;
    rt::Get(model::ColumnFileNo, c, after);
    EXPECT_EQ(map[static_cast<std::size_t>(after.Get(VM::TopJoint))], 2);
    const int bottom = after.Get(VM::BottomJoint);
    ASSERT_GT(bottom, static_cast<int>(std::lround(model::SeismicResults.JointCount)));
    EXPECT_EQ(map[static_cast<std::size_t>(bottom)], 3);
    model::PreparedMembers.Columns[c].WallDirection = 0;
    rt::CloseAll();
}

}  // namespace
