// The mat foundation design chapter: bar texts, the insufficient-section
// warning at fc and the block on the demo project.

#include "dralip/chapters/foundation/mat_design.h"

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/results/result_files.h"

namespace dralip::test {
namespace {

using model::RaftDesignRecord;

// Fills one record step by step and reads it back per direction: true gives the X bars, false the
// Y bars. The groups follow a fixed order, not the order they were set in: the straight bars, set
// last, come before the left addition. A group without values leaves neither text nor a plus sign.
TEST(MatBarTextTest, GroupsInOrderJoinedWithPlus) {
    // The language state is global, so it is reset here and again at the end to keep English out
    // of the tests that follow.
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    const std::string phi(1, static_cast<char>(248));
    RaftDesignRecord r;
    EXPECT_EQ(foundation::MatBarText(r, true), "");
    r.Set(RaftDesignRecord::XLeftAddDia, std::int16_t{12});
    r.Set(RaftDesignRecord::XLeftAddSpacing, std::int16_t{30});
    EXPECT_EQ(foundation::MatBarText(r, true), phi + "12/30(lft add) ");  // no leading "+"
    r.Set(RaftDesignRecord::XStraightDia, std::int16_t{14});
    r.Set(RaftDesignRecord::XStraightSpacing, std::int16_t{15});
    // Set before the second X check, which so also shows that Y bars stay out of the X text.
    r.Set(RaftDesignRecord::YBentDia, std::int16_t{16});
    r.Set(RaftDesignRecord::YBentSpacing, std::int16_t{20});
    EXPECT_EQ(foundation::MatBarText(r, true), phi + "14/15(str)+" + phi + "12/30(lft add) ");
    EXPECT_EQ(foundation::MatBarText(r, false), phi + "16/20(bent)");
    common::Language = common::LanguageState{};
}

class MatDesignTest : public SlabBeamFixture {};

TEST_F(MatDesignTest, BlockPerMatAndTheWarningAtTheStrength) {
    std::string text = PrintText(foundation::PrintMatFoundationDesign);
    EXPECT_EQ(Count(text, "RADYE PLAK BETONARME SONUÇLARI    Material=E1"), 1);
    EXPECT_EQ(Count(text, "KESİT YETERSİZ"), 0);
    for (const std::string& l : Lines(text)) {
        if (!l.empty()) { EXPECT_EQ(l.size(), 105u) << l; }
    }
    // A stress exactly at the foundation concrete's strength warns.
    RaftDesignRecord d;
    // The whole record is read, changed in one field and put back, so the second print differs
    // from the first by this stress alone.
    rt::Get(model::RaftDesignFileNo, 1, d);
    // Equality is the edge case: a check that warned only above the strength would fail here.
    d.Set(RaftDesignRecord::StressSpanY, common::ConcreteStrength(common::Materials.FoundationConcreteClass));
    rt::Put(model::RaftDesignFileNo, 1, d);
    text = PrintText(foundation::PrintMatFoundationDesign);
    EXPECT_EQ(Count(text, "!!!!   KESİT YETERSİZ"), 1);  // the line is cut to its width
}

}  // namespace
}  // namespace dralip::test
