// The beam-column joint shear check over demo buildings read by the real
// readers: the beams found at each joint, the silent check's marks (and
// nothing else) in the result files, the callers' use of its result, and
// the sheet of command 30 on joints that take each branch: confined and
// unconfined joints, single beams and pairs across the joint, a failing
// joint, Eurocode and the basement, cantilevers and the bar yield table.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/check_passes.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;
using BR = model::BeamRecord;

template <class R>
std::vector<std::vector<std::uint8_t>> Snapshot(int file, std::int32_t count) {
    std::vector<std::vector<std::uint8_t>> out;
    R r;
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(file, i, r);
        out.emplace_back(r.bytes().begin(), r.bytes().end());
    }
    return out;
}

// The beams the joint list holds after a check of `column`.
std::vector<std::int32_t> ListedBeams() {
    std::vector<std::int32_t> out;
    for (std::int32_t k = 2; k <= 15000 && JointShear.JointBeamList[k] != 0; ++k) out.push_back(JointShear.JointBeamList[k]);
    return out;
}

// The ordinary beams whose start or end joint is the column's top joint.
std::vector<std::int32_t> BeamsAtTop(std::int32_t column) {
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    const std::int32_t J = r.Get(VM::TopJoint);
    std::vector<std::int32_t> out;
    for (std::int32_t i = 1; i <= Model.BeamCount; ++i) {
        const auto& b = model::PreparedMembers.Beams[i];
        if (J != 0 && b.StartNode != b.EndNode && (b.StartNode == J || b.EndNode == J)) out.push_back(i);
    }
    return out;
}

class JointShearOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
        JointShear = JointShearState{};
        MainEvents = MainEventState{};
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        JointShear = JointShearState{};
        StartupFixture::TearDown();
    }

    // The first column of storey above the basement with `beams` beams at
    // its top joint and a column above (0 none).
    std::int32_t ColumnWith(std::size_t beams, bool above = true) const {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 || r.Get(VM::PanelLink) != 0) continue;
            if ((r.Get(VM::MemberAbove) >= 1) != above) continue;
            if (StoreyLevelOf(ColumnStoreyOf(i)) < std::max(Model.SeismicLoadLevel, Model.Setting7_6) + 0.5) continue;
            if (BeamsAtTop(i).size() == beams) return i;
        }
        return 0;
    }

    // The texts of command 30 on `column`.
    std::string Sheet(std::int32_t column) {
        gui::DrawRecorder rec;
        window->EKR[1].Surface().AttachRecorder(&rec);
        MainState.CurrentMemberNumber = column;
        RunCommand(30);
        window->EKR[1].Surface().AttachRecorder(nullptr);
        std::ostringstream texts;
        texts << "== " << ColumnLabel(column) << "\n";
        for (const std::string& t : rec.Texts()) texts << t << "\n";
        return texts.str();
    }
};

TEST_F(JointShearOnDemo, TheJointListHoldsTheBeamsAtTheColumnsTopJoint) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    int joints = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) != 0) continue;
        std::int32_t mode = -1;
        JointShearCheck(i, mode);
        EXPECT_EQ(JointShear.JointBeamList[1], i);
        EXPECT_EQ(ListedBeams(), BeamsAtTop(i)) << i;
        if (!ListedBeams().empty()) ++joints;
    }
    EXPECT_GT(joints, 4);
    // A list that stands for another column is searched again; one that
    // stands for this column is taken as it is (mode 1 keeps it).
    const std::int32_t a = ColumnWith(4), b = ColumnWith(2);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    std::int32_t mode = -1;
    JointShearCheck(a, mode);
    mode = 1;
    JointShearCheck(b, mode);
    EXPECT_EQ(JointShear.JointBeamList[1], b);
    EXPECT_EQ(ListedBeams(), BeamsAtTop(b));
    JointShear.JointBeamList[2] = 0;  // a list cut short stays as it is for its own column
    mode = 1;
    JointShearCheck(b, mode);
    EXPECT_TRUE(ListedBeams().empty());
    mode = -1;
    JointShearCheck(b, mode);
    EXPECT_EQ(ListedBeams(), BeamsAtTop(b));
}

TEST_F(JointShearOnDemo, TheDesignPassWritesOnlyTheJointMarks) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t columns = Model.ColumnCount, beams = Model.BeamTotal;
    const auto col0 = Snapshot<VM>(model::ColumnFileNo, columns);
    const auto smx0 = Snapshot<VR>(model::VerticalRebarFileNo, columns);
    const auto kmx0 = Snapshot<KR>(model::BeamRebarFileNo, beams);
    CheckJointShear();
    const auto col1 = Snapshot<VM>(model::ColumnFileNo, columns);
    const auto smx1 = Snapshot<VR>(model::VerticalRebarFileNo, columns);
    const auto kmx1 = Snapshot<KR>(model::BeamRebarFileNo, beams);
    EXPECT_EQ(col0, col1);
    for (std::int32_t i = 0; i < columns; ++i)
        for (std::size_t b = 0; b < smx0[0].size(); ++b) {
            const std::uint8_t mask = b == 179 ? 0xFD : 0xFF;
            EXPECT_EQ(smx0[i][b] & mask, smx1[i][b] & mask) << "column " << i + 1 << " byte " << b;
        }
    for (std::int32_t i = 0; i < beams; ++i)
        for (std::size_t b = 0; b < kmx0[0].size(); ++b) {
            const std::uint8_t mask = b == 185 || b == 187 ? 0xF7 : 0xFF;
            EXPECT_EQ(kmx0[i][b] & mask, kmx1[i][b] & mask) << "beam " << i + 1 << " byte " << b;
        }
    // The demo's joints hold: no column flag, no beam end marked.
    for (std::int32_t i = 0; i < columns; ++i) EXPECT_EQ(smx1[i][179] & 2, 0) << i + 1;
    for (std::int32_t i = 0; i < beams; ++i) EXPECT_EQ((kmx1[i][185] | kmx1[i][187]) & 8, 0) << i + 1;
}

TEST_F(JointShearOnDemo, AWallGetsOnlyItsMessageInEveryMode) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t wall = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && wall == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) > 0) wall = i;
    }
    if (wall == 0) GTEST_SKIP() << "the demo has no wall-like column";
    for (std::int32_t m : {-1, 1, -2}) {
        std::int32_t mode = m;
        JointShearCheck(wall, mode);
        EXPECT_EQ(mode, 0);
    }
}

TEST_F(JointShearOnDemo, CommandThirtyDrawsTheSheetsOfAConfinedAndAnUnconfinedJoint) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4), corner = ColumnWith(2);
    ASSERT_GT(interior, 0);
    ASSERT_GT(corner, 0);
    const std::string a = Sheet(interior), b = Sheet(corner);
    EXPECT_NE(a.find("COLUMN-BEAM CONNECTION SHEAR SAFETY CHECK"), std::string::npos) << a;
    EXPECT_NE(a.find("CONFINED"), std::string::npos) << a;
    EXPECT_EQ(a.find("NOT CONFINED"), std::string::npos) << a;
    EXPECT_NE(b.find("NOT CONFINED"), std::string::npos) << b;
    for (const std::string* s : {&a, &b}) {
        EXPECT_NE(s->find("X dir."), std::string::npos) << *s;
        EXPECT_NE(s->find("Y dir."), std::string::npos) << *s;
        EXPECT_NE(s->find("size Ok."), std::string::npos) << *s;
        EXPECT_NE(s->find("BEAM GROUP "), std::string::npos) << *s;
        EXPECT_EQ(s->find("INCREASE SIZE"), std::string::npos) << *s;
    }
    // The animation runs; the joint holds, so it never collapses.
    EXPECT_EQ(MainState.AnimationKind, 2);
    EXPECT_EQ(MainEvents.JointCheckFlags & 2, 0);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_sheet_en.txt",
                                      a + b);
}

// TDY 2007 with a joint factor so small that every joint above the
// basement fails.
class FailingJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = 5;
        return s;
    }
};

TEST_F(FailingJointsOnDemo, AFailingJointIsFlaggedMarkedAndShown) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    LoadJointShearOptions();
    JointShear.Options.FactorConfined = JointShear.Options.FactorUnconfined = 0.01;
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    // Silent: 1, and the beams at the joint marked at their joint end.
    std::int32_t mode = -1;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 1);
    VM col;
    rt::Get(model::ColumnFileNo, interior, col);
    for (std::int32_t beam : BeamsAtTop(interior)) {
        KR k;
        rt::Get(model::BeamRebarFileNo, beam, k);
        const bool atStart = model::PreparedMembers.Beams[beam].StartNode == col.Get(VM::TopJoint);
        EXPECT_EQ(k.Get(atStart ? KR::RedistributionFlagsLeft : KR::RedistributionFlagsRight) & 8, 8) << beam;
    }
    // The sheet changes the stored joint state once: its flag is written and
    // the animation collapses at the end.
    const std::string s = Sheet(interior);
    VR r;
    rt::Get(model::VerticalRebarFileNo, interior, r);
    EXPECT_EQ(r.Get(VR::CheckFlags) & 2, 2);
    EXPECT_EQ(MainEvents.JointCheckFlags & 2, 2);
    EXPECT_NE(s.find("INCREASE SIZE "), std::string::npos) << s;
    EXPECT_NE(s.find("IF COLUMN or BEAM DON'T ENLARGEMENT, "), std::string::npos) << s;
    EXPECT_NE(s.find("(TDY 2007)"), std::string::npos) << s;
    mode = 2;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 0);  // already stored
    // A basement column never fails silently.
    VM c;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, c);
        if (c.Get(VM::WallDirection) != 0) continue;
        if (StoreyLevelOf(ColumnStoreyOf(i)) >= std::min(Model.SeismicLoadLevel, Model.Setting7_6) + 0.5) continue;
        mode = -1;
        JointShearCheck(i, mode);
        EXPECT_EQ(mode, 0) << i;
    }
    // The design pass writes the flag the check found.
    CheckJointShear();
    rt::Get(model::VerticalRebarFileNo, interior, r);
    EXPECT_EQ(r.Get(VR::CheckFlags) & 2, 2);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_failing_en.txt", s);
}

class EurocodeJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = 2;
        return s;
    }
};

TEST_F(EurocodeJointsOnDemo, TheSheetShowsTheEurocodeRuleAndTheBasement) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 2);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    std::int32_t basement = 0;
    VM c;
    for (std::int32_t i = 1; i <= Model.ColumnCount && basement == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, c);
        if (c.Get(VM::WallDirection) == 0 && BeamsAtTop(i).size() == 4 &&
            StoreyLevelOf(ColumnStoreyOf(i)) <= std::min(Model.SeismicLoadLevel, Model.Setting7_6) + 0.5)
            basement = i;
    }
    const std::string a = Sheet(interior);
    EXPECT_NE(a.find("EUROCODE 1998-1-3"), std::string::npos) << a;
    EXPECT_EQ(a.find("CONFINED"), std::string::npos) << a;
    std::string b;
    if (basement != 0) {
        b = Sheet(basement);
        EXPECT_NE(b.find("  Basement"), std::string::npos) << b;
        EXPECT_NE(b.find(" Basement story is low ductility class"), std::string::npos) << b;
    }
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_eurocode_en.txt",
                                      a + b);
}

TEST_F(JointShearOnDemo, TheYieldTableTakesTheBeamsEndMoments) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    LoadJointShearOptions();
    JointShear.Options.BeamYieldOption = 2;
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1600;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    const std::string s = Sheet(interior);
    EXPECT_NE(s.find("Checking the yield strength of beam reinforcements"), std::string::npos) << s;
    EXPECT_NE(s.find("1.25 (fy1 As1+ fy2 As2)"), std::string::npos) << s;
    // The top Md of the first beam by hand: |Mg + Mq| + R max |Me|.
    const std::int32_t beam = BeamsAtTop(interior).front();
    VM col;
    rt::Get(model::ColumnFileNo, interior, col);
    BR r;
    rt::Get(model::BeamFileNo, beam, r);
    const bool atStart = model::PreparedMembers.Beams[beam].StartNode == col.Get(VM::TopJoint);
    const auto f = atStart ? BR::LeftMoment : BR::RightMoment;
    double meq = 0;
    for (int k = 9; k <= 12; ++k) meq = std::max(meq, std::fabs(static_cast<double>(r.Get(f, k))));
    const double md = std::fabs(static_cast<double>(r.Get(f, 1)) + r.Get(f, 2)) + Model.BehaviourFactorX * meq;
    EXPECT_NE(s.find(common::FieldNum(md, 6, 2)), std::string::npos) << md << "\n" << s;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_yield_en.txt", s);
}

class CantileverJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.closedProjections = true;
        return s;
    }
};

TEST_F(CantileverJointsOnDemo, ACantileverAtTheJointIsNamedAndLeftOut) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    // A column whose top joint holds a cantilever.
    std::int32_t column = 0, cantilever = 0;
    BR r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        for (std::int32_t b : BeamsAtTop(i)) {
            rt::Get(model::BeamFileNo, b, r);
            if (r.Get(BR::EndCondition) > 2 && r.Get(BR::ColumnOnBeam) < 2) {
                column = i;
                cantilever = b;
            }
        }
    }
    ASSERT_GT(column, 0);
    const std::string s = Sheet(column);
    EXPECT_NE(s.find("K" + std::to_string(Model.BeamTable[cantilever].Number) + " CANTILEVER BEAMS NOT CONSIDER"),
              std::string::npos)
        << s;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_cantilever_en.txt",
                                      s);
}

}  // namespace
}  // namespace virmon::test
