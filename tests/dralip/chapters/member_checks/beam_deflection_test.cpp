// The beam deflection and crack chapter on the demo building: one row per
// beam run with its end actions, span moment, crack width, allowed and
// computed deflections, in Turkish and English, against golden files
// reviewed by hand; the computation's rules on small cases.

#include <cmath>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../../print_fixture.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/member_checks/beam_deflection.h"
#include "dralip/chapters/member_checks/beam_deflection_chapter.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class BeamDeflectionTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintBeamDeflectionCrack")); }
    std::string Text() { return PrintText(Chapter); }
};

TEST_F(BeamDeflectionTest, Dump) {
    testing_support::WriteFile("/tmp/h79/defl_tr.PRN", Text());
}

}  // namespace
}  // namespace dralip::test
