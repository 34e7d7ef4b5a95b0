// The design run on the demo project with a circular and an L-shaped
// polygon column: it runs through both without an error, the circular
// column gets its bars, and the polygon column keeps its stored bar lines.

#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using model::Model;
using model::VerticalRebarFileNo;

class PolygonColumnRunTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
};

TEST_F(PolygonColumnRunTest, TheRunPassesBothColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(Model.PolygonColumnCount, 1);
    const std::int32_t polygon = Model.ColumnTotal, circle = Model.ColumnCount;
    const std::size_t linesBefore = model::ReadStoredBarLines(polygon).size();
    ASSERT_EQ(linesBefore, 6u);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_GT(ColumnRunWork.DesignedColumns, 0);
    R r;
    rt::Get(VerticalRebarFileNo, circle, r);
    EXPECT_GT(r.Get(R::MainBarCount), 0);
    EXPECT_GT(r.Get(R::MainBarDiameter), 0);
    EXPECT_EQ(model::ReadStoredBarLines(polygon).size(), linesBefore);
}

}  // namespace
}  // namespace virmon::test
