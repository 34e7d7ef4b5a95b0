// The face moments at the two ends of a beam run, the same for the viewer's
// beam line design and the printed chapters' run: the demo building's
// continuous haunched line (segments 24 to 26 of one member), worked with
// each program's rules.

#include <gtest/gtest.h>

#include "engineering/geometry/beam_run_span.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_line.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

class BeamRunFaceMomentsBothPrograms : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
};

// The deduction keeps its sign in both: at the run's start |−12| − (−1.5)
// = 13.5, at its end |8| − (−0.5) = 8.5 (magnitudes would give 10.5 and 7.5).
TEST_F(BeamRunFaceMomentsBothPrograms, TheDeductionKeepsItsSign) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    K bars;
    rt::Get(model::BeamRebarFileNo, 24, bars);
    bars.Set(K::MaxMomentTopLeft, -12.0f);
    bars.Set(K::CorrectedMomentTopLeft, -1.5f);
    rt::Put(model::BeamRebarFileNo, 24, bars);
    rt::Get(model::BeamRebarFileNo, 26, bars);
    bars.Set(K::MaxMomentTopRight, 8.0f);
    bars.Set(K::CorrectedMomentTopRight, -0.5f);
    rt::Put(model::BeamRebarFileNo, 26, bars);
    model::BeamRecord walk, neighbour;
    K kept;
    const engineering::BeamRunSpan printed =
        engineering::WalkBeamRunSpan(25, model::Model.BeamTotal, 0, engineering::PrinterBeamRunSpanRules, walk, neighbour, kept);
    EXPECT_EQ(printed.First, 24);
    EXPECT_EQ(printed.Last, 26);
    EXPECT_DOUBLE_EQ(printed.StartFaceMoment, 13.5);
    EXPECT_DOUBLE_EQ(printed.EndFaceMoment, 8.5);
    BeamLineValues v;
    BeamSpanDesign(v, 25, 0);
    EXPECT_DOUBLE_EQ(v.Ms1, 13.5);
    EXPECT_DOUBLE_EQ(v.Ms2, 8.5);
}

}  // namespace
}  // namespace virmon::test
