// The wide-neighbour bar shares of the demo's first X beam at its end, where
// its line continues into the next span: with the neighbour-bar option as
// the options leave it (0, no line places it) the shares stay whole; an
// engineer's stored 1 reaches the beam checks through the start-up and the
// narrow beam takes only the share of the wide neighbour's support bars it
// needs.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/support_bar_shares.h"

namespace virmon::test {
namespace {

using BR = model::BeamRecord;
using K = model::BeamRebarRecord;

class WideNeighbourOptionOnDemo : public StartupFixture {
protected:
    // Beam 1 (the first span of the first X line) and beam 2, the span it
    // runs on into; beam 2 widened to three times beam 1, the records of both
    // given support bars: beam 1 needs no top steel at its end (its own bars
    // carry it), beam 2 holds 10 bars of 16 mm over that support, on top and
    // below.
    void Shares(double& top, double& bottom) {
        BR a, n;
        rt::Get(model::BeamFileNo, 1, a);
        rt::Get(model::BeamFileNo, 2, n);
        ASSERT_EQ(a.Get(BR::EndNode), n.Get(BR::StartNode));
        model::BeamEntry& wide = model::Model.BeamTable[2];
        const model::BeamEntry& narrow = model::Model.BeamTable[1];
        ASSERT_GT(narrow.Width, 0);
        wide.Width = static_cast<std::int16_t>(3 * narrow.Width);
        wide.Depth = narrow.Depth;
        wide.StartLevel = narrow.EndLevel;
        K ka, kn;
        rt::Get(model::BeamRebarFileNo, 1, ka);
        rt::Get(model::BeamRebarFileNo, 2, kn);
        ka.Set(K::AsTopRight, 0.0f);
        ka.Set(K::AsBottomRight, 0.0f);
        kn.Set(K::StartExtraTopCount, std::int16_t{10});
        kn.Set(K::StartExtraTopDiameter, std::int16_t{16});
        kn.Set(K::StartExtraBottomCount, std::int16_t{10});
        kn.Set(K::StartExtraBottomDiameter, std::int16_t{16});
        rt::Put(model::BeamRebarFileNo, 1, ka);
        rt::Put(model::BeamRebarFileNo, 2, kn);
        WideNeighbourBarShares(1, 2, 2, top, bottom);
    }
};

// Option 0: nothing looked up, the levels stay 0 and the depths are equal,
// so both shares stay 1.
TEST_F(WideNeighbourOptionOnDemo, TheOptionsLeaveTheSharesWhole) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(BeamChecks.WideNeighbourOption, 0);
    double top = -1, bottom = -1;
    Shares(top, bottom);
    EXPECT_DOUBLE_EQ(top, 1.0);
    EXPECT_DOUBLE_EQ(bottom, 1.0);
}

// Stored 1: the neighbour is 3 times as wide (more than 1.5), w = 1/3. No
// steel is required at the end, so the deficit is at most 0: n = RoundUp of
// a negative or zero count, below the 10 bars, share n / 10 <= 0, w larger:
// 1/3 on top and below; the tops line up (same level, same depth).
TEST_F(WideNeighbourOptionOnDemo, AStoredOptionSwitchesTheWidthRulesOn) {
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "NeighbourBarOption", "1");
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(BeamChecks.WideNeighbourOption, 1);
    double top = -1, bottom = -1;
    Shares(top, bottom);
    EXPECT_NEAR(top, 1.0 / 3, 1e-9);
    EXPECT_NEAR(bottom, 1.0 / 3, 1e-9);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace virmon::test
