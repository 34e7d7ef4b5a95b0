// The combined beam, column and panel chapters of an existing building: the
// members with a material of their own print the bars found in them
// (".MED") under "MEVCUT DONATI", not the designed bars.

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"

#include <filesystem>

namespace dralip::test {
namespace {

class ExistingBarsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    std::string Columns() {
        return PrintGraphic([] {
            double start = 0;
            combined::PrintCombinedColumns(start);
        });
    }
    // The text after the first "<label>" of a page file, to the line end.
    static std::string After(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        if (at == std::string::npos) return "(no " + label + ")";
        const std::size_t from = at + label.size();
        return text.substr(from, text.find('\r', from) - from);
    }
};

// The demo's existing columns: 2 bars of 12 mm a face, 8 mm ties at 20 cm
// (".MED" values 12, 2 and 8, the tie spacing in the last value 1020).
TEST_F(ExistingBarsTest, ColumnsPrintTheBarsFoundInThem) {
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, 1);
    ASSERT_TRUE(combined::ExistingBarsInForce());
    const std::string existing = Columns();
    EXPECT_EQ(After(existing, "MEVCUT DONATI :"), "2\xD7" "2\xF8" "12 + \xF8" "8/20/20(etriye)");
    EXPECT_EQ(existing.find("\nDONATI :"), std::string::npos);
}

TEST_F(ExistingBarsTest, BeamsAndPanelsPrintTheBarsFoundInThem) {
    const std::string beams = PrintGraphic([] {
        double start = 0;
        combined::PrintCombinedBeams(start);
    });
    EXPECT_NE(beams.find("MEVCUT DONATI"), std::string::npos);
    // The beams' ".MED" stirrups: 8 mm (first record), 20 cm (second) and
    // 20 cm in the middle (third), where the design has 8 mm at 10 and 20.
    EXPECT_NE(beams.find("\xF8" "8/20/20(etriye)"), std::string::npos);
    EXPECT_EQ(beams.find("\xF8" "8/10/20(etriye)"), std::string::npos);
    const std::string panels = PrintGraphic([] {
        combined::LoadProjectInputs();
        combined::PrintCombinedPanelResults();
    });
    EXPECT_NE(panels.find("MEVCUT DONATI"), std::string::npos);
}

// Without ".MED" in force the designed bars stand and the work buffers are
// not touched by the chapters.
TEST_F(ExistingBarsTest, WithoutTheFileTheDesignedBarsStand) {
    model::ResultFiles.ExistingRebarMode = 0;
    const std::string designed = Columns();
    EXPECT_EQ(designed.find("MEVCUT DONATI"), std::string::npos);
    EXPECT_NE(designed.find("DONATI :"), std::string::npos);
    model::WorkBuffers.Rebar[0].Set(model::VerticalRebarRecord::MainBarCount, std::int16_t{7});
    model::ResultFiles.ExistingRebarMode = 1;
    Columns();
    EXPECT_EQ(model::WorkBuffers.Rebar[0].Get(model::VerticalRebarRecord::MainBarCount), 7);
}

// A chapter may hand the shared work buffer itself to ApplyMedRecord; the
// buffer then keeps the bars found in the member, as a copy of it does. The
// demo's survey (".MED"): a column's bars 12 mm, 2 a face (part 20 values 1
// and 2), ties at 20 cm (value 7 = 1020: 10 % loss, 20); a beam's montage
// bars 2 of 12 mm (part 0 values 1 and 2) and stirrups at 20 cm (part 1
// value 7), where the design has 8 mm at 10 cm.
TEST_F(ExistingBarsTest, AWorkBufferHandedInKeepsTheBarsACopyGets) {
    using VR = model::VerticalRebarRecord;
    using KR = model::BeamRebarRecord;
    const model::ProjectModel& m = model::Model;
    std::int32_t column = 0, beam = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal && column == 0; ++c)
        if (m.ColumnTable[c].MaterialNumber > 0) column = c;
    for (std::int32_t b = 1; b <= m.BeamCount && beam == 0; ++b)
        if (m.BeamTable[b].MaterialNumber > 0 && m.BeamTable[b].V15 == 0) beam = b;
    ASSERT_GT(column, 0);
    ASSERT_GT(beam, 0);
    model::RecordWorkBuffers& w = model::WorkBuffers;

    rt::Get(model::VerticalRebarFileNo, column, w.Rebar[0]);
    ASSERT_NE(w.Rebar[0].Get(VR::MainBarDiameter), 12);
    VR copy = w.Rebar[0];
    combined::ApplyMedRecord(1, column, nullptr, &copy);
    EXPECT_EQ(copy.Get(VR::MainBarDiameter), 12);
    EXPECT_EQ(copy.Get(VR::MainBarCount), 2);
    EXPECT_EQ(copy.Get(VR::TieSpacing), 20);
    combined::ApplyMedRecord(1, column, nullptr, &w.Rebar[0]);
    EXPECT_TRUE(w.Rebar[0] == copy);

    rt::Get(model::BeamRebarFileNo, beam, w.BeamRebar[0]);
    ASSERT_EQ(w.BeamRebar[0].Get(KR::StirrupSpacing), 10);
    const VR columnBars = w.Rebar[0];
    KR beamCopy = w.BeamRebar[0];
    combined::ApplyMedRecord(0, beam, &beamCopy, nullptr);
    EXPECT_EQ(beamCopy.Get(KR::TopHangerDiameter), 12);
    EXPECT_EQ(beamCopy.Get(KR::TopHangerCount), 2);
    EXPECT_EQ(beamCopy.Get(KR::StirrupSpacing), 20);
    combined::ApplyMedRecord(0, beam, &w.BeamRebar[0], nullptr);
    EXPECT_TRUE(w.BeamRebar[0] == beamCopy);
    // The vertical buffer, not handed in, is left as it was.
    EXPECT_TRUE(w.Rebar[0] == columnBars);
}

// The existing bars and their label need both the project's existing-building
// switch and its ".MED"; either alone leaves the designed bars under
// "DONATI :". The switch comes from the project's option word, the file from
// the project folder, both read by the printer's start-up.
struct ModeCase {
    const char* name;
    bool switchOn;
    bool medFile;
    bool existingBars;
};

class ExistingBuildingModeTest : public ExistingBarsTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = ExistingBarsTest::Spec();
        spec.surveyOnly = !GetParam().switchOn;
        return spec;
    }
    void SetUp() override {
        ExistingBarsTest::SetUp();
        if (HasFatalFailure() || GetParam().medFile) return;
        rt::CloseAll();
        ASSERT_TRUE(std::filesystem::remove(base + ".MED"));
        ClearChapterRegistry();
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
    }
};

TEST_P(ExistingBuildingModeTest, BothTheSwitchAndTheFileBringTheExistingBars) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(combined::CombinedSettings.ExistingBuildingMode, c.switchOn ? 1 : 0);
    EXPECT_EQ(model::ResultFiles.ExistingRebarMode, c.medFile ? 1 : 0);
    EXPECT_EQ(combined::ExistingBarsInForce(), c.existingBars);
    const std::string text = Columns();
    const std::string surveyed = "2\xD7" "2\xF8" "12 + \xF8" "8/20/20(etriye)";
    if (c.existingBars) {
        EXPECT_EQ(After(text, "MEVCUT DONATI :"), surveyed);
        EXPECT_EQ(text.find("\nDONATI :"), std::string::npos);
    } else {
        EXPECT_EQ(text.find("MEVCUT DONATI"), std::string::npos);
        EXPECT_NE(text.find("\nDONATI :"), std::string::npos);
        EXPECT_EQ(text.find(surveyed), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(FourCases, ExistingBuildingModeTest,
                         ::testing::Values(ModeCase{"SwitchAndFile", true, true, true},
                                           ModeCase{"SwitchWithoutFile", true, false, false},
                                           ModeCase{"FileWithoutSwitch", false, true, false},
                                           ModeCase{"Neither", false, false, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
