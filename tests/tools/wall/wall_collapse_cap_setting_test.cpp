// The collapse-load cap of a wall's moment ratio is switched on by the
// engineer's own wall shear word in the settings store (bit value 1): read
// at start-up, it caps the ratio of the demo's wall-like stack by the
// building's collapse ratio; without it the ratio is the capacity's own.

#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/panel_run.h"
#include "virmon/wall/wall_moment_capacity.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;

struct StoredWord {
    const char* stored;  // nullptr: nothing stored, the row's 0
    bool cap;
};

class WallCollapseCapSetting : public StartupFixture, public ::testing::WithParamInterface<StoredWord> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 4;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallMomentCapacityRun = WallMomentCapacityState{};
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    static C Read(std::int32_t r) {
        C c;
        rt::Get(ColumnFileNo, r, c);
        return c;
    }
    // The columns of one vertical line from storey 1 up, through the links.
    static std::vector<std::int32_t> Line() {
        for (std::int32_t r = 1; r <= Model.ColumnCount; ++r) {
            const C c = Read(r);
            if (c.Get(C::MemberBelow) != 0 || c.Get(C::MemberAbove) < 1) continue;
            std::vector<std::int32_t> line{r};
            for (std::int32_t n = c.Get(C::MemberAbove); n >= 1 && line.size() < 10; n = Read(n).Get(C::MemberAbove))
                line.push_back(n);
            if (line.size() >= 3) return line;
        }
        return {};
    }
};

TEST_P(WallCollapseCapSetting, TheStoredWordCapsTheMomentRatioByTheCollapseRatio) {
    const StoredWord k = GetParam();
    if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PanelWallShearOptionBits", k.stored);
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(PanelRun.WallShearOptionBits, k.stored ? std::atoi(k.stored) : 0);
    const std::vector<std::int32_t> line = Line();
    ASSERT_GE(line.size(), 3u);
    // An X wall along the line whose second storey's foot carries the
    // largest earthquake moment, 300 t·m.
    for (std::size_t i = 0; i < line.size(); ++i) {
        C c = Read(line[i]);
        c.Set(C::WallDirection, std::int16_t{1});
        c.Set(C::BottomMomentX, 9, i == 1 ? 300.0f : 50.0f);
        c.Set(C::BottomMomentX, 10, i == 1 ? -300.0f : 100.0f);
        rt::Put(ColumnFileNo, line[i], c);
    }
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, rx = 0, ry = 0;
    JointColumnCapacities(line[1], x1, x2, y1, y2, rx, ry, 1);
    const double own = (std::fabs(x2) >= std::fabs(x1) ? x2 : x1) / 300;  // Mp / Md
    ASSERT_GT(own, 0.0);
    // A collapse ratio of half the wall's own ratio caps it when asked.
    ResultFiles.PackedFactorB = static_cast<float>(own / 2);
    std::int32_t member = line[1];
    double bx = 0, by = 0, bv = 0;
    WallMomentCapacity(member, 0, bx, by, bv, 0);
    EXPECT_NEAR(bx, k.cap ? ResultFiles.PackedFactorB : own, 1e-6);
}

// Bit value 1 is the cap; bit value 2 alone (the half-shear floor) is not.
INSTANTIATE_TEST_SUITE_P(Words, WallCollapseCapSetting,
                         ::testing::Values(StoredWord{nullptr, false}, StoredWord{"1", true}, StoredWord{"2", false},
                                           StoredWord{"3", true}));

}  // namespace
}  // namespace virmon::test
