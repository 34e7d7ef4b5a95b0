// The column and wall chapters of the member chapters tab on the demo
// project, to the text file and the graphic page file, checked against golden
// files reviewed by hand.

#include <filesystem>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/foundation/foundation_chapters.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/headless_job.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {


void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "column_wall", name); }

class GoldenColumnWallTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        // Only the chapters of this module, so that the files stay theirs.
        ClearChapterRegistry();
        column_wall::RegisterColumnWallChapters();
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenColumnWallTest, TurkishTextFile) { ExpectGolden(Print("COLUMNS.PRN"), "columns_tr.PRN"); }

TEST_F(GoldenColumnWallTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("COLUMNS.PRN"), "columns_en.PRN");
}

TEST_F(GoldenColumnWallTest, KilonewtonTextFile) {
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("COLUMNS.PRN"), "columns_kn.PRN");
    common::NumberText.MomentUnitFactor = 1;
}

TEST_F(GoldenColumnWallTest, GraphicPageFile) {
    const std::string path = Print("COLUMNS.GPR");
    ExpectGolden(path, "columns_tr.GPR");
    ExpectGolden(dir.File("out/COLUMNS.IDX"), "columns_tr.IDX");
}

TEST_F(GoldenColumnWallTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("COLUMNS.GPR"), "columns_en.GPR");
}

TEST_F(GoldenColumnWallTest, KilonewtonGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = model::Options.LineLoadUnitFactor = model::Options.PressureUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    ExpectGolden(Print("COLUMNS.GPR"), "columns_kn_en.GPR");
    common::NumberText.MomentUnitFactor = 1;
}

// A storey left out and printing by symmetry about the middle X axis.
TEST_F(GoldenColumnWallTest, StoreySelectionAndSymmetry) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("SYM.PRN");
    Engine.StoreyPrintFlags[2] = 0;
    Engine.SymmetryOption = 1;
    model::Model.Symmetry1 = 2;
    Engine.OutputMode = OutputTextFile;
    BeginNewOutputFile(path);
    PrintMemberChapters();
    rt::Close(OutputFileNumber);
    ExpectGolden(path, "columns_sym_en.PRN");
}

// A retrofit project: the note under each design chapter's title and only
// the new members; the existing first column and first wall panel are left
// out of the design tables, not of the analysis tables.
TEST_F(GoldenColumnWallTest, RetrofitProject) {
    common::Language.EnglishFlag = 1;
    slab_beam::Services.RetrofitProject = 1;
    model::Model.ColumnTable[1].MaterialNumber = 1;
    model::VerticalMemberRecord panel;
    rt::Get(model::PanelFileNo, 1, panel);
    model::Model.BeamTable[panel.Get(model::VerticalMemberRecord::PanelLink)].MaterialNumber = 1;
    const std::string path = Print("RETROFIT.PRN");
    slab_beam::Services.RetrofitProject = 0;
    ExpectGolden(path, "columns_retrofit_en.PRN");
}

// The sliding check of the foundation loads prints in kN with a unit factor
// of its own: a later job prints the column chapters with the same numbers
// as a job before it.
TEST_F(GoldenColumnWallTest, AnEarlierFoundationJobLeavesTheColumnNumbers) {
    foundation::RegisterFoundationChapters();
    model::Options.Value[22][3] = 6;  // TBDY2018: the sliding check
    model::Options.Value[3][2] = 1;   // forces in kN
    model::Options.ForceUnitFactor = 9.81f;
    const std::string before = testing_support::ReadFile(Print("BEFORE.PRN"));
    const std::string after = testing_support::ReadFile(Print("AFTER.PRN"));
    // The sliding check's own factor left in force would move the numbers.
    model::Options.ForceUnitFactor = 10;
    const std::string leaked = testing_support::ReadFile(Print("LEAKED.PRN"));
    model::Options.Value[22][3] = 0;
    model::Options.Value[3][2] = 0;
    model::Options.ForceUnitFactor = 1;
    ASSERT_NE(before.find("TBDY2018-16.8.4  (kN,m)"), std::string::npos);  // the sliding check printed
    const std::size_t columns = before.find("KOLON BETONARME HESAP SONUÇLARI");
    ASSERT_NE(columns, std::string::npos);
    EXPECT_EQ(after, before);
    EXPECT_NE(leaked, before);
}

// The start-up registers the chapters under the names the dispatcher calls.
TEST_F(SlabBeamFixture, StartUpRegistersTheColumnAndFoundationChapters) {
    for (const char* name : {"PrintColumnAnalysis", "PrintFoundationLoads"}) EXPECT_TRUE(ChapterRegistered(name)) << name;
}

}  // namespace
}  // namespace dralip::test
