#include "virmon/seismic/element_lower_end.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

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
        ASSERT_TRUE(ElementLowerEnd(1, row, level));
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
        ASSERT_TRUE(ElementLowerEnd(2, row, level));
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
    ASSERT_TRUE(ElementLowerEnd(10001, row, level));
    EXPECT_EQ(row, 0);
    EXPECT_NEAR(level, 6.0 - 2.8, 1e-9);
    for (int e : {10002, 0, -3, 10000}) {
        row = 5, level = 1.5;
        EXPECT_FALSE(ElementLowerEnd(e, row, level)) << e;
        EXPECT_EQ(row, 5);
        EXPECT_EQ(level, 1.5);
    }
}

}  // namespace
}  // namespace virmon
