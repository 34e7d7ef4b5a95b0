// The capacity run's demand check and load transfer on the demo's existing
// building with a new companion column beside an existing one (".COL" names
// each as the other's linked column), the two named settings of the check
// in the settings store: the r method ("CapacityRatioMethod") and the
// transfer switch ("CapacityLoadTransfer", bit value 2).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/member_capacity_run.h"

namespace virmon::test {
namespace {

using V = model::VerticalMemberRecord;

class CapacityLoadTransferOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.linearSchedules = true;
        spec.linearCompanion = true;
        return spec;
    }
};

// The existing column E of the pair is given a second-end X gravity moment
// of 1000 (dead load, element 1; live load 0) and no X seismic moments
// (elements 9 and 10 of both end arrays 0), so DX = 0. With f0 = the beam
// gravity moment factor (the project's existing building, not the risky
// rule), case 1 has f = -f0, case 2 f = +f0, and Mg·f = ∓1000·f0, far beyond
// any of the demo column's moment capacities Mc (tens of t·m):
//   r method 0: ratio = |Mg·f + DX| / Mc = 1000·f0 / Mc > 1: the X elements
//               9 and 10 move onto the companion;
//   r method 1: ratio = |DX| / (Mc - Mg·f) = 0: nothing moves;
//   no transfer bit: nothing moves.
// Moved: E's elements 9 and 10 of the axial force and both shear arrays
// (and of its X end moments, 0 here) become 0 and the companion's become
// its own plus E's, in ".COL".
TEST_F(CapacityLoadTransferOnDemoTest, AnOverloadedExistingColumnHandsItsXForcesToItsNewCompanion) {
    struct Case {
        const char* method;
        const char* transfer;
        bool moved;
    };
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t E = 0, C = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && E == 0; ++c) {
        V r;
        rt::Get(model::ColumnFileNo, c, r);
        const std::int32_t L = r.Get(V::LinkedMember);
        if (L >= 1 && Model.ColumnTable[c].MaterialNumber != 0 && Model.ColumnTable[L].MaterialNumber == 0) E = c, C = L;
    }
    ASSERT_GT(E, 0);
    V e, c;
    rt::Get(model::ColumnFileNo, E, e);
    for (int i = 1; i <= 12; ++i) e.Set(V::BottomMomentX, i, i == 1 ? 1000.0f : 0.0f);
    for (const int i : {9, 10}) e.Set(V::TopMomentX, i, 0.0f);
    rt::Get(model::ColumnFileNo, C, c);
    const rt::LoadCaseField fields[] = {V::AxialForce, V::ShearX, V::ShearY};
    // The X cases' seismic axial force and X shear are there to move.
    ASSERT_NE(e.Get(V::AxialForce, 9), 0.0f);
    ASSERT_NE(e.Get(V::ShearX, 9), 0.0f);
    for (const Case k : {Case{"0", "2", true}, Case{"1", "2", false}, Case{"0", "0", false}}) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", k.method);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityLoadTransfer", k.transfer);
        // As the start-up takes the store's values.
        model::LoadNamedSettingsFromStore();
        rt::Put(model::ColumnFileNo, E, e);
        rt::Put(model::ColumnFileNo, C, c);
        WriteCapacityFiles(1);
        V e2, c2;
        rt::Get(model::ColumnFileNo, E, e2);
        rt::Get(model::ColumnFileNo, C, c2);
        for (const rt::LoadCaseField f : fields)
            for (const int i : {9, 10}) {
                EXPECT_FLOAT_EQ(e2.Get(f, i), k.moved ? 0.0f : e.Get(f, i)) << k.method << k.transfer << " " << i;
                EXPECT_FLOAT_EQ(c2.Get(f, i), k.moved ? c.Get(f, i) + e.Get(f, i) : c.Get(f, i))
                    << k.method << k.transfer << " " << i;
            }
    }
}

}  // namespace
}  // namespace virmon::test
