// The shear ductility check on the demo existing building after the member
// capacities: golden text in both languages (beams, columns, panels and the
// brittle count), the brittle marks left for the lists; the verdict of a
// ductile and a brittle end by hand.

#include <gtest/gtest.h>

#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/shear_ductility_check.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

TEST(ShearDuctilityVerdict, DuctileAndBrittleEnds) {
    // Demands below resistance and the upper limit: ductile.
    EXPECT_FALSE(BeamShearBrittle(10, 12, 9, 12, 10, 30, false));
    // One end's demand past its resistance: brittle.
    EXPECT_TRUE(BeamShearBrittle(13, 12, 9, 12, 13, 30, false));
    // Demand exactly at the upper limit: brittle (the limit must exceed it).
    EXPECT_TRUE(BeamShearBrittle(10, 12, 9, 12, 30, 30, false));
    // With nonlinear results the upper limit does not decide.
    EXPECT_FALSE(BeamShearBrittle(10, 12, 9, 12, 40, 30, true));
}

class ShearDuctilityOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.damageLimitShears = true;  // the first beam and column with large earthquake shears
        return s;
    }
};

TEST_F(ShearDuctilityOnDemo, TablesInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintShearDuctilityCheck"));
    linear::ComputeMemberCapacities(2);
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        double brittle = -1;
        const std::string text = PrintText([&] { brittle = PrintShearDuctilityCheck(2); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "shear_ductility_en.PRN" : "shear_ductility_tr.PRN");
        EXPECT_NE(text.find(english ? "BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK" : "KİRİŞLERİN KESME DAYANIM"), std::string::npos);
        EXPECT_NE(text.find(english ? "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK" : "KOLONLARIN KESME DAYANIM"), std::string::npos);
        int marked = 0;
        for (int c = 1; c <= model::Model.ColumnTotal; ++c) marked += (nonlinear::RetrofitMarks.ColumnCheckFlags[c] & 2) != 0;
        for (int b = 1; b <= model::Model.BeamTotal; ++b) marked += (nonlinear::RetrofitMarks.BeamCheckFlags[b] & 2) != 0;
        EXPECT_EQ(marked, static_cast<int>(brittle));
    }
}

}  // namespace
}  // namespace dralip::test
