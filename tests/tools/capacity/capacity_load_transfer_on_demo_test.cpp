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
using CR = model::MemberCapacityRecord;
using CAP = model::ColumnCapacityRecord;
using model::CapacityValue;

class CapacityLoadTransferOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        return CompanionPairSpec();
    }
    // The pair's existing column E (its record names a new column C).
    static void FindPair(std::int32_t& E, std::int32_t& C) {
        E = C = 0;
        for (std::int32_t c = 1; c <= Model.ColumnCount && E == 0; ++c) {
            V r;
            rt::Get(model::ColumnFileNo, c, r);
            const std::int32_t L = r.Get(V::LinkedMember);
            if (L >= 1 && Model.ColumnTable[c].MaterialNumber != 0 && Model.ColumnTable[L].MaterialNumber == 0) E = c, C = L;
        }
    }
    static float Axial(std::int32_t c, int cs) {
        return Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Get(CapacityValue(CR::CapacityAxial, cs));
    }
};

// The axial force beyond the column's interaction curve goes to its linked
// column. The axial forces are those of the analysis (the named setting
// "CapacityAnalysisAxialForces"), so before the check AxialForce(c) =
// t·a(c + 8) with t = -1 for the cases 1 and 3 and +1 for 2 and 4, a the
// record's axial elements. E's dead and live axial load (elements 1 and 2)
// are set to Nf + 5 and 10 (Nf, Nl the first and last axial force of its
// first curve in ".CAP"), so with k the live-load share (the existing
// building, not the risky rule: the project's factor)
//   N0 = 10·k + Nf + 5,  N = t·a + N0,  excess = N - Nf = t·a + 10·k + 5,
// and after the check AxialForce(E) = t·a - excess = Nf - N0 and
// AxialForce(C) = t·a_C + excess. The same with elements 1 and 2 set to
// Nl - 5 and -10: excess = N - Nl = t·a - 10·k - 5 (below 0), AxialForce(E)
// = Nl - N0. Without the transfer bit ".COL" keeps both records.
TEST_F(CapacityLoadTransferOnDemoTest, TheAxialForceBeyondTheCurveMovesToTheLinkedColumn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityAnalysisAxialForces", "1");
    model::LoadNamedSettingsFromStore();
    std::int32_t E = 0, C = 0;
    FindPair(E, C);
    ASSERT_GT(E, 0);
    ASSERT_LT(E, C);  // E is checked first: C takes E's excess before its own check
    V e, c;
    rt::Get(model::ColumnFileNo, E, e);
    rt::Get(model::ColumnFileNo, C, c);
    CAP ce, cc;
    rt::Get(model::ColumnCapacityFileNo, E, ce);
    rt::Get(model::ColumnCapacityFileNo, C, cc);
    const float Nf = ce.Get(CAP::CurveAxialForce(10)), Nl = ce.Get(CAP::CurveAxialForce(19));
    ASSERT_GT(Nf, 0.0f);
    ASSERT_LT(Nl, 0.0f);
    for (const bool compression : {true, false}) {
        V over = e;
        over.Set(V::AxialForce, 1, compression ? Nf + 5 : Nl - 5);
        over.Set(V::AxialForce, 2, compression ? 10.0f : -10.0f);
        rt::Put(model::ColumnFileNo, E, over);
        rt::Put(model::ColumnFileNo, C, c);
        WriteCapacityFiles(1);
        const CapacityInputs& in = CapacityRun.In;
        ASSERT_EQ(in.ExistingBuildingOption, 1);
        ASSERT_EQ(in.RiskyBuildingRule, 0);
        const double k = in.LiveLoadFactor;
        const double N0 = over.Get(V::AxialForce, 2) * k + over.Get(V::AxialForce, 1);
        const double N0c = c.Get(V::AxialForce, 2) * k + c.Get(V::AxialForce, 1);
        for (int cs = 1; cs <= 4; ++cs) {
            const double t = cs == 1 || cs == 3 ? -1.0 : 1.0;
            const double a = t * e.Get(V::AxialForce, cs + 8), aC = t * c.Get(V::AxialForce, cs + 8);
            const double excess = compression ? a + 10 * k + 5 : a - 10 * k - 5;
            ASSERT_TRUE(compression ? excess > 0 : excess < 0) << cs;  // the analysis' axial force is small
            // C stays inside its own curve with E's excess, so it hands nothing back.
            ASSERT_LT(aC + excess + N0c, cc.Get(CAP::CurveAxialForce(10))) << cs;
            ASSERT_GT(aC + excess + N0c, cc.Get(CAP::CurveAxialForce(19))) << cs;
            EXPECT_NEAR(Axial(E, cs), (compression ? Nf : Nl) - N0, 1e-3) << compression << " " << cs;
            EXPECT_NEAR(Axial(C, cs), aC + excess, 1e-3) << compression << " " << cs;
        }
        V e2;
        rt::Get(model::ColumnFileNo, E, e2);
        EXPECT_FLOAT_EQ(e2.Get(V::AxialForce, 9), e.Get(V::AxialForce, 9));
    }
}

// The X demand of the check is the largest absolute value among the
// elements 9 and 10 of E's first-end and second-end X moments, times the X
// capacity load factor; the Y demand likewise from the elements 11 and 12.
// With the r method 1 and no gravity moment at the second end (elements 1
// and 2 of both end arrays 0), ratio = DX / Mc: one seismic moment of -1000
// (far beyond the demo column's Mc of tens of t·m) in any of the four X
// places moves the X elements 9 and 10 onto C, and only those; the same
// moment as element 11 of the first-end X array (no X case) moves nothing.
TEST_F(CapacityLoadTransferOnDemoTest, TheDemandIsTheLargestSeismicEndMomentOfTheDirection) {
    struct Place {
        rt::LoadCaseField array;
        int element;
        bool xMoved;
        bool yMoved;
    };
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", "1");
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityLoadTransfer", "2");
    model::LoadNamedSettingsFromStore();
    std::int32_t E = 0, C = 0;
    FindPair(E, C);
    ASSERT_GT(E, 0);
    V e, c;
    rt::Get(model::ColumnFileNo, E, e);
    rt::Get(model::ColumnFileNo, C, c);
    // Small seismic moments everywhere, no gravity moments at the ends.
    for (const rt::LoadCaseField f : {V::TopMomentX, V::BottomMomentX, V::TopMomentY, V::BottomMomentY})
        for (int i = 1; i <= 12; ++i) e.Set(f, i, i >= 9 ? 0.01f : 0.0f);
    for (const Place p : {Place{V::TopMomentX, 9, true, false}, Place{V::TopMomentX, 10, true, false},
                          Place{V::BottomMomentX, 9, true, false}, Place{V::BottomMomentX, 10, true, false},
                          Place{V::BottomMomentY, 12, false, true}, Place{V::TopMomentX, 11, false, false}}) {
        V put = e;
        put.Set(p.array, p.element, -1000.0f);
        rt::Put(model::ColumnFileNo, E, put);
        rt::Put(model::ColumnFileNo, C, c);
        WriteCapacityFiles(1);
        V e2, c2;
        rt::Get(model::ColumnFileNo, E, e2);
        rt::Get(model::ColumnFileNo, C, c2);
        for (int i = 9; i <= 12; ++i) {
            const bool moved = i <= 10 ? p.xMoved : p.yMoved;
            EXPECT_FLOAT_EQ(e2.Get(V::ShearX, i), moved ? 0.0f : put.Get(V::ShearX, i)) << p.element << " " << i;
            EXPECT_FLOAT_EQ(c2.Get(V::AxialForce, i), moved ? c.Get(V::AxialForce, i) + put.Get(V::AxialForce, i)
                                                            : c.Get(V::AxialForce, i))
                << p.element << " " << i;
        }
    }
}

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
    FindPair(E, C);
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
