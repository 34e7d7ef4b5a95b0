// The shear and torsion check of the middle span of a line of three spans,
// on the demo project with beam end torsions read through the real readers:
// the end shears of the combination rows are those of the line's first and
// last span, so a shear changed in the first (or the last) span's record
// alone changes the stirrups the line needs, and one changed at the middle
// span's own ends changes nothing.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/ui/display_helpers.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/demo_beam_results.h"
#include "support/temp_folder.h"
#include "virmon/design/beam_line.h"
#include "virmon/quantity/beam_shear_torsion.h"
#include "virmon/startup/project_values.h"

namespace {

using B = model::BeamRecord;

// The demo's 3 x 2 bays: 17 beams a storey, the 9 X beams first (line j, bay i).
int XBeam(int s, int i, int j) { return (s - 1) * 17 + j * 3 + i + 1; }

// The continuous back line of storey 2.
const int First = XBeam(2, 0, 2), Middle = XBeam(2, 1, 2), Last = XBeam(2, 2, 2);

class ShearTorsionLineEnds : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open() {
        ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
        virmon::BeamShearTorsion = virmon::BeamShearTorsionState{};
        common::PendingReportLines = common::PendingLineState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // The stirrup ratio the middle span's line needs, with the dead-load
    // shear of one end of one span set to `t` first (t 0: nothing changed).
    double RequiredOfMiddle(int span, model::CaseArray end, float t) {
        Open();
        if (t != 0) {
            B r;
            rt::Get(model::BeamFileNo, span, r);
            r.Set(end, 1, t);
            rt::Put(model::BeamFileNo, span, r);
        }
        virmon::ReportBeamShearTorsion(Middle, 1);
        EXPECT_EQ(virmon::BeamLine.ChainFirst, First);
        EXPECT_EQ(virmon::BeamLine.ChainLast, Last);
        return virmon::RequiredStirrupRatio();
    }
};

TEST_F(ShearTorsionLineEnds, EndShearsAreTheLineEndSpans) {
    const double plain = RequiredOfMiddle(0, B::LeftShear, 0);
    ASSERT_GT(plain, 0);
    const struct {
        int span;
        model::CaseArray end;
        float t;
        bool counts;
    } cases[] = {{First, B::LeftShear, 60.0f, true},
                 {Last, B::RightShear, -60.0f, true},
                 {Middle, B::LeftShear, 60.0f, false},
                 {Middle, B::RightShear, -60.0f, false}};
    for (const auto& c : cases) {
        const double r = RequiredOfMiddle(c.span, c.end, c.t);
        if (c.counts) EXPECT_GT(r, plain) << c.span;
        else EXPECT_EQ(r, plain) << c.span;
    }
}

}  // namespace
