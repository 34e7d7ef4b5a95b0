// The column design's table values on the demo project with wall panels
// linked to their end columns: a column at a panel end lays out its bars
// uniformly.

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "tools/demo/demo_building.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

class PanelEndBarsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        s.panelEndColumns = true;
        return s;
    }
};

TEST_F(PanelEndBarsOnDemo, PanelEndColumnsTakeUniformBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int ends = 0, plain = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        SCOPED_TRACE(c);
        const bool end = model::PanelEndCountOf(c) > 0;
        (end ? ends : plain) += 1;
        EXPECT_EQ(MemberTableValuesOf(c).UniformBarsFlag, end ? 1 : 0);
    }
    EXPECT_GT(ends, 0);
    EXPECT_GT(plain, 0);
}

}  // namespace
}  // namespace virmon::test
