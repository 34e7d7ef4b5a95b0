// The foundation run's stirrup legs on the demo's continuous footing (a web
// of 100 cm) under the options' largest stirrup width (14.10) and largest
// stirrup leg spacing (33.5); the tie beams keep their nominal stirrups.

#include <string>

#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/design_services.h"
#include "virmon/design/foundation_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

struct LegCase {
    const char* name;
    const char* options;
    double largestSpacing;
    int footingLegs;
};

class FoundationStirrupLegs : public StartupFixture, public ::testing::WithParamInterface<LegCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.optionValues = GetParam().options;
        return s;
    }
    gui::DialogResponder responder;
};

// The footing's web is at least the 60 cm that takes several legs and the
// largest stirrup width: legs = RoundUp((100 - 5) / s) - 1, at least 2. A
// leg spacing below the largest stirrup width is raised to it when the
// options are read. The tie beams take one set of 8 mm stirrups at 20 cm.
//   s 60: RoundUp(1.58) - 1 = 1 -> 2
//   s 30: RoundUp(3.17) - 1 = 3
//   s 20: RoundUp(4.75) - 1 = 4
TEST_P(FoundationStirrupLegs, TheWebsTakeTheirLegsByTheLargestLegSpacing) {
    const LegCase& c = GetParam();
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_DOUBLE_EQ(FoundationDesign.Options.MaxStirrupLegSpacing, c.largestSpacing);
    DesignRuns.RedesignMask = 8;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    const long long n = rt::LOF(FoundationFileNo) / model::FoundationRecordLength;
    int footings = 0, tieBeams = 0;
    for (int i = 1; i <= n; ++i) {
        FR f;
        TD r;
        rt::Get(FoundationFileNo, i, f);
        rt::Get(FoundationDesignFileNo, i, r);
        const int kind = f.Get(FR::FoundationKind);
        if (kind == model::ContinuousFootingKind) {
            ++footings;
            EXPECT_EQ(r.Get(TD::StirrupLegs), c.footingLegs) << "record " << i;
        } else if (kind == model::TieBeamKind) {
            ++tieBeams;
            EXPECT_EQ(r.Get(TD::StirrupLegs), 1) << "record " << i;
            EXPECT_EQ(r.Get(TD::StirrupDiameter), 8) << "record " << i;
            EXPECT_EQ(r.Get(TD::StirrupSpacing), 20) << "record " << i;
        }
    }
    EXPECT_GE(footings, 1);
    EXPECT_GE(tieBeams, 1);
}

INSTANTIATE_TEST_SUITE_P(Demo, FoundationStirrupLegs,
                         ::testing::Values(LegCase{"Card", "", 60, 2},
                                           LegCase{"SpacingBelowTheWidthIsRaised", "33.5=20", 60, 2},
                                           LegCase{"NarrowStirrups", "14.10=20", 60, 2},
                                           LegCase{"NarrowStirrupsAt30", "14.10=20 33.5=30", 30, 3},
                                           LegCase{"NarrowStirrupsAt20", "14.10=20 33.5=20", 20, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test
