// The beams the printed joint chapter collects at a demo column's top joint,
// read through the printing program's readers: their direction class and
// side at the class boundaries, the cantilever filter by the class code,
// the bottom level under a haunch and the stress record of a beam whose end
// values and bars are set by hand, with its link to the beam across; the
// wide-beam reduction stored in the settings store, and the earthquake end
// values of the second result set.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "joints_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using BR = model::BeamRecord;
using KR = model::BeamRebarRecord;
using VM = model::VerticalMemberRecord;
using joints::JointColumn;

// A beam at the joint: its table index, whether the joint is at its first
// end, and its plan direction from the joint (degrees from +X towards -Y).
struct AtJoint {
    std::int32_t beam = 0;
    bool first = false;
    double direction = 0;
};

class JointBeamCollection : public JointsFixture {
protected:
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        kept = common::Materials;
        joints::LoadJointSettings();
        joints::LoadJointShearRun();
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        common::Materials = kept;
        joints::JointShearRun = joints::JointShearOptions{};
        joints::ResetJointBeamIndex();
        JointsFixture::TearDown();
    }
    // An interior column: four beams at its top joint and a column above.
    static std::int32_t InteriorColumn() {
        VM r;
        for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 || r.Get(VM::PanelLink) != 0 || r.Get(VM::MemberAbove) < 1) continue;
            if (BeamsAt(r.Get(VM::TopJoint)).size() == 4) return i;
        }
        return 0;
    }
    static std::vector<AtJoint> BeamsAt(std::int32_t J) {
        std::vector<AtJoint> out;
        const model::ProjectModel& m = model::Model;
        BR r;
        for (std::int32_t i = 1; J != 0 && i <= m.BeamCount; ++i) {
            rt::Get(model::BeamFileNo, i, r);
            const std::int32_t s = r.Get(BR::StartNode), e = r.Get(BR::EndNode);
            if (s == e || (s != J && e != J)) continue;
            const model::BeamEntry& b = m.BeamTable[i];
            AtJoint a;
            a.beam = i;
            a.first = s == J;
            const std::int32_t nearAxis = a.first ? b.StartAxis : b.EndAxis, farAxis = a.first ? b.EndAxis : b.StartAxis;
            const double dx = common::AxisCrossX(b.LineAxis, farAxis) - common::AxisCrossX(b.LineAxis, nearAxis);
            const double dy = common::AxisCrossY(b.LineAxis, farAxis) - common::AxisCrossY(b.LineAxis, nearAxis);
            // Plan y runs up the page's -y: +X 0, -Y 90, -X 180, +Y 270.
            a.direction = std::fabs(dx) > std::fabs(dy) ? (dx > 0 ? 0 : 180) : (dy > 0 ? 270 : 90);
            out.push_back(a);
        }
        return out;
    }
    // The beam running along +X from the column's top joint (the last such,
    // as the joint lists them), or none.
    static AtJoint EastBeamAtTop(std::int32_t column) {
        AtJoint east;
        for (const AtJoint& a : BeamsAt(Prepared(column).topJoint))
            if (a.direction == 0) east = a;
        return east;
    }
    // The column made ready for its joint, as the chapter makes it.
    static JointColumn Prepared(std::int32_t column) {
        const model::ProjectModel& m = model::Model;
        JointColumn c;
        c.column = column;
        c.storey = m.ColumnTable[column].Number / m.ColumnDivisor;
        c.position = m.ColumnTable[column].Number - c.storey * m.ColumnDivisor;
        const model::NodeEntry& node = m.NodeTable[c.position];
        c.X = common::AxisCrossX(node.XAxisId, node.YAxisId);
        c.Y = common::AxisCrossY(node.XAxisId, node.YAxisId);
        rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
        rt::Get(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
        c.weakBits = model::PreparedMembers.Columns[column].WallDirection;
        joints::PrepareJointColumn(c);
        return c;
    }
    static std::size_t Entry(const JointColumn& c, std::int32_t beam) {
        for (std::size_t k = 1; k < c.beams.size(); ++k)
            if (c.beams[k].beam == beam) return k;
        return 0;
    }
    static void SetGroup(KR& k, const model::BeamBarGroup& g, int count, int diameter) {
        k.Set(g.Count, static_cast<std::int16_t>(count));
        k.Set(g.Diameter, static_cast<std::int16_t>(diameter));
    }
    common::MaterialState kept;
};

// The class by the direction A relative to the column (the plan direction
// less the column's frame angle): X at A <= 45, 135 < A <= 225 and A > 315,
// else Y; an X beam's side 2.0 where cos A > 0, else 1.0; a Y beam's 3.0
// where sin A > 0, else 4.0. With the frame at 0 the four beams lie at 0,
// 90, 180 and 270; turned to -45 they lie exactly on the boundaries 45,
// 135, 225 and 315.
TEST_F(JointBeamCollection, ClassesAndSidesAtTheBoundaries) {
    const std::int32_t column = InteriorColumn();
    ASSERT_GT(column, 0);
    struct Expect {
        double A;
        int direction;
        double side;  // of the class's own side code
    };
    struct Case {
        double frame;
        Expect byDirection[4];  // plan directions 0, 90, 180, 270
    };
    const Case cases[] = {
        {0, {{0, 1, 2.0}, {90, 2, 3.0}, {180, 1, 1.0}, {270, 2, 4.0}}},
        {-45, {{45, 1, 2.0}, {135, 2, 3.0}, {225, 1, 1.0}, {315, 2, 4.0}}},
    };
    for (const Case& k : cases) {
        JointColumn c = Prepared(column);
        c.frameAngle = k.frame;
        joints::CollectJointBeams(c);
        const std::vector<AtJoint> at = BeamsAt(c.topJoint);
        ASSERT_EQ(at.size(), 4u);
        ASSERT_EQ(c.beams.size(), 5u) << k.frame;
        for (const AtJoint& a : at) {
            const Expect& e = k.byDirection[static_cast<int>(a.direction) / 90];
            const std::size_t p = Entry(c, a.beam);
            ASSERT_GT(p, 0u) << a.beam;
            EXPECT_DOUBLE_EQ(c.beams[p].angle, e.A) << a.beam;
            EXPECT_EQ(c.beams[p].direction, e.direction) << e.A;
            EXPECT_EQ(e.direction == 1 ? c.beams[p].sideX : c.beams[p].sideY, e.side) << e.A;
        }
        EXPECT_EQ(c.countX, 2) << k.frame;
        EXPECT_EQ(c.countY, 2) << k.frame;
    }
}

// A beam at the joint whose end condition marks a cantilever (3): with the
// cantilever option 0 a class code of 1 leaves it out and one of 2 takes it
// as a frame beam; with option 1 both are taken.
TEST_F(JointBeamCollection, TheCantileverFilterByTheClassCode) {
    const std::int32_t column = InteriorColumn();
    ASSERT_GT(column, 0);
    const std::int32_t beam = BeamsAt(Prepared(column).topJoint).front().beam;
    BR r;
    rt::Get(model::BeamFileNo, beam, r);
    r.Set(BR::EndCondition, static_cast<std::int16_t>(3));
    struct Case {
        int option, classCode;
        bool taken;
    };
    for (const Case k : {Case{0, 1, false}, Case{0, 2, true}, Case{1, 1, true}, Case{1, 2, true}}) {
        r.Set(BR::ColumnOnBeam, static_cast<std::int16_t>(k.classCode));
        rt::Put(model::BeamFileNo, beam, r);
        joints::JointShearRun.cantilever = k.option;
        JointColumn c = Prepared(column);
        joints::CollectJointBeams(c);
        EXPECT_EQ(Entry(c, beam) > 0, k.taken) << k.option << " " << k.classCode;
        EXPECT_EQ(c.beams.size(), k.taken ? 5u : 4u) << k.option << " " << k.classCode;
    }
}

// The stress record of the beam leaving the joint along +X (option 2), its
// depth 50 cm, its end values at the joint V1 = -5, V2 = -2 and V9..V12 =
// 1, -3, 2, 0.5 t·m, R = 4, S_DS = 0.75, and bars set by hand (the beam
// across without bars): montage 2Ø12 (288/127.3), bottom 3Ø14 (588/127.3),
// bent 2Ø14 (392/127.3), at the joint's end top 3Ø16 (768/127.3) and
// bottom 2Ø12 (288/127.3), at the far end top 1Ø16 (256/127.3) and bottom
// 2Ø14 (392/127.3).
//   Me = 4 x 3 = 12; Mv = 2/3 x 0.75 x 5 + 12 = 14.5; Mt = |-7| + 14.5 =
//   21.5; Mb = 14.5 - 5 = 9.5; z = 0.8 x 0.50 = 0.4; Ft = 53.75, Fb = 23.75.
//   At = (288 + 392 + 768 + 256) / 127.3 = 1704 / 127.3 = 13.385703;
//   Ab = (588 + 288 + 392) / 127.3 = 1268 / 127.3 = 9.960723;
//   top stress 1000 x 53.75 / 13.385703 = 4015.478, bottom 1000 x 23.75 /
//   9.960723 = 2384.365.
// Its steel class 3.5 is 4 taken to the nearest whole number (halves to
// even): the strength of class 4. A haunch 10 cm deep, 30 cm long at the
// joint's end lowers its bottom level from t - 50 to t - 60. Without any
// bars both areas count as 1 cm²: stresses 53750 and 23750.
TEST_F(JointBeamCollection, TheStressRecordWorkedByHand) {
    model::ProjectModel& m = model::Model;
    const std::int32_t column = InteriorColumn();
    ASSERT_GT(column, 0);
    const AtJoint east = EastBeamAtTop(column);
    ASSERT_GT(east.beam, 0);
    model::BeamEntry& e = m.BeamTable[east.beam];
    e.Depth = 50;
    e.V9 = 10;
    (east.first ? e.V10 : e.V11) = 30;
    (east.first ? e.V11 : e.V10) = 0;
    e.MaterialNumber = 2;
    common::Materials.MaterialTable[2].SteelClass = 3.5f;
    common::Materials.SteelClassStrength[3] = 3000;
    common::Materials.SteelClassStrength[4] = 4200;
    BR r;
    rt::Get(model::BeamFileNo, east.beam, r);
    const auto end = east.first ? BR::LeftMoment : BR::RightMoment;
    const float values[] = {-5, -2, 0, 0, 0, 0, 0, 0, 1, -3, 2, 0.5f};
    for (int j = 1; j <= 12; ++j) r.Set(end, j, values[j - 1]);
    rt::Put(model::BeamFileNo, east.beam, r);
    const std::int32_t across = r.Get(east.first ? BR::PreviousSpan : BR::NextSpan);
    ASSERT_GT(across, 0);
    rt::Put(model::BeamRebarFileNo, across, KR{});
    KR k;
    SetGroup(k, model::BeamBars::Montage, 2, 12);
    SetGroup(k, model::BeamBars::Straight, 3, 14);
    SetGroup(k, model::BeamBars::Bent, 2, 14);
    SetGroup(k, east.first ? model::BeamBars::LeftTop : model::BeamBars::RightTop, 3, 16);
    SetGroup(k, east.first ? model::BeamBars::LeftBottom : model::BeamBars::RightBottom, 2, 12);
    SetGroup(k, east.first ? model::BeamBars::RightTop : model::BeamBars::LeftTop, 1, 16);
    SetGroup(k, east.first ? model::BeamBars::RightBottom : model::BeamBars::LeftBottom, 2, 14);
    rt::Put(model::BeamRebarFileNo, east.beam, k);
    joints::JointShearRun.cantilever = 2;
    joints::JointShearRun.R = 4;
    joints::JointShearRun.SDS = 0.75;
    joints::JointShearRun.secondResultSet = 0;

    JointColumn c = Prepared(column);
    joints::CollectJointBeams(c);
    const std::size_t p = Entry(c, east.beam), q = Entry(c, across);
    ASSERT_GT(p, 0u);
    ASSERT_GT(q, 0u);
    const joints::JointListBeam& b = c.beams[p];
    const joints::BeamStressRecord& s = c.stress[p];
    const double t = east.first ? e.StartLevel : e.EndLevel;
    EXPECT_DOUBLE_EQ(b.topLevel, t);
    EXPECT_DOUBLE_EQ(b.bottomLevel, t - 60);
    EXPECT_EQ(s.beam, east.beam);
    EXPECT_DOUBLE_EQ(s.depth, 0.5);
    EXPECT_EQ(s.steelStrength, 4200);
    EXPECT_EQ(s.direction, 1);
    EXPECT_NEAR(s.Me, 12, 1e-6);
    EXPECT_NEAR(s.topMoment, 21.5, 1e-6);
    EXPECT_NEAR(s.bottomMoment, 9.5, 1e-6);
    EXPECT_NEAR(s.topForce, 53.75, 1e-5);
    EXPECT_NEAR(s.bottomForce, 23.75, 1e-5);
    EXPECT_NEAR(s.topArea, 13.385703, 1e-6);
    EXPECT_NEAR(s.bottomArea, 9.960723, 1e-6);
    EXPECT_NEAR(s.topStress, 4015.478, 1e-3);
    EXPECT_NEAR(s.bottomStress, 2384.365, 1e-3);
    EXPECT_DOUBLE_EQ(s.topLevel, t);
    EXPECT_DOUBLE_EQ(s.bottomLevel, t - 60);
    // The beam across the joint and this one name each other.
    EXPECT_EQ(s.opposite, static_cast<int>(q));
    EXPECT_EQ(c.stress[q].opposite, static_cast<int>(p));

    // No haunch length at the joint's end: the bottom is t - 50.
    (east.first ? e.V10 : e.V11) = 0;
    // No bars at all.
    rt::Put(model::BeamRebarFileNo, east.beam, KR{});
    JointColumn bare = Prepared(column);
    joints::CollectJointBeams(bare);
    const std::size_t pb = Entry(bare, east.beam);
    ASSERT_GT(pb, 0u);
    EXPECT_DOUBLE_EQ(bare.beams[pb].bottomLevel, t - 50);
    EXPECT_EQ(bare.stress[pb].topArea, 1);
    EXPECT_EQ(bare.stress[pb].bottomArea, 1);
    EXPECT_NEAR(bare.stress[pb].topStress, 53750, 1e-2);
    EXPECT_NEAR(bare.stress[pb].bottomStress, 23750, 1e-2);
}

// The wide-beam reduction as an engineer stores it ("NeighbourBarOption").
// The beam east of an interior column carries a montage of 2 x 12 mm
// (2 x 144 / 127.3 = 2.262372 cm²) and top support bars of 5 x 16 at its
// first end and 3 x 14 at its second; the beam across the joint, level with
// it and without the montage-as-support bit, a montage of 2 x 16 (512 / 127.3
// = 4.021995 cm²).
// - Unstored (off): no bar count is kept (0), and the montage across, the
//   larger, stands for the beam's own: 4.021995.
// - Stored "1" or "2" (on at 1 or more): the bar count is that of the
//   first-end top support pair, 5, whichever end lies at the joint, and the
//   beam keeps its own montage 2.262372.
TEST_F(JointBeamCollection, TheStoredWideBeamReductionInTheCollection) {
    const std::int32_t column = InteriorColumn();
    ASSERT_GT(column, 0);
    const AtJoint east = EastBeamAtTop(column);
    ASSERT_GT(east.beam, 0);
    BR r;
    rt::Get(model::BeamFileNo, east.beam, r);
    const std::int32_t across = r.Get(east.first ? BR::PreviousSpan : BR::NextSpan);
    ASSERT_GT(across, 0);
    ASSERT_LE(across, model::Model.BeamCount);
    const model::BeamEntry& e = model::Model.BeamTable[east.beam];
    const model::BeamEntry& n = model::Model.BeamTable[across];
    ASSERT_LT(std::fabs((east.first ? e.StartLevel : e.EndLevel) - (east.first ? n.EndLevel : n.StartLevel)), 10);
    KR own, other;
    SetGroup(own, model::BeamBars::Montage, 2, 12);
    SetGroup(own, model::BeamBars::LeftTop, 5, 16);
    SetGroup(own, model::BeamBars::RightTop, 3, 14);
    SetGroup(other, model::BeamBars::Montage, 2, 16);
    rt::Put(model::BeamRebarFileNo, east.beam, own);
    rt::Put(model::BeamRebarFileNo, across, other);
    struct Case {
        const char* stored;
        std::int32_t barCount;
        double montage;
    };
    for (const Case k : {Case{nullptr, 0, 4.021995}, Case{"1", 5, 2.262372}, Case{"2", 5, 2.262372}}) {
        if (k.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "NeighbourBarOption", k.stored);
        model::LoadNamedSettingsFromStore();
        joints::LoadJointSettings();
        joints::LoadJointShearRun();
        const char* name = k.stored ? k.stored : "-";
        ASSERT_EQ(joints::JointShearRun.wideBeamReduction, k.stored ? std::atoi(k.stored) : 0) << name;
        JointColumn c = Prepared(column);
        joints::CollectJointBeams(c);
        const std::size_t p = Entry(c, east.beam);
        ASSERT_GT(p, 0u) << name;
        EXPECT_EQ(c.beams[p].barCount, k.barCount) << name;
        EXPECT_NEAR(c.beams[p].firstBarArea, k.montage, 1e-5) << name;
    }
}

// The earthquake end values of a nonlinear analysis stand in the second set
// of the beam records (record BeamTotal + i). The east beam, 50 cm deep,
// with its first-set end values V1 = -5, V2 = -2 and V9..V12 = 1, -3, 2, 0.5,
// and second-set values V1 = V2 = 100, V9..V12 = 0, 0, -6, 1; R = 4,
// S_DS = 0.75:
// - first set only: Me = 4 x 3 = 12;
// - second set on: Me = 4 x 6 = 24 from the second set, while V1 and V2
//   stay those of the first: Mv = (2/3) x 0.75 x 5 + 24 = 26.5, Mt = |-5 - 2|
//   + 26.5 = 33.5, Mb = 26.5 - 5 = 21.5; z = 0.4, Ft = 83.75, Fb = 53.75.
TEST_F(JointBeamCollection, TheSecondResultSetGivesTheEarthquakeValues) {
    model::ProjectModel& m = model::Model;
    const std::int32_t column = InteriorColumn();
    ASSERT_GT(column, 0);
    const AtJoint east = EastBeamAtTop(column);
    ASSERT_GT(east.beam, 0);
    m.BeamTable[east.beam].Depth = 50;
    const auto end = east.first ? BR::LeftMoment : BR::RightMoment;
    BR first, second;
    rt::Get(model::BeamFileNo, east.beam, first);
    const float firstValues[] = {-5, -2, 0, 0, 0, 0, 0, 0, 1, -3, 2, 0.5f};
    const float secondValues[] = {100, 100, 0, 0, 0, 0, 0, 0, 0, 0, -6, 1};
    for (int j = 1; j <= 12; ++j) first.Set(end, j, firstValues[j - 1]), second.Set(end, j, secondValues[j - 1]);
    rt::Put(model::BeamFileNo, east.beam, first);
    rt::Put(model::BeamFileNo, model::SecondSetBeamRecord(m, east.beam), second);
    joints::JointShearRun.cantilever = 2;
    joints::JointShearRun.R = 4;
    joints::JointShearRun.SDS = 0.75;
    struct Case {
        int secondSet;
        double Me, Mt, Mb, Ft, Fb;
    };
    for (const Case k : {Case{0, 12, 21.5, 9.5, 53.75, 23.75}, Case{1, 24, 33.5, 21.5, 83.75, 53.75}}) {
        joints::JointShearRun.secondResultSet = k.secondSet;
        JointColumn c = Prepared(column);
        joints::CollectJointBeams(c);
        const std::size_t p = Entry(c, east.beam);
        ASSERT_GT(p, 0u) << k.secondSet;
        const joints::BeamStressRecord& s = c.stress[p];
        EXPECT_NEAR(s.Me, k.Me, 1e-6) << k.secondSet;
        EXPECT_NEAR(s.topMoment, k.Mt, 1e-6) << k.secondSet;
        EXPECT_NEAR(s.bottomMoment, k.Mb, 1e-6) << k.secondSet;
        EXPECT_NEAR(s.topForce, k.Ft, 1e-5) << k.secondSet;
        EXPECT_NEAR(s.bottomForce, k.Fb, 1e-5) << k.secondSet;
    }
}

}  // namespace
}  // namespace dralip::test
