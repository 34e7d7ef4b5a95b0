// The seismic overturning check on the demo building: the storey seismic
// moments against the moment of the storey weights and the foundations'
// own weight about the plan edge, against golden files reviewed by hand.

#include <string>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/chapters/member_checks/overturning_check.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/engine/stand_in_chapters.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class OverturningTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintSeismicTurnOver")); }
    std::string Text() { return PrintText(Chapter); }
};

class FoundationOverturningTest : public OverturningTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
};

TEST_F(OverturningTest, TurkishTextFile) {
    const std::string path = dir.File("overturning_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "overturning_tr.PRN");
}

TEST_F(FoundationOverturningTest, EnglishKilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    common::NumberText.MomentUnitFactor = 10;
    model::Options.MomentUnitText = "(kNm)";
    const std::string path = dir.File("overturning_en_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "overturning_en_kn.PRN");
}

TEST_F(FoundationOverturningTest, TurkishTextFile) {
    const std::string path = dir.File("overturning_foundations_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "overturning_foundations_tr.PRN");
}

}  // namespace
}  // namespace dralip::test
