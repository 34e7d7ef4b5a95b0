// The chord rotations of one column of the demo existing building through
// both programs' readings of the displacement file: the printed strain
// chapter's end sets and the viewer's linear hinge report's end motions,
// both turned into chord rotations by the one routine, give the same value,
// and the value worked by hand from the records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "dralip/performance/strain/member_chord_rotation.h"
#include "engineering/performance/member_end_rotations.h"
#include "model/project/project_model.h"
#include "model/results/displacement_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/linear_hinge_rotations.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;

class ChordRotationBesideViewer : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.seismicCode = 6;
        return s;
    }
    void TearDown() override {
        rt::Close(model::ScratchFileNo);
        SlabBeamFixture::TearDown();
    }
};

float RecordOf(const std::string& bytes, long long record) {
    float v = 0;
    std::memcpy(&v, bytes.data() + (record - 1) * 4, 4);
    return v;
}

void SetRecord(std::string& bytes, long long record, float v) { std::memcpy(bytes.data() + (record - 1) * 4, &v, 4); }

TEST_F(ChordRotationBesideViewer, OneColumnTurnsAlikeInBothPrograms) {
    // The first column of the first storey above the ground one: both its ends
    // carried by storey rows.
    const model::SeismicResultsState& s = model::SeismicResults;
    std::int32_t c = 0;
    VM col;
    for (std::int32_t i = 1; i <= model::Model.ColumnCount && c == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(VM::TopJoint) >= 1 && col.Get(VM::BottomJoint) >= 1 && col.Get(VM::SecondDiaphragmRow) >= 1)
            c = i;
    }
    ASSERT_GT(c, 0);
    const std::int32_t jt = col.Get(VM::TopJoint), jb = col.Get(VM::BottomJoint);
    const std::int32_t rt_ = col.Get(VM::DiaphragmRow), rb = col.Get(VM::SecondDiaphragmRow);
    const double x = col.Get(VM::PlanX), y = col.Get(VM::PlanY);
    const double zt = model::Model.ColumnTable[c].V22, zb = model::Model.ColumnTable[c].V23;
    // The demo writes no beam depth at the column tops: both paths take the
    // rigid end length of a 50 cm beam.
    const double e = 0.5;
    const float R = model::Model.BehaviourFactorX != 0 ? model::Model.BehaviourFactorX : 1.0f;

    // The demo's storeys do not turn: give the top row a twist in direction 1
    // (load case 9), so that the lever from the row's centre of rigidity
    // counts, and move the mass centres off it, which must not count.
    std::string bytes = testing_support::ReadFile(base + ".DIS");
    const long long block = 8LL * s.CaseStride, storeys = block + s.JointRecords;
    SetRecord(bytes, storeys + 2LL * s.DiaphragmCount + rt_, 0.0004f);
    // and turn the top joint about y, which carries the top over the rigid end.
    SetRecord(bytes, block + 3LL * (jt - 1) + 2, 0.002f);
    model::SeismicResults.MassCentreX[static_cast<std::size_t>(rt_)] = s.CentreX[static_cast<std::size_t>(rt_)] + 5;
    model::SeismicResults.MassCentreY[static_cast<std::size_t>(rt_)] = s.CentreY[static_cast<std::size_t>(rt_)] + 5;
    const std::string path = dir.File("TWIST.DIS");
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    // The printer's path.
    const model::DisplacementFile file(path);
    ASSERT_TRUE(file.Open());
    const strain::DisplacementLayout layout{s.CaseStride, s.JointRecords, s.DiaphragmCount};
    const strain::EndDisplacementSet top = strain::ReadEndDisplacements(file, layout, {jt, rt_, true}, R, x, y, 0);
    const strain::EndDisplacementSet bottom = strain::ReadEndDisplacements(file, layout, {jb, rb, false}, R, x, y, 0);
    const strain::ChordRotation printed = strain::ChordRotations(1, top, bottom, {x, y, zb}, {x, y, zt}, 0, e);

    // The viewer's path.
    rt::Open(model::ScratchFileNo, path, rt::OpenMode::Random, 4);
    const virmon::LinearEndMotion vt = virmon::LinearJointMotion(jt, rt_, true, 1, x, y, 0, R);
    const virmon::LinearEndMotion vb = virmon::LinearJointMotion(jb, rb, true, 1, x, y, 0, R);
    const double Lc = engineering::ClearLength(zt - zb, e, engineering::HingeReportRotationRules);
    double chordX = 0, chordY = 0;
    virmon::LinearChordRotations(vt, vb, x, y, zt, zb, e, Lc, 0, chordX, chordY);

    // By hand (direction 1, the X chord, axes turned by 0): column 13 at
    // (0, 0) from level 3 to 6, R = 8, rigid end e = 0.5, so L = 3 − 0.5 = 2.5.
    // Its top on row 2 (Yr = 4): ux = 1.92795e-5, rz = 0.0004, θ2 = 0.002;
    // its bottom on row 1: ux = 2.76643e-6, rz = 0.
    //   c3 top = 8·(1.92795e-5 + 0.0004·(0 − 4)) = −0.01264576, c1·e = 8·0.002·0.5 = 0.008,
    //   c3 bottom = 8·2.76643e-6 = 0.00002213,
    //   ψ1 = |−0.01264576 + 0.008 − 0.00002213| / 2.5 = 0.00186716.
    // About the mass centre (Yg = 9) it would be |−0.02864576 + 0.008 − 0.00002213| / 2.5 = 0.00826716.
    EXPECT_EQ(c, 13);
    EXPECT_DOUBLE_EQ(R, 8);
    EXPECT_DOUBLE_EQ(s.CentreY[static_cast<std::size_t>(rt_)], 4);
    EXPECT_NEAR(RecordOf(bytes, storeys + rt_), 1.92795e-5, 1e-10);
    EXPECT_NEAR(RecordOf(bytes, storeys + rb), 2.76643e-6, 1e-11);
    EXPECT_DOUBLE_EQ(Lc, 2.5);
    EXPECT_NEAR(chordX, 0.00186716, 1e-8);
    EXPECT_NEAR(printed.ThetaX, 0.00186716, 1e-8);
    // Both programs alike, the printer in single precision.
    EXPECT_NEAR(printed.ThetaX, chordX, 1e-8);
    EXPECT_NEAR(printed.ThetaY, chordY, 1e-8);
    EXPECT_FLOAT_EQ(printed.L, static_cast<float>(Lc));
}

}  // namespace
}  // namespace dralip::test
