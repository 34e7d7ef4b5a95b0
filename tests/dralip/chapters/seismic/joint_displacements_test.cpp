// The joint displacements chapter on the demo project.

#include <filesystem>

#include "dralip/chapters/seismic/joint_displacements.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/number_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "seismic_fixture.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;
using seismic::DisplacementCases;
using seismic::JointLocations;
using seismic::PrintJointDisplacements;

// The printed rows of one joint and case name.
std::vector<std::string> RowsOf(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> rows;
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0) rows.push_back(l);
    return rows;
}

TEST_F(SeismicFixture, CaseListFollowsSoilNonlinearAndThermal) {
    struct Case {
        bool soil, nonlinear;
        float temperature;
        std::vector<int> numbers;
        std::string ninth, last;
    };
    const Case cases[] = {
        {false, false, 0, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}, "X-Deprem+%5", "Y-Ruzgar"},
        {true, false, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "Zemin itkisi", "Y-Ruzgar"},
        {false, true, 25, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}, "-X -Deprem", "Isi etkisi 25°C"},
        {false, false, 0.5f, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}, "X-Deprem+%5", "Isi etkisi .5°C"},
    };
    for (const Case& c : cases) {
        const auto list = DisplacementCases(c.soil, c.nonlinear, c.temperature);
        std::vector<int> numbers;
        for (const auto& d : list) numbers.push_back(d.Number);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(list[7].Name, c.ninth);
        EXPECT_EQ(list.back().Name, c.last);
    }
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(DisplacementCases(false, false, 25).back().Name, "Thermal    25°C");
    EXPECT_EQ(DisplacementCases(false, true, 0)[8].Name, "+X-Seismic");
}

// A thermal name of 17 characters loses its unit in the 15-character cell.
TEST_F(SeismicFixture, LongThermalNameIsCutInTheRow) {
    common::Language.EnglishFlag = 1;
    model::Model.Setting7_2 = 12.5f;
    const auto lines = Lines(PrintText(PrintJointDisplacements));
    const auto rows = RowsOf(lines, "¡   1 ¡ Thermal");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 24), "¡   1 ¡ Thermal    12.5¡");
    model::Model.Setting7_2 = 25;
    EXPECT_EQ(RowsOf(Lines(PrintText(PrintJointDisplacements)), "¡   1 ¡ Thermal    25°C¡").size(), 1u);
}

// The displacement file is only read: a missing one prints nothing and is
// not created.
TEST_F(SeismicFixture, MissingDisplacementFilePrintsNothingAndCreatesNone) {
    fs::remove(base + ".DIS");
    EXPECT_EQ(PrintText(PrintJointDisplacements), "");
    EXPECT_FALSE(fs::exists(base + ".DIS"));
}

TEST_F(SeismicFixture, WithoutJointsOnlyTheHeaderBlockAndTheBottomLine) {
    model::SeismicResults.JointCount = 0;
    const auto lines = Lines(PrintText(PrintJointDisplacements));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "  NOKTA DEPLASMANLARI");
    EXPECT_EQ(lines[2].substr(0, 24), "¡Nokta¡    Kombinasyon ¡");
    EXPECT_EQ(lines[5].substr(0, 2), "ÀÄ");
    EXPECT_EQ(lines[5].size(), 89u);
}

// dx = ux + (y - Yr)·θ and dy = -uy - (x - Xr)·θ at the joint's point, in mm;
// the joint's own values in the order dz, first rotation, second rotation.
TEST_F(SeismicFixture, RigidDiaphragmMotionAtTheJointPoint) {
    const model::SeismicResultsState& sr = model::SeismicResults;
    const long J = static_cast<long>(sr.JointCount), S = sr.DiaphragmCount, L = sr.CaseStride;
    const auto joints = JointLocations(J);
    long joint = 0;
    for (long j = 1; j <= J && joint == 0; ++j)
        if (joints[static_cast<std::size_t>(j)].Row == 2) joint = j;
    ASSERT_GT(joint, 0);
    const seismic::JointLocation p = joints[static_cast<std::size_t>(joint)];
    model::SeismicResults.CentreX[2] = p.X + 2.5;  // the joint lies 2.5 m left of and 4 m below the centre
    model::SeismicResults.CentreY[2] = p.Y + 4.0;
    // Case 9: ux 2^-7 m, uy 2^-6 m, θ 2^-10 rad; the joint's own values 2^-8,
    // 2^-9 and 2^-10 (values a single holds exactly).
    std::string bytes = testing_support::ReadFile(base + ".DIS");
    const auto put = [&](long long record, float v) { std::memcpy(&bytes[static_cast<std::size_t>(record - 1) * 4], &v, 4); };
    const long long block = 8LL * L;
    put(block + 3 * J + 2, 0.0078125f);
    put(block + 3 * J + S + 2, 0.015625f);
    put(block + 3 * J + 2 * S + 2, 0.0009765625f);
    put(block + 3 * joint - 2, 0.00390625f);
    put(block + 3 * joint - 1, 0.001953125f);
    put(block + 3 * joint, 0.0009765625f);
    testing_support::WriteFile(base + ".DIS", bytes);
    const auto rows = RowsOf(Lines(PrintText(PrintJointDisplacements)), "¡" + FieldNum(joint, 4, 0) + " ¡ X-Deprem+%5");
    ASSERT_EQ(rows.size(), 1u);
    // dx = 7.8125 + (-4)(0.9765625) = 3.90625 mm;
    // dy = -15.625 - (-2.5)(0.9765625) = -13.18359375 mm;
    // then dz, the first rotation and the second: 0.9765625, 1.953125, 3.90625.
    EXPECT_EQ(rows[0].substr(24), "  3.90625000¡-13.18359375¡  0.97656250¡  1.95312500¡  3.90625000¡");
}

// A joint that a beam and a column share takes the column's storey row.
TEST_F(SeismicFixture, ColumnEndOverridesTheBeamEnd) {
    model::BeamRecord b;
    rt::Get(model::BeamFileNo, 1, b);
    const long joint = b.Get(model::BeamRecord::StartNode);
    const auto before = JointLocations(static_cast<long>(model::SeismicResults.JointCount));
    b.Set(model::BeamRecord::DiaphragmRowA, static_cast<std::int16_t>(3));
    rt::Put(model::BeamFileNo, 1, b);
    const auto after = JointLocations(static_cast<long>(model::SeismicResults.JointCount));
    ASSERT_GT(joint, 0);
    EXPECT_NE(before[static_cast<std::size_t>(joint)].Row, 3);
    EXPECT_EQ(after[static_cast<std::size_t>(joint)].Row, before[static_cast<std::size_t>(joint)].Row);
}

// In page output the header block starts every page and the chapter's start
// page is kept; the text file has one header block.
TEST_F(SeismicFixture, PagesRepeatTheHeaderBlock) {
    const std::string text = PrintText(PrintJointDisplacements);
    EXPECT_EQ(Count(text, "NOKTA DEPLASMANLARI"), 1);
    EXPECT_EQ(ChapterIndexList[seismic::JointDisplacementsChapter].StartPage, 0);
    Engine.PageCounter = 4;
    const std::string gpr = PrintGraphic(PrintJointDisplacements);
    const int pages = Count(gpr, "NOKTA DEPLASMANLARI");
    EXPECT_GT(pages, 3);
    EXPECT_EQ(Engine.PageCounter, 4 + pages);
    EXPECT_EQ(ChapterIndexList[seismic::JointDisplacementsChapter].StartPage, 5);
}

TEST_F(SeismicFixture, JointDisplacementGoldenFiles) {
    ExpectGolden(PrintText(PrintJointDisplacements), "joints_tr.PRN");
    common::Language.EnglishFlag = 1;
    ExpectGolden(PrintText(PrintJointDisplacements), "joints_en.PRN");
    ExpectGolden(PrintGraphic(PrintJointDisplacements), "joints_en.GPR");
}

}  // namespace
}  // namespace dralip::test
