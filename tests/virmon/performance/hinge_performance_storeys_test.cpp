// The storey tables of the plastic-hinge reports on hand-made counts and
// shear sums: the percentages of a row, a full row cut to "100.", the first
// of two equal maxima kept (top row first, -X before +Y), the top storey's
// own maxima, the two groups of the second shear table, an empty storey
// list, and the captions of each report and code.

#include "virmon/performance/hinge_performance_storeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

class HingeStoreysTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        ClearHingeReport();
        common::NumberText.StoreyCount = 3;
        common::NumberText.SeismicStoreyCount = 3;
        for (int r = 1; r <= 3; ++r) model::SeismicResults.DiaphragmStorey[r] = r;
        in.StoreyRowCount = 3;
        in.StoreyCount = 3;
        in.SeismicCodeIndex = 6;
        in.SeismicCode2018Flag = 1;
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        common::NumberText = common::NumberTextState{};
        for (int r = 1; r <= 3; ++r) model::SeismicResults.DiaphragmStorey[r] = 0;
        ClearHingeReport();
    }
    static void Beams(int row, int direction, std::array<int, 5> counts) {
        for (std::size_t k = 1; k <= 4; ++k)
            HingeReport.BeamDamageCount[k][static_cast<std::size_t>(row)][static_cast<std::size_t>(direction)] =
                static_cast<std::int16_t>(counts[k]);
    }
    // V of one member of the row in one direction, in its category and
    // below (5) or beyond (6) the group limit.
    static void Shear(int row, int direction, int category, int group, float V) {
        auto& g = HingeReport.VerticalShearSum[static_cast<std::size_t>(row)][static_cast<std::size_t>(direction)];
        g[0] += V;
        g[static_cast<std::size_t>(category)] += V;
        g[static_cast<std::size_t>(group)] += V;
    }
    static std::vector<std::string> Lines(const ReportLineList& out) {
        std::vector<std::string> lines;
        for (const auto& [text, colour] : out.lines) lines.push_back(text);
        return lines;
    }
    HingeStoreyInputs in;
};

// A blank cell of a 120-character table, and one of the second shear table
// with its two groups.
const std::string Blank = "    " " \xA1 ";
std::string GroupCells(const std::string& below, const std::string& beyond) {
    return "  " + below + "  \xA1   " + beyond + "   \xA1";
}

TEST_F(HingeStoreysTest, BeamSharesPerRowAndTheFirstLargestShareOfEachCategory) {
    Beams(3, 1, {0, 7, 2, 1, 0});  // the worked row: 10 beams under -X
    Beams(3, 4, {0, 0, 0, 0, 4});  // every beam of the row in CC
    Beams(2, 1, {0, 0, 0, 0, 4});  // CC 100 % again, met later: not kept
    Beams(1, 2, {0, 3, 0, 7, 0});  // CP 70 % beats row 3's 10 %
    HingeReport.BeamDirectionCount[1] = {0, 5, 12};
    HingeReport.BeamDirectionCount[2] = {0, 6, 0};
    HingeReport.BeamDirectionCount[3] = {0, 10, 4};
    ReportLineList out;
    ReportStoreyBeamDamage(out, in);
    const std::vector<std::string> l = Lines(out);
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[2], "****** BUILDING PERFORMANCE ******");
    EXPECT_EQ(out.lines[2].second, 12);
    EXPECT_EQ(l[4], "BEAMS DAMAGE PERCANTAGE");
    EXPECT_EQ(out.lines[4].second, 4);
    for (const std::size_t i : {5u, 8u, 12u, 14u}) EXPECT_EQ(l[i].size(), 120u) << i;
    // Row 3, top first: 70 / 20 / 10 / 0 under -X, 100 % of CC under +Y cut to "100.".
    EXPECT_EQ(l[9].size(), 121u);
    EXPECT_EQ(l[9].substr(0, 37), "\xA1    3 \xA1 70.0 \xA1 20.0 \xA1 10.0 \xA1  0.0 \xA1 ");
    EXPECT_EQ(l[9].substr(9 + 12 * 7), " 0.0 \xA1  0.0 \xA1  0.0 \xA1 100. \xA1 ");
    // A direction without beams prints 0.0 throughout.
    EXPECT_EQ(l[10].substr(0, 37), "\xA1    2 \xA1  0.0 \xA1  0.0 \xA1  0.0 \xA1 100. \xA1 ");
    EXPECT_EQ(l[10].substr(9 + 4 * 7, 28), " 0.0 \xA1  0.0 \xA1  0.0 \xA1  0.0 \xA1 ");
    EXPECT_EQ(l[11].substr(9 + 4 * 7, 28), "30.0 \xA1  0.0 \xA1 70.0 \xA1  0.0 \xA1 ");
    // IO 70 and LS 20 under -X; CP 70 under +X (row 1); CC 100 under +Y,
    // row 3 being met before row 2.
    EXPECT_DOUBLE_EQ(HingeReport.BeamDamageRatioMax[1], 0.7);
    EXPECT_EQ(HingeReport.BeamDamageRatioDirection[1], 1);
    EXPECT_DOUBLE_EQ(HingeReport.BeamDamageRatioMax[2], 0.2);
    EXPECT_EQ(HingeReport.BeamDamageRatioDirection[2], 1);
    EXPECT_DOUBLE_EQ(HingeReport.BeamDamageRatioMax[3], 0.7);
    EXPECT_EQ(HingeReport.BeamDamageRatioDirection[3], 2);
    EXPECT_DOUBLE_EQ(HingeReport.BeamDamageRatioMax[4], 1.0);
    EXPECT_EQ(HingeReport.BeamDamageRatioDirection[4], 4);
    EXPECT_EQ(l[13], "\xA1 Max. \xA1 70.0 \xA1 20.0 \xA1 " + Blank + Blank +   // -X
                         Blank + Blank + "70.0 \xA1 " + Blank +                // +X
                         Blank + Blank + Blank + Blank +                       // -Y
                         Blank + Blank + Blank + "100. \xA1 ");                // +Y
    EXPECT_EQ(l[15], "X dir. beams number=5,6,10");
    EXPECT_EQ(l[16], "Y dir. beams number=12,0,4");
    EXPECT_EQ(l[17], "");
}

TEST_F(HingeStoreysTest, AnEmptyStoreyListGivesTheFrameABlankMaxRowAndBareCountLines) {
    in.StoreyRowCount = 0;
    ReportLineList beams, shears;
    ReportStoreyBeamDamage(beams, in);
    const std::vector<std::string> l = Lines(beams);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l[9], l[8]);  // the separator twice
    std::string max = "\xA1 Max. \xA1 ";
    for (int c = 0; c < 16; ++c) max += Blank;
    EXPECT_EQ(l[10], max);
    EXPECT_EQ(l[12], "X dir. beams number=");
    EXPECT_EQ(l[13], "Y dir. beams number=");
    ReportColumnShearDistribution(shears, in);
    const std::vector<std::string> s = Lines(shears);
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(s[5], s[4]);
    EXPECT_EQ(s[6], max);
    EXPECT_EQ(s[14], s[13]);
    std::string groups = "\xA1 Max. \xA1";
    for (int d = 0; d < 4; ++d) groups += GroupCells("    ", "    ");
    EXPECT_EQ(s[15], groups);
}

TEST_F(HingeStoreysTest, ShearSharesTheTopStoreysOwnMaximaAndTheTwoGroups) {
    // Row 3 is the top storey: IO 60 % below the limit, CP 40 % beyond it, under +X.
    Shear(3, 2, 1, 5, 6);
    Shear(3, 2, 3, 6, 4);
    // Row 1: CP 75 % and CC 25 % under -Y, all beyond the limit; no
    // top-storey row, so the top maxima stay at row 3's.
    Shear(1, 3, 3, 6, 3);
    Shear(1, 3, 4, 6, 1);
    ReportLineList out;
    ReportColumnShearDistribution(out, in);
    const std::vector<std::string> l = Lines(out);
    ASSERT_EQ(l.size(), 24u);
    EXPECT_EQ(l[0], "COLUMN SHEAR FORCE DISTRIBUTION");
    EXPECT_EQ(l[5].substr(9 + 4 * 7, 28), "60.0 \xA1  0.0 \xA1 40.0 \xA1  0.0 \xA1 ");
    EXPECT_EQ(l[7].substr(9 + 8 * 7, 28), " 0.0 \xA1  0.0 \xA1 75.0 \xA1 25.0 \xA1 ");
    EXPECT_DOUBLE_EQ(HingeReport.ColumnShearRatioMax[1], 0.6);
    EXPECT_EQ(HingeReport.ColumnShearRatioDirection[1], 2);
    EXPECT_DOUBLE_EQ(HingeReport.ColumnShearRatioMax[3], 0.75);
    EXPECT_EQ(HingeReport.ColumnShearRatioDirection[3], 3);
    EXPECT_DOUBLE_EQ(HingeReport.ColumnShearRatioMax[4], 0.25);
    EXPECT_NEAR(HingeReport.TopStoreyShearRatioMax[3], 0.4, 1e-7);
    EXPECT_EQ(HingeReport.TopStoreyShearRatioMax[4], 0.0);
    EXPECT_EQ(l[9], "\xA1 Max. \xA1 " + Blank + Blank + Blank + Blank +   // -X
                        "60.0 \xA1 " + Blank + Blank + Blank +             // +X
                        Blank + Blank + "75.0 \xA1 25.0 \xA1 " +           // -Y
                        Blank + Blank + Blank + Blank);                    // +Y
    EXPECT_EQ(l[12], "JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION");
    EXPECT_EQ(out.lines[12].second, 4);
    EXPECT_EQ(l[15], "\xA1   NO \xA1  IO+LS \xA1  CP+CC   \xA1  IO+LS \xA1  CP+CC   \xA1  IO+LS \xA1  CP+CC   \xA1  IO+LS \xA1  CP+CC   \xA1");
    for (std::size_t i = 13; i <= 22; ++i) EXPECT_EQ(l[i].size(), 88u) << i;
    const std::string none = GroupCells(" 0.0", " 0.0");
    EXPECT_EQ(l[17], "\xA1    3 \xA1" + none + GroupCells("60.0", "40.0") + none + none);
    EXPECT_EQ(l[18], "\xA1    2 \xA1" + none + none + none + none);
    EXPECT_EQ(l[19], "\xA1    1 \xA1" + none + none + GroupCells(" 0.0", "100.") + none);
    EXPECT_NEAR(HingeReport.BothEndsShearRatioMax[1], 0.6, 1e-7);
    EXPECT_EQ(HingeReport.BothEndsShearRatioDirection[1], 2);
    EXPECT_DOUBLE_EQ(HingeReport.BothEndsShearRatioMax[2], 1.0);
    EXPECT_EQ(HingeReport.BothEndsShearRatioDirection[2], 3);
    const std::string empty = GroupCells("    ", "    ");
    EXPECT_EQ(l[21], "\xA1 Max. \xA1" + empty + GroupCells("60.0", "    ") + GroupCells("    ", "100.") + empty);
}

// The second table's title and captions by report, code index and the
// 2018-generation flag.
TEST_F(HingeStoreysTest, CaptionsOfEachReportAndCode) {
    struct Case {
        bool linear;
        int index, flag, english;
        const char* title;
        const char* damage;  // the damage caption's first cells
        const char* groups;  // the group caption's first cells
    };
    const Case cases[] = {
        {false, 5, 0, 1, "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION", "\xA1   NO \xA1  IO  \xA1", "\xA1   NO \xA1   IO   \xA1 LS+CP+CC \xA1"},
        {false, 5, 0, 0, "ALT VE ÜST KESİTLERİNDE MİNİMUM HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI", "\xA1   NO \xA1  MH  \xA1", "\xA1   NO \xA1   MH   \xA1 BH+IH+GB \xA1"},
        {false, 6, 1, 0, "ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI", "\xA1   NO \xA1  SH  \xA1", "\xA1   NO \xA1  SH+BH \xA1  IH+GB   \xA1"},
        {false, 7, 0, 0, "ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI", "\xA1   NO \xA1  MH  \xA1", "\xA1   NO \xA1  MH+BH \xA1  IH+GB   \xA1"},
        {true, 6, 0, 0, "ALT VE ÜST KESİTLERİNDE SINIRLI HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI", "\xA1   NO \xA1  SH  \xA1", "\xA1   NO \xA1  SH+BH \xA1  IH+GB   \xA1"},
        {true, 6, 1, 1, "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION                            ", "\xA1   NO \xA1  IO  \xA1", "\xA1   NO \xA1  IO+LS \xA1  CP+CC   \xA1"},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        in.Linear = c.linear;
        in.SeismicCodeIndex = c.index;
        in.SeismicCode2018Flag = c.flag;
        in.StoreyRowCount = 0;
        ReportLineList beams, shears;
        ReportStoreyBeamDamage(beams, in);
        ReportColumnShearDistribution(shears, in);
        const std::vector<std::string> b = Lines(beams), s = Lines(shears);
        EXPECT_EQ(b[7].rfind(c.damage, 0), 0u) << c.index << " " << b[7];
        EXPECT_EQ(s[3].rfind(c.damage, 0), 0u) << c.index << " " << s[3];
        EXPECT_EQ(s[9], c.title);
        EXPECT_EQ(s[12].rfind(c.groups, 0), 0u) << c.index << " " << s[12];
    }
}

}  // namespace
}  // namespace virmon
