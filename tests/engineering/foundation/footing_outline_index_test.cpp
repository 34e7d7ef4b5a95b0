// The footing layouts of a run over every footing (FootingOutlineIndexScope:
// the column tables and the node points indexed once) against the layouts
// that walk the tables each time: on the demo projects with single footings,
// read as the start-up reads them, and on hand-built tables where an index
// goes wrong most easily (a member number listed twice, a number no entry
// has, entries past the first empty one, a node just beyond the footing's reach).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "engineering/foundation/footing_outline.h"
#include "model/geometry/model_fields.h"
#include "model/geometry/model_supplement.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace engineering {
namespace {

using namespace model::sheetfields;
using namespace model::foundationfields;

std::string Describe(const FootingOutline& o) {
    std::string s = std::to_string(o.Column) + " at " + std::to_string(o.Node);
    for (const FootingGroupMember& g : o.Group)
        s += " +" + std::to_string(g.Member) + "/" + std::to_string(g.Entry) + "@" + std::to_string(g.Node);
    return s;
}

// Field by field, bit for bit: the work polygon left behind too.
void ExpectSame(const FootingOutline& a, const FootingOutline& b, const std::string& what) {
    EXPECT_EQ(Describe(a), Describe(b)) << what;
    EXPECT_EQ(a.RefX, b.RefX) << what;
    EXPECT_EQ(a.RefY, b.RefY) << what;
    EXPECT_EQ(a.C, b.C) << what;
    EXPECT_EQ(a.S, b.S) << what;
    EXPECT_EQ(a.ExtentNegX, b.ExtentNegX) << what;
    EXPECT_EQ(a.ExtentPosX, b.ExtentPosX) << what;
    EXPECT_EQ(a.ExtentNegY, b.ExtentNegY) << what;
    EXPECT_EQ(a.ExtentPosY, b.ExtentPosY) << what;
}

struct Layouts {
    std::vector<FootingOutline> outlines;
    std::vector<std::vector<float>> polygons;
};

// Every footing in use under both rule sets, sizes left as they are.
Layouts LayOut(std::int32_t footings, bool indexed) {
    std::optional<FootingOutlineIndexScope> scope;
    if (indexed) scope.emplace();
    Layouts l;
    for (const FootingOutlineRules* rules : {&ViewerFootingOutlineRules, &PrinterFootingOutlineRules})
        for (std::int32_t f = 1; f <= footings; ++f) {
            l.outlines.push_back(BuildFootingOutline(*rules, f, false));
            const common::WorkPolygonState& w = common::WorkPolygon;
            std::vector<float> p;
            for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
                p.push_back(w.WorkPolygonX[i]);
                p.push_back(w.WorkPolygonY[i]);
            }
            l.polygons.push_back(p);
        }
    return l;
}

// How many of the layouts have a group besides the carried column.
int ExpectIndexedLikeWalked(std::int32_t footings, const std::string& what) {
    const Layouts walked = LayOut(footings, false), indexed = LayOut(footings, true);
    EXPECT_EQ(walked.outlines.size(), indexed.outlines.size());
    if (walked.outlines.size() != indexed.outlines.size()) return 0;
    int grouped = 0;
    for (std::size_t i = 0; i < walked.outlines.size(); ++i) {
        const std::string at = what + ", layout " + std::to_string(i);
        ExpectSame(walked.outlines[i], indexed.outlines[i], at);
        EXPECT_EQ(walked.polygons[i], indexed.polygons[i]) << at;
        if (!walked.outlines[i].Group.empty()) ++grouped;
    }
    return grouped;
}

class DemoFootingOutlineIndex : public testing::TestWithParam<std::vector<std::string>> {
protected:
    void TearDown() override { rt::CloseAll(); }
    testing_support::TempFolder folder;
};

TEST_P(DemoFootingOutlineIndex, TheIndexedLayoutsAreTheWalkedOnes) {
    ASSERT_TRUE(testing_support::OpenDemoProject(folder, GetParam()));
    std::int32_t footings = 0;
    while (footings < 1000 && model::Model.SingleFootingTable[footings + 1].V1 != 0) ++footings;
    ASSERT_GT(footings, 0) << "the demo has single footings";
    ExpectIndexedLikeWalked(footings, GetParam().front());
    // A second run starts from the tables as they are then.
    ExpectIndexedLikeWalked(footings, GetParam().front() + ", again");
    // Footings grown over their neighbouring columns take them into their groups.
    for (std::int32_t f = 1; f <= footings; ++f) FootingSizeX(f) = FootingSizeY(f) = 990;
    EXPECT_GT(ExpectIndexedLikeWalked(footings, GetParam().front() + ", grown"), 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, DemoFootingOutlineIndex,
                         testing::Values(std::vector<std::string>{"--foundation-layout", "--variety"},
                                         std::vector<std::string>{"--steel-columns"},
                                         std::vector<std::string>{"--footing-punching"},
                                         std::vector<std::string>{"--turned-footing"},
                                         std::vector<std::string>{"--polygon-columns"},
                                         std::vector<std::string>{"--footing-cantilevers"}));

// Node j stands on X axis j at x (m) and the Y axis y = 0. Footing 1
// (300 x 300, centred) carries the column of code 101 (storey 1, node 1).
class FootingOutlineIndexTables : public testing::Test {
public:
    void SetUp() override {
        model::ResetProjectModel();
        common::WorkPolygon = common::WorkPolygonState{};
        model::Supplement = model::ModelSupplement{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::Model.ColumnDivisor = 100;
        model::Model.StoreyCount = 2;
        common::Axes.YAxisTable[1] = {0, 0, ""};
        FootingColumn(1) = 101;
        FootingSizeX(1) = 300;
        FootingSizeY(1) = 300;
    }
    static void AddNode(int j, float x) {
        common::Axes.XAxisTable[j] = {0, x, ""};
        NodeAxis1(j) = 1000 + j;
        NodeAxis2(j) = 2001;
        NodeKind(j) = 1;
        if (model::Model.NodeCount < j) model::Model.NodeCount = static_cast<decltype(model::Model.NodeCount)>(j);
    }
    // Entry c of the column table: a 40 x 40 column of `code`, on the
    // foundation (or not).
    static void SetColumn(int c, int code, bool onFoundation = true) {
        ColumnCode(c) = code;
        Width(c) = 40;
        Depth(c) = 40;
        FoundationLink(c) = onFoundation ? 1 : 0;
        FirstStoreyMark(c) = code / 100 == 1 ? -1 : 0;
        if (model::Model.ColumnCount < c) model::Model.ColumnCount = c;
    }
    // The layout under the viewer's rules, walked and indexed: the same.
    static FootingOutline Both() {
        const FootingOutline walked = BuildFootingOutline(ViewerFootingOutlineRules, 1, false);
        FootingOutlineIndexScope scope;
        const FootingOutline indexed = BuildFootingOutline(ViewerFootingOutlineRules, 1, false);
        ExpectSame(walked, indexed, "indexed against walked");
        return indexed;
    }
};

TEST_F(FootingOutlineIndexTables, AColumnListedTwiceIsItsFirstEntry) {
    AddNode(1, 0);
    AddNode(2, 1.0f);
    SetColumn(1, 102);
    SetColumn(2, 101);
    SetColumn(3, 101);
    SetColumn(4, 102);
    // Node 2's column at 1 m, within the 3 m footing's reach: entry 1, the first of code 102.
    EXPECT_EQ(Describe(Both()), "2 at 1 +1/1@2");
}

TEST_F(FootingOutlineIndexTables, AnEntryOffTheFoundationGivesWayToTheNextOfItsNumber) {
    AddNode(1, 0);
    AddNode(2, 1.0f);
    SetColumn(1, 101);
    SetColumn(2, 102, false);
    SetColumn(3, 202);
    SetColumn(4, 102);
    // Entry 2 does not stand on the foundation, entry 3 not on the lowest storey.
    EXPECT_EQ(Describe(Both()), "1 at 1 +4/4@2");
}

TEST_F(FootingOutlineIndexTables, ANumberNoEntryHasCarriesNothing) {
    AddNode(1, 0);
    AddNode(2, 1.0f);
    SetColumn(1, 102);
    FootingColumn(1) = 103;
    EXPECT_EQ(Describe(Both()), "0 at 0");
    // Node 3's column stands nowhere in the table: node 2 alone joins.
    FootingColumn(1) = 101;
    AddNode(3, -1.0f);
    SetColumn(2, 101);
    EXPECT_EQ(Describe(Both()), "2 at 1 +1/1@2");
}

TEST_F(FootingOutlineIndexTables, EntriesPastTheFirstEmptyOneAreNotThere) {
    AddNode(1, 0);
    AddNode(2, 1.0f);
    SetColumn(1, 102);
    SetColumn(3, 101);
    model::Model.ColumnTable[2].Number = 0;
    EXPECT_EQ(Describe(Both()), "0 at 0");
    SetColumn(2, 101);
    EXPECT_EQ(Describe(Both()), "2 at 1 +1/1@2");
}

TEST_F(FootingOutlineIndexTables, ANodeJustBeyondTheReachStaysOff) {
    // Flush with the column's -x face the footing runs from -0.2 m to 2.8 m,
    // 0.2 m more with the inside test's tolerance, and reaches 3 m (its larger
    // size) from node 1: node 2 at 2.9999 m joins, node 3 at 3.0001 m does not.
    FootingOffsetModeX(1) = 2;
    AddNode(1, 0);
    AddNode(2, 3.0001f);
    AddNode(3, 2.9999f);
    SetColumn(1, 101);
    SetColumn(2, 102);
    SetColumn(3, 103);
    EXPECT_EQ(Describe(Both()), "1 at 1 +3/3@3");
    // A node level with the column but 3.5 m off across the footing's axis stays off.
    common::Axes.YAxisTable[2] = {0, 3.5f, ""};
    AddNode(4, 0);
    NodeAxis2(4) = 2002;
    SetColumn(4, 104);
    EXPECT_EQ(Describe(Both()), "1 at 1 +3/3@3");
}

// A scope inside another (a chapter's run inside a whole print) keeps the
// outer one's index: the tables as the outer scope found them. The index is
// dropped with the outermost scope, and a scope made with indexing off
// walks the tables.
TEST_F(FootingOutlineIndexTables, AnInnerScopeKeepsTheOuterIndex) {
    AddNode(1, 0);
    SetColumn(1, 101);
    const auto carried = [] { return BuildFootingOutline(ViewerFootingOutlineRules, 1, false).Column; };
    {
        FootingOutlineIndexScope outer;
        EXPECT_EQ(carried(), 1);
        // Against the scope's rule the carried column moves to entry 2: the index does not see it.
        SetColumn(1, 105);
        SetColumn(2, 101);
        { FootingOutlineIndexScope inner; EXPECT_EQ(carried(), 1); }
        EXPECT_EQ(carried(), 1) << "the outer index is kept after the inner scope";
    }
    EXPECT_EQ(carried(), 2) << "the walk outside every scope";
    FootingOutlinesIndexed = false;
    {
        FootingOutlineIndexScope off;
        EXPECT_EQ(carried(), 2);
        SetColumn(2, 106);
        SetColumn(3, 101);
        EXPECT_EQ(carried(), 3);
    }
    FootingOutlinesIndexed = true;
}

}  // namespace
}  // namespace engineering
