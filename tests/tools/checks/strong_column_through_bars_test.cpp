// The strong-column joint data where a beam meets a continuing beam of larger
// top bars that neither runs through the support: with the project's
// neighbour-bar option at 0 (its value when the options place it nowhere)
// the larger bars count for both beams; an engineer's stored 1 keeps each
// beam's own.

#include <gtest/gtest.h>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_through_top_bars.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;

class StrongColumnThroughBars : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.throughTopBars = true;
        return s;
    }
};

// The second storey's joint of demo::ThroughTopBarsFirstRow (its end) and
// ThroughTopBarsSecondRow (its start): 30 x 50 cm beams, d = 47 cm, C25 and
// S420 (fcd = 250 / 1.5, fyd = 4200 / 1.15), M = rho b d² fyd (1 - 0.59 rho
// fyd / fcd). Top of both beams: 4 bars of 12 mm, 4 x 144 / 127.3 = 4.5247
// cm², the first beam's own 2 bars (2.2624 cm², 3.8029 t·m) giving way to
// its neighbour's: 7.4446 t·m. Bottom of both: their own 3 bars of 14 mm and
// the neighbour's 3 running through, 9.2380 cm², 14.5141 t·m. At the first
// beam's end the top resists the positive sense, at the second's start the
// bottom: +X = 7.4446 + 14.5141 = 21.9586, -X the same negative. With the
// option stored as 1 the first beam keeps its own 2 bars: +X = 3.8029 +
// 14.5141 = 18.3169, -X unchanged.
TEST_F(StrongColumnThroughBars, TheNeighboursLargerTopBarsCountAtTheJoint) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(model::NamedSettingWhole("NeighbourBarOption"), 0);
    const demo::DemoBuilding building = demo::BuildDemoBuilding(Spec());
    const std::int32_t first = demo::ThroughTopBarsFirstRow(building), second = demo::ThroughTopBarsSecondRow(building);
    ASSERT_GE(first, 1);
    BR r1, r2;
    rt::Get(model::BeamFileNo, first, r1);
    rt::Get(model::BeamFileNo, second, r2);
    const std::int32_t J = r2.Get(BR::StartNode);
    ASSERT_EQ(r1.Get(BR::EndNode), J);
    std::int32_t column = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::TopJoint) == J) column = i;
    }
    ASSERT_GE(column, 1);
    struct Case {
        const char* stored;  // the engineer's stored value, none: the default
        double firstCapA, plusX;
    };
    for (const Case k : {Case{nullptr, 7.444587, 21.958644}, Case{"1", 3.802853, 18.316909}}) {
        if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "NeighbourBarOption", k.stored);
        model::LoadNamedSettingsFromStore();
        StrongColumnJoint j;
        StrongColumnJointCheck(column, 0, j);
        ASSERT_TRUE(j.Complete);
        EXPECT_EQ(j.CodeX, 0);
        struct Expected {
            std::int32_t row;
            double capA, capB;
        };
        // The second beam keeps its own 4 bars on top either way.
        const Expected beams[] = {{first, k.firstCapA, -14.514057}, {second, 14.514057, -7.444587}};
        for (const Expected& e : beams) {
            int found = 0;
            for (int q = 1; q <= static_cast<int>(j.BeamCount); ++q) {
                if (JointData.JointBeams[q] != e.row) continue;
                ++found;
                EXPECT_EQ(JointData.JointBeamDir[q], 1) << e.row;
                EXPECT_NEAR(JointData.JointBeamCapA[q], e.capA, 1e-4) << e.row;
                EXPECT_NEAR(JointData.JointBeamCapB[q], e.capB, 1e-4) << e.row;
            }
            EXPECT_EQ(found, 1) << e.row;
        }
        EXPECT_NEAR(j.Beams[0], k.plusX, 2e-4);
        EXPECT_NEAR(j.Beams[1], -21.958644, 2e-4);
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace virmon::test
