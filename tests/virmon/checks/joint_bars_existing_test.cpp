// Whether a joint's beams take their existing bars: only in an existing
// building's joint assessment, a beam of an existing material (or, once the
// assessment weighs every member's existing bars, the beam across); a beam
// row outside the beam table raises the subscript error either way.

#include <gtest/gtest.h>

#include "model/project/model_completion.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "platform/rt/errors.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/joint_shear_work.h"

namespace virmon {
namespace {

JointShearWork JointOf(std::int32_t beam, std::int32_t across) {
    JointShearWork w;
    w.Beams.resize(2);
    w.Beams[1].Beam = beam;
    w.Beams[1].Across = across;
    return w;
}

TEST(JointBarsExisting, OnlyAnExistingBuildingsJointsTakeExistingBars) {
    struct Case {
        float bits;  // the project's existing-building option word
        std::int32_t ownMaterial, acrossMaterial;
        std::uint8_t assessmentKind;
        bool takes;
    };
    // Word 17: a retrofit project with its joint check (an existing
    // building's joint assessment); 16 the joint check alone, 0 neither.
    const Case cases[] = {
        {17, 1, 0, 0, true},   // the beam of an existing material
        {17, 0, 2, 0, true},   // the beam across of one
        {17, 0, 0, 0, false},  // new materials, the designed bars
        {17, 0, 0, 2, true},   // every member's existing bars: the beam across's
        {16, 1, 2, 2, false},  // no retrofit project
        {0, 1, 2, 2, false},
    };
    for (const Case& c : cases) {
        model::ResetProjectModel();
        model::Model.OptionBits = c.bits;
        model::DecodeOptionBits();
        model::Model.BeamTable[5].MaterialNumber = c.ownMaterial;
        model::Model.BeamTable[6].MaterialNumber = c.acrossMaterial;
        Capacity.AssessmentKind = c.assessmentKind;
        EXPECT_EQ(JointBarsTakeExistingBars(JointOf(5, 6)), c.takes) << c.bits << " " << c.ownMaterial;
        // A beam row past the table is not read quietly: the own beam's
        // always, the one across's where the own beam does not decide.
        EXPECT_THROW(JointBarsTakeExistingBars(JointOf(30002, 6)), rt::VbError) << c.bits;
        if (!c.takes) {
            EXPECT_THROW(JointBarsTakeExistingBars(JointOf(5, 30002)), rt::VbError) << c.bits;
        }
    }
    Capacity.AssessmentKind = 0;
    model::ResetProjectModel();
}

}  // namespace
}  // namespace virmon
