// The continuous footing whose base slab lies on one side of its axis (the
// demo's foundation checks): the analysis chapter's end stresses and the
// design chapter's base-slab moment take the whole base width as the lever
// and the whole overhang, worked by hand from the footing's sizes and one
// joint's soil records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "tests/support/foundation_variants.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/foundation/foundation_analysis.h"
#include "dralip/chapters/foundation/foundation_design.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace ff = model::foundationfields;
using FR = model::FoundationRecord;

class EccentricStripTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override { return testing_support::FoundationChecksDemo().spec; }
    // The soil file holds only the first span's start joint: a dead-load
    // rotation of 0.001 in the record of the span's direction and a
    // dead-load settlement of 0.002 m.
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        const long long count = rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength;
        FR r;
        for (long long q = 1; q <= count; ++q) {
            rt::Get(model::FoundationFileNo, q, r);
            if (r.Get(FR::FoundationKind) == model::ContinuousFootingKind) break;
        }
        ASSERT_EQ(r.Get(FR::FoundationKind), model::ContinuousFootingKind);
        const std::int16_t joint = r.Get(FR::StartJoint);
        ASSERT_GT(joint, 0);
        // The span runs along X on the front line (y = 0): the rotation
        // record of members running in X, direction 1.
        ASSERT_GT(r.Get(FR::X2) - r.Get(FR::X1), 0);
        ASSERT_EQ(r.Get(FR::Y2) - r.Get(FR::Y1), 0);
        const std::int16_t dir = 1;
        std::string zem;
        for (const auto& [direction, value] : {std::pair<std::int16_t, float>{dir, 0.001f}, std::pair<std::int16_t, float>{3, 0.002f}}) {
            model::SoilRecord s;
            s.Set(model::SoilRecord::Joint, joint);
            s.Set(model::SoilRecord::Direction, direction);
            s.Set(model::SoilRecord::Values, 1, value);
            zem.append(reinterpret_cast<const char*>(s.data()), model::SoilRecord::Size);
        }
        rt::Close(model::SoilFileNo);
        testing_support::WriteFile(base + ".ZEM", zem);
        rt::Open(model::SoilFileNo, base + ".ZEM", rt::OpenMode::Random, 92);
    }
    void TearDown() override {
        common::Language.EnglishFlag = 0;
        SlabBeamFixture::TearDown();
    }
};

// The footing: B = 160 cm, Bo = 100 cm, base slab on one side; Ko = 5000
// t/m³, t units. The lever is B/100 = 1.6 m (0.8 m if it were centred).
TEST_F(EccentricStripTest, TheFootingAsTheDemoGivesIt) {
    const model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    EXPECT_NE(ff::StripEccentricSide(e), 0);
    EXPECT_EQ(ff::StripBaseWidth(e), 160);
    EXPECT_EQ(ff::StripWebWidth(e), 100);
    EXPECT_DOUBLE_EQ(model::Model.SubgradeModulus, 5000);
    EXPECT_EQ(model::Options.PressureUnitFactor, 1);
}

// Left-end dead-load stress of the first span: Ko x (|t| x 1.6 + |w|) = 5000
// x (0.0016 + 0.002) = 18.00 t/m² (with the centred lever 0.8: 14.00).
TEST_F(EccentricStripTest, AnalysisEndStressTakesTheWholeBaseWidth) {
    const std::string text = PrintText(foundation::PrintFoundationAnalysis);
    std::vector<std::string> rows;
    for (const std::string& l : Lines(text))
        if (l.rfind("\xA1GGGGGG", 0) == 0) rows.push_back(l);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].substr(39, 10), "     18.00") << rows[0];
    // The span's largest end stress, the row under " Gzmax": that end's
    // G + Q stress, 18.00 t/m².
    const std::size_t label = text.find(" Gzmax    ");
    ASSERT_NE(label, std::string::npos);
    EXPECT_NE(text.find("\xA1 18.00t/m", label), std::string::npos);
}

// The base-slab moment of the first span: p = 18.00 t/m² (the governing
// stress at that joint, all other joints without records), the whole
// overhang l = (B − Bo)/100 = 0.6 m: Ma = 18.00 x 0.6² / 2 = 3.24 t·m
// (centred: 14.00 x 0.3² / 2 = 0.63).
TEST_F(EccentricStripTest, BaseSlabMomentTakesTheWholeOverhang) {
    const std::string text = PrintText(foundation::PrintFoundationDesign);
    EXPECT_NE(text.find("Ma=    3.24 "), std::string::npos) << text.substr(0, 4000);
}


// The soil pressure check reads the same record as the analysis chapter and
// the same lever: the first span runs along X, so its start joint's
// direction-1 rotation 0.001 with the lever B/100 = 1.6 m (the base slab on
// one side) and the settlement 0.002: G = 5000 x (0.001 x 1.6 + 0.002) =
// 18.00 t/m², the analysis chapter's 18.00 (the centred lever B/200 = 0.8 m
// would give 14.00); the table's largest stress.
TEST_F(EccentricStripTest, SoilPressureCheckTakesTheWholeBaseWidth) {
    const std::string text = PrintText(foundation::PrintSoilPressureCheck);
    bool row = false;
    for (const std::string& l : Lines(text))
        if (l.rfind("¡S1 ", 0) == 0 && !row) {
            row = true;
            EXPECT_EQ(l.substr(18, 7), " 18.00¡") << l;
        }
    EXPECT_TRUE(row);
    EXPECT_EQ(Count(text, "=18.000 (t/m²)"), 1) << text;
}

}  // namespace
}  // namespace dralip::test
