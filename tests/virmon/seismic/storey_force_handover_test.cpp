// After the storey-force tables of the viewer's seismic report on the demo
// under TBDY2018: with the retrofit marker (bit value 2 of the retrofit flag
// byte) the irregularity checks follow at once, without the zero-shear end,
// the coupled-wall check or the infill-wall rule; without it base shear
// totals that add up to 0 end the report after the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "demo_report_fixture.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/infill_wall_weights.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using testing_report::FindLine;

TEST(StoreyForceHandOver, TheRetrofitMarkerSkipsTheZeroShearEndAndTheWallRules) {
    struct Case {
        const char* name;
        bool noForces;  // the demo at zone coefficient 0: no seismic forces
        int bits;       // the retrofit flag byte
        bool irregularity, infill;
    };
    const Case cases[] = {
        {"forces, no marker", false, 0, true, true},
        {"forces, marker", false, 2, true, false},
        {"no forces, no marker: the report ends", true, 0, false, false},
        {"no forces, retrofit without the marker", true, 1, false, false},
        {"no forces, the marker alone", true, 2, true, false},
        {"no forces, retrofit with the marker", true, 3, true, false},
    };
    common::Language.EnglishFlag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder dir;
        std::vector<std::string> args = {"--code", "TBDY2018"};
        if (c.noForces) args.insert(args.end(), {"--zone", "0"});
        ASSERT_TRUE(testing_report::OpenDemoForReport(dir, args));
        model::Model.OptionBit1 = c.bits & 1;
        model::Model.OptionBit2 = (c.bits & 2) != 0 ? 1 : 0;
        // A wall weight of a quarter of the building's: the rule's line when
        // the rule is reached.
        InfillWallTotals[0] = 25;
        InfillWallTotals[1] = 100;
        const SeismicReportInputs in = SeismicReportInputsOfProject();
        ASSERT_EQ(in.Nonlinear, 0);
        const std::vector<std::string> text = testing_report::ReportTexts(in);
        const StoreyForceResults& f = ReportRun.StoreyForces;
        if (c.noForces) EXPECT_EQ(f.BaseShearX + f.BaseShearY, 0);
        else EXPECT_NE(f.BaseShearX + f.BaseShearY, 0);
        EXPECT_EQ(FindLine(text, "    IRREGULARITY CHECK UNDER SEISMIC ACTION") >= 0, c.irregularity);
        EXPECT_EQ(FindLine(text, "    TBDY 2018- 6.1.3 Gwall/Gbuilding=0.25 > 0.10") >= 0, c.infill);
        InfillWallTotals.Erase();
        rt::Files.CloseAll();
    }
    common::Language = common::LanguageState{};
    SeismicValues = SeismicValueState{};
}

}  // namespace
}  // namespace virmon
