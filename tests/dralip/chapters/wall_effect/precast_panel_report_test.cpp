// The prestressed precast panel chapter on the demo with three panel slabs
// (two of one group, one of a panel too thin for its span): golden files
// reviewed by hand, the strand-kind search, the failure line of a panel
// that cannot be designed, the slab list and the picture of the page.

#include <array>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/wall_effect/precast_panel_report.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "engineering/design/prestressed_panel_checks.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class PrecastPanelReportTest : public WallEffectFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelSlab = s.precastPanels = true;
        return s;
    }
    // The groups as the slab chapters form them, over every panel slab.
    static slab_beam::PrecastGrouping Groups() {
        slab_beam::PrecastGrouping g;
        for (int s = 1; s <= model::Model.FloorCount; ++s) {
            const model::FloorEntry& e = model::Model.FloorTable[s];
            if (e.V25 != 2) continue;
            model::SlabResultRecord r;
            rt::Get(model::SlabResultFileNo, s, r);
            g.Add(s, e.V30 / 100, e.V30 % 100, r);
        }
        return g;
    }
    std::string Text(std::int32_t firstKind = 1) {
        const slab_beam::PrecastGrouping g = Groups();
        return PrintText(
            [&] { PaneltonPrestressReport(static_cast<int>(g.Groups.size()), g.Groups, g.SlabGroup, firstKind); });
    }
    static PanelGroupInput FirstSlabInput() {
        const int s = 1;
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, s, r);
        return PanelInputOfGroupSlab(s, r);
    }
};

TEST_F(PrecastPanelReportTest, TurkishTextFile) { ExpectGolden(Keep(Text(), "PANEL_TR.PRN"), "precast_panels_tr.PRN"); }

TEST_F(PrecastPanelReportTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Keep(Text(), "PANEL_EN.PRN"), "precast_panels_en.PRN");
}

// Two groups: slabs 1 and 2 share the PT-20 page, slab 3 (PT-10) has its own.
TEST_F(PrecastPanelReportTest, LikeSlabsShareOneGroupAndPage) {
    const slab_beam::PrecastGrouping g = Groups();
    ASSERT_EQ(g.Groups.size(), 2u);
    EXPECT_EQ(g.SlabGroup[1], 1);
    EXPECT_EQ(g.SlabGroup[2], 1);
    EXPECT_EQ(g.SlabGroup[3], 2);
    const std::string t = Text();
    EXPECT_EQ(Count(t, "PANELTON : PT-20"), 1);
    EXPECT_EQ(Count(t, "PANELTON : PT-10"), 1);
    EXPECT_NE(t.find("Plak no: D101,D102"), std::string::npos) << t.substr(0, 400);
}

// The PT-20 design is worked by hand from the formulas: the 5 m span with
// a 0.10 m bearing, the loads and the moments.
TEST_F(PrecastPanelReportTest, TheFirstGroupsValuesWorkedByHand) {
    const PanelGroupInput in = FirstSlabInput();
    ASSERT_TRUE(in.Found);
    EXPECT_EQ(in.EntryName, "PT-20          ");
    EXPECT_DOUBLE_EQ(in.Trial.H, 20);
    EXPECT_DOUBLE_EQ(in.Trial.htop, 5);
    EXPECT_DOUBLE_EQ(in.Trial.B, 1.2);
    const engineering::PanelDesign d = DesignPanelKind(in.Trial, 3);
    const engineering::PanelTrial& t = d.Trial;
    ASSERT_TRUE(t.Usable);
    EXPECT_NEAR(t.Gpanel, 0.28, 1e-9);
    EXPECT_NEAR(t.Gbeton, 0.12, 1e-9);                        // 2.4 × 5 / 100
    EXPECT_NEAR(t.Gkaplama, 0.55 - 0.28 - 0.12, 1e-6);
    EXPECT_NEAR(t.Mzati, 0.28 * 1.2 * 25 / 8, 1e-6);          // on the full span: 1.05 tm
    EXPECT_NEAR(t.Mp, 0.28 * 1.2 * t.lnet * t.lnet / 8, 1e-6);
    EXPECT_NEAR(t.hpas, 2.0, 1e-12);                          // H below 30 cm
    EXPECT_NEAR(t.ef, 9.9 - 2.0 - 0.953 / 2, 1e-6);
    // One composite inertia everywhere in the printed design.
    EXPECT_DOUBLE_EQ(t.Ik2, t.Ik);
    EXPECT_GE(t.n, 8);
}

// The slabs' classes apart from the frame's: the joint between panel and
// topping takes the slab concrete and steel, the panel concrete falls back
// on the slab class, and a slab steel of class 5 with the glass-fibre bar
// option gives the strands' modulus 550000 kg/cm².
TEST_F(PrecastPanelReportTest, TheSlabsOwnClassesAndTheirFallBack) {
    model::ProjectModel& m = model::Model;
    common::MaterialState& mat = common::Materials;
    mat.BeamColumnConcreteClass = 3, mat.BeamColumnSteelClass = 2;
    mat.ConcreteClassStrength[3] = 250, mat.ConcreteClassStrength[4] = 300;
    mat.SteelClassStrength[2] = 4200, mat.SteelClassStrength[5] = 5000;
    m.FloorConcreteClass = 4, m.FloorSteelClass = 5;
    m.Setting6_2 = 0;  // no panel class of its own
    model::Options.Value[35][3] = 1, model::Options.Value[35][4] = 1;
    PanelGroupInput in = FirstSlabInput();
    EXPECT_DOUBLE_EQ(in.Trial.fc, 300);
    EXPECT_DOUBLE_EQ(in.Trial.ProjectConcreteStrength, common::ConcreteStrength(4));
    EXPECT_DOUBLE_EQ(in.Trial.ProjectSteelStrength, common::SteelStrength(5));
    EXPECT_DOUBLE_EQ(in.Trial.Es, 550000);
    // A project without slab classes takes the frame's.
    m.FloorConcreteClass = m.FloorSteelClass = 0;
    in = FirstSlabInput();
    EXPECT_DOUBLE_EQ(in.Trial.fc, 250);
    EXPECT_DOUBLE_EQ(in.Trial.ProjectSteelStrength, common::SteelStrength(2));
    EXPECT_DOUBLE_EQ(in.Trial.Es, 2000000);
}

// The strand-kind search: from the first kind of the options up to 6; a
// first kind above 6 prints only the page, title, slab list and picture.
TEST_F(PrecastPanelReportTest, TheFirstStrandKindOfTheOptions) {
    const std::string none = Text(7);
    EXPECT_NE(none.find("PANELTON : PT-20"), std::string::npos);
    EXPECT_EQ(none.find("Ffson="), std::string::npos);
    const std::string six = Text(6);
    EXPECT_NE(six.find("D9     í=1.524"), std::string::npos);
    EXPECT_EQ(six.find("D6     í="), std::string::npos);
}

// The project's strand option 0 starts the search at size 3 (D6), as the
// viewer's panel design does, never at a size outside the strand table.
TEST_F(PrecastPanelReportTest, AStrandOptionOfZeroStartsAtSizeThreeLikeTheViewer) {
    EXPECT_EQ(engineering::PanelFirstStrandSize(0), 3);
    const slab_beam::PrecastGrouping g = Groups();
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabStrandIndex", "0");
    model::LoadNamedSettingsFromStore();
    const std::string project = PrintText(
        [&] { PaneltonPrestressReport(static_cast<int>(g.Groups.size()), g.Groups, g.SlabGroup); });
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "SlabStrandIndex");
    model::LoadNamedSettingsFromStore();
    EXPECT_EQ(project.find("tasarım yapılamaz"), std::string::npos);
    EXPECT_EQ(project, Text(3));
}

// The project's first kind as the settings store gives it: 7 or more tries
// no kind, so each group's page ends with its picture; 6 prints the kind-6
// design alone.
TEST_F(PrecastPanelReportTest, AStoredFirstKindAboveSixPrintsNoDesign) {
    const slab_beam::PrecastGrouping g = Groups();
    const struct {
        const char* stored;
        bool design;
    } cases[] = {{"7", false}, {"9", false}, {"6", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabStrandIndex", c.stored);
        model::LoadNamedSettingsFromStore();
        const std::string t = PrintText(
            [&] { PaneltonPrestressReport(static_cast<int>(g.Groups.size()), g.Groups, g.SlabGroup); });
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "SlabStrandIndex");
        model::LoadNamedSettingsFromStore();
        EXPECT_EQ(Count(t, "PANELTON : PT-"), 2);
        EXPECT_EQ(t.find("Ffson=") != std::string::npos, c.design);
        EXPECT_EQ(t.find("D9     í=1.524") != std::string::npos, c.design);
        EXPECT_EQ(t.find("D6     í="), std::string::npos);
    }
}

// The PT-10 panel fails with every kind: kind 6 is printed with its marks.
TEST_F(PrecastPanelReportTest, AGroupThatNoKindSatisfiesPrintsTheLargestKind) {
    const std::string t = Text();
    const std::size_t second = t.find("PANELTON : PT-10");
    ASSERT_NE(second, std::string::npos);
    const std::string page = t.substr(second);
    EXPECT_NE(page.find("D9     í=1.524"), std::string::npos);
    EXPECT_NE(page.find("ñ"), std::string::npos);
}

// A kind outside the strand table or a zero section ends the group with the
// failure line, never a value divided by zero.
TEST_F(PrecastPanelReportTest, AnUnusableDesignEndsWithItsFailureLine) {
    PanelGroupInput in = FirstSlabInput();
    for (int kind : {0, 3}) {
        PanelGroupInput g = in;
        if (kind == 3) g.Trial.Yalt = 0;
        const engineering::PanelDesign d = DesignPanelKind(g.Trial, kind);
        EXPECT_FALSE(d.Trial.Usable);
        EXPECT_FALSE(PanelDesignAccepted(d));
        const std::vector<PanelReportLine> lines = PanelDesignLines(g, d, kind);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[1].Text.find("tasarım yapılamaz ñ"), std::string::npos);
        for (const PanelReportLine& l : lines) {
            EXPECT_EQ(l.Text.find("nan"), std::string::npos);
            EXPECT_EQ(l.Text.find("inf"), std::string::npos);
        }
    }
    EXPECT_EQ(Count(Text(0), "tasarım yapılamaz ñ"), 2);
}

// The graphic page file takes one panel picture per group; the text file none.
TEST_F(PrecastPanelReportTest, EveryGroupPageTakesThePanelPicture) {
    const slab_beam::PrecastGrouping g = Groups();
    // Beside the page strip picture of the job's first page.
    const std::string one = PrintGraphic([&] { PaneltonPrestressReport(1, g.Groups, g.SlabGroup, 1); });
    const std::string two = PrintGraphic([&] { PaneltonPrestressReport(2, g.Groups, g.SlabGroup, 1); });
    EXPECT_EQ(Count(one, "//GifPicture//#"), 2);
    EXPECT_EQ(Count(two, "//GifPicture//#"), 3);
    EXPECT_EQ(Count(Text(), "GifPicture"), 0);
}

// Six storeys of six slabs: 36 labels.
class PrecastPanelListTest : public PrecastPanelReportTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PrecastPanelReportTest::Spec();
        s.storeys = 6;
        return s;
    }
};

// A list line takes labels while it is not longer than 100 characters; the
// next label starts a new line without a separator.
TEST_F(PrecastPanelListTest, TheSlabListBreaksAfterAHundredCharacters) {
    const slab_beam::PrecastGrouping g = Groups();
    std::vector<std::int16_t> slabGroups(15001, 0);
    for (int s = 1; s <= model::Model.FloorCount; ++s) slabGroups[static_cast<std::size_t>(s)] = 1;
    const std::vector<std::string> lines =
        Lines(PrintText([&] { PaneltonPrestressReport(1, g.Groups, slabGroups, 7); }));
    ASSERT_GE(lines.size(), 3u);
    ASSERT_EQ(lines[1].rfind("Plak no: D101,D102,", 0), 0u) << lines[1];
    std::size_t labels = 0;
    for (std::size_t k = 1; k < lines.size() && !lines[k].empty(); ++k) {
        if (k + 1 < lines.size() && !lines[k + 1].empty()) {
            EXPECT_GT(lines[k].size(), 100u) << lines[k];
        }
        EXPECT_LE(lines[k].size(), 100u + 5u) << lines[k];
        EXPECT_NE(lines[k].front(), ',');
        for (char c : lines[k]) labels += c == 'D';
    }
    EXPECT_EQ(labels, static_cast<std::size_t>(model::Model.FloorCount));
}

// The slab design chapter hands its panel slabs to the chapter.
TEST_F(PrecastPanelReportTest, TheSlabDesignChapterPrintsThePanelPages) {
    const std::string t = PrintText([] { slab_beam::PrintSlabDesign(); });
    EXPECT_NE(t.find("PANELTON : PT-20"), std::string::npos);
    EXPECT_NE(t.find("PANELTON : PT-10"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
