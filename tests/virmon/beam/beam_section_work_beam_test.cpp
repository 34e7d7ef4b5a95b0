// The section strip of a two-span line drawn for its second span: the end
// condition, the side slabs and the first stirrup frame are the second
// span's, not the first's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_section_sheet.h"
#include "virmon/mainwindow/main_window_state.h"

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using K = BeamRebarRecord;

class SectionWorkBeamTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        result.Resize(1200, 400);
        virmon::SheetHost.DrawAreaWidth = 1200;
        virmon::SheetHost.DrawAreaHeight = 400;
        virmon::MainState = virmon::MainWindowState{};
        virmon::MainState.PlanWidth = 1180;
        virmon::DeflectionCheck = virmon::DeflectionCheckState{};
        virmon::DeflectionCheck.Options.RectangularBeamOption = 1;  // no flanges drawn
        common::Materials = common::MaterialState{};
        common::Language.EnglishFlag = 1;
        model::Options = model::OptionsState{};
        Model.BeamDivisor = Model.SlabDivisor = 100;
        Model.BeamCount = 2;
        for (std::int32_t j = 1; j <= 2; ++j) {
            model::BeamEntry& e = Model.BeamTable[j];
            e.Number = 100 + j, e.Width = 30, e.Depth = 100, e.LineAxis = 1001;
        }
        model::FloorEntry& s = Model.FloorTable[1];
        s.Number = 101, s.V2 = 12, s.V25 = 2;  // a precast floor 12 cm thick
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        // Span 1: both supports and mid-span, no slab, 8 mm stirrups.
        // Span 2: mid-span only, the precast floor on side 1, 12 mm stirrups.
        const std::int16_t condition[] = {0, 0, 5}, slab[] = {0, 0, 1}, stirrup[] = {0, 8, 12};
        for (std::int32_t j = 1; j <= 2; ++j) {
            BeamRecord r;
            r.Set(BeamRecord::EndCondition, condition[j]);
            r.Set(BeamRecord::LeftSlab, slab[j]);
            rt::Put(model::BeamFileNo, j, r);
            BeamRebarRecord k;
            k.Set(K::StirrupDiameter, stirrup[j]);
            rt::Put(model::BeamRebarFileNo, j, k);
        }
    }
    void TearDown() override {
        rt::Files.CloseAll();
        sheettest::SheetTest::TearDown();
    }
    int Count(gui::DrawKind kind, gui::Color colour) {
        int n = 0;
        for (const gui::DrawRecord& r : resultRec.OfKind(kind)) n += r.colour == colour ? 1 : 0;
        return n;
    }
    testing_support::TempFolder dir;
};

TEST_F(SectionWorkBeamTest, SecondSpanGivesEndConditionSlabsAndFirstStirrup) {
    resultRec.Clear();
    virmon::DrawBeamSections(2, 1, 2, 100, 5);
    // End condition 5: one mid-span section only.
    std::vector<std::string> titles;
    for (const std::string& t : resultRec.Texts())
        if (t.find("Section") != std::string::npos) titles.push_back(t);
    EXPECT_EQ(titles, (std::vector<std::string>{"Mid Span Section"}));
    // One section: gap = 1180 - 100 - 80 = 1000, s = min(1000 / 30, 150 / 100)
    // = 1.5; the precast depth 12 puts the joint at y = 30 + 12 · 1.5 = 48,
    // a black line from the section's left x = 100 + 20 = 120.
    int joint = 0;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Line))
        if (r.colour == gui::QBColor(0) && r.coords.size() == 4 && r.coords[0] == 120 && r.coords[1] == 48 &&
            r.coords[3] == 48)
            ++joint;
    EXPECT_EQ(joint, 1);
    // Frame width s · ø / 10: 12 mm gives 1.8, drawn 2 wide as a black
    // frame under a coloured one; 8 mm would give 1.2, one blue frame.
    EXPECT_EQ(Count(gui::DrawKind::Box, gui::QBColor(0)), 1);
    EXPECT_EQ(Count(gui::DrawKind::Box, gui::RGB(0, 130, 185)), 1);
    EXPECT_EQ(Count(gui::DrawKind::Box, gui::QBColor(1)), 0);
    // Both spans mid-span only and without slabs: the one frame still takes
    // the second span's 12 mm stirrup.
    BeamRecord r;
    r.Set(BeamRecord::EndCondition, std::int16_t{5});
    rt::Put(model::BeamFileNo, 1, r);
    rt::Put(model::BeamFileNo, 2, r);
    resultRec.Clear();
    virmon::DrawBeamSections(2, 1, 2, 100, 5);
    EXPECT_EQ(Count(gui::DrawKind::Box, gui::QBColor(0)), 1);
    EXPECT_EQ(Count(gui::DrawKind::Box, gui::RGB(0, 130, 185)), 1);
    EXPECT_EQ(Count(gui::DrawKind::Box, gui::QBColor(1)), 0);
}

}  // namespace
