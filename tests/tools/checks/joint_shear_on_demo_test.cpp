// The beam-column joint shear check over demo buildings read by the real
// readers: the beams found at each joint, the silent check's marks (and
// nothing else) in the result files, the callers' use of its result, and
// the sheet of command 30 on joints that take each branch: confined and
// unconfined joints, single beams and pairs across the joint, a failing
// joint, Eurocode and the basement, cantilevers and the bar yield table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/joints/joint_beam_stress.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/neighbour_bar_option.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/capacity/capacity_files.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/joint_shear_work.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/check_passes.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/sheets/sheet_host.h"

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

// The ordinary beams whose start or end joint is the column's top joint
// (wall panels among them when `panels`).
std::vector<std::int32_t> BeamsAtTop(std::int32_t column, bool panels = true) {
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    const std::int32_t J = r.Get(VM::TopJoint);
    std::vector<std::int32_t> out;
    for (std::int32_t i = 1; i <= Model.BeamCount; ++i) {
        const auto& b = model::PreparedMembers.Beams[i];
        if (J == 0 || b.StartNode == b.EndNode || (b.StartNode != J && b.EndNode != J)) continue;
        BR r;
        rt::Get(model::BeamFileNo, i, r);
        if (panels || r.Get(BR::PanelRecord) < 1) out.push_back(i);
    }
    return out;
}

// The beams at the column's top joint that count as joint beams: not a
// cantilever (with the yield option 0: an end condition above 2 without a
// column on the beam), not a wall panel's line member, not a beam whose two
// supports are one member.
std::vector<std::int32_t> JointBeamsAtTop(std::int32_t column) {
    std::vector<std::int32_t> out;
    for (std::int32_t i : BeamsAtTop(column, false)) {
        BR r;
        rt::Get(model::BeamFileNo, i, r);
        if (JointShear.Options.BeamYieldOption == 0 && r.Get(BR::EndCondition) > 2 && r.Get(BR::ColumnOnBeam) < 2) continue;
        if (r.Get(BR::StartColumn) == r.Get(BR::EndColumn)) continue;
        out.push_back(i);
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

    // The first column of a storey above the basement (in it when
    // `basement`) with `beams` beams that are not wall panels at its top
    // joint and a column above (0 none).
    std::int32_t ColumnWith(std::size_t beams, bool basement = false) const {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 || r.Get(VM::PanelLink) != 0 || r.Get(VM::MemberAbove) < 1) continue;
            const double level = StoreyLevelOf(ColumnStoreyOf(i));
            const bool below = level <= std::min(Model.SeismicLoadLevel, Model.Setting7_6) + 0.5;
            const bool above = level >= std::max(Model.SeismicLoadLevel, Model.Setting7_6) + 0.5;
            if (basement ? !below : !above) continue;
            if (BeamsAtTop(i, false).size() == beams) return i;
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
    int joints = 0, leftOut = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        VM r;
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) != 0) continue;
        std::int32_t mode = -1;
        JointShearCheck(i, mode);
        EXPECT_EQ(JointShear.JointBeamList[1], i);
        EXPECT_EQ(ListedBeams(), JointBeamsAtTop(i)) << i;
        if (!ListedBeams().empty()) ++joints;
        if (JointBeamsAtTop(i) != BeamsAtTop(i)) ++leftOut;
    }
    EXPECT_GT(joints, 4);
    EXPECT_GT(leftOut, 0);  // wall panels at some joints stay out of the list
    // A list that stands for another column is searched again; one that
    // stands for this column is taken as it is (mode 1 keeps it).
    const std::int32_t a = ColumnWith(4), b = ColumnWith(3);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    std::int32_t mode = -1;
    JointShearCheck(a, mode);
    mode = 1;
    JointShearCheck(b, mode);
    EXPECT_EQ(JointShear.JointBeamList[1], b);
    EXPECT_EQ(ListedBeams(), JointBeamsAtTop(b));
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
    // The flag of each column is the silent check's verdict; the beam ends
    // marked are those at the failing joints.
    int failing = 0;
    std::set<std::int32_t> marked;
    for (std::int32_t i = 1; i <= columns; ++i) {
        std::int32_t mode = -1;
        JointShearCheck(i, mode);
        VM c;
        rt::Get(model::ColumnFileNo, i, c);
        if (c.Get(VM::PanelLink) >= 1) mode = 0;
        EXPECT_EQ((smx1[i - 1][179] & 2) != 0, mode == 1) << i;
        failing += mode == 1;
        if (mode == 1)
            for (std::int32_t b : BeamsAtTop(i, false)) marked.insert(b);
    }
    EXPECT_GT(failing, 0);
    for (std::int32_t b : marked) EXPECT_NE((kmx1[b - 1][185] | kmx1[b - 1][187]) & 8, 0) << b;
}

// A wall-like column, a hollow circular column and a polygon jacket.
class VarietyJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

TEST_F(VarietyJointsOnDemo, AWallGetsOnlyItsMessageAndACircleItsOwnPicture) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    std::int32_t wall = 0, circle = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (wall == 0 && r.Get(VM::WallDirection) > 0) wall = i;
        if (circle == 0 && r.Get(VM::WallDirection) == 0 && ColumnSectionKindOf(i) == 2 && !BeamsAtTop(i, false).empty())
            circle = i;
    }
    ASSERT_GT(wall, 0);
    for (std::int32_t m : {-1, 1, -2}) {
        std::int32_t mode = m;
        JointShearCheck(wall, mode);
        EXPECT_EQ(mode, 0);
    }
    const std::string w = Sheet(wall);
    EXPECT_NE(w.find("Only the columns are surrounded by column confinement control."), std::string::npos) << w;
    EXPECT_EQ(w.find("BEAM GROUP"), std::string::npos) << w;
    ASSERT_GT(circle, 0);
    gui::DrawRecorder rec;
    window->EKR[1].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberNumber = circle;
    RunCommand(30);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    // The background of a circular column, then the first frame of the joint.
    const auto blits = rec.OfKind(gui::DrawKind::Blit);
    ASSERT_GE(blits.size(), 2u);
    EXPECT_EQ(blits[0].coords[0], 700);
    EXPECT_EQ(blits[0].coords[2], DetailPicture("Picture1", 10).width());
    EXPECT_EQ(blits[1].coords[0], 640);
    std::string texts;
    for (const std::string& t : rec.Texts()) texts += t + "\n";
    EXPECT_NE(texts.find("hc="), std::string::npos) << texts;
    EXPECT_NE(texts.find("BEAM GROUP"), std::string::npos) << texts;
}

TEST_F(JointShearOnDemo, CommandThirtyDrawsTheSheetsOfConfinedUnconfinedAndBasementJoints) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4), edge = ColumnWith(3), basement = ColumnWith(4, true);
    ASSERT_GT(interior, 0);
    ASSERT_GT(edge, 0);
    ASSERT_GT(basement, 0);
    // The demo's 30 cm columns fail under the 0.6 of TDY 2007: the sheet
    // stores the failing state once and the animation ends in the collapse.
    const std::string a = Sheet(interior);
    VR r;
    rt::Get(model::VerticalRebarFileNo, interior, r);
    EXPECT_EQ(r.Get(VR::CheckFlags) & 2, 2);
    EXPECT_EQ(MainEvents.JointCheckFlags & 2, 2);
    EXPECT_EQ(MainState.AnimationKind, 2);
    const std::string b = Sheet(edge), c = Sheet(basement);
    EXPECT_NE(a.find("COLUMN-BEAM CONNECTION SHEAR SAFETY CHECK"), std::string::npos) << a;
    EXPECT_NE(a.find("CONFINED"), std::string::npos) << a;
    EXPECT_EQ(a.find("NOT CONFINED"), std::string::npos) << a;
    EXPECT_NE(a.find("INCREASE SIZE "), std::string::npos) << a;
    EXPECT_NE(a.find("IF COLUMN or BEAM DON'T ENLARGEMENT, "), std::string::npos) << a;
    EXPECT_NE(a.find("(TDY 2007)"), std::string::npos) << a;
    EXPECT_NE(b.find("NOT CONFINED"), std::string::npos) << b;
    EXPECT_NE(c.find("size Ok."), std::string::npos) << c;
    EXPECT_EQ(c.find("INCREASE SIZE"), std::string::npos) << c;
    EXPECT_NE(c.find(" Basement story is low ductility class"), std::string::npos) << c;
    for (const std::string* s : {&a, &b, &c}) {
        EXPECT_NE(s->find("X dir."), std::string::npos) << *s;
        EXPECT_NE(s->find("BEAM GROUP "), std::string::npos) << *s;
    }
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_sheet_en.txt",
                                      a + b + c);
}

// The check of a capacity pass (result -2) judges the joint without drawing:
// the open sheet's picture gets no text from it, while the sheet's own
// check on the same picture draws its values.
TEST_F(JointShearOnDemo, TheCapacityPassChecksWithoutDrawing) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4), edge = ColumnWith(3);
    ASSERT_GT(interior, 0);
    ASSERT_GT(edge, 0);
    Sheet(interior);
    ASSERT_EQ(CurrentResultPicture(), &window->EKR[1].Surface());
    for (const std::int32_t column : {interior, edge}) {
        gui::DrawRecorder rec;
        window->EKR[1].Surface().AttachRecorder(&rec);
        std::int32_t result = -2;
        JointShearCheck(column, result);
        window->EKR[1].Surface().AttachRecorder(nullptr);
        EXPECT_TRUE(rec.Texts().empty()) << column << ": " << rec.Texts().front();
        EXPECT_EQ(ListedBeams().size(), BeamsAtTop(column).size()) << column;
    }
    gui::DrawRecorder shown;
    window->EKR[1].Surface().AttachRecorder(&shown);
    std::int32_t drawn = 0;
    JointShearCheck(interior, drawn);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    EXPECT_FALSE(shown.Texts().empty());
}

// With the existing bars in use the joint of an existing building is weighed
// with its concrete's own strength: under TDY 2007 the interior joint's
// Vmax = 0.6 x 30 x 30 x 250 / 1000 = 135.00 t instead of the design fcd's
// 0.6 x 30 x 30 x 166.67 / 1000 = 90.00 t, so its Ve of 118.10 t holds. The
// check stores nothing in ".SMX" then and gives its verdict to the reports.
TEST_F(JointShearOnDemo, AnExistingBuildingsJointTakesItsConcreteWithoutTheMaterialFactor) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    ASSERT_EQ(Model.ColumnTable[interior].MaterialNumber, 0);
    const std::string design = Sheet(interior);
    EXPECT_NE(design.find("   90.00\n  118.10 >Vmax"), std::string::npos) << design;

    const auto bit1 = Model.OptionBit1, bit16 = Model.OptionBit16;
    Model.OptionBit1 = 1;
    Model.OptionBit16 = 1;
    VR before, after;
    rt::Get(model::VerticalRebarFileNo, interior, before);
    const std::string existing = Sheet(interior);
    EXPECT_NE(existing.find("  135.00\n  118.10 <Vmax"), std::string::npos) << existing;
    std::int32_t mode = -2;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 1);
    rt::Get(model::VerticalRebarFileNo, interior, after);
    EXPECT_TRUE(std::equal(before.bytes().begin(), before.bytes().end(), after.bytes().begin()));
    Model.OptionBit1 = bit1;
    Model.OptionBit16 = bit16;
}

TEST_F(JointShearOnDemo, AFailingJointMarksItsBeamsAndAHoldingOneClearsThem) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    VM col;
    rt::Get(model::ColumnFileNo, interior, col);
    auto marks = [&]() {
        int n = 0;
        for (std::int32_t beam : BeamsAtTop(interior, false)) {
            KR k;
            rt::Get(model::BeamRebarFileNo, beam, k);
            const bool atStart = model::PreparedMembers.Beams[beam].StartNode == col.Get(VM::TopJoint);
            n += (k.Get(atStart ? KR::RedistributionFlagsLeft : KR::RedistributionFlagsRight) & 8) != 0;
        }
        return n;
    };
    std::int32_t mode = -1;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(marks(), 4);
    // With a joint factor of 2 the joint holds: no marks, the sheet clears
    // the stored state once and shows the verdict without the advice.
    LoadJointShearOptions();
    JointShear.Options.FactorConfined = JointShear.Options.FactorUnconfined = 2;
    mode = 1;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(marks(), 0);
    VR r;
    rt::Get(model::VerticalRebarFileNo, interior, r);
    r.Set(VR::CheckFlags, static_cast<std::int16_t>(r.Get(VR::CheckFlags) | 2));
    rt::Put(model::VerticalRebarFileNo, interior, r);
    mode = 2;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 1);  // the stored state changed
    rt::Get(model::VerticalRebarFileNo, interior, r);
    EXPECT_EQ(r.Get(VR::CheckFlags) & 2, 0);
    mode = 2;
    JointShearCheck(interior, mode);
    EXPECT_EQ(mode, 0);  // and stays
    const std::string s = Sheet(interior);
    EXPECT_NE(s.find("size Ok."), std::string::npos) << s;
    EXPECT_EQ(s.find("IF COLUMN or BEAM"), std::string::npos) << s;
    EXPECT_EQ(MainEvents.JointCheckFlags & 2, 0);
    // A basement column never fails silently.
    VM c;
    JointShear.Options.FactorConfined = JointShear.Options.FactorUnconfined = 0.01;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, c);
        if (c.Get(VM::WallDirection) != 0) continue;
        if (StoreyLevelOf(ColumnStoreyOf(i)) >= std::min(Model.SeismicLoadLevel, Model.Setting7_6) + 0.5) continue;
        mode = -1;
        JointShearCheck(i, mode);
        EXPECT_EQ(mode, 0) << i;
    }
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
    const std::int32_t basement = ColumnWith(4, true);
    ASSERT_GT(basement, 0);
    const std::string a = Sheet(interior);
    EXPECT_NE(a.find("EUROCODE 1998-1-3"), std::string::npos) << a;
    EXPECT_EQ(a.find("CONFINED"), std::string::npos) << a;
    const std::string b = Sheet(basement);
    EXPECT_NE(b.find("  Basement"), std::string::npos) << b;
    EXPECT_NE(b.find(" Basement story is low ductility class"), std::string::npos) << b;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/joint_shear_eurocode_en.txt",
                                      a + b);
}

TEST_F(JointShearOnDemo, TheColumnShearIsTheSmallerOfTheColumnsBelowAndAbove) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    VM own, above;
    rt::Get(model::ColumnFileNo, interior, own);
    const std::int32_t a = own.Get(VM::MemberAbove);
    rt::Get(model::ColumnFileNo, a, above);
    // Below: the smaller X earthquake shear 3, Y 2; above: 5 and 1.5.
    own.Set(VM::ShearX, 9, 3.0f);
    own.Set(VM::ShearX, 10, -4.0f);
    own.Set(VM::ShearY, 11, -2.0f);
    own.Set(VM::ShearY, 12, 7.0f);
    above.Set(VM::ShearX, 9, 5.0f);
    above.Set(VM::ShearX, 10, 6.0f);
    above.Set(VM::ShearY, 11, 1.5f);
    above.Set(VM::ShearY, 12, -9.0f);
    rt::Put(model::ColumnFileNo, interior, own);
    rt::Put(model::ColumnFileNo, a, above);
    const std::string s = Sheet(interior);
    EXPECT_NE(s.find("Vcol=   3.0"), std::string::npos) << s;
    EXPECT_NE(s.find("Vcol=   1.5"), std::string::npos) << s;
    // 1.25 fyk As = 118.11 at this joint (As = 22.49 cm²), less the column shear.
    EXPECT_NE(s.find("  115.11 >Vmax"), std::string::npos) << s;
    EXPECT_NE(s.find("  116.61 >Vmax"), std::string::npos) << s;
}

// While the capacity report of the designed bars writes its files, an
// existing building's joint takes the column shears of ".GKO" (the larger of
// each direction's two, the smaller of the columns below and above); the
// other assessments and a check outside the run take the analysis shears.
TEST_F(JointShearOnDemo, TheDesignedBarsCapacityRunTakesTheColumnShearsOfItsCapacityFile) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    VM own, above;
    rt::Get(model::ColumnFileNo, interior, own);
    const std::int32_t a = own.Get(VM::MemberAbove);
    rt::Get(model::ColumnFileNo, a, above);
    own.Set(VM::ShearX, 9, 3.0f);
    own.Set(VM::ShearX, 10, -4.0f);
    own.Set(VM::ShearY, 11, -2.0f);
    own.Set(VM::ShearY, 12, 7.0f);
    above.Set(VM::ShearX, 9, 5.0f);
    above.Set(VM::ShearX, 10, 6.0f);
    above.Set(VM::ShearY, 11, 1.5f);
    above.Set(VM::ShearY, 12, -9.0f);
    rt::Put(model::ColumnFileNo, interior, own);
    rt::Put(model::ColumnFileNo, a, above);

    const auto bit1 = Model.OptionBit1, bit16 = Model.OptionBit16;
    Model.OptionBit1 = 1;
    Model.OptionBit16 = 1;
    OpenCapacityFilesForWriting();
    using CR = model::MemberCapacityRecord;
    auto capacityShears = [](std::int32_t column, float x1, float x2, float y1, float y2) {
        CR r;
        r.Set(model::CapacityValue(CR::CapacityShear, 1), x1);
        r.Set(model::CapacityValue(CR::CapacityShear, 2), x2);
        r.Set(model::CapacityValue(CR::CapacityShear, 3), y1);
        r.Set(model::CapacityValue(CR::CapacityShear, 4), y2);
        rt::Put(model::CapacityColumnFileNo, column, r);
    };
    // X: max(7, 5) below, max(8, 1) above -> 7; Y: 2.5 below, 6 above -> 2.5.
    capacityShears(interior, -7.0f, 5.0f, 2.5f, -1.0f);
    capacityShears(a, 8.0f, 1.0f, -6.0f, 4.0f);

    struct Case {
        std::uint8_t kind;
        std::int32_t filesOpen;
        const char* vx;
        const char* vy;
    };
    for (const Case& c : {Case{1, 1, "Vcol=   7.0", "Vcol=   2.5"}, Case{2, 1, "Vcol=   3.0", "Vcol=   1.5"},
                          Case{3, 1, "Vcol=   3.0", "Vcol=   1.5"}, Case{1, 0, "Vcol=   3.0", "Vcol=   1.5"}}) {
        Capacity.AssessmentKind = c.kind;
        Capacity.CapacityFilesOpen = c.filesOpen;
        const std::string s = Sheet(interior);
        EXPECT_NE(s.find(c.vx), std::string::npos) << int(c.kind) << " " << c.filesOpen << "\n" << s;
        EXPECT_NE(s.find(c.vy), std::string::npos) << int(c.kind) << " " << c.filesOpen << "\n" << s;
    }
    Capacity = CapacityState{};
    Model.OptionBit1 = bit1;
    Model.OptionBit16 = bit16;
}

class ExistingJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
};

// Once the capacity report weighs the existing bars, every beam at the joint
// takes its surveyed bars, also a beam of the project's own concrete; before
// that such a beam keeps its designed bars.
TEST_F(ExistingJointsOnDemo, TheExistingBarsAssessmentTakesTheSurveyedBarsOfEveryBeam) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(ResultFiles.ExistingRebarMode, 1);
    const auto bit1 = Model.OptionBit1, bit16 = Model.OptionBit16;
    Model.OptionBit1 = 1;
    Model.OptionBit16 = 1;
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1280;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    const std::vector<std::int32_t> beams = BeamsAtTop(interior, false);
    for (std::int32_t b : beams) ASSERT_NE(Model.BeamTable[b].MaterialNumber, 0) << b << " of " << beams.size();
    const std::string surveyed = Sheet(interior);
    for (std::int32_t b : beams) Model.BeamTable[b].MaterialNumber = 0;
    Capacity.AssessmentKind = 1;
    const std::string designed = Sheet(interior);
    EXPECT_NE(designed, surveyed);
    for (std::uint8_t kind : {2, 3}) {
        Capacity.AssessmentKind = kind;
        EXPECT_EQ(Sheet(interior), surveyed) << int(kind);
    }
    Capacity = CapacityState{};
    Model.OptionBit1 = bit1;
    Model.OptionBit16 = bit16;
}

// The capacity report sets the kind of assessment its joint checks make.
TEST_F(JointShearOnDemo, TheCapacityReportSetsItsAssessmentKind) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    for (const auto& [mode, kind] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{-2, 3}}) {
        ShowCapacityReport(mode);
        EXPECT_EQ(Capacity.AssessmentKind, kind) << mode;
    }
    Capacity = CapacityState{};
}

TEST_F(JointShearOnDemo, TheYieldTableTakesTheBeamsEndMoments) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    LoadJointShearOptions();
    JointShear.Options.BeamYieldOption = 3;
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1600;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    // The last beam at the joint gets an earthquake moment at its joint end
    // that its bars cannot carry below the yield strength.
    VM top;
    rt::Get(model::ColumnFileNo, interior, top);
    const std::int32_t strong = BeamsAtTop(interior, false).back();
    BR br;
    rt::Get(model::BeamFileNo, strong, br);
    const bool strongAtStart = model::PreparedMembers.Beams[strong].StartNode == top.Get(VM::TopJoint);
    br.Set(strongAtStart ? BR::LeftMoment : BR::RightMoment, 9, 40.0f);
    rt::Put(model::BeamFileNo, strong, br);
    const std::string s = Sheet(interior);
    EXPECT_NE(s.find(" > "), std::string::npos) << s;
    EXPECT_NE(s.find(" < "), std::string::npos) << s;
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

// Option value 2: the bars of a beam of type 0 count with fyk whatever their
// stress, and the yield table says so; value 3 weighs them by their stress.
TEST_F(JointShearOnDemo, TheSecondYieldOptionTakesFykForTheBeamsOfTypeZero) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1600;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    int plain = 0;
    BR r;
    const std::vector<std::int32_t> beams = BeamsAtTop(interior, false);
    for (std::int32_t b : beams) {
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::EndCondition) == 0) ++plain;
    }
    ASSERT_GT(plain, 0);
    LoadJointShearOptions();
    JointShear.Options.BeamYieldOption = 2;
    const std::string two = Sheet(interior);
    const std::string fyk = "                fy=" + common::FieldNum(
        engineering::JointBeamSteelStrength(model::Model.BeamTable[BeamsAtTop(interior, false).front()].MaterialNumber,
                                            engineering::ViewerJointBeamStressRules),
        6, 0);
    EXPECT_NE(two.find(fyk), std::string::npos) << two;
    if (plain == static_cast<int>(beams.size())) {
        EXPECT_EQ(two.find(" >> fy="), std::string::npos) << two;
    }
    JointShear.Options.BeamYieldOption = 3;
    const std::string three = Sheet(interior);
    EXPECT_NE(three.find(" >> fy="), std::string::npos) << three;
}

// The one neighbour-bar option of the project: the joint check and the beam
// support bar shares of the viewer both take it.
TEST_F(JointShearOnDemo, TheJointCheckAndTheBeamChecksTakeOneNeighbourBarOption) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    LoadJointShearOptions();
    EXPECT_EQ(JointShear.Options.NeighbourBarOption, model::NeighbourBarOption());
    EXPECT_EQ(BeamChecks.WideNeighbourOption, model::NeighbourBarOption());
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
    // The joint list the marks of the other checks read holds the joint
    // beams only: the cantilever is not among them.
    std::int32_t mode = -1;
    JointShearCheck(column, mode);
    EXPECT_EQ(JointShear.JointBeamList[1], column);
    const std::vector<std::int32_t> listed = ListedBeams();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), cantilever), 0);
    EXPECT_EQ(listed, JointBeamsAtTop(column));
}

// The search through the beam table ends at the first entry without a
// member number, wherever it stands: an unnumbered beam before all the
// joint's beams leaves the joint without beams.
TEST_F(JointShearOnDemo, TheSearchEndsAtTheFirstUnnumberedBeam) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t column = ColumnWith(4);
    ASSERT_GT(column, 0);
    const std::vector<std::int32_t> beams = JointBeamsAtTop(column);
    ASSERT_FALSE(beams.empty());
    const std::int32_t first = *std::min_element(beams.begin(), beams.end());
    ASSERT_GT(first, 1);
    std::int32_t mode = -1;
    JointShearCheck(column, mode);
    EXPECT_EQ(ListedBeams(), beams);
    Model.BeamTable[first - 1].Number = 0;  // not at this joint
    mode = -1;
    JointShearCheck(column, mode);
    EXPECT_EQ(JointShear.JointBeamList[1], column);
    EXPECT_TRUE(ListedBeams().empty());
}

// Polygon columns among the ordinary ones.
class PolygonJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        return s;
    }
};

TEST_F(PolygonJointsOnDemo, EveryColumnIsCheckedWithinItsTables) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    int polygons = 0;
    for (std::int32_t i = 1; i <= Model.ColumnTotal; ++i) {
        std::int32_t mode = -1;
        ASSERT_NO_THROW(JointShearCheck(i, mode)) << i;
        EXPECT_TRUE(mode == 0 || mode == 1) << i;
        if (ColumnSectionKindOf(i) == 3 && !BeamsAtTop(i, false).empty()) {
            ++polygons;
            EXPECT_EQ(ListedBeams(), JointBeamsAtTop(i)) << i;
        }
    }
    EXPECT_GT(polygons, 0);
}

// A nonlinear run with slab strips appended after the ordinary beams, so
// that the second set of the beam records starts after the strips and not
// after the ordinary beams.
class StripJointsOnDemo : public JointShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabStrips = true;
        s.nonlinear = true;
        return s;
    }
};

TEST_F(StripJointsOnDemo, TheYieldCheckOfANonlinearRunTakesTheSecondSetAfterTheStrips) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GT(Model.BeamTotal, Model.BeamCount);
    ASSERT_EQ(Model.Nonlinear, 1);
    common::Language.EnglishFlag = 1;
    MainState.ScreenWidthPx = 1600;
    const std::int32_t interior = ColumnWith(4);
    ASSERT_GT(interior, 0);
    VM col;
    rt::Get(model::ColumnFileNo, interior, col);
    const std::int32_t beam = BeamsAtTop(interior).front();
    const bool atStart = model::PreparedMembers.Beams[beam].StartNode == col.Get(VM::TopJoint);
    const auto f = atStart ? BR::LeftMoment : BR::RightMoment;
    // The second set: one record per line member after all of them, its
    // earthquake end moments those of the nonlinear run.
    BR own, second;
    rt::Get(model::BeamFileNo, beam, own);
    rt::Get(model::BeamFileNo, Model.BeamTotal + beam, second);
    for (int k = 9; k <= 12; ++k) second.Set(f, k, 0.0f);
    second.Set(f, 11, -7.5f);
    rt::Put(model::BeamFileNo, Model.BeamTotal + beam, second);
    LoadJointShearOptions();
    ASSERT_EQ(JointShear.Options.SecondResultBlock, 1);
    JointShear.Options.BeamYieldOption = 3;
    const double R = Model.BehaviourFactorX, S = JointShear.Options.VerticalSeismicFactor;
    const double mg = own.Get(f, 1), mq = own.Get(f, 2);
    // Top Md = |Mg + Mq| + R |Meq| + 2/3 S |Mg|, with |Meq| = 7.5 from the second set.
    const double md = std::fabs(mg + mq) + R * 7.5 + 2.0 / 3.0 * S * std::fabs(mg);
    const std::string s = Sheet(interior);
    EXPECT_NE(s.find(common::FieldNum(md, 6, 2)), std::string::npos) << md << "\n" << s;
    // A linear run takes the earthquake moments of the beam's own record.
    Model.Nonlinear = 0;
    LoadJointShearOptions();
    JointShear.Options.BeamYieldOption = 3;
    double meq = 0;
    for (int k = 9; k <= 12; ++k) meq = std::max(meq, std::fabs(static_cast<double>(own.Get(f, k))));
    const double plain = std::fabs(mg + mq) + R * meq + 2.0 / 3.0 * S * std::fabs(mg);
    const std::string t = Sheet(interior);
    EXPECT_NE(t.find(common::FieldNum(plain, 6, 2)), std::string::npos) << plain << "\n" << t;
}

}  // namespace
}  // namespace virmon::test
