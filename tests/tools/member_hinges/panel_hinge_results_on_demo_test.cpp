// What the wall panels' rows of both plastic-hinge reports leave behind, on
// the hinge demo whose survey holds the panels' own bars: the storey sums of
// the panels' earthquake shears by damage category and end-section group,
// each panel's damage mark in its beam record and in its beam-table row, the
// worst member of the vertical members and the count of brittle members.
// The panel rows are run again on their own after a whole report has set up
// the project, with the counters cleared, so that only the panels add to them.

#include <gtest/gtest.h>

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

// The ".SWL" record of the panel of member number `number`; 0 when none.
std::int32_t PanelRecordOf(std::int32_t number) {
    for (std::int32_t u = 1; u <= ResultFiles.PanelRecordCount; ++u) {
        VM w;
        rt::Get(PanelFileNo, u, w);
        const std::int32_t bi = w.Get(VM::PanelLink);
        if (bi >= 1 && bi <= Model.BeamTotal && Model.BeamTable[bi].Number == number) return u;
    }
    return 0;
}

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

demo::BuildingSpec SurveyedPanelsSpec(bool linear, int code) {
    demo::BuildingSpec s;
    s.existing = s.capacityRun = true;
    s.capacityCurves = s.rebarLibraries = true;
    s.panelSurvey = true;
    if (linear) {
        s.seismicCode = 6;
        s.basementForces = s.linearHingeDamage = true;
    } else {
        s.memberHinges = s.nonlinear = true;
        s.pushoverPoint = s.hingePerformance = true;
        if (code != 0) s.seismicCode = code;
    }
    return s;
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

    // The panel rows alone, with the counters cleared.
    ReportLineList PanelRowsAlone() {
        ClearHingeReport();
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
        // No other storey row takes these panels' shears: the rows below keep
        // their own panels' sums only.
        for (std::size_t J = 1; J <= 4; ++J) EXPECT_EQ(HingeReport.VerticalShearSum[4][J][0], 0.0f);
    }
};

using PanelStoreySumsOlderCode = PanelStoreySumsOnDemo<5>;
using PanelStoreySums2018Code = PanelStoreySumsOnDemo<6>;

TEST_F(PanelStoreySumsOlderCode, TheShearsGoToTheirStoreyByCategoryAndGroup) { ExpectTheSums(); }
TEST_F(PanelStoreySums2018Code, TheShearsGoToTheirStoreyByCategoryAndGroup) { ExpectTheSums(); }

}  // namespace
}  // namespace virmon::test
