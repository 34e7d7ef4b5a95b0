// The existing-building form of the pier-based masonry analysis: the hand-
// worked cases of beta and the slenderness limits, the unbraced height of
// a wall continued by the walls above and below, and the marks and sums the
// capacity tables leave on the demo's masonry building.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/pier_existing_checks.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/office_export/risk_form_state.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;
using VM = model::VerticalMemberRecord;

TEST(CrackingBeta, AtTheHandWorkedRatios) {
    EXPECT_NEAR(mr::CrackingBeta(0.5), static_cast<float>(2.0 / 3), 1e-12);
    EXPECT_NEAR(mr::CrackingBeta(0.8), 0.8, 1e-12);
    EXPECT_EQ(mr::CrackingBeta(1), 1);
    EXPECT_EQ(mr::CrackingBeta(1.7), 1);
}

TEST(PierSlendernessLimit, BySd1StoreyAndDiaphragm) {
    const struct {
        bool upper;
        double sd1;
        bool flexible;
        double limit;
    } cases[] = {{false, 0.25, false, 25}, {false, 0.3, false, 20}, {false, 0.4, false, 16}, {true, 0.25, false, 21},
                 {true, 0.39, false, 15},  {true, 0.5, false, 11},  {false, 0.25, true, 13.75}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(mr::PierSlendernessLimit(c.upper, c.sd1, c.flexible), c.limit) << c.sd1;
}

class ExistingFormTest : public MasonryFixture {
protected:
    std::string Kind() const override { return "masonry,risky"; }
};

// A wall whose line has no slab on either side and no tie beam takes the
// height of the wall above; with slabs it keeps its own.
TEST_F(ExistingFormTest, UnbracedHeightTakesTheWallAbove) {
    std::int32_t p = 0, above = 0;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount && p == 0; ++r) {
        VM w;
        rt::Get(model::PanelFileNo, r, w);
        if (w.Get(VM::MemberAbove) > 0) p = r, above = w.Get(VM::MemberAbove);
    }
    ASSERT_GT(p, 0);
    VM w, up;
    rt::Get(model::PanelFileNo, p, w);
    rt::Get(model::PanelFileNo, above, up);
    const std::int32_t line = w.Get(VM::PanelLink);
    model::BeamRecord bea;
    rt::Get(model::BeamFileNo, line, bea);
    bea.Set(model::BeamRecord::LeftSlab, std::int16_t{0});
    bea.Set(model::BeamRecord::RightSlab, std::int16_t{0});
    rt::Put(model::BeamFileNo, line, bea);
    Model.BeamTable[line].V9 = 0;
    float hd = 250;
    mr::AddUnbracedWallHeight(line, {above, 0}, hd);
    EXPECT_FLOAT_EQ(hd, 250 + 100 * up.Get(VM::Height));
    // A tie beam on the line: the wall above is not added, and none below.
    Model.BeamTable[line].V9 = 20;
    hd = 250;
    mr::AddUnbracedWallHeight(line, {above, 0}, hd);
    EXPECT_FLOAT_EQ(hd, 250);
    // A slab on one side braces the wall.
    Model.BeamTable[line].V9 = 0;
    bea.Set(model::BeamRecord::LeftSlab, std::int16_t{1});
    rt::Put(model::BeamFileNo, line, bea);
    if (Model.FloorTable[1].V24 <= 10 && Model.MaterialTable[Model.FloorTable[1].V24].V5 != 5) {
        hd = 250;
        mr::AddUnbracedWallHeight(line, {above, 0}, hd);
        EXPECT_FLOAT_EQ(hd, 250);
    }
}

// The demo's masonry building with its first slab of storey 1 of timber
// (the slab's 24th value names material 2, of kind 5; its fifth value, the
// span direction, stays 0).
class ExistingFormTimberSlabTest : public ExistingFormTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ExistingFormTest::Spec();
        s.timberSlab = true;
        return s;
    }
};

// Worked by hand: a storey-1 wall beside the timber slab alone, without a
// tie beam, under a storey-2 wall of the demo's 3.0 m storeys: the timber
// slab does not brace it, Hd = 250 + 100 x 3.0 = 550. The same wall beside
// a concrete slab spanning one way along Y (fifth value 2, material row 0
// of kind 0) is braced: Hd stays 250. Read by the fifth value instead, the
// timber slab would name row 0 (braces, 250) and the one-way slab row 2,
// the timber one (550).
TEST_F(ExistingFormTimberSlabTest, ATimberFloorLeavesTheWallUnbracedAOneWayConcreteSlabBracesIt) {
    std::int32_t timber = 0;
    for (std::int32_t k = 1; k <= decltype(Model.FloorTable)::UBound() && timber == 0; ++k)
        if (Model.FloorTable[k].Number != 0 && Model.FloorTable[k].V24 >= 1 && Model.FloorTable[k].V24 <= 10 &&
            Model.MaterialTable[Model.FloorTable[k].V24].V5 == 5)
            timber = k;
    ASSERT_GT(timber, 0);
    ASSERT_EQ(Model.FloorTable[timber].V5, 0);
    std::int32_t concrete = 0;
    for (std::int32_t k = 1; k <= decltype(Model.FloorTable)::UBound() && concrete == 0; ++k)
        if (Model.FloorTable[k].Number != 0 && k != timber && Model.FloorTable[k].V24 == 0) concrete = k;
    ASSERT_GT(concrete, 0);
    ASSERT_EQ(Model.MaterialTable[0].V5, 0);
    ASSERT_EQ(Model.MaterialTable[2].V5, 5);
    Model.FloorTable[concrete].V5 = 2;  // spans one way along Y
    // A wall with a wall above whose line has the timber slab on one side.
    std::int32_t line = 0, above = 0;
    for (std::int32_t r = 1; r <= model::ResultFiles.PanelRecordCount && line == 0; ++r) {
        VM w;
        rt::Get(model::PanelFileNo, r, w);
        if (w.Get(VM::MemberAbove) <= 0) continue;
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, w.Get(VM::PanelLink), bea);
        if (bea.Get(model::BeamRecord::LeftSlab) == timber || bea.Get(model::BeamRecord::RightSlab) == timber)
            line = w.Get(VM::PanelLink), above = w.Get(VM::MemberAbove);
    }
    ASSERT_GT(line, 0);
    VM up;
    rt::Get(model::PanelFileNo, above, up);
    ASSERT_FLOAT_EQ(up.Get(VM::Height), 3.0f);
    Model.BeamTable[line].V9 = 0;
    const struct {
        std::int32_t side;
        float hd;
    } cases[] = {{timber, 550}, {concrete, 250}};
    for (const auto& c : cases) {
        model::BeamRecord bea;
        rt::Get(model::BeamFileNo, line, bea);
        bea.Set(model::BeamRecord::LeftSlab, static_cast<std::int16_t>(c.side));
        bea.Set(model::BeamRecord::RightSlab, std::int16_t{0});
        rt::Put(model::BeamFileNo, line, bea);
        float hd = 250;
        mr::AddUnbracedWallHeight(line, {above, 0}, hd);
        EXPECT_FLOAT_EQ(hd, c.hd) << c.side;
    }
}

// The whole existing form: the storey ratios of the risk table go to the
// shared storey table and the form table, the wall lines get their marks.
TEST_F(ExistingFormTest, LeavesTheStoreyRatiosAndMarks) {
    common::Materials.SeismicCodeIndex = 6;
    const std::string text = PrintText([] { mr::RunMasonryReport(2, 0); });
    EXPECT_EQ(Count(text, "YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU"), 1);
    EXPECT_EQ(Count(text, "Hd/t < Nsınır"), 1);
    const auto& F = office_export::FormInputs.MasonryAssessment;
    const auto& S = mr::Masonry.StoreyShearSums;
    for (int s = 1; s <= Model.StoreyCount; ++s)
        if (S[s][3] > 0) {
            EXPECT_NEAR(F[s][9], S[s][5] / S[s][3], 1e-5) << s;
        }
    EXPECT_GE(mr::Masonry.SelectedCriticalStorey, 1);
}

// A second run of the chapter in the same print job (the column chapters
// and the risk chapter both run it) gives the same storey sums, the same
// form table and the same printed report as the first.
TEST_F(ExistingFormTest, SecondRunGivesTheSameSumsAndFormTable) {
    common::Materials.SeismicCodeIndex = 6;
    const auto run = [] { mr::RunMasonryReport(2, 10); };
    const std::string first = PrintText(run);
    const auto sums = mr::Masonry.StoreyShearSums;
    const auto form = office_export::FormInputs.MasonryAssessment;
    const std::string second = PrintText(run);
    int compared = 0;
    for (int st = 0; st <= 99; ++st)
        for (int k = 1; k <= 6; ++k) {
            EXPECT_DOUBLE_EQ(mr::Masonry.StoreyShearSums[st][k], sums[st][k]) << st << " " << k;
            if (sums[st][k] != 0) ++compared;
        }
    EXPECT_GT(compared, 0);
    for (int row = 0; row <= 99; ++row)
        for (int col = 0; col <= 40; ++col)
            EXPECT_EQ(office_export::FormInputs.MasonryAssessment[row][col], form[row][col]) << row << " " << col;
    const auto body = [](const std::string& text) {
        std::string out;
        for (const std::string& line : Lines(text))
            if (line.find("SAYFA") == std::string::npos) out += line + "\n";
        return out;
    };
    EXPECT_EQ(body(first), body(second));
}

// The pier shear capacity table of the existing building (TDY2007): each
// wall line's status goes to its performance record in the report mode 2
// (not in mode 0), and the brittle-member list of the performance chapters,
// which reads those records, names the insufficient masonry walls.
TEST_F(ExistingFormTest, PierStatusesReachThePerformanceRecords) {
    common::Materials.SeismicCodeIndex = 5;
    auto& marks = nonlinear::RetrofitMarks.BeamCheckFlags;
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
        const std::string text = PrintText([mode] { mr::RunMasonryReport(mode, 10); });
        ASSERT_EQ(Count(text, "YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU"), 1);
        int lines = 0, insufficient = 0;
        for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j) {
            const std::int32_t J = mr::Masonry.MasonryPiers[j].BeamNo;
            if (!mr::MasonryLine(J)) continue;
            EXPECT_EQ(marks[J], mode == 2 ? Model.BeamTable[J].PerformanceMark : 0) << J;
            insufficient += Model.BeamTable[J].PerformanceMark == 2 ? 1 : 0;
            ++lines;
        }
        ASSERT_GT(lines, 0);
        ASSERT_GT(insufficient, 0);  // the demo holds insufficient piers
        if (mode != 2) continue;
        double brittle = 1;
        const std::string list = PrintText([&brittle] { nonlinear::PrintBrittleMembersToRetrofit(brittle); });
        int named = 0;
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
            VM r;
            rt::Get(model::PanelFileNo, w, r);
            const std::int32_t b = r.Get(VM::PanelLink);
            if (b < 1 || b > Model.BeamTotal || !mr::MasonryLine(b)) continue;
            const std::string label = "P" + column_wall::MemberLabel(Model.BeamTable[b].Number, Model.BeamDivisor);
            EXPECT_EQ(list.find(label) != std::string::npos, Model.BeamTable[b].PerformanceMark == 2) << label;
            named += Model.BeamTable[b].PerformanceMark == 2 ? 1 : 0;
        }
        EXPECT_GT(named, 0);
    }
}

}  // namespace
}  // namespace dralip::test

#include <filesystem>

#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_forms.h"
#include "model/project/working_folder.h"

namespace dralip::test {
namespace {

// With the risk form chosen, the storey step fills the form's fields and the
// masonry form document is written next to the project.
TEST_F(ExistingFormTest, RiskFormWhenItIsChosen) {
    common::Materials.SeismicCodeIndex = 6;
    office_export::FormInputs.SeismicCodeIndex = 6;
    office_export::FormInputs.ProjectBasePath = dir.File("MASONRY");
    // A program folder with the form template, and the word processor's
    // library file only in its "MORBEK" folder: the chapter copies it over.
    const std::string folder = dir.File("forms_program");
    std::filesystem::create_directories(folder + "/MORBEK");
    std::filesystem::copy_file(std::string(ZOV_SOURCE_DIR) + "/data/RBTF108.RTF", folder + "/RBTF108.RTF");
    testing_support::WriteFile(folder + "/MORBEK/Msword9.olb", "library");
    model::Paths.ProgramFolder = folder;
    Engine.RiskFormFormat = 1;
    Choices.Check4[8] = 1;
    for (auto& f : office_export::RiskFormFields) f.clear();
    PrintText([] { mr::RunMasonryReport(2, 0); });
    Choices.Check4[8] = 0;
    EXPECT_EQ(testing_support::ReadFile(folder + "/Msword9.olb"), "library");
    EXPECT_FALSE(std::filesystem::exists(folder + "/office.dll"));
    EXPECT_FALSE(office_export::RiskFormFields[24].empty());
    EXPECT_EQ(office_export::RiskFormFields[23], "--");
    EXPECT_EQ(office_export::RiskFormFields[5], "--");
    EXPECT_FALSE(office_export::RiskFormFields[15].empty());
    EXPECT_TRUE(std::filesystem::exists(dir.File("MASONRY_RBTF.RTF")));
    const std::string rtf = testing_support::ReadFile(dir.File("MASONRY_RBTF.RTF"));
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    // The form's wall piece counts and areas come from the piers the report
    // has just cut: written again without them, the form changes.
    ASSERT_GT(mr::Masonry.MasonryPierCount, 0);
    mr::Masonry.MasonryPierCount = 0;
    office_export::WriteMasonryRiskForms();
    EXPECT_NE(testing_support::ReadFile(dir.File("MASONRY_RBTF.RTF")), rtf);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The form table has a row for every storey: a wall line numbered in storey
// 60 leaves its sums in row 60.
TEST_F(ExistingFormTest, FormTableHoldsStoreysBeyondFifty) {
    common::Materials.SeismicCodeIndex = 6;
    mr::PrepareMasonryStoreyWalls();
    std::int32_t line = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount && line == 0; ++j) {
        const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[j];
        if (p.PierLength > p.PierHeight) line = p.BeamNo;
    }
    ASSERT_GT(line, 0);
    auto& number = Model.BeamTable[line].Number;
    number = 60 * Model.BeamDivisor + number % Model.BeamDivisor;
    PrintText([] { mr::RunMasonryReport(2, 0); });
    const auto& F = office_export::FormInputs.MasonryAssessment;
    EXPECT_GT(F[60][5] + F[60][6], 0);
    EXPECT_GT(mr::Masonry.StoreyShearSums[60][1] + mr::Masonry.StoreyShearSums[60][2], 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The critical storey comes from the project at the start of every run: a
// storey chosen there is replaced by the existing-building table's report
// (storey 1, the first of its rows) and kept by a run in mode 10; a later run
// starts from the project's choice again, never from what an earlier one
// reported.
TEST_F(ExistingFormTest, CriticalStoreyStartsFromTheProjectsChoice) {
    common::Materials.SeismicCodeIndex = 6;
    const auto& F = office_export::FormInputs.MasonryAssessment;
    const std::int32_t chosen = Model.StoreyCount;
    ASSERT_GT(chosen, 1);
    Model.Setting7_4 = chosen;
    PrintText([] { mr::RunMasonryReport(2, 0); });
    EXPECT_EQ(mr::Masonry.SelectedCriticalStorey, 1);
    EXPECT_EQ(F[0][0], 1);
    PrintText([] { mr::RunMasonryReport(10, 10); });
    EXPECT_EQ(mr::Masonry.SelectedCriticalStorey, chosen);
    EXPECT_EQ(F[0][0], chosen);
    Model.Setting7_4 = 0;
    PrintText([] { mr::RunMasonryReport(10, 10); });
    EXPECT_EQ(mr::Masonry.SelectedCriticalStorey, 0);
    EXPECT_EQ(F[0][0], 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The slenderness limit of the upper storeys: the building height storey 0
// of the project is its top storey, so the top storey of the three-storey
// demo (three storeys above the base) takes 21; with storey 2 as the height
// storey fewer than three storeys count and every pier takes 25.
TEST_F(ExistingFormTest, UpperStoreyLimitFollowsTheHeightStorey) {
    common::Materials.SeismicCodeIndex = 6;
    ASSERT_EQ(Model.StoreyCount, 3);
    ASSERT_LE(Model.SpectralAcceleration1, 0.25f);
    const auto rowsWith = [](const std::string& text, const std::string& pier, const std::string& limit) {
        int n = 0;
        std::size_t at = 0;
        while ((at = text.find("¡P" + pier, at)) != std::string::npos) {
            const std::size_t end = text.find('\n', at);
            if (text.substr(at, end - at).find(limit) != std::string::npos) ++n;
            at = end;
        }
        return n;
    };
    Model.Setting4_7 = 0;
    std::string text = PrintText([] { mr::RunMasonryReport(2, 0); });
    EXPECT_GT(rowsWith(text, "3", " < 21 "), 0);
    EXPECT_EQ(rowsWith(text, "1", " < 21 "), 0);
    EXPECT_GT(rowsWith(text, "1", " < 25 "), 0);
    Model.Setting4_7 = 2;
    text = PrintText([] { mr::RunMasonryReport(2, 0); });
    EXPECT_EQ(rowsWith(text, "3", " < 21 "), 0);
    EXPECT_GT(rowsWith(text, "3", " < 25 "), 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The axial stress of the existing-building table takes the project's
// live-load participation factor: P101 (25 x 500 cm, Ng 28.13 t, Nq 7.03 t)
// has (28.13 + n 7.03) 1000 / 12500.
TEST_F(ExistingFormTest, AxialStressTakesTheProjectsLiveLoadFactor) {
    common::Materials.SeismicCodeIndex = 6;
    const struct {
        float n;
        const char* sigma;
    } cases[] = {{0.3f, "  2.42 < "}, {1.0f, "  2.81 < "}, {0.5f, "  2.53 < "}};
    for (const auto& c : cases) {
        Model.LiveLoadFactor = c.n;
        const std::string text = PrintText([] { mr::RunMasonryReport(2, 0); });
        const std::size_t at = text.find("¡P101   W101  ¡  300 ¡");
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(text.substr(at, text.find('\n', at) - at).find(c.sigma), std::string::npos) << c.n;
    }
}

}  // namespace
}  // namespace dralip::test
