// The bar arrangement pass marks a beam insufficient (value 8 of its flags)
// when a section's strength figure reaches the concrete strength less 1, by
// the one test the slab pass uses too: a figure of exactly fc - 1 is
// insufficient, one of fc - 1.5 is not.

#include <cstdint>

#include "common/helpers/materials.h"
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

class BeamArrangementInsufficient : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

TEST_F(BeamArrangementInsufficient, AStrengthFigureOfFcLessOneIsInsufficient) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    responder.AnswerInputBox("0");
    DesignRuns.RedesignMask = 2;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    const std::int32_t j = 1;
    common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
    const double fc = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
    ASSERT_GT(fc, 100);
    K designed;
    rt::Get(BeamRebarFileNo, j, designed);
    struct Case { double figure; bool insufficient; };
    for (const Case c : {Case{fc - 1, true}, Case{fc - 1.5, false}}) {
        K r = designed;
        for (int k = 1; k <= 5; ++k) r.Set(BeamSections[k].strength, 0.0f);
        r.Set(K::ConcreteStressSpan, static_cast<float>(c.figure));
        rt::Put(BeamRebarFileNo, j, r);
        ArrangeBeamBars();
        K after;
        rt::Get(BeamRebarFileNo, j, after);
        EXPECT_EQ((after.Get(K::DesignWarnings) & 8) != 0, c.insufficient) << c.figure;
        EXPECT_EQ((BeamDesign.SectionState[j] & 8) != 0, c.insufficient) << c.figure;
    }
}

}  // namespace
}  // namespace virmon::test
