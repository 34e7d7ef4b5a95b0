// The stirrup demand of the beam run under the allowable-stress method, on
// the demo project designed by working stresses: the support top moment
// less its face deduction taken with its sign.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class WorkingStressStirrupDemand : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.workingStress = true;
        return s;
    }
    gui::DialogResponder responder;
};

// A beam with columns at both ends and no column standing on it, its end
// forces cleared in ".BEA", a span moment of 4 t·m at 2 m from the start.
std::int32_t QuietBeam() {
    const long long n = rt::LOF(BeamFileNo) / static_cast<long long>(B::Size);
    for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
        B b;
        rt::Get(BeamFileNo, j, b);
        const model::BeamEntry& e = model::Model.BeamTable[j];
        if (b.Get(B::StartColumn) > 0 && b.Get(B::EndColumn) > 0 && b.Get(B::EndCondition) == 0 &&
            b.Get(B::PanelRecord) <= 0 && b.Get(B::ColumnOnBeam) == 0 && e.V15 == 0 && e.V9 == 0 && e.V10 == 0 &&
            e.V11 == 0) {
            for (std::size_t at : {38u, 126u, 390u, 478u}) std::memset(b.data() + at, 0, 22 * 4);
            b.Set(B::SpanMoment, 4.0f);
            b.Set(B::SpanMomentPosition, 2.0f);
            rt::Put(BeamFileNo, j, b);
            return j;
        }
    }
    return 0;
}

// Support top moments of 20 t·m at both ends, the start's face deduction
// `R`, none at the end; the run's stirrup areas of the two regions.
K RunWithDeduction(std::int32_t j, float R) {
    K bars;
    rt::Get(BeamRebarFileNo, j, bars);
    bars.Set(K::MaxMomentTopLeft, 20.0f);
    bars.Set(K::MaxMomentTopRight, 20.0f);
    bars.Set(K::CorrectedMomentTopLeft, R);
    bars.Set(K::CorrectedMomentTopRight, 0.0f);
    rt::Put(BeamRebarFileNo, j, bars);
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    K r;
    rt::Get(BeamRebarFileNo, j, r);
    return r;
}

// The start region takes (|20| + 4 - R) / (h 0.000008 fyw) with fyw the
// allowable stirrup steel stress: a deduction of -2 gives 26 / (h 0.000008
// fyw), +2 gives 22 / (h 0.000008 fyw); with h 50 and fyw 2200 (the demo
// stirrup steel by working stresses) 29.545 and 25.000 cm². The end region
// (no deduction) takes 24 / 0.88 = 27.273 either way. The least,
// 0.15 x 1.106 sqrt(fc) b / fyw over the 200 cm of the start region, stays
// well below.
TEST_F(WorkingStressStirrupDemand, ANegativeDeductionAddsToTheSupportMoment) {
    responder.AnswerInputBox("0");
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(model::Model.DesignMethod, 0);
    const std::int32_t j = QuietBeam();
    ASSERT_GT(j, 0);
    BeamLineValues line;
    BeamSpanDesign(line, j, 0);
    ASSERT_NEAR(line.Mmax, 4.0, 1e-6);  // the span moment of the line is this beam's
    const K minus = RunWithDeduction(j, -2.0f);
    const K plus = RunWithDeduction(j, 2.0f);
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    const auto& mat = common::Materials;
    ASSERT_EQ(mat.DesignMethod, 0);
    const double fyw = common::SteelStrength(mat.CurrentStirrupClass);
    const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double h = model::Model.BeamTable[j].Depth, b = model::Model.BeamTable[j].Width;
    const double k = h * 0.000008 * fyw;
    ASSERT_LT(0.15 * 1.106 * std::sqrt(fc) * b / fyw * 200, 22 / k);  // the moment rule governs
    EXPECT_NEAR(minus.Get(K::AswLeft), 26 / k, 1e-3 * 26 / k);
    EXPECT_NEAR(plus.Get(K::AswLeft), 22 / k, 1e-3 * 22 / k);
    EXPECT_NEAR(minus.Get(K::AswRight), 24 / k, 1e-3 * 24 / k);
    EXPECT_NEAR(plus.Get(K::AswRight), 24 / k, 1e-3 * 24 / k);
}

}  // namespace
}  // namespace virmon::test
