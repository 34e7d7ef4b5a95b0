// The beam run's last step marks an over-reinforced section: a beam whose
// start top extras the engineer has locked at 10Ø32 (10·32²/127.3 = 80.44
// cm², more than 2 % of b·(h − cover) for any demo beam, e.g. 0.02·25·47 =
// 23.5) keeps them through the run, so its start top section is over the
// largest area: its strength figure becomes the concrete class strength and
// the beam gets the insufficient mark (8). The start bottom, the far end and
// the span keep their figures below the class strength less 1.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/helpers/materials.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_sections.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using K = model::BeamRebarRecord;

class BeamRunFinalMarking : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

TEST_F(BeamRunFinalMarking, ALockedOverReinforcedFaceTakesTheClassStrength) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    responder.AnswerInputBox("0");
    DesignSettings.DeflectionPromptBlock = 1;
    // A beam with no beam beyond its start (no neighbour's arrangement
    // takes or drops the extras there), not on a wall panel.
    std::int32_t j = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount && j == 0; ++k) {
        model::BeamRecord b;
        rt::Get(BeamFileNo, k, b);
        if (b.Get(model::BeamRecord::PreviousSpan) == 0 && b.Get(model::BeamRecord::PanelRecord) == 0 &&
            model::Model.BeamTable[k].V15 == 0)
            j = k;
    }
    ASSERT_GT(j, 0);
    const model::BeamEntry& e = model::Model.BeamTable[j];
    const double largest = 0.02 * e.Width * (e.Depth - model::Options.Value[10][1]);
    const double locked = 10 * 32 * 32 / 127.3;
    ASSERT_NEAR(locked, 80.44, 0.01);
    ASSERT_GT(locked, largest);
    K r;
    rt::Get(BeamRebarFileNo, j, r);
    r.Set(K::StartExtraTopCount, std::int16_t{10});
    r.Set(K::StartExtraTopDiameter, std::int16_t{32});
    r.Set(K::BarLockFlags, std::uint8_t{1});
    rt::Put(BeamRebarFileNo, j, r);
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    rt::Get(BeamRebarFileNo, j, r);
    EXPECT_EQ(r.Get(K::StartExtraTopCount), 10);
    EXPECT_EQ(r.Get(K::StartExtraTopDiameter), 32);
    common::SetElementMaterial(e.MaterialNumber);
    const float fc = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    ASSERT_GT(fc, 100);
    EXPECT_EQ(r.Get(BeamSections[1].strength), fc);
    for (int k : {2, 3, 4, 5}) EXPECT_LT(r.Get(BeamSections[k].strength), fc - 1) << k;
    EXPECT_NE(r.Get(K::DesignWarnings) & 8, 0);
}

}  // namespace
}  // namespace virmon::test
