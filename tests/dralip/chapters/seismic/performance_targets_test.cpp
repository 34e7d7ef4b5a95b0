// The performance targets block: classes of the project and target lines.

#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using seismic::PerformanceTargets;
using seismic::PerformanceTargetsReport;

// Runs the report on a plain building of 30 storeys, each 3 m high, so an expected height is three
// times a storey number. The report returns the three classes through its reference arguments and
// leaves the height and the text lines in the shared PerformanceTargets. Tests change the model
// and call it again, so each call has to replace the results of the one before.
class PerformanceTargetsTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::Model.StoreyCount = 30;
        for (int s = 0; s <= 30; ++s) model::Model.StoreyTable[s].Level = 3.0f * static_cast<float>(s);
        model::Model.SeismicLoadLevel = 0;
        // With 0 here no top storey number limits the height, which then runs to storey 30 at 90
        // m.
        model::Model.Setting4_7 = 0;
        model::Model.SpectralAccelerationS = 0.8f;
        model::Model.ImportanceFactor = 1.5f;
        AnalysisInputs.ExistingBuilding = 0;
    }
    void TearDown() override {
        // One test turns this flag on, and it lives in shared state, so it is cleared here as well
        // as in the set-up.
        AnalysisInputs.ExistingBuilding = 0;
        SeismicFixture::TearDown();
    }
    std::vector<std::string> Levels() {
        std::vector<std::string> dd;
        for (int k = 1; k <= PerformanceTargets.TargetLineCount; k += 3) dd.push_back(PerformanceTargets.TargetLines[k]);
        return dd;
    }
};

// 90 m, DTS 1, BKS 1: height class 1 and the three levels DD2, DD1, DD3.
TEST_F(PerformanceTargetsTest, TallHighPerformanceBuilding) {
    int dts = 0, bys = 0, bks = 0;
    PerformanceTargetsReport(dts, bys, bks, 0);
    EXPECT_EQ(dts, 1);
    EXPECT_EQ(bys, 1);
    EXPECT_EQ(bks, 1);
    EXPECT_FLOAT_EQ(PerformanceTargets.BuildingHeight, 90);
    EXPECT_EQ(PerformanceTargets.TargetLineCount, 9);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"DD2 ¿ ", "DD1 ¿ ", "DD3 ¿ "}));
    common::Language.EnglishFlag = 1;
    // The lines are composed during the call, so the new language shows only after another run.
    PerformanceTargetsReport(dts, bys, bks, 0);
    EXPECT_EQ(PerformanceTargets.TargetLines[0], "PERFORMANCE TARGETS" + std::string(27, ' ') + ":");
    EXPECT_EQ(PerformanceTargets.TargetLines[2], "    Ã High Performance target" + std::string(17, ' ') + ": CD   (Controlled Damage)");
    EXPECT_EQ(PerformanceTargets.TargetLines[9], "    À Evaluation/Design Appr." + std::string(17, ' ') + ": DBSC (Design By Shape Change)");
}

// The top storey number limits the height; an evaluated building at DD-3
// gets one level.
TEST_F(PerformanceTargetsTest, TopStoreyAndEvaluation) {
    int dts = 0, bys = 0, bks = 0;
    // Storey 5 lies at 3·5 = 15 m, though the model still has 30 storeys. Together with the two
    // values below, this moves the classes from 1, 1, 1 in the test above to 4, 7, 3.
    model::Model.Setting4_7 = 5;
    model::Model.SpectralAccelerationS = 0.3f;
    model::Model.ImportanceFactor = 1.0f;
    PerformanceTargetsReport(dts, bys, bks, 0);
    EXPECT_FLOAT_EQ(PerformanceTargets.BuildingHeight, 15);
    EXPECT_EQ(dts, 4);
    EXPECT_EQ(bys, 7);
    EXPECT_EQ(bks, 3);
    EXPECT_EQ(PerformanceTargets.MinimumHeightClassBySystem[6], 2);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"DD2 ¿ "}));
    AnalysisInputs.ExistingBuilding = 1;
    // Only this value and the flag above differ from the first call, and they turn the single
    // level from DD2 into DD3.
    model::Model.Setting11_6Tens = 3;
    PerformanceTargetsReport(dts, bys, bks, 0);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"DD3 ¿ "}));
}

// A block's height runs to its highest storey row, at most the top storey.
TEST_F(PerformanceTargetsTest, BlockHeight) {
    model::SeismicResultsState& s = model::SeismicResults;
    s.DiaphragmCount = 3;
    s.DiaphragmStorey[1] = 3;
    s.DiaphragmStorey[2] = 7;
    s.DiaphragmStorey[3] = 9;
    // Rows 1 and 2, on storeys 3 and 7, form block 2, which so reaches 7·3 = 21 m. Row 3 on storey
    // 9 is block 1, reaching 27 m.
    model::DiaphragmBlocks.BlockOf[1] = 2;
    model::DiaphragmBlocks.BlockOf[2] = 2;
    model::DiaphragmBlocks.BlockOf[3] = 1;
    model::Model.Setting4_7 = 5;
    int dts = 0, bys = 0, bks = 0;
    PerformanceTargetsReport(dts, bys, bks, 2);
    EXPECT_FLOAT_EQ(PerformanceTargets.BuildingHeight, 15);
    // The lower of the two storeys counts: 5 against 7 gave 15 m, and 20 against 7 gives 21 m.
    model::Model.Setting4_7 = 20;
    PerformanceTargetsReport(dts, bys, bks, 2);
    EXPECT_FLOAT_EQ(PerformanceTargets.BuildingHeight, 21);
    // No top storey number: the block's own highest storey, not the base.
    model::Model.Setting4_7 = 0;
    PerformanceTargetsReport(dts, bys, bks, 2);
    EXPECT_FLOAT_EQ(PerformanceTargets.BuildingHeight, 21);
    PerformanceTargetsReport(dts, bys, bks, 1);
    EXPECT_FLOAT_EQ(PerformanceTargets.BuildingHeight, 27);
    // The block table is shared too. EXPECT checks carry on after a failure, so this reset is
    // still reached; an ASSERT placed above it could skip it.
    model::DiaphragmBlocks = model::DiaphragmBlockState{};
}

}  // namespace
}  // namespace dralip::test
