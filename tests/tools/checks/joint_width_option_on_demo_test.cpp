// The joint width option of the engineer's stored settings on a demo joint
// whose pair of X beams differ in width (one widened to 40 cm): by default
// a group takes the smallest joint width of its beams by the TDY rule; with
// 2 a group of several beams takes the largest; with 1 it takes its joint
// width by the EC rule (the smallest of its beams' EC widths).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/column_results/column_sheet.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class JointWidthOptionOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        JointShear = JointShearState{};
        StartupFixture::TearDown();
    }
    // The work of the joint at the top of `column` with the stored options.
    static JointShearWork Joint(std::int32_t column) {
        model::LoadNamedSettingsFromStore();
        LoadJointShearOptions();
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        JointShearWork w;
        w.Column = column;
        w.Position = ColumnPositionOf(column);
        JointColumnPlace(w, col);
        std::vector<std::int32_t> found;
        if (!JointGeometryOf(w, {}, found)) w.Groups.clear();
        return w;
    }
};

TEST_F(JointWidthOptionOnDemo, TheGroupTakesTheSmallestTheLargestOrTheEcWidth) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    if (!JointData.IndexKept) EnsureJointBeamLists();
    // A column whose joint holds a group of two beams; its first beam is
    // widened so that the two differ.
    std::int32_t column = 0;
    std::size_t group = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) != 0 || ColumnSectionKindOf(i) != 1) continue;
        const JointShearWork w = Joint(i);
        for (std::size_t g = 1; g < w.Groups.size() && column == 0; ++g)
            if (w.Groups[g].Members.size() == 2) column = i, group = g;
    }
    ASSERT_GT(column, 0);
    {
        const JointShearWork w = Joint(column);
        Model.BeamTable[w.Beams[static_cast<std::size_t>(w.Groups[group].Members[0])].Beam].Width = 40;
    }
    struct Case {
        const char* stored;  // none: the default 0
    };
    for (const Case k : {Case{nullptr}, Case{"2"}, Case{"1"}}) {
        if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "JointWidthOption", k.stored);
        const JointShearWork w = Joint(column);
        ASSERT_LT(group, w.Groups.size());
        const JointShearGroup& g = w.Groups[group];
        ASSERT_EQ(g.Members.size(), 2u);
        const JointShearBeam& a = w.Beams[static_cast<std::size_t>(g.Members[0])];
        const JointShearBeam& b = w.Beams[static_cast<std::size_t>(g.Members[1])];
        ASSERT_GT(a.BjT, 0);
        ASSERT_GT(b.BjT, 0);
        ASSERT_NE(a.BjT, b.BjT);  // the widened beam's projected width is 10 cm more
        const std::string option = k.stored ? k.stored : "0";
        const double expected = option == "0"   ? std::min(a.BjT, b.BjT)
                                : option == "2" ? std::max(a.BjT, b.BjT)
                                                : std::min(a.BjE, b.BjE);
        EXPECT_DOUBLE_EQ(g.BjT, expected) << option;
        EXPECT_DOUBLE_EQ(g.BjE, std::min(a.BjE, b.BjE)) << option;
    }
}

}  // namespace
}  // namespace virmon::test
