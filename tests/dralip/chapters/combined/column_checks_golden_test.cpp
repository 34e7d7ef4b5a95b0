// The combined column chapter on the demo's first-storey columns that fail
// the design checks: the check warning over the side notes, the size and
// slenderness warning after the reinforcement, the axial-force limit and
// the critical-height mark, to the graphic page file, checked against a
// golden file reviewed by hand.

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/combined/combined_chapters.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_columns.h"
#include "dralip/engine/chapter_registry.h"

namespace dralip::test {
namespace {

class ColumnChecksGoldenTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.columnChecks = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        combined::RegisterCombinedChapters();
    }
};

TEST_F(ColumnChecksGoldenTest, FailedChecksOfTheFirstStoreyColumns) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("COLUMNS.GPR");
    testing_support::WriteFile(path, PrintGraphic([] {
                                   double start = 0;
                                   combined::PrintCombinedColumns(start);
                               }));
    const std::string text = testing_support::ReadFile(path);
    // The first column's notes 1 to 5 hold its wall moments: the warning
    // takes notes 6 and 7, its last piece is dropped.
    EXPECT_EQ(text.find("Check not OK.)    "), std::string::npos);
    for (const char* expected : {"(beam-column connection+Shear", "safety+Punching+Strong column",
                                 "  !!!! INCREASE SIZE  !!!!, ENLARGE SLENDER COLUMN", "Ductility area Check not OK.)", "   Hcr"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    ExpectGoldenFile(path, "combined", "column_checks_en.GPR");
}

}  // namespace
}  // namespace dralip::test
