// The capacity shear check of a beam inside a line of three spans, on the
// demo project read through the real readers: the gravity shears at the
// line's two ends are those of the line's first and last span, not of the
// beam checked, so a shear changed in the first (or the last) span's record
// alone changes the check of the middle span.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/ui/display_helpers.h"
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
#include "virmon/design/design_passes.h"
#include "virmon/startup/project_values.h"

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

// The demo's 3 x 2 bays: 17 beams a storey, the 9 X beams first (line j, bay i).
int XBeam(int s, int i, int j) { return (s - 1) * 17 + j * 3 + i + 1; }

// The continuous back line of storey 2 in the variant with beam end torsions.
const int First = XBeam(2, 0, 2), Middle = XBeam(2, 1, 2), Last = XBeam(2, 2, 2);

class CapacityShearLine : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open() {
        ASSERT_TRUE(testing_support::OpenDemoBeamResults(dir, {"--beam-torsion"}));
    }
    void TearDown() override { rt::Files.CloseAll(); }

    static K Rebar(int k) {
        K r;
        rt::Get(model::BeamRebarFileNo, k, r);
        return r;
    }
    // The dead-load shear of case 1 at one end of span k set to `t` (t).
    static void SetShear(int k, model::CaseArray end, float t) {
        B r;
        rt::Get(model::BeamFileNo, k, r);
        r.Set(end, 1, t);
        rt::Put(model::BeamFileNo, k, r);
    }
    // The middle span's record after its check, with the shear of one end
    // of one span changed first (t 0: nothing changed).
    K CheckedMiddle(int span, model::CaseArray end, float t) {
        Open();
        if (t != 0) SetShear(span, end, t);
        virmon::CheckBeamShear(Middle);
        EXPECT_EQ(virmon::BeamLine.ChainFirst, First);
        EXPECT_EQ(virmon::BeamLine.ChainLast, Last);
        return Rebar(Middle);
    }
};

TEST_F(CapacityShearLine, EndShearsAreTheLineEndSpans) {
    const K plain = CheckedMiddle(0, B::LeftShear, 0);
    ASSERT_EQ(plain.Get(K::DesignWarnings) & 1, 0) << "the demo line passes as it is";
    // A dead-load shear far beyond the section's largest at the line's start
    // or end fails the line; at the middle span's own ends it is no line end.
    const struct {
        int span;
        model::CaseArray end;
        bool fails;
    } cases[] = {{First, B::LeftShear, true},
                 {Last, B::RightShear, true},
                 {Middle, B::LeftShear, false},
                 {Middle, B::RightShear, false}};
    for (const auto& c : cases) {
        const float t = c.end.offset == B::LeftShear.offset ? 900.0f : -900.0f;
        const K r = CheckedMiddle(c.span, c.end, t);
        EXPECT_EQ((r.Get(K::DesignWarnings) & 1) != 0, c.fails) << c.span << " " << c.end.offset;
    }
}

}  // namespace
