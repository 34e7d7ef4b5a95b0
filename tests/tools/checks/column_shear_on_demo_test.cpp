// The column shear check over the demo building read by the real readers:
// the silent check writes only its ties and marks, the clear heights follow
// the beams at the joints, and command 31 draws the sheet of a column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/codepage.h"
#include "platform/rt/filetable.h"
#include "support/column_shear_limit_cases.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/commands/run_command.h"
#include "platform/gui/dialogs.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "common/helpers/materials_state.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnShearOnDemo : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        JointData = StrongColumnJointState{};
        ColumnShear = ColumnShearState{};
    }
};

TEST_F(ColumnShearOnDemo, TheSilentCheckWritesOnlyItsTiesAndMarks) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    Model.HighDuctility = 1.0f;
    const std::int32_t columns = Model.ColumnCount;
    ASSERT_GT(columns, 4);
    int checked = 0;
    for (std::int32_t i = 1; i <= columns; ++i) {
        VR before, after;
        VM colBefore, colAfter;
        rt::Get(model::VerticalRebarFileNo, i, before);
        rt::Get(model::ColumnFileNo, i, colBefore);
        ColumnShearCheck(i, 0);
        rt::Get(model::VerticalRebarFileNo, i, after);
        rt::Get(model::ColumnFileNo, i, colAfter);
        EXPECT_TRUE(std::equal(colBefore.bytes().begin(), colBefore.bytes().end(), colAfter.bytes().begin())) << i;
        for (std::size_t b = 0; b < before.bytes().size(); ++b) {
            if (b >= 161 && b <= 166) continue;  // tie diameter and spacings
            std::uint8_t mask = 0xFF;
            if (b == 179) mask = 0xF7;           // the shear bit
            if (b == 180) mask = 0xFE;           // the confinement bit
            EXPECT_EQ(before.bytes()[b] & mask, after.bytes()[b] & mask) << "column " << i << " byte " << b;
        }
        if (ColumnShear.Skipped || !ColumnShear.CapacityBranch) continue;
        ++checked;
        EXPECT_EQ((after.Get(VR::CheckFlags) & 8) != 0, ColumnShear.Insufficient) << i;
        for (int s = 0; s < 4; ++s) {
            EXPECT_GE(ColumnShear.Capacity.Ve[s], 0.0) << i;
        }
        EXPECT_GT(ColumnShear.Resistance.Vmax, 0.0) << i;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ColumnShearOnDemo, ClearHeightsStopAtTheBeamsOfTheJoints) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    bool framed = false;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, model::WorkBuffers.Vertical[0]);
        double l1 = 0, l2 = 0;
        float s1 = -1, s2 = -1;
        ASSERT_TRUE(MemberClearHeights(i, l1, l2, s1, s2)) << i;
        const MemberTableValues t = MemberTableValuesOf(i);
        const double height = t.TopLevel - t.BottomLevel;
        EXPECT_GE(l1, 0.6) << i;
        EXPECT_LE(l1, height + 1e-6) << i;
        EXPECT_LE(l2, height + 1e-6) << i;
        EXPECT_EQ(s1, 0.0f) << i;  // the demo's beams of a joint lie level
        EXPECT_EQ(s2, 0.0f) << i;
        if (l1 < height - 0.1 && l2 < height - 0.1) framed = true;
        // Rounded to the mm.
        EXPECT_NEAR(l1 * 1000, std::nearbyint(l1 * 1000), 1e-6) << i;
    }
    EXPECT_TRUE(framed);
}

TEST_F(ColumnShearOnDemo, CommandThirtyOneDrawsTheColumnShearSheet) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    Model.HighDuctility = 1.0f;
    common::Language.EnglishFlag = 1;
    // A column below the top with a column above and one below.
    std::int32_t column = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::MemberAbove) >= 1 && r.Get(VM::MemberBelow) >= 1 && r.Get(VM::PanelLink) < 1 &&
            r.Get(VM::WallDirection) < 1)
            column = i;
    }
    ASSERT_GT(column, 0);
    gui::DrawRecorder rec;
    window->EKR[1].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberNumber = column;
    RunCommand(31);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    std::ostringstream texts;
    for (const std::string& t : rec.Texts()) texts << t << "\n";
    const std::string all = texts.str();
    EXPECT_NE(all.find("COLUMN SHEAR DESIGN CHECK"), std::string::npos) << all;
    EXPECT_NE(all.find("X DIR CHECK"), std::string::npos) << all;
    EXPECT_NE(all.find("Ln="), std::string::npos) << all;
    EXPECT_NE(all.find("Vr="), std::string::npos) << all;
    EXPECT_NE(all.find("End confined zone rebar check"), std::string::npos) << all;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/column_shear_sheet_en.txt",
                                      all);
    common::Language = common::LanguageState{};
}


// The sheet's branches by the settings it reads: the ductility notes, the
// limit shear labels, the ACI formulas, the limited-ductility confinement
// and the basement note.
TEST_F(ColumnShearOnDemo, TheSheetFollowsTheCodesAndOptions) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    std::int32_t column = 0, basement = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::PanelLink) >= 1 || r.Get(VM::WallDirection) >= 1) continue;
        const double level = StoreyLevelOf(ColumnStoreyOf(i));
        if (column == 0 && r.Get(VM::MemberAbove) >= 1 && level > Model.SeismicLoadLevel + 0.5) column = i;
        // (A panel end zone is noted as such before the basement.)
        if (basement == 0 && !(level > Model.SeismicLoadLevel) && model::PanelEndCountOf(i) == 0) basement = i;
    }
    ASSERT_GT(column, 0);
    auto sheet = [&](std::int32_t member) {
        gui::DrawRecorder rec;
        window->EKR[1].Surface().AttachRecorder(&rec);
        MainState.CurrentMemberNumber = member;
        RunCommand(31);
        window->EKR[1].Surface().AttachRecorder(nullptr);
        std::string all;
        for (const std::string& t : rec.Texts()) all += t + "\n";
        return all;
    };
    auto& mat = common::Materials;
    const auto saved = mat;
    const float ductility = Model.HighDuctility;
    const double limit = ColumnRun.WallShearFactorOption;
    struct Case {
        const char* name;
        float ductility;
        std::int32_t seismic, rc;
        double limit;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"nominal, TDY75", 0, 0, 0, 0,
         {"COLUMNS DON'T NEED SEISMIC CONFINED SHEAR CHECK AT NOMINAL DUCTILITY BUILDING.", "End confined zone rebar check"},
         {"X DIR CHECK    ", "/2"}},
        {"nominal, TDY97", 0, 1, 0, 0, {"R <= 6 COLUMNS DON'T NEED SEISMIC SHEAR CHECK"}, {"X DIR CHECK    "}},
        {"nominal, TBDY2018", 0, 6, 0, 0,
         {"X DIR CHECK    ", "Vrc=0.85\xC3\x97" "Ac\xC3\x97(fck)\xC2\xBD=", "Asw2= 0.075\xC3\x97s\xC3\x97" "bk\xC3\x97(fck/fywk)/2",
          "TBDY 7.7.4.1. Asw1 and Asw2 in limited ductile columns cannot be less than 50%"},
         {"DON'T NEED"}},
        {"high, limit on", 1, 0, 0, 1, {"Ve(Ra=2)=", "X DIR CHECK    "}, {"/2", "Ve(G+Q+D.E)="}},
        {"high, limit on, TBDY2018", 1, 6, 0, 1, {"Ve(G+Q+D.E)="}, {"Ve(Ra=2)="}},
        {"high, ACI", 1, 0, 3, 0, {"Vrc=2.2\xC3\x97\xC3\xBB" "fc\xC3\x97" "Ac="}, {"Vrc=0.22", "Ve(Ra=2)="}},
    };
    for (const Case& c : cases) {
        mat = saved;
        Model.HighDuctility = c.ductility;
        mat.SeismicCodeIndex = c.seismic;
        mat.DesignCodeIndex = c.rc;
        ColumnRun.WallShearFactorOption = c.limit;
        const std::string all = sheet(column);
        // The recorder holds the code-page texts.
        for (const std::string& t : c.present)
            EXPECT_NE(all.find(rt::FromUnicode(t)), std::string::npos) << c.name << ": " << t << "\n" << all;
        for (const std::string& t : c.absent) EXPECT_EQ(all.find(rt::FromUnicode(t)), std::string::npos) << c.name << ": " << t;
    }
    mat = saved;
    Model.HighDuctility = 1.0f;
    ColumnRun.WallShearFactorOption = limit;
    ASSERT_GT(basement, 0);
    {
        const std::string all = sheet(basement);
        EXPECT_NE(all.find("  Basement"), std::string::npos) << all;
    }
    Model.HighDuctility = ductility;
    common::Language = common::LanguageState{};
}

// A column in a wall panel's end zone is known by the column table (the
// wall-panel beams with an end at it), not by its record's panel link: it
// takes the full concrete share (k = 1.0 against 0.8) and its sheet notes the
// panel end in the directions of those beams. Each column is checked with a
// link that says the opposite of the table.
TEST_F(ColumnShearOnDemo, APanelEndZoneIsTheColumnTablesNotTheRecordsLink) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    Model.HighDuctility = 1.0f;
    common::Language.EnglishFlag = 1;
    const double basement = std::max(Model.SeismicLoadLevel, Model.Setting7_6);
    int ends = 0, plain = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::WallDirection) != 0 || !(StoreyLevelOf(ColumnStoreyOf(i)) > basement + 0.5)) continue;
        const bool panelEnd = model::PanelEndCountOf(i) > 0;
        if (!panelEnd && plain > 0) continue;
        VM changed = r;
        changed.Set(VM::PanelLink, static_cast<std::int16_t>(panelEnd ? 0 : 1));
        rt::Put(model::ColumnFileNo, i, changed);
        gui::DrawRecorder rec;
        window->EKR[1].Surface().AttachRecorder(&rec);
        MainState.CurrentMemberNumber = i;
        RunCommand(31);
        window->EKR[1].Surface().AttachRecorder(nullptr);
        rt::Put(model::ColumnFileNo, i, r);
        ASSERT_TRUE(ColumnShear.CapacityBranch) << i;
        std::vector<double> notes;  // text-grid columns of the panel notes
        for (const gui::DrawRecord& d : rec.OfKind(gui::DrawKind::Text))
            if (d.text == "Panel end zone" && !d.coords.empty()) notes.push_back(d.coords[0]);
        if (panelEnd) {
            ++ends;
            EXPECT_DOUBLE_EQ(ColumnShear.Resistance.k, 1.0) << i;
            const std::uint8_t bits = model::PreparedMembers.Columns[i].PanelDirections;
            EXPECT_EQ(notes.size(), static_cast<std::size_t>(((bits & 1) != 0) + ((bits & 2) != 0))) << i;
        } else {
            ++plain;
            EXPECT_DOUBLE_EQ(ColumnShear.Resistance.k, 0.8) << i;
            EXPECT_TRUE(notes.empty()) << i;
        }
    }
    EXPECT_GT(ends, 0);
    EXPECT_GT(plain, 0);
    common::Language = common::LanguageState{};
}

// The stepped-beams demo: the column under the joint where an X beam ends
// 1.2 m below the other X beam's top is a short column in direction 1.
class SteppedBeamsOnDemo : public ColumnShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.steppedBeams = true;
        return s;
    }
};

TEST_F(SteppedBeamsOnDemo, TheColumnUnderTheStepIsShortAndItsSheetSaysSo) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t beam = 0;
    for (std::int32_t k = 1; k <= Model.BeamCount && beam == 0; ++k)
        if (Model.BeamTable[k].EndLevel == -120) beam = k;
    ASSERT_GT(beam, 0);
    const std::int32_t joint = model::PreparedMembers.Beams[beam].EndNode;
    std::int32_t column = 0;
    VM r;
    for (std::int32_t i = 1; i <= Model.ColumnCount && column == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (r.Get(VM::TopJoint) == joint) column = i;
    }
    ASSERT_GT(column, 0);
    rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
    double l1 = 0, l2 = 0;
    float s1 = 0, s2 = 0;
    ASSERT_TRUE(MemberClearHeights(column, l1, l2, s1, s2));
    // Tops 1.2 m apart, the higher beam 60 cm deep: 0.6 m free.
    const double depth = Model.BeamTable[beam].Depth / 100.0;
    EXPECT_NEAR(s1, 1.2 - depth, 1e-5);
    EXPECT_EQ(s2, 0.0f);
    // The clear top of direction 1 is the lowered beam's underside.
    const MemberTableValues t = MemberTableValuesOf(column);
    EXPECT_LT(l1, t.TopLevel - t.BottomLevel - 1.2);

    Model.HighDuctility = 1.0f;
    common::Language.EnglishFlag = 1;
    gui::DrawRecorder rec;
    window->EKR[1].Surface().AttachRecorder(&rec);
    MainState.CurrentMemberNumber = column;
    RunCommand(31);
    window->EKR[1].Surface().AttachRecorder(nullptr);
    std::ostringstream texts;
    for (const std::string& x : rec.Texts()) texts << x << "\n";
    const std::string all = texts.str();
    EXPECT_NE(all.find("Kisa kolon"), std::string::npos) << all;
    EXPECT_EQ(ColumnShear.ShortX, s1);
    // A short column carries its own capacity at both ends in +X.
    EXPECT_NEAR(ColumnShear.Capacity.Top[0], ColumnShear.Joints.Own[0], 1e-9);
    EXPECT_NEAR(ColumnShear.Capacity.Bottom[0], ColumnShear.Joints.Own[0], 1e-9);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/column_shear_short_en.txt",
                                      all);
    common::Language = common::LanguageState{};
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// A ground column on a continuous foundation beam of the demo: its clear
// height in the beam's direction ends at the beam's top (level + depth), so
// a deeper beam shortens it by the difference; the other direction keeps it.
TEST_F(ColumnShearOnDemo, ClearHeightsStartAtTheFoundationBeamsTop) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    using FR = model::FoundationRecord;
    int found = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount && found == 0; ++k) {
        FR f;
        rt::Get(model::FoundationFileNo, k, f);
        if (f.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        const std::int32_t column = f.Get(FR::ColumnA);
        if (column < 1 || column > Model.ColumnCount) continue;
        rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
        if (model::WorkBuffers.Vertical[0].Get(VM::MemberBelow) >= 1 && ColumnStoreyOf(column) >= 1) continue;
        model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[f.Get(FR::FoundationNumber)];
        const int d = e.V5 >= 2001 ? 1 : 2;
        double l[3] = {}, m[3] = {};
        float s1 = 0, s2 = 0;
        ASSERT_TRUE(MemberClearHeights(column, l[1], l[2], s1, s2));
        const MemberTableValues t = MemberTableValuesOf(column);
        // The beam's top lies above the column's foot: the clear height is measured from it.
        const double top = e.V2 / 100.0 + e.V11 + e.V13 / 100.0;
        if (!(top > t.BottomLevel + 0.01) || l[d] < 0.8) continue;
        e.V13 = static_cast<std::int16_t>(e.V13 + 10);
        rt::Get(model::ColumnFileNo, column, model::WorkBuffers.Vertical[0]);
        ASSERT_TRUE(MemberClearHeights(column, m[1], m[2], s1, s2));
        EXPECT_NEAR(m[d], l[d] - 0.1, 1e-6) << column;
        EXPECT_NEAR(m[3 - d], l[3 - d], 1e-6) << column;
        EXPECT_EQ(s1, 0.0f);
        EXPECT_EQ(s2, 0.0f);
        e.V13 = static_cast<std::int16_t>(e.V13 - 10);
        ++found;
    }
    EXPECT_GT(found, 0);
}

// The design-shear limit of the capacity shear on the demo with a column
// marked for the orthogonal share (column 1; column 2 is not): 30 % of the
// other direction's earthquake shear adds only for the marked column, and
// the factored gravity shear takes the design's load factors, 1 and 1 under
// working stresses (the cases worked by hand in
// support/column_shear_limit_cases.h).
class OrthogonalColumnShearOnDemo : public ColumnShearOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.orthogonalColumn = true;
        return s;
    }
};

TEST_F(OrthogonalColumnShearOnDemo, TheLimitTakesTheColumnsFlagAndTheDesignsFactors) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.ColumnTable[1].OrthogonalFlag, 1);
    ASSERT_EQ(Model.ColumnTable[2].OrthogonalFlag, 0);
    Model.HighDuctility = 1.0f;
    ColumnRun.WallShearFactorOption = 1.0;
    auto& mat = common::Materials;
    const auto saved = mat;
    mat.SeismicCodeIndex = 6;
    Model.Setting11_1 = 2.5f;
    for (const testing_support::ShearLimitCase& c : testing_support::ShearLimitCases()) {
        VM r;
        rt::Get(model::ColumnFileNo, c.column, r);
        for (int k = 1; k <= 22; ++k) {
            r.Set(VM::ShearX, k, static_cast<float>(c.shears.x[k]));
            r.Set(VM::ShearY, k, static_cast<float>(c.shears.y[k]));
        }
        rt::Put(model::ColumnFileNo, c.column, r);
        mat.DesignMethod = c.designMethod;
        ColumnShear = ColumnShearState{};
        ColumnShearCheck(c.column, 0);
        ASSERT_TRUE(ColumnShear.CapacityBranch) << c.name;
        EXPECT_NEAR(ColumnShear.Capacity.LimitX, c.limitX, 1e-4) << c.name;
        EXPECT_NEAR(ColumnShear.Capacity.LimitY, c.limitY, 1e-4) << c.name;
    }
    mat = saved;
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The silent check of a column of a building of nominal ductility under the
// 2007 code hands the shear design to the design's shear step outside a
// design run, after the column design has worked on another column (the
// design's record in work is the last column's). The step takes the axial
// forces of the column's own ".SMX" record, as the check read it.
// Column 6 of the demo: 30 x 30 cm, C25: Ac = 900 cm², 0.2 Ac fck = 0.2 x
// 900 x 250 = 45 000 kg. The demo's confinement options are 0: the ratio is
// 0.0025 (no area rule) against 0.002 (no strength rule), 0.0025; it is
// lowered to 2/3 when 0.2 Ac fck > 1000 Nmax, Nmax the larger seismic axial
// force (t). Under the 2007 code the tie step gives the ".COL" record that
// ratio as its tie area demand:
//   own forces 60 and 50 t: 60 000 >= 45 000, demand 0.0025;
//   own forces 40 and 30 t: 40 000 < 45 000, demand 0.0025 x 2/3 = 0.0016667.
// The last column designed has Nmax below 45 t: its forces would give
// 0.0016667 in both cases.
TEST_F(ColumnShearOnDemo, TheCheckOutsideADesignRunTakesTheColumnsOwnAxialForces) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    Model.HighDuctility = 0;
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 5);
    ASSERT_EQ(ColumnRun.Ties.ConfinementShapeMask, 0);
    DesignColumns(0);
    ASSERT_FALSE(DesignRuns.Active);
    const std::int32_t column = 6;
    ASSERT_NE(ColumnRunWork.ColumnInWork, column);
    ASSERT_EQ(ColumnSectionKindOf(column), 1);
    ASSERT_EQ(Model.ColumnTable[column].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[column].SizeY, 30);
    ASSERT_EQ(model::PanelEndCountOf(column), 0);
    const VR inWork = MemberBars.Rebar;
    ASSERT_LT(1000 * std::max(inWork.Get(VR::CaseAxialForceX(2)), inWork.Get(VR::CaseAxialForceY(2))), 45000);
    struct Case {
        float nx, ny;
        double demand;
    };
    for (const Case c : {Case{60, 50, 0.0025}, Case{40, 30, 0.0025 * 2 / 3}}) {
        SCOPED_TRACE(c.nx);
        VR own;
        rt::Get(model::VerticalRebarFileNo, column, own);
        own.Set(VR::CaseAxialForceX(2), c.nx);
        own.Set(VR::CaseAxialForceY(2), c.ny);
        rt::Put(model::VerticalRebarFileNo, column, own);
        VM col;
        rt::Get(model::ColumnFileNo, column, col);
        col.Set(VM::TieAreaDemand, 0.0f);
        rt::Put(model::ColumnFileNo, column, col);
        ColumnShearCheck(column, 0);
        ASSERT_FALSE(ColumnShear.Skipped);
        ASSERT_FALSE(ColumnShear.CapacityBranch);
        rt::Get(model::ColumnFileNo, column, col);
        EXPECT_NEAR(col.Get(VM::TieAreaDemand), c.demand, 1e-7);
        // The design's record of the other column is left as it was.
        EXPECT_TRUE(std::equal(inWork.bytes().begin(), inWork.bytes().end(), MemberBars.Rebar.bytes().begin()));
    }
}

}  // namespace
}  // namespace virmon::test
