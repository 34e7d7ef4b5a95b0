// The printing program's start-up reads the column bar settings of the
// settings store as the viewer reads them: the starter bars down to storey 0
// ("BagKirOps"), the least lap lengths of column and wall bars
// ("MinKolFilBoy", "MinPerFilBoy", also the shared anchorage rule's), the
// lap-zone option ("FilizOps", kept as stored: -1 is told by the code) and the
// anchor rods ("ROTCAP", "ROTARA", held to their ranges).

#include <gtest/gtest.h>

#include <utility>

#include "../print_fixture.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

class ColumnBarSettingsTest : public PrintFixture {
protected:
    static void Store(const char* key, const char* value) { rt::SaveSetting(model::SettingsApp, "ZOVKOL", key, value); }
    void Restart() {
        rt::CloseAll();
        ClearChapterRegistry();
        model::Settings = model::ViewerSettings{};
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    }
};

TEST_F(ColumnBarSettingsTest, TheStartUpTakesTheStoredValues) {
    struct Case {
        const char *bagKir, *minKol, *minPer, *filiz, *rotCap, *rotAra;
        int bagKirOps;
        float minKolFilBoy, minPerFilBoy;
        int filizOps;
        float rotcap, rotara;
    };
    for (const Case& c : {Case{"1", "55", "45", "1", "16", "25", 1, 55, 45, 1, 16, 25},
                          Case{"0", "30", "60", "-1", "5", "80", 0, 30, 60, -1, 12, 50}}) {
        Store("BagKirOps", c.bagKir);
        Store("MinKolFilBoy", c.minKol);
        Store("MinPerFilBoy", c.minPer);
        Store("FilizOps", c.filiz);
        Store("ROTCAP", c.rotCap);
        Store("ROTARA", c.rotAra);
        Restart();
        if (HasFatalFailure()) return;
        const model::ViewerSettings& s = model::Settings;
        EXPECT_EQ(s.BagKirOps, c.bagKirOps) << c.bagKir;
        EXPECT_FLOAT_EQ(s.MinKolFilBoy, c.minKolFilBoy) << c.minKol;
        EXPECT_FLOAT_EQ(s.MinPerFilBoy, c.minPerFilBoy) << c.minPer;
        EXPECT_EQ(s.FilizOps, c.filizOps) << c.filiz;
        EXPECT_FLOAT_EQ(s.ROTCAP, c.rotcap) << c.rotCap;
        EXPECT_FLOAT_EQ(s.ROTARA, c.rotara) << c.rotAra;
        // The shared anchorage rule of the printed chapters takes the column
        // bars' least lap length too.
        EXPECT_FLOAT_EQ(common::RebarRules.MinKolFilBoy, c.minKolFilBoy) << c.minKol;
    }
}

// "RotreDon" is read when it is asked for, as a whole number: 1 (or none)
// adds the raft panels' shrinkage bars; 0 and 2 do not, 1.2 rounds to 1.
TEST_F(ColumnBarSettingsTest, TheRaftShrinkageBarsSetting) {
    EXPECT_TRUE(model::RaftShrinkageBars());
    for (const auto& [text, on] : {std::pair{"0", false}, std::pair{"2", false}, std::pair{"1.2", true}, std::pair{"1", true}}) {
        rt::SaveSetting(model::SettingsApp, "ZOVTEM", "RotreDon", text);
        EXPECT_EQ(model::RaftShrinkageBars(), on) << text;
    }
}

}  // namespace
}  // namespace dralip::test
