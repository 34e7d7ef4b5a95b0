// The column-beam connection shear chapter on the demo project, to the text
// file and the graphic page file, checked against golden files reviewed by
// hand; the limit and verdict rule on the worked cases; the steps on small
// joints.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_chapter.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_paths.h"
#include "dralip/startup/project_values.h"
#include "engineering/joints/joint_shear_limit.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "platform/rt/strings.h"
#include "dralip/engine/print_state.h"
#include "joints_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/working_folder.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using joints::JointColumn;

// A joint with the given class counts, widths and steel, for the verdict.
JointColumn Joint(int nX, int nY, bool confined) {
    JointColumn c;
    c.column = 1;
    c.kind = 1;
    c.bx = 50;
    c.by = 50;
    c.countX = nX;
    c.countY = nY;
    c.beams.assign(static_cast<std::size_t>(nX + nY + 1), joints::JointListBeam{});
    c.groups.assign(1, joints::BeamGroup{});
    c.confined = confined;
    c.jointWidth1X = c.jointWidth1Y = 40;
    c.jointWidth2X = c.jointWidth2Y = 40;
    c.fck = 250;
    c.fcd = 250 / 1.5;
    c.fyk = c.fyd = 4200;
    c.k = 0.00125 * 4200;
    return c;
}

class JointShearVerdictTest : public ::testing::Test {
protected:
    void SetUp() override { joints::JointShearRun = joints::JointShearOptions{}; }
};

TEST_F(JointShearVerdictTest, LimitsOfTheCodes) {
    struct Case {
        int code, nX, nY;
        bool confined;
        double VmaxX, VmaxY;
        const char* explanation;
    };
    const Case cases[] = {
        // TBDY 2018, confined: 1.7 x 40 x 50 x sqrt(25) / 100 = 170 t.
        {6, 2, 2, true, 170, 170, "V=1.7·bj·hc·ûfck"},
        {6, 1, 1, false, 100, 100, "V=1.0·bj·hc·ûfck"},
        // IBC 2015, unconfined with two X beams and one Y beam: 1.2 both ways.
        {8, 2, 1, false, 120, 120, "V=1.2·bj·hc·ûfck"},
        {8, 1, 1, false, 100, 100, "V=1.0·bj·hc·ûfck"},
        // UBC 97: two X beams and one Y beam (not confined): 4.0 and 3.2.
        {3, 2, 1, false, 4.0 * 40 * 50 * std::sqrt(250.0) / 1000, 3.2 * 40 * 50 * std::sqrt(250.0) / 1000, "V=4.0·bj·hc·ûfc'"},
        // IRAN 2018 with one beam: 0.72, the explanation keeps 0.9.
        {7, 1, 0, false, 0.72 * 40 * 50 * 10.197 * 5 / 1000, 0, "V=0.9·bj·hc·ûfc'"},
        // TDY 2007 with the factors 0.60 and 0.45.
        {5, 2, 2, true, 0.6 * 40 * 50 * (250 / 1.5) / 1000, 0.6 * 40 * 50 * (250 / 1.5) / 1000, "V=0.6·bj·hc·fcd"},
        {5, 1, 1, false, 0.45 * 40 * 50 * (250 / 1.5) / 1000, 0.45 * 40 * 50 * (250 / 1.5) / 1000, "V=0.45·bj·hc·fcd"},
    };
    for (const Case& k : cases) {
        joints::JointShearRun.code = k.code;
        JointColumn c = Joint(k.nX, k.nY, k.confined);
        joints::JointShearVerdict(c, 0, 0, 10);
        EXPECT_NEAR(c.VmaxX, k.VmaxX, 1e-9) << k.code;
        EXPECT_NEAR(c.VmaxY, k.VmaxY, 1e-9) << k.code;
        EXPECT_EQ(c.explanation, k.explanation) << k.code;
    }
}

TEST_F(JointShearVerdictTest, EurocodeHoldsTheAxialRatio) {
    const double eta = engineering::EurocodeJointEta(300);
    EXPECT_NEAR(eta, 0.528, 1e-12);
    EXPECT_NEAR(engineering::EurocodeJointAxialRatio(0.6 * 1000 * 200 / 1000, 1000, 200, eta), 0.999 * 0.528, 1e-12);
    EXPECT_EQ(engineering::EurocodeJointAxialRatio(10, 0, 200, eta), 0);
}

TEST_F(JointShearVerdictTest, DemandSignsAndVerdict) {
    joints::JointShearRun.code = 6;
    common::Language.EnglishFlag = 1;
    JointColumn c = Joint(2, 2, true);
    c.steelSumX = 40;  // Ve = 1.25 x 4200 x 40 / 1000 - 2 = 208 t, above 170
    c.steelSumY = 10;
    c.columnShearX = 2;
    joints::JointShearVerdict(c, 0, 0, 10);
    EXPECT_NEAR(c.VeX, 208, 1e-9);
    EXPECT_EQ(c.signX, " >");
    EXPECT_EQ(c.signY, " <");
    EXPECT_EQ(c.verdict, "INCREASE SIZE ");
    // A joint without beams: Ve = Vmax = 0, " <", the verdict passes; the
    // widths fall back to the column sizes.
    JointColumn none = Joint(0, 0, false);
    none.jointWidth1X = none.jointWidth1Y = 1000;
    joints::JointShearVerdict(none, 0, 0, 10);
    EXPECT_EQ(none.VeX, 0);
    EXPECT_EQ(none.VmaxY, 0);
    EXPECT_EQ(none.signX, " <");
    EXPECT_EQ(none.verdict, " \xF2");
    EXPECT_EQ(none.bjX, 50);
    common::Language.EnglishFlag = 0;
}

// The entry face of a rectangle and of a circle on the worked cases: the
// beam comes down in −Y into the column's lower face.
TEST(JointBeamFaceGeometry, RectangleAndCircle) {
    model::BeamEntry saved = model::Model.BeamTable[1];
    model::Model.BeamTable[1] = model::BeamEntry{};
    model::Model.BeamTable[1].Width = 30;
    struct Case {
        int kind;
        double faceWidth, lineX, d1, d2;
    };
    const Case cases[] = {
        // A 40 cm face, the line through its middle: 0.20 and 0.20.
        {1, 0.40, 0.20, 0.20, 0.20},
        // The same face, the line 5 cm from a corner: 0.05 raised to hw.
        {1, 0.40, 0.05, 0.15, 0.35},
        // A 25 cm face: no raise (0.251 < 0.30); the minimum bw/4 = 0.075.
        {1, 0.25, 0.05, 0.075, 0.20},
        // A 60 cm circle, the line 10 cm off its centre.
        {2, 0.60, 0.40, 0.20, 0.40},
    };
    for (const Case& k : cases) {
        JointColumn c;
        c.kind = k.kind;
        c.bx = c.by = k.faceWidth * 100;
        const double w = k.faceWidth, h = k.kind == 1 ? 0.40 : w;
        c.outlineX = {0, w, w, 0, 0};
        c.outlineY = {0, 0, h, h, 0};
        joints::BeamLine line;
        line.Jx = line.Fx = k.lineX;
        line.Jy = h / 2;
        line.Fy = -3;
        line.lineX1 = line.lineX2 = k.lineX;
        line.lineY1 = line.Jy;
        line.lineY2 = line.Fy;
        const joints::FaceResult r = joints::BeamFaceGeometry(c, 1, line, 0);
        EXPECT_NEAR(std::min(r.faceDistance1, r.faceDistance2), std::min(k.d1, k.d2), 1e-6) << k.faceWidth << " " << k.lineX;
        EXPECT_NEAR(std::max(r.faceDistance1, r.faceDistance2), std::max(k.d1, k.d2), 1e-6) << k.faceWidth << " " << k.lineX;
        EXPECT_EQ(r.width, 30);
    }
    // A circle measures the beam's own line, not the line from the near to
    // the far point (which a curved beam set off its axis takes from its
    // offset arc): the axis through the centre gives 0.30 and 0.30 although
    // the near and far points lie 10 cm beside it.
    JointColumn c;
    c.kind = 2;
    c.bx = c.by = 60;
    c.outlineX = {0, 0.6, 0.6, 0, 0};
    c.outlineY = {0, 0, 0.6, 0.6, 0};
    joints::BeamLine line;
    line.Jx = line.Fx = 0.4;
    line.Jy = 0.3;
    line.Fy = -3;
    line.lineX1 = line.lineX2 = 0.3;
    line.lineY1 = 0.3;
    line.lineY2 = -3;
    const joints::FaceResult r = joints::BeamFaceGeometry(c, 1, line, 0);
    EXPECT_NEAR(r.faceDistance1, 0.30, 1e-6);
    EXPECT_NEAR(r.faceDistance2, 0.30, 1e-6);
    model::Model.BeamTable[1] = saved;
}

class GoldenJointShearTest : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = JointsFixture::Spec();
        s.storeys = 3;
        s.baysX = 2;
        s.baysY = 2;
        s.steppedBeams = true;
        return s;
    }
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        StartFlags.HighDuctilityChecks = 1;
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
    std::string Text(const std::string& name) { return testing_support::ReadFile(Print(name)); }
};

TEST_F(GoldenJointShearTest, TurkishTextFile) { ExpectGolden(Print("JS.PRN"), "joint_shear_tr.PRN"); }

TEST_F(GoldenJointShearTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("JS.PRN"), "joint_shear_en.PRN");
}

TEST_F(GoldenJointShearTest, GraphicPageFileWithTheBarForceFigure) {
    joints::JointSettings.CantileverOption = 2;
    ExpectGolden(Print("JS.GPR"), "joint_shear_tr.GPR");
}

TEST_F(GoldenJointShearTest, NewCodeAndBasement) {
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 6;
    model::Options.Value[22][3] = 6;
    model::Model.SeismicLoadLevel = static_cast<float>(model::Model.StoreyTable[1].Level);
    ExpectGolden(Print("TBDY.PRN"), "joint_shear_tbdy_en.PRN");
}

// The other seismic codes: the Eurocode rules (their note, the three formula
// lines and Vmax = (1 or 0.8) x Vr), UBC 97 (two formula lines, the 5.3 / 4.0
// / 3.2 factors), IRAN 2018 (0.72 for a joint of one beam), IBC 2015 and
// ASCE 7 (the unconfined 1.2 of a joint with two beams in a direction) and
// TDY 1997 (its own year in the code note).
TEST_F(GoldenJointShearTest, OtherSeismicCodes) {
    struct Case {
        int code;
        bool english;
        const char* golden;
    };
    for (const Case& k : {Case{2, true, "joint_shear_eurocode_en.PRN"}, Case{3, false, "joint_shear_ubc_tr.PRN"},
                          Case{7, true, "joint_shear_iran_en.PRN"}, Case{8, true, "joint_shear_ibc_en.PRN"},
                          Case{9, true, "joint_shear_asce_en.PRN"}, Case{1, false, "joint_shear_tdy97_tr.PRN"}}) {
        SCOPED_TRACE(k.golden);
        common::Language.EnglishFlag = k.english ? 1 : 0;
        common::Materials.SeismicCodeIndex = k.code;
        model::Options.Value[22][3] = k.code;
        ExpectGolden(Print(k.golden), k.golden);
    }
}

// The cantilever option's notes: 0 leaves the cantilevers out, 1 to 3 take
// them in; only 2 adds the note on the bar force of the non-frame beams.
TEST_F(GoldenJointShearTest, CantileverOptionNotes) {
    common::Language.EnglishFlag = 1;
    const std::string notTaken = " Console beams have not been taken into account in column-beam connection check";
    const std::string taken = " Console beams were taken into account in column-beam connection check";
    const std::string nonFrame = " Reinforcement tensile force resulting from the design moment is taken for non-frame beams.";
    for (int option = 0; option <= 3; ++option) {
        joints::JointSettings.CantileverOption = option;
        const std::string text = Text("CANTILEVER" + std::to_string(option) + ".PRN");
        EXPECT_EQ(text.find(notTaken) != std::string::npos, option == 0) << option;
        EXPECT_EQ(text.find(taken) != std::string::npos, option >= 1) << option;
        EXPECT_EQ(text.find(nonFrame) != std::string::npos, option == 2) << option;
    }
}

// The cantilever option as the project's options file gives it (the sixth
// value of its eighth line): 0 leaves the cantilevers out, 1 to 3 take them
// in, 2 and 3 print the bar-force figure and only 2 the note on the bar
// force of the non-frame beams.
class CantileverOptionOfTheProject : public GoldenJointShearTest, public ::testing::WithParamInterface<int> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenJointShearTest::Spec();
        s.optionValues = "8.6=" + std::to_string(GetParam());
        return s;
    }
};

TEST_P(CantileverOptionOfTheProject, NotesAndFigure) {
    const int option = GetParam();
    ASSERT_EQ(joints::JointSettings.CantileverOption, option);
    common::Language.EnglishFlag = 1;
    // This chapter alone in the job, so that its figure is the job's only picture.
    ClearChapterRegistry();
    RegisterChapter("PrintJointShearCheck", [](double) { joints::PrintJointShearCheck(); });
    const std::string text = Text("CANTILEVER.GPR");
    EXPECT_EQ(text.find(" Console beams have not been taken into account in column-beam connection check") != std::string::npos, option == 0);
    EXPECT_EQ(text.find(" Console beams were taken into account in column-beam connection check") != std::string::npos, option >= 1);
    EXPECT_EQ(text.find(" Reinforcement tensile force resulting from the design moment is taken for non-frame beams.") != std::string::npos,
              option == 2);
    // The picture data the pages carry: the figure's, or none.
    std::size_t data = 0;
    for (std::size_t at = text.find("//GifPicture//#"); at != std::string::npos; at = text.find("//GifPicture//#", at + 1)) {
        const std::size_t from = text.find('\n', at) + 1, to = text.find("//EndOffGifPicture//#", at);
        data += to - from;
    }
    EXPECT_EQ(data > 1000, option >= 2) << data;
}

INSTANTIATE_TEST_SUITE_P(Demo, CantileverOptionOfTheProject, ::testing::Values(0, 1, 2, 3));

// The storeys not chosen for printing and, with the symmetric printing on,
// the columns beyond the symmetry axis get no row and no separator of their
// own: no two separators follow each other on the pages.
TEST_F(GoldenJointShearTest, TheStoreyChoiceAndTheSymmetricPrintingLeaveColumnsOut) {
    const model::ProjectModel& m = model::Model;
    common::Language.EnglishFlag = 1;
    const auto chapter = [] { joints::PrintJointShearCheck(); };
    const auto printed = [&](const std::string& text, std::int32_t c) {
        const std::string label = "\xA1" + common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor);
        return text.find(label + " ") != std::string::npos;
    };
    const auto noDoubleRule = [](const std::string& text) {
        std::string previous, line;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            line = rt::Trim(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            // The page items' texts; their position lines between them.
            const bool position = !line.empty() && (std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '-');
            if (!position) {
                if (!line.empty() && line[0] == '\xC3' && line == previous) return false;
                previous = line;
            }
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return true;
    };
    const std::int32_t divisor = m.ColumnDivisor;
    Engine.StoreyPrintFlags[2] = 0;
    const std::string chosen = PrintGraphic(chapter);
    Engine.StoreyPrintFlags[2] = 1;
    int second = 0, third = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const std::int32_t s = m.ColumnTable[c].Number / divisor;
        if (s == 2) {
            EXPECT_FALSE(printed(chosen, c)) << c;
            ++second;
        }
        if (s == 3 && printed(chosen, c)) ++third;
    }
    EXPECT_GT(second, 0);
    EXPECT_GT(third, 0);
    EXPECT_TRUE(noDoubleRule(chosen));
    // The middle axis along X as the symmetry axis.
    Engine.SymmetryOption = 1;
    model::Model.Symmetry1 = 2;
    const double p = common::Axes.XAxisTable[2].Coefficient2;
    const std::string half = PrintGraphic(chapter);
    int beyond = 0, before = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const model::NodeEntry& node = m.NodeTable[m.ColumnTable[c].Number % divisor];
        if (common::AxisCrossX(node.XAxisId, node.YAxisId) > p + 1e-6) {
            EXPECT_FALSE(printed(half, c)) << c;
            ++beyond;
        } else if (printed(half, c)) {
            ++before;
        }
    }
    EXPECT_GT(beyond, 0);
    EXPECT_GT(before, 0);
    EXPECT_NE(half.find("\n\xC3\xC4"), std::string::npos);
    EXPECT_TRUE(noDoubleRule(half));
    Engine.SymmetryOption = 0;
    model::Model.Symmetry1 = 0;
}

// Every row is 107 characters; the joints of the demo have beams in both
// directions, and every column gets afresh what it keeps.
TEST_F(GoldenJointShearTest, RowsOfEveryColumn) {
    joints::LoadJointShearRun();
    int checked = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        const JointColumn j = joints::CheckJointColumn(c);
        for (const std::string& row : joints::JointShearRows(j)) {
            EXPECT_EQ(row.size(), 107u) << c << " [" << row << "]";
        }
        if (j.countX > 0 && j.countY > 0) ++checked;
        EXPECT_GE(j.bx, 0);
    }
    EXPECT_GT(checked, 0);
}

// The weak-direction bits are the column table's wall mark, not the
// record's: a column the table marks as a wall in X (value 2) or Y (value 1)
// takes no beam of that direction into its joint, so that direction has no
// demand; the record of the column is left as it is.
TEST_F(GoldenJointShearTest, WeakDirectionBitsComeFromTheColumnTable) {
    joints::LoadJointShearRun();
    std::int32_t column = 0;
    JointColumn plain;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal && column == 0; ++c) {
        plain = joints::CheckJointColumn(c);
        if (plain.countX > 0 && plain.countY > 0 && plain.VeX > 0 && plain.VeY > 0 && joints::JointShearRows(plain).size() == 2) column = c;
    }
    ASSERT_GT(column, 0);
    model::ColumnDerived& table = model::PreparedMembers.Columns[column];
    const std::int16_t saved = table.WallDirection;
    struct Case {
        std::int16_t bits;
        bool xBeams, yBeams;
    };
    for (const Case k : {Case{2, false, true}, Case{1, true, false}, Case{3, false, false}}) {
        table.WallDirection = k.bits;
        const JointColumn c = joints::CheckJointColumn(column);
        EXPECT_EQ(c.countX > 0, k.xBeams) << k.bits;
        EXPECT_EQ(c.countY > 0, k.yBeams) << k.bits;
        if (!k.xBeams) {
            EXPECT_EQ(c.VeX, 0) << k.bits;
            EXPECT_EQ(c.VmaxX, 0) << k.bits;
        } else {
            EXPECT_NEAR(c.VeX, plain.VeX, 1e-9) << k.bits;
        }
        if (!k.yBeams) {
            EXPECT_EQ(c.VeY, 0) << k.bits;
        }
        EXPECT_FALSE(c.weakX || c.weakY) << k.bits;
    }
    table.WallDirection = saved;
    // A failing weak direction prints its row without numbers.
    JointColumn failing = joints::CheckJointColumn(column);
    failing.weakX = true;
    const std::vector<std::string> rows = joints::JointShearRows(failing);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].find("Perde zayif yonu"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[0].size(), 107u);
    EXPECT_EQ(rows[1].find("Perde zayif yonu"), std::string::npos) << rows[1];
}

// A column turned by 45 degrees among beams along the plan axes sees its
// four beams at 45, 135, 225 and 315 degrees: a diagonal joint, whose frame
// turns 45 degrees further (so the beams are again along and across it),
// both reference levels the higher one and the outline built again turned
// back onto the plan axes; turned by 30 degrees the joint is not diagonal.
TEST_F(GoldenJointShearTest, AColumnTurnedByHalfARightAngleMakesADiagonalJoint) {
    joints::LoadJointShearRun();
    const model::ProjectModel& m = model::Model;
    std::int32_t column = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        const JointColumn j = joints::CheckJointColumn(c);
        if (j.kind == 1 && j.countX == 2 && j.countY == 2 && j.bx == j.by && !j.diagonal) column = c;
    }
    ASSERT_GT(column, 0);
    const JointColumn plain = joints::CheckJointColumn(column);
    model::NodeEntry& node = model::Model.NodeTable[plain.position];
    const float saved = node.Angle;
    node.Angle = 45;
    const JointColumn turned = joints::CheckJointColumn(column);
    EXPECT_TRUE(turned.diagonal);
    EXPECT_DOUBLE_EQ(turned.frameAngle, 90);
    EXPECT_EQ(turned.referenceTopX, turned.referenceTopY);
    EXPECT_EQ(turned.countX, 2);
    EXPECT_EQ(turned.countY, 2);
    // The outline lies on the plan axes again: its corners pairwise share x or y.
    ASSERT_EQ(turned.outlineX.size(), 5u);
    for (std::size_t k = 0; k < 4; ++k) {
        const bool alongX = std::fabs(turned.outlineY[k] - turned.outlineY[k + 1]) < 1e-9;
        const bool alongY = std::fabs(turned.outlineX[k] - turned.outlineX[k + 1]) < 1e-9;
        EXPECT_TRUE(alongX || alongY) << k;
    }
    node.Angle = 30;
    EXPECT_FALSE(joints::CheckJointColumn(column).diagonal);
    node.Angle = saved;
}

// The storey height of the joint: the member's top level down to the top
// level of the member below, each taken from its record, a top level of 0
// standing for the member's storey level; never below 0.5 m; to the mm with
// a half going to the even mm (2.5625 m is 2.562, 3.1875 m is 3.188).
TEST_F(GoldenJointShearTest, StoreyHeightFromTheRecordsTopLevels) {
    using VM = model::VerticalMemberRecord;
    joints::LoadJointShearRun();
    const model::ProjectModel& m = model::Model;
    VM r;
    std::int32_t column = 0, below = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(VM::MemberBelow) >= 1 && r.Get(VM::WallDirection) == 0) column = c, below = r.Get(VM::MemberBelow);
    }
    ASSERT_GT(column, 0);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    const double upper = m.StoreyTable[m.ColumnTable[column].Number / divisor].Level;
    const double lower = m.StoreyTable[m.ColumnTable[below].Number / divisor].Level;
    ASSERT_GT(upper - lower, 1.0);
    VM own, down;
    rt::Get(model::ColumnFileNo, column, own);
    rt::Get(model::ColumnFileNo, below, down);
    struct Case {
        double top, belowTop, h;  // the records' top levels (0 not given), the height
    };
    const Case cases[] = {
        {0, 0, upper - lower},
        {upper - 0.4, 0, upper - 0.4 - lower},
        {0, lower + 0.25, upper - lower - 0.25},
        {lower + 0.3, lower, 0.5},
        {lower + 2.5625, lower, 2.562},
        {lower + 3.1875, lower, 3.188},
    };
    // The half-millimetre cases need levels exact in binary.
    ASSERT_EQ(lower, std::floor(lower));
    for (const Case& k : cases) {
        VM a = own, b = down;
        a.Set(VM::BaseValue, static_cast<float>(k.top));
        b.Set(VM::BaseValue, static_cast<float>(k.belowTop));
        rt::Put(model::ColumnFileNo, column, a);
        rt::Put(model::ColumnFileNo, below, b);
        EXPECT_NEAR(joints::CheckJointColumn(column).h, std::round(k.h * 1000) / 1000, 1e-6) << k.top << " " << k.belowTop;
    }
    rt::Put(model::ColumnFileNo, column, own);
    rt::Put(model::ColumnFileNo, below, down);
}

// The end zone of a wall panel is told by the column table (the wall-panel
// beams with an end at the column), not by the column's record: such a
// column above the basement prints its one "Panel end zone" row. Once its
// record names the panel's wall (as the demo's panel-end variant writes it),
// it is a member of the wall and prints no row at all.
std::int32_t PanelEndColumnAboveTheBasement() {
    const model::ProjectModel& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const double level = m.StoreyTable[m.ColumnTable[c].Number / divisor].Level;
        const bool basement = level < m.SeismicLoadLevel + 0.5 && level < m.Setting7_6 + 0.5;
        if (model::PanelEndCountOf(c) > 0 && model::PreparedMembers.Columns[c].WallDirection == 0 && !basement) return c;
    }
    return 0;
}

std::string PanelRowLabel(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    return "\xA1" + common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[column].Number, m.ColumnDivisor).substr(0, 5);
}

TEST_F(GoldenJointShearTest, APanelEndZoneByTheColumnTablePrintsItsOneRow) {
    using VM = model::VerticalMemberRecord;
    common::Language.EnglishFlag = 1;
    joints::LoadJointShearRun();
    const std::int32_t column = PanelEndColumnAboveTheBasement();
    ASSERT_GT(column, 0);
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    ASSERT_EQ(r.Get(VM::PanelLink), 0);
    const std::vector<std::string> rows = joints::JointShearRows(joints::CheckJointColumn(column));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find(" Panel end zone   \xA1                \xA1"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[0].size(), 107u);
    EXPECT_NE(Text("PANEL.PRN").find(PanelRowLabel(column) + "    \xA1"), std::string::npos);
}

class GoldenJointShearPanelWallsTest : public GoldenJointShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenJointShearTest::Spec();
        s.panelEndColumns = true;
        return s;
    }
};

TEST_F(GoldenJointShearPanelWallsTest, AColumnWhoseRecordNamesAWallPrintsNoRow) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t column = PanelEndColumnAboveTheBasement();
    ASSERT_GT(column, 0);
    VM r;
    rt::Get(model::ColumnFileNo, column, r);
    ASSERT_GE(r.Get(VM::PanelLink), 1);
    const std::string text = Text("PANELWALL.PRN");
    // Neither the panel row nor an x row (the strong column table names the
    // column too, after its sense).
    EXPECT_EQ(text.find(PanelRowLabel(column) + "    \xA1"), std::string::npos);
    EXPECT_EQ(text.find(PanelRowLabel(column) + "   x\xA1"), std::string::npos);
    EXPECT_NE(text.find("Bx/By"), std::string::npos);
}

// The demo's beams of the detail sheets: a curved beam on the top storey
// (its face distances and counted width times 1.2 at both its columns), a
// beam resting on a beam and a continuous line over joints without columns.
class GoldenJointShearBeamsTest : public GoldenJointShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenJointShearTest::Spec();
        s.beamDetails = true;
        return s;
    }
};

TEST_F(GoldenJointShearBeamsTest, CurvedAndDetailedBeams) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("BEAMS.PRN"), "joint_shear_beams_en.PRN");
}

// A retrofit project (the demo's existing building whose joints its
// assessment checks, value 16 of the existing-building option word): the
// formula with Ve in place of Vcol, the existing-bar note of the performance
// method, the column shears from the capacity records when they are open,
// and a jacketed column that fails its joint check.
class GoldenJointShearRetrofitTest : public GoldenJointShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenJointShearTest::Spec();
        s.existing = s.jointCheck = true;
        return s;
    }
};

// The existing building whose assessment leaves the joints out: the chapter
// checks its joints as those of a new design.
class GoldenJointShearExistingTest : public GoldenJointShearTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenJointShearTest::Spec();
        s.existing = true;
        return s;
    }
};

TEST_F(GoldenJointShearExistingTest, NoRetrofitWithoutTheJointCheck) {
    ASSERT_EQ(model::Model.OptionBit1, 1);
    ASSERT_EQ(model::Model.OptionBit16, 0);
    joints::LoadJointShearRun();
    EXPECT_FALSE(joints::JointShearRun.retrofit);
}

TEST_F(GoldenJointShearRetrofitTest, RetrofitProject) {
    using VM = model::VerticalMemberRecord;
    common::Language.EnglishFlag = 1;
    joints::LoadJointShearRun();
    ASSERT_TRUE(joints::JointShearRun.retrofit);
    // The existing concrete tested at 60 kg/cm2 (in place of 160), so that
    // the joints with the most steel fail; the first of them gets a jacket
    // (the next column of the table stands for the jacket's entry).
    auto& classes = common::Materials.ConcreteClassStrength;
    for (int k = 0; k <= 20; ++k)
        if (classes[k] == 160) classes[k] = 60;
    std::int32_t failing = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnCount && failing == 0; ++c) {
        const JointColumn j = joints::CheckJointColumn(c);
        if (j.VeX > j.VmaxX && j.countX > 0 && joints::JointShearRows(j).size() == 2) failing = c;
    }
    ASSERT_GT(failing, 0);
    VM r;
    rt::Get(model::ColumnFileNo, failing, r);
    r.Set(VM::LinkedMember, static_cast<std::int16_t>(failing + 1));
    rt::Put(model::ColumnFileNo, failing, r);
    EXPECT_NE(joints::JointShearRows(joints::CheckJointColumn(failing))[1].find("jacketed column"), std::string::npos);
    ExpectGolden(Print("RETROFIT.PRN"), "joint_shear_retrofit_en.PRN");
}

// The retrofit note names the existing bars by the assessment's performance
// method, the one ".SMX" record 1 holds when the capacity files are there:
// the linear moment capacity (1) the bars of E2 to E9, another method those
// of E1 to E9.
TEST_F(GoldenJointShearRetrofitTest, TheExistingBarsOfTheNoteFollowThePerformanceMethod) {
    common::Language.EnglishFlag = 1;
    const std::string gko = model::Paths.ProjectBasePath + ".GKO";
    testing_support::WriteFile(gko, "");
    struct Case {
        std::int32_t word;
        const char* note;
    };
    for (const Case k : {Case{103, "(E2~E9)"}, Case{203, "(E1~E9)"}, Case{303, "(E1~E9)"}}) {
        model::ResultFiles.DesignFlagsWord = k.word;
        LoadSeismicChapterValues();
        joints::LoadJointShearRun();
        EXPECT_EQ(joints::JointShearRun.performanceMethod, k.word / 100);
        const std::string text = Text("NOTE" + std::to_string(k.word) + ".PRN");
        EXPECT_NE(text.find(std::string(" Retrofitting project, due to ") + k.note + " existing rebar."), std::string::npos) << k.word;
    }
    std::filesystem::remove(gko);
}

// The materials of a joint column of the retrofit demo: its columns take
// material set 1, the existing concrete of class value 160 kgf/cm² (fck 160,
// the material factor 1.5); the project's concrete (set 0) is 250.
// - No jacket: fcd = 160/1.5 = 106.67, or 160 without the factor in a
//   retrofit project.
// - A jacket whose entry takes set 0: fck = max(160, 0.9 x 250 = 225) = 225
//   and fcd = 225/1.5 = 150, or 160 in a retrofit project; with the project's
//   concrete at 150, 0.9 x 150 = 135 keeps fck 160 and fcd = 160/1.5.
// - A jacket whose entry takes set 1: nothing raised.
// The retrofit project under TDY2007 with a confined joint (factor 0.60),
// bj = 40, hc = 50: Vmax = 0.6 x 40 x 50 x 160/1000 = 192 t, explained as
// "V=0.6·bj·hc·fck"; without the retrofit 0.6 x 40 x 50 x 106.67/1000 =
// 128 t, "V=0.6·bj·hc·fcd".
TEST_F(GoldenJointShearRetrofitTest, MaterialsOfAJacketedAndOfARetrofitColumn) {
    model::ProjectModel& m = model::Model;
    auto& materials = common::Materials.MaterialTable;
    joints::LoadJointShearRun();
    ASSERT_TRUE(joints::JointShearRun.retrofit);
    ASSERT_EQ(model::StrengtheningDesign(m), 1);
    ASSERT_EQ(m.ColumnTable[1].MaterialNumber, 1);
    ASSERT_FLOAT_EQ(materials[0].MaterialConcreteStrength, 250);
    const auto savedJacket = m.ColumnTable[2];
    const float savedProject = materials[0].MaterialConcreteStrength;
    struct Case {
        bool retrofit;
        std::int32_t jacket;
        int jacketMaterial;
        float projectConcrete;
        double fck, fcd;
    };
    const Case cases[] = {
        {false, 0, 0, 250, 160, 160 / 1.5}, {true, 0, 0, 250, 160, 160},      {false, 2, 0, 250, 225, 150},
        {true, 2, 0, 250, 225, 160},        {false, 2, 0, 150, 160, 160 / 1.5}, {false, 2, 1, 250, 160, 160 / 1.5},
    };
    for (const Case& k : cases) {
        joints::JointShearRun.retrofit = k.retrofit;
        m.ColumnTable[2].MaterialNumber = static_cast<decltype(m.ColumnTable[2].MaterialNumber)>(k.jacketMaterial);
        materials[0].MaterialConcreteStrength = k.projectConcrete;
        JointColumn c;
        c.column = 1;
        c.jacket = k.jacket;
        joints::JointColumnMaterials(c);
        EXPECT_NEAR(c.fck, k.fck, 1e-4) << k.retrofit << k.jacket << k.jacketMaterial << k.projectConcrete;
        EXPECT_NEAR(c.fcd, k.fcd, 1e-4) << k.retrofit << k.jacket << k.jacketMaterial << k.projectConcrete;
    }
    m.ColumnTable[2] = savedJacket;
    materials[0].MaterialConcreteStrength = savedProject;
    for (const bool retrofit : {true, false}) {
        joints::JointShearRun.retrofit = retrofit;
        joints::JointShearRun.code = 5;
        joints::JointShearRun.confinedFactor = 0.6;
        JointColumn c = Joint(2, 2, true);
        joints::JointColumnMaterials(c);
        joints::JointShearVerdict(c, 0, 0, 10);
        EXPECT_NEAR(c.VmaxX, retrofit ? 192 : 128, 1e-4) << retrofit;
        EXPECT_EQ(c.explanation, retrofit ? "V=0.6·bj·hc·fck" : "V=0.6·bj·hc·fcd") << retrofit;
    }
}

// The retrofit project with the demo's member capacity files: each column's
// ".GKO" record holds the shears 6, 7 (-X, +X) and 8, 9 t (-Y, +Y).
class GoldenJointShearCapacityTest : public GoldenJointShearRetrofitTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = GoldenJointShearRetrofitTest::Spec();
        s.frameCapacities = true;
        return s;
    }
};

// A column with one above, its record's shears set to X 3 and -4 (cases 9,
// 10), Y -2.5 and 6 (11, 12); the record above X -1.5 and 2, Y 5 and -7;
// the capacity record above X -3 and 2.5, Y 4 and -10.
// Another performance method than 1 takes the smaller magnitudes of the
// records: below X 3, Y 2.5; above X 1.5, Y 5; the joint's column shears
// min(3, 1.5) = 1.5 and min(2.5, 5) = 2.5.
// Method 1 with the capacity files open takes the larger magnitudes of the
// capacity records: below max(6, 7) = 7, max(8, 9) = 9; above max(3, 2.5) = 3,
// max(4, 10) = 10; the column shears min(7, 3) = 3 and min(9, 10) = 9.
// Method 1 with ".GKI" missing at start-up: the capacity files are not all
// there, so the records' shears stand, as for another method: 3, 2.5, 1.5,
// 5 and the joint's 1.5, 2.5 (".GKO" itself is still open).
TEST_F(GoldenJointShearCapacityTest, ColumnShearsFromTheRecordsOrTheCapacityRecords) {
    using VM = model::VerticalMemberRecord;
    using CR = model::MemberCapacityRecord;
    ASSERT_TRUE(rt::Files.IsOpen(model::CapacityColumnFileNo));
    const model::ProjectModel& m = model::Model;
    VM own, upper;
    std::int32_t column = 0, above = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, own);
        if (own.Get(VM::MemberAbove) >= 1 && own.Get(VM::WallDirection) == 0) column = c, above = own.Get(VM::MemberAbove);
    }
    ASSERT_GT(column, 0);
    rt::Get(model::ColumnFileNo, above, upper);
    CR capacity, upperCapacity;
    rt::Get(model::CapacityColumnFileNo, column, capacity);
    rt::Get(model::CapacityColumnFileNo, above, upperCapacity);
    ASSERT_FLOAT_EQ(capacity.Get(model::CapacityValue(CR::CapacityShear, 2)), 7.0f);
    VM a = own, b = upper;
    a.Set(VM::ShearX, 9, 3.0f), a.Set(VM::ShearX, 10, -4.0f), a.Set(VM::ShearY, 11, -2.5f), a.Set(VM::ShearY, 12, 6.0f);
    b.Set(VM::ShearX, 9, -1.5f), b.Set(VM::ShearX, 10, 2.0f), b.Set(VM::ShearY, 11, 5.0f), b.Set(VM::ShearY, 12, -7.0f);
    rt::Put(model::ColumnFileNo, column, a);
    rt::Put(model::ColumnFileNo, above, b);
    CR u = upperCapacity;
    const float values[] = {-3, 2.5f, 4, -10};
    for (int d = 1; d <= 4; ++d) u.Set(model::CapacityValue(CR::CapacityShear, d), values[d - 1]);
    rt::Put(model::CapacityColumnFileNo, above, u);
    ASSERT_EQ(model::ResultFiles.CapacityFilesFlag, 1);
    // Below X, Y; above X, Y; the joint's X, Y.
    struct Case {
        std::int32_t word;
        bool beamCapacitiesMissing;
        std::array<double, 6> shears;
    };
    const Case cases[] = {
        {203, false, {3, 2.5, 1.5, 5, 1.5, 2.5}},
        {103, false, {7, 9, 3, 10, 3, 9}},
        {103, true, {3, 2.5, 1.5, 5, 1.5, 2.5}},
    };
    for (const Case& k : cases) {
        if (k.beamCapacitiesMissing) {
            // The start-up's reopening of the capacity files, with ".GKI" gone.
            rt::Close(model::CapacityBeamFileNo);
            std::filesystem::remove(model::Paths.ProjectBasePath + ".GKI");
            model::ReopenCapacityFiles(model::Paths.ProjectBasePath, CapacityWallFileNumber);
            ASSERT_TRUE(rt::Files.IsOpen(model::CapacityColumnFileNo));
            ASSERT_EQ(model::ResultFiles.CapacityFilesFlag, 0);
        }
        model::ResultFiles.DesignFlagsWord = k.word;
        LoadSeismicChapterValues();
        joints::LoadJointShearRun();
        ASSERT_TRUE(joints::JointShearRun.retrofit);
        ASSERT_EQ(joints::JointShearRun.performanceMethod, k.word / 100);
        const JointColumn j = joints::CheckJointColumn(column);
        const std::array<double, 6> got = {j.VxB, j.VyB, j.VxA, j.VyA, j.columnShearX, j.columnShearY};
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], k.shears[i], 1e-6) << k.word << (k.beamCapacitiesMissing ? " without .GKI" : "") << " value " << i;
    }
    rt::Put(model::ColumnFileNo, column, own);
    rt::Put(model::ColumnFileNo, above, upper);
    rt::Put(model::CapacityColumnFileNo, above, upperCapacity);
}

// The printer output is a PDF that poppler reads; a copy stays in the
// build folder to be looked at.
TEST_F(GoldenJointShearTest, PrinterOutputIsAReadablePdf) {
    joints::JointSettings.CantileverOption = 2;
    const std::string pdf = Print("JS.pdf");
    std::filesystem::copy_file(pdf, std::string(ZOV_BINARY_DIR) + "/joint_shear_page.pdf", std::filesystem::copy_options::overwrite_existing);
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + pdf + "' - 2>&1").c_str(), "r"), pclose);
        ASSERT_TRUE(pipe);
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    }
    EXPECT_NE(text.find("Bx/By"), std::string::npos);
    EXPECT_NE(text.find("Asu1"), std::string::npos);
}

// The dispatchers reach the chapter.
TEST_F(GoldenJointShearTest, TheDispatchersReachTheChapter) {
    joints::RegisterJointChapters();
    const std::string text = Text("DISPATCH.PRN");
    EXPECT_NE(text.find("Bx/By"), std::string::npos) << text.substr(0, 300);
}

}  // namespace
}  // namespace dralip::test
