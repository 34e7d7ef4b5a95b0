// The structure system name with its 2018 code.

#include "dralip/chapters/seismic/structure_system_name.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "dralip/startup/project_values.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "seismic_fixture.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/startup/project_values.h"

namespace dralip::test {
namespace {

using seismic::ChapterInputs;
using seismic::StructureSystemName;

// Checks the text StructureSystemName builds from global state: the structure class, the behaviour
// factors of X and Y, the wall flags, the options and the language. SetUp lays a common start over
// SeismicFixture, and the tests change a few globals between calls. A value set early in a test
// therefore still holds in its later checks, so the order of lines matters. The last test goes
// through the start-up loaders instead and compares the text with that of virmon.
class SystemNameTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        // With 6 here the name ends in its code; at 5 the same structure prints without one.
        model::Options.Value[22][3] = 6;
        common::Language.EnglishFlag = 1;
        model::Model.Setting11_1 = 3;
        // Equal factors in X and Y give a single code.
        R(7, 7);
    }
    static void R(float x, float y) {
        model::Model.BehaviourFactorX = x;
        model::Model.BehaviourFactorY = y;
    }
};

TEST_F(SystemNameTest, CodesAndTheOtherDirection) {
    ChapterInputs.StructureSystemClass = 2;
    EXPECT_EQ(StructureSystemName(), "    COMPLETE HD. R.C. WALLS WITH HOLES STRUCTURE - A12");
    ChapterInputs.StructureSystemClass = 1;
    // Unequal factors add the other direction's code after a slash, X first: for class 1, 8 gives
    // A11 and 7 gives A15.
    R(8, 7);
    EXPECT_EQ(StructureSystemName(), "    COMPLETE HD. FRAME STRUCTURE - A11 / A15");
    ChapterInputs.StructureSystemClass = 4;
    R(7, 8);
    // The flags pick the second code only: 2 gives A13 and 1 gives A11, while A14 stays.
    ChapterInputs.WallDirectionFlags = 2;
    EXPECT_EQ(StructureSystemName(), "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE - A14 / A13");
    ChapterInputs.WallDirectionFlags = 1;
    EXPECT_EQ(StructureSystemName(), "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE - A14 / A11");
    model::Options.Value[22][3] = 5;
    EXPECT_EQ(StructureSystemName(), "    HD. FRAMED AND WALLED WITH HOLES STRUCTURE");
}

TEST_F(SystemNameTest, LowFramesMasonryAndRetrofit) {
    ChapterInputs.StructureSystemClass = 1;
    R(3, 3);
    model::Model.Setting11_1 = 2;
    model::Model.StoreyCount = 2;
    // Storey 2 is the top one, and its level of 6 lies under the 12 m named in the text.
    model::Model.StoreyTable[2].Level = 6;
    EXPECT_EQ(StructureSystemName(), "    COMPLETE HD. FRAME STRUCTURE Hn<12m - A16");
    ChapterInputs.StructureSystemClass = 13;
    // The factors of 3 and Setting11_1 = 2 from above still hold, which selects the confined-tie
    // wording.
    ChapterInputs.ReinforcedMasonryFlag = 1;
    EXPECT_EQ(StructureSystemName(), "    MASONRY BUILDING WITH CONFINED TIE - E21");
    ChapterInputs.StructureSystemClass = 20;
    EXPECT_EQ(StructureSystemName(), "    FOR NEW RETROFIT MEMBERS");
    // Classes without a name return just the four-space indent, not an empty string.
    for (int c : {0, 15, 19, 21, -1}) {
        ChapterInputs.StructureSystemClass = c;
        EXPECT_EQ(StructureSystemName(), "    ") << c;
    }
    common::Language.EnglishFlag = 0;
    ChapterInputs.StructureSystemClass = 1;
    // Factors of 8 drop the Hn<12m wording, though the low storeys are still set.
    R(8, 8);
    EXPECT_EQ(StructureSystemName(), "    TÜMÜ YS. ÇERÇEVELİ YAPILAR - A11");
}

// The engineer's confined-masonry value in the settings store reaches the
// structure system name of both programs through their start-up on the
// demo: row 13 becomes E21, "MASONRY BUILDING WITH REBAR" (R 7, not the
// confined-tie name of R 3 with D 2), the same text on screen and in print;
// without the value it stays E22.
TEST_F(SystemNameTest, ConfinedMasonryFromTheSettingsStoreInBothPrograms) {
    model::Model.Setting10_7 = 13;
    // The store is read before either program's start-up, so both loaders work from its present
    // value.
    const auto both = [] {
        model::LoadNamedSettingsFromStore();
        LoadSeismicChapterValues();
        virmon::LoadSeismicValues();
        const std::string printed = StructureSystemName();
        EXPECT_EQ(virmon::StructuralSystemText(virmon::SeismicReportInputsOfProject()), printed);
        return printed;
    };
    EXPECT_EQ(both(), "    MASONRY BUILDING WITHOUT REBAR - E22");
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ConfinedMasonry", "1");
    EXPECT_EQ(both(), "    MASONRY BUILDING WITH REBAR - E21");
    // Deleting the section alone would leave the value in memory; the reload clears it for later
    // tests.
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace dralip::test
