// What the wall panels' rows of both plastic-hinge reports leave behind, on
// the hinge demo whose survey holds the panels' own bars: the storey sums of
// the panels' earthquake shears by damage category and end-section group,
// each panel's damage mark in its beam record and in its beam-table row, the
// worst member of the vertical members and the count of brittle members.
// The panel rows are run again on their own after a whole report has set up
// the project, with the counters cleared, so that only the panels add to them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/option_flags.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "tools/member_hinges/surveyed_panels_demo.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/hinge_dis_values.h"
#include "virmon/performance/hinge_performance_panels.h"
#include "virmon/performance/hinge_performance_report.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/performance/linear_hinge_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

using VM = VerticalMemberRecord;
using B = BeamRecord;

std::int32_t BeamIndexOf(std::int32_t number) {
    VM w;
    rt::Get(PanelFileNo, PanelRecordOf(number), w);
    return w.Get(VM::PanelLink);
}

// The category of a row: the larger of its steel and concrete codes.
int LevelOfCode(const std::string& code) {
    const char* const codes[] = {"IO", "LS", "CP", "CC"};
    for (int i = 0; i < 4; ++i)
        if (code == codes[i]) return i + 1;
    return 0;
}
int RowLevel(const std::string& row) {
    // The last two cells end with their codes: "  9.141  IO¡  0.931  IO¡".
    const std::size_t end = row.size() - 1;
    return std::max(LevelOfCode(row.substr(end - 2, 2)), LevelOfCode(row.substr(end - 14, 2)));
}

// The levels of the sixteen rows of a panel (direction by direction, X top,
// X bottom, Y top, Y bottom), from its label row on.
std::vector<int> PanelLevels(const ReportLineList& out, std::int32_t number) {
    const std::string label = ("\xA1P" + std::to_string(number) + std::string(15, ' ')).substr(0, 15) + "\xA1-X\xA1";
    std::vector<int> levels;
    bool in = false;
    for (const auto& [text, colour] : out.lines) {
        if (text.rfind(label, 0) == 0) in = true;
        if (!in) continue;
        if (text.size() > 16 && text[15] == '\xA1' && (text[16] == '-' || text[16] == '+')) levels.push_back(RowLevel(text));
        if (levels.size() == 16) break;
    }
    return levels;
}

// The hinge demo: the nonlinear one under the demo's 2007 code (code index
// 5) or under the 2018 code (6), or the linear one (2018 code).
template <bool Linear, int Code>
class PanelResultsOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override { return SurveyedPanelsSpec(Linear, Code); }

    void SetUpReport() {
        ASSERT_EQ(Start(), StartOutcome::Started);
        common::Language.EnglishFlag = 1;
        ReportLineList whole;
        if (Linear) RunLinearPlasticReport(whole, 1);
        else RunNonlinearPlasticReport(whole, 1);
        // The panels' shear reduction of the concrete limits is off: the
        // shears below change no category.
        ASSERT_FALSE(model::ShearRatioReducesPanelDamageLimits(Options.PerformanceCheckOptions));
    }

    // The panel rows alone, with the counters cleared and the worst vertical
    // member so far at `worst`, `member`.
    ReportLineList PanelRowsAlone(double worst = 0, std::int32_t member = 0) {
        ClearHingeReport();
        HingeReport.WorstColumnCategory = worst;
        HingeReport.WorstColumnMember = member;
        ReportLineList out;
        if (Linear) {
            EXPECT_TRUE(OpenHingeDisFile(ResultPath(Paths.ProjectBasePath, ".DIS")));
            ReportPanelHingeRows(out, true);
            CloseHingeDisFile();
        } else {
            ReportPanelHingeRows(out, false);
        }
        return out;
    }
};

// The storey sums of a panel's earthquake shears, for the storey row of its
// beam record and Vs = |V(E)| of direction J in its seismic record (".SW2"),
// Vx for J = 1, 2 and Vy for J = 3, 4, with no behaviour factor:
// [st][J][0] += Vs, [st][J][LJ] += Vs with LJ the direction's worst row, and
// [st][J][4 + g] += Vs, g = 2 when both sections of the direction's bending
// axis (X top and bottom for J = 1, 2; Y top and bottom for J = 3, 4) are
// above 1 (code index up to 5) or above 2 (code index above 5), else g = 1.
// The demo's top-storey panels P301 and P310 are the only members of storey
// row 3. Their V(E), put on ".SW2" (t), with 1000 t in the other array and
// 500 t in the wall record's own earthquake slots, which the sums do not take:
//             J=1   J=2   J=3   J=4
//   P301 Vs    -3     5     7   -11
//   P310 Vs    13   -17   -19    23
// Their row categories (as the report prints them): every row of J = 1..3
// IO (1). J = 4 under the 2007 code: P301 LS LS LS IO, P310 LS IO LS LS;
// under the 2018 code every row of J = 4 is LS, for both panels.
//   J = 1: [0] = 3 + 13 = 16, [1] = 16, g = 1: [5] = 16.
//   J = 2: [0] = 5 + 17 = 22, [1] = 22, [5] = 22.
//   J = 3: [0] = 7 + 19 = 26, [1] = 26, [5] = 26.
//   J = 4, code index 5: [0] = 11 + 23 = 34, LJ = 2 for both: [2] = 34;
//     P301's Y pair is LS, IO (the top alone above 1): g = 1, [5] = 11;
//     P310's Y pair is LS, LS: g = 2, [6] = 23.
//   J = 4, code index 6: [0] = 34, [2] = 34; both Y pairs LS, LS are not
//     above 2: g = 1, [5] = 34, [6] = 0.
struct StoreySums {
    int code;
    std::array<int, 16> p301, p310;    // the rows' categories
    std::array<std::array<float, 7>, 5> sums;  // [J][slot] of storey row 3
};
const StoreySums SumsByCode[] = {
    {5,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2},
     {{{}, {16, 16, 0, 0, 0, 16, 0}, {22, 22, 0, 0, 0, 22, 0}, {26, 26, 0, 0, 0, 26, 0}, {34, 0, 34, 0, 0, 11, 23}}}},
    {6,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2},
     {{{}, {16, 16, 0, 0, 0, 16, 0}, {22, 22, 0, 0, 0, 22, 0}, {26, 26, 0, 0, 0, 26, 0}, {34, 0, 34, 0, 0, 34, 0}}}},
};

template <int Code>
class PanelStoreySumsOnDemo : public PanelResultsOnDemo<false, Code> {
protected:
    void ExpectTheSums() {
        this->SetUpReport();
        if (this->HasFatalFailure()) return;
        const StoreySums* k = nullptr;
        for (const StoreySums& s : SumsByCode)
            if (s.code == Code) k = &s;
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(Options.SeismicCodeIndex(), Code);
        const float shears[2][5] = {{0, -3, 5, 7, -11}, {0, 13, -17, -19, 23}};
        const std::int32_t numbers[2] = {301, 310};
        for (int p = 0; p < 2; ++p) {
            const std::int32_t u = PanelRecordOf(numbers[p]);
            ASSERT_GT(u, 0);
            B beam;
            rt::Get(BeamFileNo, BeamIndexOf(numbers[p]), beam);
            ASSERT_EQ(beam.Get(B::DiaphragmRowA), 3) << numbers[p];
            VM wall, seismic;
            rt::Get(PanelFileNo, u, wall);
            rt::Get(Panel2FileNo, u, seismic);
            for (int J = 1; J <= 4; ++J) {
                seismic.Set(J <= 2 ? VM::ShearX : VM::ShearY, 8 + J, shears[p][J]);
                seismic.Set(J <= 2 ? VM::ShearY : VM::ShearX, 8 + J, 1000.0f);
                wall.Set(VM::ShearX, 8 + J, 500.0f);
                wall.Set(VM::ShearY, 8 + J, 500.0f);
            }
            rt::Put(PanelFileNo, u, wall);
            rt::Put(Panel2FileNo, u, seismic);
        }
        const ReportLineList out = this->PanelRowsAlone();
        const std::vector<int> l301 = PanelLevels(out, 301), l310 = PanelLevels(out, 310);
        ASSERT_EQ(l301, std::vector<int>(k->p301.begin(), k->p301.end()));
        ASSERT_EQ(l310, std::vector<int>(k->p310.begin(), k->p310.end()));
        const auto& row = HingeReport.VerticalShearSum[3];
        for (std::size_t J = 1; J <= 4; ++J)
            for (std::size_t slot = 0; slot < 7; ++slot)
                EXPECT_FLOAT_EQ(row[J][slot], k->sums[J][slot]) << "code " << Code << " J " << J << " slot " << slot;
        // The row above the top storey takes nothing.
        for (std::size_t J = 1; J <= 4; ++J) EXPECT_EQ(HingeReport.VerticalShearSum[4][J][0], 0.0f);
    }
};

using PanelStoreySumsOlderCode = PanelStoreySumsOnDemo<5>;
using PanelStoreySums2018Code = PanelStoreySumsOnDemo<6>;

TEST_F(PanelStoreySumsOlderCode, TheShearsGoToTheirStoreyByCategoryAndGroup) { ExpectTheSums(); }
TEST_F(PanelStoreySums2018Code, TheShearsGoToTheirStoreyByCategoryAndGroup) { ExpectTheSums(); }

// The panel's result, after its rows: mark = its worst category, plus 10 in
// the nonlinear report when its brittleness flags have bit value 2 or its
// mark already exceeds 9, stored in the beam record's damage mark and in the
// beam-table row; the worst vertical member becomes 50000 + the panel's
// beam-table index only when the panel's category is above the worst so far;
// the brittle count takes the panel when its new mark exceeds 9 (nonlinear) or
// its flags byte is not 0 (linear).
// After the whole report every panel's mark is its worst category: 2 (LS) in
// the nonlinear report, 1 (IO) in the linear one (no panel flagged, marks
// cleared at the start). In the nonlinear cases P301 (beam-table index 35,
// panel record 13) is raised to 3 (CP) by a plastic rotation of 0.020 on its
// +Y X top row in ".SW2" (phi = 0.020/2.0 + 0.000251 = 0.010251 1/m, the
// hinge length of the 470 cm section capped at 2.0 m; its steel strain of
// 44.46 per mille is above the 2007 code's 40: CP); the first panel P101
// (index 1) stays at 2. Each case sets P301's flags byte and its mark
// before the rows, and the worst vertical member so far (member 777):
//   flags 0, mark 0, worst 3: mark 3; 3 equals the worst: 777 stays; count 0.
//   flags 2, mark 0, worst 2: mark 3 + 10 = 13; 3 > 2: 50000 + 35 = 50035; 1.
//   flags 1, mark 0, worst 4: bit value 2 clear: 3; 777; 0.
//   flags 3, mark 0, worst 4: 13; 777; 1.
//   flags 0, mark 10, worst 1: 13; P101 raises it to 2 (50001), P301 to 3:
//     50035; 1.
//   flags 0, mark 9, worst 0: 9 is not above 9: 3; 50035; 0.
// In the linear report (P301 worst 1, as every panel):
//   flags 1, mark 0, worst 0: mark 1 (no 10 added); P101 raises the worst to
//     1: 50001; count 1.
//   flags 2, mark 12, worst 1: 1; 777; 1.
//   flags 0, mark 12, worst 1: 1; 777; 0.
struct MarkCase {
    std::uint8_t flags;
    std::int16_t mark;  // P301's mark before the rows
    double worst;       // the worst category before the rows
    std::int16_t result;
    std::int32_t member;
    double worstAfter;
    double brittle;
};
const MarkCase NonlinearMarks[] = {
    {0, 0, 3, 3, 777, 3, 0},     {2, 0, 2, 13, 50035, 3, 1}, {1, 0, 4, 3, 777, 4, 0},
    {3, 0, 4, 13, 777, 4, 1},    {0, 10, 1, 13, 50035, 3, 1}, {0, 9, 0, 3, 50035, 3, 0},
};
const MarkCase LinearMarks[] = {
    {1, 0, 0, 1, 50001, 1, 1},
    {2, 12, 1, 1, 777, 1, 1},
    {0, 12, 1, 1, 777, 1, 0},
};

template <bool Linear>
class PanelMarksOnDemo : public PanelResultsOnDemo<Linear, 0> {
protected:
    void ExpectTheMarks(const MarkCase* cases, std::size_t count, int raised) {
        this->SetUpReport();
        if (this->HasFatalFailure()) return;
        for (std::int32_t u = 1; u <= ResultFiles.PanelRecordCount; ++u) {
            VM w;
            rt::Get(PanelFileNo, u, w);
            B beam;
            rt::Get(BeamFileNo, w.Get(VM::PanelLink), beam);
            ASSERT_EQ(beam.Get(B::MemberPerformance), Linear ? 1 : 2) << u;
        }
        const std::int32_t u = PanelRecordOf(301), bi = BeamIndexOf(301), first = BeamIndexOf(101);
        ASSERT_EQ(u, 13);
        ASSERT_EQ(bi, 35);
        ASSERT_EQ(first, 1);
        ASSERT_EQ(PanelRecordOf(101), 1);
        if (!Linear) {
            VM seismic;
            rt::Get(Panel2FileNo, u, seismic);
            ASSERT_FLOAT_EQ(seismic.Get(VM::TopMomentX, 16), 0.010f);
            seismic.Set(VM::TopMomentX, 16, 0.020f);
            rt::Put(Panel2FileNo, u, seismic);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const MarkCase& k = cases[i];
            for (std::int32_t v = 1; v <= ResultFiles.PanelRecordCount; ++v) {
                VM w;
                rt::Get(PanelFileNo, v, w);
                B beam;
                rt::Get(BeamFileNo, w.Get(VM::PanelLink), beam);
                beam.Set(B::MemberPerformance, static_cast<std::int16_t>(v == u ? k.mark : 0));
                rt::Put(BeamFileNo, w.Get(VM::PanelLink), beam);
            }
            auto& flags = BrittleMembers.BeamFlags;
            ASSERT_GT(flags.size(), static_cast<std::size_t>(bi));
            std::fill(flags.begin(), flags.end(), std::uint8_t{0});
            flags[static_cast<std::size_t>(bi)] = k.flags;
            const ReportLineList out = this->PanelRowsAlone(k.worst, 777);
            const std::vector<int> levels = PanelLevels(out, 301);
            ASSERT_EQ(levels.size(), 16u);
            ASSERT_EQ(*std::max_element(levels.begin(), levels.end()), raised);
            ASSERT_EQ(levels[12], raised);
            B stored;
            rt::Get(BeamFileNo, bi, stored);
            EXPECT_EQ(stored.Get(B::MemberPerformance), k.result) << "case " << i;
            EXPECT_EQ(Model.BeamTable[bi].PerformanceMark, k.result) << "case " << i;
            EXPECT_EQ(HingeReport.WorstColumnMember, k.member) << "case " << i;
            EXPECT_EQ(HingeReport.WorstColumnCategory, k.worstAfter) << "case " << i;
            EXPECT_EQ(HingeReport.BrittleMemberCount, k.brittle) << "case " << i;
            // The other panels keep their worst category alone.
            rt::Get(BeamFileNo, BeamIndexOf(310), stored);
            EXPECT_EQ(stored.Get(B::MemberPerformance), Linear ? 1 : 2) << "case " << i;
            flags[static_cast<std::size_t>(bi)] = 0;
        }
    }
};

using PanelMarksNonlinear = PanelMarksOnDemo<false>;
using PanelMarksLinear = PanelMarksOnDemo<true>;

TEST_F(PanelMarksNonlinear, TheMarkWorstMemberAndBrittleCountFollowThePanel) {
    ExpectTheMarks(NonlinearMarks, std::size(NonlinearMarks), 3);
}
TEST_F(PanelMarksLinear, TheMarkWorstMemberAndBrittleCountFollowThePanel) {
    ExpectTheMarks(LinearMarks, std::size(LinearMarks), 1);
}

}  // namespace
}  // namespace virmon::test
