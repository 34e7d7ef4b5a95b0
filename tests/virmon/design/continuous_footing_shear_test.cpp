// The hanger shears of a continuous footing span take the first load
// combination's factors under both design methods.

#include <gtest/gtest.h>

#include "model/settings/code_table.h"
#include "virmon/design/foundation_fixture.h"

namespace virmon::test {
namespace {

// A 40 x 80 cm web on a 120 cm base, without an upstand.
class ContinuousFootingShearTest : public FoundationDesignTest {
protected:
    void SetUp() override {
        FoundationDesignTest::SetUp();
        kept = model::CodeTables;
        model::CodeTables.DesignDeadFactor = 1.4f;
        model::CodeTables.DesignLiveFactor = 1.6f;
        model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
        e.Label = "S1   ";
        e.V2 = 80;
        e.V3 = 40;
        e.V4 = 120;
        e.V5 = 2001;
        e.V18 = 25;  // base slab 25 cm
    }
    void TearDown() override {
        model::CodeTables = kept;
        FoundationDesignTest::TearDown();
    }
    // A 6 m span between two supported joints, offsets of 0.15 m, G shears
    // 10 / -10 t and Q shears 5 / -5 t at the nodes, no seismic shear.
    static FR Span() {
        FR r = Record(1, 1, 0);
        r.Set(FR::StartJoint, std::int16_t{1});
        r.Set(FR::EndJoint, std::int16_t{2});
        r.Set(FR::ColumnA, std::int16_t{1});
        r.Set(FR::ColumnB, std::int16_t{1});
        for (auto f : {FR::StartOffset1, FR::StartOffset2, FR::EndOffset1, FR::EndOffset2}) r.Set(f, 0.15f);
        r.Set(FR::X1, 0.0f);
        r.Set(FR::X2, 6.0f);
        r.Set(FR::FoundationValue3, 1, 10.0f);
        r.Set(FR::FoundationValue3, 2, 5.0f);
        r.Set(FR::FoundationValue4, 1, -10.0f);
        r.Set(FR::FoundationValue4, 2, -5.0f);
        r.Set(FR::MaxSpanMoment, 8.0f);
        return r;
    }
    model::CodeTableState kept;
};

// Ln = 6 - 0.15 - 0.15 = 5.7, aL = aR = 0.15, S = 6.0.
// Face shears: G 10 - 0.15·20/6 = 9.5 (and -9.5), Q 4.75 (and -4.75).
// Vd = 1.4·9.5 + 1.6·4.75 = 20.9 at each face (magnitude), Vs = 14.25;
// the signs differ, so zL = zR = S/2 = 3, less the offset: 285 cm each;
// equal magnitudes give no slope, so the critical shears stay 20.9 / 14.25.
//   limit state: V = 1000·max(14.25 + 0, 20.9) = 20 900 kg, 20.9 t stored;
//   working stress: V = max(20.9, 20.9/1.33) = 20.9, stored /1000 = 0.0209;
//     σs = 100·Int(4200/(2000/7000 + 1.57)/100) = 2200,
//     Ah = 20.9·285/200/(80·8e-6·2200) = 29.7825/1.408 = 21.152 cm²
//     (the least a0·z = 0.15·1.106·√80·40/2200·285 = 7.69 does not govern).
// The working-stress beam factors of 1.0 (unfactored 14.25) must not
// reach the footing.
TEST_F(ContinuousFootingShearTest, FaceShearsTakeTheFirstCombinationFactors) {
    struct Case {
        std::int16_t method;
        double shear, hanger;  // stored at 166, and at 92 (working stress only)
    };
    const Case cases[] = {{1, 20.9, -1}, {0, 0.0209, 21.152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        common::Materials.DesignMethod = c.method;
        BeamDesign.Options.DeadLoadFactor = c.method == 0 ? 1.0 : 1.4;
        BeamDesign.Options.LiveLoadFactor = c.method == 0 ? 1.0 : 1.6;
        Write({Span()}, {TD{}});
        DesignContinuousFooting(1, 1, 0);
        const TD r = Read(1);
        EXPECT_NEAR(r.Get(TD::DesignShear), c.shear, c.shear * 1e-4);
        if (c.hanger > 0) {
            EXPECT_NEAR(r.Get(TD::HangerStart), c.hanger, 0.01);
            EXPECT_NEAR(r.Get(TD::HangerEnd), c.hanger, 0.01);
        }
    }
}

}  // namespace
}  // namespace virmon::test
