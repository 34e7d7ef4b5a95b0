// The depth at a run's end carried by a beam, the same for the viewer's
// rebar detail and the printed shear and torsion chapter: the demo
// building's beam 46, whose start rests on beam 36 running through the
// joint, worked with each program's rules.

#include <gtest/gtest.h>

#include "engineering/geometry/beam_end_support_depth.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_end_support_depth.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;

class BeamEndDepthBothPrograms : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
};

TEST_F(BeamEndDepthBothPrograms, TheCarriersJointSideGivesOneDepth) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    B r;
    rt::Get(model::BeamFileNo, 46, r);
    ASSERT_EQ(r.Get(B::StartColumn), 0);
    ASSERT_EQ(r.Get(B::StartCrossBeam1), 36);
    r.Set(B::StartCrossBeam2, std::int16_t{0});  // one carrier: its level at the joint's end of it
    r.Set(B::LeftShear, 1, 3.0f);                // the dead-load shear runs towards the carrier
    auto& table = model::Model.BeamTable;
    // Beam 46 starts at joint 26, where the girder 36 starts too; both are
    // 50 cm deep, the girder sloping from its top at 0 there to -30 at its
    // other end. Top of 46 at 0: the girder's level at the joint is its
    // start's, 0, ov = min(0, 0) - max(-50, -50) = 50, the depth 50 (its
    // other end's -30 would give min(0, -30) - max(-50, -80) = 20). Top of 46
    // at -40: ov = min(-40, 0) - max(-90, -50) = 10, the depth 10, and 50 / 4
    // = 12.5 > 10 asks for hangers.
    table[36].StartLevel = 0;
    table[36].EndLevel = -30;
    ASSERT_EQ(table[36].Depth, 50);
    ASSERT_EQ(table[46].Depth, 50);
    ASSERT_EQ(r.Get(B::StartNode), 26);
    struct Case {
        float top;
        double depth;
        std::int32_t flags;
    };
    for (const Case k : {Case{0, 50, 0}, Case{-40, 10, 1}}) {
        table[46].StartLevel = k.top;
        for (const auto* rules : {&engineering::ViewerEndSupportDepth, &engineering::PrintedEndSupportDepth}) {
            double d1 = 200, d2 = 77;
            EXPECT_EQ(engineering::BeamEndSupportDepth(46, 46, 46, r, r, d1, d2, *rules), k.flags) << k.top;
            EXPECT_EQ(d1, k.depth) << k.top;
            EXPECT_EQ(d2, 77) << k.top << " (the end stands on a column)";
        }
        double d1 = 200, d2 = 77;
        EXPECT_EQ(BeamEndSupportDepth(46, 46, 46, r, r, d1, d2).HangerFlags, k.flags) << "the viewer's";
        EXPECT_EQ(d1, k.depth);
    }
}

}  // namespace
}  // namespace virmon::test
