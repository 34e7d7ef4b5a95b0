// The combined column chapter on the demo with a first-stage analysis of a
// wall system under TBDY2018: a column acting as a wall prints its
// first-stage X and Y rows (load cases 16 and 17) under the wind rows, an
// ordinary column none; to the graphic page file, checked against golden
// files reviewed by hand.

#include <sstream>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/first_stage.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_seismic_variants.h"

namespace dralip::test {
namespace {

using model::VerticalMemberRecord;

class CombinedFirstStageTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.firstStage = true;
        s.structuralWalls = true;  // the back right column line a wall
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        combined::RegisterCombinedChapters();
        combined::CombinedSettings = combined::CombinedSettingValues{};
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
    // The chapter from the top storey's last ordinary column on: it and the
    // column acting as a wall after it.
    std::string Columns(double start) {
        return PrintGraphic([&] { combined::PrintCombinedColumns(start); });
    }
    std::string TopColumns() { return Columns(model::Model.ColumnTable[model::Model.ColumnCount - 1].Number); }
};

TEST_F(CombinedFirstStageTest, TurkishGraphicPageFile) {
    ASSERT_TRUE(column_wall::FirstStageTableDue());
    testing_support::WriteFile(dir.File("COLUMNS.GPR"), TopColumns());
    ExpectGoldenFile(dir.File("COLUMNS.GPR"), "combined", "first_stage_columns_tr.GPR");
}

TEST_F(CombinedFirstStageTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    testing_support::WriteFile(dir.File("COLUMNS.GPR"), TopColumns());
    ExpectGoldenFile(dir.File("COLUMNS.GPR"), "combined", "first_stage_columns_en.GPR");
}

// Over the whole chapter only the columns acting as walls print the two
// first-stage rows: the back right column line above the basement (S212,
// S312), not its basement column S112 nor any other column.
TEST_F(CombinedFirstStageTest, OnlyTheWallColumnsPrintTheFirstStageRows) {
    std::istringstream page(Columns(0));
    std::vector<std::string> withRows;
    std::string line, column;
    int rows = 0;
    const auto close = [&] {
        if (rows > 0) {
            EXPECT_EQ(rows, 2) << column;
            withRows.push_back(column);
        }
        rows = 0;
    };
    while (std::getline(page, line)) {
        if (line.size() > 12 && line[0] == 'S' && line.find(" KOLONU") != std::string::npos) {
            close();
            column = line.substr(0, line.find(' '));
        }
        if (line.rfind("X-1.a", 0) == 0 || line.rfind("Y-1.a", 0) == 0) ++rows;
    }
    close();
    EXPECT_EQ(withRows, (std::vector<std::string>{"S312", "S212"}));
}

}  // namespace
}  // namespace dralip::test
