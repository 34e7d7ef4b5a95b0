#include "model/results/fea_model_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

using MR = FeaMemberRecord;
using JR = FeaJointResultRecord;

template <typename T>
void Put(std::string& s, std::size_t at, T v) {
    std::memcpy(s.data() + at, &v, sizeof(T));
}

// A model file of the given counts, every record zero.
std::string ModelBytes(std::int32_t meshes, std::int32_t joints, std::int32_t beams, std::int32_t links,
                       std::int32_t members, std::int32_t cases) {
    const long long n = FeaModelFileLength(meshes, joints, beams, links, members, cases);
    std::string s(static_cast<std::size_t>(n < 24 ? 24 : n), '\0');
    const std::int32_t c[6] = {meshes, joints, beams, links, members, cases};
    std::memcpy(s.data(), c, 24);
    return s;
}

class FeaModelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        FeaModel = FeaModelTables{};
        ResetProjectModel();
    }
    void TearDown() override {
        rt::Files.CloseAll();
        FeaModel = FeaModelTables{};
    }
    testing_support::TempFolder dir;
};

TEST_F(FeaModelFileTest, DemoModelReadsWithItsDerivedTables) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-model", "--storeys", "3", "--bays-x", "2", "--bays-y", "2"}));
    const std::string base = Paths.ProjectBasePath;
    const FeaReadOutcome r = ReadFeaModelFile(base + ".Fea3D", FeaModel);
    ASSERT_EQ(r.Result, FeaReadOutcome::Read) << r.Table;
    const FeaModelTables& t = FeaModel;
    // A 5 x 5 grid of joints on the base and on each of the three storeys.
    EXPECT_EQ(t.FeaJointCount, 4 * 25);
    EXPECT_EQ(t.FeaCaseCount, 15);
    EXPECT_EQ(t.KoorG.size(), 101u);
    EXPECT_EQ(t.FeaGdep.size(), 101u);
    EXPECT_GE(t.FeaMeshCount, 3 * 4 * 4);
    ASSERT_TRUE(ReadFeaModeFile(base + ".FeaMod", FeaModel));
    EXPECT_EQ(t.FeaModeCount, 3);
    EXPECT_EQ(t.FeaModeJointCount, 100);
    EXPECT_GT(t.FeaModePeriod[1], 0);
    EXPECT_FLOAT_EQ(t.FeaModeMassRatioX[1], 0.82f);
    EXPECT_FLOAT_EQ(t.FeaModeMassRatioY[2], 0.81f);
    // The second value of each mode is its circular frequency 2 pi / T, the
    // value the reports print as w (never 1 / T).
    for (int m = 1; m <= t.FeaModeCount; ++m)
        EXPECT_NEAR(t.FeaModeSecondValue[static_cast<std::size_t>(m)] * t.FeaModePeriod[static_cast<std::size_t>(m)],
                    2 * 3.14159265358979, 1e-9)
            << m;

    FeaDeriveInputs in;
    in.StoreyCount = Model.StoreyCount;
    in.StoreyMemberRange = Model.NodeCount;
    in.FeaOptionFlag = 1;
    DeriveFeaTables(FeaModel, in);
    FeaAttachmentBits(FeaModel);
    // The storey's mean seismic displacement is its joints' (all alike) capped value.
    for (int s = 1; s <= 3; ++s) {
        const float dx = t.FeaGdep[static_cast<std::size_t>(s * 25 + 1)].Disp(9, 1);
        EXPECT_FLOAT_EQ(t.FeaStoreyDispX[s], CapFeaDisplacement(dx)) << s;
        EXPECT_GT(t.FeaStoreyDispX[s], 0) << s;
    }
    EXPECT_GT(t.FeaMaxDisp[1][3], 0.0039f);  // the bays' sag under dead load
    EXPECT_FLOAT_EQ(t.FeaMaxDisp[13][3], 0.00001f);  // a case that was not run
    EXPECT_GE(t.FeaMaxMember[1][2], 1.0f);
    // Storey extents: the plan of 2 x 5 m by 2 x 4 m.
    EXPECT_FLOAT_EQ(t.FeaStoreyExtent[0][2][0], 10.0f);
    EXPECT_FLOAT_EQ(t.FeaStoreyExtent[1][2][0], 8.0f);
    // Every column of the model has its top joint, from its member record.
    for (int l = 1; l <= Model.ColumnTotal; ++l) EXPECT_GT(t.ColumnTopJoint[static_cast<std::size_t>(l)], 0) << l;
    // Consecutive beam segments carry one moment at their joint.
    for (std::int32_t i = 1; i < t.FeaMemberCount; ++i) {
        const MR& a = t.FeaMember[static_cast<std::size_t>(i)];
        const MR& b = t.FeaMember[static_cast<std::size_t>(i + 1)];
        if (a.Get(MR::Kind) == 1 && a.Get(MR::Element) == b.Get(MR::Element)) {
            EXPECT_FLOAT_EQ(a.Value(MR::MxJ, 1), -b.Value(MR::MxI, 1)) << i;
        }
    }
    // Attachment bits: a beam's middle joint 2, a base support joint 1 + 4.
    const MR& seg = t.FeaMember[1];
    ASSERT_EQ(seg.Get(MR::Kind), 1);
    EXPECT_EQ(t.FeaGdep[static_cast<std::size_t>(seg.Get(MR::J))].Disp(0, JR::AttachBitsRow), 2.0f);
    EXPECT_EQ(t.FeaGdep[1].Disp(0, JR::AttachBitsRow), 5.0f);
}

TEST_F(FeaModelFileTest, ShortFileNamesTheTableItCannotHoldAndKeepsTheTablesBeforeIt) {
    const std::string whole = ModelBytes(2, 3, 1, 1, 2, 12);
    const long long ends[] = {24 + 3 * 40, 24 + 3 * 40 + 4 * 28, 24 + 3 * 40 + 4 * 28 + 2 * 40,
                              24 + 3 * 40 + 4 * 28 + 2 * 40 + 2 * 24, 24 + 3 * 40 + 4 * 28 + 2 * 40 + 2 * 24 + 4 * 1512,
                              static_cast<long long>(whole.size())};
    const char* names[] = {"MeshG", "KoorG", "FeaBeam", "FeaLink", "FeaGdep", "FeaMember"};
    ASSERT_EQ(ends[5], FeaModelFileLength(2, 3, 1, 1, 2, 12));
    // One byte short of table k: table k keeps its whole records (one fewer
    // than asked), the earlier tables are whole, the later ones hold entry 0;
    // the joint results always cover the joints read.
    struct Sizes {
        std::size_t mesh, joint, beam, link, result, member;
    };
    const Sizes sizes[] = {
        {2, 1, 1, 1, 1, 1}, {3, 3, 1, 1, 3, 1}, {3, 4, 1, 1, 4, 1},
        {3, 4, 2, 1, 4, 1}, {3, 4, 2, 2, 4, 1}, {3, 4, 2, 2, 4, 2},
    };
    for (int k = 0; k < 6; ++k) {
        FeaModel = FeaModelTables{};
        FeaModel.KoorG.resize(7);  // an earlier model
        const std::string path = dir.Write("S.Fea3D", whole.substr(0, static_cast<std::size_t>(ends[k] - 1)));
        const FeaReadOutcome r = ReadFeaModelFile(path, FeaModel);
        EXPECT_EQ(r.Result, FeaReadOutcome::Damaged) << k;
        EXPECT_EQ(r.Table, names[k]);
        const Sizes& z = sizes[k];
        EXPECT_EQ(FeaModel.MeshG.size(), z.mesh) << k;
        EXPECT_EQ(FeaModel.KoorG.size(), z.joint) << k;
        EXPECT_EQ(FeaModel.FeaBeam.size(), z.beam) << k;
        EXPECT_EQ(FeaModel.FeaLink.size(), z.link) << k;
        EXPECT_EQ(FeaModel.FeaGdep.size(), z.result) << k;
        EXPECT_EQ(FeaModel.FeaMember.size(), z.member) << k;
        EXPECT_EQ(FeaModel.FeaMeshCount + 1, static_cast<std::int32_t>(z.mesh)) << k;
        EXPECT_EQ(FeaModel.FeaJointCount + 1, static_cast<std::int32_t>(z.joint)) << k;
        EXPECT_EQ(FeaModel.FeaMemberCount + 1, static_cast<std::int32_t>(z.member)) << k;
    }
    EXPECT_EQ(ReadFeaModelFile(dir.Write("H.Fea3D", whole.substr(0, 20)), FeaModel).Table, "MeshG");
    EXPECT_EQ(FeaModel.KoorG.size(), 1u);
    EXPECT_EQ(FeaModel.FeaJointCount, 0);
    EXPECT_EQ(ReadFeaModelFile(dir.Write("W.Fea3D", whole), FeaModel).Result, FeaReadOutcome::Read);
}

TEST_F(FeaModelFileTest, ImpossibleCountsNameTheirTableAndSizeNothingFromTheCount) {
    struct Case {
        std::int32_t counts[6];
        const char* table;
    };
    const Case cases[] = {
        {{-1, 3, 1, 1, 2, 12}, "MeshG"},
        {{2, 0x7fffffff, 1, 1, 2, 12}, "KoorG"},
        {{2, 3, -5, 1, 2, 12}, "FeaBeam"},
        {{2, 3, 1, 0x40000000, 2, 12}, "FeaLink"},  // keeps (9348 - 336) / 24 = 375 records
        {{2, 3, 1, 1, 0x7fffffff, 12}, "FeaMember"},
        {{2, 3, 1, 1, 2, 21}, "FeaGdep"},
        {{2, 3, 1, 1, 2, -1}, "FeaGdep"},
    };
    std::string bytes = ModelBytes(2, 3, 1, 1, 2, 12);
    for (const Case& c : cases) {
        std::memcpy(bytes.data(), c.counts, 24);
        FeaModel = FeaModelTables{};
        const FeaReadOutcome r = ReadFeaModelFile(dir.Write("C.Fea3D", bytes), FeaModel);
        EXPECT_EQ(r.Result, FeaReadOutcome::Damaged) << c.table;
        EXPECT_EQ(r.Table, c.table);
        // Every table holds entries 0 to its count, within the file.
        EXPECT_EQ(FeaModel.KoorG.size(), static_cast<std::size_t>(FeaModel.FeaJointCount) + 1) << c.table;
        EXPECT_EQ(FeaModel.FeaGdep.size(), FeaModel.KoorG.size()) << c.table;
        EXPECT_EQ(FeaModel.FeaMember.size(), static_cast<std::size_t>(FeaModel.FeaMemberCount) + 1) << c.table;
        EXPECT_LE(FeaModel.FeaLink.size() * 24, bytes.size()) << c.table;
        EXPECT_LE(FeaModel.FeaMember.size() * 972, bytes.size()) << c.table;
        EXPECT_LE(FeaModel.FeaCaseCount, FeaMaxCaseCount) << c.table;
        EXPECT_GE(FeaModel.FeaCaseCount, 0) << c.table;
    }
}

TEST_F(FeaModelFileTest, JointReferencesAndStoreysOutsideTheModelAreDamage) {
    const std::size_t mesh = 24, joints = 24 + 3 * 40, beams = joints + 4 * 28, links = beams + 2 * 40;
    const std::size_t members = links + 2 * 24 + 4 * 1512;
    struct Case {
        std::size_t at;
        std::int32_t value;
        bool sixteen;
        const char* table;
    };
    const Case cases[] = {
        {mesh + 40 + 8, 4, false, "MeshG"},            // corner I2 of mesh 1 past joint 3
        {joints + 28 + 16, 101, true, "KoorG"},        // storey 101
        {beams + 40 + 4, 9, false, "FeaBeam"},
        {links + 24, 4, false, "FeaLink"},
        {members + 972 + 16, 4, false, "FeaMember"},
    };
    for (const Case& c : cases) {
        std::string bytes = ModelBytes(2, 3, 1, 1, 2, 12);
        if (c.sixteen) Put<std::int16_t>(bytes, c.at, static_cast<std::int16_t>(c.value));
        else Put<std::int32_t>(bytes, c.at, c.value);
        const FeaReadOutcome r = ReadFeaModelFile(dir.Write("R.Fea3D", bytes), FeaModel);
        EXPECT_EQ(r.Table, c.table);
        EXPECT_FALSE(FeaModel.Loaded());
    }
    // Storey 100 is the model's top, a corner below 1 a missing fourth corner.
    std::string bytes = ModelBytes(2, 3, 1, 1, 2, 12);
    Put<std::int16_t>(bytes, joints + 28 + 16, 100);
    Put<std::int32_t>(bytes, mesh + 40 + 16, -1);
    EXPECT_EQ(ReadFeaModelFile(dir.Write("R.Fea3D", bytes), FeaModel).Result, FeaReadOutcome::Read);
}

TEST_F(FeaModelFileTest, CountsOfZeroStillReadRecordZeroAndMissingFileKeepsTables) {
    FeaModel.KoorG.resize(4);
    EXPECT_EQ(ReadFeaModelFile(dir.File("none.Fea3D"), FeaModel).Result, FeaReadOutcome::Missing);
    EXPECT_EQ(FeaModel.KoorG.size(), 4u);
    ASSERT_EQ(ReadFeaModelFile(dir.Write("Z.Fea3D", ModelBytes(0, 0, 0, 0, 0, 0)), FeaModel).Result, FeaReadOutcome::Read);
    EXPECT_EQ(FeaModel.MeshG.size(), 1u);
    EXPECT_EQ(FeaModel.KoorG.size(), 1u);
    EXPECT_EQ(FeaModel.FeaMember.size(), 1u);
}

TEST_F(FeaModelFileTest, ShortModeFileLeavesWhatItDidNotReachZero) {
    FeaModel.FeaJointCount = 1;  // six equation rows at most
    std::string s(12, '\0');
    const std::int32_t h[3] = {1, 2, 0};
    std::memcpy(s.data(), h, 12);
    s.append(8 * 3 * 2 + 8 * (2 * 3 + 2) + 8 * 2, '\0');
    Put<double>(s, 12 + 8, 0.61);
    Put<double>(s, 12 + 48 + 8 * 3, 0.25);  // row 1 of mode 1
    Put<float>(s, s.size() - 4, 0.7f);      // y ratio of mode 2, the last value
    ASSERT_TRUE(ReadFeaModeFile(dir.Write("M.FeaMod", s), FeaModel));
    EXPECT_DOUBLE_EQ(FeaModel.FeaModePeriod[1], 0.61);
    EXPECT_FLOAT_EQ(FeaModel.FeaModeMassRatioY[2], 0.7f);
    // One byte short: the last ratio is not reached and stays 0, the rest is read.
    ASSERT_TRUE(ReadFeaModeFile(dir.Write("M.FeaMod", s.substr(0, s.size() - 1)), FeaModel));
    EXPECT_EQ(FeaModel.FeaModeCount, 2);
    EXPECT_EQ(FeaModel.FeaModeJointCount, 1);
    EXPECT_DOUBLE_EQ(FeaModel.FeaModePeriod[1], 0.61);
    EXPECT_DOUBLE_EQ(FeaModel.FeaConstraintVectors[1 * 2 + 1], 0.25);
    EXPECT_FLOAT_EQ(FeaModel.FeaModeMassRatioY[2], 0.0f);
    // Cut inside the vectors: row 1 of mode 1 (bytes 84..91) and all after it stay 0.
    ASSERT_TRUE(ReadFeaModeFile(dir.Write("M.FeaMod", s.substr(0, 12 + 48 + 8 * 3 + 4)), FeaModel));
    EXPECT_EQ(FeaModel.FeaConstraintVectors.size(), 6u);
    EXPECT_DOUBLE_EQ(FeaModel.FeaConstraintVectors[1 * 2 + 1], 0.0);
    EXPECT_DOUBLE_EQ(FeaModel.FeaModePeriod[1], 0.61);
    // Without the periods and second values, or with counts no model owns: nothing.
    EXPECT_FALSE(ReadFeaModeFile(dir.Write("M.FeaMod", s.substr(0, 12 + 47)), FeaModel));
    EXPECT_TRUE(FeaModel.FeaModePeriod.empty());
    EXPECT_EQ(FeaModel.FeaModeCount, 0);
    std::int32_t huge[3] = {0x7fffffff, 0x7fffffff, 0};
    std::memcpy(s.data(), huge, 12);
    EXPECT_FALSE(ReadFeaModeFile(dir.Write("M.FeaMod", s), FeaModel));
    const std::int32_t rows[3] = {7, 2, 0};  // seven rows for one joint
    std::memcpy(s.data(), rows, 12);
    EXPECT_FALSE(ReadFeaModeFile(dir.Write("M.FeaMod", s), FeaModel));
    // A missing file leaves the modal tables as they were.
    FeaModel.FeaModePeriod = {0, 1.5};
    EXPECT_TRUE(ReadFeaModeFile(dir.File("none.FeaMod"), FeaModel));
    EXPECT_EQ(FeaModel.FeaModePeriod.size(), 2u);
}

// Hand-made tables for the derivation rules.
class FeaDeriveTest : public FeaModelFileTest {
protected:
    FeaModelTables& T() { return FeaModel; }
    void Size(int meshes, int joints, int members, int links, int cases = 12) {
        FeaModelTables& t = FeaModel;
        t.FeaMeshCount = meshes;
        t.FeaJointCount = joints;
        t.FeaMemberCount = members;
        t.FeaLinkCount = links;
        t.FeaCaseCount = cases;
        t.MeshG.assign(static_cast<std::size_t>(meshes) + 1, {});
        t.KoorG.assign(static_cast<std::size_t>(joints) + 1, {});
        t.FeaGdep.assign(static_cast<std::size_t>(joints) + 1, {});
        t.FeaMember.assign(static_cast<std::size_t>(members) + 1, {});
        t.FeaLink.assign(static_cast<std::size_t>(links) + 1, {});
        t.FeaBeam.assign(1, {});
    }
    void Joint(int j, float x, float y, float z, int storey) {
        FeaJointRecord& k = FeaModel.KoorG[static_cast<std::size_t>(j)];
        k.Set(FeaJointRecord::X, x);
        k.Set(FeaJointRecord::Y, y);
        k.Set(FeaJointRecord::Z, z);
        k.Set(FeaJointRecord::Storey, storey);
    }
    FeaDeriveInputs in{3, 0, 10, 0};
};

TEST_F(FeaDeriveTest, RunawayJointsAreZeroedOnlyWhenTheRestStands) {
    for (const float rest : {0.05f, 0.2f}) {
        Size(0, 3, 0, 0);
        Joint(1, 0, 0, 3, 1);
        Joint(2, 1, 0, 3, 1);
        Joint(3, 2, 0, 0.5f, 0);
        T().FeaGdep[1].SetDisp(1, 3, 2000);
        T().FeaGdep[1].SetStress(1, 4, 7);
        T().FeaGdep[2].SetDisp(1, 3, rest);
        T().FeaGdep[3].SetDisp(1, 3, -1500);  // at any height
        DeriveFeaTables(FeaModel, in);
        const bool zeroed = rest < 0.1f;
        EXPECT_EQ(T().FeaGdep[1].Disp(1, 3), zeroed ? 0.0f : 2000.0f) << rest;
        EXPECT_EQ(T().FeaGdep[1].Stress(1, 4), zeroed ? 0.0f : 7.0f);
        EXPECT_EQ(T().FeaGdep[3].Disp(1, 3), zeroed ? 0.0f : -1500.0f);
        EXPECT_EQ(T().FeaGdep[2].Disp(1, 3), rest);
    }
}

TEST_F(FeaDeriveTest, MaximaFloorsAndStoreyMeans) {
    Size(0, 2, 1, 0);
    Joint(1, 0, 0, 3, 1);
    Joint(2, 4, 0, 3, 1);
    for (int j = 1; j <= 2; ++j) {
        T().FeaGdep[static_cast<std::size_t>(j)].SetDisp(9, 1, 0.5f);
        T().FeaGdep[static_cast<std::size_t>(j)].SetDisp(10, 1, -0.1f * static_cast<float>(j));
        T().FeaGdep[static_cast<std::size_t>(j)].SetDisp(11, 2, 0.02f * static_cast<float>(j));
    }
    MR& m = T().FeaMember[1];
    m.Set(MR::Kind, 2);
    m.SetValue(MR::N, 1, 0.4f);
    m.SetValue(MR::TyI, 1, -3.5f);
    DeriveFeaTables(FeaModel, in);
    EXPECT_FLOAT_EQ(T().FeaStoreyDispX[1], 0.3f);   // every joint capped at 0.3
    EXPECT_FLOAT_EQ(T().FeaStoreyDispY[1], 0.03f);  // mean of 0.02 and 0.04
    EXPECT_FLOAT_EQ(T().FeaMaxDisp[1][1], 0.00001f);
    EXPECT_FLOAT_EQ(T().FeaMaxDisp[10][1], 0.2f);
    EXPECT_FLOAT_EQ(T().FeaMaxMember[1][5], 1.0f);  // 0.4 reads back as 1
    EXPECT_FLOAT_EQ(T().FeaMaxMember[1][4], 3.5f);  // shear Ty of a column
    // A beam's Ty does not count.
    m.Set(MR::Kind, 1);
    DeriveFeaTables(FeaModel, in);
    EXPECT_FLOAT_EQ(T().FeaMaxMember[1][4], 1.0f);
}

TEST_F(FeaDeriveTest, WallMeshTopJointAndPileJoint) {
    Model.ColumnCount = Model.ColumnTotal = 1;
    Model.ColumnDivisor = 100;
    Model.ColumnTable[1].Number = 105;
    Size(2, 4, 0, 0);
    Joint(1, 0, 0, 12, 4);
    Joint(2, 0, 1, 12, 4);
    Joint(3, 0, 0, -0.5f, 0);   // 0.5 m above the pile head: distance 5
    Joint(4, 2, 0, -1, 0);      // 2 m aside at the head level: distance 2
    for (int k = 1; k <= 2; ++k) {
        FeaMeshRecord& e = T().MeshG[static_cast<std::size_t>(k)];
        e.Set(FeaMeshRecord::Kind, 2);
        e.Set(FeaMeshRecord::Owner, 1);
        e.Set(FeaMeshRecord::I1, k);
    }
    T().FeaGdep[2].SetDisp(0, JR::ColumnTagRow, 1);
    T().FeaGdep[2].SetDisp(0, JR::ColumnIndexRow, 1);
    Model.PileTable[1].PileValue = 60;
    Model.PileTable[1].V4 = 0;
    Model.PileTable[1].V5 = 0;
    Model.PileTable[1].HeadLevel = -1;
    DeriveFeaTables(FeaModel, in);
    EXPECT_EQ(T().ColumnWallMesh[1], 1);
    EXPECT_EQ(T().ColumnTopJoint[1], 1);  // a later corner at the same height does not win
    EXPECT_EQ(T().FeaColumnJoint[5], 2);
    EXPECT_EQ(T().PileNearestJoint[1], 4);
}

// The top joint comes from the column's first run of wall meshes: a mesh of
// another owner ends it, and a higher mesh of the column further on does
// not count; a column whose first mesh has no corner joint yet keeps looking.
TEST_F(FeaDeriveTest, AColumnsTopJointComesFromItsFirstRunOfWallMeshes) {
    Model.ColumnCount = Model.ColumnTotal = 2;
    Model.ColumnDivisor = 100;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[2].Number = 102;
    Size(7, 4, 0, 0);
    Joint(1, 0, 0, 3, 1);
    Joint(2, 0, 0, 6, 2);
    Joint(3, 5, 0, 3, 1);
    Joint(4, 5, 0, 9, 3);
    struct Mesh {
        int Owner, Kind, I1;
    };
    // Column 1: z 3, then a slab mesh of no owner (its run ends), and at the
    // end a mesh at z 6 that is no longer its own. Column 2: a mesh without a
    // corner joint, a slab mesh of its own, then z 3 and z 9 in one run.
    const Mesh meshes[8] = {{0, 0, 0}, {1, 2, 1}, {0, 3, 0}, {2, 2, 0}, {2, 3, 3}, {2, 2, 3}, {2, 2, 4}, {1, 2, 2}};
    for (int k = 1; k <= 7; ++k) {
        FeaMeshRecord& e = T().MeshG[static_cast<std::size_t>(k)];
        e.Set(FeaMeshRecord::Owner, meshes[k].Owner);
        e.Set(FeaMeshRecord::Kind, meshes[k].Kind);
        e.Set(FeaMeshRecord::I1, meshes[k].I1);
    }
    DeriveFeaTables(FeaModel, in);
    EXPECT_EQ(T().ColumnTopJoint[1], 1);
    EXPECT_EQ(T().ColumnTopJoint[2], 4);
    // The same meshes with column 1's second mesh right after its first: one run.
    T().MeshG[2].Set(FeaMeshRecord::Owner, 1);
    T().MeshG[2].Set(FeaMeshRecord::Kind, 2);
    T().MeshG[2].Set(FeaMeshRecord::I1, 2);
    DeriveFeaTables(FeaModel, in);
    EXPECT_EQ(T().ColumnTopJoint[1], 2);
    EXPECT_EQ(T().ColumnWallMesh[1], 1);
    EXPECT_EQ(T().ColumnWallMesh[2], 1);
}

// A polygon column follows the plain ones in the column table: its frame
// member gives it a top joint and its tagged joint the first joint of its
// position, as for a plain column.
TEST_F(FeaDeriveTest, APolygonColumnTakesItsTopJointAndPositionJoint) {
    Model.ColumnCount = 1;
    Model.ColumnTotal = 2;
    Model.ColumnDivisor = 100;
    Model.ColumnTable[1].Number = 101;
    Model.ColumnTable[2].Number = 103;
    Size(0, 4, 2, 0);
    Joint(1, 0, 0, 3, 1);
    Joint(2, 5, 0, 3, 1);
    Joint(3, 0, 0, 0, 0);
    Joint(4, 5, 0, 0, 0);
    for (int l = 1; l <= 2; ++l) {
        MR& m = T().FeaMember[static_cast<std::size_t>(l)];
        m.Set(MR::Kind, 2);
        m.Set(MR::Element, l);
        m.Set(MR::I, l);
        T().FeaGdep[static_cast<std::size_t>(l + 2)].SetDisp(0, JR::ColumnTagRow, 1);
        T().FeaGdep[static_cast<std::size_t>(l + 2)].SetDisp(0, JR::ColumnIndexRow, static_cast<float>(l));
    }
    DeriveFeaTables(FeaModel, in);
    ASSERT_EQ(T().ColumnTopJoint.size(), 3u);
    EXPECT_EQ(T().ColumnTopJoint[1], 1);
    EXPECT_EQ(T().ColumnTopJoint[2], 2);
    EXPECT_EQ(T().FeaColumnJoint[1], 3);
    EXPECT_EQ(T().FeaColumnJoint[3], 4);
}

TEST_F(FeaDeriveTest, BeamAndLinkMeetingGiveTenAndMasonryWidths) {
    Size(1, 3, 2, 1);
    T().FeaMember[1].Set(MR::Kind, 1);
    T().FeaMember[1].Set(MR::I, 1);
    T().FeaMember[1].Set(MR::J, 2);
    T().FeaMember[2].Set(MR::Kind, 0);
    T().FeaMember[2].Set(MR::I, 3);
    T().FeaLink[1].Set(FeaLinkRecord::I, 2);
    T().FeaLink[1].Set(FeaLinkRecord::J, 3);
    T().FeaGdep[2].SetDisp(0, JR::AttachBitsRow, 64);  // cleared by the read
    FeaMeshRecord& e = T().MeshG[1];
    e.Set(FeaMeshRecord::Kind, 2);
    e.Set(FeaMeshRecord::Owner, 30007);
    e.Set(FeaMeshRecord::I1, 1);
    e.Set(FeaMeshRecord::I2, 3);
    Model.BeamTable[7].Width = 19;
    in.MasonryBuilding = 2;
    DeriveFeaTables(FeaModel, in);
    FeaAttachmentBits(FeaModel);
    EXPECT_EQ(T().FeaGdep[1].Disp(0, JR::AttachBitsRow), 2.0f);
    EXPECT_EQ(T().FeaGdep[2].Disp(0, JR::AttachBitsRow), 10.0f);
    EXPECT_EQ(T().FeaGdep[3].Disp(0, JR::AttachBitsRow), 9.0f);
    EXPECT_EQ(T().FeaGdep[1].Disp(0, JR::WallThicknessRow), 19.0f);
    EXPECT_EQ(T().FeaGdep[3].Disp(0, JR::WallThicknessRow), 19.0f);
    EXPECT_EQ(T().FeaGdep[2].Disp(0, JR::WallThicknessRow), 0.0f);
}

}  // namespace
}  // namespace model
