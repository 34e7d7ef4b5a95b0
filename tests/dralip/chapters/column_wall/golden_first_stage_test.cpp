// The first-stage seismic table on the demo with a first-stage analysis of a
// wall system under TBDY2018 (the column acting as a wall and every wall
// panel, load cases 16 and 17), text and graphic page files in Turkish and
// English against golden files reviewed by hand; t and kN.

#include <cstdlib>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/first_stage.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

namespace cw = column_wall;
using model::VerticalMemberRecord;

class GoldenFirstStageTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.firstStage = true;
        s.structuralWalls = true;  // a column acting as a wall
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
    }
    void TearDown() override {
        cw::ColumnWallSettings = cw::ColumnWallSettingValues{};
        common::NumberText.MomentUnitFactor = 1;
        model::Options.Value[3][2] = 0;
        model::Options.ForceUnitFactor = 1;
        SlabBeamFixture::TearDown();
    }
    void ExpectText(const std::string& name) {
        // The start-up found the two-stage analysis of the wall system.
        ASSERT_TRUE(cw::FirstStageTableDue());
        PrintText(cw::PrintFirstStageSeismicTable);
        ExpectGoldenFile(dir.File("chapter.PRN"), "column_wall", name);
    }
    void ExpectGraphic(const std::string& name) {
        PrintGraphic(cw::PrintFirstStageSeismicTable);
        ExpectGoldenFile(dir.File("chapter.GPR"), "column_wall", name);
    }
};

TEST_F(GoldenFirstStageTest, TurkishTextFile) { ExpectText("first_stage_tr.PRN"); }

TEST_F(GoldenFirstStageTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectText("first_stage_en.PRN");
}

TEST_F(GoldenFirstStageTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[3][2] = 1;  // forces in kN
    model::Options.ForceUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    ExpectText("first_stage_kn.PRN");
}

TEST_F(GoldenFirstStageTest, GraphicPageFile) { ExpectGraphic("first_stage_tr.GPR"); }

TEST_F(GoldenFirstStageTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGraphic("first_stage_en.GPR");
}

// The second storey left out and printing by symmetry about the middle X
// axis: the members beyond it are left out, a panel only when both its ends
// lie beyond it.
TEST_F(GoldenFirstStageTest, StoreySelectionAndSymmetry) {
    common::Language.EnglishFlag = 1;
    Engine.StoreyPrintFlags[2] = 0;
    Engine.SymmetryOption = 1;
    model::Model.Symmetry1 = 2;
    ExpectText("first_stage_sym_en.PRN");
}

// The start-up found the two-stage analysis: a member chapters job prints the
// table after the column analysis, once.
TEST_F(GoldenFirstStageTest, TheMemberChaptersJobPrintsTheTable) {
    common::Language.EnglishFlag = 1;
    const std::string text = testing_support::ReadFile(PrintMemberTab(dir, "JOB.PRN"));
    const std::size_t analysis = text.find(" COLUMN ANALYSIS RESULTS"), table = text.find(" TBDY2018-4.3.4.4  1. STAGE SEISMIC ANALYSIS");
    ASSERT_NE(analysis, std::string::npos);
    ASSERT_NE(table, std::string::npos);
    EXPECT_LT(analysis, table);
    EXPECT_EQ(Count(text, " 1. STAGE SEISMIC ANALYSIS"), 1);
}

// The rows by hand: only the column acting as a wall among the columns and
// every panel; a panel's first-stage X values are its X earthquake forces
// raised by a fifth, and an ordinary column's cases 16 and 17 hold nothing.
TEST_F(GoldenFirstStageTest, WallsCarryTheFirstStage) {
    const std::string text = PrintText(cw::PrintFirstStageSeismicTable);
    std::int32_t wallColumns = 0;
    for (std::int32_t j = 1; j <= model::Model.ColumnCount; ++j) {
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, j, r);
        if (r.Get(VerticalMemberRecord::WallDirection) != 0) ++wallColumns;
        else {
            EXPECT_EQ(r.Get(VerticalMemberRecord::AxialForce, 16), 0.0f) << j;
            EXPECT_EQ(r.Get(VerticalMemberRecord::TopMomentY, 17), 0.0f) << j;
        }
    }
    EXPECT_GT(wallColumns, 0);
    EXPECT_EQ(Count(text, "¡16 - X deprem ¡"), wallColumns + model::ResultFiles.PanelRecordCount);
    VerticalMemberRecord p;
    rt::Get(model::PanelFileNo, 1, p);
    EXPECT_NEAR(p.Get(VerticalMemberRecord::ShearX, 16), 1.2 * p.Get(VerticalMemberRecord::ShearX, 9), 1e-4);
    EXPECT_NEAR(p.Get(VerticalMemberRecord::BottomMomentY, 17), 1.2 * p.Get(VerticalMemberRecord::BottomMomentY, 11), 1e-4);
}

}  // namespace
}  // namespace dralip::test
