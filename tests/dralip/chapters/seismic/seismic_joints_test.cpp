// The seismic joint table and the storey point displacement.

#include "dralip/chapters/seismic/seismic_joints.h"
#include "dralip/chapters/seismic/storey_point_displacement.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

using seismic::PrintSeismicJoints;

class SeismicJointTest : public SeismicFixture {
protected:
    void SetUp() override {
        SeismicFixture::SetUp();
        model::Options.Value[22][3] = 5;  // TDY2007
        model::Model.BehaviourFactorX = 8;
        model::Model.ImportanceFactor = 1;
    }
    std::string RowOf(long storey) {
        const std::string start = "   ¡" + FieldNum(static_cast<double>(storey), 5, 0) + " ¡";
        for (const std::string& l : Lines(PrintText([] { PrintSeismicJoints(0); })))
            if (l.rfind(start, 0) == 0) return l;
        return {};
    }
};

// Without displacements every joint is the height rule's minimum:
// 30 below 6 m, 30 + 10·RoundUp((Hi - 6) / 3) from 6 m on.
TEST_F(SeismicJointTest, HeightRuleMinimum) {
    model::Model.StoreyCount = 5;
    const float levels[] = {0, 5.9f, 6.0f, 6.1f, 9.0f, 9.1f};
    for (int k = 0; k <= 5; ++k) model::Model.StoreyTable[k].Level = levels[k];
    const char* minimum[] = {"", "    30.0", "    30.0", "    40.0", "    40.0", "    50.0"};
    for (int k = 1; k <= 5; ++k) {
        const std::string row = RowOf(k);
        ASSERT_FALSE(row.empty()) << k;
        EXPECT_EQ(row.substr(row.size() - 25), std::string(minimum[k]) + "   ¡ " + minimum[k] + "   ¡") << k;
    }
}

// α = R/4 under TDY2007; 20 mm of displacement gives 2·20·1.4142 = 56.6 mm.
TEST_F(SeismicJointTest, DisplacementAboveTheMinimum) {
    EXPECT_DOUBLE_EQ(seismic::SeismicJointFactor(5), 2.0);
    seismic::ChapterInputs.StoreySeismicDisplacementX = {0, 0.02f, 0, 0};
    const std::string row = RowOf(1);
    EXPECT_NE(row.find("¡     20.0   ¡      0.0   ¡     56.6   ¡     30.0   ¡"), std::string::npos) << row;
    // TBDY2018: α = factor·R/I; a factor below 0.2 is 0.5. A new building:
    // the spectrum's I (the start-up's copy) is the project's.
    model::Model.ImportanceFactor = 1.25f;
    model::Model.EffectiveImportance = 1.25f;
    seismic::ChapterInputs.JointGapFactor = 0.1f;
    EXPECT_FLOAT_EQ(static_cast<float>(seismic::SeismicJointFactor(6)), 3.2f);
}

TEST_F(SeismicJointTest, ComputeOnlyAndOtherCodesPrintNothing) {
    EXPECT_EQ(PrintText([] { PrintSeismicJoints(1); }), "");
    model::Options.Value[22][3] = 2;
    EXPECT_EQ(PrintText([] { PrintSeismicJoints(0); }), "");
}

// 99 storeys run past a page; the text file keeps them in one table.
TEST_F(SeismicJointTest, TextFileTableIsNeverBroken) {
    model::Model.StoreyCount = 99;
    for (int s = 0; s <= 99; ++s) model::Model.StoreyTable[s].Level = 3.0f * static_cast<float>(s);
    long heads = 0, rows = 0;
    for (const std::string& l : Lines(PrintText([] { PrintSeismicJoints(0); }))) {
        if (l.rfind("   Ú", 0) == 0) ++heads;
        if (l.rfind("   ¡", 0) == 0) ++rows;
    }
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(rows, 99 + 1);  // the rows and the column header
}

TEST_F(SeismicJointTest, SeismicJointGoldenFile) {
    ExpectGolden(PrintText([] { PrintSeismicJoints(0); }), "joints_tdy2007_tr.PRN");
    model::Options.Value[22][3] = 6;
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintText([] { PrintSeismicJoints(0); }), "joints_tbdy_en.PRN");
}

// t + r·(y - Yr): 0.01 + 0.001·(7 - 4) = 0.013 in X; the base gives 0.
TEST_F(SeismicFixture, StoreyPointDisplacementByHand) {
    model::SeismicResultsState& s = model::SeismicResults;
    s.SeismicDisp[1][2] = 0.01;
    s.SeismicRot[1][2] = 0.001;
    s.CentreY[2] = 4;
    s.SeismicDisp[3][2] = 0.02;
    s.SeismicRot[3][2] = 0.001;
    s.CentreX[2] = 5;
    seismic::DriftPoints.Y[2][1] = 7;
    seismic::DriftPoints.X[2][2] = 5;
    EXPECT_NEAR(seismic::StoreyPointDisplacementX(2, 2, 1, 1), 0.013, 1e-12);
    EXPECT_NEAR(seismic::StoreyPointDisplacementY(2, 2, 2, 3), 0.02, 1e-12);  // at the centre
    EXPECT_EQ(seismic::StoreyPointDisplacementX(2, 0, 1, 1), 0);
    EXPECT_EQ(seismic::StoreyPointDisplacementX(5000, 0, 9, 9), 0);
    // A point never set keeps 1000 (point 1) and -1000 (point 2).
    EXPECT_NEAR(seismic::StoreyPointDisplacementX(1, 2, 2, 1), 0.01 + 0.001 * (-1000 - 4), 1e-12);
    seismic::DriftPoints = seismic::DriftPointTables{};
}

}  // namespace
}  // namespace dralip::test
