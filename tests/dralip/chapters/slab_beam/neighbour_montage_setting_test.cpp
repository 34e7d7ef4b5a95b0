// The neighbours' montage bars in the beam design chapter follow the
// detailing flag "TopAddition" as the settings store gives it (section
// "NamedSettings"), read at the printing program's start-up. At its table
// value 0 the web bars close the montage text; at 1 the montage text names
// the montage bars that the neighbours carry over the shared supports and
// the web bars move to the bottom bar text.

#include <string>

#include "dralip/chapters/slab_beam/beam_design.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/startup/project_values.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using K = model::BeamRebarRecord;
using B = model::BeamRecord;

class NeighbourMontageSetting : public SlabBeamFixture {
protected:
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        SlabBeamFixture::TearDown();
    }
    // The flag stored (nullptr: no key), the start-up's values read again,
    // then the chapter printed.
    std::string Print(const char* flag) {
        if (flag)
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "TopAddition", flag);
        else
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "TopAddition");
        model::LoadNamedSettingsFromStore();
        LoadProjectValues();
        return PrintText([] { slab_beam::PrintBeamDesign(); });
    }
    static void Put(std::int32_t b, std::initializer_list<std::pair<model::I16, int>> values, std::uint8_t continuation) {
        K r;
        rt::Get(model::BeamRebarFileNo, b, r);
        for (const model::I16 f : {K::TopHangerCount, K::TopHangerDiameter, K::BottomStraightCount, K::BottomStraightDiameter, K::BentUpCount,
                                   K::BentUpDiameter, K::SecondBentUpCount, K::SecondBentUpDiameter, K::WebBarCount, K::WebBarDiameter})
            r.Set(f, std::int16_t{0});
        for (const auto& [f, v] : values) r.Set(f, static_cast<std::int16_t>(v));
        r.Set(K::TopContinuation, continuation);
        rt::Put(model::BeamRebarFileNo, b, r);
    }
};

TEST_F(NeighbourMontageSetting, TheStoredFlagNamesTheNeighboursMontageBars) {
    common::Language.EnglishFlag = 1;
    Choices.DrawingCompatibleRebar = 0;
    // A demo beam between two spans of its own line.
    std::int32_t b = 0, previous = 0, next = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && b == 0; ++i) {
        B r;
        rt::Get(model::BeamFileNo, i, r);
        if (r.Get(B::PreviousSpan) > 0 && r.Get(B::NextSpan) > 0 && r.Get(B::PanelRecord) == 0 && Model.BeamTable[i].MaterialNumber == 0) {
            b = i, previous = r.Get(B::PreviousSpan), next = r.Get(B::NextSpan);
        }
    }
    ASSERT_GT(b, 0);
    for (std::int32_t i = 1; i <= Model.BeamTotal; ++i)
        if (i != b) Model.BeamTable[i].Number = Model.BeamTable[i].Number % Model.BeamDivisor + 90 * Model.BeamDivisor;   // unselected storey
    // The beam: 2ø12 montage, 3ø14 straight, 2ø10 web bars. Its previous span
    // carries its 2ø14 montage bars over the start support (bit value 2), the
    // next span its 2ø16 over the far support (bit value 1).
    Put(b, {{K::TopHangerCount, 2}, {K::TopHangerDiameter, 12}, {K::BottomStraightCount, 3}, {K::BottomStraightDiameter, 14},
            {K::WebBarCount, 2}, {K::WebBarDiameter, 10}},
        0);
    Put(previous, {{K::TopHangerCount, 2}, {K::TopHangerDiameter, 14}}, 2);
    Put(next, {{K::TopHangerCount, 2}, {K::TopHangerDiameter, 16}}, 1);
    // Flag 1: "+" and each neighbour's piece after the montage piece, then
    // the web piece after the straight piece.
    std::string prn = Print("1");
    EXPECT_NE(prn.find("2\xF8" "12(mon.)+2\xF8" "14(lft mon.)+2\xF8" "16(rgt mon.)"), std::string::npos) << prn;
    EXPECT_NE(prn.find("3\xF8" "14(str)+2\xF8" "10(web.)"), std::string::npos) << prn;
    // Without the key (table value 0) and with 0: the web piece closes the montage text.
    for (const char* flag : {static_cast<const char*>(nullptr), "0"}) {
        prn = Print(flag);
        EXPECT_NE(prn.find("2\xF8" "12(mon.)+2\xF8" "10(web.)"), std::string::npos) << prn;
        EXPECT_EQ(prn.find("mon.)+2\xF8" "14"), std::string::npos) << prn;
        EXPECT_EQ(prn.find("(str)+2\xF8" "10(web.)"), std::string::npos) << prn;
    }
}

}  // namespace
}  // namespace dralip::test
