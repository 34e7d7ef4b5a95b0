// The column shear strength table and the confinement-zone check of the
// member chapters tab on the demo project, to the text file and the graphic
// page file, checked against golden files reviewed by hand.

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_paths.h"
#include "joints_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/strings.h"

namespace dralip::test {
namespace {

class GoldenConfinementTest : public JointsFixture {
protected:
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        // This chapter alone in the job.
        ClearChapterRegistry();
        RegisterChapter("PrintColumnConfinementCheck", [](double) { joints::PrintColumnConfinementCheck(); });
        // Every rule in force, polygon columns checked as rectangles.
        joints::JointSettings.ConfinementOptions = 31;
        for (int i = 0; i <= 26; ++i) Choices.Check2[i] = i == 15 ? 1 : 0;
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
};

TEST_F(GoldenConfinementTest, TurkishTextFile) { ExpectGolden(Print("CONF.PRN"), "confinement_tr.PRN"); }

TEST_F(GoldenConfinementTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("CONF.PRN"), "confinement_en.PRN");
}

TEST_F(GoldenConfinementTest, KilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[3][1] = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.StressUnitFactor = 0.1f;
    model::Options.StressUnitText = " (N/mm²)";
    ExpectGolden(Print("CONF.PRN"), "confinement_kn_en.PRN");
}

TEST_F(GoldenConfinementTest, GraphicPageFile) {
    ExpectGolden(Print("CONF.GPR"), "confinement_tr.GPR");
}

TEST_F(GoldenConfinementTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("CONF.GPR"), "confinement_en.GPR");
}

// TBDY2018 with a limited-ductility building: the code notes, the friction
// strength with its concrete term and the halved tie areas.
TEST_F(GoldenConfinementTest, LimitedDuctilityUnderTheNewCode) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 6;
    common::Materials.SeismicCodeIndex = 6;
    StartFlags.HighDuctilityChecks = 0;
    ExpectGolden(Print("TBDY.PRN"), "confinement_tbdy_en.PRN");
}

// Without any rule in force only the shear strength table is printed.
TEST_F(GoldenConfinementTest, NoRuleLeavesOnlyTheShearTable) {
    joints::JointSettings.ConfinementOptions = 0;
    const std::string text = testing_support::ReadFile(Print("NONE.PRN"));
    EXPECT_NE(text.find("KOLONLARIN KESME DAYANIM KONTROLU"), std::string::npos);
    EXPECT_EQ(text.find("KOLON SARILMA"), std::string::npos);
}

// The x row of a column in the shear strength table: Vw, Vcr and Vr (t).
struct ShearRow {
    double Vw = 0, Vc = 0, Vr = 0;
};
ShearRow ShearTableRow(const std::string& text, std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    const std::string label = "\xA1" + common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[column].Number, m.ColumnDivisor);
    const std::size_t at = text.find(rt::Left(label + std::string(8, ' '), 8) + " x \xA1");
    ShearRow r;
    if (at == std::string::npos) return r;
    std::vector<std::string> cells;
    std::size_t from = at + 1;
    for (int k = 0; k < 9; ++k) {
        const std::size_t to = text.find('\xA1', from);
        cells.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    r.Vw = std::stod(cells[4]);
    r.Vc = std::stod(cells[5]);
    r.Vr = std::stod(cells[7]);
    return r;
}

// The end zone of a wall panel (told by the column table, as the column
// shear check tells it) takes the whole concrete share, another column 0.8
// of it: 16.514 + 6.820 = 23.334 t against 16.514 + 0.8 x 6.820 = 21.970 t.
TEST_F(GoldenConfinementTest, AWallPanelsEndZoneTakesTheWholeConcreteShare) {
    const model::ProjectModel& m = model::Model;
    const std::string text = testing_support::ReadFile(Print("PANEL.PRN"));
    ShearRow p, q;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        if (m.ColumnTable[c].SizeX != 30 || m.ColumnTable[c].SizeY != 30) continue;
        const ShearRow r = ShearTableRow(text, c);
        if (r.Vw <= 0) continue;
        (model::PanelEndCountOf(c) > 0 ? p : q) = r;
    }
    ASSERT_GT(p.Vw, 0);
    ASSERT_GT(q.Vw, 0);
    EXPECT_NEAR(p.Vr, p.Vw + p.Vc, 0.0015) << p.Vw << " " << p.Vc;
    EXPECT_NEAR(q.Vr, q.Vw + 0.8 * q.Vc, 0.0015) << q.Vw << " " << q.Vc;
}

// The chapter counts the columns whose material (the project's own for
// material 0) is of a steel class other than 6 and 8; a building whose every
// material is of those classes prints nothing, not even the shear table.
TEST_F(GoldenConfinementTest, NoColumnOfAReinforcedMaterialLeavesTheChapterOut) {
    auto& materials = common::Materials.MaterialTable;
    const auto saved = materials;
    for (int k = 0; k <= 10; ++k) materials[k].SteelClass = k % 2 == 0 ? 6.0f : 8.0f;
    const std::string text = testing_support::ReadFile(Print("STEEL.PRN"));
    materials = saved;
    EXPECT_EQ(text.find("KOLONLARIN KESME DAYANIM KONTROLU"), std::string::npos);
    EXPECT_EQ(text.find("KOLON SARILMA"), std::string::npos);
    EXPECT_NE(testing_support::ReadFile(Print("CONCRETE.PRN")).find("KOLONLARIN KESME DAYANIM KONTROLU"), std::string::npos);
}

// The member chapters tab reaches the chapter itself.
TEST_F(GoldenConfinementTest, TheDispatcherReachesTheChapter) {
    Print("DISPATCH.PRN");
    // The combined chapters tab (graphic pages only) reaches it too, and
    // keeps its start page in its own index entry.
    std::vector<std::string> calls;
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(dir.File("out/COMBINED.GPR"), 2, message)) << message;
    ChapterCallObserver = nullptr;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PrintColumnConfinementCheck"), calls.end());
    EXPECT_GT(ChapterIndexList[43].StartPage, 0);
}

// The start-up registers the chapter under the name the dispatchers call.
TEST_F(SlabBeamFixture, StartUpRegistersTheConfinementChapter) {
    EXPECT_TRUE(ChapterRegistered("PrintColumnConfinementCheck"));
}

}  // namespace
}  // namespace dralip::test
