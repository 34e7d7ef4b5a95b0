// The polygon column of the design run under working stress design (C25):
// a failed section holds the class strength, and a section without bars is
// judged by its stresses against the class strength.

#include <algorithm>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;
using model::Model;

class PolygonWorkingStress : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.polygonColumns = true;
        return spec;
    }
};

// C25: the allowable stress 10 x Int(250 / (250 / 100 + 24) + 0.8) = 100 is
// fcd (material factor 1); a polygon section over the largest steel ratio
// holds the class strength 250 in all six values and is insufficient.
TEST_F(PolygonWorkingStress, AFailedPolygonColumnHoldsTheClassStrength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t polygon = Model.ColumnTotal;
    ASSERT_EQ(Model.PolygonColumnCount, 1);
    struct Case {
        const char* name;
        double maxRatio;
        float value;
        bool insufficient;
    };
    const Case cases[] = {{"sound", 0.99, 100, false}, {"over the ratio", 0.001, 250, true}};
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    const std::int32_t savedMethod = common::Materials.DesignMethod;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::Materials.DesignMethod = 0;
        MemberBars.Options.ColumnMaxSteelRatio = c.maxRatio;
        DesignColumns(0);
        MemberBars.Options.ColumnMaxSteelRatio = saved;
        ASSERT_EQ(common::Materials.DesignMethod, 0);
        common::SetElementMaterial(Model.ColumnTable[polygon].MaterialNumber);
        ASSERT_FLOAT_EQ(common::ConcreteTableStrength(common::Materials.CurrentConcreteClass), 250);
        R r;
        rt::Get(model::VerticalRebarFileNo, polygon, r);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(k)), c.value) << k;
            EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(k)), c.value) << k;
        }
        EXPECT_EQ(ColumnRunWork.Insufficient[polygon], c.insufficient ? 1 : 0);
        EXPECT_EQ((r.Get(R::CheckFlags) & FlagInsufficient) != 0, c.insufficient);
    }
    common::Materials.DesignMethod = savedMethod;
}

// Of masonry (steel class 6, factor 1, class strength 20; its allowable
// stress is 10 x Int(20 / (0.2 + 24) + 0.8) = 10): the section's edge
// stresses are its six values, and it is insufficient when one is above
// 20 / 1 = 20. The demo's forces times 3 give stresses between 10 and 20
// (sufficient), times 6 above 20.
TEST_F(PolygonWorkingStress, APolygonColumnWithoutBarsIsJudgedByTheClassStrength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    const std::int32_t polygon = Model.ColumnTotal;
    std::uint8_t masonry = 0;
    for (std::uint8_t m = 1; m <= 20 && masonry == 0; ++m) {
        common::SetElementMaterial(m);
        if (common::Materials.CurrentSteelClass == 6) masonry = m;
    }
    ASSERT_NE(masonry, 0);
    ASSERT_FLOAT_EQ(common::ConcreteTableStrength(common::Materials.CurrentConcreteClass), 20);
    Model.ColumnTable[polygon].MaterialNumber = masonry;
    CM original;
    rt::Get(model::ColumnFileNo, polygon, original);
    const std::int32_t savedMethod = common::Materials.DesignMethod;
    for (const auto& [scale, insufficient] : {std::pair{3.0f, false}, std::pair{6.0f, true}}) {
        SCOPED_TRACE(scale);
        CM col = original;
        for (const model::CaseArray a : {CM::AxialForce, CM::TopMomentX, CM::BottomMomentX, CM::TopMomentY,
                                         CM::BottomMomentY, CM::ShearX, CM::ShearY})
            for (int k = 1; k <= 22; ++k) col.Set(a, k, scale * original.Get(a, k));
        rt::Put(model::ColumnFileNo, polygon, col);
        common::Materials.DesignMethod = 0;
        DesignColumns(0);
        ASSERT_EQ(common::Materials.DesignMethod, 0);
        R r;
        rt::Get(model::VerticalRebarFileNo, polygon, r);
        float top = 0;
        for (int k = 1; k <= 3; ++k)
            top = std::max({top, r.Get(R::CaseConcreteValueX(k)), r.Get(R::CaseConcreteValueY(k))});
        if (insufficient) ASSERT_GT(top, 20);
        else ASSERT_TRUE(top > 10 && top <= 20) << top;
        EXPECT_EQ(ColumnRunWork.Insufficient[polygon], insufficient ? 1 : 0);
        EXPECT_EQ((r.Get(R::CheckFlags) & FlagInsufficient) != 0, insufficient);
    }
    common::Materials.DesignMethod = savedMethod;
}

}  // namespace
}  // namespace virmon::test
