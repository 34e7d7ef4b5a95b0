// The finite-element vector file: the first vector into rows 1 to 6, slot 21,
// of every joint, only in finite-element and development mode.

#include "virmon/seismic/fea_vector_file.h"

#include <gtest/gtest.h>

#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

// Gives each test two joints and a stride of three, with both mode conditions met. A test then
// writes numbered records, calls ReadFeaVectorFile and checks FeaJointValue, where a value tells
// which record it came from.
class FeaVectorFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        FeaVectors = FeaVectorState{};
        model::ResultFiles = model::ResultFileState{};
        model::ResultFiles.FeaResultsFlag = 1;
        model::Paths = model::ProjectPaths{};
        model::Paths.ProgramFolder = "C:\\VbZov\\bin";
        model::Paths.ProjectBasePath = dir.File("P");
        // Two joints of six components with three records each make the 36 records of a full file.
        FeaVectors.JointCount = 2;
        FeaVectors.VectorStride = 3;
    }
    // Runs before the fixture's members are destroyed, so the files are closed while dir still
    // exists.
    void TearDown() override { rt::Files.CloseAll(); }
    // Records 1..n holding their own numbers.
    void WriteVectors(int n) {
        std::string bytes;
        for (int k = 1; k <= n; ++k) {
            const float v = static_cast<float>(k);
            // Raw 4-byte floats without separators put record k at byte offset 4(k - 1).
            bytes.append(reinterpret_cast<const char*>(&v), 4);
        }
        dir.Write("P.FeaVec", bytes);
    }
    testing_support::TempFolder dir;
};

TEST_F(FeaVectorFileTest, TheFirstVectorOfEachComponentGoesToSlot21) {
    WriteVectors(36);
    FeaJointValue(1, 1, 20) = 9;  // another slot stays
    ReadFeaVectorFile();
    EXPECT_EQ(FeaVectors.SelectedVector, 1);
    for (int c = 1; c <= 6; ++c) {
        // The first vector's record is 1 + 3((c - 1) + 6(j - 1)): joint 1 starts at record 1,
        // joint 2 at 19, and component 2 of joint 2 is at 22.
        EXPECT_FLOAT_EQ(FeaJointValue(1, c, 21), static_cast<float>(1 + 3 * (c - 1))) << c;
        EXPECT_FLOAT_EQ(FeaJointValue(2, c, 21), static_cast<float>(19 + 3 * (c - 1))) << c;
    }
    EXPECT_FLOAT_EQ(FeaJointValue(1, 1, 20), 9);
    EXPECT_FLOAT_EQ(FeaJointValue(1, 7, 21), 0);
}

TEST_F(FeaVectorFileTest, OnlyInFiniteElementAndDevelopmentMode) {
    WriteVectors(36);
    struct Case {
        float feaFlag;
        const char* folder;
    };
    // Each case fails just one of the two conditions, so neither alone is enough.
    for (const Case c : {Case{0, "C:\\VbZov\\bin"}, Case{1, "/opt/zov"}}) {
        // Resets the shared state between cases; the vector file written above stays in dir.
        SetUp();
        model::ResultFiles.FeaResultsFlag = c.feaFlag;
        model::Paths.ProgramFolder = c.folder;
        // A reader that ran would set 1, so a kept 5 shows it returned early.
        FeaVectors.SelectedVector = 5;
        ReadFeaVectorFile();
        EXPECT_EQ(FeaVectors.SelectedVector, 5) << c.folder;
        EXPECT_FLOAT_EQ(FeaJointValue(1, 1, 21), 0) << c.folder;
    }
}

TEST_F(FeaVectorFileTest, AMissingFileOrStrideSelectsTheFirstVectorAndReadsNothing) {
    ReadFeaVectorFile();  // no file
    EXPECT_EQ(FeaVectors.SelectedVector, 1);
    EXPECT_FLOAT_EQ(FeaJointValue(2, 6, 21), 0);
    WriteVectors(36);
    // The file now exists, so only the zero stride can stop the read.
    FeaVectors.VectorStride = 0;
    ReadFeaVectorFile();
    EXPECT_FLOAT_EQ(FeaJointValue(2, 6, 21), 0);
}

TEST_F(FeaVectorFileTest, ValuesPastTheEndOfAShortFileReadAsZero) {
    WriteVectors(20);
    ReadFeaVectorFile();
    EXPECT_FLOAT_EQ(FeaJointValue(2, 1, 21), 19);
    EXPECT_FLOAT_EQ(FeaJointValue(2, 2, 21), 0);  // record 22
}

}  // namespace
}  // namespace virmon
