// The panel soil pressure sheet's left half on the basement-wall demo: the
// labels of loads that run on in one lane, the blacked-out figure of a
// storage stack alone, and the condition of the "P(z)=" label.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/environment.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/wall/basement_wall_sheet.h"

namespace {

using VM = model::VerticalMemberRecord;

class BasementPressureSheet : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        result.Resize(1400, 800);
        sheettest::PreparePicture(result, 0);
        VM w;
        for (int r = 1; r <= model::ResultFiles.PanelRecordCount && panel == 0; ++r) {
            rt::Get(model::PanelFileNo, r, w);
            if (w.Get(VM::PanelExternalLoad) != 0) panel = w.Get(VM::PanelLink);
        }
        ASSERT_GT(panel, 0);
    }
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    // The panel's loads replaced by `loads` (start depth, length, start and
    // end intensity, type).
    void Loads(std::initializer_list<std::array<float, 5>> loads) {
        auto& m = model::Model;
        const std::int32_t number = m.BeamTable[panel].Number;
        long n = m.ExternalLoadCount;
        for (long k = 1; k <= n; ++k)
            if (m.ExternalLoadTable[k].Number == number) m.ExternalLoadTable[k].V8 = 0;
        for (const auto& l : loads) m.ExternalLoadTable[++n] = {number, l[0], l[1], l[2], l[3], l[4], 0, 1};
        m.ExternalLoadCount = static_cast<std::int16_t>(n);
    }
    std::vector<std::string> Draw() {
        resultRec.Clear();
        virmon::ShowPanelSoilPressureDesign(panel);
        return resultRec.Texts();
    }
    static int Count(const std::vector<std::string>& t, const std::string& s) {
        return static_cast<int>(std::count(t.begin(), t.end(), s));
    }
    bool FilledBox(double x1, double y1, double x2, double y2) const {
        for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::FilledBox))
            if (r.coords.size() >= 4 && r.coords[0] == x1 && r.coords[1] == y1 && r.coords[2] == x2 && r.coords[3] == y2 &&
                r.colour == gui::QBColor(0))
                return true;
        return false;
    }
    testing_support::TempFolder dir;
    int panel = 0;
};

// Water 1 -> 2 over the first metre, then 2 -> 3 over the next in the same
// lane (|1 - (0 + 1)| < 0.05): the second load's top label would repeat
// the first one's bottom "G=2.0" and is left out; each bottom keeps its
// label and its name.
TEST_F(BasementPressureSheet, ALoadRunningOnInItsLaneTakesNoTopLabel) {
    Open({"--basement-walls"});
    model::Options.LineLoadUnitFactor = 1;
    Loads({{0, 1, 1, 2, 1}, {1, 1, 2, 3, 1}});
    const std::vector<std::string> t = Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_EQ(s.Loads.size(), 2u);
    ASSERT_EQ(s.Lane[0], s.Lane[1]);
    EXPECT_EQ(Count(t, "G=1.0"), 1);
    EXPECT_EQ(Count(t, "G=2.0"), 1);
    EXPECT_EQ(Count(t, "G=3.0"), 1);
    EXPECT_EQ(Count(t, "Su yuku"), 2);
    // With the second load starting at 2 (another intensity), it has its own top label.
    Loads({{0, 1, 1, 2, 1}, {1, 1, 2.5f, 3, 1}});
    const std::vector<std::string> u = Draw();
    EXPECT_EQ(Count(u, "G=2.5"), 1);
}

// A storage stack alone blacks out the lower part of the figure: the
// coefficient method's figure at (890, 540)-(953, 760); under a code with
// Sds and the static case, (890, 430)-(953, 650). With soil beside it, no box.
TEST_F(BasementPressureSheet, AStorageStackAloneBlacksOutTheFiguresLowerPart) {
    Open({"--basement-walls"});
    Loads({{0, 1, 1, 1, 2}});
    Draw();
    ASSERT_TRUE(virmon::BasementSheet.Drawn);
    ASSERT_EQ(virmon::BasementSheet.Stack, 1);
    if (virmon::BasementSheet.K.Static) {
        EXPECT_TRUE(FilledBox(890, 430, 953, 650)) << resultRec.Dump();
    } else {
        EXPECT_TRUE(FilledBox(890, 540, 953, 760)) << resultRec.Dump();
    }
    Loads({{0, 1, 1, 1, 2}, {0.5f, 1, 1, 2, 0}});
    Draw();
    EXPECT_FALSE(FilledBox(890, 540, 953, 760));
    EXPECT_FALSE(FilledBox(890, 430, 953, 650));
}

// "P(z)=" stands beside the largest pressure only when its station lies
// strictly between 2 and 48 and the last load is water, or the code is one
// without Sds, or the coefficient method is asked for (bit value 1 of the
// basement wall options). Soil from the panel top gives the coefficient
// method's 3·γ·Kad·z·(1 - z/H), largest inside the panel; the code's
// uniform pressure has its largest value at station 0 and no label.
TEST_F(BasementPressureSheet, TheLargestPressureLabelFollowsTheCodeAndTheMethod) {
    const auto labelled = [&] {
        const std::vector<std::string> t = Draw();
        EXPECT_TRUE(virmon::BasementSheet.Drawn);
        return std::any_of(t.begin(), t.end(), [](const std::string& x) { return x.rfind("P(z)=", 0) == 0; });
    };
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
    Open({"--basement-walls", "--code", "TBDY2018"});
    Loads({{0, 3, 1, 3, 0}});
    EXPECT_FALSE(labelled());
    EXPECT_EQ(virmon::BasementSheet.iMax, 0);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "BasementWallOptions", "1");
    model::LoadNamedSettingsFromStore();
    EXPECT_TRUE(labelled());
    EXPECT_GT(virmon::BasementSheet.iMax, 2);
    EXPECT_LT(virmon::BasementSheet.iMax, 48);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

TEST_F(BasementPressureSheet, ACodeWithoutSdsLabelsTheSoilsLargestPressure) {
    Open({"--basement-walls", "--code", "TDY2007"});
    Loads({{0, 3, 1, 3, 0}});
    const std::vector<std::string> t = Draw();
    const virmon::BasementSheetValues& s = virmon::BasementSheet;
    ASSERT_TRUE(s.Drawn);
    ASSERT_GT(s.iMax, 2);
    ASSERT_LT(s.iMax, 48);
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& x) { return x.rfind("P(z)=", 0) == 0; }));
}

}  // namespace
