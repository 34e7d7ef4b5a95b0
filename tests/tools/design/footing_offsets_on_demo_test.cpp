// The single footings' column extents on the demo as the viewer's footing
// design reads them: hundredths of a cm from the joint, so that the widened
// column across a direction is the column's section plus 15 cm, as the
// printed chapters take the same fields for their edge levers.

#include <gtest/gtest.h>

#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/single_footing_offsets.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/foundation_design.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

class FootingOffsetsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.baysX = 4;
        return s;
    }
    // The least steel of the footing design across a direction of width b
    // with the widened column bOther (cm), the whole rectangle b x h on the
    // sloped edge of t0.
    static double Least(double rho, double b, double bOther, double h, double t0) {
        return rho * ((bOther + b) / 2 * (h - t0) + t0 * b);
    }
};

// The demo's centred footings carry their column's half size on each side;
// its eccentric one 12.5 and 37.5 cm to the left and right. A large least
// ratio makes the least steel govern, which the widened column enters.
TEST_F(FootingOffsetsOnDemo, WidenedColumnFromTheExtentsInHundredthsOfACm) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding b = demo::BuildDemoBuilding(Spec());
    const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
    int centred = 0, eccentric = 0;
    for (long long q = 1; q <= count; ++q) {
        FR r;
        rt::Get(model::FoundationFileNo, q, r);
        if (r.Get(FR::FoundationKind) != model::SingleFootingKind) continue;
        const model::FootingColumnExtents ext = model::SingleFootingColumnExtents(r);
        const bool offset = r.Get(FR::X1) == 1250.0f;
        const int column = r.Get(FR::ColumnA);
        ASSERT_GE(column, 1);
        const double size = b.columns[static_cast<std::size_t>(column)].size;  // cm
        EXPECT_DOUBLE_EQ(ext.Left + ext.Right, offset ? 50 : size) << q;
        EXPECT_DOUBLE_EQ(ext.Top + ext.Bottom, size) << q;

        const model::SingleFootingEntry& e = model::Model.SingleFootingTable[r.Get(FR::FoundationNumber)];
        engineering::SectionDesign.FoundationMinRatio = 0.03;
        FoundationDesign.Options.SlopedEdgeThickness = 20;
        DesignSingleFooting(static_cast<std::int32_t>(q));
        TD d;
        rt::Get(model::FoundationDesignFileNo, q, d);
        // x bars across By with the widened column in y; y bars across Bx with the one in x.
        EXPECT_NEAR(d.Get(TD::TensionArea(1)), Least(0.03, e.V3, size + 15, e.V6, 20), 1e-3) << q;
        EXPECT_NEAR(d.Get(TD::TensionArea(3)), Least(0.03, e.V2, (offset ? 50 : size) + 15, e.V6, 20), 1e-3) << q;
        ++(offset ? eccentric : centred);
    }
    EXPECT_EQ(eccentric, 1);
    EXPECT_GE(centred, 2);
}

}  // namespace
}  // namespace virmon::test
