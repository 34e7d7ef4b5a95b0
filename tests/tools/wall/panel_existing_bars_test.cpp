// The existing bars of a surveyed panel on the panel design result sheet of
// an existing building, read through the viewer's start-up from the demo's
// survey (".MED": each panel keeps its designed end and web bars, 8 mm
// stirrups at 20 cm, 10 % corrosion), and the assessment lines of a
// masonry wall, which stand six text columns further right.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/ui/result_surface.h"
#include "model/project/project_flags.h"
#include "virmon/beam/beam_existing_lines.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/numtext.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_results.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/wall/panel_design_sheet.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using B = model::BeamRecord;
using M = model::MedRecord;

struct Shown {
    double x = 0, y = 0;
    unsigned colour = 0;
    std::string text;
};

class PanelExistingBarsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 4;
        s.existing = s.newMembers = s.panelWalls = s.panelMaterials = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        PanelDesignSheet = PanelDesignSheetState{};
        PlanMembers = PlanMemberValueState{};
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    // The first panel (beam entry) whose beam passes `wanted`, and its
    // ".SWL" record.
    template <class F>
    static std::int32_t Panel(F wanted, std::int32_t* swlRecord = nullptr) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C swl;
            rt::Get(PanelFileNo, n, swl);
            const std::int32_t b = swl.Get(C::PanelLink);
            if (b >= 1 && wanted(b)) {
                if (swlRecord) *swlRecord = n;
                return b;
            }
        }
        return 0;
    }
    std::vector<Shown> Draw(std::int32_t beam) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        beam::BeamResults(beam, 1);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::vector<Shown> out;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            out.push_back({r.coords.size() > 0 ? r.coords[0] : 0, r.coords.size() > 1 ? r.coords[1] : 0,
                           static_cast<unsigned>(r.colour) & 0xFFFFFFu, r.text});
        return out;
    }
    static const Shown* Find(const std::vector<Shown>& d, const std::string& head) {
        for (const Shown& s : d)
            if (s.text.rfind(head, 0) == 0) return &s;
        return nullptr;
    }
    static unsigned Code(int c) { return static_cast<unsigned>(common::ColorCode(c)) & 0xFFFFFFu; }
};

// Text grid: x = 8 column - 10, y = 16 row - 20.
//   title  column 76, row 27: (598, 412), colour 15
//   bars   column 76, row 28: (598, 428), colour 14
//   "Corrosion %10" column 76, row 29: (598, 444)
//   ZUR    column 45, row 29: (350, 444)
// The panel's survey set to 4 end-zone bars of 16 mm and 6 web bars of
// 10 mm, with the demo's 8 mm stirrups at 20 cm:
//   "2×4ø16 + 2×6ø10 (web)  +ø8/20 (horizontal)".
// With only the stirrups left in the survey the text stays empty and the
// sheet says "EXISTING REBARS NOT ENTERED" at (598, 428) in colour 14.
TEST_F(PanelExistingBarsTest, TheSurveyedBarsCorrosionAndWrapOfAPanel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const auto concrete = [](std::int32_t b) {
        const auto& set = common::Materials.MaterialTable[Model.BeamTable[b].MaterialNumber];
        return set.SteelClass != 6 && set.V5 != 5;
    };
    const std::int32_t fresh = Panel([&](std::int32_t b) { return Model.BeamTable[b].MaterialNumber >= 1 && concrete(b); });
    ASSERT_GT(fresh, 0);
    std::int32_t swl = 0;
    const std::int32_t panel = Panel([&](std::int32_t b) { return model::ExistingMemberKey(0, b) != 0 && concrete(b); }, &swl);
    ASSERT_GT(panel, 0) << "a surveyed panel";
    // Given a material of its own, so that its existing block is drawn.
    Model.BeamTable[panel].MaterialNumber = Model.BeamTable[fresh].MaterialNumber;
    B beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t wall = beam.Get(B::PanelRecord);
    // The survey's bars of the panel: 4 end-zone bars of 16 mm, 6 web bars
    // of 10 mm, 10 % corrosion; the stirrups as the demo's survey has them.
    const int key = model::ExistingMemberKey(0, panel);
    ASSERT_GT(key, 0);
    const auto survey = [&](std::int16_t n, std::int16_t de, std::int16_t k, std::int16_t dw) {
        int parts = 0;
        for (std::int32_t r = model::ExistingRebar.FirstRecordOfKey[key];
             r >= 1 && r <= model::ExistingRebar.LastRecordOfKey[key]; ++r) {
            M m;
            rt::Get(model::ExistingRebarFileNo, r, m);
            if (m.Get(M::MemberKey) != key) continue;
            if (m.Get(M::PartNo) == 1) {
                m.Set(M::Data(1), de);
                m.Set(M::Data(2), n);
                ++parts;
            } else if (m.Get(M::PartNo) == 2) {
                m.Set(M::Data(5), static_cast<std::int16_t>(100 * 10 + dw));
                m.Set(M::Data(6), k);
                ++parts;
            }
            rt::Put(model::ExistingRebarFileNo, r, m);
        }
        return parts;
    };
    ASSERT_EQ(survey(4, 16, 6, 10), 2);
    // Two layers of ZUR product 1 in the panel's wall record.
    model::BarLibraries.ZurTable[1].Name = "CARBON WRAP         ";
    R record;
    rt::Get(PanelRebarFileNo, wall, record);
    record.Set(R::ZurProduct, std::uint8_t{1});
    record.Set(R::ZurLayers, std::uint8_t{2});
    rt::Put(PanelRebarFileNo, wall, record);

    std::vector<Shown> d = Draw(panel);
    ASSERT_TRUE(PanelDesignSheet.ExistingBlock);
    const std::string bars = "2×4\xF8" "16 + 2×6\xF8" "10 (web)  +\xF8" "8/20 (horizontal)";
    const Shown* s = Find(d, bars);
    ASSERT_NE(s, nullptr) << bars;
    EXPECT_EQ(s->text, bars);
    EXPECT_NEAR(s->x, 598, 1);
    EXPECT_NEAR(s->y, 428, 1);
    EXPECT_EQ(s->colour, Code(14));
    // An existing building whose survey file is there: the retrofit title.
    s = Find(d, "RETROFIT CHECK  EXISTING PANEL REBAR");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->x, 598, 1);
    EXPECT_NEAR(s->y, 412, 1);
    EXPECT_EQ(s->colour, Code(15));
    EXPECT_EQ(Find(d, "NONLINEAR ANALYSIS"), nullptr);
    s = Find(d, "Corrosion %");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, "Corrosion %10");
    EXPECT_NEAR(s->x, 598, 1);
    EXPECT_NEAR(s->y, 444, 1);
    s = Find(d, " 2 layer wrapp");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, " 2 layer wrappCARBON WRAP ZUR selected");
    EXPECT_NEAR(s->x, 350, 1);
    EXPECT_NEAR(s->y, 444, 1);
    EXPECT_EQ(Find(d, "EXISTING REBARS NOT ENTERED"), nullptr);

    // The survey not taken as the existing bars, the block opened by the
    // survey mark with a nonlinear analysis: the other title, same place.
    const auto savedMode = model::ResultFiles.ExistingRebarMode;
    const auto savedMark = Model.AnalysisVariantFlag;
    const auto savedNonlinear = Model.Nonlinear;
    model::ResultFiles.ExistingRebarMode = 0;
    Model.AnalysisVariantFlag = 1.0;
    Model.Nonlinear = 1;
    d = Draw(panel);
    ASSERT_TRUE(PanelDesignSheet.ExistingBlock);
    s = Find(d, "NONLINEAR ANALYSIS  DESIGN REBAR");
    ASSERT_NE(s, nullptr) << PanelDesignSheet.ExistingBars;
    EXPECT_NEAR(s->x, 598, 1);
    EXPECT_NEAR(s->y, 412, 1);
    EXPECT_EQ(s->colour, Code(15));
    EXPECT_EQ(Find(d, "RETROFIT CHECK"), nullptr);
    model::ResultFiles.ExistingRebarMode = savedMode;
    Model.AnalysisVariantFlag = savedMark;
    Model.Nonlinear = savedNonlinear;

    // Only the stirrups left in the survey: no end-zone and no web bars.
    ASSERT_EQ(survey(0, 0, 0, 0), 2);
    d = Draw(panel);
    ASSERT_TRUE(PanelDesignSheet.ExistingBlock);
    EXPECT_EQ(PanelDesignSheet.ExistingBars, "");
    s = Find(d, "EXISTING REBARS NOT ENTERED");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->x, 598, 1);
    EXPECT_NEAR(s->y, 428, 1);
    EXPECT_EQ(s->colour, Code(14));
    EXPECT_EQ(Find(d, "Corrosion %"), nullptr);
}

// The performance level (row 25) and the damage case (row 24) of an
// assessed panel: the captions at column 86, the values at column 105, six
// columns further right on a masonry wall (steel class 6):
//   concrete: x = 8*86 - 10 = 678 and 8*105 - 10 = 830;
//   masonry:  x = 8*92 - 10 = 726 and 8*111 - 10 = 878;
//   y = 16*25 - 20 = 380 and 16*24 - 20 = 364.
// Performance code 13: level 3, brittle -> "Collapse Prevention/Brittle
// Damage" in colour 14; damage code 2 -> "Medium damage" in QBColor 13.
// The member's ZUR code 201: Int(201/100) = 2 layers of product 1; on the
// masonry wall only, at column 62, row 29: (8*62 - 10, 16*29 - 20) =
// (486, 444), colour 14, " 2 layer wrapp" and the product's name with all
// its 20 characters. ZUR code 5: 0 layers, so product 0 and no text.
TEST_F(PanelExistingBarsTest, TheAssessmentLinesOfAMasonryWallStandSixColumnsRight) {
    gui::DialogResponder responder;
    // The member capacity files of an assessment, one empty record each.
    testing_support::WriteFile(data + "/DEMO.GKO", std::string(87, '\0'));
    testing_support::WriteFile(data + "/DEMO.GKI", std::string(97, '\0'));
    testing_support::WriteFile(data + "/DEMO.GKW", std::string(58, '\0'));
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    DesignPanels();
    const auto ofClass = [](bool masonry) {
        return [masonry](std::int32_t b) {
            return (common::Materials.MaterialTable[Model.BeamTable[b].MaterialNumber].SteelClass == 6) == masonry;
        };
    };
    const struct {
        bool masonry;
        double caption, value;
    } cases[] = {{false, 678, 830}, {true, 726, 878}};
    // The existing building's panels are of concrete: the second one is
    // given a set of its own, a copy of its set made masonry (steel class 6).
    const std::int32_t concrete = Panel(ofClass(false));
    ASSERT_GT(concrete, 0);
    const std::int32_t other = Panel([&](std::int32_t b) { return b != concrete && ofClass(false)(b); });
    ASSERT_GT(other, 0);
    auto& sets = common::Materials.MaterialTable;
    const int masonrySet = 10;
    for (std::int32_t b = 1; Model.BeamTable.InRange(b); ++b)
        ASSERT_NE(Model.BeamTable[b].MaterialNumber, masonrySet) << "set 10 unused";
    sets[masonrySet] = sets[Model.BeamTable[other].MaterialNumber];
    sets[masonrySet].SteelClass = 6;
    Model.BeamTable[other].MaterialNumber = static_cast<std::uint8_t>(masonrySet);
    model::BarLibraries.ZurTable[1].Name = "CARBON WRAP         ";
    for (const auto& c : cases) {
        const std::int32_t panel = c.masonry ? other : concrete;
        Model.BeamTable[panel].PerformanceMark = 13;
        PlanMembers.Beams[panel].DamageLevel = 2;
        Model.BeamTable[panel].PerformanceCode = 201;
        const std::vector<Shown> d = Draw(panel);
        const Shown* s = Find(d, "Performance level:");
        ASSERT_NE(s, nullptr) << (c.masonry ? "masonry" : "concrete");
        EXPECT_NEAR(s->x, c.caption, 1);
        EXPECT_NEAR(s->y, 380, 1);
        s = Find(d, "Collapse Prevention");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->text, "Collapse Prevention/Brittle Damage");
        EXPECT_NEAR(s->x, c.value, 1);
        EXPECT_NEAR(s->y, 380, 1);
        EXPECT_EQ(s->colour, Code(14));
        s = Find(d, "Damage case : ");
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->x, c.caption, 1);
        EXPECT_NEAR(s->y, 364, 1);
        s = Find(d, "Medium damage");
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->x, c.value, 1);
        EXPECT_NEAR(s->y, 364, 1);
        EXPECT_EQ(s->colour, static_cast<unsigned>(gui::QBColor(13)) & 0xFFFFFFu);
        int wraps = 0;
        for (const Shown& w : d) {
            if (w.x < 485 || w.x > 487) continue;
            ++wraps;
            EXPECT_EQ(w.text, " 2 layer wrappCARBON WRAP         ");
            EXPECT_NEAR(w.y, 444, 1);
            EXPECT_EQ(w.colour, Code(14));
        }
        EXPECT_EQ(wraps, c.masonry ? 1 : 0) << (c.masonry ? "masonry" : "concrete");
    }
    Model.BeamTable[other].PerformanceCode = 5;
    for (const Shown& w : Draw(other)) EXPECT_EQ(w.text.find(" layer wrapp"), std::string::npos) << w.text;
}

}  // namespace
}  // namespace virmon::test
