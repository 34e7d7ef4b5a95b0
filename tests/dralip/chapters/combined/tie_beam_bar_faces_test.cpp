// The tie beam's bars in the printed foundation chapter, on the demo's
// foundations: the set at 116 is printed as the top set, the set at 120 as
// the bottom set, as the viewer's sheet and the editor name them.

#include <gtest/gtest.h>

#include <regex>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

class TieBeamBarFacesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.combinedMembers = true;
        return s;
    }
};

TEST_F(TieBeamBarFacesTest, TheSetAt116IsPrintedAsTheTopSet) {
    combined::LoadProjectInputs();
    ASSERT_TRUE(rt::Files.IsOpen(model::FoundationFileNo));
    ASSERT_TRUE(rt::Files.IsOpen(model::FoundationDesignFileNo));
    const long long count = rt::LOF(model::FoundationFileNo) / FR::Size;
    int ties = 0;
    for (long long n = 1; n <= count; ++n) {
        FR r;
        rt::Get(model::FoundationFileNo, n, r);
        if (r.Get(FR::FoundationKind) != model::TieBeamKind) continue;
        // 4 bars of 16 mm at 116/118 (the editor's top line), 2 of 12 mm at 120/122.
        TD d;
        rt::Get(model::FoundationDesignFileNo, n, d);
        d.Set(TD::TieTopBarCount, std::int16_t{4});
        d.Set(TD::TieTopBarDiameter, std::int16_t{16});
        d.Set(TD::TieBottomBarCount, std::int16_t{2});
        d.Set(TD::TieBottomBarDiameter, std::int16_t{12});
        rt::Put(model::FoundationDesignFileNo, n, d);
        ++ties;
    }
    ASSERT_GT(ties, 0);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
    common::Language.EnglishFlag = 0;
    EXPECT_TRUE(std::regex_search(text, std::regex(":4.16\\(top\\)"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(" 2.12\\(bot\\)"))) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("4.16\\(bot\\)")));
}

}  // namespace
}  // namespace dralip::test
