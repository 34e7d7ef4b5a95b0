#include "virmon/fea/fea_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/results/block_seismic_loads.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/displacements/fea_joint_match.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/seismic/fea_vector_file.h"
#include "virmon/view3d/fea_view_services.h"

namespace virmon {
namespace {

class FeaServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::FeaModel = model::FeaModelTables{};
        model::StairMesh = model::StairMeshTables{};
        model::FeaBlocks = model::FeaBlockState{};
        virmon::FeaJointMatch = virmon::FeaJointMatchState{};
        FeaTables = FeaModelTables{};
        FeaViews = FeaViewStateValues{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        model::FeaModel = model::FeaModelTables{};
        FeaTables = FeaModelTables{};
        ColumnFactors.FeaRecord = nullptr;
        FeaVectors = FeaVectorState{};
    }
    testing_support::TempFolder dir;
};

TEST_F(FeaServicesTest, DemoModelReachesTheChecksAndTheBlockReport) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    SharedWorkArray.assign(1, 0.0f);
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    EXPECT_EQ(failed, 0);
    // Reading the model leaves 1000 in the first element of the work array.
    ASSERT_FALSE(SharedWorkArray.empty());
    EXPECT_FLOAT_EQ(SharedWorkArray[0], 1000.0f);
    const model::FeaModelTables& t = model::FeaModel;
    ASSERT_TRUE(t.Loaded());
    EXPECT_GT(t.FeaModeCount, 0);
    // The frame joints were matched to the model's joints.
    EXPECT_FALSE(virmon::FeaJointMatch.FeaJointMap.empty());
    // The block report was written from the demo's block files.
    EXPECT_TRUE(rt::FileExists(model::Paths.ProjectBasePath + ".FeaBlk"));
    EXPECT_EQ(model::FeaBlocks.BlockCount, 1);
    // The beam deflection check sees the model's members and joint deflections.
    ASSERT_EQ(FeaTables.Members.size(), static_cast<std::size_t>(t.FeaMemberCount));
    EXPECT_EQ(FeaTables.Members[0].Kind, 1);
    const std::int32_t mid = FeaTables.Members[0].Node2;
    EXPECT_FLOAT_EQ(static_cast<float>(FeaTables.NodeDeflection(mid)),
                    std::abs(t.FeaGdep[static_cast<std::size_t>(mid)].Disp(1, 3) + t.FeaGdep[static_cast<std::size_t>(mid)].Disp(2, 3)));
    // The column design takes a member's forces from the model.
    std::array<float, 243> v{};
    ASSERT_TRUE(ColumnFactors.FeaRecord);
    ASSERT_TRUE(ColumnFactors.FeaRecord(1, v));
    EXPECT_FLOAT_EQ(v[24 / 4 + 1], t.FeaMember[1].Value(model::FeaMemberRecord::MxI, 1));
    EXPECT_FALSE(ColumnFactors.FeaRecord(t.FeaMemberCount + 1, v));
    EXPECT_EQ(ColumnFactors.FeaLoadCaseCount, 15);
    // The mode vectors are read per model joint, one vector per mode: the
    // first mode's X at the roof is the demo's full height ratio.
    EXPECT_EQ(FeaVectors.JointCount, t.FeaJointCount);
    EXPECT_EQ(FeaVectors.VectorStride, 3);
    model::Paths.ProgramFolder = "/opt/VBZOV";
    model::ResultFiles.FeaResultsFlag = 1;
    ReadFeaVectorFile();
    EXPECT_FLOAT_EQ(FeaJointValue(t.FeaJointCount, 1, 21), 1.0f);
    EXPECT_FLOAT_EQ(FeaJointValue(t.FeaJointCount, 2, 21), 0.0f);
    // The diaphragm report finds the slab of a plate element.
    EXPECT_EQ(FeaElementSlab(1), t.MeshG[1].Get(model::FeaMeshRecord::Slab));
    EXPECT_GT(FeaElementSlab(1), 0);
    EXPECT_EQ(FeaElementSlab(t.FeaMeshCount + 1), 0);
}

TEST_F(FeaServicesTest, DamagedModelIsToldOnceAndLeavesTheFeaturesOff) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model"}));
    const std::string path = model::Paths.ProjectBasePath + ".Fea3D";
    std::filesystem::resize_file(path, 24 + 40 * 10);
    FeaTables.Members.resize(3);  // left by an earlier model
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    std::int32_t failed = 0;
    ReadFeaModel(failed);
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].prompt, "MeshG Error reading file ...");
    EXPECT_FALSE(model::FeaModel.Loaded());
    EXPECT_TRUE(FeaTables.Members.empty());
    EXPECT_TRUE(virmon::FeaJointMatch.FeaJointMap.empty());
    EXPECT_FALSE(rt::FileExists(model::Paths.ProjectBasePath + ".FeaBlk"));
    // A missing file is silent.
    rt::Kill(path);
    ReadFeaModel(failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(answers.Asked().size(), 1u);
}

TEST_F(FeaServicesTest, StairMeshGivesTheSlabItsGroupAndADamagedOneIsTold) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--stair-model"}));
    ReadStairMesh();
    EXPECT_EQ(model::StairMesh.StairMeshCount, 8);
    EXPECT_EQ(model::StairMesh.SlabStairGroup[1], 1);
    const model::StairMeshRecord intact = model::StairMesh.MeshMer[2];
    ASSERT_GT(intact.Corner(3), 0);
    // 15 joints, element 1 of 8 and 10 bytes of element 2 arrive: the mesh
    // block is told, the elements that arrived stand, element 2 keeps its
    // bytes 0-9 (thickness, first corner) and the rest of it stays zero,
    // and slab 1 keeps group 1.
    const std::string path = model::Paths.ProjectBasePath + ".Stair";
    std::filesystem::resize_file(path, 12 + 52 * 15 + 28 + 10);
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
    ReadStairMesh();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].prompt, "MeshMer Error writing file ...");
    EXPECT_EQ(model::StairMesh.StairMeshCount, 8);
    EXPECT_EQ(model::StairMesh.MeshMer[2].Corner(1), intact.Corner(1));
    EXPECT_EQ(model::StairMesh.MeshMer[2].Corner(3), 0);
    EXPECT_EQ(model::StairMesh.MeshMer[2].Get(model::StairMeshRecord::SlabIndex), 0);
    EXPECT_EQ(model::StairMesh.MeshMer[3].Corner(1), 0);
    EXPECT_GT(model::StairMesh.MeshMer[1].Corner(1), 0);
    EXPECT_EQ(model::StairMesh.SlabStairGroup[1], 1);
    // Cut inside the joint block: both blocks are told, joints first.
    std::filesystem::resize_file(path, 12 + 52 * 10);
    ReadStairMesh();
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_EQ(answers.Asked()[1].prompt, "KoorMer Error writing file ...");
    EXPECT_EQ(answers.Asked()[2].prompt, "MeshMer Error writing file ...");
    EXPECT_EQ(model::StairMesh.StairJointCount, 15);
    EXPECT_EQ(model::StairMesh.SlabStairGroup[1], 0);
}

}  // namespace
}  // namespace virmon
