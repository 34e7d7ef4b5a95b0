#include "virmon/seismic/element_lower_end.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "common/helpers/lang_text.h"
#include "model/results/fea_model_file.h"
#include "virmon/displacements/fea_joint_match.h"

namespace virmon {
namespace {

using namespace ::model;

// Storey rows 1 and 2 at 3.0 and 6.0 m; column 1 is S101 (position 1),
// column 2 is S201 standing on storey 2's row below it.
class ElementLowerEndTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProjectModel();
        SeismicResults = SeismicResultsState{};
        SeismicResults.DiaphragmCount = 2;
        SeismicResults.DiaphragmLevel[1] = 3.0;
        SeismicResults.DiaphragmLevel[2] = 6.0;
        Model.ColumnDivisor = Model.BeamDivisor = 100;
        Model.ColumnCount = Model.ColumnTotal = 2;
        Model.ColumnTable[1].Number = 101;
        Model.ColumnTable[2].Number = 301;
        Model.BeamTotal = 2;
        Model.BeamTable[1].Number = 201;
        Model.BeamTable[1].Depth = 280;
        Model.BeamTable[2].Number = 202;
        const std::string base = dir.Path() + "/P";
        rt::Open(ColumnFileNo, base + ".COL", rt::OpenMode::Random, 900);
        rt::Open(PanelFileNo, base + ".SWL", rt::OpenMode::Random, 900);
        rt::Open(BeamFileNo, base + ".BEA", rt::OpenMode::Random, 900);
        ResultFiles.PanelRecordCount = 1;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        ResetProjectModel();
        SeismicResults = SeismicResultsState{};
        ResultFiles = ResultFileState{};
        common::Language = common::LanguageState{};
    }
    static void PutColumn(long record, int lowerRow, int lowerStorey, float height) {
        VerticalMemberRecord r;
        r.Set(VerticalMemberRecord::SecondDiaphragmRow, static_cast<int16_t>(lowerRow));
        r.Set(VerticalMemberRecord::BottomStorey, static_cast<int16_t>(lowerStorey));
        r.Set(VerticalMemberRecord::Height, height);
        rt::Put(ColumnFileNo, record, r);
    }
    testing_support::TempFolder dir;
};

// A ground-storey column is never shorter than its member: a foundation
// 0.2 m above the member's foot gives the foot; 0.2 m below keeps the foundation.
TEST_F(ElementLowerEndTest, GroundColumnTakesTheLowerOfFoundationAndMemberFoot) {
    PutColumn(1, 0, 0, 3.5f);
    const struct { float foundation; double level; } cases[] = {{-0.3f, -0.5}, {-0.7f, -0.7}};
    for (const auto& c : cases) {
        Model.NodeTable[1].V6 = c.foundation;
        int row = 7;
        double level = 99;
        std::string label;
        ASSERT_TRUE(ElementLowerEnd(1, label, row, level));
        EXPECT_EQ(row, 0);
        EXPECT_NEAR(level, c.level, 1e-6) << c.foundation;
    }
}

// Lower row 0 with a lower storey uses that storey's row; the row of the
// record wins when it is set.
TEST_F(ElementLowerEndTest, LowerRowFromTheRecordOrItsStorey) {
    Model.NodeTable[1].V6 = -5;
    const struct { int lowerRow, lowerStorey, row; double level; } cases[] = {{0, 2, 2, 6.0}, {1, 2, 1, 3.0}};
    for (const auto& c : cases) {
        PutColumn(2, c.lowerRow, c.lowerStorey, 3.0f);
        int row = 0;
        double level = 0;
        std::string label;
        ASSERT_TRUE(ElementLowerEnd(2, label, row, level));
        EXPECT_EQ(row, c.row);
        EXPECT_DOUBLE_EQ(level, c.level);
    }
}

// A panel on the base starts its depth below its storey's row; a panel
// without a wall record, element 0 and element 10000 change nothing.
TEST_F(ElementLowerEndTest, WallPanelsAndNoElement) {
    BeamRecord b;
    b.Set(BeamRecord::PanelRecord, 1);
    rt::Put(BeamFileNo, 1, b);
    rt::Put(BeamFileNo, 2, BeamRecord{});
    rt::Put(PanelFileNo, 1, VerticalMemberRecord{});
    int row = 5;
    double level = 1.5;
    std::string label;
    ASSERT_TRUE(ElementLowerEnd(10001, label, row, level));
    EXPECT_EQ(row, 0);
    EXPECT_NEAR(level, 6.0 - 2.8, 1e-9);
    for (int e : {10002, 0, -3, 10000}) {
        row = 5, level = 1.5;
        EXPECT_FALSE(ElementLowerEnd(e, label, row, level)) << e;
        EXPECT_EQ(row, 5);
        EXPECT_EQ(level, 1.5);
    }
}

// Frame joints 1..3 are finite-element joints 11..13, which move by
// (j, 10·j) mm · k in X and Y at entry k + 8 of case k (j = 1..3).
class ElementCaseDisplacementsTest : public ElementLowerEndTest {
protected:
    void SetUp() override {
        ElementLowerEndTest::SetUp();
        FeaModel = FeaModelTables{};
        FeaModel.FeaJointCount = 13;
        FeaModel.FeaGdep.resize(14);
        FeaJointMatch = FeaJointMatchState{};
        FeaJointMatch.FeaJointMap.assign(4, 0);
        for (int j = 1; j <= 3; ++j) {
            FeaJointMatch.FeaJointMap[static_cast<std::size_t>(j)] = 10 + j;
            for (int k = 1; k <= 4; ++k) {
                FeaModel.FeaGdep[static_cast<std::size_t>(10 + j)].SetDisp(k + 8, 1, 0.001f * j * k);
                FeaModel.FeaGdep[static_cast<std::size_t>(10 + j)].SetDisp(k + 8, 2, 0.01f * j * k);
            }
        }
    }
    void TearDown() override {
        FeaModel = FeaModelTables{};
        FeaJointMatch = FeaJointMatchState{};
        ElementLowerEndTest::TearDown();
    }
    static void PutJoints(long record, int16_t top, int16_t bottom) {
        VerticalMemberRecord r;
        r.Set(VerticalMemberRecord::TopJoint, top);
        r.Set(VerticalMemberRecord::BottomJoint, bottom);
        rt::Put(ColumnFileNo, record, r);
    }
};

TEST_F(ElementCaseDisplacementsTest, ColumnEndsAtTheCasesEntry) {
    PutJoints(1, 3, 1);
    const EndDisplacements d = ElementCaseDisplacements(1, 3, 1.0);  // entry 11
    EXPECT_NEAR(d.X, 0.001 * 3 * 2, 1e-6);
    EXPECT_NEAR(d.Y, 0.01 * 3 * 2, 1e-6);
    EXPECT_NEAR(ElementCaseDisplacements(1, 3, 0.4).X, 0.4 * 0.006, 1e-6);
    // Without a first joint the element gives no drift; without a second
    // its first joint's own displacements.
    PutJoints(1, 0, 2);
    EXPECT_EQ(ElementCaseDisplacements(1, 1, 1.0).X, 0);
    PutJoints(1, 2, 0);
    EXPECT_NEAR(ElementCaseDisplacements(1, 1, 1.0).Y, 0.02, 1e-6);
    EXPECT_EQ(ElementCaseDisplacements(0, 1, 1.0).X, 0);
}

TEST_F(ElementCaseDisplacementsTest, WallPanelJointsFromItsWallRecord) {
    BeamRecord b;
    b.Set(BeamRecord::PanelRecord, int16_t{1});
    rt::Put(BeamFileNo, 1, b);
    VerticalMemberRecord w;
    w.Set(VerticalMemberRecord::WallFirstJoint, 3.0f);
    w.Set(VerticalMemberRecord::WallSecondJoint, 1.0f);
    rt::Put(PanelFileNo, 1, w);
    EXPECT_NEAR(ElementCaseDisplacements(10001, 2, 1.0).X, 0.001 * 2 * 2, 1e-6);
    // A panel on a member below whose second joint has no result: none.
    w.Set(VerticalMemberRecord::WallSecondJoint, 0.0f);
    w.Set(VerticalMemberRecord::BottomStorey, int16_t{1});
    w.Set(VerticalMemberRecord::MemberBelow, int16_t{1});
    rt::Put(PanelFileNo, 1, w);
    EXPECT_EQ(ElementCaseDisplacements(10001, 2, 1.0).Y, 0);
    // Without a wall record nothing moves.
    b.Set(BeamRecord::PanelRecord, int16_t{0});
    rt::Put(BeamFileNo, 2, b);
    EXPECT_EQ(ElementCaseDisplacements(10002, 2, 1.0).X, 0);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

using namespace ::model;

// The label: the column letter and name, "S101" with the Turkish member
// letters and "C101" with the English ones; a panel "P201" either way, also
// when it has no wall record.
TEST_F(ElementLowerEndTest, LabelInTheReportsMemberLetters) {
    PutColumn(1, 1, 0, 3.0f);
    BeamRecord b;
    rt::Put(BeamFileNo, 1, b);
    const struct { int english; int element; const char* label; } cases[] = {
        {0, 1, "S101"}, {1, 1, "C101"}, {0, 10001, "P201"}, {1, 10001, "P201"}};
    for (const auto& c : cases) {
        common::Language.EnglishFlag = c.english;
        std::string label;
        int row = 0;
        double level = 0;
        ElementLowerEnd(c.element, label, row, level);
        EXPECT_EQ(label, c.label) << c.element << " " << c.english;
    }
    std::string label = "x";
    int row = 0;
    double level = 0;
    EXPECT_FALSE(ElementLowerEnd(0, label, row, level));
    EXPECT_EQ(label, "x");
}

}  // namespace
}  // namespace virmon
