// Branches of the seismic reader: the directional periods of ".VEK" when
// there is no ".CQC", the infill-wall-effect cases 18..21 of ".DIS", and
// the masonry building's behaviour factors and analysis kind.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// Two diaphragm rows; B = 72 joint records and C = 6 others a case
// (S = 78); the top forces, then the analysis text, the nonlinear result,
// the option value and the three values whose second is the masonry flag.
std::string Ear(int masonry) {
    return "2,24\r\n"
           "100,20,3,0,0,1,0\r\n"
           "90,18,6.5,1,1,2,0\r\n"
           "0,72,6,2,0\r\n"
           "0.01,0.01,0,0\r\n0.02,0.02,0,0\r\n"
           "0.011,0.011,0,0\r\n0.021,0.021,0,0\r\n"
           "0,0,0,0\r\n0,0,0,0\r\n"
           "5,5.5,4,4.25\r\n"
           "5,5.75,4,3.5\r\n"
           "0,0\r\n"
           "\"OTHER\",1,0,0," +
           std::to_string(masonry) + ",0\r\n";
}

class SeismicReaderBranches : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        savedModel = Model;
        savedOptions = Options;
        Paths = ProjectPaths{};
        Paths.ProjectBasePath = dir.File("P");
    }
    void TearDown() override {
        rt::Files.CloseAll();
        Model = savedModel;
        Options = savedOptions;
        SeismicResults = SeismicResultsState{};
    }
    testing_support::TempFolder dir;
    ProjectModel savedModel;
    OptionsState savedOptions;
};

// M' = 2 ranks of X, Y and torsion periods, the shapes [mode][diaphragm]
// of X, then Y, then torsion, then the six forces and four wind values of
// each diaphragm.
TEST_F(SeismicReaderBranches, DirectionalPeriodsOfTheVekFile) {
    dir.Write("P.EAR", Ear(0));
    dir.Write("P.VEK",
              "2\r\n0.5,0.4,0.3\r\n0.2,0.15,0.1\r\n"
              "1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n11,12\r\n"
              "1,2,3,4,5,6\r\n11,12,13,14,15,16\r\n"
              "0.1,0.2,0.3,0.4\r\n0.5,0.6,0.7,0.8\r\n");
    ReadSeismicResults();
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.HasModalFile, 0);
    EXPECT_EQ(s.NoSeismicResults, 0);
    EXPECT_EQ(s.ModesPerDirection, 2);
    EXPECT_DOUBLE_EQ(s.Directions[0].Periods[2], 0.2);
    EXPECT_DOUBLE_EQ(s.Directions[1].Periods[1], 0.4);
    EXPECT_DOUBLE_EQ(s.Directions[2].Periods[2], 0.1);
    EXPECT_DOUBLE_EQ(s.Directions[0].Shapes[2][1], 3);   // X, mode 2, diaphragm 1
    EXPECT_DOUBLE_EQ(s.Directions[1].Shapes[2][1], 7);   // Y, mode 2, diaphragm 1
    EXPECT_DOUBLE_EQ(s.Directions[2].Shapes[1][2], 10);  // torsion, mode 1, diaphragm 2
    EXPECT_DOUBLE_EQ(s.DesignForceX[2], 13);
    EXPECT_DOUBLE_EQ(s.DesignForceY[1], 6);
    EXPECT_DOUBLE_EQ(s.WindEccB[2], 0.8);
}

// Record r of ".DIS" holds r / 1000. Case 18 (k = 1) diaphragm 1:
// X = (18 - 1) 78 + 72 + 1 = 1399, Y of diaphragm 2 = 1399 + 1 + N = 1402;
// case 21 (k = 4) rotation of diaphragm 1 = 20 78 + 72 + 1 + 2N = 1637.
TEST_F(SeismicReaderBranches, InfillWallEffectCasesOfTheDisplacementFile) {
    dir.Write("P.EAR", Ear(0));
    dir.Write("P.CQC", "0\r\n");
    std::string dis;
    for (int r = 1; r <= 1700; ++r) {
        const float v = static_cast<float>(r) / 1000.0f;
        dis.append(reinterpret_cast<const char*>(&v), 4);
    }
    dir.Write("P.DIS", dis);
    struct Case {
        int wallEffect, nonlinear;
        bool read;
    } cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SeismicResults = SeismicResultsState{};
        Model.Setting8_10 = c.wallEffect;
        Model.Nonlinear = c.nonlinear;
        ReadSeismicResults();
        const SeismicResultsState& s = SeismicResults;
        EXPECT_FLOAT_EQ(static_cast<float>(s.CaseDispX[1][1]), 0.073f);  // case 1: 72 + 1
        EXPECT_FLOAT_EQ(static_cast<float>(s.InfillDispX[1][1]), c.read ? 1.399f : 0.0f) << c.wallEffect << c.nonlinear;
        EXPECT_FLOAT_EQ(static_cast<float>(s.InfillDispY[1][2]), c.read ? 1.402f : 0.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(s.InfillRot[4][1]), c.read ? 1.637f : 0.0f);
    }
}

// A masonry building below the 2018 family takes R = 2 in both directions
// and the single-mode analysis; under TBDY2018 (6) it keeps its own.
TEST_F(SeismicReaderBranches, MasonryBuildingOverride) {
    dir.Write("P.EAR", Ear(1));
    dir.Write("P.CQC", "0\r\n");
    struct Case {
        int code;
        float r;
        int method;
    } cases[] = {{5, 2.0f, 0}, {1, 2.0f, 0}, {6, 8.0f, 1}};
    for (const Case& c : cases) {
        Options.Value[22][3] = c.code;
        Model.BehaviourFactorX = 8;
        Model.BehaviourFactorY = 6;
        Model.AnalysisMethod = 1;
        ReadSeismicResults();
        EXPECT_EQ(SeismicResults.MasonryFlag, 1);
        EXPECT_EQ(Model.BehaviourFactorX, c.r) << c.code;
        EXPECT_EQ(Model.BehaviourFactorY, c.code < 6 ? 2.0f : 6.0f) << c.code;
        EXPECT_EQ(Model.AnalysisMethod, c.method) << c.code;
    }
    // Not masonry: nothing changes.
    dir.Write("P.EAR", Ear(0));
    Options.Value[22][3] = 5;
    Model.BehaviourFactorX = 8;
    ReadSeismicResults();
    EXPECT_EQ(Model.BehaviourFactorX, 8.0f);
}

}  // namespace
}  // namespace model
