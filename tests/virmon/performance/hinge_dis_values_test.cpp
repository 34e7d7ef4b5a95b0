// The joint and storey values of ".DIS" for the hinge checks, read in the
// layout of the seismic results: the joint values limited for the beams, the
// storey displacements at a member's plan position, the earthquake cases'
// blocks at their plain place, and a missing file left missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/performance/hinge_dis_values.h"

namespace {

using namespace virmon;

class HingeDisTest : public ::testing::Test {
protected:
    // Two joints (6 records), two storey rows, stride 12; value of record k
    // is case × 1000 + position within the case's block.
    void SetUp() override {
        model::SeismicResults = model::SeismicResultsState{};
        model::SeismicResultsState& s = model::SeismicResults;
        s.JointRecords = 6;
        s.OtherRecords = 6;
        s.CaseStride = 12;
        s.DiaphragmCount = 2;
        s.CentreX[2] = 3;  // pivots of storey row 2 (m)
        s.CentreY[2] = 4;
        path = dir.File("DEMO.DIS");
        std::vector<float> values(12 * 16);
        for (int c = 1; c <= 16; ++c)
            for (int k = 1; k <= 12; ++k) values[static_cast<std::size_t>((c - 1) * 12 + k - 1)] = c * 1000 + k;
        // Case 2, joint 2: values beyond the beam limits.
        values[12 + 3] = 0.35f;
        values[12 + 4] = -0.5f;
        values[12 + 5] = 0.1f;
        // Case 9, storey row 2: X 0.01, Y 0.02, rotation 0.001.
        values[8 * 12 + 6 + 1] = 0.01f;
        values[8 * 12 + 8 + 1] = 0.02f;
        values[8 * 12 + 10 + 1] = 0.001f;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * 4));
    }
    void TearDown() override {
        try {
            CloseHingeDisFile();
        } catch (const rt::VbError&) {
        }
    }

    testing_support::TempFolder dir;
    std::string path;
};

TEST_F(HingeDisTest, JointValuesOfEveryCase) {
    ASSERT_TRUE(OpenHingeDisFile(path));
    double v1 = 0, v2 = 0, v3 = 0;
    ReadBeamHingeDis(1, 1, v2, v1, v3);
    // Case 1, joint 1: 1001..1003 limited to 0.2.
    EXPECT_FLOAT_EQ(v1, 0.2);
    EXPECT_FLOAT_EQ(v2, 0.2);
    ReadBeamHingeDis(2, 2, v2, v1, v3);
    EXPECT_FLOAT_EQ(v1, 0.2);   // 0.35
    EXPECT_FLOAT_EQ(v2, -0.2);  // −0.5
    EXPECT_FLOAT_EQ(v3, 0.1f);
    // The columns' values are not limited; case 11 lies at its plain block.
    double d1 = 1, d2 = 1;
    ReadVerticalHingeDis(2, 11, 0, 0, 0, v2, v1, d1, d2);
    EXPECT_FLOAT_EQ(v1, 11004);
    EXPECT_FLOAT_EQ(v2, 11005);
    EXPECT_EQ(d1, 0);  // storey 0: no storey values
    EXPECT_EQ(d2, 0);
}

TEST_F(HingeDisTest, StoreyDisplacementsAtThePlanPosition) {
    ASSERT_TRUE(OpenHingeDisFile(path));
    double v1 = 0, v2 = 0, d1 = 0, d2 = 0;
    // d1 = 0.01 + (coord1 − 4)·0.001, d2 = 0.02 + (coord2 − 3)·0.001.
    ReadVerticalHingeDis(1, 9, 2, 13, 9, v2, v1, d1, d2);
    EXPECT_NEAR(d1, 0.01 + 5 * 0.001, 1e-7);
    EXPECT_NEAR(d2, 0.02 + 10 * 0.001, 1e-7);
    EXPECT_FLOAT_EQ(v1, 9001);
    // Storey rows past the table are a subscript error.
    EXPECT_THROW(ReadVerticalHingeDis(1, 9, 1112, 0, 0, v2, v1, d1, d2), rt::VbError);
}

TEST_F(HingeDisTest, AMissingFileIsNeverCreated) {
    const std::string missing = dir.File("NONE.DIS");
    EXPECT_FALSE(OpenHingeDisFile(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
