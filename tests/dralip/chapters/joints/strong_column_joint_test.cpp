// The strong-column joint check on the demo building: the beams found at a
// joint against a scan of every beam record, the beam sums from the beam
// capacities, the exemptions, the storey shares and the exemption texts.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/joints/joint_beam_index.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "engineering/joints/joint_index.h"
#include "engineering/joints/strong_column_joint_core.h"
#include "dralip/engine/line_writer.h"
#include "dralip/plan/column_shear_section.h"
#include "joints_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using BR = model::BeamRecord;
using joints::StrongColumnJointCheck;
using joints::StrongColumnJointResult;
using joints::StrongColumns;

// The joint beam index and StrongColumns are shared by the whole process, so both are emptied
// before and after each test; otherwise beams or storey sums of one demo building could be taken
// for another's.
class StrongColumnTest : public JointsFixture {
protected:
    void SetUp() override {
        JointsFixture::SetUp();
        joints::ResetJointBeamIndex();
        StrongColumns = joints::StrongColumnState{};
    }
    void TearDown() override {
        joints::ResetJointBeamIndex();
        StrongColumns = joints::StrongColumnState{};
        JointsFixture::TearDown();
    }
    // Runs the check on one column. The record is read from the file into the shared buffer first,
    // so a test that changes a record must write it with rt::Put before calling this. The panels
    // value goes in as the starting BeamCount, and the check leaves the number of beams found
    // there.
    static StrongColumnJointResult Check(std::int32_t c, std::int32_t panels = 0) {
        rt::Get(model::ColumnFileNo, c, model::WorkBuffers.Vertical[0]);
        StrongColumnJointResult r;
        r.BeamCount = panels;
        StrongColumnJointCheck(c, 0, r);
        return r;
    }
    // The beams at the top joint of column c by reading every beam record.
    static std::vector<std::int32_t> ScannedBeams(std::int32_t c) {
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        const std::int32_t J = col.Get(VM::TopJoint);
        std::vector<std::int32_t> out;
        // The table ends at the first row whose Number is 0.
        for (std::int32_t L = 1; L <= 30000 && model::Model.BeamTable[L].Number != 0; ++L) {
            BR r;
            rt::Get(model::BeamFileNo, L, r);
            const std::int32_t a = r.Get(BR::StartNode), b = r.Get(BR::EndNode);
            // A beam with the same node at both ends is left out even when that node is J.
            if (a == b || (a != J && b != J)) continue;
            // With the cantilever option at 0, a beam of end condition above 2 counts only if its
            // ColumnOnBeam is 2 or more: condition 3 with ColumnOnBeam 0 is dropped, with 2 it is
            // kept.
            if (joints::JointSettings.CantileverOption == 0 && r.Get(BR::EndCondition) > 2 && r.Get(BR::ColumnOnBeam) < 2) continue;
            out.push_back(L);
        }
        return out;
    }
};

TEST_F(StrongColumnTest, BeamsAtTheJointAndTheirSums) {
    const model::ProjectModel& m = model::Model;
    int checked = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const StrongColumnJointResult r = Check(c);
        const std::vector<std::int32_t> scanned = ScannedBeams(c);
        ASSERT_EQ(r.BeamCount, static_cast<std::int32_t>(scanned.size())) << c;
        double xp = 0, xn = 0, yp = 0, yn = 0;
        for (std::int32_t k = 1; k <= r.BeamCount; ++k) {
            const auto u = static_cast<std::size_t>(k);
            // JointBeamRow counts from 1 and the scan from 0, hence u against u - 1. The order
            // matters as well as the set.
            EXPECT_EQ(StrongColumns.JointBeamRow[u], scanned[u - 1]) << c;  // in beam order
            const double pos = StrongColumns.JointBeamMomentPos[u], neg = StrongColumns.JointBeamMomentNeg[u];
            EXPECT_GE(pos, 0);
            EXPECT_LE(neg, 0);
            // The beam's angle is in radians and the column's in degrees; 57.2957795130823 is 180
            // / pi. Their sum is the beam's direction against the column's own axes.
            const double J = std::fabs(StrongColumns.JointBeamAngle[u] + r.ColumnAngle / 57.2957795130823);
            double cs = std::fabs(std::cos(J)), sn = std::fabs(std::sin(J));
            // Within about 2.6 degrees of an axis the beam counts wholly for that axis. At 2
            // degrees cos = 0.9994, so sn becomes 0 and nothing goes to Y; at 3 degrees cos =
            // 0.9986 and Y still receives 0.052 of the moment.
            if (cs > 0.999) sn = 0;
            else if (sn > 0.999) cs = 0;
            xp += cs * pos, xn += cs * neg, yp += sn * pos, yn += sn * neg;
            const int dir = StrongColumns.JointBeamDirection[u];
            // The limits 0.52 and 1.04 rad are about 29.8 and 59.6 degrees; a beam at 45 degrees
            // (0.785) lies between them and gets 4.
            EXPECT_EQ(dir, J < 0.52 ? 1 : J > 1.04 ? 2 : 4);
        }
        EXPECT_NEAR(r.BeamXPos, xp, 1e-9);
        EXPECT_NEAR(r.BeamXNeg, xn, 1e-9);
        EXPECT_NEAR(r.BeamYPos, yp, 1e-9);
        EXPECT_NEAR(r.BeamYNeg, yn, 1e-9);
        if (r.BeamCount >= 2 && r.BeamXPos > 0 && r.BeamYPos > 0) ++checked;
    }
    // Without this the sums could agree on a demo that had no joint with beams both ways, and the
    // split between X and Y would go untried.
    EXPECT_GT(checked, 0);  // columns with beams in both directions
}

TEST_F(StrongColumnTest, ColumnAboveAndExemptions) {
    const model::ProjectModel& m = model::Model;
    std::int32_t lower = 0, topOne = 0, panelEnd = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        const bool panels = model::PreparedMembers.Columns[c].PanelBeamCount > 0;
        const bool above = col.Get(VM::MemberAbove) > 0;
        // This column has to be free of the panel and wall exemptions, so that the basement and
        // top-level codes forced on it below come from the levels set there.
        if (above && lower == 0 && !panels && col.Get(VM::WallDirection) == 0 && c <= m.ColumnCount) lower = c;
        if (above && panelEnd == 0 && panels) panelEnd = c;
        if (!above && topOne == 0) topOne = c;
    }
    ASSERT_GT(lower, 0);
    ASSERT_GT(panelEnd, 0);
    EXPECT_EQ(Check(panelEnd).CodeX, joints::ExemptPanelEndZone);
    ASSERT_GT(topOne, 0);
    StrongColumnJointResult r = Check(lower);
    EXPECT_GT(r.UpCap[0], 0);
    EXPECT_FALSE(r.UpperLabel.empty());
    EXPECT_EQ(r.UpperLabel.substr(0, 1), "S");
    // Without a column above the top-level rule takes the column out.
    r = Check(topOne);
    EXPECT_EQ(r.UpCap[0], 0);
    EXPECT_TRUE(r.UpperLabel.empty());
    EXPECT_EQ(r.CodeX, joints::ExemptTopLevel);
    EXPECT_EQ(r.CodeY, joints::ExemptTopLevel);
    // A basement reaching above the storey: code 5 in that direction only.
    const std::int32_t s = m.ColumnTable[lower].Number / m.ColumnDivisor;
    // X is measured from SeismicLoadLevel and Y from Setting7_6. A level of -100 lies far below
    // the building, so only X can meet the basement rule.
    model::Model.Setting7_6 = -100;
    // The rule's tolerance lies between 0.4 and 0.5 m: for a storey at 3.0 m a seismic level of
    // 2.6 exempts the column, while 2.5 does not.
    model::Model.SeismicLoadLevel = static_cast<float>(m.StoreyTable[s].Level - 0.4);
    r = Check(lower);
    EXPECT_EQ(r.CodeX, joints::ExemptBasement);
    EXPECT_NE(r.CodeY, joints::ExemptBasement);
    model::Model.SeismicLoadLevel = static_cast<float>(m.StoreyTable[s].Level - 0.5);
    r = Check(lower);
    EXPECT_NE(r.CodeX, joints::ExemptBasement);
    // The top storey lowered to the column's own storey.
    model::Model.Setting4_7 = s;
    // This column still has one above it, so the top-level code now comes from the storey number
    // alone. The seismic level stays 0.5 m below the storey, where the basement rule was just seen
    // not to apply.
    r = Check(lower);
    EXPECT_EQ(r.CodeX, joints::ExemptTopLevel);
}

// The record's wall mark of a rectangular column: a wall in X (mark 1) is
// exempt in its weak direction y, a wall in Y (mark 2) in x, and a wall both
// ways (mark 3) in neither: its codes are those of the plain column.
TEST_F(StrongColumnTest, WallMarkExemptsTheWeakDirectionOfAOneWayWallOnly) {
    const model::ProjectModel& m = model::Model;
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && c == 0; ++k) {
        VM col;
        rt::Get(model::ColumnFileNo, k, col);
        // The search needs a column with no mark of its own, since the cases below put the marks
        // on and compare with its unmarked codes.
        if (col.Get(VM::WallDirection) != 0 || col.Get(VM::MemberAbove) < 1 || ColumnSectionKind(k) != 1) continue;
        const StrongColumnJointResult r = Check(k);
        // A column no later rule (basement, panel end, top level) exempts.
        const auto open = [](std::int32_t code) { return code == 0 || code == joints::ExemptLowAxialForce; };
        // A low axial force code may stay: the cases expect the wall code to take its place in the
        // weak direction and the same code to remain in the other.
        if (r.BeamCount >= 2 && open(r.CodeX) && open(r.CodeY)) c = k;
    }
    ASSERT_GT(c, 0);
    VM kept;
    rt::Get(model::ColumnFileNo, c, kept);
    const StrongColumnJointResult plain = Check(c);
    struct Case {
        std::int16_t mark;
        std::int32_t codeX, codeY;
    };
    // Mark 0 is the control: writing the record back unmarked must give the plain codes again.
    const Case cases[] = {
        {0, plain.CodeX, plain.CodeY},
        {1, plain.CodeX, joints::ExemptWallWeakDirection},
        {2, joints::ExemptWallWeakDirection, plain.CodeY},
        {3, plain.CodeX, plain.CodeY},
    };
    for (const Case& k : cases) {
        // Each case starts from the kept record, so no mark carries over. It goes through the file
        // because Check reads the record from there.
        VM marked = kept;
        marked.Set(VM::WallDirection, k.mark);
        rt::Put(model::ColumnFileNo, c, marked);
        const StrongColumnJointResult r = Check(c);
        EXPECT_EQ(r.CodeX, k.codeX) << "mark " << k.mark;
        EXPECT_EQ(r.CodeY, k.codeY) << "mark " << k.mark;
    }
    // The loop uses only EXPECT, so a failed case does not skip this restoring of the record.
    rt::Put(model::ColumnFileNo, c, kept);
}

TEST_F(StrongColumnTest, StoreyRatiosFollowTheRule) {
    // The storey pass fills the failure bits and storey shears for the whole building; the loops
    // below work out the same results from single checks.
    joints::StrongColumnStoreyRatios();
    const model::ProjectModel& m = model::Model;
    int failing = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const StrongColumnJointResult r = Check(c);
        int bits = 0;
        // The column's capacity below and above the joint together must reach 1.2 times the beam
        // sum in both senses. With 10 + 10 = 20, beams of 16 need 19.2 and pass, beams of 17 need
        // 20.4 and fail. An exempt direction sets no bit; failing in both X and Y gives 3.
        if (r.CodeX == 0 && (r.Cap[0] + r.UpCap[0] < 1.2 * std::fabs(r.BeamXPos) || r.Cap[1] + r.UpCap[1] < 1.2 * std::fabs(r.BeamXNeg)))
            bits |= 1;
        if (r.CodeY == 0 && (r.Cap[2] + r.UpCap[2] < 1.2 * std::fabs(r.BeamYPos) || r.Cap[3] + r.UpCap[3] < 1.2 * std::fabs(r.BeamYNeg)))
            bits |= 2;
        EXPECT_EQ(StrongColumns.StrongColumnFailure[static_cast<std::size_t>(c)], bits) << c;
        failing += bits != 0;
    }
    int ok = 1;
    const std::int32_t rows = model::SeismicResults.DiaphragmCount;
    ASSERT_GT(rows, 0);
    for (std::int32_t j = 1; j <= rows; ++j) {
        // The strong columns' share cannot exceed the shear of all columns; where that total is
        // below 1, a share of up to 1 is accepted.
        EXPECT_LE(StrongColumns.StrongColumnShearX[j], std::max(StrongColumns.ColumnShearX[j], 1.0) + 1e-9);
        const double level = m.StoreyTable[model::SeismicResults.DiaphragmStorey[j]].Level;
        if (level > std::min(m.SeismicLoadLevel, m.Setting7_6)) {
            // X is judged only above SeismicLoadLevel and Y only above Setting7_6, and a row
            // without positive shear is passed over, which also avoids dividing by zero. Strong
            // columns carrying 65 of 100 give 0.65 and fail the building; exactly 0.70 passes. One
            // failing direction on one row is enough.
            if (StrongColumns.ColumnShearX[j] > 0 && level > m.SeismicLoadLevel &&
                StrongColumns.StrongColumnShearX[j] / StrongColumns.ColumnShearX[j] < 0.70)
                ok = 0;
            if (StrongColumns.ColumnShearY[j] > 0 && level > m.Setting7_6 &&
                StrongColumns.StrongColumnShearY[j] / StrongColumns.ColumnShearY[j] < 0.70)
                ok = 0;
        }
    }
    EXPECT_EQ(StrongColumns.StrongColumnStoreyOk, ok);
    // If the pass had left the shears at zero, the ratio rule would be met with nothing tested.
    EXPECT_GT(std::fabs(StrongColumns.ColumnShearX[1]) + std::fabs(StrongColumns.ColumnShearY[1]), 0);
    (void)failing;
}

// Joint J of the shared index made to hold its beams again and again, up
// to `beams` entries (the rows the other joints hold stay in place).
void CrowdJoint(std::int32_t J, std::size_t beams) {
    engineering::JointIndexState& x = engineering::JointIndex;
    const auto j = static_cast<std::size_t>(J);
    // Joint j owns the entries from JointStart[j] up to, not including, JointStart[j + 1]. They
    // are copied out because the erase below removes them.
    const std::vector<std::int32_t> own(x.BeamsOfJoint.begin() + x.JointStart[j], x.BeamsOfJoint.begin() + x.JointStart[j + 1]);
    // An empty joint would make the modulo below divide by zero.
    ASSERT_FALSE(own.empty());
    std::vector<std::int32_t> crowd;
    while (crowd.size() < beams) crowd.push_back(own[crowd.size() % own.size()]);
    const std::int32_t added = static_cast<std::int32_t>(crowd.size() - own.size());
    x.BeamsOfJoint.erase(x.BeamsOfJoint.begin() + x.JointStart[j], x.BeamsOfJoint.begin() + x.JointStart[j + 1]);
    x.BeamsOfJoint.insert(x.BeamsOfJoint.begin() + x.JointStart[j], crowd.begin(), crowd.end());
    // Each later joint's range moves by the same amount, the closing entry included. A joint of 3
    // beams crowded to 20 shifts them by 17; left as they were, the later joints would read this
    // joint's beams.
    for (std::size_t k = j + 1; k < x.JointStart.size(); ++k) x.JointStart[k] += added;
}

TEST_F(StrongColumnTest, AJointWithMoreBeamsThanItHoldsIsNotChecked) {
    const model::ProjectModel& m = model::Model;
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnTotal && c == 0; ++k)
        if (Check(k).BeamCount >= 2 && k <= m.ColumnCount) c = k;
    ASSERT_GT(c, 0);
    VM col;
    rt::Get(model::ColumnFileNo, c, col);
    // CrowdJoint edits the ranges in place, so the index must be built before it is called.
    joints::EnsureJointBeamIndex();
    CrowdJoint(col.Get(VM::TopJoint), static_cast<std::size_t>(engineering::MaxStrongJointBeams));
    EXPECT_EQ(Check(c).BeamCount, engineering::MaxStrongJointBeams);  // as many as a joint holds
    // The joint is already full from the first call, so this one lengthens it by a single entry.
    CrowdJoint(col.Get(VM::TopJoint), static_cast<std::size_t>(engineering::MaxStrongJointBeams) + 1);
    // One more: the column is not checked, as on screen (the storey pass
    // passes over it).
    const StrongColumnJointResult r = Check(c);
    // Complete is what tells this result apart: a CodeX of 0 alone would read as a column that is
    // checked and not exempt.
    EXPECT_FALSE(r.Complete);
    EXPECT_EQ(r.BeamCount, 0);
    EXPECT_EQ(r.BeamXPos, 0);
    EXPECT_EQ(r.CodeX, 0);
    EXPECT_EQ(r.Cap[0], 0);
    joints::ResetJointBeamIndex();
}

// This test has no fixture, so it sets the language, code index and joint settings for each case
// itself and puts them to their defaults at the end.
TEST(StrongColumnTextTest, ExemptionTexts) {
    // The entry is the text the caller already holds. Code 2 leaves it alone, and so does code 0
    // unless the amplified setting is on; then the text is replaced, except for the entry of the
    // last case, which stays.
    struct Case {
        int code, english, amplified, seismic;
        std::string entry, expected;
    } cases[] = {
        {1, 0, 0, 5, "x", "Perde zayıf yönü koşulu"},
        {1, 1, 0, 5, "x", "Shearwall weak dir. condition"},
        {2, 0, 0, 5, "kept", "kept"},
        {3, 0, 0, 1, "x", "Yapı üst kat koşulu"},
        {3, 1, 0, 6, "x", "Column top level    "},
        {4, 1, 0, 5, "x", "Nd < 0,10.Ac.fck condition"},
        {5, 1, 0, 5, "x", "  Basement"},
        {6, 0, 0, 5, "x", "Panel başlığı"},
        {0, 0, 0, 5, "kept", "kept"},
        {0, 1, 1, 5, "kept", "1/ài condt."},
        {0, 1, 1, 5, " ò", " ò"},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = c.english;
        common::Materials.SeismicCodeIndex = c.seismic;
        joints::JointSettings.StrongColumnAmplified = c.amplified;
        std::string text = c.entry;
        joints::StrongColumnConditionText(text, c.code);
        // Only text the function writes is compared in its PrintableText form; an entry left alone
        // must come back exactly as it went in.
        EXPECT_EQ(text, c.code == 2 || c.expected == c.entry ? c.expected : PrintableText(c.expected)) << c.code;
    }
    common::Language.EnglishFlag = 0;
    common::Materials.SeismicCodeIndex = 0;
    joints::JointSettings = joints::JointSettingValues{};
}

}  // namespace
}  // namespace dralip::test
