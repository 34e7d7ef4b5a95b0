// The printed nonlinear report of the demo's lightly damaged building under
// the 2018 rules at each ground-motion level (zovdemo --nonlinear-members=
// light-damage --code TBDY2018 --ground-motion-level N): the data block's
// level, probability and spectral pair, the performance point of each
// push direction and the building's decision with the texts of its level,
// read through the printing program's start-up, against reviewed copies.

#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;

class NonlinearReportAtLevel : public SlabBeamFixture, public testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = s.capacityCurves = s.rebarLibraries = true;
        s.columnVariety = s.panelEndColumns = s.zurWraps = s.pushoverPoint = true;
        s.nonlinearMembers = 3;
        s.seismicCode = 6;
        s.groundMotionLevel = GetParam();
        return s;
    }
    std::string Report() {
        return PrintText([] { PrintNonlinearPerformanceReport(); });
    }
    std::string Stem() const { return "nonlinear_level_dd" + std::to_string(GetParam()); }
};

TEST_P(NonlinearReportAtLevel, AgainstTheReviewedFile) {
    ASSERT_EQ(model::Model.Setting11_6Tens, GetParam());
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    const std::string name = Stem() + "_en.PRN";
    testing_support::WriteFile(dir.File(name), text);
    ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
}

INSTANTIATE_TEST_SUITE_P(Levels, NonlinearReportAtLevel, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& i) { return "DD" + std::to_string(i.param); });

}  // namespace
}  // namespace dralip::test
