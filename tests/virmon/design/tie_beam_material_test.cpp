// The tie beams take the material of the project's first foundation member
// that has one: its first continuous footing, else its first single
// footing, else its first raft, else the project's own foundation classes.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "virmon/design/foundation_design.h"
#include "virmon/design/foundation_fixture.h"

namespace virmon::test {
namespace {

TEST_F(FoundationDesignTest, TieBeamsTakeTheFirstFoundationMembersMaterial) {
    struct Case {
        const char* what;
        bool continuous, single, raft;
        int continuousClass, singleClass, raftClass;
        int concreteClass;  // material n works with concrete class n + 5
    };
    const Case cases[] = {
        {"a continuous footing first", true, true, true, 2, 3, 4, 7},
        {"else a single footing", false, true, true, 2, 3, 4, 8},
        {"else a raft", false, false, true, 2, 3, 4, 9},
        {"none: the project's classes", false, false, false, 2, 3, 4, 3},
        {"the footing's own class 0: the project's", true, true, true, 0, 3, 4, 3},
        {"a class above 10: the project's", true, false, false, 11, 3, 4, 3},
    };
    model::TieBeamEntry& e = model::Model.TieBeamTable[1];
    e.Label = "TB1";
    e.V1 = 30;
    e.V2 = 60;
    for (const Case& c : cases) {
        auto& m = model::Model;
        m.ContinuousFootingTable[1].V5 = c.continuous ? 100 : 0;
        m.ContinuousFootingTable[1].V20 = static_cast<decltype(m.ContinuousFootingTable[1].V20)>(c.continuousClass);
        m.SingleFootingTable[1].V1 = c.single ? 150 : 0;
        m.SingleFootingTable[1].V12 = static_cast<decltype(m.SingleFootingTable[1].V12)>(c.singleClass);
        m.SlabFoundationTable[1].V2 = c.raft ? 1 : 0;
        m.SlabFoundationTable[1].V16 = static_cast<decltype(m.SlabFoundationTable[1].V16)>(c.raftClass);
        common::Materials.CurrentFoundationConcreteClass = -1;
        TD t;
        t.Set(TD::StartBottomMoment, 5.0f);
        Write({Record(3, 1)}, {t});
        DesignTieBeam(1, 1);
        EXPECT_EQ(common::Materials.CurrentFoundationConcreteClass, c.concreteClass) << c.what;
    }
}

}  // namespace
}  // namespace virmon::test
