// The word of ".SMX" record 1 in the printing program: an assessed existing
// building keeps its assessment value there (100 x method + level), which
// the pushover chapters take as their method and level and which is no
// design flag: it starts no wall-effect report.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../print_fixture.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/engine/chapter_registry.h"
#include "model/results/building_word.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

struct AssessedCase {
    const char* name;
    bool nonlinear;
    int stored;         // the word of ".SMX" record 1
    int method, level;  // as the pushover chapters take them
    int wallEffect;     // the design flags the report reads
};

class AssessmentValueTest : public PrintFixture, public ::testing::WithParamInterface<AssessedCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.nonlinear = GetParam().nonlinear;
        s.seismicLoads = GetParam().nonlinear;
        return s;
    }
    void SetUp() override {
        PrintFixture::SetUp();
        if (HasFatalFailure()) return;
        // The assessment the viewer's reports stored, then the start-up again.
        std::string smx = testing_support::ReadFile(base + ".SMX");
        ASSERT_GE(smx.size(), model::VerticalRebarRecord::Size);
        const std::int32_t word = GetParam().stored;
        std::memcpy(smx.data() + model::VerticalRebarRecord::BuildingValue.offset, &word, sizeof word);
        testing_support::WriteFile(base + ".SMX", smx);
        rt::CloseAll();
        ClearChapterRegistry();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    }
};

TEST_P(AssessmentValueTest, MethodAndLevelFromTheWordNeverAFlag) {
    const AssessedCase& c = GetParam();
    EXPECT_EQ(model::ResultFiles.DesignFlagsWord, c.stored);
    EXPECT_EQ(seismic::PushoverInputs.PerformanceMethod, c.method);
    EXPECT_EQ(seismic::PushoverInputs.PerformanceLevelCode, c.level);
    EXPECT_EQ(seismic::ReportInputs.WallEffectIndicator, c.wallEffect);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, AssessmentValueTest,
    ::testing::Values(
        // Plastic-hinge rotations of the nonlinear analysis, collapse prevention.
        AssessedCase{"NonlinearPlasticHinges", true, 303, 3, 3, 0},
        // Linear moment capacities, life safety: 102 holds bit value 2 of the
        // design flags, which it is not; without capacity files or a
        // nonlinear analysis the chapters keep the linear method, no level.
        AssessedCase{"LinearCapacities", false, 102, 1, 0, 0},
        // Not assessed: the word is the design flags (the wall effect taken).
        AssessedCase{"WallEffectFlag", false, 1, 1, 0, 1}),
    [](const ::testing::TestParamInfo<AssessedCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
