// The length and the distributed load of the demo beam with support
// extents and a line load (tools/demo/demo_member_table_steps.cpp) in the
// beam and panel properties table.

#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/beam_properties.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using B = model::BeamRecord;

class BeamPropertiesValues : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.memberTableSteps = true;
        return spec;
    }
};

// A 5 m bay with supports reaching 0.30 outward and 0.10 into the span at
// its start and 0.40 and 0.20 at its end: L = 5 + (0.3 - 0.1) / 2 +
// (0.4 - 0.2) / 2 = 5.20 m. A line load of 250 hundredths of t/m: G =
// 2.500 t/m, and 24.525 with the gravity factor 9.81.
TEST_F(BeamPropertiesValues, LengthBetweenSupportCentresAndTheLineLoad) {
    common::Language.EnglishFlag = 1;
    // The demo's beam with a line load of its own.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && beam == 0; ++i)
        if (Model.BeamTable[i].V4 == 250) beam = i;
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = Model.BeamTable[beam];
    const double dx = common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis);
    const double dy = common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis);
    ASSERT_NEAR(std::sqrt(dx * dx + dy * dy), 5, 1e-9) << "the demo's 5 m bay";
    for (std::int32_t i = 1; i <= Model.BeamTotal; ++i)
        if (i != beam) Model.BeamTable[i].Number = Model.BeamTable[i].Number % Model.BeamDivisor + 90 * Model.BeamDivisor;
    struct Case {
        double factor;
        const char* g;
    };
    for (const Case& c : {Case{1, "\xA1 2.500\xA1"}, Case{9.81, "\xA1" "24.525\xA1"}}) {
        model::Options.LineLoadUnitFactor = c.factor;
        const std::string prn = PrintText([] { slab_beam::PrintBeamProperties(); });
        EXPECT_NE(prn.find(c.g), std::string::npos) << prn;
        EXPECT_NE(prn.find("\xA1  5.20 \xA1"), std::string::npos) << prn;
    }
}

}  // namespace
}  // namespace dralip::test
