// The demo's dome designed by the design run and by the slab redesign: one
// membrane-force routine, so both give the same steel, also for a dome rising
// beyond its half sphere.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/slab/slab_redesign.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class ShellForcesAlikeDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.combinedMembers = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(ShellForcesAlikeDemo, TheDesignRunAndTheRedesignGiveTheDomeTheSameSteel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int dome = 0;
    for (int i = 1; i <= model::Model.FloorCount && dome == 0; ++i)
        if (model::Model.FloorTable[i].V5 == 3) dome = i;
    ASSERT_GT(dome, 0);
    model::FloorEntry& e = model::Model.FloorTable[dome];
    // A heavy load, so the membrane forces and not the least ratio decide.
    e.V3 = 6;
    e.V4 = 4;
    for (const int rise : {60, 150, 250}) {
        SCOPED_TRACE(rise);
        e.V8 = static_cast<std::int16_t>(rise);
        SlabDesign = SlabDesignState{};
        LoadSlabFoundationValues();
        DesignSlabs();
        D run;
        rt::Get(SlabDesignFileNo, dome, run);
        EXPECT_EQ(e.V8, rise);
        OptimiseSlab(dome, 0);
        const D& again = SlabDesign.Work.Design;
        EXPECT_EQ(e.V8, rise);
        ASSERT_GT(run.Get(D::AsySpan), 0);
        EXPECT_NEAR(again.Get(D::AsySpan), run.Get(D::AsySpan), 1e-3);
        EXPECT_NEAR(again.Get(D::AsxSpan), run.Get(D::AsxSpan), 1e-3);
        EXPECT_EQ(again.Get(D::YStraightCode), run.Get(D::YStraightCode));
        EXPECT_EQ(again.Get(D::YStraightSpacing), run.Get(D::YStraightSpacing));
    }
}

}  // namespace
}  // namespace virmon::test
